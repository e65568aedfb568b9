/*
 * Drives the pop-up manager on a bare sprite used as its layer and checks positions, stacking
 * order and the upgrade event. Most checks compare the layer's child names from bottom to top,
 * which shows where the veil lies among the pop-ups. The configuration and the screen fit are
 * static, so the fixture sets them before each test and clears them after it.
 */
#include "shell/root/PopupManager.h"

#include "platform/display/Sprite.h"
#include "shell/framework/SignEvent.h"
#include "shell/records/GameConfig.h"
#include "shell/root/ScreenAdm.h"

#include <gtest/gtest.h>

using platform::display::DisplayObject;
using platform::display::Sprite;
using shell::PopupManager;

namespace {

// LEFT and TOP shift the drawing away from the sprite's own origin, which the web centring has to
// make up for.
std::shared_ptr<Sprite> box(
    double width, double height, double left = 0, double top = 0, const char* name = "box")
{
    auto sprite = std::make_shared<Sprite>();
    sprite->setName(name);
    sprite->graphics().beginFill(0x808080);
    sprite->graphics().drawRect(left, top, width, height);
    sprite->graphics().endFill();
    return sprite;
}

// Being both a display object and an AnimationPopUp lets the manager's dynamic_cast from the
// display object find the kind.
class AnimationBox : public Sprite, public shell::AnimationPopUp {
public:
    explicit AnimationBox(std::string kind)
        : m_kind(std::move(kind))
    {
    }
    std::string_view animationKind() const override { return m_kind; }

private:
    std::string m_kind;
};

class PopupManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        shell::GameConfig::reset();
        shell::ScreenAdm::fit(false, 960, 640);
    }
    void TearDown() override
    {
        shell::GameConfig::reset();
        shell::ScreenAdm::reset();
    }

    // The layer's children by name, bottom to top.
    std::vector<std::string> order() const
    {
        std::vector<std::string> names;
        for (const auto& child : layer->children())
            names.push_back(child->name());
        return names;
    }

    // The layer is declared before the manager because members are built in this order and the
    // manager takes the layer.
    std::shared_ptr<Sprite> layer = std::make_shared<Sprite>();
    PopupManager popups {layer};
};

} // namespace

TEST_F(PopupManagerTest, CentresByEditionAndNeverOffTheArea)
{
    struct Case {
        const char* name;
        int client;
        double width, height, left, top;
        double x, y;
    };
    // The message box gets (960 - 569) / 2 = 195.5, rounded to 196. The 1200 wide box would start
    // at -120 and the 700 high one at -30, and both are held at 0. The web box starts from (380,
    // 270) and moves by its offset of 50 and 20 to (430, 290).
    const Case cases[] = {
        {"message box on the phone", 1, 569, 300, 0, 0, 196, 170},
        {"odd size rounds halves up", 1, 101, 101, 0, 0, 430, 270},
        {"wider than the area", 1, 1200, 300, 0, 0, 0, 170},
        {"taller than the area", 0, 200, 700, 0, 0, 380, 0},
        {"web: drawn left of its origin", 0, 200, 100, -50, -20, 430, 290},
        {"phone ignores the drawn offset", 1, 200, 100, -50, -20, 380, 270},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shell::GameConfig::client = c.client;
        auto target = box(c.width, c.height, c.left, c.top);
        // The default options remove the previous case's box, so each target is alone with the
        // veil.
        popups.addPopUp(target);
        EXPECT_EQ(target->x(), c.x);
        EXPECT_EQ(target->y(), c.y);
    }
}

TEST_F(PopupManagerTest, GivenPositionsAreUsedWhenNotCentred)
{
    auto screen = box(960, 640);
    // A given position is taken as it is, even though this box then reaches past the design area.
    popups.addPopUp(screen, {.centre = false, .x = 12, .y = 34});
    EXPECT_EQ(screen->x(), 12);
    EXPECT_EQ(screen->y(), 34);
}

