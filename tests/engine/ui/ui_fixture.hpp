#pragma once
// A screen-overlay canvas on a 1920 x 1080 screen and helpers to put boxes on it by screen position.

#include <gtest/gtest.h>

#include <string>

#include "engine/camera/camera.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/controls.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/selectable.hpp"

namespace engine::ui::testing {

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetResolution(1920, 1080);
        Entity* go = CreateUIObject("Canvas");
        canvas = go->AddComponent<Canvas>();
        root = static_cast<RectTransform*>(go->transform());
    }

    // A box centred on the screen point `centre`, `size` wide and high, with an image taking hits.
    Entity* Box(const std::string& name, Vector2 centre, Vector2 size, Transform* parent = nullptr) {
        Transform* p = parent ? parent : root;
        Entity* go = CreateUIObject(name, p);
        auto* rt = static_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        Vector3 local = p->InverseTransformPoint({centre.x, centre.y, 0.0f});
        Vector2 ref = rt->anchoredPosition() - Vector2{rt->localPosition().x, rt->localPosition().y};
        rt->SetAnchoredPosition(Vector2{local.x, local.y} + ref);
        go->AddComponent<Image>();
        return go;
    }

    template <class T>
    T* Control(const std::string& name, Vector2 centre, Vector2 size = {100, 40}, Transform* parent = nullptr) {
        Entity* go = Box(name, centre, size, parent);
        return go->AddComponent<T>();
    }

    void Frame() { eng.Step(1.0f / 60.0f); }
    void Click(Vector2 p) {
        UIDriver::PointerDown(p);
        Frame();
        UIDriver::PointerUp(p);
        Frame();
    }

    Engine eng;
    Canvas* canvas = nullptr;
    RectTransform* root = nullptr;
};

}  // namespace engine::ui::testing
