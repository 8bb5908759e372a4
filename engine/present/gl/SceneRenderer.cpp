#include "engine/present/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <unordered_map>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Utf.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/present/gl/DepthOfFieldPass.h"
#include "engine/present/gl/FlatBatch.h"
#include "engine/present/gl/GlMeshes.h"
#include "engine/present/gl/GlProgram.h"
#include "engine/present/gl/GlTextures.h"
#include "engine/present/gl/GlyphAtlas.h"
#include "engine/present/gl/MaterialLook.h"
#include "engine/present/gl/TextInk.h"
#include "engine/render/Camera.h"
#include "engine/render/GlobalFog.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

constexpr int kMaxLights = 4;

// Light from the upper left, a little from behind the viewer, for scenes without a light.
const Vector3 kDefaultLight = Vector3(0.6f, -0.9f, 0.3f).normalized();

// The engine's blend-factor numbers as GL factors; an unknown number blends as One.
GLenum BlendFactor(int f) {
    switch (f) {
        case 0: return GL_ZERO;
        case 1: return GL_ONE;
        case 2: return GL_DST_COLOR;
        case 3: return GL_SRC_COLOR;
        case 4: return GL_ONE_MINUS_DST_COLOR;
        case 5: return GL_SRC_ALPHA;
        case 6: return GL_ONE_MINUS_SRC_COLOR;
        case 7: return GL_DST_ALPHA;
        case 8: return GL_ONE_MINUS_DST_ALPHA;
        case 9: return GL_SRC_ALPHA_SATURATE;
        case 10: return GL_ONE_MINUS_SRC_ALPHA;
        default: return GL_ONE;
    }
}

// A soft white disc: the particles' default look.
std::shared_ptr<Texture2D> MakeDot() {
    const int n = 32;
    auto t = std::make_shared<Texture2D>(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1,
                        dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            t->SetPixel(x, y, Color(1, 1, 1, Mathf::Clamp01((1.0f - d) * 4.0f)));
        }
    return t;
}

struct MeshDraw {
    const GlMesh* mesh;
    int subMesh;
    const Material* material;
    int look;  // index into the camera's looks
    Color tint, emission;
    glm::mat4 model;
    float depth;
    int order;
    int group = 0;  // opaque: the instanced call it falls into
    int layer = 0;  // sorting layer value, for blended meshes
};

}  // namespace

struct SceneRenderer::Frame {
    std::vector<Renderer*> renderers;
    std::vector<ParticleSystem*> particles;
    std::vector<TextMesh*> texts;
    std::vector<Light*> lights;
    Material fallback{"Default-Material"};
    Material spriteMaterial{"Sprites-Default", "Sprites/Default"};
};

SceneRenderer::SceneRenderer(const GlProgram& lit, FlatBatch& batch, GlTextures& textures, TextInk& ink)
    : lit_(lit), batch_(batch), textures_(textures), ink_(ink) {
    glGenBuffers(1, &instances_);
    meshes_ = std::make_unique<GlMeshes>(instances_);
    dot_ = MakeDot();
    dof_ = std::make_unique<DepthOfFieldPass>();
}

SceneRenderer::~SceneRenderer() {
    for (auto& [key, t] : targets_) Free(t);
    dof_.reset();
    meshes_.reset();
    glDeleteBuffers(1, &instances_);
}

