// libFuzzer entry: any input must either read or fail with nrbf::Error; what the direct reader
// takes, the graph reader must read to the same record.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "nrbf/typed.hpp"
#include "tests/nrbf/records.hpp"

namespace {

template <class T>
void direct(std::span<const std::uint8_t> bytes) {
    const auto typed = nrbf::read_typed<T>(bytes);
    if (!typed) return;
    std::shared_ptr<T> graph;
    try {
        graph = nrbf::deserialize<T>(bytes);
    } catch (const nrbf::Error&) {
        std::abort();  // taken directly, refused by the graph reader
    }
    if (nrbf::write_typed(*typed) != nrbf::serialize(*graph)) std::abort();
}

}  // namespace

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
    direct<nrbf_test::SaveData>(bytes);
    direct<nrbf_test::OptionSerializeData>(bytes);
    return 0;
}
