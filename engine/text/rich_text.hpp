#pragma once
// The rich-text element: marked-up text on a UI rectangle, laid out by the monospaced model of
// layout.hpp. Its text information is always current: reading it lays the text out again when the
// text, the settings or the rectangle changed since the last layout. ForceMeshUpdate also makes the
// extra glyph sub-meshes a text with sprites draws with (child objects, kept until destroyed).

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/text/layout.hpp"
#include "engine/ui/canvas.hpp"

namespace engine {
class Camera;
}

namespace engine::text {

class RichText : public ui::TextGraphic {
public:
    bool richText = true;                // false: tags are plain text
    bool enableWordWrapping = true;
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    Vector4 margin;                      // left, top, right, bottom
    TextAlignment alignment = TextAlignment::TopLeft;
    int maxVisibleCharacters = 99999;

    const std::string& text() const override { return text_; }
    void SetText(std::string value) override;
    // Shows `value` as typed: it is escaped, never read as tags.
    void SetPlainText(std::string value) override { SetText(EscapeMarkup(value)); }
    // The size set, or the size auto-sizing picked.
    float fontSize() const;
    void SetFontSize(float v) { fontSize_ = v; }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    // Lays out now and makes the sub-meshes the text needs.
    void ForceMeshUpdate();
    const TextInfo& textInfo() const;
    int characterCount() const { return textInfo().characterCount; }
    TextBounds textBounds() const { return textInfo().bounds; }
    float preferredWidth() const override { return textInfo().preferredWidth; }
    float preferredHeight() const override { return textInfo().preferredHeight; }
    float renderedWidth() const { return textInfo().bounds.size.x; }
    float renderedHeight() const { return textInfo().bounds.size.y; }
    // The parsed text up to the visible-character limit, tags removed.
    std::string shownText() const override;
    // Shown characters: the first min(characterCount, maxVisibleCharacters).
    int shownCharacterCount() const;

    // The screen point on this element's rectangle; a null camera reads screen space as world.
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* cam = nullptr) const;

    // Raised-text counter: changes each time the text changes, for animators bound to it.
    std::uint64_t textVersion() const { return textVersion_; }

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    void Relayout() const;
    LayoutSettings CurrentSettings() const;

    std::string text_;
    float fontSize_ = 36.0f;
    std::uint64_t textVersion_ = 0;
    // Layout cache.
    mutable std::vector<ParsedChar> parsed_;
    mutable std::uint64_t parsedVersion_ = ~std::uint64_t{0};
    mutable bool parsedRich_ = true;
    mutable LayoutSettings laidOutWith_;
    mutable std::uint64_t laidOutVersion_ = ~std::uint64_t{0};
    mutable TextInfo info_;
};

// The extra glyph meshes of a text: screen-space (under a canvas) and world-space kinds. Each
// holds the characters it draws.
class TextSubMeshUI : public Component {
public:
    std::vector<int> characters;
};

class TextSubMesh : public Component {
public:
    std::vector<int> characters;
};

// Per-character transforms of one text element, as drawn on top of its layout: offset, Euler
// rotation and scale about the character's centre, colour and alpha, and shifts of the four
// corners. When the element's text changes, every character starts again from rest.
class CharAnimator {
public:
    explicit CharAnimator(RichText* target);

    RichText* target() const { return target_.get(); }
    int characterCount();
    bool IsVisible(int i);

    Vector3 GetCharOffset(int i);
    void SetCharOffset(int i, Vector3 v);
    Vector3 GetCharRotation(int i);
    void SetCharRotation(int i, Vector3 euler);
    Vector3 GetCharScale(int i);
    void SetCharScale(int i, Vector3 s);
    void SetCharScale(int i, float uniform) { SetCharScale(i, Vector3{uniform, uniform, uniform}); }
    Color GetCharColor(int i);
    void SetCharColor(int i, Color c);
    float GetCharAlpha(int i) { return GetCharColor(i).a; }
    void SetCharAlpha(int i, float a);
    void ShiftCharVertices(int i, Vector3 topLeft, Vector3 topRight, Vector3 bottomRight, Vector3 bottomLeft);
    void ResetVerticesShift(int i);
    void ResetAllVerticesShifts();
    void ResetAllChars();

    // Bottom-left, top-left, top-right, bottom-right, in the element's local space, as drawn.
    std::array<Vector3, 4> GetCharCorners(int i);

    // Reads the text again now (it is read again by itself after a change).
    void Refresh();

private:
    struct CharState {
        Vector3 offset;
        Vector3 rotation;
        Vector3 scale{1.0f, 1.0f, 1.0f};
        Color color;
        std::array<Vector3, 4> shift{};  // bottom-left, top-left, top-right, bottom-right
    };
    bool Sync();
    CharState* At(int i);

    Ref<RichText> target_;
    std::uint64_t version_ = ~std::uint64_t{0};
    std::vector<CharState> chars_;
};

}  // namespace engine::text
