#include "app/BuildList.h"

#include "engine/scene/Scene.h"

#include "activity/finish/NewActivityCompletedScene.h"
#include "activity/host/ActivityHostBuilder.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "app/Wiring.h"
#include "companion/CompanionBehavior.h"
#include "companion/CompanionTemplate.h"
#include "core/navigation/LoaderScene.h"
#include "core/navigation/SceneNames.h"
#include "core/navigation/SynchronizationScene.h"
#include "devtools/DevScenes.h"
#include "games/letters/LettersGames.h"
#include "games/logic/LogicGames.h"
#include "games/music/MusicGames.h"
#include "games/nature/NatureGames.h"
#include "games/pet/PetGames.h"
#include "games/social/SocialGames.h"
#include "games/visual/VisualGames.h"
#include "parents/ParentsShared.h"
#include "pet/scene/PetScenes.h"
#include "rewards/stories/scene/StoryScene.h"
#include "startup/MainAppScene.h"
#include "startup/login/LoginSignUpScene.h"
#include "ui/houses/MenuHousesScene.h"
#include "widgets/audio/ClapSampleScene.h"
#include "widgets/camera/CameraSampleScene.h"
#include "widgets/relations/RelationSampleScene.h"
#include "world/characters/CharacterTemplates.h"
#include "world/loading/WorldSceneBuilder.h"

namespace vandoria {

namespace {
// The activity host comes with the first scene and stays; every activity scene (registered
// by name) and the finish scene get their own audio pool.
void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode) {
    if (!ActivityManager::instance) ActivityHostBuilder::CreateHost();
    // The world's kept services come with the first scene too.
    EnsureWorldServices();
    // The toy and animal characters' models, made by name by the worlds and letter games.
    CharacterTemplates::Register();
    // The parents' gate and the screen-time window live on the view service.
    ParentsShared::Ensure();
    // The kept top bar makes the pet selection screen.
    WireTopBar();
    // Scenes made with the activity scene builder come with theirs.
    if ((scene.buildIndex() < 0 || scene.buildIndex() == static_cast<int>(SCENE::NewActivityCompleted)) &&
        !engine::FindObjectOfType<AudioManager>()) {
        ActivityHostBuilder::CreateSceneAudio();
    }
}

// The finish scene's companion: the talking model with its expressions.
StageCompanion MakeFinishCompanion(engine::Transform* parent) {
    StageCompanion made;
    auto tmpl = CompanionTemplate::Load("Companion/Templates/Companion");
    if (!tmpl) return made;
    made.model = tmpl->Instantiate(parent ? parent->gameObject() : nullptr);
    engine::Ref<CompanionBehavior> behavior(made.model ? made.model->GetComponentInChildren<CompanionBehavior>(true)
                                                       : nullptr);
    made.voice = behavior.get();
    made.animateTransform = [behavior] {
        if (behavior) behavior->AnimateTransform();
    };
    made.celebrate = [behavior] {
        if (behavior) behavior->Celebrate();
    };
    return made;
}
}  // namespace

engine::SceneTable GameScenes() {
    engine::SceneTable all;
    for (const engine::SceneTable* family :
         {&LettersGames(), &LogicGames(), &MusicGames(), &NatureGames(), &VisualGames(), &SocialGames(),
          &PetGames()})
        all.insert(all.end(), family->begin(), family->end());
    return all;
}

void RegisterScenes() {
    RegisterBuildList();
    RegisterLoaderScene();
    RegisterSynchronizationScene();
    RegisterMainAppScene();
    RegisterLoginSignUpScene();
    RegisterMenuHousesScene();
    RegisterWorld();
    PetScenes::Register();
    StoryScene::Register();
    NewActivityCompletedScene::Register();
    NewActivityCompletedScene::makeCompanion = MakeFinishCompanion;
    engine::SceneRegistry::Register(GameScenes());
    DynamicRelations::RelationSampleScene::Register();
    CameraSampleScene::Register();
    ClapSampleScene::Register();
    RegisterDevScenes();
    engine::SceneManager::AddSceneLoaded(OnSceneLoaded);
}

}  // namespace vandoria
