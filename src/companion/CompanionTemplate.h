#pragma once
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

#include "backend/records/JsonRecord.h"

namespace vandoria {

// One eye bone of a companion template.
struct CompanionEyeTemplate {
    std::string name;
    std::vector<float> position;  // local, x y z
    std::vector<float> vec{0.0f, 0.0f, 1.0f};
    float angle = 30.0f;
    float look_speed = 0.0f;
};
VANDORIA_JSON_RECORD(CompanionEyeTemplate, name, position, vec, angle, look_speed)

// A talking companion model as data: its controller, the body mesh's blend shapes and the
// mouth among them, the voice settings, the eye bones and the pupil material.
struct CompanionTemplate {
    std::string name = "Companion";
    std::string controller;
    std::vector<std::string> blendShapes;
    std::string mouthShape;
    float mul = 1.0f;
    float blend = 0.5f;
    bool inverse = false;
    float default_value = 20.0f;
    std::vector<CompanionEyeTemplate> eyes;
    std::string pupilMaterial = "cc_body_eye_pupile";
    bool blink = true;
    // Built-in glTF models (resource paths): the body, whose skinned mesh carries the blend
    // shapes, and the pupil each eye bone turns. Without them the body has no drawing.
    std::string model;
    std::string pupilModel;
    // The avatar's attachment points: the model's node of each BodyParts slot, in the
    // enumeration's order (empty: none), and the material whose colour is the body colour.
    std::vector<std::string> slots;
    std::string bodyMaterial;

    // The template at a built-in resource path; null (logged) when missing or unreadable.
    static std::optional<CompanionTemplate> Load(const std::string& path);
    // Builds the model: body, voice source, animator, Speak, CompanionBehavior, eyes and
    // blinking, all wired, under `parent`. The components wake once everything is set.
    engine::GameObject* Instantiate(engine::GameObject* parent = nullptr) const;
};
VANDORIA_JSON_RECORD(CompanionTemplate, name, controller, blendShapes, mouthShape, mul, blend, inverse, default_value,
                     eyes, pupilMaterial, blink, model, pupilModel, slots, bodyMaterial)

}  // namespace vandoria
