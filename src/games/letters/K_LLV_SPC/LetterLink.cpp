/*
 * Places and stretches a link between two points, finding its two child parts on first use and
 * keeping them. Calling it again moves the same link, and a missing part or line is simply
 * skipped.
 */
#include "games/letters/K_LLV_SPC/LetterLink.h"

#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(LetterLink);

using engine::Vector3;

void LetterLink::SetPoints(const Vector3& A, const Vector3& B) {
    if (!head) head = SceneUtils::GetObject(transform(), "head");
    if (!tail) tail = SceneUtils::GetObject(transform(), "tail");
    transform()->SetPosition(A);
    const Vector3 AB = B - A;
    // Coinciding points give no direction to look in, so the old rotation stays.
    if (AB.sqrMagnitude() > 0.0f) transform()->LookAt(B);
    transform()->localScale = Vector3::one();
    const float D = AB.magnitude();
    if (tail) tail->localScale = Vector3(rad, D * lmul, rad);
    if (head) {
        // LookAt points local z at B, so D / 2 along it is the midpoint: z = 2 for D = 4.
        head->localPosition = Vector3(0.0f, 0.0f, D / 2.0f);
        head->localScale = Vector3(4.0f * rad, 12.0f * rad, 4.0f * rad);
    }
    // The drawn line, when the template has one.
    if (auto* line = GetComponent<engine::LineRenderer>()) {
        line->SetPositionCount(2);
        line->SetPosition(0, A);
        line->SetPosition(1, B);
    }
}

}  // namespace vandoria
