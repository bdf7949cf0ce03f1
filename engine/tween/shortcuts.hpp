#pragma once
// Tweens bound to an object's property: a transform's position, rotation and scale; a UI
// rectangle's anchored position and size (anything with anchoredPosition()/SetAnchoredPosition
// and sizeDelta()/SetSizeDelta); and the opacity, colour or fill of anything that has an `alpha`,
// a `color` or a `fillAmount` (a canvas group, an image, a text), as a public field or as a getter
// with a Set... setter; and the alpha, colour, offset, rotation and scale of one character of a
// text through its per-character animator.
//
// Each tween targets its object: tween::Kill(object) stops them, and a tween whose object is
// destroyed is killed at its next update and writes nothing meanwhile.

#include <type_traits>

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"

namespace engine::tween {

namespace detail {

template <class T, class V>
Tween Bound(T* obj, V (*get)(T&), void (*set)(T&, V), V end, float duration) {
    if constexpr (std::is_base_of_v<Object, T>) {
        Ref<T> ref(obj);
        Tween t = To<V>([ref, get]() -> V { return ref ? get(*ref.get()) : V{}; },
                        [ref, set](V v) {
                            if (ref) set(*ref.get(), v);
                        },
                        end, duration);
        t.SetTarget(obj);
        return t;
    } else {
        return To<V>([obj, get]() -> V { return get(*obj); }, [obj, set](V v) { set(*obj, v); }, end, duration);
    }
}

template <class T>
concept AlphaField = requires(T& t) { { t.alpha } -> std::convertible_to<float>; };
template <class T>
concept AlphaMethods = requires(T& t, float v) { { t.alpha() } -> std::convertible_to<float>; t.SetAlpha(v); };
template <class T>
concept ColorField = requires(T& t) { { t.color } -> std::convertible_to<Color>; };
template <class T>
concept ColorMethods = requires(T& t, Color c) { { t.color() } -> std::convertible_to<Color>; t.SetColor(c); };
template <class T>
concept FillField = requires(T& t) { { t.fillAmount } -> std::convertible_to<float>; };
template <class T>
concept FillMethods = requires(T& t, float v) { { t.fillAmount() } -> std::convertible_to<float>; t.SetFillAmount(v); };

template <class T>
Color GetColor(T& t) {
    if constexpr (ColorMethods<T>) return t.color();
    else return t.color;
}
template <class T>
void SetColor(T& t, Color c) {
    if constexpr (ColorMethods<T>) t.SetColor(c);
    else t.color = c;
}

}  // namespace detail

// --- transforms ---
inline Tween MoveTo(Transform* t, Vector3 end, float duration) {
    return detail::Bound<Transform, Vector3>(
        t, [](Transform& x) { return x.position(); }, [](Transform& x, Vector3 v) { x.SetPosition(v); }, end,
        duration);
}
inline Tween LocalMoveTo(Transform* t, Vector3 end, float duration) {
    return detail::Bound<Transform, Vector3>(
        t, [](Transform& x) { return x.localPosition(); }, [](Transform& x, Vector3 v) { x.SetLocalPosition(v); },
        end, duration);
}
inline Tween LocalMoveXTo(Transform* t, float end, float duration) {
    return detail::Bound<Transform, float>(
        t, [](Transform& x) { return x.localPosition().x; },
        [](Transform& x, float v) {
            Vector3 p = x.localPosition();
            p.x = v;
            x.SetLocalPosition(p);
        },
        end, duration);
}
inline Tween LocalMoveYTo(Transform* t, float end, float duration) {
    return detail::Bound<Transform, float>(
        t, [](Transform& x) { return x.localPosition().y; },
        [](Transform& x, float v) {
            Vector3 p = x.localPosition();
            p.y = v;
            x.SetLocalPosition(p);
        },
        end, duration);
}
inline Tween ScaleTo(Transform* t, Vector3 end, float duration) {
    return detail::Bound<Transform, Vector3>(
        t, [](Transform& x) { return x.localScale(); }, [](Transform& x, Vector3 v) { x.SetLocalScale(v); }, end,
        duration);
}
inline Tween ScaleTo(Transform* t, float end, float duration) { return ScaleTo(t, Vector3{end, end, end}, duration); }
inline Tween ScaleXTo(Transform* t, float end, float duration) {
    return detail::Bound<Transform, float>(
        t, [](Transform& x) { return x.localScale().x; },
        [](Transform& x, float v) {
            Vector3 s = x.localScale();
            s.x = v;
            x.SetLocalScale(s);
        },
        end, duration);
}
inline Tween ScaleYTo(Transform* t, float end, float duration) {
    return detail::Bound<Transform, float>(
        t, [](Transform& x) { return x.localScale().y; },
        [](Transform& x, float v) {
            Vector3 s = x.localScale();
            s.y = v;
            x.SetLocalScale(s);
        },
        end, duration);
}
// Euler angles in degrees; the angles are tracked by the tween itself, so FastBeyond360 turns
// the whole way even though a rotation reads back within 0-360.
inline Tween LocalRotateTo(Transform* t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast) {
    Ref<Transform> ref(t);
    Tween tw = ToEuler([ref] { return ref ? ref->localEulerAngles() : Vector3{}; },
                       [ref](Vector3 e) {
                           if (ref) ref->SetLocalEulerAngles(e);
                       },
                       end, duration, mode);
    tw.SetTarget(t);
    return tw;
}
inline Tween RotateTo(Transform* t, Vector3 end, float duration, RotateMode mode = RotateMode::Fast) {
    Ref<Transform> ref(t);
    Tween tw = ToEuler([ref] { return ref ? ref->eulerAngles() : Vector3{}; },
                       [ref](Vector3 e) {
                           if (ref) ref->SetEulerAngles(e);
                       },
                       end, duration, mode);
    tw.SetTarget(t);
    return tw;
}

// --- UI rectangles ---
template <class T>
Tween AnchorTo(T* rect, Vector2 end, float duration) {
    return detail::Bound<T, Vector2>(
        rect, [](T& x) { return Vector2(x.anchoredPosition()); }, [](T& x, Vector2 v) { x.SetAnchoredPosition(v); },
        end, duration);
}
template <class T>
Tween AnchorXTo(T* rect, float end, float duration) {
    return detail::Bound<T, float>(
        rect, [](T& x) { return x.anchoredPosition().x; },
        [](T& x, float v) {
            Vector2 p = x.anchoredPosition();
            p.x = v;
            x.SetAnchoredPosition(p);
        },
        end, duration);
}
template <class T>
Tween AnchorYTo(T* rect, float end, float duration) {
    return detail::Bound<T, float>(
        rect, [](T& x) { return x.anchoredPosition().y; },
        [](T& x, float v) {
            Vector2 p = x.anchoredPosition();
            p.y = v;
            x.SetAnchoredPosition(p);
        },
        end, duration);
}
template <class T>
Tween SizeTo(T* rect, Vector2 end, float duration) {
    return detail::Bound<T, Vector2>(
        rect, [](T& x) { return Vector2(x.sizeDelta()); }, [](T& x, Vector2 v) { x.SetSizeDelta(v); }, end, duration);
}

// --- opacity, colour, fill ---
template <class T>
Tween Fade(T* obj, float end, float duration) {
    if constexpr (detail::AlphaMethods<T>) {
        return detail::Bound<T, float>(
            obj, [](T& x) { return static_cast<float>(x.alpha()); }, [](T& x, float v) { x.SetAlpha(v); }, end,
            duration);
    } else if constexpr (detail::AlphaField<T>) {
        return detail::Bound<T, float>(
            obj, [](T& x) { return static_cast<float>(x.alpha); }, [](T& x, float v) { x.alpha = v; }, end, duration);
    } else {
        static_assert(detail::ColorField<T> || detail::ColorMethods<T>, "Fade needs an alpha or a color");
        return detail::Bound<T, float>(
            obj, [](T& x) { return detail::GetColor(x).a; },
            [](T& x, float v) {
                Color c = detail::GetColor(x);
                c.a = v;
                detail::SetColor(x, c);
            },
            end, duration);
    }
}

template <class T>
Tween ColorTo(T* obj, Color end, float duration) {
    return detail::Bound<T, Color>(
        obj, [](T& x) { return detail::GetColor(x); }, [](T& x, Color c) { detail::SetColor(x, c); }, end, duration);
}

template <class T>
Tween FillTo(T* obj, float end, float duration) {
    if constexpr (detail::FillMethods<T>) {
        return detail::Bound<T, float>(
            obj, [](T& x) { return static_cast<float>(x.fillAmount()); },
            [](T& x, float v) { x.SetFillAmount(v); }, end, duration);
    } else {
        return detail::Bound<T, float>(
            obj, [](T& x) { return static_cast<float>(x.fillAmount); }, [](T& x, float v) { x.fillAmount = v; }, end,
            duration);
    }
}

// --- characters of a text, through its per-character animator ---
// `a` is anything with Get/SetCharAlpha, Get/SetCharColor, Get/SetCharOffset, Get/SetCharRotation
// and Get/SetCharScale by character index. When it names its text (`target()`), the tweens target
// that text, so Kill(text) stops them. The animator must outlive its tweens.
namespace detail {
template <class A>
void TargetText(Tween& t, A* a) {
    if constexpr (requires { { a->target() } -> std::convertible_to<const Object*>; }) t.SetTarget(a->target());
}
}  // namespace detail

template <class A>
Tween FadeChar(A* a, int i, float end, float duration) {
    Tween t = To<float>([a, i] { return a->GetCharAlpha(i); }, [a, i](float v) { a->SetCharAlpha(i, v); }, end,
                        duration);
    detail::TargetText(t, a);
    return t;
}
template <class A>
Tween ColorChar(A* a, int i, Color end, float duration) {
    Tween t = To<Color>([a, i] { return a->GetCharColor(i); }, [a, i](Color v) { a->SetCharColor(i, v); }, end,
                        duration);
    detail::TargetText(t, a);
    return t;
}
template <class A>
Tween OffsetChar(A* a, int i, Vector3 end, float duration) {
    Tween t = To<Vector3>([a, i] { return a->GetCharOffset(i); }, [a, i](Vector3 v) { a->SetCharOffset(i, v); },
                          end, duration);
    detail::TargetText(t, a);
    return t;
}
// Euler angles in degrees about the character's centre.
template <class A>
Tween RotateChar(A* a, int i, Vector3 end, float duration, RotateMode mode = RotateMode::Fast) {
    Tween t = ToEuler([a, i] { return a->GetCharRotation(i); }, [a, i](Vector3 v) { a->SetCharRotation(i, v); },
                      end, duration, mode);
    detail::TargetText(t, a);
    return t;
}
template <class A>
Tween ScaleChar(A* a, int i, Vector3 end, float duration) {
    Tween t = To<Vector3>([a, i] { return a->GetCharScale(i); }, [a, i](Vector3 v) { a->SetCharScale(i, v); },
                          end, duration);
    detail::TargetText(t, a);
    return t;
}
// A uniform scale, starting from the character's x scale.
template <class A>
Tween ScaleChar(A* a, int i, float end, float duration) {
    Tween t = To<float>([a, i] { return a->GetCharScale(i).x; },
                        [a, i](float v) { a->SetCharScale(i, Vector3{v, v, v}); }, end, duration);
    detail::TargetText(t, a);
    return t;
}

}  // namespace engine::tween
