/*
 * Stretches and turns an arrow mesh so that it spans two world points and faces a camera.
 */
#include "games/nature/K5_LNK_RCL/Arrow25D.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(Arrow25D);

using engine::Vector3;

void Arrow25D::SetPoints(Vector3 A, Vector3 B, float fac, engine::Camera* cam) {
    if (!cam) cam = engine::Camera::main();
    if (fac < 1.0f) {
        const Vector3 M = (A + B) * 0.5f;
        // Scaling about the midpoint shortens both ends alike: points 10 apart with fac 0.35 end
        // up 3.5 apart around the same centre.
        A = M + (A - M) * fac;
        B = M + (B - M) * fac;
    }
    transform()->SetPosition(A);
    Vector3 up = Vector3::zero();
    if (cam) {
        const Vector3 toCam = cam->transform()->position() - A;
        if (toCam.magnitude() > 0.00001f) up = toCam.normalized();
    }
    transform()->LookAt(B, up);
    transform()->localScale = Vector3::one();
    if (target) target->SetBlendShapeWeight(0, offset + Vector3::Distance(A, B) * scale);
}

}  // namespace vandoria
