// A scene file of N objects with three components each (fields of every kind, one reference per
// object) loaded through LoadScene up to the end of its first frame. Target: 5,000 objects under
// 30 ms, and a time that grows linearly with N (the ratio per object is printed).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/core/application.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/scene_file.hpp"

namespace {

namespace fs = std::filesystem;
// Writes a JSON scene of N objects to a temporary folder, points the content path there and loads
// the scene by name in a new engine for each iteration. Scalars, Shapes and Links declare the
// field names that WriteScene spells out in the file, so the two must change together.
// BM_LoadSceneFile keeps its own clock and page fault totals for the counters, beside the
// benchmark's timer. The folder is removed in main once all sizes have run.
constexpr double kTargetSeconds = 0.030;

enum class Mode { Idle, Busy, Gone };
struct ModeEntry {
    Mode value;
    std::string_view name;
};
}  // namespace

// Lets the file hold a Mode by name, such as "Busy". The unnamed namespace is closed around it
// because an engine template cannot be specialised from inside another namespace.
template <>
struct engine::EnumNames<Mode> {
    static constexpr bool flags = false;
    static constexpr std::array<ModeEntry, 3> values{{{Mode::Idle, "Idle"}, {Mode::Busy, "Busy"}, {Mode::Gone, "Gone"}}};
};

namespace {

// Not a component: it is an element of Links::points, and declares its fields so that nested
// objects can be read.
struct Point {
    std::string id;
    int weight = 0;
    static void DeclareFields(engine::FieldList<Point>& f) { f("id", &Point::id)("weight", &Point::weight); }
};

struct Scalars : engine::Component {
    int i = 0;
    float f = 0;
    bool b = false;
    std::string s;
    Mode mode = Mode::Idle;
    static void DeclareFields(engine::FieldList<Scalars>& f) {
        f("i", &Scalars::i)("f", &Scalars::f)("b", &Scalars::b)("s", &Scalars::s)("mode", &Scalars::mode);
    }
};
struct Shapes : engine::Component {
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Color color;
    // Written in the file as three numbers, [0, 90, 0], not as the four of a quaternion.
    engine::Quaternion rotation;
    engine::Curve curve;
    engine::Gradient gradient;
    static void DeclareFields(engine::FieldList<Shapes>& f) {
        f("v2", &Shapes::v2)("v3", &Shapes::v3)("v4", &Shapes::v4)("color", &Shapes::color)("rotation", &Shapes::rotation);
        f("curve", &Shapes::curve)("gradient", &Shapes::gradient);
    }
};
struct Links : engine::Component {
    std::vector<int> ints;
    std::vector<Point> points;
    std::map<std::string, float> lengths;
    // The file gives the name of an object, such as "O1", and the field refers to the Scalars
    // component on it.
    engine::Ref<Scalars> next;
    static void DeclareFields(engine::FieldList<Links>& f) {
        f("ints", &Links::ints)("points", &Links::points)("lengths", &Links::lengths)("next", &Links::next);
    }
};

fs::path Content() {
    // Worked out once, so every caller gets the same folder; the process id keeps runs at the same
    // time apart.
    static fs::path dir = fs::temp_directory_path() / ("bench_scene_file_" + std::to_string(::getpid()));
    return dir;
}

std::string SceneName(int n) { return "Bench_" + std::to_string(n); }

void WriteScene(int n) {
    fs::create_directories(Content() / "scenes");
    std::ofstream out(Content() / "scenes" / (SceneName(n) + ".json"));
    out << "{\"objects\": [\n";
    for (int i = 0; i < n; ++i) {
        // With n = 5 the links run 0 to 1, 1 to 2 and so on, then 4 to 0. All but the last name an
        // object further down the file, so a reference can be met before its target.
        const int next = (i + 1) % n;  // the last one points back to the first
        out << (i ? ",\n" : "") << "{\"name\": \"O" << i << "\", \"position\": [" << i << ", 0, 1], \"rotation\": [0, 45, 0],"
            << " \"components\": ["
            << "{\"type\": \"Scalars\", \"fields\": {\"i\": " << i << ", \"f\": 0.5, \"b\": true, \"s\": \"object " << i
            << "\", \"mode\": \"Busy\"}},"
            << "{\"type\": \"Shapes\", \"fields\": {\"v2\": [1, 2], \"v3\": [1, 2, 3], \"v4\": [1, 2, 3, 4],"
            << " \"color\": [1, 0.5, 0.25, 1], \"rotation\": [0, 90, 0], \"curve\": {\"keys\": [[0, 0, 1, 1], [1, 1, 1, 1]]},"
            << " \"gradient\": {\"colors\": [[0, 1, 1, 1], [1, 0, 0, 0]], \"alphas\": [[0, 1], [1, 1]]}}},"
            << "{\"type\": \"Links\", \"fields\": {\"ints\": [1, 2, 3], \"points\": [{\"id\": \"p\", \"weight\": 2}],"
            << " \"lengths\": {\"line\": 1.5}, \"next\": \"O" << next << "\"}}]}";
    }
    out << "\n]}\n";
}

void BM_LoadSceneFile(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    WriteScene(n);
    engine::Log::SetConsoleEnabled(false);
    engine::Application::SetContentPath(Content().string());
    // This function runs again for each size, so the same types are registered repeatedly under
    // the names the scene file uses.
    engine::RegisterComponentType<Scalars>("Scalars");
    engine::RegisterComponentType<Shapes>("Shapes");
    engine::RegisterComponentType<Links>("Links");
    double total = 0;
    long faults = 0;
    // Minor faults are those served without disk reads, counted for the whole process since it
    // started; only differences are used.
    auto minorFaults = [] {
        rusage u{};
        getrusage(RUSAGE_SELF, &u);
        return u.ru_minflt;
    };
    for (auto _ : state) {
        // The timer is stopped while the engine is built, and again before the inner block ends,
        // so that the engine's destruction is not timed either. The block must close before timing
        // resumes.
        state.PauseTiming();
        {
            engine::Engine eng;
            engine::Scenes::SetBuildList({SceneName(n)});
            state.ResumeTiming();
            const long f0 = minorFaults();
            auto t0 = std::chrono::steady_clock::now();
            engine::Scenes::LoadScene(SceneName(n));
            eng.Step(1.0f / 60);  // the load takes effect at the end of this frame
            eng.Step(1.0f / 60);  // the scene's first frame
            total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            faults += minorFaults() - f0;
            // Checked after the private clock has been read, so the search adds nothing to the
            // counters, though the benchmark's own timer still includes it.
            if (engine::Object::FindAll<Links>().size() != static_cast<std::size_t>(n)) state.SkipWithError("not loaded");
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    const double mean = total / static_cast<double>(state.iterations());
    // A mean of 0.02 s for 5,000 objects gives 4 us per object.
    state.counters["us_per_object"] = mean * 1e6 / n;
    // fresh pages the load touched: where the time per object grows with N, this is where
    state.counters["page_faults_per_object"] = static_cast<double>(faults) / static_cast<double>(state.iterations()) / n;
    // The target is set for this size alone; a mean of 0.015 s gives 0.5.
    if (n == 5000) state.counters["ratio_to_30ms"] = mean / kTargetSeconds;
}

}  // namespace

// Each size is ten times the last, so with linear growth us_per_object stays level.
BENCHMARK(BM_LoadSceneFile)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    // The error code overload keeps a failed removal from throwing at the end of the run.
    fs::remove_all(Content(), ec);
    return 0;
}
