/*
 * Places a floating line at a random spot on the screen, animates it in and out, and turns its
 * bracketed words into clickable zones. DisplayThoughTextWithChoice finds the words, takes zones
 * from a pool and remembers the text in thoughChoice, which makes Update recolour it through
 * UpdateTextColor. Pointer events on a zone change currentIndexChoiceInThough, and that index
 * decides which word drifts towards the hover colour. CleanChoice ends the cycle by handing the
 * zones back to the pool, so it belongs between two lines with choices. Subclasses learn of
 * progress through AppearComplete, DisappearComplete and Choose.
 */
#include "game/narrative/though_utils.hpp"

#include <cmath>
#include <cstdio>
#include <set>

#include "engine/camera/screen.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene_file.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/control_management.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/cursor_emulator.hpp"
#include "game/core/option_data.hpp"
#include "game/core/debug_tools.hpp"
#include "game/narrative/glyph_helper.hpp"
#include "game/narrative/though_door.hpp"

using engine::Log;
using engine::Vector2;
using engine::Vector3;
using engine::text::CharacterInfo;
using engine::text::RichText;

namespace {

// Falls back to the shared options while no game manager exists or it holds no option data, so
// callers always get a usable reference.
OptionData& Options() {
    return GameManager::instance && GameManager::instance->optionData ? *GameManager::instance->optionData
                                                                     : GameManager::SharedOptions();
}

std::string Hex(engine::Color c) {
    const engine::Color32 c32(c);
    // Eight hex digits plus the terminating zero. The fixed length matters, because
    // UpdateTextColor replaces colour tags by their length.
    char buffer[9];
    std::snprintf(buffer, sizeof buffer, "%02X%02X%02X%02X", c32.r, c32.g, c32.b, c32.a);
    return buffer;
}

std::string ReplaceAll(std::string s, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, since an empty string matches at every position.
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

std::string WithoutBrackets(const std::string& text) { return ReplaceAll(ReplaceAll(text, "[", ""), "]", ""); }

void KillIfActive(engine::tween::Sequence& s) {
    if (s && s.IsActive()) s.Kill();
}

}  // namespace

// Zones ------------------------------------------------------------------------------------------
Though_Choice* MakeThoughChoiceZone(engine::Transform* parent) {
    engine::Entity* go = engine::ui::CreateUIObject("ThoughChoice", parent);
    auto* rect = static_cast<engine::ui::RectTransform*>(go->transform());
    auto* hit = go->AddComponent<engine::ui::Image>();
    // Fully transparent: the image is there to give the button a target for the pointer, not to be
    // seen.
    hit->color = engine::Color{1.0f, 1.0f, 1.0f, 0.0f};
    auto* zone = go->AddComponent<Though_Choice>();
    zone->rectTransform = rect;
    zone->button = go->AddComponent<engine::ui::Button>();
    zone->button->targetGraphic = hit;
    zone->eventTrigger = go->AddComponent<engine::ui::EventTrigger>();
    const char* marks[] = {"[", "]"};
    for (int i = 0; i < 2; ++i) {
        engine::Entity* end = engine::ui::CreateUIObject(i == 0 ? "OpenPart" : "ClosePart", rect);
        static_cast<engine::ui::RectTransform*>(end->transform())->SetSizeDelta({20.0f, 20.0f});
        auto* text = end->AddComponent<RichText>();
        text->alignment = engine::text::TextAlignment::Center;
        // The marks must not catch the pointer, or they would compete with the hit image of the
        // zone they belong to.
        text->raycastTarget = false;
        text->SetText(marks[i]);
        (i == 0 ? zone->openPart : zone->closePart) = text;
    }
    return zone;
}

void Though_Choice::Initialisation(const CharacterInfo& L, const CharacterInfo& R, float fontSize) {
    // Each mark sits half a character's width outside the word. A first character spanning x 100
    // to 120 puts the opening mark at 90.
    const float left = L.bottomLeft.x - (L.topRight.x - L.bottomLeft.x) / 2.0f;
    const float right = R.bottomRight.x + (R.topRight.x - R.bottomLeft.x) / 2.0f;
    const float y = std::max(L.bottomLeft.y, R.bottomRight.y) + fontSize / 2.0f;
    auto* rect = rectTransform.get();
    if (!rect) return;
    // Undoes what Deactivate did to a zone from the pool, and restarts the hover fade from the
    // default colour.
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    rect->SetLocalRotation(engine::Quaternion::identity);
    if (button) button->SetInteractable(true);
    hoverIntensity = 0.0f;
    // Anchored on the text's own origin, so that the anchored position is the text's local point.
    if (auto* parent = dynamic_cast<engine::ui::RectTransform*>(rect->parent())) {
        rect->SetAnchors(parent->pivot(), parent->pivot());
    }
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({(left + right) / 2.0f, y});
    // The width is at least 30, so a very short word can still be hit. With a font size of 40 the
    // zone is 60 high and its centre lies 20 above the higher of the two bottom edges.
    rect->SetSizeDelta({std::max(std::fabs(R.bottomRight.x - L.bottomLeft.x), 30.0f), 1.5f * fontSize});
    const engine::Transform* text = rect->parent();
    auto place = [&](engine::text::RichText* part, float x) {
        if (!part) return;
        // The marks are placed in world space from a point in the text's own space, so the result
        // does not depend on the zone's pivot or size.
        if (text) part->transform()->SetPosition(text->TransformPoint({x, y, 0.0f}));
        part->SetFontSize(1.1f * fontSize);
    };
    place(openPart.get(), left);
    place(closePart.get(), right);
}

void Though_Choice::Deactivate() {
    // Hidden by a zero scale while the entity stays active. Initialisation restores the scale and
    // the button when the zone is used again.
    if (rectTransform) rectTransform->SetLocalScale({0.0f, 0.0f, 0.0f});
    if (button) {
        button->SetInteractable(false);
        // A pooled zone would otherwise keep the click handler of its old line and fire it beside
        // the new one.
        button->onClick.RemoveAllListeners();
    }
}

// The presenter ----------------------------------------------------------------------------------
void Though_Utils::DeclareFields(engine::FieldList<Though_Utils>& f) {
    f("templateThoughChoice", &Though_Utils::templateThoughChoice)("minMaxX", &Though_Utils::minMaxX);
    f("minMaxY", &Though_Utils::minMaxY)("defaultColor", &Though_Utils::defaultColor);
    f("hoverColor", &Though_Utils::hoverColor)("jitteringIntensity", &Though_Utils::jitteringIntensity);
    f("jitteringRhythm", &Though_Utils::jitteringRhythm);
    f("_though_entrance_displacement_factor", &Though_Utils::_though_entrance_displacement_factor);
    f("_though_exit_displacement_factor", &Though_Utils::_though_exit_displacement_factor);
    f("_though_entrance_duration", &Though_Utils::_though_entrance_duration);
    f("_though_exit_duration", &Though_Utils::_though_exit_duration);
}

void Though_Utils::Update() {
    // thoughChoice is set only while a line with choices is displayed, so other lines are never
    // recoloured.
    if (thoughChoice) UpdateTextColor(*thoughChoice, currentIndexChoiceInThough);
}

int Though_Utils::GetThoughNumber() {
    if (allCurrentChoice.empty()) {
        Log::Info("Return !!");
        return 0;
    }
    // Counts words, not zones: a word that wraps has one zone per text line, all with the same
    // index. Zones with indices 0, 0 and 1 give 2.
    std::set<int> numbers;
    for (const auto& zone : allCurrentChoice)
        if (zone) numbers.insert(zone->indexChoice);
    return static_cast<int>(numbers.size());
}

void Though_Utils::ReplaceThoughRandomly(RichText& text) {
    const float m = Options().fontSizeMultiplier;
    // Larger fonts get a smaller vertical range, measured from its lower end. With the default
    // minMaxY, a multiplier of 1 allows 0.55 to 0.85, 1.5 allows 0.55 to 0.70, and 2 or more pins
    // y to 0.55.
    const float f = engine::math::Clamp(2.0f - m, 0.0f, 1.0f);
    const float x = engine::Random::Range(minMaxX.x, minMaxX.y);
    const float y = engine::Random::Range(minMaxY.x, minMaxY.x + (minMaxY.y - minMaxY.x) * f);
    const auto w = static_cast<float>(engine::Screen::width());
    const auto h = static_cast<float>(engine::Screen::height());
    // x and y are fractions of the screen and the local origin counts as its centre: x = 0.8 on a
    // screen 1000 wide becomes +300.
    text.transform()->SetLocalPosition({(x - 0.5f) * w, (y - 0.5f) * h, 0.0f});
    // Successive lines tilt to opposite sides. From the initial 0 the first angle is -1, then 1,
    // then -1 again.
    pastRot = pastRot >= 0.0f ? -1.0f : 1.0f;
    text.transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, pastRot));
}

