// The demo world kept in a file between runs of the stand-in server
// (devserver --world FILE), so a club made in one run is there in the next.
// The file is JSON; passwords are kept as salted hashes only:
//
//   {"format": "tovalo-demo-world", "version": 1, "nextUuid": 3, "nextTeamId": 10002,
//    "accounts": [{"uuid": "u0001", "username": "demo01", "openid": "",
//                  "passwordHash": {"salt": "9f…", "digest": "c1…", "iterations": 20000},
//                  "club": {"teamId": 10001, "name": "示范队", "badge": "teamLogo1.png", ...}}]}
//
//   WorldFile file("build/default/run/world.json");
//   DemoWorld world = file.open(std::move(fresh), /*startFresh=*/false);
//   ... a handler changes world ...
//   file.keep(world);
#pragma once

#include "devserver/DemoWorld.h"

#include "platform/core/Value.h"
#include "platform/formats/Parsed.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace devserver {

// The world as the file holds it, and back. Reading checks every field and
// fails at the first fault, naming where it is ("accounts[1].club.teamId: ...").
platform::Value worldDocument(const DemoWorld& world);
platform::Parsed<DemoWorld> worldFromDocument(const platform::Value& document);
platform::Parsed<DemoWorld> worldFromJson(std::string_view text);

class WorldFile {
public:
    explicit WorldFile(std::filesystem::path file);

    // The world to start from: the file's; or FRESH when START_FRESH is set,
    // when there is no file yet, or when it cannot be read (logged, and the
    // file moved aside as FILE.broken). A fresh world is written at once.
    DemoWorld open(DemoWorld fresh, bool startFresh);
    // Writes WORLD when it differs from what the file holds: to a temporary
    // file beside it, then renamed over it, so the file is always whole.
    // False (and logged) when it cannot be written.
    bool keep(const DemoWorld& world);

    const std::filesystem::path& path() const { return m_file; }

private:
    bool write(const std::string& text);

    std::filesystem::path m_file;
    // What the file holds, as last read or written.
    std::string m_kept;
};

} // namespace devserver
