#pragma once
// Textures and render textures: sizes, formats and lifetimes, recorded; no pixels.

#include <string>

namespace engine {

enum class GraphicsFormat {
    None,
    R8G8B8A8_UNorm,
    R8G8B8A8_SRGB,
    R16G16B16A16_SFloat,
    B10G11R11_UFloatPack32,
};

enum class DefaultFormat { LDR, HDR };

struct SystemInfo {
    // The formats a render pipeline picks for low- and high-range colour targets.
    static GraphicsFormat GetGraphicsFormat(DefaultFormat format) {
        return format == DefaultFormat::HDR ? GraphicsFormat::B10G11R11_UFloatPack32 : GraphicsFormat::R8G8B8A8_SRGB;
    }
};

class Texture {
public:
    Texture();
    Texture(int w, int h) : Texture() {
        width = w;
        height = h;
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    virtual ~Texture() = default;

    std::string name;
    int width = 0;
    int height = 0;
    [[nodiscard]] int GetInstanceID() const { return id_; }

private:
    int id_;
};

class Texture2D : public Texture {
public:
    using Texture::Texture;
};

struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    GraphicsFormat graphicsFormat = GraphicsFormat::R8G8B8A8_UNorm;
    int depthBufferBits = 0;
    int msaaSamples = 1;
    bool useMipMap = false;
    bool autoGenerateMips = true;

    RenderTextureDescriptor() = default;
    RenderTextureDescriptor(int w, int h, GraphicsFormat format = GraphicsFormat::R8G8B8A8_UNorm, int depth = 0)
        : width(w), height(h), graphicsFormat(format), depthBufferBits(depth) {}
    bool operator==(const RenderTextureDescriptor&) const = default;
};

class RenderTexture : public Texture {
public:
    explicit RenderTexture(const RenderTextureDescriptor& desc);
    RenderTexture(int w, int h, int depth, GraphicsFormat format = GraphicsFormat::R8G8B8A8_UNorm)
        : RenderTexture(RenderTextureDescriptor(w, h, format, depth)) {}
    ~RenderTexture() override;

    [[nodiscard]] RenderTextureDescriptor descriptor() const;
    GraphicsFormat graphicsFormat;
    int depth;  // depth buffer bits
    int antiAliasing = 1;
    bool useMipMap = false;
    bool autoGenerateMips = true;

    // Resizing a created texture drops its storage; it is made again when next needed.
    void SetSize(int w, int h);
    bool Create();
    void Release();
    [[nodiscard]] bool IsCreated() const { return created_; }
    // How many times storage was made for it.
    [[nodiscard]] int createCount() const { return createCount_; }
    // Render textures whose storage exists now (leak checks in tests).
    static int liveCreatedCount();

private:
    bool created_ = false;
    int createCount_ = 0;
};

}  // namespace engine
