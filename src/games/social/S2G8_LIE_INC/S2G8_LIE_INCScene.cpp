/*
 * Builds the activity's whole object tree in code and connects it to the S2G8_LIE_INC component.
 * The helpers make switched-off templates and slot groups, and Build calls them in dependency
 * order, because later pieces store references to earlier ones: the hair goes into the faces, the
 * faces into the citizen's controller, and the ground into the hand hint. The game object comes
 * last and stays inactive until its fields are filled, so switching it on must remain the final
 * step. Places are given either as centred offsets (Rect) or as fractions of the parent (Fill).
 */
#include "games/social/S2G8_LIE_INC/S2G8_LIE_INCScene.h"

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/social/S2G8_LIE_INC/FaceExpressionUIController.h"
#include "games/social/S2G8_LIE_INC/FaceExpressionUICreator.h"
#include "games/social/S2G8_LIE_INC/S2G8_LIE_INC.h"
#include "games/social/S2G8_LIE_INC/UILittleCharacterAnimations.h"
#include "ui/effects/AnimateButtonAnswer.h"
#include "ui/effects/ScaleOnClick.h"
#include "ui/helpers/CentredRect.h"
#include "ui/images/RoundedImageResponsiveBorder.h"
#include "ui/particles/UIParticleTemplates.h"
#include "ui/particles/UIStarParticlesGenerator.h"
#include "util/images/BuiltInSprite.h"
#include "widgets/uidrag/DragUI.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Ref;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector4;

namespace {

const Color INK(0x3A / 255.0f, 0x3A / 255.0f, 0x4A / 255.0f, 1.0f);
const Color FEATURES(0.2f, 0.16f, 0.2f, 1.0f);
const Color HAIR(0.36f, 0.22f, 0.13f, 1.0f);

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    return CreateCentredRect(name, parent, at, size);
}

// Min and max are fractions of the parent, so the piece follows the parent's size; values below 0
// or above 1 reach past its edges, as the ears and glows do.
RectTransform* Fill(const std::string& name, engine::Transform* parent, Vector2 min, Vector2 max) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

// Raycasts are off unless asked for, so a decorative shape does not come between the pointer and
// the object meant to take a drag or a drop.
engine::RoundedImage* Disc(GameObject* go, Color color, bool touch = false) {
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->color = color;
    image->round = true;
    image->raycastTarget = touch;
    return image;
}

// A small dark feature of a face, placed by anchors in its face-parts area.
void Feature(engine::Transform* parts, const std::string& name, Vector2 min, Vector2 max, Color c = FEATURES) {
    Disc(Fill(name, parts, min, max)->gameObject(), c);
}

// The eyes and mouth of an emotion.
void Features(engine::Transform* parts, FaceExpression e) {
    Feature(parts, "EyeL", Vector2(0.18f, 0.55f), Vector2(0.36f, 0.8f));
    Feature(parts, "EyeR", Vector2(0.64f, 0.55f), Vector2(0.82f, 0.8f));
    // There is no default case, so an emotion added to the enum without a case here would get eyes
    // but no mouth.
    switch (e) {
        case FaceExpression::HAPPY: Feature(parts, "Mouth", Vector2(0.2f, 0.1f), Vector2(0.8f, 0.35f)); break;
        case FaceExpression::SAD: Feature(parts, "Mouth", Vector2(0.3f, 0.12f), Vector2(0.7f, 0.22f)); break;
        case FaceExpression::ANGRY:
            Feature(parts, "Mouth", Vector2(0.25f, 0.12f), Vector2(0.75f, 0.24f), Color(0.75f, 0.1f, 0.1f, 1));
            Feature(parts, "Brows", Vector2(0.12f, 0.85f), Vector2(0.88f, 0.95f));
            break;
        case FaceExpression::FEAR: Feature(parts, "Mouth", Vector2(0.4f, 0.08f), Vector2(0.6f, 0.36f)); break;
        // The only mouth off centre: it runs from 0.45 to 0.85, which puts its middle at 0.65
        // instead of 0.5.
        case FaceExpression::DISGUSTED: Feature(parts, "Mouth", Vector2(0.45f, 0.14f), Vector2(0.85f, 0.24f)); break;
        case FaceExpression::SURPRISED: Feature(parts, "Mouth", Vector2(0.36f, 0.05f), Vector2(0.64f, 0.4f)); break;
    }
}