void SceneRenderer::Sweep() {
    meshes_->Sweep();
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.texture.expired()) {
            Free(it->second);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

void SceneRenderer::Free(Target& t) {
    if (t.fbo) glDeleteFramebuffers(1, &t.fbo);
    if (t.color) glDeleteRenderbuffers(1, &t.color);
    if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    t = Target{t.texture};
}

void SceneRenderer::DrawIntoTexture(const Camera& camera, Frame& frame) {
    const std::shared_ptr<RenderTexture>& texture = camera.targetTexture;
    const int w = texture->width(), h = texture->height();
    // Bounded so a damaged size cannot ask the driver for a huge buffer.
    constexpr int kMaxSide = 4096;
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return;
    Target& t = targets_[texture.get()];
    if (t.texture.lock() != texture || t.width != w || t.height != h) {
        Free(t);
        t.texture = texture;
        t.width = w;
        t.height = h;
        glGenRenderbuffers(1, &t.color);
        glBindRenderbuffer(GL_RENDERBUFFER, t.color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, w, h);
        glGenFramebuffers(1, &t.fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) return;
    DrawCamera(camera, frame, w, h);
    glDisable(GL_SCISSOR_TEST);
    // Rows bottom first, as the texture keeps them.
    Texture2D& picture = *texture->picture();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, picture.GetRawTextureDataMutable().data());
    picture.Apply();
}

glm::mat4 SceneRenderer::ViewProjection(const Camera& c) {
    const Transform* t = c.transform();
    const glm::mat4 pose =
        glm::translate(glm::mat4(1.0f), glm::vec3(t->position())) * glm::mat4_cast(glm::quat(t->rotation()));
    const glm::mat4 view = glm::inverse(pose);
    const float aspect = c.aspect() > 0 ? c.aspect() : 1.0f;
    const float n = std::max(1e-4f, c.nearClipPlane), f = std::max(n + 1e-3f, c.farClipPlane);
    glm::mat4 proj;
    if (c.orthographic) {
        const float h = c.orthographicSize;
        proj = glm::orthoLH_NO(-h * aspect, h * aspect, -h, h, n, f);
    } else {
        proj = glm::perspectiveLH_NO(std::clamp(c.fieldOfView, 1e-3f, 179.0f) * Mathf::Deg2Rad, aspect, n, f);
    }
    return proj * view;
}

int SceneRenderer::Draw(int width, int height, const std::function<void(const Camera&)>& after) {
    calls_ = 0;
    Frame frame;
    frame.fallback.SetColor(Color::white());
    frame.spriteMaterial.SetColor(Color::white());
    frame.renderers = FindObjectsOfType<Renderer>();
    frame.particles = FindObjectsOfType<ParticleSystem>();
    frame.texts = FindObjectsOfType<TextMesh>();
    for (Light* l : FindObjectsOfType<Light>())
        if (l->enabled()) frame.lights.push_back(l);
    std::vector<Camera*> cameras, targeted;
    for (Camera* c : FindObjectsOfType<Camera>())
        // A camera with a target texture draws into it, not onto the screen.
        if (c->isActiveAndEnabled()) (c->targetTexture ? targeted : cameras).push_back(c);
    auto byDepth = [](const Camera* a, const Camera* b) { return a->depth < b->depth; };
    std::stable_sort(cameras.begin(), cameras.end(), byDepth);
    std::stable_sort(targeted.begin(), targeted.end(), byDepth);
    if (!targeted.empty()) {
        GLint screen = 0;
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &screen);
        for (Camera* c : targeted) DrawIntoTexture(*c, frame);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(screen));
        glDisable(GL_SCISSOR_TEST);
        glViewport(0, 0, width, height);
    }
    for (Camera* c : cameras) {
        DrawCamera(*c, frame, width, height);
        // Behind the camera's post-processing switch, over its scene and under its canvases.
        if (const DepthOfField* dof = DepthOfFieldPass::Of(*c)) {
            const Rect px = c->pixelRect();
            const int x0 = static_cast<int>(std::lround(px.xMin())), y0 = static_cast<int>(std::lround(px.yMin()));
            const int x1 = static_cast<int>(std::lround(px.xMax())), y1 = static_cast<int>(std::lround(px.yMax()));
            dof_->Apply(*c, *dof, x0, y0, x1 - x0, y1 - y0);
            ++calls_;
        }
        if (after) after(*c);
    }
    glDisable(GL_SCISSOR_TEST);
    return calls_;
}

