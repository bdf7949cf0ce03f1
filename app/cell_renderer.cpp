/*
 * Draws the running scene and its UI into a grid of character cells, and lists the texts and
 * pointer targets a frame shows. Render runs passes that build on each other: world colliders and
 * texts first, then the canvases in drawing order, then target resolution. While the canvases are
 * walked, graphics that take hits go into hits_ and what belongs to one pointer handler gathers in
 * candidates_; ResolveTargets reads both, so it has to come last. Screen coordinates have y
 * upwards while cell rows count downwards, and Painter converts between them.
 */
#include "app/cell_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <typeinfo>
#include <unordered_map>

#include "engine/camera/camera.hpp"
#include "engine/physics/physics.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/events.hpp"

namespace app {

using engine::Camera;
using engine::Color;
using engine::Entity;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::text::HorizontalAlignment;

namespace {

struct CellRect {
    int c0 = 0, r0 = 0, c1 = 0, r1 = 0;  // half-open
    int width() const { return c1 - c0; }
    int height() const { return r1 - r0; }
};

struct Glyph {
    char32_t ch = U' ';
    Rgb colour = 0;
    float alpha = 1.0f;
    bool bold = false;
    bool shown = true;
    HorizontalAlignment align = HorizontalAlignment::Left;
};

// GlyphWidth gives these one column, even the ideographic space 0x3000 that CellWidth counts as
// two.
bool IsBlank(char32_t c) { return c == U' ' || c == U'\t' || c == 0x00A0 || c == 0x3000; }

// How strongly a character of this opacity shows over what lies under it: faint ones stay legible.
float Strength(float alpha) { return 0.35f + 0.65f * std::clamp(alpha, 0.0f, 1.0f); }

Color Tinted(Color c, Color tint) { return {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a}; }

// What a component is, for the walk: worked out once per dynamic type (a cast is a string
// comparison per class tried), then read from the type.
enum Kind : std::uint8_t {
    // Bits, because one component can be several of these at once: a rich text is also a graphic,
    // and a graphic may handle pointer events.
    kGraphic = 1, kCanvas = 2, kGroup = 4, kHandler = 8, kRichText = 16, kPlainText = 32, kImage = 64, kRect = 128
};

bool TakesPointerEventsItself(const engine::Component* c);

std::uint8_t KindOf(const engine::Component* c) {
    static std::unordered_map<const std::type_info*, std::uint8_t> known;
    const std::type_info* type = &typeid(*c);
    if (auto it = known.find(type); it != known.end()) return it->second;
    std::uint8_t k = 0;
    if (dynamic_cast<const engine::ui::Graphic*>(c)) k |= kGraphic;
    if (dynamic_cast<const engine::ui::Canvas*>(c)) k |= kCanvas;
    if (dynamic_cast<const engine::ui::CanvasGroup*>(c)) k |= kGroup;
    if (TakesPointerEventsItself(c)) k |= kHandler;
    if (dynamic_cast<const engine::text::RichText*>(c)) k |= kRichText;
    if (dynamic_cast<const engine::ui::Text*>(c)) k |= kPlainText;
    if (dynamic_cast<const engine::ui::Image*>(c)) k |= kImage;
    if (dynamic_cast<const engine::ui::RectTransform*>(c)) k |= kRect;
    known.emplace(type, k);
    return k;
}

bool TakesPointerEventsItself(const engine::Component* c) {
    using namespace engine::ui;
    return dynamic_cast<const IPointerClickHandler*>(c) || dynamic_cast<const IPointerDownHandler*>(c) ||
           dynamic_cast<const IPointerEnterHandler*>(c) || dynamic_cast<const IPointerUpHandler*>(c) ||
           dynamic_cast<const IPointerExitHandler*>(c);
}

// Disabled and destroyed components do not count, so an object whose handlers are switched off
// passes the search on to its parents in PointerHandlerOf.
bool TakesPointerEvents(const Entity* go) {
    for (const auto& c : go->components())
        if (c->enabled() && !c->destroyed() && (KindOf(c.get()) & kHandler)) return true;
    return false;
}

// The screen bounds of a rectangle given in the transform's local space; false when a corner lies
// behind the camera.
bool ScreenBounds(const engine::Transform* t, Rect local, const Camera* cam, Rect& out) {
    const Vector3 corners[4] = {{local.xMin(), local.yMin(), 0.0f},
                                {local.xMin(), local.yMax(), 0.0f},
                                {local.xMax(), local.yMax(), 0.0f},
                                {local.xMax(), local.yMin(), 0.0f}};
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    const engine::Matrix4x4 toWorld = t->localToWorldMatrix();
    // The four corners are projected one by one because a rotated or tilted rectangle can have its
    // extremes at any of them.
    for (int i = 0; i < 4; ++i) {
        Vector3 p = toWorld.MultiplyPoint3x4(corners[i]);
        // Without a camera the world coordinates are taken as screen coordinates.
        if (cam) {
            p = cam->WorldToScreenPoint(p);
            // Written as a negation so that a NaN depth is rejected as well.
            if (!(p.z > 0.0f)) return false;
        }
        if (i == 0 || p.x < x0) x0 = p.x;
        if (i == 0 || p.x > x1) x1 = p.x;
        if (i == 0 || p.y < y0) y0 = p.y;
        if (i == 0 || p.y > y1) y1 = p.y;
    }
    out = Rect::MinMaxRect(x0, y0, x1, y1);
    return true;
}

// The lines `glyphs` wrap into at `width` columns: [begin, end) index ranges; "\n" breaks a line,
// a word too long for a line breaks where it overflows.
struct Line {
    int begin = 0, end = 0;
};

int GlyphWidth(char32_t c) { return IsBlank(c) ? 1 : CellWidth(c); }

// Greedy wrapping in one pass: `used` is the width of the line so far and lastBlank the last place
// to break it. "ab cde" at width 4 overflows at d, so the line [0,2) is cut at the blank, begin
// moves to 3 and c is counted again; the second line is [3,6).
void Wrap(const std::vector<Glyph>& glyphs, int width, std::vector<Line>& lines) {
    lines.clear();
    const int n = static_cast<int>(glyphs.size());
    int begin = 0, used = 0, lastBlank = -1;
    for (int i = 0; i < n; ++i) {
        const char32_t ch = glyphs[static_cast<std::size_t>(i)].ch;
        if (ch == U'\n' || ch == U'\r') {
            lines.push_back({begin, i});
            begin = i + 1;
            used = 0;
            lastBlank = -1;
            continue;
        }
        const int w = GlyphWidth(ch);
        // Blanks do not cause a break and may hang past the edge, to be trimmed when drawn. The
        // used > 0 test lets a character wider than the whole line stand alone instead of
        // producing empty lines.
        if (!IsBlank(ch) && used > 0 && used + w > width) {
            if (lastBlank >= begin) {
                lines.push_back({begin, lastBlank});
                begin = lastBlank + 1;
            } else {
                lines.push_back({begin, i});
                begin = i;
            }
            used = 0;
            for (int j = begin; j < i; ++j) used += GlyphWidth(glyphs[static_cast<std::size_t>(j)].ch);
            lastBlank = -1;
        }
        if (IsBlank(ch)) lastBlank = i;
        used += w;
    }
    // An empty text still yields one empty line, while a trailing line break adds no line after
    // it.
    if (begin < n || lines.empty()) lines.push_back({begin, n});
}

}  // namespace

namespace {

// Per-frame drawing state shared by the passes.
struct Painter {
    CellGrid& grid;
    // May be smaller than the grid's height; the passes draw above this row and leave the rest
    // blank.
    int rows;
    float sx, sy;
    std::vector<Line> lines;  // reused