TEST_F(PopupManagerTest, TheVeilFollowsTheNewestModalPopUp)
{
    auto modalA = box(100, 100, 0, 0, "modalA");
    auto modalB = box(100, 100, 0, 0, "modalB");
    auto floating = box(50, 50, 0, 0, "floating");

    popups.addPopUp(modalA);
    EXPECT_EQ(order(), (std::vector<std::string> {"popUpVeil", "modalA"}));
    popups.addPopUp(modalB, {.removeOthers = false});
    EXPECT_EQ(order(), (std::vector<std::string> {"modalA", "popUpVeil", "modalB"}));
    // A pop-up that is not modal goes on top and leaves the veil where it was, under modalB.
    popups.addPopUp(floating, {.modal = false, .removeOthers = false});
    EXPECT_EQ(order(), (std::vector<std::string> {"modalA", "popUpVeil", "modalB", "floating"}));
    // With modalB gone, modalA is the newest modal pop-up again and the veil moves down to it.
    popups.removePopUp(modalB.get());
    EXPECT_EQ(order(), (std::vector<std::string> {"popUpVeil", "modalA", "floating"}));
    // No modal pop-up is left, so the veil leaves the layer, but it keeps its drawing, as the size
    // checks below show.
    popups.removePopUp(modalA.get());
    EXPECT_EQ(order(), (std::vector<std::string> {"floating"}));
    EXPECT_EQ(popups.veil()->width(), 960);
    EXPECT_EQ(popups.veil()->height(), 640);
}

TEST_F(PopupManagerTest, ReAddingMovesToTopAndOneRemovalDropsBothEntries)
{
    auto a = box(10, 10, 0, 0, "a");
    auto b = box(10, 10, 0, 0, "b");
    popups.addPopUp(a);
    popups.addPopUp(b, {.removeOthers = false});
    // Adding a child that is already there moves it to the top, while the manager's list now holds
    // a twice.
    popups.addPopUp(a, {.removeOthers = false});
    EXPECT_EQ(order(), (std::vector<std::string> {"b", "popUpVeil", "a"}));
    popups.removePopUp(a.get());
    EXPECT_EQ(order(), (std::vector<std::string> {"popUpVeil", "b"}));
    popups.removePopUp(a.get()); // not on the layer: nothing happens
    EXPECT_EQ(order(), (std::vector<std::string> {"popUpVeil", "b"}));
}

TEST_F(PopupManagerTest, APopUpTakenOffBehindItsBackLeavesNoStaleVeil)
{
    auto a = box(10, 10, 0, 0, "a");
    auto b = box(10, 10, 0, 0, "b");
    popups.addPopUp(a);
    popups.addPopUp(b, {.modal = false, .removeOthers = false});
    // The test still owns a, so its entry has not expired; only the check of its parent can tell
    // that it left the layer.
    layer->removeChild(a.get()); // not through the manager
    auto c = box(10, 10, 0, 0, "c");
    // Adding c makes the manager place the veil again. Neither b nor c is modal, so the veil is
    // taken off.
    popups.addPopUp(c, {.modal = false, .removeOthers = false});
    EXPECT_EQ(order(), (std::vector<std::string> {"b", "c"}));
}

TEST_F(PopupManagerTest, TaskAnimationsAnnounceTheUpgradeWhenRemovedOneByOne)
{
    int upgrades = 0;
    auto token = layer->addEventListener<shell::SignEvent>(
        shell::SignEvent::UPGRADE, [&](shell::SignEvent&) { ++upgrades; });
    struct Case {
        const char* kind;
        int upgrades;
    };
    const Case cases[] = {{"task", 1}, {"qianghuachenggong", 1}, {"levelup", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The counter starts afresh, so each case counts its own removal only.
        upgrades = 0;
        auto animation = std::make_shared<AnimationBox>(c.kind);
        popups.addPopUp(animation, {.modal = false, .removeOthers = false});
        popups.removePopUp(animation.get());
        EXPECT_EQ(upgrades, c.upgrades);
    }
    auto animation = std::make_shared<AnimationBox>("task");
    popups.addPopUp(animation, {.modal = false, .removeOthers = false});
    // The same kind that announced the upgrade above stays silent when the whole layer is cleared.
    popups.removeAllPopUp();
    EXPECT_EQ(upgrades, 0);
    EXPECT_EQ(layer->numChildren(), 0);
}
