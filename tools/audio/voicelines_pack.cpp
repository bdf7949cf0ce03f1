// voicelines_pack FOLDER OUT.bin [LENGTHS.txt]
//
// Packs every ".ogg" file of FOLDER (sorted by name; the file name is the key) into the voice
// database OUT.bin, and with LENGTHS.txt writes the length table: one "id<TAB>milliseconds" row per
// file, the id being the key without ".ogg". Every file is decoded first, so a sound that would not
// play is refused here rather than heard as silence in the game.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/decoder.hpp"
#include "engine/audio/result.hpp"
#include "game/audio/voicelines_file_set.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s FOLDER OUT.bin [LENGTHS.txt]\n", argv[0]);
        return 2;
    }
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(argv[1], ec))
        if (e.is_regular_file() && e.path().extension() == ".ogg") files.push_back(e.path());
    if (ec) {
        std::fprintf(stderr, "%s: %s\n", argv[1], ec.message().c_str());
        return 1;
    }
    std::sort(files.begin(), files.end());
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> entries;
    std::string lengths;
    for (const auto& f : files) {
        std::ifstream in(f, std::ios::binary);
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        engine::audio::PcmBuffer pcm;
        const auto r = engine::audio::decodeOgg(bytes, pcm);
        if (r != engine::audio::Result::Ok) {
            std::fprintf(stderr, "%s: %s\n", f.c_str(), engine::audio::resultName(r));
            return 1;
        }
        const std::string key = f.filename().string();
        lengths += f.stem().string() + "\t" + std::to_string(pcm.frames() * 1000 / engine::audio::kSampleRate) + "\n";
        entries.emplace_back(key, std::move(bytes));
    }
    const auto image = VoicelinesFileSet::Pack(entries);
    std::ofstream out(argv[2], std::ios::binary);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (!out) {
        std::fprintf(stderr, "%s: cannot write\n", argv[2]);
        return 1;
    }
    if (argc == 4) {
        std::ofstream table(argv[3], std::ios::binary);
        table << lengths;
        if (!table) {
            std::fprintf(stderr, "%s: cannot write\n", argv[3]);
            return 1;
        }
    }
    std::printf("%zu voice lines, %zu bytes\n", entries.size(), image.size());
    return 0;
}
