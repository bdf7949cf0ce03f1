#pragma once
// The screenplayer's writer page: the selected screenplay written out as a page of a script, typed
// as if by hand, with the record's last line held back so that continuing types it before the game
// picks up there.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/clock.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "game/core/game_data.hpp"

namespace Mirevand::UI::MenuOS::MenuOSComponents {

class ScreenplayerChaptersBar;

class ScreenplayerWriter : public engine::Component {
public:
    struct ScreenplayerLine {
        GameData::lineInfo::lineType type = GameData::lineInfo::lineType::None;
        std::string actor;
        std::string context;
        std::string text;
    };

    engine::Vector2 _typingTextPerCharDuration{0.02f, 0.25f};
    float _typingChanceOfDoubleSpeed = 0.4f;
    float _typingChanceOfPause = 0.1f;
    float _typingEndGameMultiplier = 2.0f;
    std::int32_t _newGameWait = 10;
    std::int32_t _actorParagraphHorMargins = 50;
    engine::Ref<engine::Entity> _lastSavedContent;
    engine::Ref<engine::ui::TextGraphic> _tfLastSavedHH, _tfLastSavedMM, _tfLastSavedSS;
    engine::Ref<ScreenplayerChaptersBar> _chaptersBar;
    engine::Ref<engine::ui::RectTransform> _pageRT;
    engine::Ref<engine::text::RichText> _tfPage;
    engine::Ref<engine::text::RichText> _tfResume;
    engine::Ref<engine::ui::CanvasGroup> _cgButtons;
    engine::Ref<engine::ui::Button> _btResume, _btStop;

    bool initialized = false;
    bool isOpen = false;
    bool isResumeTextComplete = false;

    void Open() { Open(false, {}, {}); }
    void Open(bool isTheEnd, const std::string& endText, std::function<void()> onCancelEnding);
    void OpenTheEnd(const std::string& endText, std::function<void()> onCancelEnding) {
        Open(true, endText, std::move(onCancelEnding));
    }
    void Close(bool isTheEnd);
    void ResumeWriting();
    void StopWriting(bool skipConfirmation);
    void StopWriting_Confirmed();
    void ParsePlayerSave();
    // The page text and the held-back paragraph of these lines (ParsePlayerSave's own work).
    void ParseLines(const std::vector<ScreenplayerLine>& lines);
    std::string ParseEndText(const std::string& text) const;
    void SetupMainText(bool isNewGame, bool isTheEnd, const std::string& endText);
    void SetupLastSaved();
    engine::Sequence CO_TypeText(engine::Ref<engine::text::RichText> tf, int totChars, float waitTimeBeforeDispatchingResume,
                                 bool dispatchResumeWriting, float speedMultiplier);

    const std::string& currText() const { return _currText; }
    const std::string& lastParagraphText() const { return _lastParagraphText; }
    // The interval before the next typed character; `prevFast` and `prevPause` carry the rhythm.
    float NextTypingInterval(bool& prevFast, bool& prevPause) const;
    // "HH", "MM", "SS" of the time since a save (whole hours, never negative).
    static std::vector<std::string> SinceSaved(const engine::DateTime& saved, const engine::DateTime& now);

    void OnCreate() override;
    void OnDeactivate() override;
    void OnDestroy() override;

private:
    void Init();
    engine::Sequence CO_NewGame();
    engine::Sequence CO_TheEnd(std::function<void()> onCancelEnding);
    engine::Sequence CO_Validate();
    engine::Sequence CO_Closing();
    void StopSequences(bool alsoTheEnd);
    void TypeInto(engine::Ref<engine::text::RichText> tf, float wait, bool dispatch, float speed);

    std::string _currText;
    std::string _lastParagraphText;
    engine::DateTime _lastSaveTime;
    bool _typing = false;
    engine::SequenceHandle _coNewGame, _coTheEnd, _coTyping;
    engine::tween::Tween _delayedOpen;
    engine::tween::Sequence _openTween;
    engine::tween::Sequence _resumeTween;
};

}  // namespace Mirevand::UI::MenuOS::MenuOSComponents
