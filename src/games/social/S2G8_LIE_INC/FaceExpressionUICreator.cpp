/*
 * Gives one emotion face a random look and lets it speak its emotion when clicked. Start sets the
 * locator, then draws shape, colour, animation delay, facing and clip. The shape steers the rest:
 * it decides which image takes the colour, which hairstyles are possible and how the containers
 * are anchored. Hair is added at the end of SetShape, one frame late for the free form.
 */
#include "games/social/S2G8_LIE_INC/FaceExpressionUICreator.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/host/AudioManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "ui/images/RoundedImageResponsiveBorder.h"

namespace vandoria {

ENGINE_COPYABLE(FaceExpressionUICreator);

using engine::Color;
using engine::Vector2;

namespace {

Color Rgb(int r, int g, int b) { return Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); }

}  // namespace

const std::array<Color, 9>& FaceExpressionUICreator::FaceColors() {
    static const std::array<Color, 9> colours = {Rgb(255, 167, 167), Rgb(255, 209, 46), Rgb(255, 95, 95),
                                                 Rgb(76, 145, 255),  Rgb(255, 109, 249), Rgb(255, 170, 70),
                                                 Rgb(124, 174, 255), Rgb(22, 204, 144),  Rgb(255, 96, 153)};
    return colours;
}

void FaceExpressionUICreator::Awake() {
    if (!roundedImage) roundedImage = GetComponent<engine::RoundedImage>();
    // A palette given beforehand, such as the controller's single colour, is kept; only an empty
    // one gets the nine defaults.
    if (colors.empty()) colors.assign(FaceColors().begin(), FaceColors().end());
}

void FaceExpressionUICreator::Start() {
    const std::string lang = LangName();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/Shapes/Images Filled/", "AssetBundle/Emotions/",
                  "AssetBundle/UI/Emotions Face Parts/Sounds/" + lang + "/");
    }
    // A sprite that is already assigned wins, then the located one, then whatever the star
    // container carries.
    if (!starShape) starShape = vfs.Get<engine::Sprite>(STAR_SHAPE, true, true);
    if (!starShape && starShapeContainer) starShape = starShapeContainer->sprite;
    StartCoroutine(SetShape());
    // Reads the shape, so it must follow SetShape, which draws the shape before its first wait.
    SetColor();
    StartCoroutine(SetAnimation());
    SetViewDirection();
    SetEmotionClipName();
}

void FaceExpressionUICreator::OnPointerClick(engine::PointerEventData&) {
    if (emotionClipName && AudioManager::instance) AudioManager::instance->PlayClip(emotionClipName);
}

void FaceExpressionUICreator::Anchor(engine::RectTransform* rt, Vector2 min, Vector2 max) {
    if (!rt) return;
    rt->SetAnchors(min, max);
    // With zero offsets the rectangle matches its anchor box exactly; offsets left from the
    // earlier layout would shift or stretch it.
    rt->SetOffsetMin(Vector2(0, 0));
    rt->SetOffsetMax(Vector2(0, 0));
}

void FaceExpressionUICreator::HideStarParts() {
    for (const auto& part : starShapePartsToRemove)
        if (part) part->SetActive(false);
}

