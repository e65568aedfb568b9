/*
 * Checks that accounts and clubs outlive a server run, and that a bad world file costs the old
 * data but never the start. The fixture tests play whole runs: each run() builds a new player from
 * the same scenario text and the same path, so what a later player knows about an earlier one came
 * through the file. They share one folder per process, emptied before and after each test. The
 * WorldDocument tests need no file: they turn a world into its document and back, or read
 * hand-written JSON and compare the exact error text.
 */
#include "devserver/WorldFile.h"

#include "devserver/Scenario.h"
#include "devserver/ScenarioPlayer.h"

#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace devserver;
using platform::Value;
namespace fs = std::filesystem;

namespace {

// One account signs in by name and starts with a club; the other has only an openid and no club,
// so both shapes pass through the file. Code 30 has a fixed reply instead of a handler, which
// gives the tests a request that leaves the world alone.
constexpr const char* kScenario = R"({
    "accounts": [{"username": "demo01", "password": "demo01", "club": "示范队"}, {"openid": "web-demo"}],
    "requests": {"15": {"handler": "signIn"}, "255": {"handler": "registerAccount"},
                 "1025": {"handler": "createClub"}, "1050": {"handler": "signInOpenId"},
                 "30": {"reply": {"result": 1}}}
})";

// Wraps BODY as a client request. Calls that sign in or register leave out the uuid; creating a
// club passes the one the registration returned.
Value envelope(uint32_t code, Value body, std::string uuid = "")
{
    Value out = Value::object();
    out.set("userUUID", uuid);
    out.set("processCode", code);
    out.set("body", std::move(body));
    return out;
}

// Builds a request body whose values are all strings, which is enough for the requests made here.
Value fields(std::initializer_list<std::pair<const char*, const char*>> members)
{
    Value out = Value::object();
    for (const auto& [key, value] : members)
        out.set(key, value);
    return out;
}

std::string readFile(const fs::path& file)
{
    // Binary mode keeps the bytes as they are on disk, so a file moved aside can be compared
    // exactly with the text written to it.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One server run after another on one world file.
class WorldFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test programs running at the same time out of each other's folder.
        // Tests within one process get the same path, so the folder is emptied first or a world
        // left by an earlier test would be read as a previous run.
        m_dir = fs::temp_directory_path() / ("devserver-world-" + std::to_string(::getpid()));
        fs::remove_all(m_dir);
        fs::create_directories(m_dir);
        platform::log::setStderrEnabled(false);
    }
    void TearDown() override
    {
        // The log switch is global to the process, so it is turned back on for whatever test comes
        // next.
        platform::log::setStderrEnabled(true);
        fs::remove_all(m_dir);
    }

    // Starts one server run on the shared path. Destroying the returned player ends that run;
    // FRESH asks for the scenario's world even when a file exists.
    std::unique_ptr<ScenarioPlayer> run(bool fresh = false)
    {
        auto scenario = Scenario::fromJson(kScenario);
        EXPECT_TRUE(scenario) << scenario.error();
        return std::make_unique<ScenarioPlayer>(std::move(*scenario), WorldKeeping {file(), fresh});
    }

    // The result code of a sign-in: the tests expect 1 when it succeeds and 3 for a wrong password
    // or an unknown name.
    static int signIn(ScenarioPlayer& player, const char* name, const char* password)
    {
        return player.answer(envelope(15, fields({{"username", name}, {"password", password}})))
            .reply["result"]
            .toInt32();
    }

    // Registers NAME and makes its club CLUB; the account's uuid.
    static std::string makeClub(ScenarioPlayer& player, const char* name, const char* club)
    {
        const Answer registered = player.answer(envelope(
            255, fields({{"username", name}, {"password", "secret77"}, {"repassword", "secret77"}})));
        // The club request must name the account it is for, so the uuid is taken from the
        // registration's reply and sent in the next envelope.
        const std::string uuid = registered.reply["body"]["uuid"].toString();
        const Value created = player.answer(envelope(1025, fields({{"teamname", club}}), uuid)).reply;
        EXPECT_EQ(created["result"].toInt32(), 1) << club;
        return uuid;
    }

    fs::path file() const { return m_dir / "world.json"; }
    fs::path broken() const { return m_dir / "world.json.broken"; }