    float ColOf(float x) const { return x * static_cast<float>(grid.width()) / sx; }
    // Flips the axis: with sy = 1080 and 24 rows, y = 1080 is row 0 and y = 270 is row 18.
    float RowOf(float y) const { return (sy - y) * static_cast<float>(rows) / sy; }

    // A screen rectangle as cells: edges rounded to the nearest cell boundary, at least one cell.
    CellRect Cells(Rect r) const {
        CellRect c;
        // Rounding boundaries instead of sizes lets rectangles that share an edge on screen share
        // it in cells too. A span from 10.2 to 10.4 rounds to 10 and 10 and is widened to one
        // cell.
        c.c0 = static_cast<int>(std::lround(ColOf(r.xMin())));
        c.c1 = static_cast<int>(std::lround(ColOf(r.xMax())));
        c.r0 = static_cast<int>(std::lround(RowOf(r.yMax())));
        c.r1 = static_cast<int>(std::lround(RowOf(r.yMin())));
        if (c.c1 <= c.c0) c.c1 = c.c0 + 1;
        if (c.r1 <= c.r0) c.r1 = c.r0 + 1;
        return c;
    }
    bool OffGrid(const CellRect& c) const { return c.c1 <= 0 || c.r1 <= 0 || c.c0 >= grid.width() || c.r0 >= rows; }