engine::Routine FaceExpressionUICreator::SetShape() {
    // The upper bound is excluded, so this yields 0, 1 or 2.
    shape = engine::Random::Range(0, 3);
    engine::Debug::Log("Shape: " + std::to_string(shape));
    if (shape == 2) {
        if (starShapeContainer) {
            starShapeContainer->gameObject()->SetActive(true);
            if (starShape) starShapeContainer->sprite = starShape;
        }
        // The star image replaces the rounded body, which would otherwise show behind it.
        if (roundedImage) roundedImage->SetEnabled(false);
        HideStarParts();
        if (faceId == FaceExpression::ANGRY) {
            // Anchors above 1 reach past the parent's top edge; the angry star's hair runs from
            // 0.8 to 2.25 of the parent's height.
            Anchor(hairContainer.get(), Vector2(0, 0.8f), Vector2(1, 2.25f));
            Anchor(facePartsContainer.get(), Vector2(0.1f, 0.1f), Vector2(0.9f, 0.7f));
        } else {
            Anchor(hairContainer.get(), Vector2(0, 0.15f), Vector2(1, 1.15f));
        }
    } else if (shape == 1) {
        if (roundedImage) {
            roundedImage->SetEnabled(true);
            roundedImage->perCorner = false;
            roundedImage->round = true;
        }
        Anchor(facePartsContainer.get(), Vector2(0.05f, 0.05f), Vector2(0.95f, 0.95f));
        Anchor(hairContainer.get(), Vector2(0, 0.1f), Vector2(1, 1.1f));
        HideStarParts();
    } else {
        if (roundedImage) {
            roundedImage->SetEnabled(true);
            roundedImage->round = false;
            roundedImage->perCorner = true;
        }
        // The border component is switched on a frame later, and SetHair, which may adjust that
        // same component, runs after it.
        co_await engine::Wait::Frame();
        if (auto* border = GetComponent<RoundedImageResponsiveBorder>()) border->SetEnabled(true);
    }
    SetHair();
}

void FaceExpressionUICreator::SetHair() {
    // A star takes only style 3, a circle 1 or 2, and the free form 1 to 3.
    const int n = shape == 2 ? HAIR_SHORT : shape == 1 ? engine::Random::Range(1, 3) : engine::Random::Range(1, 4);
    // The values 0 to 20 are 21 out of 100, so 21% of faces stay without hair and the style drawn
    // above is dropped.
    if (engine::Random::Range(0, 100) < 21) {
        hairStyle = 0;
        return;
    }
    hairStyle = n;
    // Styles count from 1 and the array from 0, so style 3 uses entry 2.
    const engine::Ref<engine::GameObject>& model = hairModels[static_cast<size_t>(n - 1)];
    if (!model || !hairContainer) return;
    engine::GameObject* hair = engine::Object::Instantiate(model.get(), hairContainer.get());
    if (!hair) return;
    hair->name = "hair_" + std::to_string(n);
    if (auto* rt = hair->GetComponent<engine::RectTransform>()) Anchor(rt, Vector2(0, 0), Vector2(1, 1));
    hair->SetActive(true);
    if (n == 2 && shape == 0)
        if (auto* border = GetComponent<RoundedImageResponsiveBorder>())
            border->SetMinimunBorders(engine::Vector4(20, 20, 0, 0));
}

void FaceExpressionUICreator::SetColor() {
    if (colors.empty()) return;
    color = colors[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colors.size())))];
    // For a star the rounded body is disabled, so the colour goes to the star image alone. The
    // other shapes tint the body and the parts that the star would hide.
    if (shape == 2) {
        if (starShapeContainer) starShapeContainer->color = color;
        return;
    }
    if (roundedImage) roundedImage->color = color;
    for (const auto& part : starShapePartsToRemove)
        if (part)
            if (auto* image = part->GetComponent<engine::Image>()) image->color = color;
}

engine::Routine FaceExpressionUICreator::SetAnimation() {
    // The random delay of up to a second keeps faces that appear together from moving in step.
    co_await engine::Wait::Seconds(engine::Random::Range(0.0f, 1.0f));
    if (animator) animator->SetTrigger(FaceExpressionKey(faceId));
}

void FaceExpressionUICreator::SetViewDirection() {
    // A scale of -1 in x mirrors the face, with even chances. This replaces the whole local scale,
    // so a scale set on the model is not kept.
    transform()->localScale = engine::Random::Range(0, 2) == 0 ? engine::Vector3(1, 1, 1) : engine::Vector3(-1, 1, 1);
}

// The same key names both the clip and the animator trigger.
void FaceExpressionUICreator::SetEmotionClipName() { emotionClipName = vfs.Get<engine::AudioClip>(FaceExpressionKey(faceId)); }

}  // namespace vandoria