private:
    fs::path m_dir;
};

TEST_F(WorldFileTest, AClubMadeInOneRunIsThereInTheNext)
{
    std::string uuid;
    {
        // The inner scope destroys the first player before the second reads the file; only the
        // uuid is carried over for comparison.
        auto first = run();
        uuid = makeClub(*first, "player01", "上海");
    }
    auto second = run();
    const Value signedIn
        = second->answer(envelope(15, fields({{"username", "player01"}, {"password", "secret77"}}))).reply;
    EXPECT_EQ(signedIn["result"].toInt32(), 1) << "the account has its club";
    EXPECT_EQ(signedIn["uuid"].toString(), uuid);
    EXPECT_EQ(signedIn["name"].toString(), "上海");
    EXPECT_EQ(signIn(*second, "player01", "secret78"), 3) << "the kept hash still refuses a wrong password";
    EXPECT_EQ(signIn(*second, "demo01", "demo01"), 1);

    // New accounts and clubs take numbers the first run has not given.
    const std::string next = makeClub(*second, "player02", "北京");
    EXPECT_NE(next, uuid);
    const Value clash = second->answer(envelope(1025, fields({{"teamname", "上海"}}), uuid)).reply;
    EXPECT_EQ(clash["result"].toInt32(), 3) << "the account already has its club";
    // The second player still exists here, so the third sees only what had been written while
    // requests were answered, not something saved at shutdown.
    auto third = run();
    const Value again
        = third->answer(envelope(15, fields({{"username", "player02"}, {"password", "secret77"}}))).reply;
    EXPECT_NE(again["teamId"].toInt32(), signedIn["teamId"].toInt32());
}

TEST_F(WorldFileTest, TheFileKeepsNoPasswordInClear)
{
    {
        auto player = run();
        makeClub(*player, "player01", "上海");
        EXPECT_EQ(signIn(*player, "player01", "secret77"), 1);
    }
    const std::string text = readFile(file());
    // Finding the name first proves that the account is in the file; without it the two searches
    // below would also pass on an empty file. The password looked for is secret77 because demo01
    // is a user name as well and would be found anyway.
    EXPECT_NE(text.find("player01"), std::string::npos);
    EXPECT_EQ(text.find("secret77"), std::string::npos);
    // The quotes are part of the search, so the key "passwordHash" does not match: its text goes
    // on after "password" where the closing quote is expected.
    EXPECT_EQ(text.find("\"password\""), std::string::npos);
    // Masks out the owner's bits and expects nothing to remain. Mode 0600 passes; 0644 would leave
    // 0044 and fail.
    EXPECT_EQ(
        fs::status(file()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(WorldFileTest, OnlyARequestThatChangesTheWorldRewritesTheFile)
{
    auto player = run();
    ASSERT_TRUE(fs::exists(file())) << "a fresh world is written at once";
    const auto written = fs::last_write_time(file());
    // Moves the file's time an hour back, so that a rewrite moments later shows even where the
    // file system keeps coarse times. The time is then read again, because the stored value may be
    // rounded from the one that was set.
    fs::last_write_time(file(), written - std::chrono::hours(1));
    const auto before = fs::last_write_time(file());
    signIn(*player, "demo01", "demo01");
    player->answer(envelope(30, Value()));
    EXPECT_EQ(fs::last_write_time(file()), before);
    // An openid the world does not know makes a new account, so this request must rewrite the
    // file, unlike the sign-in and the fixed reply above.
    player->answer(envelope(1050, fields({{"openid", "web-new"}})));
    EXPECT_NE(fs::last_write_time(file()), before);
    for (const auto& entry : fs::directory_iterator(file().parent_path()))
        EXPECT_EQ(entry.path().filename(), "world.json") << "nothing is left beside it";
}

TEST_F(WorldFileTest, ABrokenOrForeignFileIsSetAsideAndAFreshWorldUsed)
{
    // In order: JSON cut short, a document that is not an object, another format name, another
    // version, a password hash that is refused, and a club whose teamId is text. The last two are
    // well-formed and fail only when single fields are checked.
    const char* files[] = {
        "{\"format\": \"tovalo-demo-world\", \"version\": 1, \"accounts\": [",
        "[1, 2, 3]",
        R"({"format": "someone-elses", "accounts": []})",
        R"({"format": "tovalo-demo-world", "version": 2, "nextUuid": 1, "nextTeamId": 1, "accounts": []})",
        R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 2, "nextTeamId": 10002,
            "accounts": [{"uuid": "u0001", "username": "player01", "openid": "",
                          "passwordHash": {"salt": "00", "digest": "00", "iterations": 1}, "club": null}]})",
        R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 2, "nextTeamId": 10002,
            "accounts": [{"uuid": "u0001", "username": "player01", "openid": "", "passwordHash": null,
                          "club": {"teamId": "many"}}]})",
    };
    for (const char* text : files) {
        SCOPED_TRACE(text);
        // Removes the file set aside in the previous round, so the comparison below can only see
        // this round's.
        fs::remove(broken());
        // The stream is a temporary: it is flushed and closed at the end of this statement, before
        // the player opens the file. It also replaces the good world that the previous round left
        // there.
        std::ofstream(file()) << text;
        auto player = run();
        EXPECT_EQ(readFile(broken()), text);
        EXPECT_EQ(signIn(*player, "demo01", "demo01"), 1) << "the fresh world has the demo account";
        // Two of the texts name player01 before or beside their fault. Being refused here shows
        // that nothing is kept from a file that fails part of the way through.
        EXPECT_EQ(signIn(*player, "player01", "secret77"), 3);
        EXPECT_TRUE(worldFromJson(readFile(file()))) << "the fresh world is written in place";
    }
}