engine::tween::Sequence Though_Utils::Appear(engine::tween::Sequence& holder, RichText& text,
                                             engine::text::CharAnimator* animator, int indexReturn) {
    // `holder` is only stopped here, not assigned. The caller has to store the returned sequence
    // in it, so that the next Appear or Disappear can stop this one.
    KillIfActive(holder);
    ReplaceThoughRandomly(text);
    text.ForceMeshUpdate();
    engine::tween::Sequence seq =
        Glyph_Helper::ThoughAppearance(animator, _though_entrance_duration, _though_entrance_displacement_factor);
    engine::Ref<Though_Utils> self(this);
    // Fires once, when the appearance completes or is stopped.
    seq.OnKill([self, indexReturn, core = std::weak_ptr<engine::tween::detail::Core>(seq.core())] {
        if (!self) return;
        if (self->choiceEnterSequence.core() == core.lock()) self->choiceEnterSequence.reset();
        self->AppearComplete(indexReturn);
    });
    choiceEnterSequence = seq;
    return seq;
}

engine::tween::Sequence Though_Utils::Disappear(engine::tween::Sequence& holder, RichText& text,
                                                engine::text::CharAnimator* animator, int indexReturn) {
    // Stopping an unfinished appearance runs its OnKill callback, so AppearComplete may be
    // reported before the disappearance is built.
    KillIfActive(holder);
    text.ForceMeshUpdate();
    engine::tween::Sequence seq =
        Glyph_Helper::ThoughDisappearance(animator, _though_exit_duration, _though_exit_displacement_factor);
    engine::Ref<Though_Utils> self(this);
    seq.OnKill([self, indexReturn] {
        if (self) self->DisappearComplete(indexReturn);
    });
    return seq;
}

