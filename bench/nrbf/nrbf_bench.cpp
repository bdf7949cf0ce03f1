// Writing and reading a save slot of realistic size plus the options record. run.sh runs this
// next to Mono's BinaryFormatter on the same graph and prints the ratios.
#include <benchmark/benchmark.h>

#include "tests/nrbf/graphs.hpp"

namespace {

using namespace nrbf_test;

// 16 screenplay lines, 13 doors whose time stamps hold 200 choices each, 200 shared snapshots.
const SaveData& save_slot() {
    static const SaveData s = make_save(16, 13, 200, 200);
    return s;
}
const OptionSerializeData& options() {
    static const OptionSerializeData o = make_options();
    return o;
}

void BM_NrbfWrite(benchmark::State& state) {
    std::vector<std::uint8_t> slot, opts;
    for (auto _ : state) {
        slot.clear();
        opts.clear();
        nrbf::serialize(save_slot(), slot);
        nrbf::serialize(options(), opts);
        benchmark::DoNotOptimize(slot.data());
        benchmark::DoNotOptimize(opts.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (slot.size() + opts.size())));
    state.counters["slot_bytes"] = static_cast<double>(slot.size());
}

void BM_NrbfRead(benchmark::State& state) {
    const auto slot = nrbf::serialize(save_slot());
    const auto opts = nrbf::serialize(options());
    for (auto _ : state) {
        auto s = nrbf::deserialize<SaveData>(slot);
        auto o = nrbf::deserialize<OptionSerializeData>(opts);
        benchmark::DoNotOptimize(s.get());
        benchmark::DoNotOptimize(o.get());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (slot.size() + opts.size())));
}

BENCHMARK(BM_NrbfWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NrbfRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
