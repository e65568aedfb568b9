/*
 * Drives buttons with a simulated pointer on a test stage and reads back which picture the skin
 * shows, how often the click sound was played and what reached the click listeners. The fixture
 * supplies the blue skin's three pictures and a recording mixer behind the global sound player.
 * Tests that need no pointer look at the label's layout and the tab button's colours directly.
 */
#include "ui/components/Button.h"

#include "platform/media/SilentSoundMixer.h"
#include "platform/testkit/ScreenKit.h"
#include "shell/root/SoundMaster.h"
#include "shell/root/Tovalo.h"
#include "ui/components/DastroComponent.h"
#include "ui/components/DastroStyle.h"
#include "ui/components/TabButton.h"
#include "ui/components/testing/PictureBook.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Trace = std::vector<std::string>;

// Every test gets a fresh mixer, so click counts start at zero.
struct ButtonFixture : ::testing::Test {
    platform::testkit::ScreenKit kit;
    testing::PictureBook pictures;
    std::shared_ptr<platform::RecordingSoundMixer> mixer = std::make_shared<platform::RecordingSoundMixer>();

    ButtonFixture()
    {
        DastroStyle::init();
        for (const char* state : {"_up", "_down", "_over"})
            pictures.add(std::string("btnSkin_blue") + state, 80, 30, 0xFF3050A0);
        shell::Tovalo::sound = std::make_unique<shell::SoundMaster>(mixer);
        shell::Tovalo::sound->createAllSound(9, shell::SoundMaster::gameTracks(),
            [](std::string_view) { return std::make_shared<const platform::SoundData>(); });
    }
    // The sound player is global and would otherwise outlive this test, still holding its mixer.
    ~ButtonFixture() override { shell::Tovalo::sound.reset(); }

    // Works only for a button whose skin is a BitmapSkin; for another skin, or none, the cast
    // gives null and the call through it fails.
    static std::string shown(const Button& button)
    {
        return std::dynamic_pointer_cast<BitmapSkin>(button.skin())->shownPicture();
    }
    int clickSounds() const
    {
        int n = 0;
        // rfind with position 0 matches only at the start of the string, so this counts the calls
        // that begin with "play mouseclick", whatever follows.
        for (const auto& call : mixer->calls())
            n += call.rfind("play mouseclick", 0) == 0;
        return n;
    }
};

TEST_F(ButtonFixture, SkinFollowsThePointerThroughItsStates)
{
    // One row for each factory function, as both share a signature. The expected traces differ
    // only in the second entry: the plain skin keeps its up picture on hover, the Ex skin shows
    // the over one.
    struct Kind {
        const char* name;
        decltype(&DastroComponent::createButton) make;
        Trace pictures; // after: label set, enter, press, release, leave
    };
    const Kind kinds[] = {
        {"ButtonSkin", &DastroComponent::createButton,
            {"btnSkin_blue_up", "btnSkin_blue_up", "btnSkin_blue_down", "btnSkin_blue_up",
                "btnSkin_blue_up"}},
        {"ButtonSkinEx", &DastroComponent::createButtonEx,
            {"btnSkin_blue_up", "btnSkin_blue_over", "btnSkin_blue_down", "btnSkin_blue_up",
                "btnSkin_blue_up"}},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.name);
        auto button = kind.make(&kit.stage(),
            {.x = 100,
                .y = 100,
                .width = 80,
                .height = 30,
                .skin = "blue",
                .label = "确定",
                .size = 18,
                .color = 0});
        Trace seen {shown(*button)};
        const auto centre = platform::testkit::ScreenKit::centreOf(*button);
        kit.moveTo(centre.x, centre.y);
        seen.push_back(shown(*button));
        kit.pressAt(centre.x, centre.y);
        seen.push_back(shown(*button));
        kit.releaseAt(centre.x, centre.y);
        seen.push_back(shown(*button));
        // The button covers x 100 to 180 and y 100 to 130, so this point is well outside it. It
        // also leaves the pointer away from the spot where the next kind's button appears.
        kit.moveTo(500, 500);
        seen.push_back(shown(*button));
        EXPECT_EQ(seen, kind.pictures);
        // The next button goes to the same place, so this one has to leave the stage first.
        kit.stage().removeChild(button.get());
    }
    // The count runs over both kinds: one press each gives 2. Hovering, releasing and leaving add
    // nothing.
    EXPECT_EQ(clickSounds(), 2);
}

