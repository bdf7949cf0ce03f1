// A checkpoint of a large slot (13 doors met, 200 choices in each door's position, 200 variable
// snapshots): the record built from the story, serialised, written into the file table and the
// table's image produced. run_save.sh times the slot's typed write and read against Mono's
// BinaryFormatter on the same slot.
#include <benchmark/benchmark.h>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/platform/virtual_file_system.hpp"
#include "tests/game/save_content.hpp"

namespace {

using VFS = Durvik::Porting::VirtualFileSystem;

// Times a checkpoint made through the game manager together with the file table's image, then the
// typed write and read of a slot on their own. The checkpoint case fills a live story by hand
// before the loop, so only Checkpoint and Serialize are timed; the other two work on one shared
// slot.
void BM_CheckpointLargeSlot(benchmark::State& state) {
    engine::Engine eng;
    engine::Log::SetConsoleEnabled(false);
    VFS::Deserialize({});
    auto* hub = engine::Entity::Create("Hub")->AddComponent<GameManager>();
    auto* story = engine::Entity::Create("Story")->AddComponent<Story_Manager>();
    hub->story_manager = story;
    GameData::instance->saveSlotIndex = 0;
    GameData::instance->currentID = "Bench";
    // The doors and the story's own history are given the same shared pointers, so the 200 tables
    // are built only once.
    std::vector<std::shared_ptr<savecontent::Table>> snapshots;
    for (int i = 0; i < 200; ++i) snapshots.push_back(savecontent::Snapshot(2 + i % 8));
    for (int i = 0; i < 13; ++i) story->listDoorMet->push_back(savecontent::Door(i, 200, snapshots, false));
    // The three lists grow together: entry i of each belongs to the same choice, so they must stay
    // equal in length.
    for (int i = 0; i < 200; ++i) {
        story->choiceMade.push_back(i % 3);
        story->knotMade.emplace_back();
        story->inkVariableAtEachChoice.push_back(snapshots[static_cast<std::size_t>(i)]);
    }
    for (int i = 0; i < 16; ++i) GameData::instance->addLineInfo(GameData::lineInfo("Line_" + std::to_string(i)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        hub->Checkpoint("Checkpoint_Bench", false);
        const auto image = VFS::Serialize();
        bytes = image.size();
        benchmark::DoNotOptimize(image.data());
    }
    state.counters["image_bytes"] = static_cast<double>(bytes);
    engine::Log::SetConsoleEnabled(true);
}

// Built on the first call and kept for the rest of the run, so the write and read cases use
// identical content.
const GameData::SaveData& LargeSlot() {
    static const GameData::SaveData s = savecontent::Large();
    return s;
}

void BM_SlotWrite(benchmark::State& state) {
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        out = StreamSaveAndLoad::SerializeSave(LargeSlot());
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["slot_bytes"] = static_cast<double>(out.size());
}

void BM_SlotRead(benchmark::State& state) {
    // Serialised once ahead of the loop, which leaves only the reading to be timed, along with
    // freeing each result at the end of its iteration.
    const auto bytes = StreamSaveAndLoad::SerializeSave(LargeSlot());
    for (auto _ : state) {
        auto s = StreamSaveAndLoad::DeserializeSave(bytes);
        benchmark::DoNotOptimize(s.get());
    }
}

BENCHMARK(BM_CheckpointLargeSlot)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SlotWrite)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SlotRead)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
