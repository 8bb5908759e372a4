#pragma once
// The companion model's attachment points (one per BodyParts slot) and the further pieces
// world animations pose and tiles read.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include "companion/world/BodyParts.h"

namespace vandoria {

class AvatarBodyParts : public engine::Behaviour {
public:
    // The slots, in the enumeration's order; hiding a slot deactivates its object.
    engine::Ref<engine::Transform> head, eyes, ears, mouth, nose, body, waist, crotch, hair, leftHand, rightHand,
        leftKnee, rightKnee, leftAnkle, rightAnkle, leftFoot, rightFoot, leftShoulder, rightShoulder, legs, leg_left,
        leg_right, external;
    // Further points of the model, not slots.
    engine::Ref<engine::Transform> arms;
    engine::Ref<engine::Transform> leftHandFinger;
    engine::Ref<engine::Transform> rightHandFinger;
    // The body mesh: its material's "_BaseColor" is the body colour; the eyelids follow it.
    engine::Ref<engine::Renderer> companionBodyMesh;
    std::vector<engine::Ref<engine::Renderer>> eyelids;

    // Every material named "cc_body_arms (Instance)" / "cc_body_hands (Instance)" on the model.
    std::vector<engine::MaterialPtr> skinMaterials, extremitiesMaterials;
    // Hue, saturation and value of the body material's colour at start.
    float defaultBodyHue = 0.0f, defaultBodySaturation = 0.0f, defaultBodyLuminance = 0.0f;

    static constexpr const char* AVATAR_COLOR_BODY = "AVATAR_COLOR_BODY";
    static constexpr const char* AVATAR_COLOR_SKIN = "AVATAR_COLOR_SKIN";
    static constexpr const char* AVATAR_COLOR_EXT = "AVATAR_COLOR_EXT";

    // Called before the first update: the default colour and the skin and extremity materials.
    void Start() override;
    void InitDefaultBodyColor();
    void GetSkinAndExtremitiesMaterials();
    // Paints the body ("_BaseColor", and "_Color", which is what draws; the eyelids' "_Color");
    // returns the colour.
    engine::Color SetBodyColor(const engine::Color& colour);
    engine::Color SetSkinColor(const engine::Color& colour);
    engine::Color SetExtremitiesColor(const engine::Color& colour);
    // A hue with the body's default saturation and value, painted and stored (device-wide).
    engine::Color SetBodyColorByHue(float hue);
    engine::Color SetSkinColorByHue(float hue);
    engine::Color SetExtremitiesColorByHue(float hue);
    // The stored hues, when the body's is above 0.
    void LoadColors();

    // The attachment transform of a slot; null for a value outside the enumeration or a slot
    // the model lacks.
    engine::Transform* GetBodyPartParentTransform(int slot) const;
    engine::Transform* GetBodyPartParentTransform(BodyParts slot) const {
        return GetBodyPartParentTransform(static_cast<int>(slot));
    }
    // Deactivate (activate) each listed slot's object; values outside the enumeration are skipped.
    void DisableBodyParts(const std::vector<int>& slots);
    void EnableBodyParts(const std::vector<int>& slots);
    // Every slot the model lacks becomes an empty child of the model named after the slot
    // ("HEAD", "LEFT_HAND", ...), so an accessory always has somewhere to hang.
    void CreateMissingSlots();
    // Binds a drawn companion model under this object: each slot not set yet takes the
    // model's node named in `slotNodes` (BodyParts order), the others are made as above; the
    // model's renderers get materials of their own (named "<name> (Instance)"), so one copy's
    // colours leave the others alone; the body mesh is the renderer whose first material is
    // `bodyMaterial`. Then the default colour and the skin and extremity materials are read.
    void BindModel(engine::GameObject* model, const std::vector<std::string>& slotNodes,
                   const std::string& bodyMaterial);

private:
    std::vector<engine::Ref<engine::Transform>*> Slots();
};

}  // namespace vandoria
