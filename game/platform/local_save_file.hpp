#pragma once
// The save image kept as one file, "LocalSave.sav", in the persistent data folder: loaded once at
// start, stored again whenever the file table has changed.

#include <cstdint>
#include <string>

namespace Durvik::Porting {

class LocalSaveFile {
public:
    static std::string Path();
    // Where an image that cannot be read is kept before anything is stored over it.
    static std::string BadPath() { return Path() + ".bad"; }

    // Loads the stored image into the file table. An unreadable image is first kept aside; the
    // files read before the fault stay in the table. False when the image could not be read.
    static bool Load();
    // Writes the image when the table changed since the last store; false when a write failed (the
    // next call tries again).
    static bool StoreIfChanged();

private:
    static inline std::int32_t storedVersion_ = 0;
    // Set when an unreadable image could not be kept aside: it is then never written over.
    static inline bool keepOffTheFile_ = false;
};

}  // namespace Durvik::Porting
