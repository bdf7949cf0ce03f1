/*
 * Checks how the game's language is chosen and how localized labels, player tags and
 * platform-dependent objects react to it or to the platform. The chosen language is a static
 * optional: while it is empty, the device's language decides. The device and that static outlive a
 * test, so the fixture clears the choice on both sides and restores the device's language.
 */
#include "game/platform/platform_texts.hpp"

#include <gtest/gtest.h>

#include "engine/ui/canvas.hpp"
#include "platform_fixture.hpp"

namespace {

using namespace Durvik::Porting;
using L = SystemLanguage;

struct PlatformTexts : platformtest::EngineFixture {
    // Read when the fixture is constructed, before a test can change the device, so TearDown has
    // the original value to restore.
    L deviceBefore = engine::services::Device::Instance().systemLanguage();
    void SetUp() override {
        EngineFixture::SetUp();
        GameConfiguration::currentLanguage.reset();
    }
    void TearDown() override {
        GameConfiguration::currentLanguage.reset();
        engine::services::Device::Instance().setSystemLanguage(deviceBefore);
        EngineFixture::TearDown();
    }
};

TEST_F(PlatformTexts, LanguageFromTheDeviceUntilOneIsSet) {
    // Spanish falls back to English and plain Chinese becomes Simplified Chinese; the other four
    // are shown as they are.
    const std::pair<L, L> cases[] = {{L::Spanish, L::English},           {L::Chinese, L::ChineseSimplified},
                                     {L::French, L::French},             {L::German, L::German},
                                     {L::ChineseTraditional, L::ChineseTraditional}, {L::English, L::English}};
    for (const auto& [device, shown] : cases) {
        engine::services::Device::Instance().setSystemLanguage(device);
        // The result follows the device on each pass, so reading the language must not store it as
        // the chosen one.
        EXPECT_EQ(GameConfiguration::CurrentLanguage(), shown) << engine::services::ToString(device);
    }
    GameConfiguration::CurrentLanguage(L::German);
    // The device was left on English by the last case, so German here can come only from the
    // explicit setting.
    EXPECT_EQ(GameConfiguration::CurrentLanguage(), L::German);
}

TEST_F(PlatformTexts, LabelFollowsTheLanguageAndFallsBackToItsDefault) {
    GameConfiguration::CurrentLanguage(L::French);
    auto* object = engine::Entity::Create("Label");
    auto* label = object->AddComponent<engine::ui::Text>();
    // Filled before creation, as scene data would be.
    auto* text = engine::Entity::Create("Holder")->AddComponent<LocalizedText>();
    text->Text = label;
    text->DefaultValue = "Need {SIZE} MB";
    text->entries = {{L::English, "Retry"}, {L::French, "Réessayer"}};
    // The component was added before its fields were filled, so the label is brought up to date by
    // hand.
    text->Refresh();
    EXPECT_EQ(label->text(), "Réessayer");
    GameConfiguration::CurrentLanguage(L::English);
    // A changed language reaches the label during the next frame, not at the assignment.
    Frames(1);
    EXPECT_EQ(label->text(), "Retry");
    GameConfiguration::CurrentLanguage(L::German);  // no German entry
    text->ProcessText = [](const std::string& s) { return s + "!"; };
    Frames(1);
    // The default text passes through ProcessText too, and the placeholder stays because this
    // function only appends a mark.
    EXPECT_EQ(label->text(), "Need {SIZE} MB!");
    text->OnChangeLocalization(L::French);
    // The language passed in is applied at once, even though the current language is still German.
    EXPECT_EQ(label->text(), "Réessayer!");
    EXPECT_TRUE(text->initialized);
}

TEST_F(PlatformTexts, GamerTagsShowTheCurrentPlayerAndHideWithout) {
    auto makeTag = [] {
        auto* object = engine::Entity::Create("Tag");
        auto* avatar = engine::Entity::Create("Avatar")->AddComponent<engine::ui::Image>();
        auto* name = engine::Entity::Create("Name")->AddComponent<engine::ui::Text>();
        auto* tag = object->AddComponent<GamerTag>();
        tag->Avatar = avatar;
        tag->Name = name;
        tag->Hide();
        return tag;
    };
    auto* first = makeTag();
    auto sprite = std::make_shared<engine::ui::Sprite>();
    // SetAll is static and reaches the tag through the shared list, without being given it.
    GamerTag::SetAll(sprite, "Ada");
    EXPECT_EQ(first->Name->text(), "Ada");
    EXPECT_TRUE(first->Avatar->entity()->activeSelf());
    GamerTag::HideAll();
    EXPECT_EQ(first->Name->text(), "");
    EXPECT_FALSE(first->Avatar->entity()->activeSelf());
    engine::Object::DestroyImmediate(first->entity());
    // A destroyed tag must leave the static list; otherwise a later SetAll or HideAll would use a
    // dead pointer.
    EXPECT_TRUE(GamerTag::tags.empty());
}

TEST_F(PlatformTexts, ObjectsMarkedForThePhoneSwitchThemselvesOff) {
    auto* object = engine::Entity::Create("Console only");
    object->AddComponent<DisableObjectByPlatform>();
    EXPECT_FALSE(object->activeSelf());
    auto* kept = engine::Entity::Create("Everywhere");
    // The component acts as soon as it is added to an active object, as the first case shows.
    // Adding it while the object is inactive leaves time to clear the flag before it runs.
    kept->SetActive(false);
    kept->AddComponent<DisableObjectByPlatform>()->m_disableOnMobile = false;
    kept->SetActive(true);
    EXPECT_TRUE(kept->activeSelf());
}

}  // namespace
