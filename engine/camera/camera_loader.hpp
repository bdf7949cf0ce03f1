#pragma once
// Cameras and virtual cameras from scene data. A bad definition adds nothing and throws
// CameraDataError naming the file and the field.

#include <functional>
#include <stdexcept>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/object.hpp"

namespace engine {

class Camera;
class VirtualCamera;

class CameraDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Finds the transform a definition names as a target; the default looks the name up with
// Entity::Find.
using TargetResolver = std::function<Transform*(std::string_view name)>;

// { "fieldOfView": num, "nearClipPlane": num, "farClipPlane": num,
//   "orthographic"?: bool, "orthographicSize"?: num, "depth"?: num, "rect"?: [x, y, w, h],
//   "clearFlags"?: "Skybox" | "SolidColor" | "Depth" | "Nothing", "backgroundColor"?: [r, g, b, a],
//   "cullingMask"?: int, "allowHDR"?: bool, "allowMSAA"?: bool, "renderPostProcessing"?: bool,
//   "renderShadows"?: bool, "requiresDepthTexture"?: bool, "requiresOpaqueTexture"?: bool,
//   "rendererIndex"?: int,
//   "brain"?: { "blend": "Cut" | "EaseInOut" | "Linear" | "EaseIn" | "EaseOut", "blendTime": num >= 0,
//               "ignoreTimeScale"?: bool } }
// Adds a Camera (and a CameraBrain when "brain" is given) to `object`. `field` is the
// definition's own path in the file, for the error text.
Camera* AddCameraFromJson(Entity& object, const nlohmann::json& definition, std::string_view file,
                          std::string_view field = "");

// { "priority": int, "lens": { "fieldOfView": num, "nearClipPlane"?: num, "farClipPlane"?: num,
//                              "orthographicSize"?: num, "dutch"?: num },
//   "follow"?: name, "followOffset"?: [x, y, z], "lookAt"?: name,
//   "noise"?: { "amplitudeGain": num, "frequencyGain": num, "positionAmplitude"?: [x, y, z],
//               "rotationAmplitude"?: [x, y, z] (degrees), "frequency"?: num },
//   "postProcessing"?: { "focusTarget"?: name, "focusOffset"?: num, "bloom"?: num,
//                        "chromaticAberration"?: num, "depthOfField"?: num (focus distance) } }
// Adds a VirtualCamera (and CameraNoise, VirtualCameraPostProcessing when given) to `object`.
VirtualCamera* AddVirtualCameraFromJson(Entity& object, const nlohmann::json& definition, std::string_view file,
                                        std::string_view field = "", const TargetResolver& resolve = {});

// Makes both readable from the "assets" of scene files, as kinds "Camera" and "VirtualCamera" (a
// shot); "follow", "lookAt" and "focusTarget" there name objects by their path in the file. Done
// once by the camera module itself for every program that uses cameras.
void RegisterCameraAssetReaders();

}  // namespace engine
