/*
 * Turns the current scene, canvases and immediate-mode controls into a flat list of draw commands
 * in screen pixels. Build fixes the layering by order alone: shaded boxes for the renderers first,
 * then canvas graphics, then immediate controls on top. For each graphic, AddGraphic works out the
 * state common to all kinds (fade, clip rectangle, grey, depth plane) in a base command and passes
 * it to the one method that knows the graphic's geometry. Those methods copy or move that base
 * into what they append, so anything set on it reaches every command of the graphic.
 */
#include "engine/present/DrawListBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Utf.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroupRules.h"
#include "engine/ui/Image.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/RichText.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UILineRenderer.h"

namespace engine {

namespace {

// Corner i of a box: bit 0 picks max x, bit 1 max y, bit 2 max z.
struct Face {
    // The corners run round the face's outline, so 0 and 2 are opposite ends of a diagonal.
    // AddBoxes relies on this for the face's centre and for splitting it into two triangles.
    std::array<int, 4> corners;
    Vector3 normal;
};
const std::array<Face, 6> kFaces{{
    {{0, 2, 6, 4}, Vector3(-1, 0, 0)},
    {{1, 3, 7, 5}, Vector3(1, 0, 0)},
    {{0, 1, 5, 4}, Vector3(0, -1, 0)},
    {{2, 3, 7, 6}, Vector3(0, 1, 0)},
    {{0, 1, 3, 2}, Vector3(0, 0, -1)},
    {{4, 5, 7, 6}, Vector3(0, 0, 1)},
}};

// Light from above, a little from the left and the front: the faces of a box read apart.
const Vector3 kLight = Vector3(-0.4f, 1.0f, -0.6f).normalized();

// Written as negated comparisons so that a NaN size counts as empty, just as zero and negative
// sizes do.
bool Empty(const Rect& r) { return !(r.width > 0) || !(r.height > 0); }

// Rectangles that do not meet give one of zero size rather than a negative one: spans 0..10 and
// 20..30 become 20..20, which Empty then reports.
Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// The largest rectangle of the aspect `size` centred in `r`.
Rect FitAspect(const Rect& r, Vector2 size) {
    if (!(size.x > 0) || !(size.y > 0)) return r;
    // The tighter side sets the scale: a 200 x 100 size in a 100 x 100 rectangle gets 0.5 and
    // becomes 100 x 50, with 25 left free above and below.
    float s = std::min(r.width / size.x, r.height / size.y);
    Vector2 c = r.center();
    return Rect(c.x - size.x * s / 2, c.y - size.y * s / 2, size.x * s, size.y * s);
}

// Where the ray from `c` at `angle` (radians) leaves `r`.
Vector2 RayToEdge(const Rect& r, Vector2 c, float angle) {
    // Takes the nearest of the edges the ray heads for, with `c` inside the rectangle or on its
    // border. The small thresholds matter for a centre in a corner: the cosine of 90 degrees comes
    // out as a tiny nonzero number, and dividing the zero distance to the side edge by it would
    // give t = 0 and collapse the ray onto its start.
    Vector2 d(std::cos(angle), std::sin(angle));
    float t = 1e30f;
    if (d.x > 1e-6f) t = std::min(t, (r.xMax() - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, (r.xMin() - c.x) / d.x);
    if (d.y > 1e-6f) t = std::min(t, (r.yMax() - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, (r.yMin() - c.y) / d.y);
    return c + d * t;
}

// The pie of a radially filled image: centre, first angle and full sweep (degrees,
// counter-clockwise positive) for each method and origin.
void RadialShape(const Image& img, const Rect& r, Vector2& centre, float& start, float& sweep) {
    const int o = img.fillOrigin;
    switch (img.fillMethod) {
        case Image::FillMethod::Radial90: {
            // Each row holds the centre as fractions of the width and height, then the angle where
            // the quarter begins. A clockwise fill starts at the quarter's other end, 90 degrees
            // on, and the sign change at the end of the function makes it run back. The double
            // modulo wraps an origin outside 0..3, so -1 picks row 3.
            static const float corners[4][3] = {{0, 0, 0}, {0, 1, 270}, {1, 1, 180}, {1, 0, 90}};
            const float* k = corners[((o % 4) + 4) % 4];
            centre = Vector2(r.xMin() + r.width * k[0], r.yMin() + r.height * k[1]);
            start = img.fillClockwise ? k[2] + 90 : k[2];
            sweep = 90;
            break;
        }
        case Image::FillMethod::Radial180: {
            // The same layout as for the quarter, with the centre in the middle of an edge and
            // half a turn to cover.
            static const float edges[4][3] = {{0.5f, 0, 0}, {0, 0.5f, 270}, {0.5f, 1, 180}, {1, 0.5f, 90}};
            const float* k = edges[((o % 4) + 4) % 4];
            centre = Vector2(r.xMin() + r.width * k[0], r.yMin() + r.height * k[1]);
            start = img.fillClockwise ? k[2] + 180 : k[2];
            sweep = 180;
            break;
        }
        default: {
            static const float starts[4] = {270, 180, 90, 0};  // bottom, left, top, right
            centre = r.center();
            start = starts[((o % 4) + 4) % 4];
            sweep = 360;
            break;
        }
    }
    if (img.fillClockwise) sweep = -sweep;
}

// A point `d` in front of the camera as its GL projection gives depth: -1 near, 1 far.
float ProjectedDepth(const Camera& c, float d) {
    // The far plane is kept beyond the near one so that neither formula divides by zero. With near
    // 1 and far 3, the perspective form gives -1 at distance 1, 0 at 1.5 and 1 at 3, while the
    // orthographic one reaches 0 at 2.
    const float n = std::max(1e-4f, c.nearClipPlane), f = std::max(n + 1e-3f, c.farClipPlane);
    if (c.orthographic) return 2 * (d - n) / (f - n) - 1;
    return (f + n) / (f - n) - 2 * f * n / ((f - n) * d);
}

// The projected depth of a world-space graphic's plane as a function of the screen pixel:
// through three corners of its rectangle (a plane's projected depth is affine on the
// screen). False when part of it lies behind the camera's near plane.
bool DepthPlane(const Camera& cam, const RectTransform& rt, Vector3& plane) {
    Rect r = rt.rect();
    // A line or rich text may have a rectangle without area, whose corners would coincide; a unit
    // square in the same plane still gives three distinct points.
    if (Empty(r)) r = Rect(0, 0, 1, 1);
    const Vector3 s[3] = {cam.WorldToScreenPoint(rt.TransformPoint(Vector3(r.xMin(), r.yMin(), 0))),
                          cam.WorldToScreenPoint(rt.TransformPoint(Vector3(r.xMax(), r.yMin(), 0))),
                          cam.WorldToScreenPoint(rt.TransformPoint(Vector3(r.xMin(), r.yMax(), 0)))};
    float z[3];
    for (int i = 0; i < 3; ++i) {
        // A failed test makes the caller leave depthTested off, so the graphic is then drawn
        // without a depth test. NaN fails it as well.
        if (!(s[i].z >= cam.nearClipPlane)) return false;
        z[i] = ProjectedDepth(cam, s[i].z);
    }
    // Twice the signed area of the three screen points, and the divisor in Cramer's rule for a * x
    // + b * y + c = z below.
    const float det = s[0].x * (s[1].y - s[2].y) - s[0].y * (s[1].x - s[2].x) + (s[1].x * s[2].y - s[2].x * s[1].y);
    if (std::fabs(det) < 1e-3f) {
        // Seen edge on: one depth for all of it.
        plane = Vector3(0, 0, (z[0] + z[1] + z[2]) / 3);
        return true;
    }
    // For corners (0, 0), (100, 0) and (0, 100) with depths 0, 0.1 and 0, det is 10000 and this
    // gives a = 10 / 10000 = 0.001, with b and c both 0.
    const float a = (z[0] * (s[1].y - s[2].y) - s[0].y * (z[1] - z[2]) + (z[1] * s[2].y - z[2] * s[1].y)) / det;
    const float b = (s[0].x * (z[1] - z[2]) - z[0] * (s[1].x - s[2].x) + (s[1].x * z[2] - s[2].x * z[1])) / det;
    const float c = z[0] - a * s[0].x - b * s[0].y;
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c)) return false;
    plane = Vector3(a, b, c);
    return true;
}

}  // namespace

void DrawListBuilder::Build(DrawList& out) {
    out.Clear();
    if (Camera* cam = Camera::main()) AddBoxes(out, *cam);
    AddCanvases(out);
    AddImmediateGui(out);
}

// Draws each enabled renderer as its bounding box, flat shaded in its material's colour. There is
// no depth test here: whole boxes are sorted by the depth of their centres and painted far to
// near, so nearer ones cover those behind.
void DrawListBuilder::AddBoxes(DrawList& out, const Camera& camera) {
    const Transform* ct = camera.transform();
    const Vector3 eye = ct->position(), forward = ct->forward();
    struct Box {
        float depth;
        Bounds bounds;
        Color color;
    };
    std::vector<Box> boxes;
    for (Renderer* r : FindObjectsOfType<Renderer>()) {
        if (!r->enabled) continue;
        Bounds b = r->bounds();
        if (b.extents == Vector3::zero()) continue;
        MaterialPtr m = r->sharedMaterial();
        // Depth is measured along the view direction, not as straight distance, which is what the
        // near plane test below compares against.
        boxes.push_back({Vector3::Dot(b.center - eye, forward), b, m ? m->color() : Color::white()});
    }
    std::stable_sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.depth > b.depth; });
    for (const Box& box : boxes) {
        // The length of the extents is the radius of a sphere round the box, so a box is skipped
        // only when no point of it can lie beyond the near plane.
        if (box.depth + box.bounds.extents.magnitude() <= camera.nearClipPlane) continue;
        const Vector3 mn = box.bounds.min(), mx = box.bounds.max();
        std::array<Vector3, 8> corners;
        for (int i = 0; i < 8; ++i) corners[i] = Vector3(i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z);
        for (const Face& f : kFaces) {
            Vector3 centre = (corners[f.corners[0]] + corners[f.corners[2]]) * 0.5f;
            // Faces turned away are dropped, which leaves at most three per box, none hiding
            // another. An orthographic view looks the same way everywhere, so the eye's position
            // plays no part there.
            Vector3 toEye = camera.orthographic ? Vector3(-forward) : Vector3(eye - centre);
            if (Vector3::Dot(f.normal, toEye) <= 0) continue;
            std::array<Vector2, 4> p;
            bool inFront = true;
            for (int k = 0; k < 4; ++k) {
                Vector3 s = camera.WorldToScreenPoint(corners[f.corners[k]]);
                // A corner nearer than the near plane has no usable screen position, so the whole
                // face is left out rather than cut.
                inFront = inFront && s.z >= camera.nearClipPlane;
                p[k] = Vector2(s.x, s.y);
            }
            if (!inFront) continue;
            // Ranges from 0.55 for faces turned from the light up to 1. The top face has a dot
            // product of about 0.81 with kLight and gets about 0.92; the underside stays at 0.55.
            float shade = 0.55f + 0.45f * std::max(0.0f, Vector3::Dot(f.normal, kLight));
            DrawCommand c;
            c.kind = DrawCommand::Kind::Triangles;
            c.color = Color(box.color.r * shade, box.color.g * shade, box.color.b * shade, box.color.a);
            c.points = {p[0], p[1], p[2], p[0], p[2], p[3]};
            out.commands.push_back(std::move(c));
        }
    }
}

