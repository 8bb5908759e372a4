// The party's scripted scenes: the pinata's candies.
#include "engine/assets/ObjectTemplates.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"

#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "companion/CompanionBehavior.h"
#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"
#include "util/scene/EngineComplements.h"

namespace vandoria {

using engine::GameObject;
using engine::Vector3;

void K6_LIA_PEM::CreateCandiesOnPinnata() {
    const char* names[4] = {"Prefabs/activity_intra_party_candy", "Prefabs/activity_intra_party_chocolate",
                            "Prefabs/activity_intra_party_chupeta", "Prefabs/activity_intra_party_cookie"};
    engine::ObjectTemplatePtr models[4];
    for (int i = 0; i < 4; ++i) models[i] = vfs.Get<engine::ObjectTemplate>(names[i]);
    const Vector3 at = pinhataScr ? pinhataScr->transform()->position() : Vector3::zero();
    for (size_t i = 0; i < candies.size(); ++i) {
        candies[i] = nullptr;
        const engine::ObjectTemplatePtr& model = models[i % 4];
        if (!model) continue;
        GameObject* candy = engine::ObjectTemplates::Instantiate(*model, world.get());
        if (!candy) continue;
        candy->transform()->SetPosition(at + engine::Random::insideUnitSphere() * 0.5f);
        candy->transform()->SetRotation(engine::Quaternion::identity());
        candies[i] = candy;
    }
}

engine::Routine K6_LIA_PEM::HandOutCandies() {
    for (const auto& c : candies)
        if (c) {
            if (auto* body = c->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
            StartCoroutine(EngineComplements::ScaleAnim(c->transform(), Vector3::zero(), 0.25f, LERP_TYPE::LINEAR));
        }
    co_await engine::Wait::Seconds(0.25f);
    for (size_t i = 0; i < candies.size(); ++i) {
        GameObject* candy = candies[i].get();
        if (!candy) continue;
        const size_t anchor = i / 2;
        if (i >= 12 || anchor >= childrenHands.size()) {
            engine::Destroy(candy);
            candies[i] = nullptr;
            continue;
        }
        const CompanionHands& hands = childrenHands[anchor];
        engine::Transform* hand = (i % 2 == 0 ? hands.leftHand : hands.rightHand).get();
        if (!hand) continue;
        candy->transform()->SetParent(hand, true);
        candy->transform()->localPosition = Vector3::zero();
        candy->transform()->localRotation = engine::Quaternion::identity();
        StartCoroutine(EngineComplements::ScaleAnim(candy->transform(), Vector3::one(), 0.25f, LERP_TYPE::LINEAR));
    }
}

}  // namespace vandoria
