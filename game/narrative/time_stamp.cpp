// Story positions: how one is made from the story's step records, and its text form for saving.

#include "engine/core/log.hpp"
#include "engine/core/strings.hpp"
#include "engine/core/value_text.hpp"
#include "game/core/game_manager.hpp"
#include "game/narrative/story_manager.hpp"

using engine::Log;
using TimeStamp = Story_Manager::TimeStamp;

namespace {

// A snapshot's value as the save's text form keeps it.
std::string ValueText(const TimeStamp::Boxed& value, const std::string& name, const std::string& script) {
    // Only integers and booleans have a text form that Reconstruct can read back. The type held by
    // the variant decides, so a boolean true is written as "True" and not as "1".
    if (auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    if (auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
    std::string type = "System.Object", text;
    if (auto* f = std::get_if<float>(&value)) type = "System.Single", text = engine::ValueText(*f);
    if (auto* s = std::get_if<std::string>(&value)) type = "System.String", text = *s;
    // Other types are logged and saved as a fixed phrase. Reconstruct can parse it neither as a
    // number nor as a boolean, so the variable is absent after loading.
    Log::Error("Cast to int didn't work " + type + " name : ." + name + "." + text + "." + script);
    return "intCast didn't work";
}

}  // namespace

// The name is read from the textAsset member because `script` has already been moved from, so
// textAsset must stay declared before textAsset_name. The snapshot tables are shared with the
// caller, while the reconstructor receives their values as text at this moment.
TimeStamp::TimeStamp(SceneName sceneIn, std::shared_ptr<engine::TextAsset> script, const std::vector<int>& choices,
                     const std::vector<std::string>& knots, const std::vector<std::shared_ptr<VariableTable>>& snapshots,
                     int linesToContinue, float timing, bool playing, std::shared_ptr<CameraInfo> shot)
    : scene(sceneIn),
      itemWhoBoughtYouHere(MemoryItemEnum::None),
      textAsset(std::move(script)),
      textAsset_name(textAsset ? textAsset->name : std::string()),
      choiceTaken(std::make_shared<nrbf::List<std::int32_t>>(choices.begin(), choices.end())),
      knotTaken(std::make_shared<nrbf::List<std::string>>(knots.begin(), knots.end())),
      inkVariableAtEachChoice(
          std::make_shared<nrbf::List<std::shared_ptr<VariableTable>>>(snapshots.begin(), snapshots.end())),
      numberStepOnDialog(linesToContinue),
      timelineTiming(timing),
      onPlay(playing),
      camInfo(std::move(shot)),
      reconstructor(std::make_shared<Reconstructor>()) {
    reconstructor->reconstructorList.reserve(snapshots.size());
    for (const auto& table : snapshots) {
        // One record per snapshot, in the same order, so that a record's index matches the choice
        // it belongs to.
        auto& data = reconstructor->reconstructorList.emplace_back();
        data.reconstructorKey = std::make_shared<nrbf::List<std::string>>();
        data.reconstructorValue = std::make_shared<nrbf::List<std::string>>();
        // A null table still leaves its empty record behind; Reconstruct turns that into an empty
        // table, not a null one.
        if (!table) continue;
        for (const auto& [name, value] : *table) {
            data.reconstructorKey->push_back(name);
            data.reconstructorValue->push_back(ValueText(value, name, textAsset_name));
        }
    }
}

void TimeStamp::SetName() {
    // The asset's current name wins over the stored one. Without an asset a stored name is kept,
    // and only the lack of both is an error.
    if (textAsset)
        textAsset_name = textAsset->name;
    else if (textAsset_name.empty())
        Log::Error("No text asset here");
}

std::shared_ptr<engine::TextAsset> TimeStamp::GetTextAsset() {
    // The asset is looked up by name on first use and then kept. A failed lookup is repeated on
    // the next call, and the result can be null.
    if (!textAsset && GameManager::instance) textAsset = GameManager::instance->SeekInkByName(textAsset_name);
    return textAsset;
}

void TimeStamp::Reconstruct() {
    // Builds the new list aside and swaps it in at the end. Without a reconstructor the snapshots
    // become an empty list.
    auto rebuilt = std::make_shared<nrbf::List<std::shared_ptr<VariableTable>>>();
    if (reconstructor) {
        for (const auto& data : reconstructor->reconstructorList) {
            auto table = std::make_shared<VariableTable>();
            // A damaged record may hold lists of unequal lengths, or none: only whole pairs count.
            const std::size_t n = data.reconstructorKey && data.reconstructorValue
                                      ? std::min(data.reconstructorKey->size(), data.reconstructorValue->size())
                                      : 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::string& key = (*data.reconstructorKey)[i];
                const std::string& text = (*data.reconstructorValue)[i];
                // Integers are tried first, then booleans in any letter case: "3" gives the
                // integer 3 and "True" gives true. Any other text is logged and its variable left
                // out, so a table can be shorter than its record.
                if (auto v = engine::text::ParseInt(text)) {
                    table->emplace_back(key, static_cast<std::int32_t>(*v));
                } else if (engine::text::EqualsIgnoreCase(engine::text::Trim(text), "true") ||
                           engine::text::EqualsIgnoreCase(engine::text::Trim(text), "false")) {
                    table->emplace_back(key, engine::text::EqualsIgnoreCase(engine::text::Trim(text), "true"));
                } else {
                    Log::Error("Didn't cast to int nor bool correctly : ." + text + ".");
                }
            }
            rebuilt->push_back(std::move(table));
        }
    }
    inkVariableAtEachChoice = std::move(rebuilt);
}