// Collects from the active root canvases that pass `include`; an empty function lets all of them
// through. Sorting runs over the graphics of all roots together, so a nested canvas with order 5
// draws after another root's graphics at order 1, even if its own root has order 0.
void DrawListBuilder::AddCanvases(DrawList& out, const std::function<bool(const Canvas& root)>& include) {
    std::vector<Canvas*> roots;
    for (Canvas* c : InstanceRegistry<Canvas>::Get().Active())
        if (c->isActiveAndEnabled() && c->isRootCanvas() && (!include || include(*c))) roots.push_back(c);
    // Every graphic with the sorting order of its canvas (a nested canvas that overrides
    // sorting draws with its own), then stably by that order: hierarchy order within one.
    std::vector<std::pair<int, Graphic*>> graphics;
    for (Canvas* c : roots)
        for (Graphic* g : c->GraphicsInDrawOrder()) {
            Canvas* own = g->canvas();
            graphics.emplace_back(own ? own->renderSortingOrder() : c->sortingOrder, g);
        }
    std::stable_sort(graphics.begin(), graphics.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [order, g] : graphics) AddGraphic(out, *g);
}

// Decides whether the graphic shows at all, fills the base command and dispatches by type. The
// cheap rejections come first, and the clip is complete before any geometry is built.
void DrawListBuilder::AddGraphic(DrawList& out, const Graphic& g) {
    RectTransform* rt = g.rectTransform();
    if (!rt) return;
    const Rect rect = rt->GetScreenRect();
    auto* line = dynamic_cast<const UILineRenderer*>(&g);
    auto* rich = dynamic_cast<const RichText*>(&g);
    // A line and a rich text may draw beyond (or without) their rectangle.
    if (Empty(rect) && !line && !rich) return;
    // A rich text's colour alpha is in its vertex colours already (a reveal may draw some of
    // them at a text alpha of 0): only the fade and the groups apply.
    const float alpha = rich ? g.canvasRendererAlpha() * CanvasGroupRules::Alpha(g.gameObject()) : g.effectiveAlpha();
    if (!(alpha > 0)) return;

    DrawCommand base;
    // A world-space canvas without an event camera, or a graphic DepthPlane refuses, keeps
    // depthTested false.
    if (const Canvas* canvas = Canvas::Of(rt)) {
        const Canvas* root = canvas->rootCanvas();
        if (root && root->renderMode == RenderMode::WorldSpace)
            if (const Camera* cam = root->eventCamera()) base.depthTested = DepthPlane(*cam, *rt, base.depthPlane);
    }
    base.grayscale = g.material && g.material->HasProperty("_Grayscale") && g.material->GetFloat("_Grayscale") > 0.5f;
    // The walk starts at the graphic itself and goes up to the scene root, so a mask clips its own
    // graphic as well as everything below it, and nested masks narrow the clip step by step.
    for (const Transform* t = rt; t; t = t->parent()) {
        GameObject* o = t->gameObject();
        auto* m = o->GetComponent<Mask>();
        auto* m2 = o->GetComponent<RectMask2D>();
        bool clips = (m && m->enabled()) || (m2 && m2->enabled());
        if (!clips) continue;
        // A mask that hides its own graphic ends the work only for that graphic; its children find
        // the mask on their own walks and are still clipped by it.
        if (t == rt && m && m->enabled() && !m->showMaskGraphic) return;
        auto* mrt = dynamic_cast<const RectTransform*>(t);
        if (!mrt) continue;
        Rect r = mrt->GetScreenRect();
        // The first rectangle is taken as it stands, since `clip` has no meaning until `clipped`
        // is set and intersecting with it would cut by an unset rectangle.
        base.clip = base.clipped ? Intersect(base.clip, r) : r;
        base.clipped = true;
    }
    if (base.clipped && Empty(base.clip)) return;

    Color color = g.color;
    color.a = alpha;
    // Shapes are tested ahead of Image, so a graphic that matches both goes out as triangles.
    // Whatever matches none of these types falls through to a plain fill of its rectangle.
    if (line || dynamic_cast<const RoundedImage*>(&g)) return AddShape(out, g, color, std::move(base));
    if (auto* img = dynamic_cast<const Image*>(&g)) return AddImage(out, *img, rect, color, std::move(base));
    if (auto* text = dynamic_cast<const Text*>(&g)) return AddText(out, *text, rect, color, std::move(base));
    if (rich) return AddRichText(out, *rich, alpha, std::move(base));
    base.rect = rect;
    base.color = color;
    if (auto* raw = dynamic_cast<const RawImage*>(&g); raw && raw->texture && raw->texture->width() > 0) {
        const float w = static_cast<float>(raw->texture->width()), h = static_cast<float>(raw->texture->height());
        base.kind = DrawCommand::Kind::Sprite;
        base.texture = raw->texture;
        // uvRect is in fractions of the texture and the command wants pixels: x 0.5 and width 0.5
        // of a 256 wide texture become 128 and 128.
        base.source = Rect(raw->uvRect.x * w, raw->uvRect.y * h, raw->uvRect.width * w, raw->uvRect.height * h);
    }
    out.commands.push_back(std::move(base));
}

