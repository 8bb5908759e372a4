/*
 * Builds in code the scene shared by the lower-case and upper-case cursive activities; the two
 * entry points differ only in the CURSIVE_LETTER they pass to BuildScene. The standard parts come
 * first, then an inactive object that carries the game, and under it the grid, the tracing widget
 * and the exit button. The game receives its references while it is still inactive, and the object
 * is switched on as the last step. Touches travel from a card's button through the template to the
 * callback the grid was given, and from the exit button straight to the game.
 */
#include "games/letters/K5_LKL_LCL/K5_LKL_LCLScene.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/ScrollRect.h"

#include "games/letters/K5_LKL_LCL/K5_LKL_LCL.h"
#include "games/letters/common/TracingScene.h"
#include "ui/helpers/CentredRect.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

constexpr const char* UI = "AssetBundle/K5_LKL_LCL/UI/";

RectTransform* Rect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    return CreateCentredRect(name, parent, at, size);
}

// A black dot with a white shine, as the dot's template names it.
GameObject* BuildDot(const engine::ObjectTemplate& t) {
    RectTransform* rt = RectTransform::Create(t.name);
    rt->SetSizeDelta(Vector2(26, 26));
    auto* image = rt->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(image, std::string(UI) + "dot");
    // Dots lie over the tracing widget, so they must not catch the touches meant for the strokes.
    image->raycastTarget = false;
    return rt->gameObject();
}

// A letter of the grid: a white card with the letter's picture and three stars under it.
UITemplateCursiveLetter* BuildTemplate(engine::Transform* parent) {
    // No size is set here: the grid sizes and places the card later. The picture and the stars are
    // therefore laid out as fractions of the card and follow whatever size it gets.
    RectTransform* root = RectTransform::Create("Template", parent);
    auto* card = root->gameObject()->AddComponent<engine::RoundedImage>();
    card->color = Color::white();
    card->round = false;
    card->radius = 28.0f;
    auto* button = root->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = card;
    auto* t = root->gameObject()->AddComponent<UITemplateCursiveLetter>();
    RectTransform* picture = RectTransform::CreateFilling("Letter", root, Vector2(0.12f, 0.28f), Vector2(0.88f, 0.96f));
    auto* image = picture->gameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    t->imgLetter = image;
    for (int i = 0; i < 3; ++i) {
        // Each star is a fifth of the card wide, starting at 0.2, 0.4 and 0.6; the last ends at
        // 0.8, so the three are centred. Their top at 0.26 stays just below the picture, which
        // starts at 0.28.
        const float x0 = 0.2f + 0.2f * i;
        RectTransform* s = RectTransform::CreateFilling("Star" + std::to_string(i + 1), root, Vector2(x0, 0.04f),
                                                        Vector2(x0 + 0.2f, 0.26f));
        auto* star = s->gameObject()->AddComponent<engine::Image>();
        BuiltInSprite::Apply(star, std::string(UI) + "star");
        star->preserveAspect = true;
        star->raycastTarget = false;
        auto* st = s->gameObject()->AddComponent<UIStarCursiveLetter>();
        st->star = star;
        // A new star is grey until the grid reads the card's percentage, so a letter without a
        // known result shows no stars earned.
        st->SetUncompleted();
        t->stars.emplace_back(st);
    }
    // The listener keeps a Ref and tests it at each click, so it does not rely on a bare pointer
    // to the template staying valid.
    engine::Ref<UITemplateCursiveLetter> self(t);
    button->onClick.AddListener([self] {
        if (self) self->Touch();
    });
    return t;
}

