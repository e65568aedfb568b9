// The stand-in game server as a program, for the run command and for tests
// that start it as a child:
//
//   devserver --port 0 --scenario tools/devserver/scenarios/demo.json
//             --resources resources --resources build/default/art --record requests.jsonl
//             --world build/default/run/world.json [--fresh-world]
//
// Once it listens it prints one line, "devserver listening on http://127.0.0.1:PORT/",
// and serves until SIGINT or SIGTERM.
#include "devserver/DevServer.h"

#include "platform/core/Log.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Returns the exit status so that main can end with "return usage(...)". Status 2 marks a wrong
// command line; 1 is used when the scenario cannot be read or the server cannot start.
int usage(const char* why)
{
    std::fprintf(stderr,
        "devserver: %s\n"
        "usage: devserver [--port N] [--scenario FILE] [--resources DIR]... [--record FILE]\n"
        "                 [--world FILE [--fresh-world]]\n"
        "  --port N         port on 127.0.0.1; 0 (the default) picks a free one\n"
        "  --scenario FILE  the scenario to play (default: the demo world)\n"
        "  --resources DIR  a folder of static files; may be given several times\n"
        "  --record FILE    write every request received as one JSON line\n"
        "  --world FILE     keep the accounts and clubs in FILE between runs\n"
        "  --fresh-world    start from the scenario's fresh world, replacing FILE's\n",
        why);
    return 2;
}

bool readPort(const std::string& text, int& port)
{
    char* end = nullptr;
    const long n = std::strtol(text.c_str(), &end, 10);
    // The whole text must be a number: "80x" stops at the x and is refused. The empty text needs
    // its own test, since strtol gives 0 for it with END on the terminator, which would pass as
    // port 0. Numbers too big for a long are clamped and fail the upper limit. PORT is set only on
    // success.
    if (text.empty() || *end != '\0' || n < 0 || n > 65535)
        return false;
    port = int(n);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    devserver::DevServerOptions options;
    std::string scenarioFile = TV_DEMO_SCENARIO;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        if (flag == "--help" || flag == "-h")
            return usage("the stand-in game server");
        // Handled before a value is looked for, because this flag takes none and may be the last
        // argument.
        if (flag == "--fresh-world") {
            options.world.fresh = true;
            continue;
        }
        // Comes before the flag's name is checked, so an unknown flag in last place is reported as
        // lacking its value.
        if (i + 1 >= argc)
            return usage("a flag without its value");
        const std::string value = argv[++i];
        if (flag == "--port") {
            if (!readPort(value, options.port))
                return usage("--port takes a number from 0 to 65535");
        } else if (flag == "--scenario") {
            scenarioFile = value;
        } else if (flag == "--resources") {
            // Repeated folders add up; for the other flags that take a value the last one given
            // counts.
            options.resources.emplace_back(value);
        } else if (flag == "--record") {
            options.recordFile = value;
        } else if (flag == "--world") {
            options.world.file = value;
        } else {
            return usage("unknown flag");
        }
    }

    // Checked after the loop, since the two flags may come in either order.
    if (options.world.fresh && options.world.file.empty())
        return usage("--fresh-world needs --world FILE");

    auto scenario = devserver::Scenario::fromFile(scenarioFile);
    if (!scenario) {
        std::fprintf(stderr, "devserver: %s\n", scenario.error().c_str());
        return 1;
    }

    // Signals are taken by sigwait below, so every thread must leave them blocked.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Has to precede server.start: new threads inherit the signal mask of the thread that creates
    // them.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Copied now because the scenario is moved into the server on the next line.
    const std::string name = scenario->name;
    devserver::DevServer server(std::move(*scenario), options);
    std::string error;
    if (!server.start(error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    std::printf("devserver listening on %s (scenario \"%s\")\n", server.url("/").c_str(), name.c_str());
    // Output to a pipe is buffered in full, so without this a parent process waiting for the line
    // would not see it while the server runs.
    std::fflush(stdout);

    int signal = 0;
    // A signal that came during the start stays pending while blocked and is picked up here.
    // Stopping then runs as ordinary code on the main thread, free of the limits on signal
    // handlers.
    sigwait(&stopSignals, &signal);
    platform::log::info("devserver", "stopping on signal ", signal);
    server.stop();
    return 0;
}