// One emotion face model, switched off: body, ears, star, face parts and hair area.
GameObject* FaceModel(engine::Transform* parent, FaceExpression e, const std::array<Ref<GameObject>, 3>& hairs) {
    RectTransform* face = Fill("Face " + FaceExpressionKey(e), parent, Vector2(0, 0), Vector2(1, 1));
    GameObject* go = face->gameObject();
    auto* body = go->AddComponent<engine::RoundedImage>();
    body->round = false;
    // Two corners take 26 and two take 14, so a single radius would not do; the border component
    // below repeats the same four values and has to change with them.
    body->perCorner = true;
    body->cornerRadii = Vector4(26, 26, 14, 14);
    body->raycastTarget = true;
    auto* border = go->AddComponent<RoundedImageResponsiveBorder>();
    border->standardPhoneBorderRadius = border->tabletPhoneBorderRadius = border->iphoneXPhoneBorderRadius =
        Vector4(26, 26, 14, 14);
    border->SetEnabled(false);
    auto* creator = go->AddComponent<FaceExpressionUICreator>();
    creator->faceId = e;
    creator->roundedImage = body;
    creator->hairModels = hairs;
    for (float side : {-1.0f, 1.0f}) {
        // Each ear is 0.24 of the face wide. The left one spans -0.14 to 0.1 and the right one 0.9
        // to 1.14, so both overlap the face by 0.1 and stick out by 0.14.
        RectTransform* ear = Fill(side < 0 ? "EarL" : "EarR", face, Vector2(side < 0 ? -0.14f : 0.9f, 0.35f),
                                  Vector2(side < 0 ? 0.1f : 1.14f, 0.65f));
        Disc(ear->gameObject(), Color::white());
        creator->starShapePartsToRemove.push_back(Ref<GameObject>(ear->gameObject()));
    }
    RectTransform* star = Fill("StarShape", face, Vector2(-0.12f, -0.12f), Vector2(1.12f, 1.12f));
    auto* starImage = star->gameObject()->AddComponent<engine::Image>();
    // The white star, so the face's colour tints it (the shapes' filled star is red).
    BuiltInSprite::Apply(starImage, UIParticleTemplates::STAR_SPRITE);
    // The sprite is read back from the image, so this has to come after Apply has set it.
    creator->starShape = starImage->sprite;
    starImage->raycastTarget = true;
    star->gameObject()->SetActive(false);
    creator->starShapeContainer = starImage;
    // The area covers 0.7 of the face's width, so the left eye, starting at 0.18 of the area,
    // starts at 0.15 + 0.18 * 0.7 = 0.276 of the face.
    RectTransform* parts = Fill("FaceParts", face, Vector2(0.15f, 0.15f), Vector2(0.85f, 0.8f));
    Features(parts, e);
    creator->facePartsContainer = parts;
    // As tall as the face but raised by a tenth: a piece spanning 0.72 to 1.0 of this area lies at
    // 0.82 to 1.1 of the face, which lets hair rise above the head.
    creator->hairContainer = Fill("Hair", face, Vector2(0, 0.1f), Vector2(1, 1.1f));
    go->SetActive(false);
    return go;
}

