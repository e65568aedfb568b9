/*
 * Counts how often the build, commit and redraw hooks run on a 100 x 40 probe. The counts are read
 * straight after each call, with no loop turned in between, so the tests hold only while the
 * layout service works synchronously.
 */
#include "ui/components/UIComponent.h"

#include "platform/display/Stage.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Counts its hooks, and asks for a redraw from inside the redraw.
class Probe : public UIComponent {
public:
    Probe()
        : UIComponent(100, 40)
    {
    }
    int built = 0, committed = 0, drawn = 0;
    bool askAgain = false;

protected:
    void createChildren() override { ++built; }
    void commitProperties() override { ++committed; }
    void updateDisplayList() override
    {
        ++drawn;
        if (askAgain)
            invalidateDisplayList();
    }
};

TEST(UIComponent, CreateRunsTheSubclassBuildOnce)
{
    auto probe = UIComponent::create<Probe>();
    EXPECT_EQ(probe->built, 1);
    probe->init();
    EXPECT_EQ(probe->built, 1);
    // Building alone draws nothing, as the probe has not reached a stage.
    EXPECT_EQ(probe->drawn, 0);
}

TEST(UIComponent, SizeChangesRedrawAtOnceAndOnlyWhenNew)
{
    auto probe = UIComponent::create<Probe>();
    probe->setWidth(100);
    // 100 is already the constructor's width, so the setter returns early.
    EXPECT_EQ(probe->drawn, 0);
    probe->setWidth(120);
    EXPECT_EQ(probe->drawn, 1);
    EXPECT_EQ(probe->getWidth(), 120);
    probe->setHeight(41);
    EXPECT_EQ(probe->drawn, 2);
    probe->invalidateProperties();
    EXPECT_EQ(probe->committed, 1);
}

TEST(UIComponent, ARedrawAskedForDuringTheRedrawIsDropped)
{
    auto probe = UIComponent::create<Probe>();
    probe->askAgain = true;
    probe->invalidateDisplayList();
    // The inner request finds the flag still raised by the outer one; otherwise the hook would
    // keep re-entering itself.
    EXPECT_EQ(probe->drawn, 1);
}

TEST(UIComponent, FirstArrivalOnTheStageRedrawsOnce)
{
    platform::display::Stage stage;
    auto probe = UIComponent::create<Probe>();
    stage.addChild(probe);
    EXPECT_EQ(probe->drawn, 1);
    stage.removeChild(probe.get());
    stage.addChild(probe);
    // The listener went away on the first arrival.
    EXPECT_EQ(probe->drawn, 1);
}

} // namespace
} // namespace ui
