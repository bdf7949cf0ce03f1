/*
 * Lets the services read and write whole files as byte vectors by filesystem path, handing each
 * call to the engine's string-path file functions.
 */
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/files.hpp"

namespace engine::services {

inline std::optional<std::vector<std::uint8_t>> ReadFileBytes(const std::filesystem::path& p) {
  return engine::File::ReadAllBytes(p.string());
}
inline bool WriteFileAtomic(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  return engine::File::WriteAllBytes(p.string(), bytes);
}

}  // namespace engine::services
