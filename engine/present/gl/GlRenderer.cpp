/*
 * Ties the programs, textures, batch and painters together and orders the layers of a frame:
 * clear, cameras with their own canvases, remaining canvases, immediate-mode controls. One draw
 * list, list_, serves every canvas pass, so it is cleared and refilled before each and must be
 * drawn before the next. EndFrame belongs after Draw.
 */
#include "engine/present/gl/GlRenderer.h"

#include <algorithm>
#include <vector>

#include <epoxy/gl.h>

#include "engine/core/Debug.h"
#include "engine/present/DrawListBuilder.h"
#include "engine/present/gl/CanvasPainter.h"
#include "engine/present/gl/FlatBatch.h"
#include "engine/present/gl/GlProgram.h"
#include "engine/present/gl/GlShaders.h"
#include "engine/present/gl/GlTextures.h"
#include "engine/present/gl/GlyphAtlas.h"
#include "engine/present/gl/SceneRenderer.h"
#include "engine/present/gl/TextInk.h"
#include "engine/ui/Canvas.h"

namespace engine {

std::unique_ptr<GlRenderer> GlRenderer::Create(const std::string& fontPath) {
    std::unique_ptr<GlRenderer> r(new GlRenderer());
    r->lit_ = std::make_unique<GlProgram>(GlShaders::kLitVertex, GlShaders::kLitFragment, "lit");
    r->flat_ = std::make_unique<GlProgram>(GlShaders::kFlatVertex, GlShaders::kFlatFragment, "flat");
    // Both programs are built before this test, so a failure in each gets logged.
    if (!r->lit_->valid() || !r->flat_->valid()) return nullptr;
    r->atlas_ = GlyphAtlas::Open(fontPath);
    r->textures_ = std::make_unique<GlTextures>();
    // The order matters from here: the scene and canvas painters are built from the batch,
    // textures and ink made before them.
    r->batch_ = std::make_unique<FlatBatch>(*r->flat_);
    r->ink_ = std::make_unique<TextInk>(r->atlas_);
    r->scene_ = std::make_unique<SceneRenderer>(*r->lit_, *r->batch_, *r->textures_, *r->ink_);
    r->canvases_ = std::make_unique<CanvasPainter>(*r->batch_, *r->textures_, *r->ink_);
    return r;
}

// Members die in reverse order of declaration, so the painters go before the helpers and programs
// they were built from.
GlRenderer::~GlRenderer() = default;

void GlRenderer::Draw(int width, int height, const Color& clear) {
    batch_->ResetCounters();
    // glClear obeys the scissor box and the depth mask, so state left by earlier drawing could
    // otherwise keep old pixels or depth.
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, width, height);
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Canvases of a camera (screen-space camera and world-space ones) right after it, so later
    // cameras draw over them; the overlay ones, and those whose camera did not draw, last.
    std::vector<const Camera*> drawn;
    const int sceneCalls = scene_->Draw(width, height, [&](const Camera& camera) {
        drawn.push_back(&camera);
        list_.Clear();
        DrawListBuilder::AddCanvases(list_, [&](const Canvas& root) { return root.eventCamera() == &camera; });
        if (!list_.commands.empty()) canvases_->Draw(list_, width, height, true);
    });
    list_.Clear();
    DrawListBuilder::AddCanvases(list_, [&](const Canvas& root) {
        // If camera A drew and B did not, a canvas of B and one with no camera pass here, while
        // A's canvases, already painted in the callback, do not.
        const Camera* own = root.eventCamera();
        return !own || std::find(drawn.begin(), drawn.end(), own) == drawn.end();
    });
    canvases_->Draw(list_, width, height);
    DrawImmediateGui(width, height);
    // The batch's counter was reset at the top of Draw, so its share covers this frame only.
    drawCalls_ = sceneCalls + batch_->drawCalls();
}

void GlRenderer::DrawImmediateGui(int width, int height) {
    list_.Clear();
    DrawListBuilder::AddImmediateGui(list_);
    if (!list_.commands.empty()) canvases_->Draw(list_, width, height);
}

void GlRenderer::EndFrame() {
    textures_->Sweep();
    scene_->Sweep();
}

void GlRenderer::ReadPixels(int width, int height, std::uint8_t* rgba) {
    // Rows are written without padding; `rgba` must hold width * height * 4 bytes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

}  // namespace engine
