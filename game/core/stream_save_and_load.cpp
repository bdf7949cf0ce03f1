/*
 * Turns save records and options into nrbf bytes and moves them to and from the virtual file
 * system. Saving serialises into one buffer per thread, then replaces the file; loading reads the
 * whole file and decodes it under a size limit. Exceptions on these paths end in a log line and a
 * fallback: false for a failed options save, default options for a failed options load, a null
 * pointer for a save slot that cannot be read.
 */
#include "game/core/stream_save_and_load.hpp"

#include "engine/core/clock.hpp"
#include "engine/core/log.hpp"
#include "game/core/save_records.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/platform/virtual_file_system.hpp"

using Durvik::Porting::FileMode;
using Durvik::Porting::VirtualFileSystem;
using engine::Log;

namespace {

// A slot's graph stays far below these; a file that needs more is not one of ours.
nrbf::Limits FileLimits() {
    nrbf::Limits l;
    // 16u << 20 is 16,777,216 bytes, the same figure at which WriteBuffer gives its memory back.
    l.max_bytes = 16u << 20;
    return l;
}

// Serialised into a buffer kept between writes: a checkpoint writes about the same bytes each time.
std::vector<std::uint8_t>& WriteBuffer() {
    static thread_local std::vector<std::uint8_t> bytes;
    // clear() keeps the capacity, so a buffer grown past 16 MiB is swapped with an empty one to
    // release it. The caller gets a reference to the one buffer of its thread: a second call on
    // that thread empties what the first returned, so write the bytes out before calling again.
    if (bytes.capacity() > (16u << 20)) std::vector<std::uint8_t>().swap(bytes);
    bytes.clear();
    return bytes;
}

std::vector<std::uint8_t> ReadWholeFile(const std::string& path, bool logLength) {
    VirtualFileSystem::FileStream stream(path, FileMode::Open);
    if (logLength) Log::Info("Stream Length:" + std::to_string(stream.Length()));
    auto bytes = stream.ReadToEnd();
    stream.Close();
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> StreamSaveAndLoad::SerializeSave(const GameData::SaveData& data) {
    return nrbf::write_typed(data);
}

std::shared_ptr<GameData::SaveData> StreamSaveAndLoad::DeserializeSave(std::span<const std::uint8_t> bytes) {
    return nrbf::load<GameData::SaveData>(bytes, FileLimits());
}

std::vector<std::uint8_t> StreamSaveAndLoad::SerializeOptions(const OptionData::OptionSerializeData& data) {
    return nrbf::write_typed(data);
}

std::shared_ptr<OptionData::OptionSerializeData> StreamSaveAndLoad::DeserializeOptions(
    std::span<const std::uint8_t> bytes) {
    return nrbf::load<OptionData::OptionSerializeData>(bytes, FileLimits());
}

void StreamSaveAndLoad::WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    VirtualFileSystem::FileStream stream(path, FileMode::Create);
    stream.Write(bytes);
    stream.Close();
}

// Options ---------------------------------------------------------------------------------------
bool StreamSaveAndLoad::SaveOptionData(const OptionData& data) {
    // Serialised first: a failure leaves the old file whole instead of an emptied one.
    try {
        auto& bytes = WriteBuffer();
        nrbf::write_typed(data.GetSerializableForm(), bytes);
        WriteFile(OptionPath(), bytes);
        return true;
    } catch (const std::exception& e) {
        Log::Error(std::string("Cannot write the options file: ") + e.what());
        return false;
    }
}

void StreamSaveAndLoad::LoadOptionData(OptionData& data) {
    const std::string path = OptionPath();
    if (VirtualFileSystem::Exists(path)) {
        try {
            const auto bytes = ReadWholeFile(path, false);
            if (!bytes.empty()) {
                // A root of another type is refused by the reader, so only a whole record is applied.
                data.FeedSerialazableForm(*DeserializeOptions(bytes));
                // Reached only once the record has been applied. A missing file, an empty one and
                // one whose reading throws all fall through to the defaults below.
                return;
            }
        } catch (const std::exception& e) {
            Log::Error(std::string("Cannot read the options file: ") + e.what());
        }
    }
    Log::Error("Optionfile not found " + path + ". Will create a new one.");
    data.SetMissingFileDefaults();
}

void StreamSaveAndLoad::DeleteOptionData() {
    // A missing options file is passed over silently, whereas DeleteSaveFile logs an error for a
    // missing slot.
    if (VirtualFileSystem::Exists(OptionPath())) VirtualFileSystem::Delete(OptionPath());
}

// Save slots --------------------------------------------------------------------------------------
GameData::SaveData StreamSaveAndLoad::SaveSaveFile(GameData& data, std::int32_t index, const std::string& id) {
    GameData::SaveData record = data.GetSerializeData();
    record.id = id;
    return SaveSaveFile(std::move(record), index);
}

GameData::SaveData StreamSaveAndLoad::SaveSaveFile(GameData::SaveData record, std::int32_t index) {
    // Built ahead of the range check because the warning names the path; index 1 gives
    // "/SaveFiles1.tph".
    const std::string path = GetSavePath(index);
    // Only the three slots exist: a game with no slot in play has nowhere to save.
    if (index < 0 || index >= kSlotCount) {
        Log::Warning("No save slot " + std::to_string(index) + ": " + path + " is not written.");
        return record;
    }
    if (CursorEmulator::instance) CursorEmulator::instance->SaveAppear();
    // Stamped before serialising, so the file and the returned record carry the same time. A
    // record turned away for its index keeps the date it came with.
    record.dateAndHour = engine::DateTimeText(engine::DateTime::Now(), "MM/dd/yyyy HH:mm");
    try {
        auto& bytes = WriteBuffer();
        // Serialising comes before WriteFile opens the path with FileMode::Create, so an exception
        // here leaves the slot's previous file untouched.
        nrbf::write_typed(record, bytes);
        WriteFile(path, bytes);
    } catch (const std::exception& e) {
        Log::Error("Cannot write " + path + ": " + e.what());
    }
    return record;
}

bool StreamSaveAndLoad::TestSaveFileExistence(std::int32_t index) { return VirtualFileSystem::Exists(GetSavePath(index)); }

bool StreamSaveAndLoad::TestSaveFileExistence(const std::string& path) {
    Log::Info("Exist? " + path);
    return VirtualFileSystem::Exists(path);
}

std::shared_ptr<GameData::SaveData> StreamSaveAndLoad::LoadSaveFile(std::int32_t index) {
    return LoadSaveFile(GetSavePath(index), false);
}

// Returns null for a missing file, an empty file or one that fails to decode, so callers must test
// the result before using it. The chapter flag has no effect on what is loaded.
std::shared_ptr<GameData::SaveData> StreamSaveAndLoad::LoadSaveFile(const std::string& path, bool chapter) {
    (void)chapter;
    Log::Info("PAth : " + path);
    if (!VirtualFileSystem::Exists(path)) {
        Log::Error("Savefile not found " + path);
        return nullptr;
    }
    try {
        const auto bytes = ReadWholeFile(path, true);
        if (bytes.empty()) return nullptr;
        return DeserializeSave(bytes);
    } catch (const std::exception& e) {
        Log::Error("Cannot read " + path + ": " + e.what());
        return nullptr;
    }
}

void StreamSaveAndLoad::DeleteSaveFile(std::int32_t index) {
    const std::string path = GetSavePath(index);
    if (VirtualFileSystem::Exists(path))
        VirtualFileSystem::Delete(path);
    else
        Log::Error("Savefile to delete not found " + path);
}
