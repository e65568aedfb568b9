// The competition the league screens are showing, carried from the screen
// that chose it to the screens that show it.
#pragma once

namespace shell {

struct leagueIdCon {
    // The big league shown; sent as `liansaiid` by every big-league request.
    static inline int id = 0;
    // The big league shown is the user's own.
    static inline bool haveMe = false;
    // Area of the daily league, sent as `area`.
    static inline int richangId = 0;
};

} // namespace shell
