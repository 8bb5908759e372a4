// A world-sized 3D frame at 1280 x 800 drawn by the GL renderer (batched by mesh and material)
// beside the same meshes drawn by a plain GL loop in the same context: one buffer per mesh,
// one call each, no engine. Both run on the same rasteriser; compare their times as a ratio.
// The scene: a 24 x 24 grid of ground tiles and 300 props (spheres, cylinders, capsules,
// cubes) in eight colours, as a world's lands and decorations are.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Engine.h"
#include "engine/present/gl/GlMeshes.h"
#include "engine/present/gl/GlOffscreen.h"
#include "engine/present/gl/GlProgram.h"
#include "engine/present/gl/GlRenderer.h"
#include "engine/present/gl/GlShaders.h"
#include "engine/present/gl/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 800;

std::vector<MeshRenderer*> BuildWorld() {
    Screen::SetResolution(kWidth, kHeight);
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition(Vector3(0, 14, -26));
    camGo->transform()->LookAt(Vector3(0, 0, 4));
    camGo->AddComponent<Camera>()->clearFlags = Camera::ClearFlags::SolidColor;
    std::vector<MaterialPtr> materials;
    const Color colours[8] = {Color::FromBytes(0xFF, 0x49, 0x53, 255), Color::FromBytes(0xF6, 0xC6, 0x00, 255),
                              Color::FromBytes(0x00, 0xD5, 0x93, 255), Color::FromBytes(0xFF, 0x4B, 0x00, 255),
                              Color::FromBytes(0xE8, 0x3E, 0xFD, 255), Color::FromBytes(0x6C, 0x7E, 0xFF, 255),
                              Color::FromBytes(0xFF, 0x64, 0xC2, 255), Color::FromBytes(0x32, 0xCB, 0xF4, 255)};
    for (const Color& c : colours) {
        auto m = std::make_shared<Material>("m");
        m->SetColor(c);
        materials.push_back(m);
    }
    const MeshPtr meshes[4] = {PrimitiveMeshes::Sphere(), PrimitiveMeshes::Cylinder(), PrimitiveMeshes::Capsule(),
                               PrimitiveMeshes::Cube()};
    std::vector<MeshRenderer*> out;
    auto add = [&](const MeshPtr& mesh, Vector3 at, Vector3 scale, const MaterialPtr& m) {
        GameObject* go = GameObject::Create("prop");
        go->transform()->SetPosition(at);
        go->transform()->localScale = scale;
        go->AddComponent<MeshFilter>()->sharedMesh = mesh;
        auto* r = go->AddComponent<MeshRenderer>();
        r->SetSharedMaterial(m);
        out.push_back(r);
    };
    for (int x = 0; x < 24; ++x)
        for (int z = 0; z < 24; ++z)
            add(meshes[3], Vector3(x * 2.0f - 23, -0.5f, z * 2.0f - 20), Vector3(1.9f, 1, 1.9f),
                materials[(x + z) % 2 + 2]);
    for (int i = 0; i < 300; ++i)
        add(meshes[i % 3], Vector3((i * 37 % 46) - 23.0f, 0.8f, (i * 53 % 46) - 20.0f), Vector3(0.8f, 0.8f, 0.8f),
            materials[i % 8]);
    return out;
}

void BM_RendererFrameOfWorld(benchmark::State& state) {
    Debug::SetLogEnabled(false);
    Player player;
    BuildWorld();
    player.Tick(1.0f / 60);
    std::string why;
    auto gl = GlOffscreen::Open(kWidth, kHeight, {}, &why);
    if (!gl) {
        state.SkipWithError(("no GL: " + why).c_str());
        return;
    }
    gl->DrawScene();
    for (auto _ : state) {
        gl->DrawScene();
        GlOffscreen::Finish();
    }
    state.counters["draw_calls"] = gl->renderer().drawCalls();
}
BENCHMARK(BM_RendererFrameOfWorld)->Unit(benchmark::kMillisecond);

// The baseline: every renderer's mesh in its own buffers, one uniform set and one call each.
void BM_PlainGlLoopOfWorld(benchmark::State& state) {
    Debug::SetLogEnabled(false);
    Player player;
    std::vector<MeshRenderer*> renderers = BuildWorld();
    player.Tick(1.0f / 60);
    std::string why;
    auto gl = GlOffscreen::Open(kWidth, kHeight, {}, &why);
    if (!gl) {
        state.SkipWithError(("no GL: " + why).c_str());
        return;
    }
    // Uses the renderer's shader with one instance per call, from a buffer of one matrix.
    GlProgram program(GlShaders::kLitVertex, GlShaders::kLitFragment, "plain");
    unsigned instance = 0;
    glGenBuffers(1, &instance);
    std::vector<std::unique_ptr<GlMeshes>> own;
    std::vector<const GlMesh*> meshes;
    std::vector<glm::mat4> models;
    for (MeshRenderer* r : renderers) {
        own.push_back(std::make_unique<GlMeshes>(instance));
        meshes.push_back(own.back()->Get(r->gameObject()->GetComponent<MeshFilter>()->sharedMesh));
        models.push_back(r->transform()->localToWorldMatrix());
    }
    const glm::mat4 vp = SceneRenderer::ViewProjection(*Camera::main());
    auto frame = [&] {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.2f, 0.3f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        program.Use();
        glUniformMatrix4fv(program.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(vp));
        glUniform1i(program.Uniform("uLit"), 1);
        glUniform1i(program.Uniform("uLightCount"), 1);
        const float light[4] = {0.53f, -0.8f, 0.27f, 0}, colour[4] = {0.8f, 0.8f, 0.8f, 10};
        glUniform4fv(program.Uniform("uLightPosition"), 1, light);
        glUniform4fv(program.Uniform("uLightColor"), 1, colour);
        glUniform3f(program.Uniform("uAmbient"), 0.4f, 0.4f, 0.45f);
        glUniform4f(program.Uniform("uTextureST"), 1, 1, 0, 0);
        for (size_t i = 0; i < meshes.size(); ++i) {
            const Color c = renderers[i]->sharedMaterial()->color();
            glUniform4f(program.Uniform("uColor"), c.r, c.g, c.b, c.a);
            glBindBuffer(GL_ARRAY_BUFFER, instance);
            glBufferData(GL_ARRAY_BUFFER, sizeof(glm::mat4), glm::value_ptr(models[i]), GL_STREAM_DRAW);
            glBindVertexArray(meshes[i]->vao);
            glDrawElementsInstanced(GL_TRIANGLES, meshes[i]->subMeshes[0].count, GL_UNSIGNED_INT, nullptr, 1);
        }
        glBindVertexArray(0);
    };
    frame();
    for (auto _ : state) {
        frame();
        GlOffscreen::Finish();
    }
    state.counters["draw_calls"] = static_cast<double>(meshes.size());
    own.clear();
    glDeleteBuffers(1, &instance);
}
BENCHMARK(BM_PlainGlLoopOfWorld)->Unit(benchmark::kMillisecond);

}  // namespace
