// The screenplayer's writer page: a screenplay record written as a script page, the held-back last
// line, and the typing rhythm on a fixed frame time.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/rect_transform.hpp"
#include "game/interface/menu_os_components.hpp"
#include "game/interface/screenplayer_writer.hpp"

namespace {

using Mirevand::UI::MenuOS::MenuOSComponents::MenuOSNotifier;
using Mirevand::UI::MenuOS::MenuOSComponents::ScreenplayerWriter;
using Line = ScreenplayerWriter::ScreenplayerLine;
using T = GameData::lineInfo::lineType;

// The writer and its text child are created inside one build scope, which ends with the
// constructor, so the child is in place by the time the scope closes. resumes counts how often the
// resume event is raised.
struct Page {
    engine::Engine eng;
    engine::LogCapture log;
    ScreenplayerWriter* writer = nullptr;
    engine::text::RichText* tf = nullptr;
    int resumes = 0;

    Page() {
        engine::BuildScope scope;
        auto* go = engine::ui::CreateUIObject("Writer");
        writer = go->AddComponent<ScreenplayerWriter>();
        tf = engine::ui::CreateUIObject("Text", go->transform())->AddComponent<engine::text::RichText>();
        MenuOSNotifier::OnResumeWritingClicked.Add(this, [this] { ++resumes; });
    }
    // The notifier is static and outlives the page; a listener left behind would call into a
    // destroyed object.
    ~Page() { MenuOSNotifier::OnResumeWritingClicked.RemoveAll(this); }
};

Line Speech(std::string actor, std::string context, std::string text) {
    return {T::speech, std::move(actor), std::move(context), std::move(text)};
}
Line Exposition(std::string text) { return {T::exposition, "", "", std::move(text)}; }

const std::string M = "<margin=50px>";
const std::string E = "</margin>";
std::string Header(const std::string& who) { return "<align=\"center\">" + who + "</align>\n"; }

struct PageCase {
    const char* name;
    std::vector<Line> lines;
    std::string page;
    std::string held;
};

TEST(WriterPage, TurnsARecordIntoAScriptPageAndHoldsBackItsLastLine) {
    // Each paragraph in the page opens with two line breaks, a held one with a single break, and a
    // held line that continues a paragraph with none. A named actor gets a header on the first
    // line, on a change of actor and after a None line; a new context alone gives just the
    // separator. In exposition a dollar sign parts title from text, and both are trimmed.
    const std::vector<PageCase> cases = {
        {"single speech line", {Speech("Junon", "Thoughts", "Hello")}, "", "\n" + Header("Junon (Thoughts)") + M + "Hello" + E},
        {"same actor and context: one paragraph",
         {Speech("Junon", "Phone", " One "), Speech("Junon", "Phone", "Two"), Exposition("End")},
         "\n\n" + Header("Junon (Phone)") + M + "One" + E + " " + M + "Two" + E,
         "\nEnd"},
        {"same actor, new context: separator, no new header",
         {Speech("Junon", "Phone", "One"), Speech("Junon", "Thoughts", "Two"), Exposition("End")},
         "\n\n" + Header("Junon (Phone)") + M + "One" + E + "\n\n" + M + "Two" + E,
         "\nEnd"},
        {"a dialogue context leaves the actor alone",
         {Speech("Doctor", "Dialogs", "Sit down."), Speech("Junon", "Dialogs", "Yes.")},
         "\n\n" + Header("Doctor") + M + "Sit down." + E,
         "\n" + Header("Junon") + M + "Yes." + E},
        {"no context: no empty parentheses", {Speech("Junon", " ", "Hello")}, "", "\n" + Header("Junon") + M + "Hello" + E},
        {"neither actor nor context: no header at all",
         {Speech("", "", "Good morning."), Speech("", "", "Again.")},
         "\n\n" + M + "Good morning." + E,
         M + "Again." + E},
        {"exposition with a title", {Exposition(" Morning $ The room is dark. "), Exposition("x")},
         "\n\n<b>Morning</b>\n\nThe room is dark.", "\nx"},
        {"a third part is dropped", {Exposition("A$B$C"), Exposition("x")}, "\n\n<b>A</b>\n\nB", "\nx"},
        {"no title", {Exposition("  Just text "), Exposition("x")}, "\n\nJust text", "\nx"},
        {"a None line writes nothing but still counts as the previous line",
         {Speech("Junon", "Phone", "One"), Line{T::None, "Junon", "Phone", "ignored"}, Speech("Junon", "Phone", "Two"),
          Exposition("x")},
         "\n\n" + Header("Junon (Phone)") + M + "One" + E + "\n\n" + Header("Junon (Phone)") + M + "Two" + E,
         "\nx"},
        {"the last line continuing a paragraph gets no space", {Speech("Junon", "Phone", "One"), Speech("Junon", "Phone", "Two")},
         "\n\n" + Header("Junon (Phone)") + M + "One" + E, M + "Two" + E},
    };
    Page p;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        p.writer->ParseLines(c.lines);
        EXPECT_EQ(p.writer->currText(), c.page);
        EXPECT_EQ(p.writer->lastParagraphText(), c.held);
    }
}