// Sends a line's or a rounded image's own triangles through the transform to the screen. Anything
// that is not a line is cast to RoundedImage unchecked, so the caller must have tested the type.
void DrawListBuilder::AddShape(DrawList& out, const Graphic& g, const Color& color, DrawCommand base) {
    const RectTransform* rt = g.rectTransform();
    Canvas* canvas = Canvas::Of(rt);
    if (!canvas) return;
    Camera* cam = canvas->eventCamera();
    std::vector<Vector2> local;
    if (auto* line = dynamic_cast<const UILineRenderer*>(&g)) {
        local = line->LocalTriangles();
    } else {
        const Rect r = rt->rect();
        local = static_cast<const RoundedImage&>(g).Triangles(Vector2(r.width, r.height));
        // Moves the shape to the rectangle's centre, which is not the local origin when the pivot
        // is off the middle.
        for (auto& p : local) p = p + r.center();
    }
    if (local.empty()) return;
    base.kind = DrawCommand::Kind::Triangles;
    base.color = color;
    base.points.reserve(local.size());
    // Inverted infinite bounds let the first point set both ends; the early return for an empty
    // shape ensures there is one.
    Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(-Mathf::Infinity, -Mathf::Infinity);
    // On an overlay canvas world units are pixels: a shape turned about its own axes keeps
    // how far each point stands out of the canvas's plane.
    const float plane = cam ? 0.0f : canvas->transform()->position().z;
    bool turned = false;
    for (const Vector2& p : local) {
        const Vector3 world = rt->TransformPoint(Vector3(p.x, p.y, 0));
        const Vector2 s = RectTransformUtility::WorldToScreenPoint(cam, world);
        mn = Vector2(std::min(mn.x, s.x), std::min(mn.y, s.y));
        mx = Vector2(std::max(mx.x, s.x), std::max(mx.y, s.y));
        base.points.push_back(s);
        if (!cam) {
            base.depths.push_back(world.z - plane);
            turned = turned || std::fabs(world.z - plane) > 0.01f;
        }
    }
    // Offsets of up to 0.01 on every point count as flat, which keeps rounding noise from sending
    // a flat shape through the perspective path. With a camera the list was never filled.
    if (!turned) base.depths.clear();
    base.rect = Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
    out.commands.push_back(std::move(base));
}