// The three hairstyles, switched off: a cap, two side tufts, short spikes.
std::array<Ref<GameObject>, 3> HairModels(engine::Transform* parent) {
    std::array<Ref<GameObject>, 3> out;
    RectTransform* cap = Fill("hair_1", parent, Vector2(0, 0), Vector2(1, 1));
    Disc(Fill("Cap", cap, Vector2(0.05f, 0.72f), Vector2(0.95f, 1.0f))->gameObject(), HAIR);
    RectTransform* tufts = Fill("hair_2", parent, Vector2(0, 0), Vector2(1, 1));
    Disc(Fill("TuftL", tufts, Vector2(-0.05f, 0.62f), Vector2(0.4f, 1.0f))->gameObject(), HAIR);
    Disc(Fill("TuftR", tufts, Vector2(0.6f, 0.62f), Vector2(1.05f, 1.0f))->gameObject(), HAIR);
    RectTransform* spikes = Fill("hair_3", parent, Vector2(0, 0), Vector2(1, 1));
    for (int i = 0; i < 3; ++i) {
        // The left edges fall at 0.22, 0.42 and 0.62. With a width of 0.16 that leaves gaps of
        // 0.04, and the row from 0.22 to 0.78 is centred on the head.
        const float x = 0.22f + 0.2f * static_cast<float>(i);
        Disc(Fill("Spike", spikes, Vector2(x, 0.74f), Vector2(x + 0.16f, 0.96f))->gameObject(), HAIR);
    }
    out = {Ref<GameObject>(cap->gameObject()), Ref<GameObject>(tufts->gameObject()),
           Ref<GameObject>(spikes->gameObject())};
    for (auto& h : out) h->SetActive(false);
    return out;
}

// The word cloud: a white rounded cloud with its word, dragged onto the land.
GameObject* CloudModel(engine::Transform* parent, const ActivityScene& parts) {
    RectTransform* rt = Rect("CloudButton", parent, Vector2(0, 0), Vector2(250, 110));
    GameObject* go = rt->gameObject();
    auto* image = go->AddComponent<engine::RoundedImage>();
    image->color = Color::white();
    image->round = false;
    // The ring below repeats this radius so that its line follows the cloud's edge. At a height of
    // 110 it is just under the half height of 55, so the ends are almost half circles.
    image->radius = 50.0f;
    RectTransform* ring = Fill("Ring", rt, Vector2(0, 0), Vector2(1, 1));
    auto* line = ring->gameObject()->AddComponent<engine::RoundedImage>();
    line->round = false;
    line->radius = 50.0f;
    line->borderWidth = 5.0f;
    line->color = Color(0.55f, 0.62f, 0.85f, 1.0f);
    // Neither the ring nor the text takes raycasts, because both lie over the cloud that carries
    // the drag and would otherwise be hit in its place.
    line->raycastTarget = false;
    RectTransform* textRect = Fill("Text", rt, Vector2(0.08f, 0.12f), Vector2(0.92f, 0.88f));
    auto* text = textRect->gameObject()->AddComponent<engine::Text>();
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = INK;
    text->fontSize = 40;
    text->raycastTarget = false;
    auto* drag = go->AddComponent<DragUI>();
    drag->dropOnTarget = true;
    // Build puts this same constant on the Land object. The tag ties the cloud to its drop target,
    // so both sides must go on using one value.
    drag->targetTag = S2G8_LIE_INCScene::LAND_TAG;
    drag->validateObjectName = false;
    drag->returnToInitialPosOnDrop = true;
    drag->m_Raycaster = parts.canvasRaycaster;
    go->AddComponent<ScaleOnClick>();
    auto* shake = go->AddComponent<AnimateButtonAnswer>();
    shake->buttonImages = {Ref<engine::Image>(image)};
    shake->buttonText = text;
    shake->textColor = INK;
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    go->SetActive(false);
    return go;
}

// A slot group: `at` slot centres, switched off until its board.
GameObject* SlotGroup(const std::string& name, engine::Transform* parent, const std::vector<Vector2>& at,
                      std::vector<Ref<RectTransform>>& slots) {
    RectTransform* group = Rect(name, parent, Vector2(0, 0), Vector2(1280, 800));
    for (size_t i = 0; i < at.size(); ++i)
        slots.push_back(Ref<RectTransform>(Rect(name + " Slot " + std::to_string(i), group, at[i], Vector2(250, 110))));
    group->gameObject()->SetActive(false);
    return group->gameObject();
}

UIStarParticlesGenerator* Particles(const std::string& name, engine::Transform* parent, std::vector<Color> colours) {
    RectTransform* rt = Rect(name, parent, Vector2(0, 0), Vector2(10, 10));
    auto* gen = rt->gameObject()->AddComponent<UIStarParticlesGenerator>();
    gen->particleModel = UIParticleTemplates::StarModel(rt);
    gen->colors = std::move(colours);
    return gen;
}

}  // namespace

