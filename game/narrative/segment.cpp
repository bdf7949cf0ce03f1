/*
 * Keeps the story's current segment in step with the timeline and switches the doors and items
 * that belong to it. Segment_Manager holds the segments sorted by start time, compares the
 * timeline's time with the current one on each update, and searches again when the time has left
 * it. A search that succeeds shows the segment's dynamic item and then tells the story manager.
 * The game manager is the way to both the timeline and the story, and it may be absent.
 */
#include "game/narrative/segment.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "game/core/enums.hpp"
#include "game/core/game_manager.hpp"
#include "game/narrative/story_manager.hpp"
#include "game/narrative/though_door.hpp"
#include "game/staging/timeline_manager.hpp"

using engine::Log;

namespace {

// Can be null, so callers test it before reaching for a manager.
GameManager* Hub() { return GameManager::instance.get(); }

}  // namespace

// Segment ----------------------------------------------------------------------------------------
void Segment::DeclareFields(engine::FieldList<Segment>& f) {
    f("id", &Segment::id)("timelineStartValue", &Segment::timelineStartValue);
    f("mySegmentCamera", &Segment::mySegmentCamera)("allThoughDoor", &Segment::allThoughDoor);
    f("animatorToIndex", &Segment::animatorToIndex)("animPresetForThis", &Segment::animPresetForThis);
    f("animPresetForThis2", &Segment::animPresetForThis2)("dynamicItem", &Segment::dynamicItem);
    f("currentItemIndex", &Segment::currentItemIndex);
}

void Segment::ActivateThoughDoor(const std::string& though_ID) {
    // Both names pass through DoorNameKey, so they are compared in the same normal form; the first
    // door that matches is the only one activated.
    const std::string wanted = ThoughDoor::DoorNameKey(though_ID);
    for (const auto& ref : allThoughDoor) {
        ThoughDoor* door = ref.get();
        if (!door || door->DoorNameKey() != wanted) continue;
        door->ActivateDoor(true, false);
        return;
    }
    Log::Error("No door with flag ." + though_ID + ".");
    // A door that is not there never ends its thought: a story waiting for the thoughts goes on.
    if (auto* hub = Hub(); hub && hub->story_manager) hub->story_manager->ThoughFinish(false);
}

void Segment::DeactivateAllDoor() {
    for (const auto& ref : allThoughDoor)
        if (ThoughDoor* door = ref.get()) door->DeactivateDoor(true);
}

void Segment::ActivateDynamicItem() {
    // A segment without alternatives is normal and returns before the error below.
    if (dynamicItem.empty()) return;
    for (const auto& item : dynamicItem)
        if (item) item->SetActive(false);
    // A negative index (an unreadable 🍉 argument) names no item either.
    if (currentItemIndex >= 0 && static_cast<std::size_t>(currentItemIndex) < dynamicItem.size()) {
        // With three items and index 1, all three are hidden and the second is shown; index 3
        // leaves all hidden and logs the error. A slot in range whose object is gone shows nothing
        // and logs nothing.
        if (auto* item = dynamicItem[static_cast<std::size_t>(currentItemIndex)].get()) item->SetActive(true);
        return;
    }
    Log::Error("Dynamic item for " + id + " have only " + std::to_string(dynamicItem.size()) +
               " item, and you ask for item " + std::to_string(currentItemIndex));
}

void Segment::FillThough() {
    allThoughDoor.clear();
    for (ThoughDoor* door : entity()->GetComponentsInChildren<ThoughDoor>(true)) {
        const bool listed = std::any_of(allThoughDoor.begin(), allThoughDoor.end(),
                                        [door](const engine::Ref<ThoughDoor>& d) { return d.get() == door; });
        if (!listed) allThoughDoor.emplace_back(door);
    }
}

void Segment::SetMySegment() {
    if (mySegmentCamera) mySegmentCamera->mySegment = this;
}

// InteractionHandler -----------------------------------------------------------------------------
void InteractionHandler::StartByGameManager() {
    ready = true;
    // The doors are taken from the object's children, not from a segment's list, so unlisted ones
    // are switched off too.
    for (ThoughDoor* door : entity()->GetComponentsInChildren<ThoughDoor>(true)) door->DeactivateDoor(true);
}

// Segment_Manager --------------------------------------------------------------------------------
void Segment_Manager::DeclareFields(engine::FieldList<Segment_Manager>& f) {
    f("allSegment", &Segment_Manager::allSegment)("tmlMng", &Segment_Manager::tmlMng);
    f("currentIndex", &Segment_Manager::currentIndex)("forceUpdate", &Segment_Manager::forceUpdate);
}

void Segment_Manager::Start() { VerificationIfFixNeeded(false); }

bool Segment_Manager::HoldsDestroyedSegment() const {
    // An empty list holds no dead reference and passes; Update is what fills it.
    return std::any_of(allSegment.begin(), allSegment.end(), [](const engine::Ref<Segment>& s) { return !s; });
}

void Segment_Manager::VerificationIfFixNeeded(bool secondPass) {
    if (!HoldsDestroyedSegment()) return;
    // The second pass only reports. This ends the recursion after one rebuild, even if the rebuilt
    // list still has a dead reference.
    if (secondPass) {
        Log::Error("Seg == null error. Please, fix it manually.");
        return;
    }
    allSegment.clear();
    AddAllSegment();
    VerificationIfFixNeeded(true);
}

