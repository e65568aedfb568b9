/*
 * Records what canvases announce on the bus as they enter and leave a stage, alone and nested, and
 * checks that a tab container builds itself only once.
 */
#include "ui/components/Canvas.h"

#include "platform/display/Stage.h"
#include "shell/framework/ActionCollection.h"
#include "shell/framework/EventBus.h"
#include "ui/components/TabContainer.h"
#include "ui/components/UIEvent.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Trace = std::vector<std::string>;

class OuterFrame : public Canvas {
public:
    static constexpr std::string_view kQualifiedName = "ui.test::OuterFrame";
    OuterFrame()
        : Canvas(kQualifiedName)
    {
    }
};

class InnerAlert : public Canvas {
public:
    static constexpr std::string_view kQualifiedName = "ui.test.inner::InnerAlert";
    InnerAlert()
        : Canvas(kQualifiedName)
    {
    }
};

// The listener is registered before any test body runs, so the trace holds every step from the
// first attachment on.
struct BusFixture : ::testing::Test {
    Trace steps;
    platform::ListenerToken token = shell::EventBus::addEvent(shell::ActionCollection::new_Step,
        [this](shell::BaseEvent& event) { steps.push_back(event.data().toString()); });
};

TEST_F(BusFixture, NestedFramesEachAnnounceTheirOwnNameOnEveryAttachment)
{
    platform::display::Stage stage;
    auto outer = std::make_shared<OuterFrame>();
    auto inner = std::make_shared<InnerAlert>();
    outer->addChild(inner);
    EXPECT_TRUE(steps.empty()); // Not on the stage yet.
    stage.addChild(outer);
    stage.removeChild(outer.get());
    stage.addChild(outer);
    outer->removeChild(inner.get());
    // Parent comes before child both on entering and on leaving. The first removal takes both off
    // the stage together; after the second attachment only the inner one is taken out, so the
    // trace ends with its close and none for the outer.
    EXPECT_EQ(steps,
        (Trace {"ui.test::OuterFrame", "ui.test.inner::InnerAlert", "ui.test::OuterFrame_Close",
            "ui.test.inner::InnerAlert_Close", "ui.test::OuterFrame", "ui.test.inner::InnerAlert",
            "ui.test.inner::InnerAlert_Close"}));
    EXPECT_EQ(inner->className(), "InnerAlert");
}

class Page : public TabContainer {
public:
    Page()
        : TabContainer("ui.test::Page")
    {
    }
    int built = 0;

protected:
    void onInit() override { ++built; }
};

// Repeated init calls must neither build the page again nor send UI_INIT a second time.
TEST(TabContainer, BuildsOnceAndSaysSoOnce)
{
    Page page;
    int inits = 0;
    auto token = page.addEventListener(UIEvent::UI_INIT, [&](platform::Event&) { ++inits; });
    page.init();
    page.init();
    page.init();
    EXPECT_EQ(page.built, 1);
    EXPECT_EQ(inits, 1);
}

} // namespace
} // namespace ui
