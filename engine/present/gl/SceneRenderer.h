#pragma once
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Camera;
class DepthOfFieldPass;
class RenderTexture;
class FlatBatch;
class GlMeshes;
class GlProgram;
class GlTextures;
class TextInk;

// The cameras' passes of a frame: per camera in depth order, its clear and viewport, then
// what its culling mask shows. Opaque meshes go first, gathered by render queue, GL mesh and
// material look and drawn instanced (one call per group); then transparent meshes, sprites, lines,
// particles and 3D text from far to near (by sorting order first), blended.
class SceneRenderer {
public:
    SceneRenderer(const GlProgram& lit, FlatBatch& batch, GlTextures& textures, TextInk& ink);
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Draws every camera onto a `width` x `height` target, calling `after` once each camera
    // is drawn; the number of draw calls it made for meshes (the flat batch counts its own).
    // Cameras with a target texture draw first, each into its own framebuffer, whose pixels
    // go to the texture's picture.
    int Draw(int width, int height, const std::function<void(const Camera&)>& after = {});
    void Sweep();

    // The camera's view and projection for GL (left-handed view space, depth -1..1).
    static glm::mat4 ViewProjection(const Camera& camera);

private:
    struct Frame;
    // A framebuffer of a target texture's size.
    struct Target {
        std::weak_ptr<RenderTexture> texture;
        unsigned fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    void DrawCamera(const Camera& camera, Frame& frame, int width, int height);
    void DrawIntoTexture(const Camera& camera, Frame& frame);
    static void Free(Target& target);
    std::map<const RenderTexture*, Target> targets_;
    const GlProgram& lit_;
    FlatBatch& batch_;
    GlTextures& textures_;
    TextInk& ink_;
    unsigned instances_ = 0;
    std::unique_ptr<GlMeshes> meshes_;
    std::unique_ptr<DepthOfFieldPass> dof_;
    std::shared_ptr<Texture2D> dot_;
    int calls_ = 0;
};

}  // namespace engine