engine::tween::Sequence Though_Utils::JitterLoop(std::shared_ptr<engine::text::CharAnimator> animator) const {
    // On a screen 960 high the default intensity of 1.3 becomes 0.65. The value is fixed for the
    // life of the loop.
    const float f = jitteringIntensity * (static_cast<float>(engine::Screen::height()) / 1920.0f);
    engine::tween::Sequence loop = engine::tween::NewSequence();
    // The callback shares ownership of the animator, which therefore lives as long as the loop.
    // The loop never ends by itself and has to be killed.
    loop.AppendCallback([animator = std::move(animator), f] { Glyph_Helper::ApplyRandomCharVerticesShift(animator.get(), f); });
    loop.AppendInterval(jitteringRhythm);
    loop.SetLoops(-1).SetId(engine::tween::TweenId(this));
    return loop;
}

Though_Choice* Though_Utils::TakeZone(RichText& parent) {
    Though_Choice* zone = nullptr;
    // Pool entries whose zone has been destroyed read as null and are dropped until a live one
    // turns up.
    while (!activeThoughPool.empty() && !zone) {
        zone = activeThoughPool.back().get();
        activeThoughPool.pop_back();
    }
    if (zone) {
        zone->transform()->SetParent(parent.transform(), false);
        zone->entity()->SetActive(true);
    } else if (templateThoughChoice) {
        engine::Entity* copy = engine::Clone(templateThoughChoice, parent.transform());
        zone = copy ? copy->GetComponent<Though_Choice>() : nullptr;
    }
    // Last resort, also reached when the template's copy carries no Though_Choice, so the caller
    // always has a zone to fill.
    if (!zone) zone = MakeThoughChoiceZone(parent.transform());
    return zone;
}