void SceneRenderer::DrawCamera(const Camera& camera, Frame& frame, int width, int height) {
    (void)width;
    (void)height;
    const Rect px = camera.pixelRect();
    const int x0 = static_cast<int>(std::lround(px.xMin())), y0 = static_cast<int>(std::lround(px.yMin()));
    const int x1 = static_cast<int>(std::lround(px.xMax())), y1 = static_cast<int>(std::lround(px.yMax()));
    if (x1 <= x0 || y1 <= y0) return;
    glViewport(x0, y0, x1 - x0, y1 - y0);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    glEnable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    Color bg = camera.backgroundColor;
    const MaterialPtr sky = RenderSettings::skybox;
    const bool skyTint = sky && camera.clearFlags == Camera::ClearFlags::Skybox && sky->HasProperty("_SkyTint");
    if (skyTint) {
        // The procedural sky as its tint, brightened or dimmed by its exposure.
        const float exposure = sky->HasProperty("_Exposure") ? sky->GetFloat("_Exposure") : 1.0f;
        bg = sky->GetColor("_SkyTint") * std::clamp(exposure, 0.0f, 2.0f);
    }
    switch (camera.clearFlags) {
        case Camera::ClearFlags::Skybox:
        case Camera::ClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        case Camera::ClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT); break;
        case Camera::ClearFlags::Nothing: break;
    }
    if (!skyTint && camera.backgroundGradient && camera.clearFlags != Camera::ClearFlags::Depth &&
        camera.clearFlags != Camera::ClearFlags::Nothing) {
        // The gradient from the bottom of the view to its top, in rows.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        batch_.Begin(glm::mat4(1.0f));
        batch_.SetTexture(textures_.White());
        const int rows = 16;
        for (int i = 0; i < rows; ++i) {
            const float a = static_cast<float>(i) / rows, b = static_cast<float>(i + 1) / rows;
            const Color ca = camera.backgroundGradient->Evaluate(a), cb = camera.backgroundGradient->Evaluate(b);
            const float ya = a * 2 - 1, yb = b * 2 - 1;
            for (auto [x, y, c] : {std::tuple{-1.f, ya, ca}, std::tuple{1.f, ya, ca}, std::tuple{1.f, yb, cb},
                                   std::tuple{-1.f, ya, ca}, std::tuple{1.f, yb, cb}, std::tuple{-1.f, yb, cb}})
                batch_.Vertex(Vector3(x, y, 0), Vector2(), c);
        }
        batch_.Flush();
    }

    const glm::mat4 viewProjection = ViewProjection(camera);
    const Transform* ct = camera.transform();
    const Vector3 eye = ct->position(), forward = ct->forward(), camRight = ct->right(), camUp = ct->up();
    auto depthOf = [&](const Vector3& p) { return Vector3::Dot(p - eye, forward); };

    std::vector<MeshDraw> opaque;
    // The materials' looks, each once; materials of one look share an instanced call.
    std::vector<MaterialLook> looks;
    std::map<MaterialLook, int> lookIds;
    std::unordered_map<const Material*, int> lookOf;
    auto lookIndex = [&](const Material& m) {
        auto [at, added] = lookOf.try_emplace(&m, 0);
        if (added) {
            MaterialLook l = MaterialLook::Of(m);
            auto [id, fresh] = lookIds.try_emplace(l, static_cast<int>(looks.size()));
            if (fresh) looks.push_back(std::move(l));
            at->second = id->second;
        }
        return at->second;
    };
    // Transparent things: sorting layer and order, distance, and how to draw one.
    struct Blended {
        int layer;
        int order;
        float depth;
        std::function<void()> draw;
    };
    auto layerOf = [](const std::string& name) { return SortingLayer::GetLayerValueFromName(name); };
    std::vector<Blended> blended;
    std::vector<MeshDraw> blendedMeshes;

    for (Renderer* r : frame.renderers) {
        if (!r->enabled || !camera.Shows(r->gameObject()->layer)) continue;
        const glm::mat4 model = r->transform()->localToWorldMatrix();
        MeshPtr mesh;
        const GlMesh* gl = nullptr;
        if (auto* sk = dynamic_cast<SkinnedMeshRenderer*>(r)) {
            mesh = sk->sharedMesh;
            if (!mesh) continue;
            std::vector<float> weights(static_cast<size_t>(mesh->blendShapeCount()));
            bool blend = false;
            for (int i = 0; i < mesh->blendShapeCount(); ++i) {
                weights[static_cast<size_t>(i)] = sk->GetBlendShapeWeight(i);
                blend = blend || weights[static_cast<size_t>(i)] != 0.0f;
            }
            gl = blend ? meshes_->Stream(sk, *mesh, mesh->BlendedVertices(weights)) : meshes_->Get(mesh);
        } else if (dynamic_cast<MeshRenderer*>(r)) {
            auto* filter = r->gameObject()->GetComponent<MeshFilter>();
            if (!filter || !filter->sharedMesh) continue;
            mesh = filter->sharedMesh;
            gl = meshes_->Get(mesh);
        } else if (auto* sr = dynamic_cast<SpriteRenderer*>(r)) {
            const Sprite* s = sr->sprite.get();
            if (!s || !(s->pixelsPerUnit > 0) || s->rect.width <= 0 || s->rect.height <= 0) continue;
            // The drawn rectangle (its size, pivot and flips) as the renderer's bounds see it.
            const Rect local = sr->localRect();
            const float lx0 = local.xMin(), lx1 = local.xMax(), ly0 = local.yMin(), ly1 = local.yMax();
            const float tw = s->texture ? static_cast<float>(std::max(1, s->texture->width())) : 1.0f;
            const float th = s->texture ? static_cast<float>(std::max(1, s->texture->height())) : 1.0f;
            Vector2 u0(s->rect.xMin() / tw, s->rect.yMin() / th), u1(s->rect.xMax() / tw, s->rect.yMax() / th);
            if (!s->texture) u0 = u1 = Vector2();
            if (sr->flipX) std::swap(u0.x, u1.x);
            if (sr->flipY) std::swap(u0.y, u1.y);
            auto world = [&](float x, float y) { return Vector3(glm::vec3(model * glm::vec4(x, y, 0, 1))); };
            const Vector3 p[4] = {world(lx0, ly0), world(lx1, ly0), world(lx1, ly1), world(lx0, ly1)};
            const Vector2 uv[4] = {u0, Vector2(u1.x, u0.y), u1, Vector2(u0.x, u1.y)};
            MaterialPtr m = sr->sharedMaterial();
            Color tint = sr->color;
            if (m && m->HasProperty("_Color")) tint = tint * m->color();
            auto tex = s->texture;
            blended.push_back({layerOf(sr->sortingLayerName), sr->sortingOrder, depthOf(sr->transform()->position()),
                               [this, p0 = p[0], p1 = p[1], p2 = p[2], p3 = p[3],
                                u = std::array{uv[0], uv[1], uv[2], uv[3]}, tint, tex] {
                                   batch_.SetTexture(textures_.Get(tex));
                                   const Vector3 q[4] = {p0, p1, p2, p3};
                                   const Vector2 w[4] = {u[0], u[1], u[2], u[3]};
                                   batch_.Quad(q, w, tint);
                               }});
            continue;
        } else if (auto* lr = dynamic_cast<LineRenderer*>(r)) {
            const int n = lr->positionCount();
            if (n < 2) continue;
            std::vector<Vector3> pts;
            for (int i = 0; i < n; ++i) {
                const Vector3 p = lr->GetPosition(i);
                pts.push_back(lr->useWorldSpace ? p : Vector3(glm::vec3(model * glm::vec4(glm::vec3(p), 1))));
            }
            if (lr->loop) pts.push_back(pts.front());
            Vector3 centre;
            for (auto& p : pts) centre = centre + p;
            centre = centre / static_cast<float>(pts.size());
            const bool ortho = camera.orthographic;
            blended.push_back({layerOf(lr->sortingLayerName), lr->sortingOrder, depthOf(centre),
                               [this, pts, lr, ortho, eye, forward] {
                                   batch_.SetTexture(textures_.White());
                                   const size_t segs = pts.size() - 1;
                                   for (size_t i = 0; i < segs; ++i) {
                                       const float t0 = static_cast<float>(i) / segs,
                                                   t1 = static_cast<float>(i + 1) / segs;
                                       const Vector3 a = pts[i], b = pts[i + 1], d = b - a;
                                       const Vector3 view = ortho ? Vector3(forward) : Vector3((a + b) * 0.5f - eye);
                                       Vector3 side = Vector3::Cross(d, view);
                                       if (side.sqrMagnitude() < 1e-12f) continue;
                                       side = side.normalized();
                                       const float w0 = lr->WidthAt(t0) / 2, w1 = lr->WidthAt(t1) / 2;
                                       const Color c0 = lr->ColorAt(t0), c1 = lr->ColorAt(t1);
                                       const Vector2 uv;
                                       batch_.Vertex(a - side * w0, uv, c0);
                                       batch_.Vertex(b - side * w1, uv, c1);
                                       batch_.Vertex(b + side * w1, uv, c1);
                                       batch_.Vertex(a - side * w0, uv, c0);
                                       batch_.Vertex(b + side * w1, uv, c1);
                                       batch_.Vertex(a + side * w0, uv, c0);
                                       // Round ends of an open line: a fan of its cap's points.
                                       const bool first = i == 0, last = i + 1 == segs;
                                       if (lr->loop || lr->numCapVertices <= 0 || !(first || last)) continue;
                                       const Vector3 along = d.normalized();
                                       for (int e = 0; e < 2; ++e) {
                                           if ((e == 0 && !first) || (e == 1 && !last)) continue;
                                           const Vector3 at = e == 0 ? a : b;
                                           const Color c = e == 0 ? c0 : c1;
                                           const auto arc = e == 0 ? lr->CapArc(a, along * -1.0f, side, w0)
                                                                   : lr->CapArc(b, along, side, w1);
                                           for (size_t j = 0; j + 1 < arc.size(); ++j) {
                                               batch_.Vertex(at, uv, c);
                                               batch_.Vertex(arc[j], uv, c);
                                               batch_.Vertex(arc[j + 1], uv, c);
                                           }
                                       }
                                   }
                               }});
            continue;
        } else {
            continue;
        }
        if (!gl) continue;
        for (int s = 0; s < static_cast<int>(gl->subMeshes.size()); ++s) {
            const Material* m = r->sharedMaterials.empty() ? &frame.fallback
                                : s < static_cast<int>(r->sharedMaterials.size())
                                    ? r->sharedMaterials[static_cast<size_t>(s)].get()
                                    : nullptr;
            if (!m || gl->subMeshes[static_cast<size_t>(s)].count == 0) continue;
            // Only blended meshes need their distance (and so their bounds).
            MeshDraw d{gl,
                       s,
                       m,
                       lookIndex(*m),
                       MaterialLook::Tint(*m),
                       MaterialLook::Emission(*m),
                       model,
                       m->transparent() ? depthOf(r->bounds().center) : 0.0f,
                       r->sortingOrder};
            if (m->transparent()) {
                d.layer = layerOf(r->sortingLayerName);
                blendedMeshes.push_back(d);
            } else {
                opaque.push_back(d);
            }
        }
    }

    for (ParticleSystem* ps : frame.particles) {
        if (!ps->enabled() || ps->particleCount() == 0 || !camera.Shows(ps->gameObject()->layer)) continue;
        // Each particle a quad facing the camera, in its colour and size at its age.
        blended.push_back({layerOf(ps->sortingLayerName), ps->sortingOrder, depthOf(ps->transform()->position()),
                           [this, ps, camRight, camUp] {
                               batch_.SetTexture(textures_.Get(dot_));
                               const Vector2 uv[4] = {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1), Vector2(0, 1)};
                               for (const Particle& p : ps->particles()) {
                                   const Vector3 r = camRight * (p.size / 2), u = camUp * (p.size / 2);
                                   const Vector3 at = ps->WorldPosition(p);
                                   const Vector3 q[4] = {at - r - u, at + r - u, at + r + u, at - r + u};
                                   batch_.Quad(q, uv, p.color);
                               }
                           }});
    }

    for (TextMesh* tm : frame.texts) {
        if (tm->text.empty() || !ink_.available() || !camera.Shows(tm->gameObject()->layer)) continue;
        blended.push_back(
            {layerOf(SortingLayer::kDefault), 0, depthOf(tm->transform()->position()), [this, tm] {
                 const int px = std::clamp(tm->fontSize > 0 ? tm->fontSize : 16, 1, 256);
                 // Ten pixels of the font make one unit at character size 1.
                 const float unit = tm->characterSize * 0.1f;
                 const glm::mat4 model = tm->transform()->localToWorldMatrix();
                 const Vector3 right = Vector3(glm::vec3(model * glm::vec4(unit, 0, 0, 0)));
                 const Vector3 up = Vector3(glm::vec3(model * glm::vec4(0, unit, 0, 0)));
                 const Vector3 origin = Vector3(glm::vec3(model * glm::vec4(0, 0, tm->offsetZ, 1)));
                 GlyphAtlas* a = ink_.atlas();
                 const float asc = a->Ascender(static_cast<float>(px)), desc = a->Descender(static_cast<float>(px));
                 const float lineH = (asc - desc) * tm->lineSpacing;
                 std::vector<std::u16string> lines;
                 const std::u16string all = Utf::ToUtf16(tm->text);
                 size_t start = 0;
                 while (true) {
                     const size_t nl = all.find(u'\n', start);
                     lines.push_back(all.substr(start, nl == std::u16string::npos ? nl : nl - start));
                     if (nl == std::u16string::npos) break;
                     start = nl + 1;
                 }
                 float blockW = 0;
                 std::vector<float> widths;
                 for (auto& l : lines) blockW = std::max(blockW, widths.emplace_back(ink_.Width(l, px)));
                 const float blockH = lineH * static_cast<float>(lines.size());
                 const int anchor = static_cast<int>(tm->anchor);
                 const float ax = (anchor % 3) * 0.5f,
                             ay = 1.0f - (anchor / 3) * 0.5f;  // fraction from left and bottom
                 const float left = -blockW * ax, top = blockH * (1.0f - ay);
                 const float align = tm->alignment == TextMesh::Alignment::Left     ? 0.0f
                                     : tm->alignment == TextMesh::Alignment::Center ? 0.5f
                                                                                    : 1.0f;
                 for (size_t i = 0; i < lines.size(); ++i) {
                     const float x = left + (blockW - widths[i]) * align;
                     const float baseline = top - lineH * static_cast<float>(i) - asc;
                     ink_.Line(batch_, lines[i], px, origin + right * x + up * baseline, right, up, tm->color);
                 }
             }});
    }

    // Opaque meshes: grouped by queue, material look and mesh, one instanced call per group.
    lit_.Use();
    glUniformMatrix4fv(lit_.Uniform("uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform1i(lit_.Uniform("uTexture"), 0);
    glUniform1i(lit_.Uniform("uOverlay"), 1);
    {
        const Color amb = RenderSettings::ambient();
        glUniform3f(lit_.Uniform("uAmbient"), amb.r, amb.g, amb.b);
        float pos[kMaxLights * 4] = {}, col[kMaxLights * 4] = {};
        int count = 0;
        for (Light* l : frame.lights) {
            if (count == kMaxLights) break;
            const Vector3 p = l->type == Light::Type::Point ? l->transform()->position() : l->transform()->forward();
            const float w = l->type == Light::Type::Point ? 1.0f : 0.0f;
            float* q = pos + count * 4;
            q[0] = p.x, q[1] = p.y, q[2] = p.z, q[3] = w;
            float* c = col + count * 4;
            c[0] = l->color.r * l->intensity, c[1] = l->color.g * l->intensity, c[2] = l->color.b * l->intensity;
            c[3] = l->range;
            ++count;
        }
        if (frame.lights.empty()) {
            pos[0] = kDefaultLight.x, pos[1] = kDefaultLight.y, pos[2] = kDefaultLight.z;
            col[0] = col[1] = col[2] = 0.8f;
            count = 1;
        }
        glUniform1i(lit_.Uniform("uLightCount"), count);
        // The camera's height fog over its meshes.
        const auto* fog = camera.gameObject()->GetComponent<GlobalFog>();
        const bool fogged = fog && fog->enabled() && fog->height > 0.0f && fog->heightDensity > 0.0f;
        glUniform1i(lit_.Uniform("uFog"), fogged ? 1 : 0);
        if (fogged) {
            glUniform1f(lit_.Uniform("uFogHeight"), fog->height);
            glUniform1f(lit_.Uniform("uFogDensity"), fog->heightDensity * GlobalFog::kDensityScale);
            glUniform3f(lit_.Uniform("uFogColor"), fog->color.r, fog->color.g, fog->color.b);
            glUniform3f(lit_.Uniform("uEye"), eye.x, eye.y, eye.z);
        }
        glUniform4fv(lit_.Uniform("uLightPosition"), kMaxLights, pos);
        glUniform4fv(lit_.Uniform("uLightColor"), kMaxLights, col);
    }
    std::vector<float> instances;
    auto drawMeshes = [&](const MeshDraw* first, size_t count) {
        instances.resize(count * GlMeshes::kInstanceFloats);
        float* at = instances.data();
        for (size_t i = 0; i < count; ++i, at += GlMeshes::kInstanceFloats) {
            const float* f = glm::value_ptr(first[i].model);
            std::copy(f, f + 16, at);
            const Color& c = first[i].tint;
            const Color& e = first[i].emission;
            at[16] = c.r, at[17] = c.g, at[18] = c.b, at[19] = c.a;
            at[20] = e.r, at[21] = e.g, at[22] = e.b, at[23] = e.a;
        }
        lit_.Use();
        looks[static_cast<size_t>(first->look)].Apply(lit_, textures_);
        glBindBuffer(GL_ARRAY_BUFFER, instances_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(float)), instances.data(),
                     GL_STREAM_DRAW);
        const GlMesh::Range& range = first->mesh->subMeshes[static_cast<size_t>(first->subMesh)];
        glBindVertexArray(first->mesh->vao);
        glDrawElementsInstanced(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                                reinterpret_cast<void*>(static_cast<size_t>(range.first) * sizeof(unsigned)),
                                static_cast<GLsizei>(count));
        glBindVertexArray(0);
        ++calls_;
    };

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    // Groups by look and mesh, each drawn where its last member comes in the hierarchy (not
    // by addresses, which change from run to run), so of coincident surfaces the later
    // object's shows, as when objects are drawn one by one.
    {
        std::map<std::tuple<int, const GlMesh*, int>, int> groups;
        for (size_t i = 0; i < opaque.size(); ++i)
            groups[{opaque[i].look, opaque[i].mesh, opaque[i].subMesh}] = static_cast<int>(i);
        for (MeshDraw& d : opaque) d.group = groups[{d.look, d.mesh, d.subMesh}];
    }
    auto key = [&](const MeshDraw& d) { return std::pair(looks[static_cast<size_t>(d.look)].queue, d.group); };
    std::stable_sort(opaque.begin(), opaque.end(),
                     [&](const MeshDraw& a, const MeshDraw& b) { return key(a) < key(b); });
    for (size_t i = 0; i < opaque.size();) {
        size_t j = i + 1;
        while (j < opaque.size() && opaque[j].group == opaque[i].group) ++j;
        drawMeshes(&opaque[i], j - i);
        i = j;
    }

    // Transparent: by sorting layer, then order, then far to near, blended over what is drawn.
    for (const MeshDraw& d : blendedMeshes) {
        const MeshDraw copy = d;
        blended.push_back(
            {d.layer, d.order, d.depth, [this, copy, &drawMeshes] {
                 // Flat drawing queued before the mesh goes first.
                 // Only the near side of a see-through mesh, so it blends once.
                 batch_.Flush();
                 glEnable(GL_CULL_FACE);
                 glFrontFace(GL_CW);
                 glCullFace(GL_BACK);
                 // The material's own blend factors and depth writes, where it sets them.
                 const Material& m = *copy.material;
                 const bool own = m.HasProperty("_SrcBlend") && m.HasProperty("_DstBlend");
                 if (own)
                     glBlendFuncSeparate(BlendFactor(m.GetInt("_SrcBlend")), BlendFactor(m.GetInt("_DstBlend")), GL_ONE,
                                         GL_ONE_MINUS_SRC_ALPHA);
                 const bool zWrite = m.HasProperty("_ZWrite") && m.GetInt("_ZWrite") != 0;
                 if (zWrite) glDepthMask(GL_TRUE);
                 drawMeshes(&copy, 1);
                 if (zWrite) glDepthMask(GL_FALSE);
                 if (own) glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
                 glDisable(GL_CULL_FACE);
             }});
    }
    std::stable_sort(blended.begin(), blended.end(), [](const Blended& a, const Blended& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.order != b.order ? a.order < b.order : a.depth > b.depth;
    });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    batch_.Begin(viewProjection);
    for (const Blended& b : blended) b.draw();
    batch_.Flush();
    glDepthMask(GL_TRUE);
}

}  // namespace engine
