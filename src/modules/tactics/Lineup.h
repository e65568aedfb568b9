// The line-up being edited on the tactics screen, apart from any display:
// the squad in squad order, the owned formations, the starters and the
// bench, what was last loaded or saved, and the rules that change them
// (placing, moving, sending back, the automatic line-up) and read them (the
// club's totals, unsaved changes, the body a save sends).
//
//   Lineup lineup = Lineup::fromReply(body, edition);
//   lineup.place(View::Pitch, 3, "200001");
//   Totals totals = lineup.totals();
#pragma once

#include "data/Edition.h"
#include "data/FormationVO.h"
#include "data/PlayerVO.h"
#include "platform/core/Value.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tactics {

enum class View { Pitch, Bench };

inline constexpr size_t kStarterSlots = 11;
inline constexpr size_t kBenchSlots = 5;

// Where a player stands on this screen.
inline constexpr int32_t kOnList = 0;
inline constexpr int32_t kStarter = 1;
inline constexpr int32_t kOnBench = 2;

// The club's five totals with the formation's bonus, and their sum.
struct Totals {
    std::array<int32_t, 5> values {}; // attack, defence, speed, technique, strength
    int32_t composite = 0;
    friend bool operator==(const Totals&, const Totals&) = default;
};

// What a save sends, kept with the request so that its success saves just that.
struct SavedLineup {
    std::string formationid;
    std::string startingid;
    std::string substitute;
};

class Lineup {
public:
    // Reads a 2000 body: players the catalogue lacks are left out and their
    // line-up entries emptied; only the first 11 starters and 5 bench ids
    // count, and the statuses follow the lists; a saved formation that is
    // not owned (or not in the table) gives way to the first owned one.
    static Lineup fromReply(const platform::Value& body, const data::Edition& edition);

    // The squad, in squad order: best site ascending, then base sum ascending.
    std::vector<data::PlayerVO> allPlayerData;
    std::vector<data::FormationVO> formationDataList; // the saved formation first
    std::string currentFormationID;
    std::string defaultFormationID;
    std::vector<std::string> onSiteplayerDataList; // 11 entries, "0" for an empty slot
    std::vector<std::string> tiBuplayerDataList; // up to 5; "0" moved away, "" never filled
    std::string oldSiteplayerDataList;
    std::string oldTiBuplayerDataList;

    const data::FormationVO* currentFormation() const;
    const data::PlayerVO* player(std::string_view id) const;
    data::PlayerVO* player(std::string_view id);
    // The players with status 0, in squad order.
    std::vector<const data::PlayerVO*> playerDataOnList() const;
    // The list of VIEW: the starters or the bench.
    std::vector<std::string>& listOf(View view);
    const std::vector<std::string>& listOf(View view) const;
    // The site a pitch slot plays in the current formation; empty outside it.
    std::string siteOf(size_t slot) const;

    // Puts ID on SLOT of VIEW; its occupant goes back to the list. False
    // (nothing changes) for an injured player or an id outside the squad.
    bool place(View view, size_t slot, std::string_view id);
    // Moves the player of slot FROM to slot TO of VIEW, swapping with an occupant.
    void exchange(View view, size_t from, size_t to);
    // Sends the player of slot SLOT of VIEW back to the list.
    void sendBack(View view, size_t slot);
    // Fills the starters and the bench from the squad; false when a slot found no one fit.
    bool autoLineup();

    Totals totals() const;
    bool hasUnsavedChanges() const;
    // What a save sends; the caller checks for empty slots first.
    SavedLineup toSave() const;
    bool hasEmptyStarter() const;
    // Marks SAVED as the line-up the server holds.
    void markSaved(const SavedLineup& saved);

private:
    void setStatus(std::string_view id, int32_t status);
};

// Text helpers shared by the cards, the rows and the tooltip.
std::string joinIds(const std::vector<std::string>& ids);
std::vector<std::string> splitIds(std::string_view text);
// A name longer than MAXCHARS characters: its first MAXCHARS followed by TAIL.
std::string cutName(std::string_view name, size_t maxChars, std::string_view tail);
// The form text of a form 1 to 5 ("神勇" .. "极差"); empty outside.
std::string_view formText(std::string_view statusID);
// "评分:" with the rating to one decimal.
std::string ratingText(double complexscore);
// The level mark of a row: "", "MAX" or "+N".
std::string levelMark(int32_t qhlevel);
// The tooltip's HTML for PLAYER; ONCARD picks "MAX" over "(MAX)".
std::string tooltipHtml(const data::PlayerVO& player, bool onCard);

} // namespace tactics
