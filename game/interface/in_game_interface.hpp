#pragma once
// Builds a scene's in-game interface as UI objects: one overlay canvas holding the dialogue box,
// the three choice buttons with their arrows, the two thought line slots, the white panel with the
// logo, the blur, the restart button and the developer status line.

#include <string>

#include <nlohmann/json.hpp>

class UI_Manager;

// Values come from the scene data's "ui" section; a bad field is an error line naming the file
// and the field, and keeps its default. The presenters go to `into` when one is given (tests
// observe the facade that way), else to a new facade on the canvas.
UI_Manager* BuildInGameInterface(const nlohmann::json& data, const std::string& source, UI_Manager* into = nullptr);