    void Fill(CellRect c, Rgb colour, float alpha) {
        const int c0 = std::max(0, c.c0), c1 = std::min(grid.width(), c.c1);
        const int r0 = std::max(0, c.r0), r1 = std::min(rows, c.r1);
        const Blend blend(colour, alpha);
        for (int r = r0; r < r1; ++r)
            for (int col = c0; col < c1; ++col) {
                Cell& cell = grid.at(col, r);
                cell.bg = blend(cell.bg);
                // The character's colour is blended along with the background, so text under a
                // translucent box fades with it.
                cell.fg = blend(cell.fg);
                // What lies under an opaque box is hidden by it.
                if (alpha > 0.85f && cell.ch != 0) cell.ch = U' ';
            }
    }

    void Frame(CellRect c, Rgb colour, float alpha) {
        auto put = [&](int col, int row, char32_t ch) {
            if (!grid.Contains(col, row) || row >= rows) return;
            Cell& cell = grid.at(col, row);
            grid.Put(col, row, ch, Mix(cell.bg, colour, Strength(alpha)), cell.bg, cell.attr);
        };
        const int right = c.c1 - 1, bottom = c.r1 - 1;
        if (c.height() == 1) {
            for (int col = c.c0; col <= right; ++col) put(col, c.r0, U'─');
            return;
        }
        if (c.width() == 1) {
            for (int r = c.r0; r <= bottom; ++r) put(c.c0, r, U'│');
            return;
        }
        for (int col = c.c0 + 1; col < right; ++col) {
            put(col, c.r0, U'─');
            put(col, bottom, U'─');
        }
        for (int r = c.r0 + 1; r < bottom; ++r) {
            put(c.c0, r, U'│');
            put(right, r, U'│');
        }
        put(c.c0, c.r0, U'┌');
        put(right, c.r0, U'┐');
        put(c.c0, bottom, U'└');
        put(right, bottom, U'┘');
    }

