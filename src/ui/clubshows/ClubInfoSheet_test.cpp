/*
 * Fills club sheets from small JSON records and reads back the text and bar widths that a club
 * page would show. The sheets get a null loader, so the checks rest on text and bar lengths, not
 * on loaded pictures. Several cases refill one sheet, which also shows that a new record replaces
 * what the last one left. The bar formula is checked on its own as well, at its limits.
 */
#include "ui/clubshows/ClubInfoSheet.h"

#include "data/ClientData.h"
#include "platform/formats/Json.h"
#include "ui/components/testing/PictureBook.h"

#include <gtest/gtest.h>

namespace clubshows {
namespace {

using platform::Value;

// Wraps the fields in braces so that a case lists only what it needs. Text that does not parse
// fails the expectation but still returns an empty Value, so the test runs on.
Value info(const std::string& fields)
{
    auto parsed = platform::parseJson("{" + fields + "}");
    EXPECT_TRUE(parsed.ok()) << fields;
    return parsed.ok() ? parsed.value() : Value();
}

TEST(ClubInfoSheet, CutsTheNameAndTheLeague)
{
    ClubInfoSheet sheet(nullptr, ClubInfoSheet::Powers::Alone, 16);
    struct Case {
        const char* fields;
        const char* name;
        const char* league;
    };
    // Eight characters of a team name fit; a ninth is replaced, with whatever follows, by "...". A
    // league is cut to six characters with no dots, and an empty one shows "--".
    const Case cases[] = {
        {R"("teamname": "一二三四五六七八", "leaguename": "")", "一二三四五六七八", "--"},
        {R"("teamname": "一二三四五六七八九", "leaguename": "甲乙丙丁戊己庚")", "一二三四五六七八...",
            "甲乙丙丁戊己"},
        {R"("teamname": "Lions", "leaguename": "乙级联赛")", "Lions", "乙级联赛"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        sheet.setValue(info(c.fields));
        EXPECT_EQ(sheet.txt_teamname->text(), c.name);
        EXPECT_EQ(sheet.txt_league->text(), c.league);
    }
}

TEST(ClubInfoSheet, PowersShowTheBuffOnlyOnTheOwnClubsPageAndBarsStayWithinTheirLength)
{
    ui::testing::PictureBook book;
    book.add("nengLiTiao", 190, 12, 0xFF40A040);
    ClubInfoSheet own(nullptr, ClubInfoSheet::Powers::WithBuff, 14);
    ClubInfoSheet other(nullptr, ClubInfoSheet::Powers::Alone, 16);
    const Value sent = info(R"("attack_power": 1200, "attack_power_buff": 150, "max_attack_power": 1350,
        "defend_power": 900, "defend_power_buff": 100, "max_defend_power": 800,
        "speed_power": 600, "speed_power_buff": 0, "max_speed_power": 1200,
        "skill_power": 500, "skill_power_buff": 0, "max_skill_power": 0, "body_power": 300)");
    own.setValue(sent);
    other.setValue(sent);
    EXPECT_EQ(own.powers[0]->text(), "1200+150");
    EXPECT_EQ(own.powers[2]->text(), "600+0");
    EXPECT_EQ(other.powers[0]->text(), "1200");
    // Attack is (1200+150)/1350, a full 134. Defence is 1000/800, capped at 134. Speed is
    // 600/1200, half of 134. Skill has a maximum of 0 and strength is sent without one, so both
    // stay at 0.
    const double widths[] = {134, 134, 67, 0, 0};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(own.bars[i]->width(), widths[i]);
    }
    struct Case {
        double power, buff, maximum, length;
    };
    const Case cases[] = {{700, 100, 800, 134}, {900, 100, 800, 134}, {600, 0, 1200, 67}, {600, 0, 0, 0},
        {-600, 0, 100, 0}, {600, 0, -5, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.power);
        EXPECT_EQ(powerBar(c.power, c.buff, c.maximum), c.length);
    }
}

TEST(ClubInfoSheet, TheCorePlayerTheFormationAndTheCoaches)
{
    // Taking an id from the table itself keeps the lookup valid whatever rows the table holds.
    const auto& first = data::Playernature::rows().front();
    ClubInfoSheet sheet(nullptr, ClubInfoSheet::Powers::WithBuff, 14);
    struct Case {
        int level;
        const char* mark;
    };
    for (const Case& c : {Case {0, ""}, Case {5, "+5"}, Case {11, "MAX"}}) {
        SCOPED_TRACE(c.level);
        sheet.setValue(info(R"("coreplayer": {"playerid": )" + std::to_string(first.playerid)
            + R"(, "propertystrenglevel": )" + std::to_string(c.level)
            + R"(, "complexscore": 85, "locationstrenglevel": 3, "player_comprehensive_power": 1180},
            "formation_id": 1, "formation_level": 37)"));
        EXPECT_EQ(sheet.txt_coreName->text(), std::string(first.name) + c.mark);
    }
    EXPECT_EQ(sheet.coreTexts[0]->text(), "3");
    // The score is sent as the whole number 85 and shown with one decimal.
    EXPECT_EQ(sheet.coreTexts[1]->text(), "85.0");
    EXPECT_EQ(sheet.coreTexts[2]->text(), "1180");
    EXPECT_EQ(sheet.txt_formationName->text(),
        std::string(data::ClientData::shared().getFormationsiteByID("1")->name));
    EXPECT_EQ(sheet.txt_formationLevel->text(), "lv.37");
    // Ids the tables lack show dashes, not the last club's.
    sheet.setValue(info(R"("coreplayer": {"playerid": 1}, "formation_id": 20)"));
    EXPECT_EQ(sheet.txt_coreName->text(), "--");
    EXPECT_EQ(sheet.coreTexts[1]->text(), "--");
    EXPECT_EQ(sheet.txt_formationName->text(), "--");
    for (const auto& coach : sheet.coachTexts)
        EXPECT_EQ(coach->text(), "--");
}

} // namespace
} // namespace clubshows
