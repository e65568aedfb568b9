// A module context for testing a family's mediators alone: a fake clock and
// loop, a headless stage with the root's layers, the fake gateway (which
// keeps every call for the test to answer), and the rest real but idle.
//
//   ui::TestContext test;
//   auto med = std::make_shared<RegisterMed>(test.context, frame);
//   ...
//   EXPECT_EQ(test.gateway.count(255), 1u);
//   test.gateway.replyLast(reply);
//   test.loop.runFor(0); // the navigator's next turn
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/core/TweenEngine.h"
#include "platform/device/PageBridge.h"
#include "platform/display/Stage.h"
#include "platform/net/HttpLoader.h"
#include "platform/store/LocalStore.h"
#include "shell/framework/FamilyCalls.h"
#include "shell/framework/Navigator.h"
#include "shell/gateway/SpendGuard.h"
#include "shell/gateway/testing/FakeGateway.h"
#include "shell/root/Application.h"
#include "shell/root/Tovalo.h"
#include "ui/kit/ModuleContext.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace ui {

struct TestContext {
    TestContext()
        : loop(clock)
        , loader(loop)
        , store(storePath())
        , stage(std::make_shared<platform::display::Stage>(960, 640))
        , spend(gateway)
        , navigator(loop)
        , pictures(loop, loader, shell::Tovalo::objPool)
        , tweens(loop)
        , root(std::make_shared<shell::Application>())
        , context {
              loop, loader, gateway, spend, navigator, calls, pictures, tweens, page, store, *stage, nullptr}
    {
        stage->addChild(root); // the first application made is the one screens find
    }
    ~TestContext() { std::filesystem::remove(storePath()); }

    static std::string storePath()
    {
        return (
            std::filesystem::temp_directory_path() / ("tv-test-context-" + std::to_string(getpid()) + ".db"))
            .string();
    }

    platform::FakeClock clock;
    platform::MainLoop loop;
    platform::net::HttpLoader loader;
    platform::LocalStore store;
    std::shared_ptr<platform::display::Stage> stage;
    shell::FakeGateway gateway;
    shell::SpendGuard spend;
    shell::Navigator navigator;
    shell::FamilyCalls calls;
    PictureKit pictures;
    platform::TweenEngine tweens;
    platform::NullPageBridge page;
    std::shared_ptr<shell::Application> root;
    ModuleContext context;
};

} // namespace ui
