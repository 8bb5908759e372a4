/*
 * Blurs what a camera has just drawn. Of picks the camera's settings, or null when there is
 * nothing to do; Apply copies the rectangle's depth and colour into two textures and draws over it
 * with a shader that reads them. The copies are needed because a shader can't reliably read the
 * framebuffer it is writing to. Apply leaves depth testing and blending off and its colour copy
 * bound on unit 0, so whatever draws next has to set the state it needs.
 */
#include "engine/present/gl/DepthOfFieldPass.h"

#include <algorithm>

#include <epoxy/gl.h>

#include "engine/present/gl/GlProgram.h"
#include "engine/present/gl/GlShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/DepthOfField.h"
#include "engine/render/PostProcessLayer.h"
#include "engine/scene/GameObject.h"

namespace engine {

DepthOfFieldPass::DepthOfFieldPass()
    : program_(std::make_unique<GlProgram>(GlShaders::kQuadVertex, GlShaders::kDepthOfFieldFragment, "dof")) {
    glGenTextures(1, &color_);
    glGenTextures(1, &depth_);
    // Stays without attributes: a core profile still wants a vertex array bound to draw.
    glGenVertexArrays(1, &vao_);
    for (unsigned t : {color_, depth_}) {
        glBindTexture(GL_TEXTURE_2D, t);
        // Depth isn't filtered, since averaging across an edge would give a distance where nothing
        // stands.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, t == color_ ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t == color_ ? GL_LINEAR : GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

DepthOfFieldPass::~DepthOfFieldPass() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteTextures(1, &depth_);
    glDeleteTextures(1, &color_);
}

bool DepthOfFieldPass::valid() const { return program_ && program_->valid(); }

const DepthOfField* DepthOfFieldPass::Of(const Camera& camera) {
    const GameObject* go = camera.gameObject();
    const auto* layer = go->GetComponent<PostProcessLayer>();
    if (!layer || !layer->enabled()) return nullptr;
    const auto* dof = go->GetComponent<DepthOfField>();
    return dof && dof->Active() ? dof : nullptr;
}

void DepthOfFieldPass::Resize(int w, int h) {
    // Storage is kept while the size stays the same; alternating between two sizes reallocates on
    // each call.
    if (w == w_ && h == h_) return;
    w_ = w, h_ = h;
    glBindTexture(GL_TEXTURE_2D, color_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
}

void DepthOfFieldPass::Apply(const Camera& camera, const DepthOfField& dof, int x, int y, int w, int h) {
    if (!valid() || w <= 0 || h <= 0) return;
    Resize(w, h);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depth_);
    // Into a depth texture this copies from the depth buffer; (x, y) of the framebuffer lands on
    // texel (0, 0).
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, color_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);

    glViewport(x, y, w, h);
    glDisable(GL_DEPTH_TEST);
    // The pass's output replaces the old pixels rather than mixing with them.
    glDisable(GL_BLEND);
    glDepthMask(GL_FALSE);
    program_->Use();
    glUniform1i(program_->Uniform("uColor"), 0);
    glUniform1i(program_->Uniform("uDepth"), 1);
    glUniform2f(program_->Uniform("uTexel"), 1.0f / static_cast<float>(w), 1.0f / static_cast<float>(h));
    // Guards against a zero or reversed range: near 0 becomes 0.0001, and near 0.3 with far 0.1
    // makes far 0.301.
    const float n = std::max(1e-4f, camera.nearClipPlane), f = std::max(n + 1e-3f, camera.farClipPlane);
    glUniform1f(program_->Uniform("uNear"), n);
    glUniform1f(program_->Uniform("uFar"), f);
    glUniform1i(program_->Uniform("uOrtho"), camera.orthographic ? 1 : 0);
    glUniform1f(program_->Uniform("uAperture"), std::min(dof.aperture, 1.0f));
    glUniform1f(program_->Uniform("uFocus"), std::max(dof.focalDistance, 1e-3f));
    glUniform1f(program_->Uniform("uMaxBlur"), dof.maxBlurPixels);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glActiveTexture(GL_TEXTURE0);
    glDepthMask(GL_TRUE);
}

}  // namespace engine