TEST_F(WorldFileTest, TheFreshOptionStartsOverAndReplacesTheFile)
{
    {
        auto first = run();
        makeClub(*first, "player01", "上海");
    }
    {
        auto fresh = run(/*fresh=*/true);
        EXPECT_EQ(signIn(*fresh, "player01", "secret77"), 3);
        EXPECT_EQ(signIn(*fresh, "demo01", "demo01"), 1);
    }
    // Starting over on request is not a broken file, so nothing is moved aside; the old world is
    // simply replaced.
    EXPECT_FALSE(fs::exists(broken()));
    // Runs without the option, so it reads what the fresh run left on disk. Had that run used a
    // fresh world only in memory, player01 would be back.
    auto after = run();
    EXPECT_EQ(signIn(*after, "player01", "secret77"), 3) << "the fresh world was kept, not the old one";
}

// Looks at the replies alone, not at the disk: signing in, registering and making a club must all
// work whatever becomes of the saving.
TEST_F(WorldFileTest, AFileThatCannotBeWrittenLeavesTheServerAnswering)
{
    fs::create_directories(file()); // a folder where the file should be
    auto player = run();
    EXPECT_EQ(signIn(*player, "demo01", "demo01"), 1);
    EXPECT_FALSE(makeClub(*player, "player01", "上海").empty());
    EXPECT_EQ(signIn(*player, "player01", "secret77"), 1) << "the world in memory goes on";
}

