// Building the largest static table (the 3,737 counter-study rows) and
// looking a row up by its key text.
#include "data/ClientData.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using data::Formationstrengkezhi;

// The committed rows, or rows of the same shape while the table has no file.
std::span<const Formationstrengkezhi> counterStudyRows()
{
    static const std::vector<Formationstrengkezhi> rows = [] {
        const auto committed = Formationstrengkezhi::rows();
        if (!committed.empty())
            return std::vector<Formationstrengkezhi>(committed.begin(), committed.end());
        std::vector<Formationstrengkezhi> synthetic;
        for (int32_t formation = 1; formation <= 38; ++formation) {
            if (formation == 20)
                continue;
            for (int32_t level = 0; level <= 100; ++level) {
                const auto id = static_cast<int32_t>(synthetic.size()) + 1;
                synthetic.push_back({id, formation * 1000 + level, formation, level, level == 0 ? 100198 : 0,
                    level * 1000, level * 10});
            }
        }
        return synthetic;
    }();
    return rows;
}

void BM_BuildCounterStudyTable(benchmark::State& state)
{
    const auto rows = counterStudyRows();
    for (auto _ : state) {
        data::FormationstrengkezhiList list(rows);
        benchmark::DoNotOptimize(list.dataMapping().size());
    }
    state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_BuildCounterStudyTable)->Unit(benchmark::kMicrosecond);

void BM_LookupById(benchmark::State& state)
{
    const auto rows = counterStudyRows();
    data::FormationstrengkezhiList list(rows);
    std::vector<std::string> keys;
    for (const Formationstrengkezhi& row : rows)
        keys.push_back(std::to_string(row.chengxuId));
    auto& mapping = list.dataMapping();
    std::size_t next = 0;
    for (auto _ : state) {
        // Walk the keys with a stride so consecutive lookups touch different rows.
        next = (next + 997) % keys.size();
        benchmark::DoNotOptimize(mapping.find(keys[next]));
    }
}
BENCHMARK(BM_LookupById);

void BM_LookupThroughTheHub(benchmark::State& state)
{
    data::ClientData& hub = data::ClientData::shared();
    hub.getKeZhi("1000");
    for (auto _ : state)
        benchmark::DoNotOptimize(hub.getKeZhi("21050"));
}
BENCHMARK(BM_LookupThroughTheHub);

} // namespace

BENCHMARK_MAIN();
