/*
 * Supplies the shape-specific parts of a tracing round to the TracingLetterGame base. The current
 * option's name is the key for everything: the fill picture, the dashed template, the spoken clip,
 * the two-letter code and the reward figure are all looked up by names built from it. ShowReward
 * builds the figure and tells how long to wait, based on the audio source that SetSoundShape has
 * filled.
 */
#include "games/letters/PK3_LKV_TGF/PK3_LKV_TGF.h"

#include <map>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/rounds/RoundLocator.h"
#include "core/data/DataManager.h"
#include "widgets/drag/BoundedDrag.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_LKV_TGF);

using engine::GameObject;
using engine::Vector3;

PK3_LKV_TGF::PK3_LKV_TGF() {
    activityCode = CODE;
    cardPrefix = "UAC_HTF";
    instructionKeys = {"companion_trace_shape"};
    prepareCharacters = true;
    // Each name here needs an entry in GetCodeOption and assets named after it, such as
    // activity_kin_template_shape_square_fill and looking_shape_2d_square.
    options = {"square", "rectangle", "triangle", "circle", "oval", "heart", "star", "pentagon"};
}

void PK3_LKV_TGF::BuildLocator() {
    const std::string lang = RoundLocator::Lang();
    // Filled before the base method is called, with the language read anew on each call.
    builtInLocations = {"AssetBundle/PK3_LKV_TGF/", "AssetBundle/Shapes/Images Tracing/",
                        "AssetBundle/Shapes/Images Filled/", "AssetBundle/Shapes/Sounds/" + lang + "/",
                        "AssetBundle/Companion/Instructions/Sounds/" + lang + "/"};
    TracingLetterGame::BuildLocator();
}

std::optional<std::string> PK3_LKV_TGF::GetCodeOption(const std::string& shape) {
    static const std::map<std::string, std::string> codes = {{"square", "CU"}, {"rectangle", "RE"}, {"triangle", "TR"},
                                                             {"circle", "CI"}, {"oval", "OV"},      {"heart", "CO"},
                                                             {"star", "ES"},   {"pentagon", "PE"}};
    auto it = codes.find(shape);
    if (it == codes.end()) return std::nullopt;
    return it->second;
}

void PK3_LKV_TGF::PrepareRound() {
    // The background is optional; without it the tracing still starts. The picture is set before
    // Init.
    if (backgroundAnimator) {
        backgroundAnimator->SetImageShape(
            vfs.Get<engine::Texture2D>("activity_kin_template_shape_" + currentOption + "_fill"));
        backgroundAnimator->Init(3);
    }
    StartTracing("Patterns/Shapes/" + currentOption, "activity_kin_template_shape_" + currentOption);
}

// Loads the clip into the audio source as well, so PlayShape and ShowReward then work with the
// same sound. Null without a source.
engine::AudioClipPtr PK3_LKV_TGF::ItemClip() {
    SetSoundShape();
    return audioSource ? audioSource->clip : nullptr;
}

void PK3_LKV_TGF::SetSoundShape() {
    if (audioSource) audioSource->clip = vfs.Get<engine::AudioClip>(currentOption);
}

void PK3_LKV_TGF::PlayShape() {
    if (audioSource && audioSource->clip) audioSource->Play();
}

std::string PK3_LKV_TGF::ItemText() const {
    return engine::Ascii::ToLower(DataManager::GetTextNameCharacter(currentOption));
}

// An option without a code gives an empty text.
std::string PK3_LKV_TGF::ConceptSlug() const { return GetCodeOption(currentOption).value_or(""); }

// Picks the axis with the smallest half-extent and steps from the centre to the face on its
// negative side. Centre (0, 0, 0) with extents (0.5, 0.4, 0.05) gives (0, 0, -0.05). On a tie y
// goes before z, and x before both.
Vector3 PK3_LKV_TGF::BlinkerPlace(Vector3 c, Vector3 e) {
    if (e.z < e.x && e.z < e.y) return {c.x, c.y, c.z - e.z};
    if (e.y < e.x) return {c.x, c.y - e.y, c.z};
    return {c.x - e.x, c.y, c.z};
}

GameObject* PK3_LKV_TGF::PutShapeObject3D() {
    engine::ObjectTemplatePtr figure = vfs.Get<engine::ObjectTemplate>("looking_shape_2d_" + currentOption);
    if (!figure) {
        engine::Debug::LogError("<" + activityCode + "> no reward looking_shape_2d_" + currentOption);
        return nullptr;
    }
    GameObject* shape = engine::ObjectTemplates::Instantiate(*figure);
    if (!shape) return nullptr;
    if (camLoader) camLoader->PutObjectInCameraPosition(shape, rewardPosition, false);
    shape->transform()->localRotation = engine::Quaternion::identity();
    // The parts are gathered before any blinker is added, so the blinkers' own meshes do not
    // become draggable parts.
    for (engine::MeshFilter* part : shape->GetComponentsInChildren<engine::MeshFilter>(true)) {
        GameObject* go = part->gameObject();
        if (go->name == "bg" || !part->sharedMesh) continue;
        go->AddComponent<BoundedDrag>()->limit = limitBox;
        go->AddComponent<engine::MeshCollider>()->sharedMesh = part->sharedMesh;
        // A missing blinker or eye template costs just the decoration; the part can still be
        // dragged.
        if (!blinkerPrefab) continue;
        const engine::Bounds b = part->sharedMesh->bounds;
        GameObject* blinker = engine::ObjectTemplates::Instantiate(*blinkerPrefab, go->transform());
        if (!blinker) continue;
        // Blinker and eyes take the part's layer, so a camera that selects by layer treats them
        // like the part.
        blinker->layer = go->layer;
        blinker->transform()->localPosition = BlinkerPlace(b.center, b.extents);
        if (!eyePrefab) continue;
        for (float side : {eyeSeparation, -eyeSeparation}) {
            GameObject* eye = engine::ObjectTemplates::Instantiate(*eyePrefab, blinker->transform());
            if (!eye) continue;
            eye->layer = go->layer;
            eye->transform()->localPosition = Vector3(side, 0.0f, 0.0f);
            // Drawn for each eye by itself, so a pair may differ, say 0.6 and 1.7. An empty list
            // gives size 1.
            const float size =
                eyeSizes.empty()
                    ? 1.0f
                    : eyeSizes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(eyeSizes.size())))];
            eye->transform()->localScale = Vector3::one() * (size * eyeSizeFactor);
        }
    }
    return shape;
}

// The figure's pointer is not needed here, and a missing figure still yields a waiting time: the
// held clip's length plus half a second.
float PK3_LKV_TGF::ShowReward() {
    PutShapeObject3D();
    return HeldLength(audioSource.get()) + 0.5f;
}

}  // namespace vandoria
