/*
 * Moves rig transforms a little each frame, in one of two ways. The follower and the root pin
 * write their values outright in AfterUpdate, while the drifting head and the gaze close a
 * fraction of the remaining gap in Update. The drift takes its goal from a timed sequence that
 * runs beside Update and shares target_ with it; the gaze searches for its goal anew each frame.
 */
#include "game/staging/character_rig.hpp"

#include <algorithm>

#include "engine/core/time.hpp"
#include "engine/physics/physics.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/rect_transform.hpp"

void FollowTransformWithOffset::DeclareFields(engine::FieldList<FollowTransformWithOffset>& f) {
    f("transformToFollow", &FollowTransformWithOffset::transformToFollow)(
        "offsetPosition", &FollowTransformWithOffset::offsetPosition)(
        "offsetRotation", &FollowTransformWithOffset::offsetRotation);
}

void FollowTransformWithOffset::AfterUpdate() {
    if (!transformToFollow) return;
    auto* self = transform();
    const engine::Quaternion followed = transformToFollow->rotation();
    // Rebuilt from the Euler angles each frame, so a changed offsetRotation shows at once. It
    // multiplies on the right and therefore turns in the followed transform's own axes.
    offsetRotationQ = engine::Quaternion::Euler(offsetRotation);
    self->SetPosition(transformToFollow->position());
    self->SetRotation(followed * offsetRotationQ);
    float s = 1.0f;
    // Only an interface element scales the offset: with a root canvas scale of 0.5, an offset of
    // 10 moves 5 units. The canvas is looked up once and then reused.
    if (dynamic_cast<engine::ui::RectTransform*>(transformToFollow.get())) {
        if (!rootCanvasTransform)
            if (auto* canvas = transformToFollow->GetComponentInParent<engine::ui::Canvas>(true))
                if (auto* root = canvas->rootCanvas()) rootCanvasTransform = root->transform();
        if (rootCanvasTransform) s = rootCanvasTransform->localScale().x;
    }
    // The offset turns with the followed rotation alone, so offsetRotation never shifts the
    // position.
    self->SetPosition(self->position() + followed * (s * offsetPosition));
}

void ForceRootPos::DeclareFields(engine::FieldList<ForceRootPos>& f) {
    f("forcePos", &ForceRootPos::forcePos)("posToForceTo", &ForceRootPos::posToForceTo)(
        "forceRot", &ForceRootPos::forceRot)("rotToForceTo", &ForceRootPos::rotToForceTo)(
        "forceScale", &ForceRootPos::forceScale)("scaleToForceTo", &ForceRootPos::scaleToForceTo);
}

void ForceRootPos::AfterUpdate() {
    auto* t = transform();
    if (forcePos) t->SetLocalPosition(posToForceTo);
    if (forceRot) t->SetLocalEulerAngles(rotToForceTo);
    if (forceScale) t->SetLocalScale(scaleToForceTo);
}

void HeadAimIdle::DeclareFields(engine::FieldList<HeadAimIdle>& f) {
    f("minLocalTransformation", &HeadAimIdle::minLocalTransformation)(
        "maxLocalTransformation", &HeadAimIdle::maxLocalTransformation)("lerpSpeed", &HeadAimIdle::lerpSpeed);
}

void HeadAimIdle::Start() {
    // The rest position must be set before the sequence starts, since targets are measured from
    // it. With both equal, the head stays still until the first wait ends.
    origin_ = target_ = transform()->localPosition();
    StartSequence(PickTargets());
}

engine::Sequence HeadAimIdle::PickTargets() {
    for (;;) {
        // A whole number of seconds, the upper bound excluded.
        co_await engine::Wait::Seconds(static_cast<float>(random.Range(minMaxTime.first, minMaxTime.second)));
        // Measured from the rest position, not the current one, so successive picks cannot wander
        // off.
        target_ = origin_ + engine::Vector3{random.Range(minLocalTransformation.x, maxLocalTransformation.x),
                                            random.Range(minLocalTransformation.y, maxLocalTransformation.y),
                                            random.Range(minLocalTransformation.z, maxLocalTransformation.z)};
    }
}

void HeadAimIdle::Update() {
    auto* t = transform();
    const engine::Vector3 at = t->localPosition();
    if ((at - target_).sqrMagnitude() < 1e-10f) return;
    // The clamp prevents overshoot on a long frame. A lerpSpeed of 20 and a delta of 0.02 give
    // 0.04, or 4% of the remaining way.
    const float k = std::clamp(lerpSpeed / 10.0f * engine::Time::delta(), 0.0f, 1.0f);
    t->SetLocalPosition(at + (target_ - at) * k);
}

void LookAtNearby::DeclareFields(engine::FieldList<LookAtNearby>& f) {
    f("headTransform", &LookAtNearby::headTransform)("aimTargetTransform", &LookAtNearby::aimTargetTransform)(
        "visionRadius", &LookAtNearby::visionRadius)("lerpSpeed", &LookAtNearby::lerpSpeed);
}

void LookAtNearby::Start() {
    if (aimTargetTransform) origin = aimTargetTransform->position();
}

void LookAtNearby::Update() {
    if (!headTransform || !aimTargetTransform) return;
    // The search sphere sits one unit ahead of the head, along this component's forward and not
    // the head's.
    const engine::Vector3 centre = headTransform->position() + transform()->forward();
    // Cleared each frame, so the aim eases back to origin once nothing is in range. The first hit
    // with a PointOfInterest wins, not the nearest.
    pointOfInterest.reset();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(centre, visionRadius))
        if (auto* poi = collider->GetComponent<PointOfInterest>()) {
            pointOfInterest = poi;
            break;
        }
    const engine::Vector3 goal = pointOfInterest ? pointOfInterest->GetLookTarget()->position() : origin;
    const engine::Vector3 at = aimTargetTransform->position();
    const float k = std::clamp(lerpSpeed / 10.0f * engine::Time::delta(), 0.0f, 1.0f);
    aimTargetTransform->SetPosition(at + (goal - at) * k);
}