void S2G8_LIE_INCScene::Build(engine::Scene) {
    const ActivityScene parts = ActivitySceneBuilder::Build();
    parts.camera->backgroundColor = Color(0.13f, 0.15f, 0.36f, 1.0f);
    engine::Transform* canvas = parts.canvasRect.get();

    // The models, kept switched off under one holder.
    RectTransform* models = Rect("Models", canvas, Vector2(0, 0), Vector2(64, 64));
    const std::array<Ref<GameObject>, 3> hairs = HairModels(models);
    std::array<Ref<GameObject>, 6> faces;
    // A model's place in this list becomes its index in the controller's faceModels, so reordering
    // the list changes which face is found at an index.
    const FaceExpression order[6] = {FaceExpression::HAPPY, FaceExpression::ANGRY,     FaceExpression::SAD,
                                     FaceExpression::FEAR,  FaceExpression::DISGUSTED, FaceExpression::SURPRISED};
    for (size_t i = 0; i < 6; ++i) faces[i] = Ref<GameObject>(FaceModel(models, order[i], hairs));
    RectTransform* citizen = Rect("CitizenModel", models, Vector2(0, 0), Vector2(64, 64));
    RectTransform* body = Fill("Body", citizen, Vector2(0, 0), Vector2(1, 1));
    auto* hops = body->gameObject()->AddComponent<UILittleCharacterAnimations>();
    // UILittleCharacterAnimations reads both values once, in Start, to work out the top of the
    // hop, so they must be set before its first frame.
    hops->jumpingDistance = 12.0f;
    hops->scaleMultiplier = 1.08f;
    RectTransform* emotions = Fill("Emotions", body, Vector2(0, 0), Vector2(1, 1));
    // Switched off before the controller is added, as with the game object below, so that the
    // controller's fields are filled before its creation step.
    citizen->gameObject()->SetActive(false);
    auto* controller = citizen->gameObject()->AddComponent<FaceExpressionUIController>();
    controller->faceModels = faces;
    controller->emotionsWrapper = emotions;
    // With the holder off, nothing beneath it is active in the scene, even a template whose own
    // switch is on; a copy has to sit under another parent to be seen.
    models->gameObject()->SetActive(false);

    // The planet with its land; the land grows with its citizens.
    RectTransform* planet = Rect("Planet", canvas, Vector2(0, -10), Vector2(384, 384));
    Disc(planet->gameObject(), Color(0.33f, 0.58f, 0.93f, 1.0f));
    // The glows and the ground are fractions of this rect, so resizing it carries them along. At
    // 260, Glow2 is 1.32 * 260 = 343.2 wide and Glow1 is 1.16 * 260 = 301.6, both inside the
    // planet's 384.
    RectTransform* land = Rect("PlanetLand", planet, Vector2(0, 0), Vector2(260, 260));
    // The order of creation is the stacking order: widest glow first, then the narrower one, the
    // ground and its grass, so the smaller discs stay visible.
    RectTransform* glow2 = Fill("Glow2", land, Vector2(-0.16f, -0.16f), Vector2(1.16f, 1.16f));
    auto* glow2Image = Disc(glow2->gameObject(), Color(1, 1, 1, 0.18f));
    RectTransform* glow1 = Fill("Glow1", land, Vector2(-0.08f, -0.08f), Vector2(1.08f, 1.08f));
    auto* glow1Image = Disc(glow1->gameObject(), Color(1, 1, 1, 0.3f));
    RectTransform* ground = Fill("Land", land, Vector2(0, 0), Vector2(1, 1));
    // The one disc of the planet that takes raycasts. The grass lies over it without the tag, so
    // if the grass took them too, a drop would meet an object that is not the target.
    auto* groundImage = Disc(ground->gameObject(), Color::white(), true);
    ground->gameObject()->tag = LAND_TAG;
    RectTransform* grass = Fill("Grass", ground, Vector2(0.04f, 0.04f), Vector2(0.96f, 0.96f));
    Disc(grass->gameObject(), Color(0.47f, 0.8f, 0.36f, 1.0f));
    (void)groundImage;

    // Both citizen holders are children of the canvas, not of the land, so a change of the land's
    // size or scale does not stretch the citizens. Being created later, they lie over the planet.
    RectTransform* outside = Rect("OutsideCitizens", canvas, Vector2(0, 0), Vector2(64, 64));
    RectTransform* inside = Rect("LandCitizens", canvas, Vector2(0, 0), Vector2(64, 64));

    GameObject* cloud = CloudModel(canvas, parts);
    std::vector<Ref<RectTransform>> two, threeV1, threeV2, four;
    // The slots keep clear of the planet, which spans x -192 to 192 and y -202 to 182: a slot
    // centred at x -430 ends at -305, and the bottom one at y -318 reaches up to -263.
    GameObject* twoGroup = SlotGroup("TwoButtons", canvas, {{-430, 0}, {430, 0}}, two);
    GameObject* threeGroup1 = SlotGroup("ThreeButtonsV1", canvas, {{-430, 0}, {430, 0}, {0, -318}}, threeV1);
    // Slots sharing a side sit at y 80 and -110; being 110 high, they span 25 to 135 and -165 to
    // -55, which leaves 80 between them.
    GameObject* threeGroup2 = SlotGroup("ThreeButtonsV2", canvas, {{-430, 80}, {430, 80}, {430, -110}}, threeV2);
    GameObject* fourGroup = SlotGroup("FourButtons", canvas, {{-430, 80}, {-430, -110}, {430, 0}, {0, -318}}, four);

    UIStarParticlesGenerator* stars =
        Particles("StarParticles", canvas, {Color(1, 0.85f, 0.2f, 1), Color(1, 1, 1, 1), Color(0.5f, 1, 0.6f, 1)});
    UIStarParticlesGenerator* bad = Particles("BadParticles", canvas, {Color(0.9f, 0.2f, 0.2f, 1), Color(0.4f, 0.1f, 0.1f, 1)});

    // The hint may be absent. Its hand goes from the left slot of the two-slot group to the
    // ground, so this must follow the SlotGroup call that fills `two`.
    if (parts.handHint) {
        parts.handHint->firstTargetHand = two[0];
        parts.handHint->finalTargetHand = ground;
    }

    GameObject* go = GameObject::Create(S2G8_LIE_INC::CODE);
    go->SetActive(false);  // its references first, then its creation step
    // Two audio sources share this object, so a lookup by type could not tell them apart; the game
    // gets each through its own field.
    auto* music = go->AddComponent<engine::AudioSource>();
    music->playOnAwake = false;
    music->volume = 0.25f;
    auto* squeak = go->AddComponent<engine::AudioSource>();
    squeak->playOnAwake = false;
    squeak->loop = true;
    squeak->volume = 0.5f;
    auto* game = go->AddComponent<S2G8_LIE_INC>();
    ActivitySceneBuilder::Attach(*game, parts);
    game->audioSource = music;
    game->squeakAudioSrc = squeak;
    game->cloudButtonPrefab = cloud;
    game->twoButtonsContainer = twoGroup;
    game->threeButtonsContainerV1 = threeGroup1;
    game->threeButtonsContainerV2 = threeGroup2;
    game->fourButtonsContainer = fourGroup;
    game->twoButtons = two;
    game->threeButtonsV1 = threeV1;
    game->threeButtonsV2 = threeV2;
    game->fourButtons = four;
    game->graphicRaycaster = parts.canvasRaycaster;
    game->planet = planet;
    game->starParticles = stars;
    game->badParticles = bad;
    game->planetLandImage = groundImage;
    game->planetLandGlow1Image = glow1Image;
    game->planetLandGlow2Image = glow2Image;
    game->citizenModel = citizen->gameObject();
    game->planetLand = land;
    game->planetLandContainer = inside;
    game->outsideCitizenContainer = outside;
    game->initialPlanetScreenPercentage = Vector2(0.42f, 0.42f);
    game->finalPlanetScreenPercentage = Vector2(0.5f, 0.5f);
    game->outsidePlanetScreenPercentage = Vector2(0.3f, 0.3f);
    go->SetActive(true);
}

}  // namespace vandoria
