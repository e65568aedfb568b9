// Moving between screen families: "close this one, open that one", always
// on the next turn of the loop, so a mediator never disposes its own facade
// (and so itself) in the middle of its own callback.
//
//   m_context.navigator.go({Step::dispose("loadFacade"), Step::startup("creatTeamFacade")});
//   m_context.navigator.go({Step::dispose("creatTeamFacade"), Step::startFacade("newUserFacade")});
//
// Registry steps (startFacade, closerFacade) take the help text, the last
// module record and the picture sets with them; direct steps (startup,
// dispose) skip all that, as the game's roads say which each is.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class MainLoop;
}

namespace shell {

struct Step {
    enum class Kind { StartFacade, CloserFacade, Startup, Dispose, Run };
    Kind kind;
    std::string field; // the registry's field name
    std::function<void()> run; // Kind::Run: anything else the move does, in its place

    static Step startFacade(std::string_view field) { return {Kind::StartFacade, std::string(field), {}}; }
    static Step closerFacade(std::string_view field) { return {Kind::CloserFacade, std::string(field), {}}; }
    static Step startup(std::string_view field) { return {Kind::Startup, std::string(field), {}}; }
    static Step dispose(std::string_view field) { return {Kind::Dispose, std::string(field), {}}; }
    static Step then(std::function<void()> run) { return {Kind::Run, {}, std::move(run)}; }
};

class Navigator {
public:
    explicit Navigator(platform::MainLoop& loop)
        : m_loop(loop)
    {
    }
    Navigator(const Navigator&) = delete;
    Navigator& operator=(const Navigator&) = delete;

    // Runs STEPS in order on the next turn of the loop.
    void go(std::vector<Step> steps);
    // Runs STEPS now (the loop's own turn, or a test).
    static void run(const std::vector<Step>& steps);

private:
    platform::MainLoop& m_loop;
};

} // namespace shell
