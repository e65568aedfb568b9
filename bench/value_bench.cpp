// Value: member lookup, copy and the conversions replies lean on.
#include "platform/core/Value.h"

#include <benchmark/benchmark.h>

#include <string>

using platform::Value;

namespace {

// A player object of the size replies carry: about twenty members.
Value makePlayer()
{
    Value player = Value::object();
    const char* keys[] = {"id", "name", "pos", "quality", "level", "exp", "power", "speed", "shoot", "pass",
        "defend", "stamina", "state", "price", "clubId", "nation", "age", "pic", "skill", "locked"};
    int n = 0;
    for (const char* key : keys)
        player.set(key, n++);
    // The loop has already given name the number 1; this second set gives it text, so the object
    // mixes numbers with a string. The numbers run from 0 for id to 19 for locked.
    player.set("name", "王小明");
    return player;
}

// The player is built before the loop, so only the lookup and the conversion are timed.
// DoNotOptimize keeps the compiler from dropping a result nobody reads. id is the first key set
// and locked, in the next benchmark, the last.
void BM_MemberLookupFirst(benchmark::State& state)
{
    const Value player = makePlayer();
    for (auto _ : state)
        benchmark::DoNotOptimize(player["id"].asNumber());
}
BENCHMARK(BM_MemberLookupFirst);

void BM_MemberLookupLast(benchmark::State& state)
{
    const Value player = makePlayer();
    for (auto _ : state)
        benchmark::DoNotOptimize(player["locked"].asNumber());
}
BENCHMARK(BM_MemberLookupLast);

// The second index is applied to what an absent member gives, so the path must run on through a
// missing value and still end undefined.
void BM_MemberLookupMissing(benchmark::State& state)
{
    const Value player = makePlayer();
    for (auto _ : state)
        benchmark::DoNotOptimize(player["missing"]["deeper"].isUndefined());
}
BENCHMARK(BM_MemberLookupMissing);

void BM_NestedPath(benchmark::State& state)
{
    Value reply = Value::object();
    Value body = Value::object();
    Value list = Value::array();
    // The reply is filled from the inside out: players into the list, the list into body, body
    // into reply. The timed path ends at the power of player 150, which is 6.
    for (int i = 0; i < 200; ++i)
        list.push(makePlayer());
    body.set("list", list);
    reply.set("result", 1);
    reply.set("body", body);
    for (auto _ : state)
        benchmark::DoNotOptimize(reply["body"]["list"][150]["power"].toInt32());
}
BENCHMARK(BM_NestedPath);

void BM_CopyObjectHandle(benchmark::State& state)
{
    const Value player = makePlayer();
    for (auto _ : state) {
        // The copy dies at the end of each pass, so its destruction is timed too.
        Value copy = player;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyObjectHandle);

void BM_CopyString(benchmark::State& state)
{
    const Value text("一段用于复制测试的中文文本 and some Latin text");
    for (auto _ : state) {
        Value copy = text;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_CopyString);

void BM_DeepClonePlayer(benchmark::State& state)
{
    const Value player = makePlayer();
    for (auto _ : state)
        benchmark::DoNotOptimize(player.clone());
}
BENCHMARK(BM_DeepClonePlayer);

void BM_StringToNumber(benchmark::State& state)
{
    const Value text(" 12345.678 ");
    for (auto _ : state)
        benchmark::DoNotOptimize(text.toNumber());
}
BENCHMARK(BM_StringToNumber);

void BM_NumberToString(benchmark::State& state)
{
    double n = 0.1;
    // Each pass formats a different number (0.1, then about 1.47, then about 2.84), and the
    // addition is part of the time.
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::numberToString(n));
        n += 1.37;
    }
}
BENCHMARK(BM_NumberToString);

} // namespace

BENCHMARK_MAIN();
