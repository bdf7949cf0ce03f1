#pragma once
// A benchmark program's main: the usual table, then one line per run from `line`, given the run
// and its mean wall seconds per iteration (where the program compares with its named reference).
//
//   int main(int argc, char** argv) {
//       return benchreport::Main(argc, argv, [](const benchreport::Run& r, double seconds) { ... });
//   }

#include <benchmark/benchmark.h>

#include <functional>
#include <utility>
#include <vector>

namespace benchreport {

using Run = benchmark::BenchmarkReporter::Run;
using Line = std::function<void(const Run& run, double seconds)>;

class LineReporter : public benchmark::ConsoleReporter {
public:
    explicit LineReporter(Line line) : line_(std::move(line)) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                line_(r, r.real_accumulated_time / static_cast<double>(r.iterations));
    }

private:
    Line line_;
};

inline int Main(int argc, char** argv, Line line) {
    benchmark::Initialize(&argc, argv);
    LineReporter reporter(std::move(line));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

// A counter of the run, 0 when it has none.
inline double Counter(const Run& r, const char* name) {
    auto it = r.counters.find(name);
    return it == r.counters.end() ? 0.0 : static_cast<double>(it->second);
}

}  // namespace benchreport
