// A frame of the World scene at 1280 x 800, built by its own builder with the largest world
// (the linguistic one: its lands, tiles and props, the companion, the citizens, the HUD) and
// drawn by the GL renderer, beside the same meshes drawn by a plain GL loop in the same
// context: one buffer per mesh, one call per sub-mesh, no engine. Both run on the same
// rasteriser; the renderer's line shows the loop's time and the ratio of the two. Counters:
// draw_calls (the renderer's calls for the frame, meshes batched by look and content),
// plain_calls (the loop's, one per sub-mesh), plain_us and x_plain (renderer over loop).
#include <algorithm>

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/Engine.h"
#include "engine/present/gl/GlMeshes.h"
#include "engine/present/gl/GlOffscreen.h"
#include "engine/present/gl/GlProgram.h"
#include "engine/present/gl/GlRenderer.h"
#include "engine/present/gl/GlShaders.h"
#include "engine/present/gl/SceneRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include "bench/BenchSupport.h"
#include "core/data/DataManager.h"
#include "world/file/WorldConstants.h"
#include "world/loading/LoadWord.h"
#include "world/loading/WorldSceneBuilder.h"

namespace {

using namespace engine;

constexpr int kWidth = 1280, kHeight = 800;
constexpr float kFrame = 1.0f / 60;

// The World scene as the game builds it, a few seconds in: lands built and baked, the
// companion placed, the citizens out.
bool BuildWorldScene(Player& player) {
    Screen::SetResolution(kWidth, kHeight);
    vandoria::DataManager::ONBOARDING_COMPLETED_APP = 1;
    vandoria::BuildWorldScene(SceneManager::GetActiveScene());
    auto* load = FindObjectOfType<vandoria::LoadWord>();
    if (!load) return false;
    load->debugLoadWorld = vandoria::WorldConstants::WORLD::PK_LIN_World;
    player.RunFor(4.0f, kFrame);
    return Camera::main() != nullptr;
}

// Every mesh the main camera would draw, its sub-meshes, materials' colours and poses, each
// in buffers of its own, drawn one call at a time with the renderer's shader.
class PlainLoop {
public:
    PlainLoop() : program_(GlShaders::kLitVertex, GlShaders::kLitFragment, "plain") {
        glGenBuffers(1, &instance_);
        const Camera& cam = *Camera::main();
        for (Renderer* r : FindObjectsOfType<Renderer>()) {
            if (!r->enabled || !cam.Shows(r->gameObject()->layer)) continue;
            MeshPtr mesh;
            if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(r))
                mesh = sk->sharedMesh;
            else if (dynamic_cast<MeshRenderer*>(r))
                if (auto* f = r->gameObject()->GetComponent<MeshFilter>()) mesh = f->sharedMesh;
            if (!mesh) continue;
            own_.push_back(std::make_unique<GlMeshes>(instance_));
            const GlMesh* gl = own_.back()->Get(mesh);
            for (size_t s = 0; s < gl->subMeshes.size() && s < r->sharedMaterials.size(); ++s) {
                const Material* m = r->sharedMaterials[s].get();
                if (!m || gl->subMeshes[s].count == 0) continue;
                draws_.push_back({gl, s, m->HasProperty("_Color") ? m->color() : Color::white(),
                                  r->transform()->localToWorldMatrix()});
            }
        }
        viewProjection_ = SceneRenderer::ViewProjection(cam);
    }
    ~PlainLoop() {
        own_.clear();
        glDeleteBuffers(1, &instance_);
    }
    int calls() const { return static_cast<int>(draws_.size()); }

    void Frame() {
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0.2f, 0.3f, 0.5f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        program_.Use();
        glUniformMatrix4fv(program_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection_));
        glUniform1i(program_.Uniform("uLit"), 1);
        glUniform1i(program_.Uniform("uLightCount"), 1);
        const float light[4] = {0.53f, -0.8f, 0.27f, 0}, colour[4] = {0.8f, 0.8f, 0.8f, 10};
        glUniform4fv(program_.Uniform("uLightPosition"), 1, light);
        glUniform4fv(program_.Uniform("uLightColor"), 1, colour);
        glUniform3f(program_.Uniform("uAmbient"), 0.4f, 0.4f, 0.45f);
        glUniform4f(program_.Uniform("uTextureST"), 1, 1, 0, 0);
        for (const Draw& d : draws_) {
            // The instance record: the model matrix, the colour, no emission.
            float record[GlMeshes::kInstanceFloats] = {};
            std::copy_n(glm::value_ptr(d.model), 16, record);
            record[16] = d.colour.r, record[17] = d.colour.g, record[18] = d.colour.b, record[19] = d.colour.a;
            glBindBuffer(GL_ARRAY_BUFFER, instance_);
            glBufferData(GL_ARRAY_BUFFER, sizeof(record), record, GL_STREAM_DRAW);
            const GlMesh::Range& range = d.mesh->subMeshes[d.subMesh];
            glBindVertexArray(d.mesh->vao);
            glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                                    reinterpret_cast<void*>(static_cast<size_t>(range.first) * sizeof(unsigned)), 1);
        }
        glBindVertexArray(0);
    }

private:
    struct Draw {
        const GlMesh* mesh;
        size_t subMesh;
        Color colour;
        glm::mat4 model;
    };
    GlProgram program_;
    unsigned instance_ = 0;
    std::vector<std::unique_ptr<GlMeshes>> own_;
    std::vector<Draw> draws_;
    glm::mat4 viewProjection_{1.0f};
};

void BM_RendererFrameOfWorldScene(benchmark::State& state) {
    Debug::SetLogEnabled(false);
    Player player;
    if (!BuildWorldScene(player)) {
        state.SkipWithError("the World scene has no world or no main camera");
        return;
    }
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
    // The baseline in the same context, timed after the renderer's own loop.
    const double rendererSeconds = bench::SecondsPerCall(
        [&] {
            gl->DrawScene();
            GlOffscreen::Finish();
        },
        5, 3);
    PlainLoop plain;
    plain.Frame();
    const double plainSeconds = bench::SecondsPerCall(
        [&] {
            plain.Frame();
            GlOffscreen::Finish();
        },
        5, 3);
    state.counters["plain_calls"] = plain.calls();
    bench::ReportRatio(state, "plain", rendererSeconds, plainSeconds);
}
BENCHMARK(BM_RendererFrameOfWorldScene)->Unit(benchmark::kMillisecond);

}  // namespace