bool Though_Utils::DisplayThoughTextWithChoice(ThoughDoor* though, RichText& tmp, const std::string& lineText,
                                               int numberChoice) {
    // A copy: the line may be the element's own text, which is rewritten below.
    const std::string text = lineText;
    tmp.ForceMeshUpdate();
    // Drops the references only. The zones of an earlier line reach the pool through CleanChoice,
    // which must have run before this.
    allCurrentChoice.clear();
    const std::vector<char32_t> chars = engine::text::ToCodePoints(text);
    const int size = static_cast<int>(chars.size());
    struct Pair {
        int open, close;
    };
    // All pairs are found before the first zone is made, so a line that fails leaves no zones
    // behind.
    std::vector<Pair> pairs;
    int start = 0;
    for (int k = 0; k < numberChoice; ++k) {
        int open = -1, close = -1;
        for (int i = start; i < size; ++i) {
            // A later "[" overrides an earlier one, so the word starts at the last "[" before its
            // "]".
            if (chars[static_cast<std::size_t>(i)] == U'[') open = i;
            if (chars[static_cast<std::size_t>(i)] == U']') {
                close = i;
                break;
            }
        }
        if (close == -1) Log::Info("Didn't find any choice on though.System.Char[]startIndex " + std::to_string(start));
        // A "]" with no "[" before it opens at the text's start, which only the first pair can use:
        // later words would begin before the text.
        if (open == -1 && close != -1) open = k == 0 ? 0 : -1;
        if (close <= 0 || open < 0) {
            Log::Error("Display a choice but didn't have enough [] in it (needed " + std::to_string(numberChoice) +
                       "). Seek the translation document for more info. \n" + text);
            tmp.SetText(WithoutBrackets(text));
            return false;
        }
        pairs.push_back({open, close});
        start = close + 1;
    }

    tmp.SetText(WithoutBrackets(text));
    tmp.ForceMeshUpdate();
    const auto& info = tmp.textInfo();
    const int count = info.characterCount;
    auto lineOf = [&](int i) { return info.characterInfo[static_cast<std::size_t>(i)].lineNumber; };
    engine::Ref<Though_Utils> self(this);
    engine::Ref<ThoughDoor> door(though);
    for (int k = 0; k < static_cast<int>(pairs.size()); ++k) {
        // Bracket positions are turned into positions in the text without brackets, counting two
        // removed characters per earlier pair. "Go [left] or [right]" has pairs (3, 8) and (13,
        // 19), which become characters 3 to 6 and 11 to 15 of "Go left or right".
        const int first = pairs[static_cast<std::size_t>(k)].open - 2 * k;
        const int last = pairs[static_cast<std::size_t>(k)].close - 2 * k - 2;
        if (first < 0 || last < first || last >= count) continue;  // an empty word has no zone
        const int f = lineOf(first), g = lineOf(last);
        // One zone per text line the word covers. If characters 3 to 9 break before 6, the zones
        // cover 3 to 5 and 6 to 9.
        for (int line = f; line <= g; ++line) {
            int left = first, right = last;
            if (line != f)
                for (int i = first; i <= last; ++i)
                    if (lineOf(i) == line) {
                        left = i;
                        break;
                    }
            if (line != g)
                for (int i = last; i >= first; --i)
                    if (lineOf(i) == line) {
                        right = i;
                        break;
                    }
            Though_Choice* zone = TakeZone(tmp);
            zone->Initialisation(info.characterInfo[static_cast<std::size_t>(left)],
                                 info.characterInfo[static_cast<std::size_t>(right)], tmp.fontSize());
            zone->indexChoice = k;
            if (zone->button)
                zone->button->onClick.AddListener([self, door, k] {
                    if (self) self->Choose(door.get(), k);
                });
            if (zone->eventTrigger) {
                engine::Ref<Though_Choice> zoneRef(zone);
                // Entries left from an earlier use or copied from the template would fire along
                // with the new ones.
                zone->eventTrigger->triggers.clear();
                engine::ui::EventTrigger::Entry enter, exit;
                enter.eventID = engine::ui::EventTriggerType::PointerEnter;
                enter.callback.AddListener([self, zoneRef](engine::ui::BaseEventData&) {
                    if (!self || !zoneRef) return;
                    if (auto* control = engine::Object::FindFirst<ControlManagement>()) control->CleanControllerHighlight();
                    self->HoverEnterChoice(*zoneRef);
                });
                exit.eventID = engine::ui::EventTriggerType::PointerExit;
                exit.callback.AddListener([self](engine::ui::BaseEventData&) {
                    if (self) self->HoverExitChoice();
                });
                zone->eventTrigger->triggers.push_back(std::move(enter));
                zone->eventTrigger->triggers.push_back(std::move(exit));
            }
            allCurrentChoice.emplace_back(zone);
        }
    }
    // Starts again from the bracketed copy, as the displayed text has lost its brackets. This
    // comes after the zones are measured, because they rely on the layout of the plain text.
    tmp.SetText(ReplaceAll(ReplaceAll(text, "[", kChoiceColorTag), "]", "</color>"));
    tmp.ForceMeshUpdate();
    thoughChoice = &tmp;
    tdChoice = though;
    return true;
}

