#pragma once
// The dialogue box: the old line fades out, the text takes its speaker's colour and the new line
// fades in.

#include "engine/core/fields.hpp"
#include <string>

#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"

class OptionData;

class Dialog_Manager : public engine::Component {
public:
    OptionData* Option = nullptr;
    float fadeDuration = 0.2f;
    bool unscaledTime = false;
    engine::Ref<engine::text::RichText> dialog;
    engine::SequenceHandle dialogSwap;
    bool rise = false;
    static void DeclareFields(engine::FieldList<Dialog_Manager>& f) {
        f("fadeDuration", &Dialog_Manager::fadeDuration)("unscaledTime", &Dialog_Manager::unscaledTime)("dialog", &Dialog_Manager::dialog);
    }

    void Init();
    // An empty text only fades the shown line out.
    virtual void ChangeDialogTo(const std::string& dialogToSet, const std::string& id);
    void DeactivateAllText();
    void ReactivateText();

private:
    engine::Sequence Swap();
    float Delta() const;
    // What the running change puts in the box once the old line is gone.
    std::string nextText_;
    std::string nextId_;
};
