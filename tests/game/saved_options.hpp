#pragma once
// Every game test starts from a file table that holds one options file, as every launch after the
// first does: the scene hubs read it at their creation. Tests that want a first launch delete it.

#include <gtest/gtest.h>

#include "game/core/option_data.hpp"
#include "game/core/stream_save_and_load.hpp"
#include "game/platform/virtual_file_system.hpp"

namespace gametest {

inline void StartWithOptionsFile(TranslationManager::LangageEnum language = TranslationManager::LangageEnum::en) {
    Durvik::Porting::VirtualFileSystem::Deserialize({});
    OptionData options;
    options.currentLanguage = language;
    options.busVolume.assign(5, 1.0f);
    StreamSaveAndLoad::SaveOptionData(options);
}

struct SavedOptionsListener : ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { StartWithOptionsFile(); }
};

inline const bool kSavedOptionsListener =
    (::testing::UnitTest::GetInstance()->listeners().Append(new SavedOptionsListener), true);

}  // namespace gametest
