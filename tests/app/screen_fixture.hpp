#pragma once
// Small screens for the player's tests: an engine on an 800 x 480 screen (20 x 40 pixels a cell on
// a 40 x 12 grid), with helpers that place interface elements in screen pixels.

#include <string>
#include <vector>

#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/text/rich_text.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/events.hpp"
#include "engine/ui/rect_transform.hpp"

namespace app_test {

using namespace engine;

// Records the pointer events it gets, in order.
class PointerRecorder : public Component,
                        public ui::IPointerEnterHandler,
                        public ui::IPointerExitHandler,
                        public ui::IPointerDownHandler,
                        public ui::IPointerUpHandler,
                        public ui::IPointerClickHandler {
public:
    std::vector<std::string> events;
    void OnPointerEnter(ui::PointerEventData&) override { events.push_back("enter"); }
    void OnPointerExit(ui::PointerEventData&) override { events.push_back("exit"); }
    void OnPointerDown(ui::PointerEventData&) override { events.push_back("down"); }
    void OnPointerUp(ui::PointerEventData&) override { events.push_back("up"); }
    void OnPointerClick(ui::PointerEventData&) override { events.push_back("click"); }
};

struct ScreenFixture {
    Engine eng;
    Entity* canvas = nullptr;

    ScreenFixture() {
        Screen::SetResolution(800, 480);
        canvas = ui::CreateUIObject("Canvas");
        canvas->AddComponent<ui::Canvas>();
    }

    // A UI object covering the screen pixels [x0, x1] x [y0, y1] (y up), under `parent`.
    Entity* Box(const std::string& name, float x0, float y0, float x1, float y1, Entity* parent = nullptr) {
        Entity* e = ui::CreateUIObject(name, (parent ? parent : canvas)->transform());
        auto* rt = static_cast<ui::RectTransform*>(e->transform());
        rt->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        rt->SetPivot({0.0f, 0.0f});
        rt->SetSizeDelta({x1 - x0, y1 - y0});
        Vector3 parentCorner[4] = {};
        if (auto* p = dynamic_cast<ui::RectTransform*>(e->transform()->parent()); p && parent) p->GetWorldCorners(parentCorner);
        rt->SetAnchoredPosition({x0 - parentCorner[0].x, y0 - parentCorner[0].y});
        return e;
    }

    text::RichText* Text(const std::string& name, float x0, float y0, float x1, float y1, const std::string& value,
                         Entity* parent = nullptr) {
        auto* t = Box(name, x0, y0, x1, y1, parent)->AddComponent<text::RichText>();
        t->SetFontSize(20.0f);
        t->SetText(value);
        return t;
    }

    // A choice: a clear hit area taking pointer events with its label centred in it.
    PointerRecorder* Button(const std::string& name, float x0, float y0, float x1, float y1, const std::string& label) {
        Entity* b = Box(name, x0, y0, x1, y1);
        auto* hit = b->AddComponent<ui::Image>();
        hit->color = Color{1.0f, 1.0f, 1.0f, 0.0f};
        auto* rec = b->AddComponent<PointerRecorder>();
        auto* t = Text(name + " label", x0, y0, x1, y1, label, b);
        t->alignment = text::TextAlignment::Center;
        t->raycastTarget = false;
        return rec;
    }

    // The main camera at the origin looking down +z.
    Camera* MainCamera() {
        Entity* e = Entity::Create("Main Camera");
        e->SetTag("MainCamera");
        return e->AddComponent<Camera>();
    }
};

}  // namespace app_test
