#pragma once
// Small components of the characters' rigs: following another transform with an offset, pinning
// an animated root, a head that drifts idly around its rest position, and eyes drawn to the
// points of interest in front of the head.

#include <cstdint>
#include <utility>

#include "engine/core/fields.hpp"
#include "engine/core/math.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/sequence.hpp"

class FollowTransformWithOffset : public engine::Component {
public:
    engine::Ref<engine::Transform> transformToFollow;
    engine::Vector3 offsetPosition{};
    engine::Vector3 offsetRotation{};
    engine::Quaternion offsetRotationQ = engine::Quaternion::identity;
    // The root canvas above a followed interface element, whose scale the offset takes.
    engine::Ref<engine::Transform> rootCanvasTransform;

    static void DeclareFields(engine::FieldList<FollowTransformWithOffset>& f);
    void AfterUpdate() override;
};

class ForceRootPos : public engine::Component {
public:
    bool forcePos = true;
    engine::Vector3 posToForceTo{};
    bool forceRot = false;
    engine::Vector3 rotToForceTo{};
    bool forceScale = false;
    engine::Vector3 scaleToForceTo{};

    static void DeclareFields(engine::FieldList<ForceRootPos>& f);
    void AfterUpdate() override;
};

class HeadAimIdle : public engine::Component {
public:
    engine::Vector3 minLocalTransformation{};
    engine::Vector3 maxLocalTransformation{};
    float lerpSpeed = 0.0f;
    std::pair<std::int32_t, std::int32_t> minMaxTime{3, 7};
    // The waits and targets draw from this; seeded for a repeatable run.
    engine::Rng random;

    static void DeclareFields(engine::FieldList<HeadAimIdle>& f);
    void Start() override;
    void Update() override;
    engine::Vector3 target() const { return target_; }

private:
    engine::Sequence PickTargets();
    engine::Vector3 origin_{};
    engine::Vector3 target_{};
};

class PointOfInterest : public engine::Component {
public:
    engine::Ref<engine::Transform> lookTarget;
    static void DeclareFields(engine::FieldList<PointOfInterest>& f) { f("lookTarget", &PointOfInterest::lookTarget); }
    engine::Transform* GetLookTarget() const { return lookTarget ? lookTarget.get() : transform(); }
};

class LookAtNearby : public engine::Component {
public:
    engine::Ref<engine::Transform> headTransform;
    engine::Ref<engine::Transform> aimTargetTransform;
    float visionRadius = 0.0f;
    float lerpSpeed = 0.0f;
    // Where the aim rests with nothing to look at, and what it looks at now (none: the rest).
    engine::Vector3 origin{};
    engine::Ref<PointOfInterest> pointOfInterest;

    static void DeclareFields(engine::FieldList<LookAtNearby>& f);
    void Start() override;
    void Update() override;
};