void BuildScene(CURSIVE_LETTER type) {
    // The dot's builder has to be registered before anything instantiates a template that names
    // it, so this precedes the creation of the game.
    K5_LKL_LCLScene::RegisterTemplates();
    TracingScene scene;
    scene.parts = TracingScene::Build(false).parts;
    scene.parts.camera->backgroundColor = Color(1.0f, 0.93f, 0.8f, 1.0f);
    engine::Transform* canvas = scene.parts.canvasRect.get();
    const char* code = type == CURSIVE_LETTER::UPPER ? K5_LKL_LCL::UPPER_CODE : K5_LKL_LCL::CODE;
    RectTransform* own = RectTransform::CreateFilling(code, canvas, Vector2(0, 0), Vector2(1, 1));
    GameObject* go = own->gameObject();
    go->SetActive(false);  // its references first, then its creation step
    auto* game = go->AddComponent<K5_LKL_LCL>();
    game->typeCursiveLetter = type;

    // The grid scrolls under the banner.
    RectTransform* viewport = RectTransform::CreateFilling("Viewport", own, Vector2(0, 0), Vector2(1, 0.8f));
    auto* hit = viewport->gameObject()->AddComponent<engine::Image>();
    // Fully transparent, yet still a graphic that can be hit, so a drag that begins between two
    // cards also scrolls the grid.
    hit->color = Color(1, 1, 1, 0);
    RectTransform* content = RectTransform::Create("Content", viewport);
    // Anchors and pivot at the top centre make the content grow downwards when the grid sets its
    // height, and let the rows be placed with negative y from its upper edge.
    content->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    content->SetPivot(Vector2(0.5f, 1.0f));
    auto* scroll = viewport->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    scroll->horizontal = false;
    auto* grid = viewport->gameObject()->AddComponent<UIGridCursivesLetters>();
    grid->contenScrollView = content;
    // The grid makes its cards and rows through these two builders; it stops without making a row
    // if either is empty, so both must be set before it is built.
    grid->letterPrefab = BuildTemplate;
    grid->rowLineContainer = [](engine::Transform* parent) { return RectTransform::Create("Row", parent); };
    game->uIGridCursivesLetters = grid;

    // The free tracing widget, hidden until a letter is picked, and the dots above it.
    RectTransform* holder =
        Rect("Tracing", own, Vector2(0, -40), Vector2(TracingScene::WIDGET_SIZE, TracingScene::WIDGET_SIZE));
    DynamicFreeTracing* tracing =
        DynamicFreeTracing::Create(holder, Vector2(TracingScene::WIDGET_SIZE, TracingScene::WIDGET_SIZE));
    tracing->penThickness = 0.02f;
    tracing->maxError = 0.1f;
    tracing->colorStroke = Color(0.16f, 0.32f, 0.9f, 1.0f);
    tracing->exampleHand->SetSizeDelta(Vector2(110, 110));
    // A pivot near the top of the picture puts that point, not the middle of the hand, on the
    // place the hand is moved to.
    tracing->exampleHand->SetPivot(Vector2(0.47f, 0.92f));
    BuiltInSprite::Apply(tracing->exampleHand->gameObject()->GetComponent<engine::Image>(), "UI/Hints/hand");
    tracing->drawIndicator->SetSizeDelta(Vector2(64, 64));
    BuiltInSprite::Apply(tracing->drawIndicator->gameObject()->GetComponent<engine::Image>(),
                         "AssetBundle/Letters/UI/start_dot");
    tracing->gameObject()->SetActive(false);
    game->dynamic = tracing;
    // Under the widget, so the dots go when the grid comes back.
    game->dotsContainer = Rect("Dots", tracing->transform(), Vector2(0, 0), Vector2(0, 0));

    // Comes before the loop below, which moves the checkmark groups the game holds by then. A
    // missing group gives a null cast and is passed over.
    scene.AttachRound(*game);
    // The checkmark beside the letter rather than over it.
    for (engine::CanvasGroup* group : {game->canvasGroupCheckmarkCircle.get(), game->canvasGroupCheckmark.get()})
        if (auto* rt = dynamic_cast<RectTransform*>(group ? group->transform() : nullptr))
            rt->SetAnchoredPosition(Vector2(400, 20));

    // The game's own exit button, top right: the banner's portrait covers the host's corner.
    RectTransform* exit = RectTransform::Create("ButtonExitCursive", own);
    // Anchors and pivot share the top right corner, so the offset of -16 in both directions is
    // simply the margin to the two edges, whatever the canvas size.
    exit->SetAnchors(Vector2(1.0f, 1.0f), Vector2(1.0f, 1.0f));
    exit->SetPivot(Vector2(1.0f, 1.0f));
    exit->SetSizeDelta(Vector2(96.0f, 96.0f));
    exit->SetAnchoredPosition(Vector2(-16.0f, -16.0f));
    auto* exitImage = exit->gameObject()->AddComponent<engine::Image>();
    BuiltInSprite::Apply(exitImage, "Activity/Bar/button_exit");
    auto* exitButton = exit->gameObject()->AddComponent<engine::Button>();
    exitButton->targetGraphic = exitImage;
    engine::Ref<K5_LKL_LCL> self(game);
    exitButton->onClick.AddListener([self] {
        if (self) self->TouchButtonExit();
    });
    // Type, grid, tracing widget and dots container are set by now. Switching the object on
    // earlier would run the game's creation step with some of them still empty.
    go->SetActive(true);
}

}  // namespace

void K5_LKL_LCLScene::RegisterTemplates() {
    // The test makes repeated calls harmless: each scene build comes through here, and the first
    // registration stays.
    if (!engine::ObjectTemplates::Has(DOT_BUILDER)) engine::ObjectTemplates::Register(DOT_BUILDER, BuildDot);
}

void K5_LKL_LCLScene::Build(engine::Scene) { BuildScene(CURSIVE_LETTER::LOWER); }

void K5_LKL_LCLScene::BuildUpper(engine::Scene) { BuildScene(CURSIVE_LETTER::UPPER); }

}  // namespace vandoria
