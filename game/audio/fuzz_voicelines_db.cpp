// libFuzzer entry: any input must either load or fail with VoicelinesFileSetError, and every entry
// loaded must lie inside the input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/audio/voicelines_file_set.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    VoicelinesFileSet set;
    try {
        set.Load(std::span<const std::uint8_t>(data, size));
    } catch (const VoicelinesFileSetError&) {
    }
    // Each entry costs at least its key length byte and its int32 length, after the int32 count.
    if (set.Count() > size / 5) std::abort();
    return 0;
}
