/*
 * Builds the in-game interface in code under one overlay canvas: dialogue, choices, thought lines,
 * full-screen fade layers, a restart button and a debug text. Durations and character colours come
 * from the scene's JSON, where a malformed value is logged and skipped without stopping the build.
 * Each part gets its manager or view component as it is created, and the references are handed to
 * one UI_Manager at the very end. That manager is the caller's, if one is given, or a new one on
 * the canvas root.
 */
#include "game/interface/in_game_interface.hpp"

#include "engine/core/log.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/volume_profile.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/interface/blur_for_ui.hpp"
#include "game/interface/overall_ui.hpp"
#include "game/interface/ui_manager.hpp"
#include "game/narrative/choice_manager.hpp"
#include "game/narrative/dialog_manager.hpp"
#include "game/narrative/stand_ins.hpp"
#include "game/narrative/though_door.hpp"
#include "game/narrative/though_manager.hpp"

namespace {

using engine::Color;
using engine::Vector2;
using engine::ui::RectTransform;

void BadField(const std::string& source, const std::string& field, const std::string& why) {
    engine::Log::Error("Scene data \"" + source + "\": \"ui." + field + "\" " + why);
}

void ReadFloat(const nlohmann::json& data, const char* key, float& out, const std::string& source) {
    // A missing key is normal and passes silently; a value of the wrong type is logged. In both
    // cases `out` keeps the default that its component was created with.
    if (!data.contains(key)) return;
    if (data.at(key).is_number())
        out = data.at(key).get<float>();
    else
        BadField(source, key, "must be a number");
}

bool ReadColor(const nlohmann::json& value, Color& out) {
    // Takes three or four numbers, and a missing alpha counts as opaque: [0.2, 0.4, 0.6] gives
    // alpha 1. On failure `out` is left untouched, because it is written after all the checks.
    if (!value.is_array() || value.size() < 3 || value.size() > 4) return false;
    for (const auto& v : value)
        if (!v.is_number()) return false;
    out = Color{value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                value.size() == 4 ? value[3].get<float>() : 1.0f};
    return true;
}

// A UI object stretched over the fractions [min, max] of its parent.
RectTransform* Panel(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    return engine::ui::CreateUIArea(name, parent, min, max);
}

engine::text::RichText* Label(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max,
                              engine::text::TextAlignment alignment, float size) {
    auto* rect = Panel(name, parent, min, max);
    auto* text = rect->entity()->AddComponent<engine::text::RichText>();
    text->alignment = alignment;
    text->SetFontSize(size);
    return text;
}

}  // namespace

