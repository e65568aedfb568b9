// Events and the loop: one dispatch to many listeners, and the cost of
// scheduling and running delayed calls.
#include "platform/core/EventDispatcher.h"
#include "platform/core/MainLoop.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace platform;

namespace {

// Measures how the cost of event dispatch depends on the kind and presence of listeners, and what
// delayed calls cost when cleared or run. Each benchmark builds its dispatcher or loop before the
// timed part, then repeats one operation on it. Counters bumped by the callbacks give them
// observable work, and item counts turn the results into a rate per listener call or per timeout.
struct Counter {
    long calls = 0;
    void onPing(Event&) { ++calls; }
};

void BM_DispatchTo100LambdaListeners(benchmark::State& state)
{
    EventDispatcher dispatcher;
    long calls = 0;
    std::vector<ListenerToken> tokens;
    for (int i = 0; i < 100; ++i)
        tokens.push_back(dispatcher.addEventListener("ping", [&calls](Event&) { ++calls; }));
    // One event serves all dispatches, so building it is not timed.
    Event ping("ping");
    for (auto _ : state)
        dispatcher.dispatchEvent(ping);
    benchmark::DoNotOptimize(calls);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DispatchTo100LambdaListeners);

void BM_DispatchTo100MethodListeners(benchmark::State& state)
{
    EventDispatcher dispatcher;
    // Sized once and never grown, because the dispatcher is handed the address of each element.
    std::vector<Counter> owners(100);
    for (auto& owner : owners)
        dispatcher.addEventListener("ping", &owner, &Counter::onPing);
    Event ping("ping");
    for (auto _ : state)
        dispatcher.dispatchEvent(ping);
    benchmark::DoNotOptimize(owners.front().calls);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_DispatchTo100MethodListeners);

void BM_DispatchWithNoListener(benchmark::State& state)
{
    EventDispatcher dispatcher;
    Event ping("ping");
    for (auto _ : state)
        dispatcher.dispatchEvent(ping);
}
BENCHMARK(BM_DispatchWithNoListener);

// Schedules N delayed calls at spread-out times and clears them again.
void BM_ScheduleAndClearTimeouts(benchmark::State& state)
{
    FakeClock clock;
    MainLoop loop(clock, 0);
    std::vector<TimeoutId> ids(state.range(0));
    for (auto _ : state) {
        // 7919 shares no factor with 1000, so up to 1000 calls get distinct delays in scattered
        // order: 0, 919, 838, 757 and so on.
        for (std::size_t i = 0; i < ids.size(); ++i)
            ids[i] = loop.setTimeout([] {}, std::int64_t((i * 7919) % 1000));
        // Clearing them all keeps timeouts from piling up from one iteration to the next.
        for (TimeoutId id : ids)
            loop.clearTimeout(id);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScheduleAndClearTimeouts)->Arg(100)->Arg(1000);

// Schedules N delayed calls and runs the loop's fake clock past all of them.
void BM_ScheduleAndRunTimeouts(benchmark::State& state)
{
    FakeClock clock;
    MainLoop loop(clock, 0);
    long runs = 0;
    for (auto _ : state) {
        for (long i = 0; i < state.range(0); ++i)
            loop.setTimeout([&runs] { ++runs; }, (i * 7919) % 1000);
        // Delays reach 999 at most, so running for 1000 covers each call scheduled in this
        // iteration.
        loop.runFor(1000);
    }
    benchmark::DoNotOptimize(runs);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ScheduleAndRunTimeouts)->Arg(100)->Arg(1000);

} // namespace

BENCHMARK_MAIN();