TEST(WriterPage, AnEmptyRecordClearsThePageOfTheScreenplayOpenedBefore) {
    Page p;
    // Leaves text in both strings, the first line on the page and the second held back, so the
    // empty record has something to clear.
    p.writer->ParseLines({Speech("Junon", "Phone", "One"), Speech("Doctor", "Phone", "Two")});
    p.writer->ParseLines({});
    EXPECT_EQ(p.writer->currText(), "");
    EXPECT_EQ(p.writer->lastParagraphText(), "");
}

TEST(WriterPage, EndingTextTakesItsTitleFromBeforeTheDollar) {
    Page p;
    EXPECT_EQ(p.writer->ParseEndText("The end $ She sleeps. "), "<b>The end</b>\n\nShe sleeps.");
    EXPECT_EQ(p.writer->ParseEndText(" She sleeps. "), "She sleeps.");
}

// With fixed intervals of 0.1 s and 0.05 s frames a character appears every other frame; the
// resume is raised with the first one.
TEST(WriterTyping, OneCharacterPerIntervalAndTheResumeWithTheFirst) {
    Page p;
    // Equal bounds turn the random interval into a fixed 0.1 s, and the zero chances below rule
    // out fast characters and pauses.
    p.writer->_typingTextPerCharDuration = {0.1f, 0.1f};
    p.writer->_typingChanceOfDoubleSpeed = 0.0f;
    p.writer->_typingChanceOfPause = 0.0f;
    p.tf->SetText("<b>abcd</b>");
    // The count comes from the laid-out text, so the mesh is built first; tags don't count, which
    // leaves the 4 letters of abcd.
    p.tf->ForceMeshUpdate();
    ASSERT_EQ(p.tf->characterCount(), 4);
    // The arguments are the text, how many characters to type, the earliest time for the resume,
    // whether to raise it at all, and the speed multiplier.
    p.writer->StartSequence(p.writer->CO_TypeText(p.tf, 4, 0.0f, true, 1.0f));
    EXPECT_EQ(p.tf->maxVisibleCharacters, 0);
    std::vector<int> shown;
    for (int i = 0; i < 10; ++i) {
        p.eng.Step(0.05f);
        shown.push_back(p.tf->maxVisibleCharacters);
    }
    // The first character appears at 0.10 s, the second at 0.20 s and the fourth at 0.40 s; after
    // that the number stays at 4.
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 1, 2, 2, 3, 3, 4, 4, 4}));
    EXPECT_EQ(p.resumes, 1);
    EXPECT_TRUE(p.writer->isResumeTextComplete);
}

TEST(WriterTyping, TheSpeedMultiplierShortensEveryInterval) {
    Page p;
    p.writer->_typingTextPerCharDuration = {0.1f, 0.1f};
    p.writer->_typingChanceOfDoubleSpeed = 0.0f;
    p.writer->_typingChanceOfPause = 0.0f;
    p.tf->SetText("abcd");
    // 0.1 s divided by 2 is one 0.05 s frame, so four frames show four characters.
    p.writer->StartSequence(p.writer->CO_TypeText(p.tf, 4, 1000.0f, false, 2.0f));
    for (int i = 0; i < 4; ++i) p.eng.Step(0.05f);
    EXPECT_EQ(p.tf->maxVisibleCharacters, 4);
    EXPECT_EQ(p.resumes, 0);  // not asked for
}

TEST(WriterTyping, TheResumeWaitsForItsTimeWhenThePageIsLonger) {
    Page p;
    p.writer->_typingTextPerCharDuration = {0.1f, 0.1f};
    p.writer->_typingChanceOfDoubleSpeed = 0.0f;
    p.writer->_typingChanceOfPause = 0.0f;
    p.tf->SetText("abcdefghij");
    p.writer->StartSequence(p.writer->CO_TypeText(p.tf, 10, 0.35f, true, 1.0f));
    for (int i = 0; i < 7; ++i) p.eng.Step(0.05f);  // 3 characters at 0.3 s
    EXPECT_EQ(p.resumes, 0);
    p.eng.Step(0.05f);
    p.eng.Step(0.05f);  // the fourth at 0.4 s passes the wait
    EXPECT_EQ(p.resumes, 1);
    // Four of ten characters are out: the resume and the completion are separate signals, and the
    // game may go on while typing continues.
    EXPECT_FALSE(p.writer->isResumeTextComplete);
}