// Ends in one of three forms: a fan of triangles for a partial radial fill, a grid of up to nine
// pieces for a sliced sprite, or a single sprite or fill. A partial straight fill only crops the
// rectangle and its source, then continues to the single form.
void DrawListBuilder::AddImage(DrawList& out, const Image& img, const Rect& full, const Color& color,
                               DrawCommand base) {
    const Sprite* sprite = img.sprite.get();
    const bool textured = sprite && sprite->texture && sprite->texture->width() > 0 && !Empty(sprite->rect);
    Rect rect = full;
    // A sprite without a usable texture still lends its aspect here; sliced and other types ignore
    // preserveAspect.
    if (img.preserveAspect && sprite && (img.type == Image::Type::Simple || img.type == Image::Type::Filled))
        rect = FitAspect(full, sprite->rect.size());
    Rect source = textured ? sprite->rect : Rect();
    base.color = color;
    if (textured) base.texture = sprite->texture;

    // A fill of 1 or more is treated as unfilled and drawn whole, which skips the fan and its many
    // triangles.
    const bool filled = img.type == Image::Type::Filled && img.fillAmount() < 1.0f;
    if (filled && !(img.fillAmount() > 0)) return;
    if (filled && (img.fillMethod == Image::FillMethod::Horizontal || img.fillMethod == Image::FillMethod::Vertical)) {
        const float f = img.fillAmount();
        const bool fromEnd = img.fillOrigin == 1;
        if (img.fillMethod == Image::FillMethod::Horizontal) {
            // The start has to move before the width shrinks, as both use the full width. With a
            // fill of 0.25 from the far end, a 100 wide rectangle at 0 becomes x 75 and width 25,
            // and the source is cropped in the same proportion so the picture is not squeezed.
            if (fromEnd) rect.x += rect.width * (1 - f), source.x += source.width * (1 - f);
            rect.width *= f;
            source.width *= f;
        } else {
            if (fromEnd) rect.y += rect.height * (1 - f), source.y += source.height * (1 - f);
            rect.height *= f;
            source.height *= f;
        }
    } else if (filled) {
        Vector2 centre;
        float start, sweep;
        RadialShape(img, rect, centre, start, sweep);
        sweep *= img.fillAmount();
        // One triangle for each 5 degrees begun: half of a 90 degree fill sweeps 45 and takes 9
        // steps. At least one step keeps the division by `steps` valid.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / 5.0f)));
        const float tw = textured ? static_cast<float>(sprite->texture->width()) : 1.0f;
        const float th = textured ? static_cast<float>(sprite->texture->height()) : 1.0f;
        auto uv = [&](Vector2 p) {
            // Position in the rectangle, as a fraction, is mapped into the sprite's part of the
            // texture and then to 0..1. For a sprite 64 wide at x 64 of a 256 wide texture, the
            // middle gives (64 + 32) / 256 = 0.375.
            float u = (p.x - rect.x) / rect.width, v = (p.y - rect.y) / rect.height;
            return Vector2((source.x + u * source.width) / tw, (source.y + v * source.height) / th);
        };
        base.kind = DrawCommand::Kind::Triangles;
        base.rect = rect;
        Vector2 prev = RayToEdge(rect, centre, start * Mathf::Deg2Rad);
        for (int i = 1; i <= steps; ++i) {
            Vector2 next = RayToEdge(rect, centre, (start + sweep * i / steps) * Mathf::Deg2Rad);
            // Every triangle shares the centre and starts where the last one ended, so there are
            // no gaps. One uv goes in per point, as the two lists are read side by side.
            for (Vector2 p : {centre, prev, next}) {
                base.points.push_back(p);
                if (textured) base.uvs.push_back(uv(p));
            }
            prev = next;
        }
        out.commands.push_back(std::move(base));
        return;
    }
    const Vector4 b = sprite ? sprite->border : Vector4();
    // The border's x, y, z, w are used as left, bottom, right and top. A sliced image with no
    // border, or without a texture, is drawn as a single stretched piece instead.
    if (textured && img.type == Image::Type::Sliced && (b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0)) {
        // Nine slices: corners at their size (in canvas units), edges stretched along, the centre
        // both ways; borders wider than the rectangle shrink to share it.
        const Canvas* canvas = img.canvas();
        const float unit = (canvas ? canvas->scaleFactor() : 1.0f) / std::max(1e-3f, img.pixelsPerUnit());
        float l = b.x * unit, bo = b.y * unit, r = b.z * unit, t = b.w * unit;
        // Both sides shrink by one factor and keep their ratio: borders of 30 and 10 in a width of
        // 20 get 0.5 and become 15 and 5, with nothing left for the middle column.
        if (l + r > rect.width) {
            const float k = rect.width / (l + r);
            l *= k, r *= k;
        }
        if (bo + t > rect.height) {
            const float k = rect.height / (bo + t);
            bo *= k, t *= k;
        }
        const float tw = static_cast<float>(sprite->texture->width()),
                    th = static_cast<float>(sprite->texture->height());
        const float xs[4] = {rect.xMin(), rect.xMin() + l, rect.xMax() - r, rect.xMax()};
        const float ys[4] = {rect.yMin(), rect.yMin() + bo, rect.yMax() - t, rect.yMax()};
        // Texture cuts use the border in sprite pixels, not the scaled one, so a border that
        // shrank on the screen still shows its whole corner artwork.
        const float us[4] = {source.xMin() / tw, (source.xMin() + b.x) / tw, (source.xMax() - b.z) / tw,
                             source.xMax() / tw};
        const float vs[4] = {source.yMin() / th, (source.yMin() + b.y) / th, (source.yMax() - b.w) / th,
                             source.yMax() / th};
        base.kind = DrawCommand::Kind::Triangles;
        base.rect = rect;
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) {
                if (i == 1 && j == 1 && !img.fillCenter) continue;
                // Skips pieces with no area, such as the column of a missing border or a middle
                // squeezed to nothing.
                if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
                const Vector2 p[4] = {{xs[i], ys[j]}, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, {xs[i], ys[j + 1]}};
                const Vector2 uv[4] = {{us[i], vs[j]}, {us[i + 1], vs[j]}, {us[i + 1], vs[j + 1]}, {us[i], vs[j + 1]}};
                for (int k : {0, 1, 2, 0, 2, 3}) {
                    base.points.push_back(p[k]);
                    base.uvs.push_back(uv[k]);
                }
            }
        out.commands.push_back(std::move(base));
        return;
    }
    base.rect = rect;
    if (textured) {
        base.kind = DrawCommand::Kind::Sprite;
        base.source = source;
    } else {
        base.kind = DrawCommand::Kind::Fill;
        base.texture.reset();
    }
    out.commands.push_back(std::move(base));
}

