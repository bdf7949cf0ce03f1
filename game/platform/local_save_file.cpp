/*
 * Uses the version of VirtualFileSystem's table to decide when the save file needs writing. Load
 * fills the table and remembers the version it found; StoreIfChanged writes the serialized table
 * only when the current version differs from the remembered one. Load belongs before the first
 * store, because it sets both the remembered version and the flag that bars writing.
 */
#include "game/platform/local_save_file.hpp"

#include "engine/core/application.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "game/platform/virtual_file_system.hpp"

namespace Durvik::Porting {

std::string LocalSaveFile::Path() { return engine::PathCombine(engine::Application::persistentDataPath(), "LocalSave.sav"); }

bool LocalSaveFile::Load() {
    keepOffTheFile_ = false;
    VirtualFileSystem::Initialize();
    const auto bytes = engine::File::ReadAllBytes(Path());
    try {
        VirtualFileSystem::Deserialize(bytes ? std::span<const std::uint8_t>(*bytes) : std::span<const std::uint8_t>());
        storedVersion_ = VirtualFileSystem::Version;
        return true;
    } catch (const IOException& e) {
        engine::Log::Error("The save image " + Path() + " cannot be read (" + e.what() + "); it is kept as " + BadPath());
        if (!engine::File::WriteAllBytes(BadPath(), *bytes)) {
            engine::Log::Error("Cannot keep the unreadable save image aside: " + Path() + " will not be written");
            keepOffTheFile_ = true;
        }
        // With both versions at 0, the partly read table does not count as changed, so
        // StoreIfChanged leaves the file alone until the version moves.
        VirtualFileSystem::Version = 0;
        storedVersion_ = 0;
        return false;
    }
}

bool LocalSaveFile::StoreIfChanged() {
    const std::int32_t version = VirtualFileSystem::Version;
    if (keepOffTheFile_ || version < 0 || version == storedVersion_) return true;
    if (!engine::File::WriteAllBytes(Path(), VirtualFileSystem::Serialize())) {
        engine::Log::Error("Cannot write the save image " + Path());
        return false;
    }
    // The version of the image written, not whatever the table holds by now.
    storedVersion_ = version;
    return true;
}

}  // namespace Durvik::Porting
