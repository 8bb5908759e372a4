/*
 * Builds two small games for tests: one shows a right and a wrong button per option, the other a
 * single button that finishes with a preset score. Clip names are kept in one static Content,
 * written by UseTestGameClips and read when the test game's scene is built. RegisterTestGames
 * stores them and registers both scene builders, which run on scene load. The buttons call back
 * into the game, which logs what it built and played.
 */
#include "support/activity/TestGame.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"

namespace activitysupport {

using namespace engine;

namespace {

struct Content {
    std::string folder, intro, question;
};
// One value shared by the whole process: names set by one test stay until the next
// UseTestGameClips.
Content& Clips() {
    static Content c;
    return c;
}

// A square button of one colour, so a shot shows which is which.
Button* MakeButton(const std::string& name, Transform* parent, Vector2 at, Color color = Color::white()) {
    RectTransform* rt = RectTransform::Create(name, parent);
    // Both anchors sit at the parent's centre, so `at` is an offset from there. Buttons at -250
    // and 250, each 200 wide, leave a gap of 300 between them.
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(Vector2(200, 200));
    rt->SetAnchoredPosition(at);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    return button;
}

// The folder with "<LANG>" replaced by the language being played.
std::string InLanguage(std::string folder) {
    const std::string token = "<LANG>";
    // Only the first token is replaced; a folder without one comes back unchanged.
    if (const size_t at = folder.find(token); at != std::string::npos)
        folder.replace(at, token.size(), std::string(vandoria::LanguageName(vandoria::DataManager::lang)));
    return folder;
}

}  // namespace

Button* TestGame::RightButton() const {
    // Null while no option is up, so a test can poll this until there is something to tap.
    Transform* t = option ? option->Find("Right") : nullptr;
    return t ? t->gameObject()->GetComponent<Button>() : nullptr;
}

Button* TestGame::WrongButton() const {
    Transform* t = option ? option->Find("Wrong") : nullptr;
    return t ? t->gameObject()->GetComponent<Button>() : nullptr;
}

void TestGame::ClearOption() {
    if (option) Destroy(option->gameObject());
    // Dropped at once, so the button lookups find nothing from here until BuildOption runs again.
    option = nullptr;
}

void TestGame::BuildOption(int index) {
    // Grows by one per option shown, so a test can tell that the next option has come by comparing
    // sizes.
    built.push_back(index);
    RectTransform* root = RectTransform::CreateFilling("Option" + std::to_string(index), optionsParent.get(),
                                                       Vector2(0, 0), Vector2(1, 1));
    option = root;
    // An index outside `concepts` throws here. The listeners keep their own copy of the slug, so
    // each answer names the concept its option was built for.
    const std::string conceptSlug = concepts.at(static_cast<size_t>(index));
    // The listeners hold a Ref and test it, so a click that comes after the game is destroyed does
    // nothing.
    Ref<TestGame> self(this);
    MakeButton("Right", root, Vector2(-250, 0), RIGHT_COLOUR)->onClick.AddListener([self, conceptSlug] {
        if (self) self->RightAnswer(conceptSlug);
    });
    MakeButton("Wrong", root, Vector2(250, 0), WRONG_COLOUR)->onClick.AddListener([self, conceptSlug] {
        if (self) self->WrongAnswer(conceptSlug);
    });
}

Routine TestGame::QuestionRoutine() {
    // Counted as the routine starts, so a question cut short still counts.
    ++questionsPlayed;
    co_await RoundFlow::QuestionRoutine();
}

void BuildTestGameScene() {
    const vandoria::ActivityScene parts = vandoria::ActivitySceneBuilder::Build();
    GameObject* go = GameObject::Create(TEST_GAME);
    go->SetActive(false);  // its values first, then its creation step
    auto* game = go->AddComponent<TestGame>();
    game->activityCode = TEST_GAME;
    game->cardSlug = "UAC_UOSP";
    // The language is resolved while the scene is built; changing it later does not alter this
    // game's folder.
    game->builtInLocations = {InLanguage(Clips().folder)};
    game->instructionKeys = {Clips().intro, Clips().question};
    game->optionsParent = parts.canvasRect;
    game->Use(parts);
    go->SetActive(true);
}

void BuildTestFreeGameScene() {
    const vandoria::ActivityScene parts = vandoria::ActivitySceneBuilder::Build();
    GameObject* go = GameObject::Create(TEST_FREE_GAME);
    // Added to an active object, so the fields below are filled in after the component exists,
    // unlike in the test game.
    auto* game = go->AddComponent<TestFreeGame>();
    game->activityCode = TEST_FREE_GAME;
    game->intelligence = "MAT";
    game->canvasRaycaster = parts.canvasRaycaster;
    Ref<TestFreeGame> self(game);
    Button* button = MakeButton("Score", parts.canvasRect.get(), Vector2(0, 0));
    game->scoreButton = button;
    button->onClick.AddListener([self] {
        // Score and delay are read at the click, so a test may set them after the scene has
        // loaded.
        if (self) self->Finish(self->score, self->finishDelay);
    });
}

void UseTestGameClips(const std::string& folder, const std::string& intro, const std::string& question) {
    // Takes effect at the next scene build; a game already on screen keeps the names it was given.
    Clips() = {folder, intro, question};
}

void RegisterTestGames(const std::string& folder, const std::string& intro, const std::string& question) {
    UseTestGameClips(folder, intro, question);
    // By build index, so the test game takes the place of the game built for its code.
    SceneRegistry::Register(TEST_GAME_SCENE_INDEX, TEST_GAME, [](Scene) { BuildTestGameScene(); });
    SceneRegistry::Register(TEST_FREE_GAME, [](Scene) { BuildTestFreeGameScene(); });
}

}  // namespace activitysupport