// Each control becomes an edge fill, a face fill over it and, if it has text, a centred label. The
// commands must go in that order, as the later ones cover the earlier.
void DrawListBuilder::AddImmediateGui(DrawList& out) {
    const ImmediateGui* gui = ImmediateGui::TryCurrent();
    if (!gui) return;
    // Buttons that touch stay apart: a light edge round a dark face. The label's size follows
    // the button's height, within the range a person reads, and shrinks to fit its width.
    constexpr float kEdge = 2;
    for (const GuiControl& c : gui->controls()) {
        if (Empty(c.screen)) continue;
        DrawCommand edge;
        edge.rect = c.screen;
        edge.color = Color(0.75f, 0.75f, 0.75f, 0.9f);
        out.commands.push_back(edge);
        // A control too small to hold an edge on both sides uses its full rectangle as the face,
        // which avoids a zero or negative size.
        const Rect face =
            c.screen.width > 2 * kEdge && c.screen.height > 2 * kEdge
                ? Rect(c.screen.x + kEdge, c.screen.y + kEdge, c.screen.width - 2 * kEdge, c.screen.height - 2 * kEdge)
                : c.screen;
        DrawCommand panel;
        panel.rect = face;
        panel.color = c.held ? Color(0.1f, 0.1f, 0.1f, 0.95f) : Color(0.22f, 0.22f, 0.22f, 0.9f);
        out.commands.push_back(panel);
        if (c.text.empty()) continue;
        const std::u16string text = Utf::ToUtf16(c.text);
        float px = std::clamp(c.screen.height * 0.5f, 10.0f, 24.0f);
        float w = TextMetrics::LineWidth(text, px);
        const float room = face.width - 8;
        if (w > room && w > 0) {
            // Scaling by room / w assumes width grows in step with size: 20 px text measuring 150
            // in a room of 75 drops to 10 px. The floor of 6 can leave it too wide, which is why
            // the label is clipped to the face. The width is measured again because the centring
            // below depends on it.
            px = std::max(6.0f, px * room / w);
            w = TextMetrics::LineWidth(text, px);
        }
        const float h = px * TextGenerator::kLineHeight;
        DrawCommand label;
        label.kind = DrawCommand::Kind::Text;
        label.rect = Rect(c.screen.center().x - w / 2, c.screen.center().y - h / 2, w, h);
        label.color = Color::white();
        label.text = c.text;
        label.fontPx = static_cast<int>(std::lround(px));
        label.clipped = true;
        label.clip = face;
        out.commands.push_back(std::move(label));
    }
}

