/*
 * Keeps a text element's layout up to date on demand, hands its sprites to child sub-meshes and
 * poses single characters. SetText only raises a version number; the work happens when textInfo()
 * is read, where Relayout parses, lays out or recolours as little as the change demands.
 * TextSystem visits the registered texts in the render phase and calls ForceMeshUpdate on those
 * with sprites. CharAnimator holds per-character state beside the layout and checks the same
 * version before each access, so its state is rebuilt once the text has changed.
 */
#include "engine/text/rich_text.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::text {

namespace {

// Equal in everything that moves characters (the colour only tints them).
bool SameGeometry(const LayoutSettings& a, const LayoutSettings& b) {
    // Any new setting that affects placement must be compared here too, or Relayout would go on
    // using the old layout after it changes.
    return a.fontSize == b.fontSize && a.autoSize == b.autoSize && a.fontSizeMin == b.fontSizeMin &&
           a.fontSizeMax == b.fontSizeMax && a.rect == b.rect && a.margin.x == b.margin.x &&
           a.margin.y == b.margin.y && a.margin.z == b.margin.z && a.margin.w == b.margin.w &&
           a.wordWrapping == b.wordWrapping && a.alignment == b.alignment;
}

bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Builds the sub-meshes of texts whose text changed, before drawing, as a renderer would.
struct TextSystem {
    TextSystem() {
        handle = Engine::Current().AddSystem(Phase::Render, order::CameraBrains - 40, [this] {
            // The loop runs over a copy of the list, so texts that register or leave while
            // sub-meshes are created do not disturb it.
            texts.Snapshot(scratch);
            for (RichText* t : scratch)
                if (t->isActiveAndEnabled() && t->textInfo().spriteCount > 0) t->ForceMeshUpdate();
        });
    }
    SystemHandle handle;
    ui::Registry<RichText> texts;
    std::vector<RichText*> scratch;  // kept: a steady frame allocates nothing
};

}  // namespace

void RichText::OnCreate() {
    ui::Graphic::OnCreate();
    Engine::Current().Service<TextSystem>();
}

void RichText::OnActivate() { Engine::Current().Service<TextSystem>().texts.Add(this); }

// Either lookup may give null, and then there is no registry to leave.
void RichText::OnDeactivate() {
    if (Engine* e = Engine::TryCurrent())
        if (auto* sys = e->FindService<TextSystem>()) sys->texts.Remove(this);
}

void RichText::SetText(std::string value) {
    // Setting the same text again keeps the version, and with it the cached layout and any running
    // character animation.
    if (value == text_) return;
    text_ = std::move(value);
    ++textVersion_;
}

// Gathered afresh for each Relayout, which compares the result with the last settings used, so
// changing a field needs no separate "dirty" mark.
LayoutSettings RichText::CurrentSettings() const {
    LayoutSettings s;
    s.fontSize = fontSize_;
    s.autoSize = enableAutoSizing;
    s.fontSizeMin = fontSizeMin;
    s.fontSizeMax = fontSizeMax;
    s.margin = margin;
    s.alignment = alignment;
    s.color = color;
    if (const ui::RectTransform* rt = rectTransform()) {
        s.rect = rt->rect();
        s.wordWrapping = enableWordWrapping;
    } else {
        // Without a rectangle there is nothing to wrap against.
        s.rect = Rect{};
        s.wordWrapping = false;
    }
    return s;
}

