#pragma once
// Shaders, materials and property blocks as named property bags: nothing is shaded, every value
// set can be read back.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.hpp"
#include "engine/render/texture.hpp"

namespace engine {

// The values one bag holds, keyed by property name. Floats and ints share one store, as shader
// properties do.
class PropertyBag {
public:
    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;  // 0 when never set
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    [[nodiscard]] int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    void SetColor(std::string_view name, const Color& value);
    [[nodiscard]] Color GetColor(std::string_view name) const;  // clear (0, 0, 0, 0) when never set
    void SetVector(std::string_view name, const Vector4& value);
    [[nodiscard]] Vector4 GetVector(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4x4& value);
    [[nodiscard]] Matrix4x4 GetMatrix(std::string_view name) const;
    void SetFloatArray(std::string_view name, std::vector<float> values);
    [[nodiscard]] std::vector<float> GetFloatArray(std::string_view name) const;
    void SetVectorArray(std::string_view name, std::vector<Vector4> values);
    [[nodiscard]] std::vector<Vector4> GetVectorArray(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view name) const;

    [[nodiscard]] bool HasFloat(std::string_view name) const { return floats_.contains(name); }
    [[nodiscard]] bool HasColor(std::string_view name) const { return colors_.contains(name); }
    [[nodiscard]] bool HasVector(std::string_view name) const { return vectors_.contains(name); }
    [[nodiscard]] bool HasTexture(std::string_view name) const { return textures_.contains(name); }
    // Set under any kind.
    [[nodiscard]] bool HasProperty(std::string_view name) const;
    [[nodiscard]] bool isEmpty() const;
    void Clear();

private:
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, Matrix4x4, std::less<>> matrices_;
    std::map<std::string, std::vector<float>, std::less<>> floatArrays_;
    std::map<std::string, std::vector<Vector4>, std::less<>> vectorArrays_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
};

class Shader {
public:
    explicit Shader(std::string shaderName) : name(std::move(shaderName)) {}
    std::string name;

    // One shader object per name for the whole run.
    static std::shared_ptr<Shader> Find(std::string_view name);
    // A stable id per property name, for callers that cache ids.
    static int PropertyToID(std::string_view name);
    static const std::string& IDToName(int id);

    // Global values every material sees; tests read them back.
    static void SetGlobalFloat(std::string_view name, float value) { globals().SetFloat(name, value); }
    static void SetGlobalInt(std::string_view name, int value) { globals().SetInt(name, value); }
    static void SetGlobalColor(std::string_view name, const Color& value) { globals().SetColor(name, value); }
    static void SetGlobalVector(std::string_view name, const Vector4& value) { globals().SetVector(name, value); }
    static void SetGlobalMatrix(std::string_view name, const Matrix4x4& value) { globals().SetMatrix(name, value); }
    static void SetGlobalTexture(std::string_view name, std::shared_ptr<Texture> texture) {
        globals().SetTexture(name, std::move(texture));
    }
    static float GetGlobalFloat(std::string_view name) { return globals().GetFloat(name); }
    static int GetGlobalInt(std::string_view name) { return globals().GetInt(name); }
    static Color GetGlobalColor(std::string_view name) { return globals().GetColor(name); }
    static Vector4 GetGlobalVector(std::string_view name) { return globals().GetVector(name); }
    static Matrix4x4 GetGlobalMatrix(std::string_view name) { return globals().GetMatrix(name); }
    static std::shared_ptr<Texture> GetGlobalTexture(std::string_view name) { return globals().GetTexture(name); }
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);
    // Back to no global value and no keyword (between tests).
    static void ResetGlobals();

private:
    static PropertyBag& globals();
};

// Per-renderer values layered over its materials without copying them.
class MaterialPropertyBlock : public PropertyBag {};

class Material : public PropertyBag {
public:
    explicit Material(std::shared_ptr<Shader> shader = nullptr);
    // A copy made at run time: same shader, values and keywords, and the copy counts as an instance,
    // so renderers never copy it again.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    std::string name;
    std::shared_ptr<Shader> shader;
    int renderQueue = -1;  // -1: the shader's own queue

    // The main colour and texture under their usual property names.
    using PropertyBag::SetColor;
    [[nodiscard]] Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    [[nodiscard]] std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    void EnableKeyword(std::string_view keyword) { keywords_.insert(std::string(keyword)); }
    void DisableKeyword(std::string_view keyword);
    [[nodiscard]] bool IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }
    [[nodiscard]] std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }

    // Copies every value of `other` into this material (its shader and keywords too).
    void CopyPropertiesFromMaterial(const Material& other);

    // True for run-time copies (see the copy constructor).
    [[nodiscard]] bool isInstance() const { return instance_; }
    [[nodiscard]] int GetInstanceID() const { return id_; }

private:
    std::set<std::string, std::less<>> keywords_;
    bool instance_ = false;
    int id_;
};

}  // namespace engine
