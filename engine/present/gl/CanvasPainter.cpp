/*
 * Walks a draw list in order and turns its commands into triangles in a FlatBatch, which holds
 * them until a state change or the end of the list. clipping_, clip_ and testing_ mirror the GL
 * scissor and depth-test state, so a switch happens only when a command needs a different one.
 * Gathered triangles take the state in force when they are flushed, which is why the batch is
 * flushed before such a switch.
 */
#include "engine/present/gl/CanvasPainter.h"

#include <algorithm>
#include <cmath>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Utf.h"
#include "engine/present/gl/FlatBatch.h"
#include "engine/present/gl/GlTextures.h"
#include "engine/present/gl/GlyphAtlas.h"
#include "engine/present/gl/TextInk.h"

namespace engine {

namespace {

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

}  // namespace

Vector2 CanvasPainter::InPerspective(const Vector2& point, float depth, int width, int height) {
    // The viewer stands twice the screen's height in front of its middle.
    const float viewer = 2.0f * static_cast<float>(std::max(1, height));
    const Vector2 middle(static_cast<float>(width) / 2.0f, static_cast<float>(height) / 2.0f);
    // Points shrink towards the middle by viewer / (viewer + depth): at height 1000 the viewer is
    // at 2000, so a depth of 2000 halves the distance from the middle. The floor of 0.2 keeps the
    // divisor positive for points at or behind the viewer and limits the enlargement to 5 times.
    const float k = viewer / std::max(viewer + depth, 0.2f * viewer);
    return middle + (point - middle) * k;
}

void CanvasPainter::Clip(const DrawCommand& c, int height) {
    (void)height;
    if (c.clipped == clipping_ && (!c.clipped || SameRect(c.clip, clip_))) return;
    batch_.Flush();
    clipping_ = c.clipped;
    clip_ = c.clip;
    if (!c.clipped) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // Rounds outwards so partly covered pixels stay in: 10.4 to 20.2 becomes 10 to 21. An inverted
    // rectangle becomes an empty one, since glScissor rejects negative sizes.
    const int x0 = static_cast<int>(std::floor(c.clip.xMin())), y0 = static_cast<int>(std::floor(c.clip.yMin()));
    const int x1 = static_cast<int>(std::ceil(c.clip.xMax())), y1 = static_cast<int>(std::ceil(c.clip.yMax()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
}

void CanvasPainter::Draw(const DrawList& list, int width, int height, bool depthTest) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    testing_ = false;
    glEnable(GL_BLEND);
    // Alpha has its own factors so that the target's coverage isn't lowered: 0.5 over 1 stays 1,
    // where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    clipping_ = false;
    glDisable(GL_SCISSOR_TEST);
    // With -1 to 1 as the depth range, z passes through unchanged, so a depth plane has to yield
    // normalised device depth.
    batch_.Begin(glm::orthoLH_NO(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f));
    for (const DrawCommand& c : list.commands) {
        Clip(c, height);
        const bool tested = depthTest && c.depthTested;
        if (tested != testing_) {
            batch_.Flush();
            testing_ = tested;
            if (tested)
                glEnable(GL_DEPTH_TEST);
            else
                glDisable(GL_DEPTH_TEST);
        }
        // No flush is needed, as the plane is worked into each vertex when it is added.
        batch_.SetDepthPlane(tested ? &c.depthPlane : nullptr);
        const Rect& r = c.rect;
        const Vector3 quad[4] = {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMax(), r.yMin(), 0),
                                 Vector3(r.xMax(), r.yMax(), 0), Vector3(r.xMin(), r.yMax(), 0)};
        // Text without a face: a faint box where it would stand.
        auto FaintBox = [&] {
            Color faint = c.color;
            faint.a *= 0.35f;
            batch_.SetTexture(textures_.White());
            const Vector2 uv[4] = {};
            batch_.Quad(quad, uv, faint);
        };
        switch (c.kind) {
            case DrawCommand::Kind::Fill: {
                batch_.SetTexture(textures_.White(), false, c.grayscale);
                const Vector2 uv[4] = {};
                batch_.Quad(quad, uv, c.color);
                break;
            }
            case DrawCommand::Kind::Sprite: {
                batch_.SetTexture(textures_.Get(c.texture), false, c.grayscale);
                // The source rectangle is in texels: an x of 32 in a texture 128 wide gives u =
                // 0.25.
                const float tw = c.texture ? static_cast<float>(std::max(1, c.texture->width())) : 1.0f;
                const float th = c.texture ? static_cast<float>(std::max(1, c.texture->height())) : 1.0f;
                const Rect& s = c.source;
                const Vector2 uv[4] = {Vector2(s.xMin() / tw, s.yMin() / th), Vector2(s.xMax() / tw, s.yMin() / th),
                                       Vector2(s.xMax() / tw, s.yMax() / th), Vector2(s.xMin() / tw, s.yMax() / th)};
                batch_.Quad(quad, uv, c.color);
                break;
            }
            case DrawCommand::Kind::Triangles: {
                batch_.SetTexture(c.texture ? textures_.Get(c.texture) : textures_.White(), false, c.grayscale);
                // Optional arrays count only when they match the points in length; otherwise a
                // zero uv, the command's one colour or the unshifted position stands in.
                const bool uv = c.texture && c.uvs.size() == c.points.size();
                const bool each = c.colors.size() == c.points.size();
                const bool deep = c.depths.size() == c.points.size();
                const size_t n = c.points.size() - c.points.size() % 3;
                for (size_t i = 0; i < n; ++i) {
                    const Vector2 p = deep ? InPerspective(c.points[i], c.depths[i], width, height) : c.points[i];
                    batch_.Vertex(Vector3(p.x, p.y, 0), uv ? c.uvs[i] : Vector2(), each ? c.colors[i] : c.color);
                }
                break;
            }
            case DrawCommand::Kind::Glyphs: {
                if (!ink_.available()) {
                    FaintBox();
                    break;
                }
                ink_.Glyphs(batch_, c.glyphs, c.glyphPx, c.points, c.colors);
                break;
            }
            case DrawCommand::Kind::Text: {
                if (!ink_.available()) {
                    FaintBox();
                    break;
                }
                GlyphAtlas* a = ink_.atlas();
                const float px = static_cast<float>(c.fontPx);
                const float asc = a->Ascender(px), desc = a->Descender(px);
                // Centres the span from descender to ascender in the box, with desc negative below
                // the baseline. For a box from 0 to 40, asc 16 and desc -4 put the baseline at 14,
                // so the text spans 10 to 30.
                const float baseline = r.yMin() + (r.height - (asc - desc)) / 2 - desc;
                ink_.Line(batch_, Utf::ToUtf16(c.text), c.fontPx, Vector3(r.xMin(), std::round(baseline), 0),
                          Vector3(1, 0, 0), Vector3(0, 1, 0), c.color);
                break;
            }
        }
    }
    // Must come before the tests are switched off, or the last triangles would lose their clip and
    // depth test.
    batch_.Flush();
    batch_.SetDepthPlane(nullptr);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