// Emits one Text command for each line that has something to show, placing the lines itself from
// the generator's line breaks and font size.
void DrawListBuilder::AddText(DrawList& out, const Text& text, const Rect& rect, const Color& color, DrawCommand base) {
    const TextGenerator gen = text.cachedTextGenerator();
    if (gen.lines.empty()) return;
    // The generator lays out in canvas pixels; a camera canvas may show them larger or smaller.
    const float laidOutWidth = text.rectTransform()->rect().width * text.pixelsPerUnit();
    // A layout 200 wide that covers 300 pixels on the screen gives 1.5, so a best-fit size of 20
    // is drawn at 30.
    const float k = laidOutWidth > 0 ? rect.width / laidOutWidth : 1.0f;
    const float px = static_cast<float>(gen.fontSizeUsedForBestFit) * k;
    const float lineHeight = px * TextGenerator::kLineHeight * text.lineSpacing;
    const float block = lineHeight * static_cast<float>(gen.lines.size());
    // The fraction shares out the free height: 0 leaves the block at the top edge, 1 puts it on
    // the bottom edge. A block taller than the rectangle makes the free height negative, so a
    // middle alignment overflows equally above and below.
    const float top = rect.yMax() - (rect.height - block) * AnchorFractionY(text.alignment);
    base.kind = DrawCommand::Kind::Text;
    base.color = color;
    base.fontPx = std::max(1, static_cast<int>(std::lround(px)));
    for (size_t i = 0; i < gen.lines.size(); ++i) {
        const std::u16string& line = gen.lines[i];
        // A blank line emits nothing but still uses up its index, so the lines after it keep their
        // places.
        if (line.find_first_not_of(u" \t") == std::u16string::npos) continue;
        const float w = TextMetrics::LineWidth(line, px);
        DrawCommand c = base;
        c.rect = Rect(rect.xMin() + (rect.width - w) * AnchorFractionX(text.alignment),
                      top - lineHeight * static_cast<float>(i + 1), w, lineHeight);
        c.text = Utf::ToUtf8(line);
        out.commands.push_back(std::move(c));
    }
}