// Nothing held back: the menu must still be let go, or the game never resumes.
TEST(WriterTyping, AnEmptyParagraphCompletesAndStillLetsTheGameResume) {
    Page p;
    p.tf->SetText("");
    p.writer->StartSequence(p.writer->CO_TypeText(p.tf, 0, 0.0f, true, 1.0f));
    // Checked without a step: with no characters the sequence runs to its end inside
    // StartSequence.
    EXPECT_TRUE(p.writer->isResumeTextComplete);
    EXPECT_EQ(p.resumes, 1);
}

TEST(WriterTyping, APageHiddenWhileTypingEndsTheTypingAsComplete) {
    Page p;
    p.writer->_typingTextPerCharDuration = {0.1f, 0.1f};
    p.tf->SetText("abcdef");
    p.writer->StartSequence(p.writer->CO_TypeText(p.tf, 6, 1000.0f, false, 1.0f));
    p.eng.Step(0.05f);
    p.eng.Step(0.05f);
    p.writer->entity()->SetActive(false);
    p.eng.Step(0.05f);
    p.writer->entity()->SetActive(true);
    // Hiding the object stops the sequence for good, yet it still has to count as complete
    // although the text isn't fully shown.
    EXPECT_TRUE(p.writer->isResumeTextComplete);
    for (int i = 0; i < 10; ++i) p.eng.Step(0.05f);
    // At a steady 0.1 s, ten more frames would add five characters to the one shown and reach 6;
    // staying below it means that showing the page again doesn't resume the typing.
    EXPECT_LT(p.tf->maxVisibleCharacters, 6);
}

TEST(WriterTyping, NeverTwoPausesNorTwoFastCharactersInARow) {
    Page p;
    p.writer->_typingTextPerCharDuration = {0.02f, 0.25f};
    struct Chances {
        float fast, pause;
    };
    for (const Chances c : {Chances{1.0f, 1.0f}, Chances{0.4f, 0.1f}, Chances{0.0f, 0.0f}, Chances{0.0f, 1.0f}}) {
        p.writer->_typingChanceOfDoubleSpeed = c.fast;
        p.writer->_typingChanceOfPause = c.pause;
        engine::Random::InitState(7);
        // The flags are the caller's memory of the last interval; NextTypingInterval reads and
        // updates them, so they start cleared and are passed back on every call.
        bool fast = false, pause = false;
        float last = 0.0f;
        for (int i = 0; i < 400; ++i) {
            const float v = p.writer->NextTypingInterval(fast, pause);
            // 0.5 lies above the normal range and can only be a pause, while a fast character
            // takes the range's lower bound, 0.02.
            EXPECT_FALSE(v == 0.5f && last == 0.5f) << i;    // pause after pause
            EXPECT_FALSE(v == 0.02f && last == 0.02f) << i;  // fast after fast
            if (c.fast == 0.0f && c.pause == 0.0f) {
                EXPECT_GE(v, 0.02f);
                EXPECT_LE(v, 0.25f);
            }
            last = v;
        }
    }
    // Both chances certain: fast, pause, fast, pause...
    p.writer->_typingChanceOfDoubleSpeed = 1.0f;
    p.writer->_typingChanceOfPause = 1.0f;
    bool fast = false, pause = false;
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) seen.push_back(p.writer->NextTypingInterval(fast, pause));
    // Fast is favoured when both are allowed; it is then barred for one call, so the pause gets
    // its turn, and then the pause is barred.
    EXPECT_EQ(seen, (std::vector<float>{0.02f, 0.5f, 0.02f, 0.5f}));
}

TEST(WriterLastSaved, ShowsWholeHoursSinceTheSaveAndNeverANegativeTime) {
    const engine::DateTime saved{2024, 11, 1, 6, 0, 0};
    // Two days and three hours make 51: hours aren't wrapped at 24, while minutes and seconds are
    // padded to two digits.
    EXPECT_EQ(ScreenplayerWriter::SinceSaved(saved, engine::DateTime{2024, 11, 3, 9, 4, 5}),
              (std::vector<std::string>{"51", "04", "05"}));
    EXPECT_EQ(ScreenplayerWriter::SinceSaved(saved, engine::DateTime{2024, 11, 1, 6, 0, 9}),
              (std::vector<std::string>{"00", "00", "09"}));
    // A save dated after the present, as when the clock was set back, gives zeros in all three
    // parts.
    EXPECT_EQ(ScreenplayerWriter::SinceSaved(saved, engine::DateTime{2024, 10, 1, 6, 0, 0}),
              (std::vector<std::string>{"00", "00", "00"}));
}

}  // namespace