TEST_F(ButtonFixture, DisabledButtonIgnoresThePointerUntilEnabledAgain)
{
    auto button = DastroComponent::createButton(
        &kit.stage(), {.x = 100, .y = 100, .width = 80, .height = 30, .skin = "blue", .label = "确定"});
    int clicks = 0;
    auto token
        = button->addEventListener(platform::display::MouseEvent::CLICK, [&](platform::Event&) { ++clicks; });
    button->setEnable(false);
    EXPECT_DOUBLE_EQ(button->alpha(), 0.4);
    // The centre of the button: 100 + 80 / 2 and 100 + 30 / 2.
    kit.clickAt(140, 115);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(clickSounds(), 0);
    // The press never reached the skin, so the picture from setting the label is still there.
    EXPECT_EQ(shown(*button), "btnSkin_blue_up");
    button->setEnable(true);
    EXPECT_DOUBLE_EQ(button->alpha(), 1);
    kit.clickAt(140, 115);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickSounds(), 1);
}

TEST_F(ButtonFixture, MissingPicturesOrSkinOrPlayerStillLeaveAWorkingButton)
{
    // With no sound player at all, a press must still get through to the click.
    shell::Tovalo::sound.reset();
    auto noPictures = DastroComponent::createButton(
        &kit.stage(), {.x = 0, .y = 0, .width = 80, .height = 30, .skin = "absent", .label = "空"});
    auto noSkin = UIComponent::create<Button>(80, 30);
    noSkin->setLabel("无皮");
    noSkin->setX(200);
    kit.stage().addChild(noSkin);
    int clicks = 0;
    auto a = noPictures->addEventListener(
        platform::display::MouseEvent::CLICK, [&](platform::Event&) { ++clicks; });
    auto b
        = noSkin->addEventListener(platform::display::MouseEvent::CLICK, [&](platform::Event&) { ++clicks; });
    // The centres of the two buttons; the second stands at x 200, so its centre is 200 + 40.
    kit.clickAt(40, 15);
    kit.clickAt(240, 15);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(noPictures->label(), "空");
}

TEST_F(ButtonFixture, LabelIsCentredVerticallyAndFillsTheWidth)
{
    auto button = DastroComponent::createButton(nullptr,
        {.x = 0,
            .y = 0,
            .width = 166,
            .height = 53,
            .skin = "blue",
            .label = "确定",
            .size = 18,
            .color = 0});
    const double textHeight = button->_text->textHeight();
    // The text is centred in the height and then lowered by 3: a text 23 high would start at (53 -
    // 23) / 2 + 3 = 18.
    EXPECT_DOUBLE_EQ(button->_text->y(), (53 - textHeight) / 2 + 3);
    EXPECT_DOUBLE_EQ(button->_text->width(), 166);
    EXPECT_EQ(button->_text->defaultTextFormat().size, 18);
}

TEST_F(ButtonFixture, TabButtonShowsWhiteUntilTheSelectionFirstChanges)
{
    pictures.add("tabBtn_t1_up", 80, 30, 0xFF101010);
    pictures.add("tabBtn_t1_selected", 80, 30, 0xFFF0F0F0);
    auto tab = UIComponent::create<TabButton>(80, 30, 0xFFCC00, 1);
    tab->setSkin(std::make_shared<TabButtonSkin>(tab.get(), "t1"));
    tab->setLabel("阵容");
    // Neither colour given to the constructor shows yet; they come in with the first change of
    // selection.
    EXPECT_EQ(tab->_text->textColor(), 0xFFFFFFu);
    EXPECT_EQ(shown(*tab), "tabBtn_t1_up");
    tab->setSelected(true);
    EXPECT_EQ(tab->_text->textColor(), 0xFFCC00u);
    EXPECT_EQ(shown(*tab), "tabBtn_t1_selected");
    tab->setSelected(false);
    // Deselecting gives the second constructor colour, 1, and not the white from the start.
    EXPECT_EQ(tab->_text->textColor(), 1u);
    EXPECT_EQ(shown(*tab), "tabBtn_t1_up");
}

} // namespace
} // namespace ui