void Though_Utils::UpdateTextColor(RichText& tmp, int hovered) {
    // Colours wait until the line has finished appearing: the door's own flag decides when there
    // is a door, otherwise the entrance sequence does.
    if (tdChoice ? !tdChoice->finishAppear : choiceEnterSequence && choiceEnterSequence.IsActive()) return;
    // Marks the opening tags still to be rewritten; "</color>" does not match and stays. Each
    // rewritten tag begins with "<color" again, ready for the next frame.
    std::string working = ReplaceAll(tmp.text(), "<color", "_color");
    const float step = engine::math::Clamp(engine::Time::delta() * 10.0f, 0.0f, 1.0f);
    // One colour tag per word: the zones of a word that wraps share its tag.
    int lastWord = -1;
    std::size_t from = 0;
    for (const auto& ref : allCurrentChoice) {
        Though_Choice* zone = ref.get();
        if (!zone) continue;
        // Moves a share of the remaining way each frame. At 0.016 seconds per frame the share is
        // 0.16, so a hovered word goes from 0 to 0.16 and then to about 0.29.
        zone->hoverIntensity =
            engine::math::LerpUnclamped(zone->hoverIntensity, zone->indexChoice == hovered ? 1.0f : 0.0f, step);
        if (zone->indexChoice == lastWord) continue;
        lastWord = zone->indexChoice;
        const std::size_t at = working.find("_color", from);
        if (at == std::string::npos) break;
        const engine::Color c = engine::Color::Lerp(defaultColor, hoverColor, engine::math::Clamp01(zone->hoverIntensity));
        const std::string tag = "<color=#" + Hex(c) + ">";
        // 17 is the length of "_color=#RRGGBBAA>", the form that both kChoiceColorTag and Hex
        // produce. A tag of another length would leave stray characters or eat into the word.
        working.replace(at, std::min<std::size_t>(17, working.size() - at), tag);
        from = at + tag.size();
    }
    tmp.SetText(working);
}

void Though_Utils::CleanChoice() {
    for (const auto& ref : allCurrentChoice) {
        Though_Choice* zone = ref.get();
        if (!zone) continue;
        if (zone->eventTrigger) zone->eventTrigger->triggers.clear();
        activeThoughPool.emplace_back(zone);
        zone->Deactivate();
    }
    allCurrentChoice.clear();
    // Without a text Update stops recolouring, so the emptied zone list is not matched against the
    // old line's tags.
    thoughChoice.reset();
    tdChoice.reset();
    currentIndexChoiceInThough = -1;
}

void Though_Utils::HoverEnterChoice(int index) {
    HoverCue();
    ControlManagement::FocusThough_General(true);
    // Holds the index of the word, not of the zone, so all zones of a wrapped word light up
    // together.
    currentIndexChoiceInThough = index;
}

void Though_Utils::HoverExitChoice() { currentIndexChoiceInThough = -1; }
