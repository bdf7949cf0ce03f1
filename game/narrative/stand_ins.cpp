#include "game/narrative/stand_ins.hpp"

#include "engine/camera/camera.hpp"
#include "game/narrative/segment.hpp"

engine::Camera* Camera_Manager::getCurrentCamera() const { return engine::Camera::main(); }

void Camera_Manager::ChangeSegment(Segment* segment) {
    currentCameraSegment = segment ? segment->mySegmentCamera : engine::Ref<SegmentCamera>();
}

void SegmentCamera::DeclareFields(engine::FieldList<SegmentCamera>& f) {
    f("mySegment", &SegmentCamera::mySegment)("offset", &SegmentCamera::offset);
}
