// libFuzzer entry: any input must either read or fail with nrbf::Error.
#include <cstddef>
#include <cstdint>

#include "tests/nrbf/records.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    try {
        nrbf::read_graph(bytes);
    } catch (const nrbf::Error&) {
    }
    try {
        nrbf::deserialize<nrbf_test::SaveData>(bytes);
    } catch (const nrbf::Error&) {
    }
    try {
        nrbf::deserialize<nrbf_test::KindsRecord>(bytes);
    } catch (const nrbf::Error&) {
    }
    try {
        nrbf::deserialize<nrbf_test::OptionSerializeData>(bytes);
    } catch (const nrbf::Error&) {
    }
    return 0;
}