// Works in three levels: new text or a switched richText parses again, changed geometry lays out
// again, and a changed colour alone just tints. It is const because it touches nothing but caches.
void RichText::Relayout() const {
    if (parsedVersion_ != textVersion_ || parsedRich_ != richText) {
        // Plain text goes through the same parser, escaped first, so both modes yield the same
        // kind of entries.
        parsed_ = richText ? ParseMarkup(text_) : ParseMarkup(EscapeMarkup(text_));
        parsedVersion_ = textVersion_;
        parsedRich_ = richText;
        // Switching richText leaves textVersion_ as it was, so without this reset the check below
        // could keep the layout of the old characters.
        laidOutVersion_ = ~std::uint64_t{0};
    }
    LayoutSettings s = CurrentSettings();
    if (laidOutVersion_ == textVersion_ && SameGeometry(s, laidOutWith_)) {
        // Recolouring pairs characterInfo[i] with parsed_[i], so the layout must keep one entry
        // per parsed character, in order. If the element's alpha falls to 0.5, a tag colour with
        // alpha 0.8 becomes 0.4.
        if (SameColor(s.color, laidOutWith_.color)) return;
        // A fade only tints: the characters keep their places.
        for (std::size_t i = 0; i < info_.characterInfo.size(); ++i)
            info_.characterInfo[i].color = CharacterColor(parsed_[i], s.color);
        laidOutWith_.color = s.color;
        return;
    }
    info_ = LayoutText(parsed_, s);
    laidOutWith_ = s;
    laidOutVersion_ = textVersion_;
}

// The reference is to the cache, which a later call may overwrite; copy it to compare two layouts.
const TextInfo& RichText::textInfo() const {
    Relayout();
    return info_;
}

// With auto-sizing this can trigger a layout, because the size is one of its results.
float RichText::fontSize() const { return enableAutoSizing ? textInfo().fontSize : fontSize_; }

int RichText::shownCharacterCount() const {
    // With four characters, a limit of 10 gives 4 and a limit of -1 gives 0.
    return std::clamp(maxVisibleCharacters, 0, textInfo().characterCount);
}

std::string RichText::shownText() const {
    const TextInfo& info = textInfo();
    std::string out;
    const int n = shownCharacterCount();
    for (int i = 0; i < n; ++i) AppendUtf8(out, info.characterInfo[static_cast<std::size_t>(i)].character);
    return out;
}

// Puts the sprite indices into the first active child that has the right sub-mesh component, and
// creates such a child if none is found. Later calls then find and reuse it.
void RichText::ForceMeshUpdate() {
    const TextInfo& info = textInfo();
    if (info.spriteCount == 0) return;
    // Indices come from the address of each entry relative to the start of the vector, so the loop
    // must go by reference.
    std::vector<int> sprites;
    for (const CharacterInfo& c : info.characterInfo)
        if (c.isSprite) sprites.push_back(static_cast<int>(&c - info.characterInfo.data()));
    // A canvas among the parents decides which of the two component types is both looked for and
    // created.
    const bool screen = GetComponentInParent<ui::Canvas>() != nullptr;
    for (Transform* child : transform()->children()) {
        Entity* go = child->entity();
        if (!go->activeSelf()) continue;
        if (screen) {
            if (auto* m = go->GetComponent<TextSubMeshUI>()) {
                m->characters = sprites;
                return;
            }
        } else if (auto* m = go->GetComponent<TextSubMesh>()) {
            m->characters = sprites;
            return;
        }
    }
    Entity* go = ui::CreateUIObject(screen ? "SubMeshUI [sprites]" : "SubMesh [sprites]", transform());
    if (screen) go->AddComponent<TextSubMeshUI>()->characters = sprites;
    else go->AddComponent<TextSubMesh>()->characters = sprites;
}

bool RichText::ContainsScreenPoint(Vector2 screenPoint, const Camera* cam) const {
    return ui::RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, cam);
}

// ---------------------------------------------------------------------------------------------
CharAnimator::CharAnimator(RichText* target) : target_(target) { Sync(); }

// Rebuilds the states when the version or the count differs. The count is needed because switching
// richText keeps the version: a bold "hi" has two characters as markup and nine as plain text. A
// change of the element's colour alone is not picked up here; Refresh takes it.
bool CharAnimator::Sync() {
    RichText* t = target_.get();
    if (!t) {
        chars_.clear();
        return false;
    }
    const TextInfo& info = t->textInfo();
    if (version_ != t->textVersion() || chars_.size() != info.characterInfo.size()) {
        version_ = t->textVersion();
        chars_.assign(info.characterInfo.size(), CharState{});
        for (std::size_t i = 0; i < chars_.size(); ++i) chars_[i].color = info.characterInfo[i].color;
    }
    return true;
}

