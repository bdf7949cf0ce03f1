#pragma once
// The three save-slot files and the options file, each an object graph in the virtual file system.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "game/core/game_data.hpp"
#include "game/core/option_data.hpp"

class StreamSaveAndLoad {
public:
    static inline const std::string SAVELOCATION = "/SaveFiles";
    static inline const std::string OPTIONLOCATION = "/OptionGlobal";
    static inline const std::string TERMINAISON = ".tph";
    static constexpr std::int32_t kSlotCount = 3;

    static std::string OptionPath() { return OPTIONLOCATION + TERMINAISON; }
    static std::string GetSavePath(std::int32_t index) { return SAVELOCATION + std::to_string(index) + TERMINAISON; }
    static std::string GetPathFromSaveName(const std::string& name) { return name; }

    // False (with a log line) when nothing was written; the old file is then left as it was.
    static bool SaveOptionData(const OptionData& data);
    static void LoadOptionData(OptionData& data);
    static void DeleteOptionData();

    // The record is returned whether or not the write succeeded.
    static GameData::SaveData SaveSaveFile(GameData& data, std::int32_t index, const std::string& id);
    static GameData::SaveData SaveSaveFile(GameData::SaveData data, std::int32_t index);
    static bool TestSaveFileExistence(std::int32_t index);
    static bool TestSaveFileExistence(const std::string& path);
    static std::shared_ptr<GameData::SaveData> LoadSaveFile(std::int32_t index);
    static std::shared_ptr<GameData::SaveData> LoadSaveFile(const std::string& path, bool chapter);
    static void DeleteSaveFile(std::int32_t index);

    // The stored forms themselves; reading throws nrbf::Error on anything but a whole record.
    static std::vector<std::uint8_t> SerializeSave(const GameData::SaveData& data);
    static std::shared_ptr<GameData::SaveData> DeserializeSave(std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> SerializeOptions(const OptionData::OptionSerializeData& data);
    static std::shared_ptr<OptionData::OptionSerializeData> DeserializeOptions(std::span<const std::uint8_t> bytes);

private:
    // Writes the bytes as the whole file at path.
    static void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);
};
