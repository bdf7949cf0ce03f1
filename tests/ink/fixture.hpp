// Loads the compiled ink fixtures of the unit tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string fixtureJson(const std::string& name) {
    std::ifstream f(std::string(INK_TEST_DIR) + "/fixtures/" + name + ".json", std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