void CharAnimator::Refresh() {
    // A version the text does not have forces Sync to rebuild, which drops every offset, rotation,
    // scale and shift.
    version_ = ~std::uint64_t{0};
    Sync();
}

// The pointer is good until the next Sync, which may refill the vector. Null means that the target
// is gone or the index is out of range.
CharAnimator::CharState* CharAnimator::At(int i) {
    if (!Sync() || i < 0 || static_cast<std::size_t>(i) >= chars_.size()) return nullptr;
    return &chars_[static_cast<std::size_t>(i)];
}

int CharAnimator::characterCount() { return Sync() ? static_cast<int>(chars_.size()) : 0; }

bool CharAnimator::IsVisible(int i) {
    if (!At(i)) return false;
    // At has just synced, so the target exists and the index is valid for characterInfo as well.
    return target_->textInfo().characterInfo[static_cast<std::size_t>(i)].isVisible;
}

Vector3 CharAnimator::GetCharOffset(int i) {
    auto* c = At(i);
    return c ? c->offset : Vector3{};
}
void CharAnimator::SetCharOffset(int i, Vector3 v) {
    if (auto* c = At(i)) c->offset = v;
}
Vector3 CharAnimator::GetCharRotation(int i) {
    auto* c = At(i);
    return c ? c->rotation : Vector3{};
}
void CharAnimator::SetCharRotation(int i, Vector3 euler) {
    if (auto* c = At(i)) c->rotation = euler;
}
Vector3 CharAnimator::GetCharScale(int i) {
    auto* c = At(i);
    // The fallback is one rather than zero, so a caller that multiplies by it changes nothing.
    return c ? c->scale : Vector3::one;
}
void CharAnimator::SetCharScale(int i, Vector3 s) {
    if (auto* c = At(i)) c->scale = s;
}
Color CharAnimator::GetCharColor(int i) {
    auto* c = At(i);
    return c ? c->color : Color::clear;
}
void CharAnimator::SetCharColor(int i, Color col) {
    if (auto* c = At(i)) c->color = col;
}
void CharAnimator::SetCharAlpha(int i, float a) {
    if (auto* c = At(i)) c->color.a = a;
}

void CharAnimator::ShiftCharVertices(int i, Vector3 topLeft, Vector3 topRight, Vector3 bottomRight, Vector3 bottomLeft) {
    // Stored in the corner order GetCharCorners uses, which differs from the order of the
    // parameters.
    if (auto* c = At(i)) c->shift = {bottomLeft, topLeft, topRight, bottomRight};
}
void CharAnimator::ResetVerticesShift(int i) {
    if (auto* c = At(i)) c->shift = {};
}
void CharAnimator::ResetAllVerticesShifts() {
    if (!Sync()) return;
    for (CharState& c : chars_) c.shift = {};
}
void CharAnimator::ResetAllChars() { Refresh(); }

// Scales and then rotates each corner about the box's centre, then adds the offset and the
// corner's shift, which are therefore neither scaled nor turned. For a box from (0, 0) to (10, 20)
// at scale 2 and no rotation, the top right goes from (10, 20) to (15, 30), and an offset of (0,
// 3) makes it (15, 33).
std::array<Vector3, 4> CharAnimator::GetCharCorners(int i) {
    CharState* c = At(i);
    if (!c) return {};
    // Reading textInfo() does not sync the animator, so c stays valid here.
    const CharacterInfo& ci = target_->textInfo().characterInfo[static_cast<std::size_t>(i)];
    const std::array<Vector3, 4> rest{ci.bottomLeft, ci.topLeft, ci.topRight, ci.bottomRight};
    const Vector3 centre = (ci.bottomLeft + ci.topRight) * 0.5f;
    const Quaternion q = Quaternion::Euler(c->rotation);
    std::array<Vector3, 4> out;
    for (std::size_t k = 0; k < 4; ++k)
        out[k] = q * Vector3::Scale(rest[k] - centre, c->scale) + centre + c->offset + c->shift[k];
    return out;
}

}  // namespace engine::text