// Builds at most two commands from the laid-out characters: highlight boxes, then glyphs over
// them. Positions and colours come from the vertices as they stand now, so any animation applied
// to them after layout shows up here.
void DrawListBuilder::AddRichText(DrawList& out, const RichText& text, float alpha, DrawCommand base) {
    const RichTextInfo& info = text.drawInfo();
    if (info.characterCount == 0) return;
    const RectTransform* rt = text.rectTransform();
    Canvas* canvas = Canvas::Of(rt);
    Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    auto screen = [&](const Vector3& local) {
        return RectTransformUtility::WorldToScreenPoint(cam, rt->TransformPoint(local));
    };
    // Glyphs are rendered at the size a unit of height shows on the screen.
    const float pxPerUnit = Vector2::Distance(screen(Vector3(0, 1, 0)), screen(Vector3::zero()));
    const size_t count = std::min(info.characterInfo.size(), static_cast<size_t>(info.characterCount));
    auto colorAt = [&](size_t v) {
        Color c = info.colors32[v].ToColor();
        c.a *= alpha;
        return c;
    };
    // Guards every read of a character's four vertices and colours, as the index may be negative
    // or point past either array.
    auto hasVertices = [&](const RichCharacterInfo& ci) {
        return ci.vertexIndex >= 0 && static_cast<size_t>(ci.vertexIndex) + 4 <= info.vertices.size() &&
               static_cast<size_t>(ci.vertexIndex) + 4 <= info.colors32.size();
    };

    // Marks: behind each character its pen box across the line, in the mark's colour at the
    // character's alpha (a blank takes the alpha of the character before it in the mark).
    DrawCommand marks = base;
    marks.kind = DrawCommand::Kind::Triangles;
    for (size_t m = 0; m < info.markInfo.size(); ++m) {
        const RichMarkInfo& mark = info.markInfo[m];
        float lastAlpha = -1;
        // A mark may reach outside the characters that exist, so both ends of its range are
        // clamped.
        const int end = std::min(static_cast<int>(count), mark.firstCharacterIndex + mark.length);
        for (int i = std::max(0, mark.firstCharacterIndex); i < end; ++i) {
            const RichCharacterInfo& ci = info.characterInfo[static_cast<size_t>(i)];
            if (ci.codepoint == u'\n' || !hasVertices(ci) || ci.lineNumber < 0 ||
                ci.lineNumber >= static_cast<int>(info.lineInfo.size()))
                continue;
            float a = info.colors32[static_cast<size_t>(ci.vertexIndex)].a / 255.0f;
            // A blank before the first visible character of the mark has nothing to inherit and
            // keeps its own vertex alpha.
            if (!ci.isVisible && lastAlpha >= 0) a = lastAlpha;
            if (ci.isVisible) lastAlpha = a;
            Color c = mark.color;
            c.a *= a * alpha;
            if (!(c.a > 0)) continue;
            const RichLineInfo& line = info.lineInfo[static_cast<size_t>(ci.lineNumber)];
            float x1 = ci.origin.x + ci.advance;
            // On the same line the box reaches to the next character's origin, so neighbours meet
            // without gaps. With origin 10, advance 8 and the next origin at 20, it ends at 20
            // instead of 18; the mark's last character uses its advance.
            if (i + 1 < end && info.characterInfo[static_cast<size_t>(i + 1)].lineNumber == ci.lineNumber)
                x1 = info.characterInfo[static_cast<size_t>(i + 1)].origin.x;
            const Vector2 p[4] = {screen(Vector3(ci.origin.x, line.descender, 0)),
                                  screen(Vector3(ci.origin.x, line.ascender, 0)), screen(Vector3(x1, line.ascender, 0)),
                                  screen(Vector3(x1, line.descender, 0))};
            for (int k : {0, 1, 2, 0, 2, 3}) {
                marks.points.push_back(p[k]);
                marks.colors.push_back(c);
            }
        }
    }

    DrawCommand glyphs = base;
    glyphs.kind = DrawCommand::Kind::Glyphs;
    glyphs.fontPx = std::max(1, static_cast<int>(std::lround(info.fontSize * pxPerUnit)));
    std::u16string shown;
    for (size_t i = 0; i < count; ++i) {
        const RichCharacterInfo& ci = info.characterInfo[i];
        if (!ci.isVisible || !hasVertices(ci)) continue;
        const size_t v = static_cast<size_t>(ci.vertexIndex);
        // Only a glyph with all four corners transparent is dropped; one that is partly faded in
        // still has something to draw.
        if (info.colors32[v].a == 0 && info.colors32[v + 1].a == 0 && info.colors32[v + 2].a == 0 &&
            info.colors32[v + 3].a == 0)
            continue;
        // The pen box placed as the bitmap's corners are: through the map from the laid-out quad
        // to the vertices as they stand (moved, mirrored).
        const Vector2 bl = ci.bottomLeft, tr = ci.topRight;
        const float w = tr.x - bl.x, h = tr.y - bl.y;
        // Width and height divide the axes below, so a quad without area has to be skipped first.
        if (!(std::fabs(w) > 1e-6f) || !(std::fabs(h) > 1e-6f)) continue;
        // The vertices run bottom-left, top-left, top-right, bottom-right, so 3 minus 0 is the
        // bottom edge and 1 minus 0 the left one. Divided by the laid-out size they tell how far
        // one layout unit moves now: an untouched quad gives ex = (1, 0, 0), and one mirrored left
        // to right gives (-1, 0, 0).
        const Vector3 o = info.vertices[v], ex = (info.vertices[v + 3] - o) / w, ey = (info.vertices[v + 1] - o) / h;
        const float c0 = ci.origin.x, c1 = ci.origin.x + ci.advance;
        const float d0 = ci.origin.y + ci.descender, d1 = ci.origin.y + ci.ascender;
        auto cell = [&](float x, float y) { return screen(o + ex * (x - bl.x) + ey * (y - bl.y)); };
        const int px = std::max(1, static_cast<int>(std::lround(ci.pointSize * pxPerUnit)));
        // Bold: the glyph a second time, a twentieth of its size along the line.
        const int copies = ci.bold ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
            // The offset is one local unit along the line, as seen on the screen, times a
            // twentieth of the size: 2 units for size 40. It is added to the cells as well, so
            // both ways of painting embolden alike.
            const Vector2 shift = copy == 0
                                      ? Vector2::zero()
                                      : (screen(Vector3(1, 0, 0)) - screen(Vector3::zero())) * (ci.pointSize / 20.0f);
            for (int k = 0; k < 4; ++k) {
                glyphs.points.push_back(screen(info.vertices[v + static_cast<size_t>(k)]) + shift);
                glyphs.colors.push_back(colorAt(v + static_cast<size_t>(k)));
            }
            for (const Vector2& p : {cell(c0, d0), cell(c0, d1), cell(c1, d1), cell(c1, d0)})
                glyphs.cells.push_back(p + shift);
            // The lists run in step: each entry here matches one entry of glyphPx and four each of
            // points, colors and cells, so nothing may skip between those pushes.
            glyphs.glyphs.push_back(ci.codepoint);
            glyphs.glyphPx.push_back(px);
        }
        // Characters above 0xFFFF need a surrogate pair: 0x1F600 leaves 0xF600, which splits into
        // 0xD83D and 0xDE00. Bold characters enter this string once, though they are in `glyphs`
        // twice.
        if (ci.codepoint > 0xFFFF) {
            const char32_t u = ci.codepoint - 0x10000;
            shown.push_back(static_cast<char16_t>(0xD800 + (u >> 10)));
            shown.push_back(static_cast<char16_t>(0xDC00 + (u & 0x3FF)));
        } else {
            shown.push_back(static_cast<char16_t>(ci.codepoint));
        }
    }
    if (glyphs.glyphs.empty() && marks.points.empty()) return;
    Vector2 mn(Mathf::Infinity, Mathf::Infinity), mx(-Mathf::Infinity, -Mathf::Infinity);
    // Both commands get the bounds of marks and glyphs together. At least one list has points by
    // now, so the infinite start values are gone.
    for (const auto* list : {&glyphs.points, &marks.points})
        for (const Vector2& p : *list) {
            mn = Vector2(std::min(mn.x, p.x), std::min(mn.y, p.y));
            mx = Vector2(std::max(mx.x, p.x), std::max(mx.y, p.y));
        }
    const Rect bounds = Rect::MinMaxRect(mn.x, mn.y, mx.x, mx.y);
    if (!marks.points.empty()) {
        marks.rect = bounds;
        out.commands.push_back(std::move(marks));
    }
    if (!glyphs.glyphs.empty()) {
        glyphs.rect = bounds;
        // Stands in where the per-point colours are not used, so it carries the plain text colour
        // with the overall fade.
        glyphs.color = text.color;
        glyphs.color.a = alpha;
        glyphs.text = Utf::ToUtf8(shown);
        out.commands.push_back(std::move(glyphs));
    }
}

}  // namespace engine
