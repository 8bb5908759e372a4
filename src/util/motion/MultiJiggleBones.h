#pragma once
// A soft body over a hierarchy of bones: at each physics step every bone is predicted from
// its velocity with a little jitter, pulled back towards its rest offset from the root and
// held at its distances to its tail and attached bones; the positions are written each late
// frame. An optional looping rubber sound follows how far the chain is bent.
#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

#include "util/motion/MultiJiggleBone.h"

namespace vandoria {

class MultiJiggleBones : public engine::Behaviour {
public:
    // A distance constraint between bones a and b, of rest length l and stiffness k.
    struct Link {
        int a = 0;
        int b = 0;
        float l = 0.0f;
        float k = 1.0f;
        Link() = default;
        Link(int index1, int index2, float magnitude, float K) : a(index1), b(index2), l(magnitude), k(K) {}
    };

    // Shared by every chain: how the masses vary with a bone's slot.
    static constexpr std::array<float, 11> randVars = {0.0f, 1.0f,      0.2f,        0.8f,      0.34f,   0.99f,
                                                       0.2f, 0.954234f, 0.31234315f, 0.888343f, 0.03493f};

    std::vector<engine::Ref<MultiJiggleBone>> bones;  // depth-first from the root object
    std::vector<engine::Vector3> X;                   // positions
    std::vector<engine::Vector3> P;                   // predicted positions within a step
    std::vector<engine::Vector3> V;                   // velocities
    std::vector<engine::Vector3> T;                   // rest offsets from the root's position
    std::vector<float> w;                             // inverse masses
    float massVar = 0.2f;
    engine::Ref<engine::AudioSource> rubberBase;
    float stiffness = 0.2f;
    float damping = 0.0001f;
    int iterations = 8;
    std::vector<Link> links;
    float noiseFactor = 0.003f;
    float soundPitchFactor = 1.0f;
    float soundVolumeFactor = 1.0f;
    float dampedPitch = 1.0f;
    float pitchBase = 0.0f;
    float maxPitchDerivative = 1.0f;

    // Appends o's bone when it has one, then those below each child in child order.
    static void CollectJiggleBones(engine::GameObject* o, std::vector<engine::Ref<MultiJiggleBone>>& bones);

    // Called before the first update: collects the bones, sizes the arrays once and builds
    // the links from the current pose.
    void Start() override;
    // Called at each physics step: prediction, shape pull and links, the rubber sound, commit.
    // Takes no memory.
    void FixedUpdate() override;
    // Called after every update of the frame: each bone's world position from the simulation.
    void LateUpdate() override;

private:
    void AddLink(int a, int b);
};

}  // namespace vandoria
