/*
 * Lines the pieces up along `linePlace` and lets each be dragged back to where it first stood.
 * Init must record that pose before Start moves the piece, since OnMouseUp compares against it. A
 * drop near it locks the piece and flashes its materials; any other drop sets `returning`, and
 * Update takes the piece back to its place in the line.
 */
#include "widgets/completion/DynamicCompletion.h"

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "widgets/drag/PointerRay.h"

namespace vandoria {

ENGINE_COPYABLE(DynamicCompletion);
ENGINE_COPYABLE(CompletionDynamicBox);

using namespace engine;

void DynamicCompletion::Start() {
    std::vector<DynamicCompletionPiece*> pieces = GetComponentsInChildren<DynamicCompletionPiece>();
    const int n = static_cast<int>(pieces.size());
    if (n == 0 || !linePlace) return;
    const Vector3 centre = linePlace->transform()->position();
    const float length = linePlace->transform()->localScale.x;
    // Half the width of one slot: length 8 and 4 pieces give 1, with slot middles at -3, -1, 1 and
    // 3 from the centre.
    const float half = length * 0.5f / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        DynamicCompletionPiece* piece = pieces[i];
        piece->Init();
        const Bounds b = piece->ComputeBounds();
        const float fit = margin + std::max(b.extents.x, b.extents.y);
        const float s = fit > half ? half / fit : 1.0f;
        Transform* t = piece->transform();
        const Vector3 p = t->position();
        // The centre of the piece's bounds, not its origin, goes to the middle of slot i.
        const float x = centre.x + (length / 2) * ((2.0f * i + 1) / static_cast<float>(n) - 1) - s * (b.center.x - p.x);
        t->SetPosition(Vector3(x, centre.y, p.z));
        t->localScale = t->localScale * s;
    }
}

ENGINE_COPYABLE(DynamicCompletionPiece);

void DynamicCompletionPiece::Start() {
    // The nearest ancestor wins; with none, `dynamic` stays null and the built-in defaults are
    // used.
    for (Transform* t = transform()->parent(); t && !dynamic; t = t->parent())
        dynamic = t->gameObject()->GetComponent<DynamicCompletion>();
}

void DynamicCompletionPiece::Init() {
    initialPosition = transform()->localPosition;
    initialRotation = transform()->localRotation;
    initialScale = transform()->localScale;
    renderers.clear();
    originalMaterials.clear();
    // Both lists grow together, so index i in `originalMaterials` belongs to renderer i when
    // Update restores them.
    for (MeshRenderer* r : GetComponentsInChildren<MeshRenderer>(true)) {
        renderers.emplace_back(r);
        originalMaterials.push_back(r->sharedMaterials);
    }
}

Bounds DynamicCompletionPiece::ComputeBounds() const {
    Bounds out(Vector3::zero(), Vector3::zero());
    // The first corner seeds the box; starting from the zero box would pull the world origin in.
    // Without meshes the zero box is returned.
    bool first = true;
    for (MeshFilter* f : GetComponentsInChildren<MeshFilter>(true)) {
        if (!f->sharedMesh) continue;
        const Bounds local = f->sharedMesh->bounds;
        const glm::mat4 m = f->transform()->localToWorldMatrix();
        for (int c = 0; c < 8; ++c) {
            // The bits of c pick the side on x, y and z: c = 5 is max x, min y, max z.
            const Vector3 corner(c & 1 ? local.max().x : local.min().x, c & 2 ? local.max().y : local.min().y,
                                 c & 4 ? local.max().z : local.min().z);
            const Vector3 w = Vector3(glm::vec3(m * glm::vec4(corner.x, corner.y, corner.z, 1.0f)));
            if (first) {
                out = Bounds(w, Vector3::zero());
                first = false;
            } else {
                out.Encapsulate(w);
            }
        }
    }
    return out;
}

// Radius about the piece's origin that encloses each mesh's bounds, worked out in the piece's own
// units and scaled back at the end. Scale is read from x alone, so uniform scaling is taken for
// granted.
float DynamicCompletionPiece::ComputeRadius() const {
    const float own = transform()->lossyScale().x;
    if (own == 0) return 0;
    float best = 0;
    for (MeshFilter* f : GetComponentsInChildren<MeshFilter>(true)) {
        if (!f->sharedMesh) continue;
        const Bounds b = f->sharedMesh->bounds;
        const float r = (b.extents.magnitude() + b.center.magnitude()) * (f->transform()->lossyScale().x / own) +
                        transform()->InverseTransformPoint(f->transform()->position()).magnitude();
        best = std::max(best, r);
    }
    return best * own;
}

void DynamicCompletionPiece::SetLayer(int layer) {
    for (auto& r : renderers)
        if (r) r->gameObject()->layer = layer;
}

void DynamicCompletionPiece::OnMouseDown() {
    // A press during the return would save a halfway point as `piecePos`, the place to go back to.
    if (inPlace || returning > 0) return;
    lastMousePosition = PointerRay::FingerOnPlane(transform()->position());
    dragging = true;
    piecePos = transform()->position();
    pieceScale = transform()->localScale;
    transform()->localScale = initialScale;
    SetLayer(dynamic ? dynamic->overLayer : 8);
}

void DynamicCompletionPiece::OnMouseUp() {
    dragging = false;
    const float tolerance = dynamic ? dynamic->tolerance : 0.3f;
    // Compared in the parent's space, so moving the parent doesn't shift the target.
    if (Vector3::Distance(transform()->localPosition, initialPosition) < tolerance) {
        inPlace = true;
        transform()->localPosition = initialPosition;
        showingRight = dynamic ? dynamic->greenFlashTime : 0.25f;
        if (dynamic && dynamic->materialRight)
            for (auto& r : renderers)
                if (r) r->sharedMaterials.assign(r->sharedMaterials.size(), dynamic->materialRight);
        if (dynamic && dynamic->rightAudio) dynamic->rightAudio->Play();
        SetLayer(0);
    } else {
        // Starts the return, which lasts about a second at most.
        returning = 1;
    }
}

void DynamicCompletionPiece::Update() {
    const float dt = Time::deltaTime();
    if (showingRight > 0) {
        showingRight -= dt;
        if (showingRight <= 0)
            for (size_t i = 0; i < renderers.size(); ++i)
                if (renderers[i]) renderers[i]->sharedMaterials = originalMaterials[i];
    }
    if (returning > 0) {
        returning = std::max(0.0f, returning - dt);
        const Vector3 p = transform()->position();
        // The shrinking factor is applied to what is left of the distance, so it compounds: with
        // dt 0.1 the factors 0.9, 0.8 and 0.7 leave about half after three frames.
        transform()->SetPosition(piecePos + (p - piecePos) * Mathf::Clamp01(returning));
        const float tolerance = dynamic ? dynamic->tolerance : 0.3f;
        if (returning <= 0 || Vector3::Distance(transform()->position(), piecePos) < tolerance) {
            transform()->SetPosition(piecePos);
            returning = 0;
            transform()->localScale = pieceScale;
            SetLayer(0);
        }
    }
    if (dragging) DragStep();
}

void DynamicCompletionPiece::DragStep() {
    const Vector3 q = PointerRay::FingerOnPlane(transform()->position());
    // Adds the finger's movement rather than its position, so the piece keeps the offset at which
    // it was grabbed.
    transform()->SetPosition(transform()->position() + (q - lastMousePosition));
    lastMousePosition = q;
}

}  // namespace vandoria
