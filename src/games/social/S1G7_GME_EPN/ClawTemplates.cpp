/*
 * Turns JSON descriptions into the claw machine and its toy shapes. Register ties each template
 * name to its builder; a builder lets PartsTemplate make the object tree, then looks up parts by
 * name and adds physics and behaviours to them. If the tree can't be made the builder returns
 * null, while a missing named part just goes without its extras.
 */
#include "games/social/S1G7_GME_EPN/ClawTemplates.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include "games/social/S1G7_GME_EPN/EmotionShape3D.h"
#include "games/social/S1G7_GME_EPN/RobotArmFinger.h"
#include "util/motion/EyeLookSimple.h"
#include "util/scene/PartsTemplate.h"
#include "util/scene/SceneUtils.h"
#include "util/scene/Tags.h"
#include "widgets/scene/ActionOnTrigger.h"

namespace vandoria {

namespace {

// A missing key, a non-number or a non-finite value gives the fallback, which is not clamped
// itself. With the mass limits 0.01 to 100, a value of 500 becomes 100 and the text "2" becomes
// the fallback 1.
float Number(const nlohmann::json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float v = it->get<float>();
    return std::isfinite(v) ? std::clamp(v, lo, hi) : fallback;
}

bool ExpressionOf(const std::string& name, FaceExpression& out) {
    for (FaceExpression e : ALL_FACE_EXPRESSIONS)
        if (FaceExpressionName(e) == name) {
            out = e;
            return true;
        }
    // `out` is left untouched when no name matches, so a shape keeps the HAPPY it was created
    // with.
    return false;
}

}  // namespace

void ClawTemplates::Register() {
    PartsTemplate::Register();
    // The Has checks make repeated calls harmless, since a name already registered is skipped.
    if (!engine::ObjectTemplates::Has(WORLD_BUILDER))
        engine::ObjectTemplates::Register(WORLD_BUILDER,
                                          [](const engine::ObjectTemplate& t) { return BuildWorld(t.name, t.data); });
    if (!engine::ObjectTemplates::Has(SHAPE_BUILDER))
        engine::ObjectTemplates::Register(SHAPE_BUILDER,
                                          [](const engine::ObjectTemplate& t) { return BuildShape(t.name, t.data); });
}

engine::GameObject* ClawTemplates::BuildWorld(const std::string& name, const nlohmann::json& data) {
    engine::GameObject* root = PartsTemplate::Build(name, data.is_object() ? data : nlohmann::json::object());
    if (!root) return nullptr;
    // Part names count from 1. A finger missing from the data is skipped and the others are still
    // set up.
    for (int f = 1; f <= 3; ++f) {
        engine::Transform* t = SceneUtils::Find2(root->transform(), "hand_finger_" + std::to_string(f));
        if (!t) continue;
        auto* body = t->gameObject()->AddComponent<engine::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        body->mass = 0.5f;
        body->angularDrag = 2.0f;
        t->gameObject()->AddComponent<RobotArmFinger>();
    }
    // The zone under the hand is off until the hand goes down for a shape.
    if (engine::Transform* zone = SceneUtils::Find2(root->transform(), "CollisionDetector")) {
        zone->gameObject()->AddComponent<ActionOnTrigger>();
        // Just the box is switched off; the ActionOnTrigger stays in place, ready for when the
        // controller enables the box.
        if (auto* box = zone->GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    }
    return root;
}

engine::GameObject* ClawTemplates::BuildShape(const std::string& name, const nlohmann::json& data) {
    // Data that isn't an object becomes an empty one, because json's value() throws on other
    // types.
    const nlohmann::json d = data.is_object() ? data : nlohmann::json::object();
    engine::GameObject* root = PartsTemplate::Build(name, d);
    if (!root) return nullptr;
    root->tag = TagName(Tags::DynamicObject);
    auto* shape = root->AddComponent<EmotionShape3D>();
    // Anything but the exact text "NEGATIVE", a missing key included, makes a POSITIVE shape.
    shape->emotionType = d.value("emotionType", std::string()) == "NEGATIVE" ? EmotionType::NEGATIVE
                                                                              : EmotionType::POSITIVE;
    if (!ExpressionOf(d.value("expression", std::string()), shape->expression))
        engine::Debug::LogWarning("<claw> shape " + name + " has no known expression");
    auto* body = root->AddComponent<engine::Rigidbody>();
    body->mass = Number(d, "mass", 1.0f, 0.01f, 100.0f);
    body->angularDrag = 0.5f;
    if (engine::Transform* eyes = SceneUtils::Find2(root->transform(), "Eyes")) {
        auto* look = eyes->gameObject()->AddComponent<EyeLookSimple>();
        // The limit is kept between 0 and 89 degrees, short of a right angle.
        look->maxAngle = Number(d, "eyeAngle", 20.0f, 0.0f, 89.0f);
        // The look turns the eyes' up to the world's down; a half turn about the view puts it back.
        look->directionFix = engine::Vector3(0.0f, 0.0f, 180.0f);
    }
    return root;
}

}  // namespace vandoria