void Segment_Manager::AddSegment(Segment* segmentToAdd) {
    // Finds the first start strictly greater, so adding a start of 10 to 0, 10, 20 puts it after
    // the existing 10. With none greater it goes to the end. The segment must not be null, as its
    // start is read here.
    auto at = std::find_if(allSegment.begin(), allSegment.end(), [segmentToAdd](const engine::Ref<Segment>& s) {
        return s && s->timelineStartValue > segmentToAdd->timelineStartValue;
    });
    allSegment.insert(at, engine::Ref<Segment>(segmentToAdd));
}

void Segment_Manager::AddAllSegment() {
    for (Segment* segment : engine::Object::FindAll<Segment>(true)) {
        if (!segment || segment->destroyed()) {
            Log::Info("Seg at null");
            continue;
        }
        // Listed segments are passed over, so this can be called on a list that is already partly
        // filled.
        const bool listed = std::any_of(allSegment.begin(), allSegment.end(),
                                        [segment](const engine::Ref<Segment>& s) { return s.get() == segment; });
        if (!listed) AddSegment(segment);
    }
}

void Segment_Manager::SetTimelineManager() {
    if (auto* hub = Hub()) tmlMng = hub->timeline_manager;
}

Segment* Segment_Manager::GetCurrentSegment() const {
    // Index -1, left by a search that found nothing, ends here as null.
    if (currentIndex < 0 || static_cast<std::size_t>(currentIndex) >= allSegment.size()) return nullptr;
    return allSegment[static_cast<std::size_t>(currentIndex)].get();
}

void Segment_Manager::Update() {
    // The list must be filled and free of dead references before the time is compared, because the
    // comparisons below dereference its entries untested.
    if (allSegment.empty()) AddAllSegment();
    for (const auto& ref : allSegment) {
        Segment* segment = ref.get();
        if (!segment) {
            // Rebuilt on the next frame.
            allSegment.clear();
            return;
        }
        // A trim of the characters of "Segment_", not of the prefix: Segment_Diane gives Dia.
        if (segment->id.empty()) segment->id = engine::text::Trim(segment->entity()->name(), "Segment_");
    }
    if (!tmlMng) SetTimelineManager();
    // Set by a search that found no segment. Going back to 0 gives the cast below a usable index,
    // and the next frame compares again.
    if (currentIndex == -1) {
        Log::Error("Index error");
        currentIndex = 0;
        return;
    }
    if (!tmlMng || allSegment.empty()) return;
    const float t = tmlMng->GetTime();
    const std::size_t i = static_cast<std::size_t>(currentIndex);
    // With starts 0, 10, 25 and index 1, a time of 9 is before the current segment and 26 is past
    // the next. At exactly 25 the current one stays, since the test is strict.
    const bool beforeCurrent = i < allSegment.size() && t < allSegment[i]->timelineStartValue;
    const bool pastNext = i + 1 < allSegment.size() && t > allSegment[i + 1]->timelineStartValue;
    // While the time stays inside the current segment nothing is announced again unless
    // forceUpdate asks for it, once. The last test catches an index left beyond a list that has
    // become shorter.
    if (beforeCurrent || pastNext || forceUpdate || i >= allSegment.size()) {
        ChangeCurrentSegmentByTimelineTiming(t);
        forceUpdate = false;
    }
}

void Segment_Manager::ChangeCurrentSegmentByTimelineTiming(float timing) {
    int found = -1;
    for (std::size_t i = 0; i < allSegment.size(); ++i) {
        const Segment* s = allSegment[i].get();
        // For starts 0, 10, 25 and a time of 12 this passes over 25 and leaves index 1. The whole
        // list is read, so the result does not rely on its order.
        if (!s || s->timelineStartValue > timing) continue;
        // The greatest start not above the time; among equal starts the first listed.
        if (found < 0 || s->timelineStartValue > allSegment[static_cast<std::size_t>(found)]->timelineStartValue)
            found = static_cast<int>(i);
    }
    // Stored before the test, so after a failed search no segment is current; the story manager is
    // not told of that.
    currentIndex = found;
    if (found < 0) {
        Log::Error("Cannot find which Segment to change too");
        return;
    }
    Segment* segment = allSegment[static_cast<std::size_t>(found)].get();
    Log::Warning("Set : " + segment->id);
    segment->ActivateDynamicItem();
    // Told last, when currentIndex and the dynamic item already belong to the new segment.
    if (auto* hub = Hub(); hub && hub->story_manager) hub->story_manager->ChangeSegment(segment);
}

void Segment_Manager::ChangeCurrentSegmentByTimelineTiming() {
    if (!tmlMng) SetTimelineManager();
    if (allSegment.empty()) AddAllSegment();
    // Without a timeline manager the time counts as 0, so only segments starting at 0 or earlier
    // can be chosen.
    ChangeCurrentSegmentByTimelineTiming(tmlMng ? tmlMng->GetTime() : 0.0f);
}

void Segment_Manager::ChangeTextLanguage() {
    // Goes through all segments, not just the current one, so doors of later segments have the new
    // language when their turn comes.
    for (const auto& segment : allSegment) {
        if (!segment) continue;
        for (const auto& door : segment->allThoughDoor)
            if (door) door->EditText();
    }
}
