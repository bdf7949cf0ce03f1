// libFuzzer entry: any image must either load or fail with an IOException, and whatever loaded
// must come back whole from its own image.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/platform/virtual_file_system.hpp"

using Durvik::Porting::IOException;
using Durvik::Porting::VirtualFileSystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        VirtualFileSystem::Deserialize({data, size});
    } catch (const IOException&) {
    }
    const auto image = VirtualFileSystem::Serialize();
    const auto count = VirtualFileSystem::files.entries.size();
    VirtualFileSystem::Deserialize(image);
    if (VirtualFileSystem::files.entries.size() != count || VirtualFileSystem::Serialize() != image) std::abort();
    return 0;
}
