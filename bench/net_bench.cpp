// The AMF0 codec on a typical reply (200 player objects of about twenty
// members, Chinese text included, about 70 KB), side by side with the codec
// as it stood before its faster paths (amf0_before/, kept for this only),
// the remoting round trip on loopback, and, after the runs, the npm "amf"
// decoder on the same bytes: the throughputs and their ratios are printed
// at the end.
#include "amf0_before/Amf0Before.h"
#include "platform/core/Value.h"
#include "platform/net/Amf0.h"
#include "platform/net/Amf0Writer.h"
#include "platform/net/HttpLoader.h"
#include "platform/net/RemotingConnection.h"
#include "platform/net/RemotingPacket.h"
#include "platform/net/testing/LoopbackServer.h"
#include "platform/net/testing/MainQueue.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

using platform::Value;
using namespace platform::net;

namespace {

// The lengths of these three tables, 10, 8 and 10, are repeated as plain numbers in makePlayer's
// remainders. Shortening a table without changing its remainder would read past its end.
const char* const kSurnames[] = {"王", "李", "张", "刘", "陈", "杨", "赵", "黄", "周", "吴"};
const char* const kGiven[] = {"小明", "建国", "伟", "志强", "海涛", "子豪", "浩然", "俊杰"};
const char* const kPositions[] = {"ST", "LW", "RW", "CAM", "CM", "CDM", "LB", "CB", "RB", "GK"};

// Builds a player from its index alone, so the reply is the same in every run. The remainders keep
// the figures in range and vary them: player 13 gets id 100013, quality 7 and level 14. Names
// repeat after 40 players, the least common multiple of 10 and 8. The members mix numbers,
// strings, a boolean and a null, so the codec has to switch between types within each object.
Value makePlayer(int i)
{
    Value player = Value::object();
    player.set("id", 100000 + i);
    player.set("name", std::string(kSurnames[i % 10]) + kGiven[i % 8]);
    player.set("pos", kPositions[i % 10]);
    player.set("quality", 1 + i % 7);
    player.set("level", 1 + i % 60);
    player.set("exp", 12345.5 + i);
    player.set("power", 600 + i * 3);
    player.set("speed", 50 + i % 49);
    player.set("shoot", 40 + i % 57);
    player.set("pass", 45 + i % 53);
    player.set("defend", 30 + i % 61);
    player.set("stamina", 100 - i % 30);
    player.set("state", i % 3 == 0);
    player.set("price", 1.5e6 + i * 1000);
    player.set("club", "北京国安足球俱乐部");
    player.set("nation", "中国");
    player.set("age", 18 + i % 17);
    player.set("pic", "players/" + std::to_string(2000 + i) + ".png");
    player.set("skill", "远射 任意球 头球");
    player.set("locked", nullptr);
    return player;
}

Value makeReply()
{
    Value list = Value::array();
    for (int i = 0; i < 200; ++i)
        list.push(makePlayer(i));
    Value body = Value::object();
    body.set("list", list);
    body.set("total", 200);
    Value reply = Value::object();
    reply.set("result", 1);
    reply.set("body", body);
    return reply;
}

const std::string& replyBytes()
{
    // Encoded once, on first use, and kept until exit. The decode runs fetch it before their
    // loops, so the encoding stays out of their timing, and both decoders and the npm one read
    // identical bytes.
    static const std::string bytes = encodeAmf0(makeReply()).value();
    return bytes;
}

void BM_Amf0DecodeReply(benchmark::State& state)
{
    const std::string& bytes = replyBytes();
    for (auto _ : state) {
        // Declared inside the loop, so the tree of values is also freed within the timed part;
        // BM_Amf0DecodeReplyKeptAlive leaves that out.
        Amf0Decoded decoded = decodeAmf0(bytes);
        benchmark::DoNotOptimize(decoded.value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
    state.counters["reply_bytes"] = double(bytes.size());
}
BENCHMARK(BM_Amf0DecodeReply);

void BM_Amf0DecodeReplyBefore(benchmark::State& state)
{
    const std::string& bytes = replyBytes();
    for (auto _ : state) {
        // Same input and same result type as the current decoder's run, so the two rates can be
        // divided directly in main.
        Amf0Decoded decoded = amf0_before::decodeAmf0Before(bytes);
        benchmark::DoNotOptimize(decoded.value);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_Amf0DecodeReplyBefore);

// The same without freeing the decoded reply inside the timing (a reply
// lives on after its handler in the client too).
void BM_Amf0DecodeReplyKeptAlive(benchmark::State& state)
{
    const std::string& bytes = replyBytes();
    for (auto _ : state) {
        Amf0Decoded decoded = decodeAmf0(bytes);
        benchmark::DoNotOptimize(decoded.value);
        state.PauseTiming();
        // Drops the values while the clock stands still. Left to the end of the loop body, the
        // destructor would run after ResumeTiming and be counted. Pausing and resuming has a small
        // cost of its own in each pass, which is little beside decoding a reply of this size.
        decoded = {};
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_Amf0DecodeReplyKeptAlive);

void BM_Amf0EncodeReply(benchmark::State& state)
{
    const Value reply = makeReply();
    size_t size = 0;
    for (auto _ : state) {
        // A fresh writer in each pass, so the growth of its buffer belongs to the measured cost,
        // as it does for a single reply.
        Amf0Writer writer;
        writer.writeValue(reply);
        // The rate is reckoned on encoded bytes, whose number is known only after a pass; it is
        // the same in each one.
        size = writer.bytes().size();
        benchmark::DoNotOptimize(writer.bytes().data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}
BENCHMARK(BM_Amf0EncodeReply);

void BM_Amf0EncodeReplyBefore(benchmark::State& state)
{
    const Value reply = makeReply();
    size_t size = 0;
    for (auto _ : state) {
        auto bytes = amf0_before::encodeAmf0Before(reply);
        size = bytes->size();
        benchmark::DoNotOptimize(bytes->data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(size));
}
BENCHMARK(BM_Amf0EncodeReplyBefore);

// One game request and its small reply over loopback HTTP: what the
// loader, libcurl, the worker thread and the post back to the main thread
// cost per call (the server's own work is near zero).
void BM_RemotingCallLoopback(benchmark::State& state)
{
    testing::LoopbackServer server;
    Value reply = Value::object();
    reply.set("result", 1);
    server.http().Post("/gateway", [&](const httplib::Request& req, httplib::Response& res) {
        const RemotingDecoded call = decodeRemotingPacket(req.body);
        RemotingPacket answer;
        // The answer is addressed to the call's own response URI, which is how the caller matches
        // it to the waiting handler: a call with "/1" is answered at "/1/onResult".
        answer.messages.push_back({call.packet.messages.at(0).responseUri + "/onResult", "null", reply});
        res.set_content(encodeRemotingPacket(answer).value(), "application/x-amf");
    });
    server.start();
    // The order of these three matters: locals are destroyed in reverse, so the connection goes
    // before the loader it uses, and the loader before the queue it posts to.
    testing::MainQueue main;
    HttpLoader loader(main.poster());
    RemotingConnection connection(loader);
    connection.connect(server.url("/gateway"));
    Value envelope = Value::object();
    envelope.set("processCode", 1001);
    for (auto _ : state) {
        bool done = false;
        connection.call(
            "mainProcess.mainProcessMsg", {.onResult = [&](const Value&) { done = true; }}, {envelope});
        // Waits for the answer before the next pass, so one call is in flight at a time and the
        // figure is latency, not throughput. The wait also keeps the local flag alive until the
        // handler, which holds a reference to it, has run.
        main.runUntil([&] { return done; });
    }
}
BENCHMARK(BM_RemotingCallLoopback)->Unit(benchmark::kMicrosecond);

// Keeps the bytes-per-second figures of the codec runs for the summary:
// the median of the repetitions where there are several.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    // Picks up the figures on their way to the console. An aggregate counts only if it is the
    // median; a plain run counts only while its benchmark has no aggregates, and a later plain run
    // replaces an earlier one.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            auto found = run.counters.find("bytes_per_second");
            // Runs that set no byte count, such as the remoting round trip, have no such counter
            // and stay out of the summary.
            if (found == run.counters.end())
                continue;
            // The bare function name, without suffixes for repetitions or aggregates, so main can
            // look the figures up by the names used in BENCHMARK.
            const std::string name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                throughput[name] = found->second.value;
            else if (run.run_type == Run::RT_Iteration && !medians.count(name))
                throughput[name] = found->second.value;
            // Any aggregate, not just the median, marks the name, so plain runs can no longer
            // overwrite its figure.
            if (run.run_type == Run::RT_Aggregate)
                medians.insert(name);
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::set<std::string> medians;
    std::map<std::string, double> throughput;
};

// The npm decoder's MB/s on the same bytes, or a negative number when node
// or its packages are missing.
double npmDecodeMegabytesPerSecond()
{
    const std::filesystem::path source = TV_SOURCE_DIR;
    const std::filesystem::path interop = source / "tests/interop";
    if (!std::filesystem::exists(interop / "node_modules/amf")) {
        // The setup's output goes to stderr, which keeps stdout for the benchmark table and the
        // summary.
        const std::string setup = "bash '" + (interop / "setup.sh").string() + "' >&2";
        if (std::system(setup.c_str()) != 0)
            return -1;
    }
    // The process id in the name keeps two runs at the same time from sharing a file.
    const auto file
        = std::filesystem::temp_directory_path() / ("net_bench_reply_" + std::to_string(::getpid()) + ".amf");
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before node opens it.
    std::ofstream(file, std::ios::binary) << replyBytes();
    const std::string command = "node '" + (source / "bench/net_bench_npm.js").string() + "' '"
        + file.string() + "' '" + (interop / "node_modules").string() + "'";
    // Stays negative when the pipe can't be opened, and also when the shell starts but node is
    // missing or fails, since then no line matches below.
    double megabytes = -1;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, pipe)) {
            double value;
            // Other output is skipped; a line "npm-amf-decode 12.5" gives 12.5, and the last match
            // wins.
            if (std::sscanf(line, "npm-amf-decode %lf", &value) == 1)
                megabytes = value;
        }
        ::pclose(pipe);
    }
    std::filesystem::remove(file);
    return megabytes;
}

} // namespace

int main(int argc, char** argv)
{
    // The codec and its earlier self take turns, several times over, so
    // that a busy machine slows both alike; the summary reads the medians.
    std::vector<char*> args(argv, argv + argc);
    // These strings are named locals because args stores pointers into them; they must live until
    // Initialize has read the flags.
    std::string repetitions = "--benchmark_repetitions=7";
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_report_aggregates_only=true";
    // Compares the start of each argument, so "--benchmark_repetitions=3" counts as given. In that
    // case none of the three defaults is added and the caller decides on interleaving and
    // aggregates too.
    const auto given = [&](std::string_view flag) {
        for (int i = 1; i < argc; ++i) {
            if (std::string_view(argv[i]).starts_with(flag))
                return true;
        }
        return false;
    };
    if (!given("--benchmark_repetitions")) {
        args.push_back(repetitions.data());
        args.push_back(interleaving.data());
        args.push_back(aggregates.data());
    }
    // Counted before the null pointer is added, so argv[argc] is null as for any main. The vector
    // must not grow after argv is taken from it.
    argc = int(args.size());
    args.push_back(nullptr);
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // Megabytes of a million bytes per second, or 0 for a benchmark that did not run, for example
    // because a filter left it out. The tests for > 0 below drop such lines and prevent a division
    // by zero.
    const auto figure = [&](const char* name) {
        const auto found = reporter.throughput.find(name);
        return found != reporter.throughput.end() ? found->second / 1e6 : 0.0;
    };
    const double encode = figure("BM_Amf0EncodeReply");
    const double encodeBefore = figure("BM_Amf0EncodeReplyBefore");
    const double ours = figure("BM_Amf0DecodeReply");
    const double decodeBefore = figure("BM_Amf0DecodeReplyBefore");
    const double oursKept = figure("BM_Amf0DecodeReplyKeptAlive");
    std::printf("\nreply: %zu bytes\n", replyBytes().size());
    if (encode > 0)
        std::printf("encode from Value:      %8.1f MB/s (target >= 500)\n", encode);
    if (encode > 0 && encodeBefore > 0)
        std::printf("encode, earlier codec:  %8.1f MB/s, now %.2fx (target >= 1.8x)\n", encodeBefore,
            encode / encodeBefore);
    // Without a decode figure there is nothing to compare, so node is not started.
    if (ours <= 0)
        return 0;
    std::printf("decode into Value:      %8.1f MB/s (freeing each reply included)\n", ours);
    if (decodeBefore > 0)
        std::printf("decode, earlier codec:  %8.1f MB/s, now %.2fx (target >= 1.5x)\n", decodeBefore,
            ours / decodeBefore);
    if (oursKept > 0)
        std::printf("decode, freeing apart:  %8.1f MB/s\n", oursKept);
    // Runs after all the benchmarks, so the node process takes no time from them.
    const double npm = npmDecodeMegabytesPerSecond();
    // A missing npm decoder still ends with 0: the comparison is optional, and the targets are
    // only printed, with no effect on the exit status.
    if (npm <= 0) {
        std::printf("npm amf decoder:        not available (node or tests/interop packages missing)\n");
        return 0;
    }
    std::printf("npm amf decoder:        %8.1f MB/s\n", npm);
    // This ratio charges our decoder with freeing each reply; the next one uses the run that frees
    // outside the timing.
    std::printf("decode ratio:           %8.1fx (target >= 10x)\n", ours / npm);
    if (oursKept > 0)
        std::printf("ratio, freeing apart:   %8.1fx\n", oursKept / npm);
    return 0;
}
