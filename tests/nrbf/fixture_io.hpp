/*
 * Loads binary test streams by name from NRBF_FIXTURE_DIR and throws if one cannot be opened, so a
 * missing file is not mistaken for an empty stream.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace nrbf_test {

inline std::vector<std::uint8_t> fixture(const std::string& name) {
    std::ifstream f(std::string(NRBF_FIXTURE_DIR) + "/" + name, std::ios::binary);
    if (!f) throw std::runtime_error("missing fixture " + name);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Drives the parameterized test; save_large.bin is not listed and has its own.
inline const char* const kFixtures[] = {"kinds.bin",   "kinds_untyped.bin", "save_full.bin", "save_minimal.bin",
                                        "options.bin", "nulls.bin",         "dicts.bin",     "deep.bin",
                                        "cycle.bin",   "arrays.bin"};

}  // namespace nrbf_test
