/*
 * Runs subjectOf and printedName on sample names and compares the results with tables of expected
 * values. The first test covers kind and number, the second the role and direction of buttons, and
 * the third the printed name. Several rows hold only while the rules keep their order, so moving a
 * rule can fail a row that belongs to another.
 */
#include "placeholder-art/Theme.h"

#include <gtest/gtest.h>

namespace placeholder {
namespace {

TEST(Theme, EachPictureGetsTheArtItsNameFolderAndSizeCallFor)
{
    struct Case {
        const char* path;
        int width, height;
        bool button;
        Art art;
        // The number after all rules have run, not always the one in the name: "menjiang3" expects
        // 0, the index of its line.
        int number;
    };
    // "NewsBisaiBG" is large enough for a Backdrop and "task3s" has no trailing digits, so these
    // rows pin the exceptions made for them.
    const Case cases[] = {
        {"loginFrameBmp", 960, 640, false, Art::Backdrop, 0},
        {"alert_prompt", 569, 300, false, Art::Sheet, 0},
        {"loginFrameInputBg", 280, 48, false, Art::Field, 0},
        {"matchListElementsFrame", 843, 95, false, Art::Field, 0},
        {"StoragePage", 132, 35, false, Art::PageBox, 0},
        {"NewsBisaiBG", 902, 436, false, Art::Field, 0},
        {"set5", 912, 466, false, Art::Field, 5},
        {"scroll_handler_center_1", 16, 14, false, Art::Band, 1},
        {"assets/create/teamLogo7.png", 277, 310, false, Art::Badge, 7},
        {"assets/create/jerseyLogo12.png", 323, 239, false, Art::Jersey, 12},
        {"assets/create/starLogo3.png", 299, 316, false, Art::Portrait, 3},
        {"assets/items/45.png", 60, 60, false, Art::Gift, 45},
        {"assets/task/task4.png", 40, 40, false, Art::Mission, 4},
        {"assets/task/task3s.png", 40, 40, false, Art::Mission, 3},
        {"assets/items/EXP3.png", 60, 60, false, Art::Experience, 3},
        {"assets/items/Strength2.png", 60, 60, false, Art::Energy, 2},
        {"assets/items/menjiang3.png", 60, 60, false, Art::Position, 0},
        {"assets/items/qianfeng4.png", 60, 60, false, Art::Position, 3},
        {"assets/items/quandui1.png", 60, 60, false, Art::Position, 4},
        {"goldIcon", 32, 32, false, Art::Coin, 0},
        {"num_3", 20, 24, false, Art::Digit, 3},
        {"tanChuKuang", 166, 53, true, Art::Button, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const Subject s = subjectOf(c.path, c.width, c.height, c.button);
        // Compared as int so that a failure prints readable numbers; the trace above names the
        // row.
        EXPECT_EQ(int(s.art), int(c.art));
        EXPECT_EQ(s.number, c.number);
    }
}

TEST(Theme, ButtonsAreColouredByWhereTheyLead)
{
    struct Case {
        const char* key;
        Role role;
        Pointing pointing;
    };
    // "vip" holds none of the role words and shows the fallback; only "prev" leaves the default
    // direction.
    const Case cases[] = {{"tanChuKuang", Role::Confirm, Pointing::Right},
        {"tanChuClear", Role::Cancel, Pointing::Right}, {"prev", Role::Arrow, Pointing::Left},
        {"LianSaiRight", Role::Arrow, Pointing::Right}, {"vip", Role::Plain, Pointing::Right}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The size has no effect here, since the button branch returns before any rule looks at
        // it.
        const Subject s = subjectOf(c.key, 166, 53, true);
        EXPECT_EQ(int(s.role), int(c.role));
        EXPECT_EQ(int(s.pointing), int(c.pointing));
    }
}

TEST(Theme, ThePrintedNameIsTheClassOrTheFileName)
{
    EXPECT_EQ(printedName("alert_prompt"), "alert_prompt");
    EXPECT_EQ(printedName("assets/create/teamLogo7.png"), "teamLogo7.png");
}

} // namespace
} // namespace placeholder