    // Draws wrapped glyphs in `c` with the vertical alignment (0 top, 1 middle, 2 bottom); a text
    // with more lines than the rectangle holds runs past it. Sets the first cell drawn.
    void Text(const std::vector<Glyph>& glyphs, CellRect c, int vertical, int& firstCol, int& firstRow) {
        const int width = std::max(1, c.width());
        Wrap(glyphs, width, lines);
        const int n = static_cast<int>(lines.size());
        int top = c.r0;
        // Floor and not truncation: three lines in a rectangle of two rows give -0.5, which has to
        // become -1 so that the surplus line lies above; truncation would give 0.
        if (vertical == 1) top = c.r0 + static_cast<int>(std::floor((c.height() - n) / 2.0f));
        if (vertical == 2) top = c.r1 - n;
        for (int k = 0; k < n; ++k) {
            const int row = top + k;
            if (row < 0 || row >= rows) continue;
            const Line& line = lines[static_cast<std::size_t>(k)];
            int end = line.end;
            while (end > line.begin && IsBlank(glyphs[static_cast<std::size_t>(end - 1)].ch)) --end;
            if (end <= line.begin) continue;
            int used = 0;
            for (int j = line.begin; j < end; ++j) used += GlyphWidth(glyphs[static_cast<std::size_t>(j)].ch);
            int col = c.c0;
            // The first glyph decides for the whole line. A line wider than the rectangle gets no
            // offset, so it starts at the left edge and runs over to the right.
            switch (glyphs[static_cast<std::size_t>(line.begin)].align) {
                case HorizontalAlignment::Center: col += std::max(0, (width - used) / 2); break;
                case HorizontalAlignment::Right: col += std::max(0, width - used); break;
                default: break;
            }
            for (int j = line.begin; j < end; ++j) {
                const Glyph& g = glyphs[static_cast<std::size_t>(j)];
                const int w = GlyphWidth(g.ch);
                // A blank of the text leaves what is under it; an empty cell takes the text's
                // colour, so that a terminal need not switch colours for every gap between words.
                if (IsBlank(g.ch) && grid.Contains(col, row) && grid.at(col, row).ch == U' ' && g.shown)
                    grid.at(col, row).fg = g.colour;
                // Hidden or too faint glyphs are not drawn but still move `col` on, so a text
                // being revealed character by character keeps its letters in place.
                if (!IsBlank(g.ch) && w > 0 && g.shown && g.alpha >= kFaintestAlpha && grid.Contains(col, row)) {
                    Cell& cell = grid.at(col, row);
                    const Rgb bg = cell.bg;
                    if (grid.Put(col, row, g.ch, Mix(bg, g.colour, Strength(g.alpha)), bg, g.bold ? kBold : 0) &&
                        firstCol < 0) {
                        firstCol = col;
                        firstRow = row;
                    }
                }
                col += w;
            }
        }
    }
};

// The glyphs of a rich-text element, as drawn: tag colours, the element's tint and opacity (its
// groups' included), bold, the visible-character limit.
float RichGlyphs(const engine::text::RichText& t, Color drawn, std::vector<Glyph>& out) {
    out.clear();
    const auto& info = t.textInfo();
    // Dividing by the element's own alpha leaves what its surroundings add, to be applied on top
    // of the character's alpha: 0.25 drawn over 0.5 own gives a factor of 0.5. An own alpha of 0
    // gives 0 and hides the text.
    const float factor = t.color.a > 0.0f ? drawn.a / t.color.a : 0.0f;
    const int shown = t.shownCharacterCount();
    out.reserve(info.characterInfo.size());
    for (std::size_t i = 0; i < info.characterInfo.size(); ++i) {
        const auto& ci = info.characterInfo[i];
        Glyph g;
        g.ch = ci.isSprite ? U'•' : ci.character;
        g.colour = ToRgb(Tinted(ci.color, t.tint));
        g.alpha = ci.color.a * factor;
        g.bold = ci.bold;
        // Characters past the visible limit are kept as hidden glyphs, since leaving them out
        // would change wrapping and centring while the text is revealed.
        g.shown = static_cast<int>(i) < shown;
        const auto line = static_cast<std::size_t>(ci.lineNumber);
        // A line number outside lineInfo, negative ones included through the unsigned cast, falls
        // back to the element's own alignment.
        g.align = line < info.lineInfo.size() ? info.lineInfo[line].alignment : HorizontalOf(t.alignment);
        out.push_back(g);
    }
    return drawn.a;
}

float PlainGlyphs(const engine::ui::Text& t, Color drawn, std::vector<Glyph>& out, int& vertical) {
    out.clear();
    // The anchor counts in rows of three: 5 gives 5 / 3 = 1, the middle, and 5 % 3 = 2, right.
    const int anchor = static_cast<int>(t.alignment);
    vertical = anchor / 3;
    const HorizontalAlignment align = anchor % 3 == 1   ? HorizontalAlignment::Center
                                      : anchor % 3 == 2 ? HorizontalAlignment::Right
                                                        : HorizontalAlignment::Left;
    for (char32_t c : engine::text::DecodeUtf8(t.text())) {
        Glyph g;
        g.ch = c;
        g.colour = ToRgb(drawn);
        g.alpha = drawn.a;
        g.align = align;
        out.push_back(g);
    }
    return drawn.a;
}

}  // namespace

// Falls back to the last camera in the list when there is no main one. On null, Render draws the
// canvases alone.
Camera* RenderingCamera() {
    if (Camera* main = Camera::main()) return main;
    auto all = Camera::allCameras();
    return all.empty() ? nullptr : all.back();
}

Entity* PointerHandlerOf(Entity* go) {
    for (engine::Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (TakesPointerEvents(t->entity())) return t->entity();
    return nullptr;
}

void CellRenderer::Reset(CellGrid& grid, int rows) {
    grid_ = &grid;
    rows_ = rows < 0 ? grid.height() : std::min(rows, grid.height());
    // At least 1, as the conversions to cells divide by these.
    sx_ = static_cast<float>(std::max(1, engine::Screen::width()));
    sy_ = static_cast<float>(std::max(1, engine::Screen::height()));
    candidates_.clear();
    hits_.clear();
    grid.Clear();
}

FrameView CellRenderer::Render(CellGrid& grid, int rows) {
    Reset(grid, rows);
    FrameView view;
    const Camera* cam = RenderingCamera();
    // The scene comes before the canvases so that the UI is drawn over it. With no camera, or when
    // the covering callback says so, it is skipped and its colliders do not become targets.
    if (cam && !(sceneCovered_ && sceneCovered_())) {
        DrawColliders(view, cam);
        DrawWorldTexts(view, cam);
    }
    DrawCanvases(view);
    ResolveTargets(view);
    return view;
}

void CellRenderer::DrawColliders(FrameView& view, const Camera* cam) {
    Painter p{*grid_, rows_, sx_, sy_, {}};
    for (engine::Collider* c : engine::Object::FindAll<engine::Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        // tapTarget_ is optional and can name objects that have no pointer handler; others need
        // one of their own, as parents are not searched here.
        const bool tap = tapTarget_ && tapTarget_(c->entity());
        if (!tap && !TakesPointerEvents(c->entity())) continue;
        Vector3 centre;
        if (auto* s = dynamic_cast<engine::SphereCollider*>(c)) centre = s->center;
        else if (auto* b = dynamic_cast<engine::BoxCollider*>(c)) centre = b->center;
        else if (auto* k = dynamic_cast<engine::CapsuleCollider*>(c)) centre = k->center;
        const Vector3 s = cam->WorldToScreenPoint(c->transform()->TransformPoint(centre));
        if (!(s.z > 0.0f) || s.x < 0.0f || s.y < 0.0f || s.x > sx_ || s.y > sy_) continue;
        const int col = std::clamp(static_cast<int>(p.ColOf(s.x)), 0, grid_->width() - 1);
        // y = 0 maps to row rows_, one past the end, so the clamp brings it back to the last row.
        const int row = std::clamp(static_cast<int>(p.RowOf(s.y)), 0, std::max(0, rows_ - 1));
        if (rows_ == 0) continue;
        grid_->Put(col, row, U'◆', 0xE0C060u, grid_->at(col, row).bg, kBold);
        grid_->Print(col + 2, row, c->entity()->name(), 0xA0A0A0u, kNoColour);
        // World targets go into the view directly, without the hit test that ResolveTargets
        // applies to UI candidates.
        Target t;
        t.id = c->entity()->GetInstanceID();
        t.entity = c->entity();
        t.point = {s.x, s.y};
        t.col = col;
        t.row = row;
        t.inWorld = true;
        t.tap = tap;
        t.text = c->entity()->name();
        view.targets.push_back(std::move(t));
    }
}

void CellRenderer::DrawWorldTexts(FrameView& view, const Camera* cam) {
    Painter p{*grid_, rows_, sx_, sy_, {}};
    std::vector<Glyph> glyphs;
    for (auto* t : engine::Object::FindAll<engine::text::RichText>()) {
        // Texts on a canvas are drawn by the canvas walk; taking them here too would list them
        // twice.
        if (!t->isActiveAndEnabled() || t->canvas()) continue;
        auto* rt = t->rectTransform();
        if (!rt) continue;
        Rect r = rt->rect();
        r = Rect::MinMaxRect(r.xMin() + t->margin.x, r.yMin() + t->margin.w, r.xMax() - t->margin.z,
                             r.yMax() - t->margin.y);
        Rect screen;
        if (!ScreenBounds(rt, r, cam, screen)) continue;
        const CellRect cells = p.Cells(screen);
        if (p.OffGrid(cells)) continue;
        const float alpha = RichGlyphs(*t, t->drawnColor(), glyphs);
        int col = -1, row = -1;
        p.Text(glyphs, cells, engine::text::VerticalOf(t->alignment), col, row);
        std::string shown = t->shownText();
        // Texts too faint to read are left out of the list. The trailing 0 means no target, since
        // no handler is looked up for world texts.
        if (alpha >= kFaintestAlpha && !shown.empty())
            view.texts.push_back({t->GetInstanceID(), std::move(shown),
                                  t->shownCharacterCount() >= t->characterCount(), alpha, 0});
    }
}

// One walk per root canvas in drawing order, carrying down what the parents decide (the canvas
// being on, the groups' opacity and hit blocking, the object that takes the pointer events), so that
// nothing is looked up again per graphic.
struct CellRenderer::Walk {
    CellRenderer& r;
    FrameView& view;
    Painter painter;
    std::vector<Glyph> glyphs;
    // Maps a handler's instance id to an index into candidates_; a pointer would be lost when that
    // vector grows.
    std::unordered_map<std::int64_t, std::size_t> byHandler;

    struct State {
        const Camera* cam = nullptr;
        float alpha = 1.0f;
        bool blocks = true;
        Entity* handler = nullptr;
    };

    // The returned reference holds until the next new candidate is added, so Draw fetches it once
    // and finishes with it.
    Candidate& CandidateOf(Entity* handler) {
        const std::int64_t id = handler->GetInstanceID();
        auto it = byHandler.find(id);
        if (it != byHandler.end()) return r.candidates_[it->second];
        byHandler.emplace(id, r.candidates_.size());
        Candidate c;
        c.handler = handler;
        c.id = id;
        r.candidates_.push_back(std::move(c));
        return r.candidates_.back();
    }

    // `st` is passed by value: what this object changes reaches its children and not its siblings.
    // An object is drawn before its children, which gives the back-to-front order that hits_
    // depends on.
    void Visit(const engine::Transform* t, State st) {
        Entity* go = t->entity();
        if (!go->activeInHierarchy()) return;
        const Vector3 scale = t->localScale();
        if (scale.x == 0.0f || scale.y == 0.0f) return;  // nothing below has an area on screen
        bool groupsSeen = false, ignoreParents = false, groupBlocks = true;
        float groupAlpha = 1.0f;
        // Graphics are collected first and drawn after the loop, because a group, handler or
        // disabled canvas further on in the component list has to affect them as well.
        std::vector<engine::ui::Graphic*> graphics;
        for (const auto& c : go->components()) {
            engine::Component* comp = c.get();
            if (comp->destroyed()) continue;
            const std::uint8_t kind = KindOf(comp);
            if (kind & kCanvas) {
                // A disabled canvas hides its subtree, as it takes no hits either.
                if (!comp->enabled()) return;
            }
            if ((kind & kGraphic) && comp->enabled()) graphics.push_back(static_cast<engine::ui::Graphic*>(comp));
            if ((kind & kGroup) && comp->enabled()) {
                auto* grp = static_cast<engine::ui::CanvasGroup*>(comp);
                groupsSeen = true;
                groupAlpha *= grp->alpha;
                groupBlocks = groupBlocks && grp->blocksRaycasts;
                ignoreParents = ignoreParents || grp->ignoreParentGroups;
            }
            if ((kind & kHandler) && comp->enabled()) st.handler = go;
        }
        if (groupsSeen) {
            // With 0.5 from above and a group alpha of 0.8 the result is 0.4; a group that ignores
            // its parents restarts from 1 and gives 0.8.
            st.alpha = (ignoreParents ? 1.0f : st.alpha) * groupAlpha;
            st.blocks = (ignoreParents ? true : st.blocks) && groupBlocks;
        }
        for (engine::ui::Graphic* g : graphics) Draw(*g, st);
        for (const engine::Transform* child : t->children()) Visit(child, st);
    }

    void Draw(engine::ui::Graphic& g, const State& st) {
        if (!(KindOf(g.transform()) & kRect)) return;
        auto* rt = static_cast<engine::ui::RectTransform*>(g.transform());
        Color drawn = g.color * g.tint;
        drawn.a *= g.canvasAlpha * st.alpha;
        const std::uint8_t kind = KindOf(&g);
        auto* rich = (kind & kRichText) ? static_cast<engine::text::RichText*>(&g) : nullptr;
        auto* label = (kind & kPlainText) ? static_cast<engine::ui::Text*>(&g) : nullptr;
        const bool textGraphic = rich || label;
        Rect local = rt->rect();
        if (rich)
            local = Rect::MinMaxRect(local.xMin() + rich->margin.x, local.yMin() + rich->margin.w,
                                     local.xMax() - rich->margin.z, local.yMax() - rich->margin.y);
        // Recorded before the bounds checks, so a graphic that is invisible or off the grid still
        // covers what lies beneath it in the hit test.
        if (g.raycastTarget && st.blocks) r.hits_.push_back({&g, st.cam, st.handler});
        Rect screen;
        if (!ScreenBounds(rt, local, st.cam, screen)) return;
        const CellRect cells = painter.Cells(screen);
        // Stays 0 for a graphic off the grid or of a kind that is not drawn here, which then
        // cannot make its target count as visible.
        float alpha = 0.0f;
        int firstCol = -1, firstRow = -1;
        std::string shown;
        bool complete = false;
        if (!painter.OffGrid(cells)) {
            if (rich) {
                alpha = RichGlyphs(*rich, drawn, glyphs);
                painter.Text(glyphs, cells, engine::text::VerticalOf(rich->alignment), firstCol, firstRow);
                shown = rich->shownText();
                complete = rich->shownCharacterCount() >= rich->characterCount();
            } else if (label) {
                int vertical = 0;
                alpha = PlainGlyphs(*label, drawn, glyphs, vertical);
                painter.Text(glyphs, cells, vertical, firstCol, firstRow);
                shown = label->text();
                complete = true;
            } else if (kind & kImage) {
                alpha = drawn.a;
                DrawImage(static_cast<engine::ui::Image&>(g), cells, drawn);
            }
        }
        const bool readable = textGraphic && alpha >= kFaintestAlpha && !shown.empty();
        if (readable)
            view.texts.push_back({g.GetInstanceID(), shown, complete, alpha, st.handler ? st.handler->GetInstanceID() : 0});
        if (!st.handler) return;
        // What a target shows counts towards it whether or not it takes the hits itself.
        Candidate* cand = nullptr;
        if (g.raycastTarget && st.blocks) {
            cand = &CandidateOf(st.handler);
            // A zero size marks a candidate without an area yet; after that the area grows to the
            // union of the handler's hit graphics.
            if (cand->screen.width == 0.0f && cand->screen.height == 0.0f) cand->screen = screen;
            else
                cand->screen = Rect::MinMaxRect(std::min(cand->screen.xMin(), screen.xMin()),
                                                std::min(cand->screen.yMin(), screen.yMin()),
                                                std::max(cand->screen.xMax(), screen.xMax()),
                                                std::max(cand->screen.yMax(), screen.yMax()));
        } else if (textGraphic) {
            cand = &CandidateOf(st.handler);  // its hit graphic may come later in drawing order
        } else {
            return;
        }
        // The strongest part decides, so a fully transparent hit area with a readable label is
        // still a target.
        cand->alpha = std::max(cand->alpha, alpha);
        if (readable) {
            if (!cand->text.empty()) cand->text += " ";
            cand->text += shown;
            if (cand->labelCol < 0 && firstCol >= 0) {
                cand->labelCol = firstCol;
                cand->labelRow = firstRow;
            }
        }
    }

    void DrawImage(const engine::ui::Image& image, const CellRect& cells, Color c) {
        if (c.a < 0.03f) return;
        CellRect area = cells;
        const float fill = image.fillAmount();
        if (image.type == engine::ui::Image::Type::Filled) {
            using M = engine::ui::Image::FillMethod;
            if (image.fillMethod == M::Horizontal) {
                // 20 cells at a fill of 0.25 give 5; origin 1 keeps the right-hand 5, otherwise
                // the left-hand ones stay.
                const int w = static_cast<int>(std::lround(static_cast<float>(cells.width()) * fill));
                if (image.fillOrigin == 1) area.c0 = area.c1 - w;
                else area.c1 = area.c0 + w;
            } else if (image.fillMethod == M::Vertical) {
                const int h = static_cast<int>(std::lround(static_cast<float>(cells.height()) * fill));
                // Rows count downwards, so origin 1 keeps the upper rows and fills from the top.
                if (image.fillOrigin == 1) area.r1 = area.r0 + h;
                else area.r0 = area.r1 - h;
            } else if (fill <= 0.0f) {
                // Other fill methods have no cell form: the whole area is drawn unless the fill is
                // zero.
                return;
            }
        }
        if (area.width() <= 0 || area.height() <= 0) return;
        // A sliced image without its centre is a border, so what lies inside it stays visible.
        if (image.type == engine::ui::Image::Type::Sliced && !image.fillCenter) painter.Frame(area, ToRgb(c), c.a);
        else painter.Fill(area, ToRgb(c), c.a);
    }
};

void CellRenderer::DrawCanvases(FrameView& view) {
    auto* ui = engine::ui::UISystem::Find();
    if (!ui) return;
    std::vector<engine::ui::Canvas*> roots;
    for (engine::ui::Canvas* c : ui->canvases.Live())
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // The drawing order of the UI: world and camera canvases, then overlays, each by sorting order.
    auto rank = [](const engine::ui::Canvas* c) { return c->renderMode == engine::ui::RenderMode::ScreenSpaceOverlay ? 1 : 0; };
    // Stable, so canvases of equal rank and order keep the order of the live list. An overlay of
    // order 0 lies above a camera canvas of order 10, as rank is compared first.
    std::stable_sort(roots.begin(), roots.end(), [&](const engine::ui::Canvas* a, const engine::ui::Canvas* b) {
        if (rank(a) != rank(b)) return rank(a) < rank(b);
        return a->sortingOrder < b->sortingOrder;
    });
    // One walk serves every root, so a handler whose graphics lie on several canvases gathers them
    // in one candidate.
    Walk walk{*this, view, Painter{*grid_, rows_, sx_, sy_, {}}, {}, {}};
    for (engine::ui::Canvas* c : roots) {
        Walk::State st;
        st.cam = c->eventCamera();
        // The walk begins at the canvas, so what the objects above it contribute is fetched once
        // here: group alpha, hit blocking and the handler.
        if (const engine::Transform* above = c->transform()->parent()) {
            st.alpha = engine::ui::GroupsAlpha(above->entity());
            st.blocks = engine::ui::GroupsBlockRaycasts(above->entity());
            st.handler = PointerHandlerOf(above->entity());
        }
        walk.Visit(c->transform(), st);
    }
}

void CellRenderer::ResolveTargets(FrameView& view) {
    Painter p{*grid_, rows_, sx_, sy_, {}};
    // The UI's own hit test over what this frame drew: the topmost graphic taking hits there.
    auto handlerAt = [this](Vector2 point) -> Entity* {
        // Backwards, because the graphic drawn last lies on top. One without a handler returns
        // null and so hides the targets beneath it.
        for (auto it = hits_.rbegin(); it != hits_.rend(); ++it)
            if (it->graphic->Raycast(point, it->cam)) return it->handler;
        return nullptr;
    };
    for (Candidate& c : candidates_) {
        Entity* handler = c.handler.get();
        // Candidates with no hit graphic have no area and are dropped here, though their texts
        // stay in the view.
        if (!handler || c.alpha < kFaintestAlpha || (c.screen.width <= 0.0f && c.screen.height <= 0.0f)) continue;
        // The first of a few points inside it where the UI's own hit test finds it on top.
        const Rect& r = c.screen;
        // The centre is tried first, then points a quarter in from each side, so a target with its
        // middle covered can still be found. For 200 x 100 at the origin these are (100,50),
        // (50,50), (150,50), (100,25) and (100,75).
        const Vector2 samples[] = {
            r.center(),
            {r.xMin() + r.width * 0.25f, r.yMin() + r.height * 0.5f},
            {r.xMin() + r.width * 0.75f, r.yMin() + r.height * 0.5f},
            {r.xMin() + r.width * 0.5f, r.yMin() + r.height * 0.25f},
            {r.xMin() + r.width * 0.5f, r.yMin() + r.height * 0.75f},
        };
        const Vector2* found = nullptr;
        // Handlers are compared, not graphics, so a child's graphic lying on top of its own target
        // still counts as that target.
        for (const Vector2& s : samples)
            if (handlerAt(s) == handler) {
                found = &s;
                break;
            }
        if (!found) continue;
        const CellRect cells = p.Cells(c.screen);
        Target t;
        t.id = c.id;
        t.entity = handler;
        t.point = *found;
        // The label's cell if one was drawn, otherwise the left edge and the middle row: rows 4 to
        // 6, with r0 = 4 and r1 = 7, give (4 + 7 - 1) / 2 = 5.
        t.col = c.labelCol >= 0 ? c.labelCol : std::max(0, cells.c0);
        t.row = c.labelCol >= 0 ? c.labelRow : std::clamp((cells.r0 + cells.r1 - 1) / 2, 0, std::max(0, rows_ - 1));
        t.text = c.text.empty() ? handler->name() : c.text;
        view.targets.push_back(std::move(t));
    }
    // Texts count as part of a target only when it is one.
    for (DrawnText& d : view.texts) {
        // Runs after the targets are settled, as a handler's texts were tagged before it was known
        // whether a point on it could be hit.
        if (d.targetId == 0) continue;
        const bool isTarget = std::any_of(view.targets.begin(), view.targets.end(),
                                          [&](const Target& t) { return t.id == d.targetId; });
        if (!isTarget) d.targetId = 0;
    }
}

}  // namespace app