UI_Manager* BuildInGameInterface(const nlohmann::json& data, const std::string& source, UI_Manager* into) {
    using engine::text::TextAlignment;
    auto* root = engine::ui::CreateUIObject("InGameUI");
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceOverlay;
    // Pointer events for the buttons below go through an EventSystem, so one is created if the
    // search finds none; an existing one is reused.
    if (!engine::Object::FindFirst<engine::ui::EventSystem>(true))
        engine::Entity::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    auto* ui = into ? into : root->AddComponent<UI_Manager>();
    engine::Transform* top = root->transform();

    // A reference, not a copy: the colours loaded below go straight into the game's own options,
    // or into the shared ones when there is no game manager, and the dialogue manager is given the
    // address of the same object.
    OptionData& options = GameManager::instance && GameManager::instance->optionData ? *GameManager::instance->optionData
                                                                                    : GameManager::SharedOptions();
    if (data.contains("characterColors")) {
        const auto& list = data.at("characterColors");
        if (!list.is_array()) BadField(source, "characterColors", "must be a list");
        else {
            // Reached only for a real list, so a value of another type leaves the earlier colours
            // in place, while an empty list removes them all.
            options.CharacterColors.clear();
            for (const auto& entry : list) {
                OptionData::ColorCode code;
                // The order of the tests matters: contains() guards at(), which throws on a
                // missing key, and is_object() comes before both. A bad entry is dropped and the
                // rest of the list still loads. Entries that repeat an id are all kept, in list
                // order.
                if (!entry.is_object() || !entry.contains("characterId") || !entry.at("characterId").is_string() ||
                    !entry.contains("color") || !ReadColor(entry.at("color"), code.color)) {
                    BadField(source, "characterColors", "entries need a text \"characterId\" and a \"color\" [r, g, b, a]");
                    continue;
                }
                code.characterId = entry.at("characterId").get<std::string>();
                options.CharacterColors.push_back(std::move(code));
            }
        }
    }

    // The dialogue box along the bottom.
    auto* dialog = Label("DialogText", top, {0.1f, 0.04f}, {0.9f, 0.2f}, TextAlignment::Center, 40.0f);
    dialog->color.a = 0.0f;
    auto* dialogManager = dialog->entity()->AddComponent<Dialog_Manager>();
    dialogManager->dialog = dialog;
    dialogManager->Option = &options;
    // Read after the component exists, so that its own default stands when the scene gives no
    // value.
    ReadFloat(data, "dialogFadeDuration", dialogManager->fadeDuration, source);

    // The choices above it, one button per slot, stacked by a vertical layout.
    auto* box = Panel("Choices", top, {0.25f, 0.24f}, {0.75f, 0.52f});
    auto* layout = box->entity()->AddComponent<engine::ui::VerticalLayoutGroup>();
    layout->childAlignment = engine::ui::LayoutAlignment::UpperCenter;
    layout->childForceExpandWidth = true;
    auto* choices = box->entity()->AddComponent<Choice_Manager>();
    choices->choiceBox = box;
    choices->idleValue = {Color::white, Color{1.0f, 1.0f, 1.0f, 0.6f}, 1.0f, 1.0f, 0.0f};
    choices->overValue = {Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}, Color::white, 1.1f, 1.2f, -0.5f};
    choices->notCValue = {Color{0.6f, 0.6f, 0.6f, 1.0f}, Color{1.0f, 1.0f, 1.0f, 0.3f}, 0.95f, 0.9f, 0.0f};
    engine::Ref<Choice_Manager> choiceRef(choices);
    // The slot number ties everything together: it names the button, is passed to the three
    // callbacks and must equal the index in choiceTxt and choiceImg. Each pass therefore has to
    // add exactly one entry to both lists.
    for (int slot = 0; slot < Choice_Manager::kSlots; ++slot) {
        auto* buttonObject = engine::ui::CreateUIObject("Choice_" + std::to_string(slot), box);
        auto* rect = buttonObject->GetComponent<RectTransform>();
        // The width is read from the box once, so the box must already be anchored under the
        // canvas by now.
        rect->SetSizeDelta({box->rect().width, 60.0f});
        auto* button = buttonObject->AddComponent<engine::ui::Button>();
        auto* text = Label("Text", rect, {0.0f, 0.0f}, {1.0f, 1.0f}, TextAlignment::Center, 36.0f);
        // Lets a long choice shrink to stay inside its slot, down to size 12 and no further.
        text->enableAutoSizing = true;
        text->fontSizeMin = 12.0f;
        // The button has no image of its own, so its text serves as its graphic.
        button->targetGraphic = text;
        // The slot is captured by value because the loop variable is gone by the time of a click,
        // and the Ref is tested in case the choice manager is gone too.
        button->onClick.AddListener([choiceRef, slot] {
            if (choiceRef) choiceRef->ChoiceMade(slot);
        });
        auto* trigger = buttonObject->AddComponent<engine::ui::EventTrigger>();
        trigger->triggers.resize(2);
        trigger->triggers[0].eventID = engine::ui::EventTriggerType::PointerEnter;
        trigger->triggers[0].callback.AddListener([choiceRef, slot](engine::ui::BaseEventData&) {
            if (choiceRef) choiceRef->StartOver(slot);
        });
        trigger->triggers[1].eventID = engine::ui::EventTriggerType::PointerExit;
        trigger->triggers[1].callback.AddListener([choiceRef, slot](engine::ui::BaseEventData&) {
            if (choiceRef) choiceRef->EndOver(slot);
        });
        // Both anchors are the same point, the middle of the left edge, so the area has no size of
        // its own and the size delta below is the arrow's full size.
        auto* arrowRect = Panel("Arrow", rect, {0.0f, 0.5f}, {0.0f, 0.5f});
        arrowRect->SetSizeDelta({30.0f, 30.0f});
        auto* arrow = arrowRect->entity()->AddComponent<engine::ui::Image>();
        // Keeps the arrow from taking pointer events meant for the choice, which could otherwise
        // cause an exit while the pointer is still on the button.
        arrow->raycastTarget = false;
        choices->choiceTxt.emplace_back(text);
        choices->choiceImg.emplace_back(arrow);
    }

    // The thought line slots: the temporary thought floats in the upper half.
    auto* thoughts = Panel("Thoughts", top, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* thoughManager = thoughts->entity()->AddComponent<Though_Manager>();
    ReadFloat(data, "thoughtPauseAfterVoiceline", thoughManager->defaultPauseAfterVoiceline, source);
    for (int slot = 0; slot < 2; ++slot) {
        // Slot 0 covers the heights 0.62 to 0.72 and slot 1 covers 0.74 to 0.84, which leaves a
        // gap of 0.02 between them.
        const float y = 0.62f + 0.12f * static_cast<float>(slot);
        auto* line = Label("ThoughLine_" + std::to_string(slot), thoughts, {0.2f, y}, {0.8f, y + 0.1f},
                           TextAlignment::Center, 34.0f);
        line->color.a = 0.0f;
        // The line lies in a full-screen area created after the choices, so it must let the
        // pointer through even while it is transparent.
        line->raycastTarget = false;
        auto bundle = std::make_shared<Though_Manager::thoughLineBundle>();
        bundle->textGlyph = line;
        thoughManager->thoughGlyphLineList.push_back(std::move(bundle));
    }

    // The top layer: the white panel over everything, the logo over the panel, the blur.
    auto* overall = Panel("OverallUI", top, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto* overallUI = overall->entity()->AddComponent<OverallUI>();
    ReadFloat(data, "fadeInOutDuration", overallUI->fadeInOutDuration, source);
    ReadFloat(data, "fadeOpeningDuration", overallUI->fadeOpeningDuration, source);
    auto* white = Panel("PanelWhite", overall, {0.0f, 0.0f}, {1.0f, 1.0f})->entity()->AddComponent<engine::ui::Image>();
    // Transparent, deaf to the pointer and disabled: a panel this size would otherwise cover the
    // screen or swallow clicks before any fade has begun.
    white->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
    white->raycastTarget = false;
    white->SetEnabled(false);
    auto* logoRect = Panel("LogoFromOpening", overall, {0.35f, 0.4f}, {0.65f, 0.6f});
    auto* logo = logoRect->entity()->AddComponent<engine::ui::Image>();
    logo->sprite = std::make_shared<engine::ui::Sprite>(engine::ui::Sprite{"Logo", {600.0f, 200.0f}});
    // Black at zero alpha, so a fade in only has to raise the alpha to show the logo in black.
    logo->color = Color{0.0f, 0.0f, 0.0f, 0.0f};
    logo->raycastTarget = false;
    logo->SetEnabled(false);
    overallUI->panelWhite = white;
    overallUI->logoFromOpening = logo;
    auto* blur = overall->entity()->AddComponent<BlurForUI>();
    // The blur's own global volume, at no weight until the blur is asked for.
    auto* volume = overall->entity()->AddComponent<engine::Volume>();
    // A profile made for this volume alone, so changing its blur does not alter a profile that
    // other volumes use.
    volume->profile = std::make_shared<engine::VolumeProfile>();
    volume->profile->name = "BlurForUI";
    volume->profile->Add<engine::Blur>(true);
    volume->weight = 0.0f;
    blur->blurVolume = volume;
    overallUI->blurEffect = blur;

    auto* restart = Panel("RestartButton", top, {0.85f, 0.9f}, {0.98f, 0.97f});
    auto* restartButton = restart->entity()->AddComponent<engine::ui::Button>();
    auto* restartLabel = Label("Text", restart, {0.0f, 0.0f}, {1.0f, 1.0f}, TextAlignment::Center, 24.0f);
    restartLabel->SetText("Restart");
    restartButton->targetGraphic = restartLabel;
    engine::Ref<UI_Manager> uiRef(ui);
    // Refers to the manager chosen above, whether given or new, and a click does nothing once it
    // is gone.
    restartButton->onClick.AddListener([uiRef] {
        if (uiRef) uiRef->Restart();
    });
    auto* debugRect = Panel("DebugText", top, {0.0f, 0.95f}, {0.5f, 1.0f});
    auto* debugText = debugRect->entity()->AddComponent<engine::ui::Text>();
    debugText->raycastTarget = false;

    // Set last, when all the parts exist; until here a newly made manager has none of them. On a
    // manager passed in, these assignments replace whatever references it held before.
    ui->dialog_Manager = dialogManager;
    ui->choice_Manager = choices;
    ui->though_Manager = thoughManager;
    ui->overallUI = overallUI;
    ui->restartButton = restartButton;
    ui->debug_text = debugText;
    return ui;
}
