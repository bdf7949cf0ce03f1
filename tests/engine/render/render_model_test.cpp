/*
 * Checks the data side of rendering without drawing: materials and their per-renderer copies,
 * global shader values, pipeline choice, render textures, meshes baked or copied from shared ones,
 * particles and visibility events. A recurring rule is that shared assets stay untouched: asking a
 * renderer or filter for its own version makes a copy on first access and returns the same one
 * afterwards. Shader globals and quality settings live outside the fixture, so the tests that
 * change them reset them before and after.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {

struct RenderScene : ::testing::Test {
    Engine eng;
    // Built anew for each test, since the fixture is, so changes to it do not reach the next test.
    std::shared_ptr<Material> shared = MakeShared();

    static std::shared_ptr<Material> MakeShared() {
        auto m = std::make_shared<Material>(Shader::Find("Custom/MemoryItem"));
        m->name = "Item";
        // Differs from the 0 that an unset float reads as, so a copy that lost its values would be
        // noticed.
        m->SetFloat("unlitTreshold", 0.25F);
        m->SetColor("_OutlineColor", Color::red);
        m->EnableKeyword("_FADE");
        return m;
    }
    static MeshRenderer* Renderer(const char* name, std::vector<std::shared_ptr<Material>> materials) {
        auto* r = Entity::Create(name)->AddComponent<MeshRenderer>();
        // Stores the pointers without copying; copies are made only when materials() or material()
        // is called.
        r->SetSharedMaterials(std::move(materials));
        return r;
    }
};

TEST_F(RenderScene, RendererInstancesAreIndependentOfTheSharedMaterial) {
    MeshRenderer* first = Renderer("first", {shared, shared});
    MeshRenderer* second = Renderer("second", {shared});

    // The first access makes the copies, one for each slot, even though both slots hold the same
    // material.
    const auto& own = first->materials();
    ASSERT_EQ(own.size(), 2U);
    EXPECT_NE(own[0], shared);
    EXPECT_NE(own[0], own[1]) << "each slot gets its own copy";
    EXPECT_EQ(own[0]->name, "Item (Instance)");
    EXPECT_FLOAT_EQ(own[0]->GetFloat("unlitTreshold"), 0.25F) << "a copy starts with the shared values";
    EXPECT_TRUE(own[0]->IsKeywordEnabled("_FADE"));
    EXPECT_EQ(own[0]->shader, shared->shader);

    own[0]->SetFloat("unlitTreshold", 1.0F);
    own[0]->SetColor("_OutlineColor", Color::white);
    EXPECT_FLOAT_EQ(shared->GetFloat("unlitTreshold"), 0.25F);
    EXPECT_EQ(shared->GetColor("_OutlineColor"), Color::red);
    // Must stay ahead of the next line, where material() gives this renderer its own copy and ends
    // the sharing.
    EXPECT_EQ(second->sharedMaterial(), shared) << "another renderer still shares it";
    EXPECT_FLOAT_EQ(second->material()->GetFloat("unlitTreshold"), 0.25F);

    // Later accesses return the same instances, and the renderer's shared list now holds them.
    EXPECT_EQ(first->materials()[0], own[0]);
    EXPECT_EQ(first->sharedMaterials()[0], own[0]);
    EXPECT_EQ(first->material(), own[0]);
}

TEST_F(RenderScene, RunTimeCopiesAreNotCopiedAgainByRenderers) {
    // The outline pattern: one copy appended to several renderers, removed again by identity.
    auto mask = std::make_shared<Material>(*shared);
    mask->name = "OutlineMask (Instance)";
    MeshRenderer* a = Renderer("a", {shared});
    MeshRenderer* b = Renderer("b", {shared});
    for (MeshRenderer* r : {a, b}) {
        // A copy of the list, so the renderer sees the added entry only once SetMaterials is
        // called.
        auto list = r->sharedMaterials();
        list.push_back(mask);
        r->SetMaterials(list);
    }
    // The same pointer comes back from both renderers. A further copy would break the removal
    // below, which looks for this very object.
    EXPECT_EQ(a->materials()[1], mask);
    EXPECT_EQ(b->materials()[1], mask);
    auto list = a->materials();
    // Compares the pointers and not the contents, so a material with equal values would stay.
    std::erase(list, mask);
    a->SetMaterials(list);
    EXPECT_EQ(a->materials().size(), 1U);
}

TEST_F(RenderScene, PropertyBagsReadBackEveryKindAndDefaultToZero) {
    Material m;
    auto texture = std::make_shared<Texture2D>(256, 128);
    m.SetFloat("SkyIntensity", 0.5F);
    m.SetInt("_ZTest", 8);
    m.SetColor("SkyColor1", Color(1, 0, 0, 1));
    m.SetVector("_Position", Vector4(1, 2, 0, 0));
    m.SetVectorArray("_arrayPosition", {Vector4(1, 0, 0, 0), Vector4(0, 1, 0, 0)});
    m.SetFloatArray("_arraySize", {0.5F, 2.0F});
    m.SetTexture("_BaseMap", texture);
    // Without a name this sets the main colour, read back by color().
    m.SetColor(Color::green);

    EXPECT_FLOAT_EQ(m.GetFloat("SkyIntensity"), 0.5F);
    EXPECT_EQ(m.GetInt("_ZTest"), 8);
    EXPECT_FLOAT_EQ(m.GetFloat("_ZTest"), 8.0F) << "ints and floats share a store";
    EXPECT_EQ(m.GetColor("SkyColor1"), Color(1, 0, 0, 1));
    EXPECT_EQ(m.GetVector("_Position"), Vector4(1, 2, 0, 0));
    EXPECT_EQ(m.GetVectorArray("_arrayPosition").size(), 2U);
    EXPECT_EQ(m.GetFloatArray("_arraySize")[1], 2.0F);
    EXPECT_EQ(m.GetTexture("_BaseMap"), texture);
    EXPECT_EQ(m.color(), Color::green);
    EXPECT_TRUE(m.HasProperty("_arraySize"));

    EXPECT_FALSE(m.HasProperty("Missing"));
    // A missing property reads as zero, clear or null and raises no error, so HasProperty is the
    // way to tell it from one set to zero.
    EXPECT_FLOAT_EQ(m.GetFloat("Missing"), 0.0F);
    EXPECT_EQ(m.GetColor("Missing"), Color::clear);
    EXPECT_EQ(m.GetTexture("Missing"), nullptr);
    EXPECT_EQ(Shader::IDToName(Shader::PropertyToID("_BaseMap")), "_BaseMap");
    // An id must stay the same for a name, because callers may look it up once and keep it.
    EXPECT_EQ(Shader::PropertyToID("_BaseMap"), Shader::PropertyToID("_BaseMap"));
}

TEST_F(RenderScene, GlobalShaderValuesAndKeywords) {
    Shader::ResetGlobals();
    Shader::SetGlobalFloat("_MIN_UV_Y", 0.125F);
    Shader::SetGlobalTexture("_ReflectionMap", std::make_shared<RenderTexture>(480, 270, 16));
    Shader::EnableKeyword("_BLEND_MIRRORS");
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_MIN_UV_Y"), 0.125F);
    EXPECT_EQ(Shader::GetGlobalTexture("_ReflectionMap")->width, 480);
    EXPECT_TRUE(Shader::IsKeywordEnabled("_BLEND_MIRRORS"));
    Shader::DisableKeyword("_BLEND_MIRRORS");
    EXPECT_FALSE(Shader::IsKeywordEnabled("_BLEND_MIRRORS"));
    // Also clears the texture set above, which would otherwise be held after this test.
    Shader::ResetGlobals();
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_MIN_UV_Y"), 0.0F);
}

TEST_F(RenderScene, ThePipelineAssetFollowsTheQualityLevel) {
    QualitySettings::Reset();
    auto fallback = std::make_shared<RenderPipelineAsset>();
    auto low = std::make_shared<RenderPipelineAsset>();
    low->renderScale = 0.5F;
    GraphicsSettings::defaultRenderPipeline = fallback;
    EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Ultra"}));
    // The reset level is the last one, "Ultra". It has no pipeline of its own, so the default one
    // is used.
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), fallback.get());

    QualitySettings::SetQualityLevel(0);
    // Applies to the level that is current at the time, here 0, so level 1 goes on using the
    // default.
    QualitySettings::set_renderPipeline(low);
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), low.get());
    QualitySettings::SetQualityLevel(7);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1) << "clamped to the last level";
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), fallback.get());
    // Going back shows that the level kept its pipeline while another one was selected.
    QualitySettings::SetQualityLevel(0);
    EXPECT_FLOAT_EQ(GraphicsSettings::currentRenderPipeline()->renderScale, 0.5F);
    QualitySettings::Reset();
    // The default is static and would keep the asset alive for later tests. With neither a level's
    // pipeline nor a default, the current one is null.
    GraphicsSettings::defaultRenderPipeline = nullptr;
    EXPECT_EQ(GraphicsSettings::currentRenderPipeline(), nullptr);
}

TEST_F(RenderScene, RenderTexturesMakeAndDropTheirStorage) {
    // The counter is shared by all textures, so the test compares against its starting value and
    // not against 0.
    const int before = RenderTexture::liveCreatedCount();
    {
        RenderTextureDescriptor desc(480, 270, SystemInfo::GetGraphicsFormat(DefaultFormat::HDR), 16);
        desc.autoGenerateMips = true;
        RenderTexture texture(desc);
        EXPECT_EQ(texture.descriptor(), desc);
        // Constructing only records the description; storage exists, and is counted, from this
        // call on.
        EXPECT_TRUE(texture.Create());
        EXPECT_EQ(RenderTexture::liveCreatedCount(), before + 1);
        texture.SetSize(1920, 1080);
        EXPECT_FALSE(texture.IsCreated()) << "resizing drops the storage";
        EXPECT_EQ(texture.descriptor().width, 1920);
        // After a resize the texture has to be created again. The create count keeps adding up, so
        // it reaches 2 while only one storage is live.
        EXPECT_TRUE(texture.Create());
        EXPECT_EQ(texture.createCount(), 2);
    }
    EXPECT_EQ(RenderTexture::liveCreatedCount(), before) << "destroying releases";
    RenderTexture empty(0, 0, 0);
    // A texture without area is refused by the return value.
    EXPECT_FALSE(empty.Create());
}

TEST_F(RenderScene, BakingASkinnedMeshCopiesItsRestPoseWithScale) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetUVs(3, std::vector<Vector3>(3, Vector3(0, 0, 1)));
    ASSERT_TRUE(mesh->SetTriangles({0, 1, 2}));
    Entity* go = Entity::Create("Body");
    go->transform()->SetLocalScale({2, 2, 2});
    auto* skinned = go->AddComponent<SkinnedMeshRenderer>();
    skinned->sharedMesh = mesh;

    Mesh baked;
    // With true the object's scale goes into the vertices, so (1, 0, 0) becomes (2, 0, 0); with
    // false they keep the mesh's own size.
    skinned->BakeMesh(baked, true);
    EXPECT_EQ(baked.vertices()[1], Vector3(2, 0, 0));
    EXPECT_EQ(baked.GetUVDimension(3), 3);
    EXPECT_EQ(baked.triangles(), (std::vector<int>{0, 1, 2}));
    // Bakes into the same target again: the old vertices are replaced, not added to or scaled
    // further.
    skinned->BakeMesh(baked, false);
    EXPECT_EQ(baked.vertices()[1], Vector3(1, 0, 0));
    EXPECT_EQ(skinned->bakeCount(), 2);
    EXPECT_NE(baked.GetInstanceID(), mesh->GetInstanceID());
}

TEST_F(RenderScene, AFiltersOwnMeshIsACopyAndClonesMakeTheirOwn) {
    auto quad = std::make_shared<Mesh>();
    quad->name = "Quad";
    quad->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    Entity* original = Entity::Create("Transition");
    auto* filter = original->AddComponent<MeshFilter>();
    filter->sharedMesh = quad;

    // The first access copies the shared mesh, so the colours set next stay off the asset.
    std::shared_ptr<Mesh> own = filter->mesh();
    own->SetColors(std::vector<Color>(4, Color::white));
    EXPECT_NE(own, quad);
    EXPECT_EQ(own->name, "Quad Instance");
    EXPECT_TRUE(quad->colors().empty()) << "the shared mesh is untouched";
    EXPECT_EQ(filter->mesh(), own);

    // Cloned after the original has made its own mesh, the case in which the two could end up
    // sharing it.
    Entity* clone = Object::Clone(original);
    auto cloneMesh = clone->GetComponent<MeshFilter>()->mesh();
    cloneMesh->SetColors(std::vector<Color>(4, Color::red));
    EXPECT_NE(cloneMesh, own);
    EXPECT_EQ(own->colors()[0], Color::white) << "the clone colours its own copy";
}

TEST_F(RenderScene, ParticleSystemsPlayStopAndClearTheirChildren) {
    Entity* root = Entity::Create("Hover");
    auto* parent = root->AddComponent<ParticleSystem>();
    Entity* child = Entity::Create("Sparks");
    child->transform()->SetParent(root->transform());
    auto* sparks = child->AddComponent<ParticleSystem>();
    EXPECT_TRUE(parent->isStopped()) << "nothing plays unasked";

    // Play reaches the child systems by default. Stop(false) below halts the parent alone.
    parent->Play();
    EXPECT_TRUE(sparks->isPlaying());
    parent->Stop(false);
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(sparks->isPlaying());
    // The parent is already stopped but is still cleared. That makes 1, and the later Clear brings
    // its count to 2.
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(sparks->isStopped());
    EXPECT_EQ(sparks->clearCount(), 1);
    parent->Clear();
    EXPECT_EQ(parent->clearCount(), 2);

    // Outside a build scope the component is enabled as soon as it is added, before a caller could
    // set playOnStart.
    auto* autoPlay = Entity::Create("Auto")->AddComponent<ParticleSystem>();
    EXPECT_FALSE(autoPlay->isPlaying());
    ParticleSystem* onStart = nullptr;
    {
        BuildScope scope;  // the setting is seen by the first enable
        onStart = Entity::Create("OnStart")->AddComponent<ParticleSystem>();
        onStart->main.playOnStart = true;
    }
    // Checked after the scope has closed, as the first enable, which reads the setting, waits for
    // that.
    EXPECT_TRUE(onStart->isPlaying());
}

TEST_F(RenderScene, VisibilityChangesRaiseTheirEventsOnce) {
    MeshRenderer* r = Renderer("r", {shared});
    int shown = 0;
    int hidden = 0;
    r->becameVisible.Add([&] { ++shown; });
    r->becameInvisible.Add([&] { ++hidden; });
    // A renderer starts out visible, so this raises nothing. Of the four calls just the first
    // false and the last true change the state, giving one event each.
    r->SetVisible(true);
    r->SetVisible(false);
    r->SetVisible(false);
    r->SetVisible(true);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(hidden, 1);
}

}  // namespace
}  // namespace engine