TEST(WorldDocument, ReadsBackWhatItWrites)
{
    DemoWorld world;
    world.seed(Scenario::fromJson(kScenario)->accounts);
    // A reference into the world, so the changes below are part of what is written. Each figure
    // has its own value, so two members swapped on the way would show.
    Club& club = *world.byName("demo01")->club;
    // Larger than a 32-bit integer can hold (2147483647), as is onlineReadyAt below, so a
    // narrowing anywhere on the way there or back would change it.
    club.money = 123456789012;
    club.gold = 88;
    club.energy = 30;
    club.level = 12;
    club.exp = 345;
    club.bindGold = 6;
    club.vip = 2;
    Value player = Value::object();
    player.set("id", 7);
    player.set("playerId", 20001);
    club.players.push_back(player);
    club.friends.push_back(10002);
    club.lineup = Value::object();
    club.lineup.set("formationId", 3);
    Value mission = Value::object();
    mission.set("taskId", 100002);
    club.missions = Value::array({mission});
    club.onlineClaimed = 2;
    club.onlineReadyAt = 1798700000123;
    club.declaration = "永不言败";

    auto read = worldFromDocument(worldDocument(world));
    ASSERT_TRUE(read) << read.error();
    const Club& back = *read->byName("demo01")->club;
    EXPECT_EQ(back.name, "示范队");
    EXPECT_EQ(back.money, 123456789012);
    EXPECT_EQ(back.gold, 88);
    EXPECT_EQ(back.energy, 30);
    EXPECT_EQ(back.level, 12);
    EXPECT_EQ(back.exp, 345);
    EXPECT_EQ(back.bindGold, 6);
    EXPECT_EQ(back.vip, 2);
    ASSERT_EQ(back.players.size(), 1u);
    EXPECT_EQ(back.players[0]["playerId"].toInt32(), 20001);
    EXPECT_EQ(back.friends, std::vector<int32_t> {10002});
    EXPECT_EQ(back.lineup["formationId"].toInt32(), 3);
    ASSERT_EQ(back.missions.length(), 1u);
    EXPECT_EQ(back.missions[0]["taskId"].toInt32(), 100002);
    EXPECT_EQ(back.onlineClaimed, 2);
    EXPECT_EQ(back.onlineReadyAt, 1798700000123);
    EXPECT_EQ(back.declaration, "永不言败");
    EXPECT_TRUE(read->byOpenId("web-demo"));
    // An account without a club must come back without one, not with an empty club.
    EXPECT_FALSE(read->byOpenId("web-demo")->club);
    EXPECT_TRUE(read->byName("demo01")->password.matches("demo01"));
    // The counters are kept as well: were they to start again, new accounts and clubs could get
    // numbers already given out.
    EXPECT_EQ(read->nextUuid, world.nextUuid);
    EXPECT_EQ(read->nextTeamId, world.nextTeamId);
}

TEST(WorldDocument, AClubOfAnEarlierFileHasNotBeenOfferedMissionsYet)
{
    // Written before the missions were kept: the club has no "missions".
    auto read
        = worldFromJson(R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 2, "nextTeamId": 10002,
        "accounts": [{"uuid": "u1", "username": "", "openid": "x", "club": {"teamId": 10001, "name": "老队",
            "badge": "", "jersey": "", "star": 0, "money": 0, "gold": 0, "energy": 0, "players": [], "items": [],
            "lineup": null, "friends": [], "mail": []}}]})");
    ASSERT_TRUE(read) << read.error();
    // Undefined means that missions were never offered, which differs from an empty list. A reader
    // that filled in an empty list would lose that difference.
    EXPECT_TRUE(read->byUuid("u1")->club->missions.isUndefined());
    EXPECT_EQ(read->byUuid("u1")->club->onlineClaimed, 0); // nor its online gifts
    EXPECT_EQ(read->byUuid("u1")->club->onlineReadyAt, 0);
    EXPECT_EQ(read->byUuid("u1")->club->declaration, ""); // nor a declaration
    // The same club with a number for its missions. A missing member is accepted, but one that is
    // present must have the right type.
    auto broken
        = worldFromJson(R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 2, "nextTeamId": 10002,
        "accounts": [{"uuid": "u1", "username": "", "openid": "x", "club": {"teamId": 10001, "name": "老队",
            "badge": "", "jersey": "", "star": 0, "money": 0, "gold": 0, "energy": 0, "players": [], "items": [],
            "lineup": null, "friends": [], "mail": [], "missions": 3}}]})");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.error(), "accounts[0].club.missions: a list of at most 100000 rows");
}

