/*
 * Simulates the bones by positions: Start records the rest pose, inverse masses and links,
 * FixedUpdate predicts positions in P, corrects them there and derives the velocities from the
 * result, and LateUpdate writes X to the transforms. The arrays run parallel to the bones list, so
 * a bone's index addresses its entry in each of them. The scene's bone transforms are read at
 * start, and afterwards the simulation's own positions are the source.
 */
#include "util/motion/MultiJiggleBones.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace vandoria {

using engine::Vector3;

ENGINE_COPYABLE(MultiJiggleBones);

void MultiJiggleBones::CollectJiggleBones(engine::GameObject* o, std::vector<engine::Ref<MultiJiggleBone>>& bones) {
    if (!o) return;
    // A bone goes in ahead of its descendants; LateUpdate depends on this order.
    if (auto* bone = o->GetComponent<MultiJiggleBone>()) bones.emplace_back(bone);
    for (engine::Transform* child : o->transform()->children()) CollectJiggleBones(child->gameObject(), bones);
}

void MultiJiggleBones::Start() {
    bones.clear();
    CollectJiggleBones(gameObject(), bones);
    const std::size_t n = bones.size();
    X.assign(n, Vector3());
    P.assign(n, Vector3());
    V.assign(n, Vector3());
    T.assign(n, Vector3());
    w.assign(n, 0.0f);
    const Vector3 root = transform()->position();
    for (std::size_t i = 0; i < n; ++i) {
        MultiJiggleBone* bone = bones[i].get();
        if (engine::Transform* up = bone->transform()->parent()) {
            auto* parentBone = up->gameObject()->GetComponent<MultiJiggleBone>();
            // Depth-first order lets the first child bone claim an empty tail; later siblings find
            // it taken and get no link from it.
            if (parentBone && !parentBone->tail) parentBone->tail = bone;
        }
        X[i] = bone->transform()->position();
        T[i] = Vector3(X[i] - root);
        // With massVar 0.2, slot 0 gives 1 and slot 1 gives 1 / 1.2 = 0.83. A larger w moves more
        // under a correction.
        w[i] = 1.0f / (massVar * randVars[i % randVars.size()] + 1.0f);
        bone->index = static_cast<int>(i);
    }
    links.clear();
    // A separate pass, since a link needs the index and the position of both ends, and a tail may
    // come later in the list.
    for (std::size_t i = 0; i < n; ++i) {
        MultiJiggleBone* bone = bones[i].get();
        // Bones outside this root have no slot here and are not linked.
        if (bone->tail && bone->tail->index >= 0 && static_cast<std::size_t>(bone->tail->index) < n &&
            bones[bone->tail->index] == bone->tail.get())
            AddLink(static_cast<int>(i), bone->tail->index);
        for (const auto& other : bone->attatch)
            if (other && other->index >= 0 && static_cast<std::size_t>(other->index) < n &&
                bones[other->index] == other.get())
                AddLink(static_cast<int>(i), other->index);
    }
}

void MultiJiggleBones::AddLink(int a, int b) { links.emplace_back(a, b, Vector3::Distance(X[a], X[b]), 1.0f); }

void MultiJiggleBones::FixedUpdate() {
    const std::size_t n = X.size();
    if (n == 0) return;
    const float dt = engine::Time::deltaTime();
    if (dt <= 0.0f) return;
    // The sums run on the plain vector type underneath (no wrapper made per operation).
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec3& v = V[i];
        v *= 1.0f - damping;
        // The jitter is a fixed distance per step, not scaled by dt.
        P[i] = X[i] + v * dt + glm::vec3(engine::Random::onUnitSphere()) * noiseFactor;
    }
    const int passes = iterations > 0 ? iterations : 1;
    // Spreads the stiffness over the passes so their number hardly alters the pull: at 0.2 with 8
    // passes each leaves 0.9725 of the gap, and 0.9725 to the 8th is 0.8 for a bone with w = 1.
    const float e = std::pow(1.0f - stiffness, 1.0f / static_cast<float>(passes));
    const float pull = 1.0f - e;
    const glm::vec3 root = transform()->position();
    for (int pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            glm::vec3& p = P[i];
            // The rest offsets follow the root's position but not its rotation.
            p += (glm::vec3(T[i]) + root - p) * (pull * w[i]);
        }
        for (const Link& link : links) {
            glm::vec3& pa = P[link.a];
            glm::vec3& pb = P[link.b];
            const glm::vec3 d = pa - pb;
            const float D = glm::length(d);
            // Two bones at one point give the link no direction: it waits for them to part.
            if (!(D > 1e-6f)) continue;
            const float W = w[link.a] + w[link.b];
            if (!(W > 0.0f)) continue;
            // Each end takes its share by inverse mass. With l = 1, D = 2 and equal w, c is half
            // of d and each end moves 0.5 inwards, which restores length 1.
            const glm::vec3 c = d * (link.k * (link.l - D) / D);
            pa += c * (w[link.a] / W);
            pb -= c * (w[link.b] / W);
        }
    }
    if (engine::AudioSource* rubber = rubberBase.get()) {
        float m = 0.0f;
        // The mean distance from the rest pose, taken after the corrections, drives both pitch and
        // volume.
        for (std::size_t i = 0; i < n; ++i) m += glm::length(glm::vec3(T[i]) + root - glm::vec3(P[i]));
        m /= static_cast<float>(n);
        float g = m - dampedPitch;
        const float most = maxPitchDerivative * dt;
        // Limits how fast the sound may change: at 1 per second and a 0.02 s step, dampedPitch
        // moves by 0.02 at most.
        if (std::fabs(g) > most) g = g < 0.0f ? -most : most;
        dampedPitch += g;
        rubber->pitch = pitchBase + dampedPitch * soundPitchFactor;
        rubber->volume = std::fmin(dampedPitch * soundVolumeFactor, 1.0f);
    }
    for (std::size_t i = 0; i < n; ++i) {
        // Must come before X is overwritten. Taking the velocity from the corrected positions
        // carries the effect of the pull and links into the next step.
        V[i] = (glm::vec3(P[i]) - glm::vec3(X[i])) / dt;
        X[i] = P[i];
    }
}

void MultiJiggleBones::LateUpdate() {
    // Moving a parent carries its children along, so parents are written first and each child is
    // then put at its own world position.
    for (std::size_t i = 0; i < bones.size() && i < X.size(); ++i)
        if (MultiJiggleBone* bone = bones[i].get()) bone->transform()->SetPosition(X[i]);
}

}  // namespace vandoria
