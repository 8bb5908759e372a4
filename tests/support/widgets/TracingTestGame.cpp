/*
 * Plays each level on a fresh tracing widget and turns the widget's events into the round's
 * answers. PrepareOptions makes the background and ties the end of its burst to RightAnswer;
 * BuildOption then loads a level's path and picture and starts the drawing, and ClearOption takes
 * the widget away. A finished path only calls GoBack on the background, so the right answer waits
 * until the burst is over, while a wrong stroke is reported at once. The scene builder fills in
 * the game's fields while its object is inactive.
 */
#include "support/widgets/TracingTestGame.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "util/assets/VFS.h"
#include "util/images/BuiltInSprite.h"
#include "widgets/paths/BezierPath.h"

namespace testgames {

using namespace engine;
using vandoria::DynamicTracing;
using vandoria::TracingBackgroundAnimator;

ENGINE_COPYABLE(TracingTestGame);

void TracingTestGame::PrepareOptions() {
    // One win is needed for each level, so the two default levels make a game of two rounds.
    timesToWin = static_cast<int>(levels.size());
    auto* animator = GameObject::Create("TracingBackground")->AddComponent<TracingBackgroundAnimator>();
    cloud = animator;
    animator->circleTemplate = [](Transform* parent) { return GameObject::Create("Circle", parent); };
    animator->goBackDuration = 0.5f;
    animator->explosionTime = 1.0f;
    // The callback is kept by the animator, a separate object, so it holds a Ref that it can test
    // and not a bare this.
    Ref<TracingTestGame> self(this);
    animator->onExplosionFinishCallback = [self] {
        // built counts from one: after the first BuildOption it is 1, and index 0 gives the slug
        // "AB". At 0 there is no level to answer for, so nothing is reported.
        if (self && self->built > 0)
            self->RightAnswer(self->levels.at(static_cast<size_t>(self->built - 1)).conceptSlug);
    };
}

void TracingTestGame::ClearOption() {
    if (widget) Destroy(widget->gameObject());
    widget = nullptr;
}

void TracingTestGame::BuildOption(int index) {
    const Level& level = levels.at(static_cast<size_t>(index));
    const Rect r = area->rect();
    // The square takes 80 % of the shorter side: an area of 1000 x 600 gives 480 x 480, which
    // leaves a margin all round.
    const float side = std::min(r.width, r.height) * 0.8f;
    DynamicTracing* w = DynamicTracing::Create(area.get(), Vector2(side, side));
    widget = w;
    // Counted before the path is loaded, so built - 1 is the index the burst's callback needs, as
    // long as levels are built in order.
    ++built;
    w->reactionDuration = 0.25f;
    w->animationVel = 4.0f;  // a quick demonstration
    // Pen, hand and start marker as the letter games have them.
    w->penThickness = 0.02f;
    w->maxError = 0.12f;
    w->colorStroke = INK;
    if (w->exampleHand) {
        w->exampleHand->SetSizeDelta(Vector2(110, 110));
        w->exampleHand->SetPivot(Vector2(0.47f, 0.92f));
        vandoria::BuiltInSprite::Apply(w->exampleHand->gameObject()->GetComponent<Image>(), "UI/Hints/hand");
    }
    if (w->drawIndicator) {
        w->drawIndicator->SetSizeDelta(Vector2(64, 64));
        vandoria::BuiltInSprite::Apply(w->drawIndicator->gameObject()->GetComponent<Image>(),
                                       "AssetBundle/Letters/UI/start_dot");
    }
    // Copied because level is a reference into levels, while the stroke callback runs after this
    // method has returned.
    const std::string conceptSlug = level.conceptSlug;
    Ref<TracingTestGame> self(this);
    w->onStrokeWrongCallback = [self, conceptSlug] {
        if (self) self->WrongAnswer(conceptSlug);
    };
    w->onPathFinishCallback = [self] {
        if (self && self->cloud) self->cloud->GoBack();
    };
    if (cloud) cloud->Init(6);
    auto text = Resources::LoadText(level.path);
    // This reason stays when the text file isn't found, since LoadCurve isn't called then;
    // otherwise LoadCurve can replace it with its own.
    std::string why = "missing";
    auto pattern = text ? vandoria::BezierPath::LoadCurve(text->text, 10, &why) : std::nullopt;
    if (!pattern) {
        Debug::LogError("[TracingTestGame] no path in " + level.path + ": " + why);
        return;
    }
    Texture2DPtr picture = level.picture.empty() ? nullptr : vandoria::VFS("").Get<Texture2D>(level.picture);
    // Reached both by a level that names no picture, such as the square, and by one whose picture
    // doesn't load.
    if (!picture) {  // a plain white card under a shape
        picture = std::make_shared<Texture2D>(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) picture->SetPixel(x, y, Color::white());
        picture->Apply();
    }
    w->StartDrawing(*pattern, picture);
}

void BuildTracingTestGameScene(const std::string& code, const std::string& folder, const std::string& intro,
                               const std::string& question) {
    const vandoria::ActivityScene parts = vandoria::ActivitySceneBuilder::Build();
    if (parts.camera) {  // calm sand, so the dark template shows
        parts.camera->clearFlags = Camera::ClearFlags::SolidColor;
        parts.camera->backgroundColor = Color(0.96f, 0.93f, 0.84f, 1);
    }
    GameObject* go = GameObject::Create(code);
    go->SetActive(false);  // its values first, then its creation step
    auto* game = go->AddComponent<TracingTestGame>();
    game->activityCode = code;
    game->cardSlug = "UAC_UOSP";
    game->builtInLocations = {folder};
    game->instructionKeys = {intro, question};
    game->area = parts.canvasRect;
    game->Use(parts);
    go->SetActive(true);
}

void RegisterTracingTestGame() {
    // The lambda runs when the scene is built, not here. The same clip serves as intro and as
    // question.
    SceneRegistry::Register(TRACING_TEST_GAME_SCENE_INDEX, TRACING_TEST_GAME, [](Scene) {
        BuildTracingTestGameScene(TRACING_TEST_GAME, "AssetBundle/Companion/Instructions/Sounds/ES/",
                                  "companion_trace_letter", "companion_trace_letter");
    });
}

}  // namespace testgames