TEST(WorldDocument, AClubOfAnOlderFileTakesTheSummaryFiguresItLacksAtTheirDefaults)
{
    auto world
        = worldFromJson(R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 2, "nextTeamId": 10002,
        "accounts": [{"uuid": "u0001", "username": "old01", "openid": "",
            "club": {"teamId": 10001, "name": "老队", "badge": "teamLogo1.png", "jersey": "jerseyLogo1.png",
                     "star": 0, "money": 7, "gold": 8, "energy": 9, "players": [], "items": [], "lineup": null,
                     "friends": [], "mail": []}}]})");
    ASSERT_TRUE(world) << world.error();
    const Club& club = *world->byName("old01")->club;
    EXPECT_EQ(club.money, 7);
    // The level's default is 1 and not 0, matching the lowest level the reader accepts; the other
    // missing figures start at 0.
    EXPECT_EQ(club.level, 1);
    EXPECT_EQ(club.exp, 0);
    EXPECT_EQ(club.bindGold, 0);
    EXPECT_EQ(club.vip, 0);
    // Level 0 is written out here, so the default does not apply and the range check refuses it.
    auto wrong
        = worldFromJson(R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 2, "nextTeamId": 10002,
        "accounts": [{"uuid": "u0001", "username": "old01", "openid": "",
            "club": {"teamId": 10001, "name": "老队", "badge": "", "jersey": "", "star": 0, "money": 7, "gold": 8,
                     "energy": 9, "level": 0, "players": [], "items": [], "lineup": null, "friends": [], "mail": []}}]})");
    ASSERT_FALSE(wrong);
    EXPECT_EQ(wrong.error(), "accounts[0].club.level: a whole number from 1 to 2147483647");
}

TEST(WorldDocument, FaultsNameWhereTheyAre)
{
    struct Case {
        const char* json;
        const char* error;
    };
    // Indexes count from 0 and a duplicate is blamed on the later account, hence accounts[1] for
    // the second "u1". The last two cases share the salt "x" and digest "y": with 5000000
    // iterations the range is reported, with 5 the hash itself, so the range is checked first.
    const Case cases[] = {
        {R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 0, "nextTeamId": 1, "accounts": []})",
            "nextUuid: a whole number from 1 to 99999999"},
        {R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 1, "nextTeamId": 1, "accounts": {}})",
            "accounts: a list of at most 100000 accounts"},
        {R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 1, "nextTeamId": 1,
             "accounts": [{"uuid": "", "username": "", "openid": "x"}]})",
            "accounts[0].uuid: an empty uuid"},
        {R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 1, "nextTeamId": 1,
             "accounts": [{"uuid": "u1", "username": "", "openid": "x"}, {"uuid": "u1", "username": "", "openid": "y"}]})",
            "accounts[1].uuid: another account has this uuid"},
        {R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 1, "nextTeamId": 1,
             "accounts": [{"uuid": "u1", "username": "a", "openid": "",
                           "passwordHash": {"salt": "x", "digest": "y", "iterations": 5000000}}]})",
            "accounts[0].passwordHash.iterations: a whole number from 1 to 1000000"},
        {R"({"format": "tovalo-demo-world", "version": 1, "nextUuid": 1, "nextTeamId": 1,
             "accounts": [{"uuid": "u1", "username": "a", "openid": "",
                           "passwordHash": {"salt": "x", "digest": "y", "iterations": 5}}]})",
            "accounts[0].passwordHash: not a hash this server makes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        auto world = worldFromJson(c.json);
        // Must come before error() is asked for. It ends the whole test, so later cases do not run
        // after a text is wrongly accepted; the trace tells which one it was.
        ASSERT_FALSE(world);
        EXPECT_EQ(world.error(), c.error);
    }
}

TEST(PasswordHash, MatchesOnlyItsPasswordAndSaltsEachHash)
{
    const PasswordHash kept = PasswordHash::of("secret1");
    EXPECT_TRUE(kept.matches("secret1"));
    EXPECT_FALSE(kept.matches("secret2"));
    EXPECT_FALSE(kept.matches(""));
    // Hashing the same password again gives another digest because each hash draws its own salt,
    // so equal passwords cannot be told from the file.
    EXPECT_NE(PasswordHash::of("secret1").digest, kept.digest);
    // A hash that was never made from a password must match nothing, not even the empty one.
    EXPECT_FALSE(PasswordHash {}.matches(""));
}

} // namespace
