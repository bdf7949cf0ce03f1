/*
 * Tracks whether each render texture's storage counts as created, without allocating any. Create
 * and Release adjust a file-wide live count once per change of state, and the destructor releases
 * too, so destroyed textures leave the count.
 */
#include "engine/render/texture.hpp"

#include "engine/render/render_ids.hpp"

namespace engine {

namespace {
int g_liveCreated = 0;
}

Texture::Texture() : id_(render_detail::NextInstanceId()) {}

RenderTexture::RenderTexture(const RenderTextureDescriptor& desc)
    : Texture(desc.width, desc.height),
      graphicsFormat(desc.graphicsFormat),
      depth(desc.depthBufferBits),
      antiAliasing(desc.msaaSamples),
      useMipMap(desc.useMipMap),
      autoGenerateMips(desc.autoGenerateMips) {}

RenderTexture::~RenderTexture() { Release(); }

RenderTextureDescriptor RenderTexture::descriptor() const {
    RenderTextureDescriptor desc(width, height, graphicsFormat, depth);
    desc.msaaSamples = antiAliasing;
    desc.useMipMap = useMipMap;
    desc.autoGenerateMips = autoGenerateMips;
    return desc;
}

void RenderTexture::SetSize(int w, int h) {
    if (w == width && h == height) return;
    // Released while the old size still stands; the next Create counts as a new one.
    Release();
    width = w;
    height = h;
}

bool RenderTexture::Create() {
    if (created_) return true;
    // A size of zero or less fails and leaves both counts alone.
    if (width <= 0 || height <= 0) return false;
    created_ = true;
    ++createCount_;
    ++g_liveCreated;
    return true;
}

void RenderTexture::Release() {
    if (!created_) return;
    created_ = false;
    --g_liveCreated;
}

int RenderTexture::liveCreatedCount() { return g_liveCreated; }

}  // namespace engine
