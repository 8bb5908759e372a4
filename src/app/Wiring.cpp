#include "app/Wiring.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "companion/CompanionBehavior.h"
#include "companion/avatar/AvatarProfile.h"
#include "companion/world/AvatarAccessories.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/AvatarItem.h"
#include "companion/joystick/JoyStick.h"
#include "core/Links.h"
#include "core/bundles/ABManager.h"
#include "core/bundles/BundleAssets.h"
#include "core/children/ChildrenManager.h"
#include "core/coins/CoinBatches.h"
#include "core/data/DataManager.h"
#include "core/navigation/SeasonSwitches.h"
#include "core/navigation/SyncRoad.h"
#include "core/offline/OfflineLogs.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/screentime/NuvixScreenTimer.h"
#include "core/view/ViewManager.h"
#include "parents/ParentsLinks.h"
#include "parents/section/ParentsSectionBuilder.h"
#include "pet/cameras/PetCameraJoy.h"
#include "pet/scene/PetsManager.h"
#include "pet/selector/PetSelectorBuilder.h"
#include "pet/view/UIPetView.h"
#include "rewards/daily/DailyRewardsBuilder.h"
#include "rewards/daily/DailyRewardsManager.h"
#include "rewards/passport/PassportWindowBuilder.h"
#include "rewards/seasons/SeasonWindowsBuilder.h"
#include "rewards/seasons/SpecialEventsManager.h"
#include "rewards/stories/Story.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/buttons/UICoinsIndicator.h"
#include "ui/hints/UIHintVR.h"
#include "ui/houses/MenuHousesScene.h"
#include "ui/topbar/UIMain.h"
#include "util/assets/VFS.h"
#include "util/behaviours/BehaviourSources.h"
#include "util/behaviours/RandomMaterialColor.h"
#include "util/effects/EffectSources.h"
#include "util/orientation/OrientationSources.h"
#include "widgets/small/MusicNotes.h"
#include "world/characters/CharacterSources.h"
#include "world/effectors/CustomizerAvatar.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

namespace {

// The avatar of a companion model: on it, above it or below it.
AvatarProfile* AvatarOf(engine::GameObject* avatar) {
    if (AvatarProfile* profile = AvatarProfile::Of(avatar)) return profile;
    return avatar ? avatar->GetComponentInChildren<AvatarProfile>(true) : nullptr;
}

struct RandomLook : CustomizerAvatar {
    bool RandomAvatar(engine::GameObject* companion) override {
        AvatarProfile* profile = AvatarOf(companion);
        if (!profile) return false;
        profile->RandomAvatar();
        return true;
    }
};

}  // namespace

void WireSources() {
    VFS::bundleSource = BundleAsset;
    // The story set's bundles are those of the story the player is to show.
    ABManager::storyIdSource = [] { return Story::idStory; };
    // The games dress the companion in a suit or one accessory through its avatar; a model
    // without one gets the pieces as named places.
    AvatarProfile::setIntelligenceSuit = [](engine::GameObject* avatar, IntelligencesSuits suit) {
        if (AvatarProfile* profile = AvatarOf(avatar)) return profile->SetIntelligenceSuit(suit);
        AvatarProfile::DressWithoutModels(avatar, suit);
    };
    AvatarProfile::wearAccessory = [](engine::GameObject* avatar, const std::string& accessoryId) {
        AvatarProfile* profile = AvatarOf(avatar);
        if (!profile) return AvatarProfile::WearWithoutModel(avatar, accessoryId);
        profile->EnsureStart();
        if (profile->avatarAccessories) profile->avatarAccessories->WearItem(AvatarItem::LoadById(accessoryId));
    };
    // The world's customizer booth gives the companion a random look.
    static RandomLook randomLook;
    CustomizerAvatar::source = &randomLook;
    // The effect behaviours' strong colours and bundle clips (bundles carry no materials).
    EffectSources::randomStrongColor = [] {
        return ViewManager::instance ? ViewManager::instance->GetColor(true, false) : engine::Color::white();
    };
    EffectSources::bundleManagerExists = [] { return ABManager::instance != nullptr; };
    EffectSources::bundleAsset = [](VFS::Kind kind, const std::string& bundle,
                                    const std::string& name) -> VFS::AssetRef {
        if (kind != VFS::Kind::AudioClip || !ABManager::instance) return {};
        return ABManager::instance->GetAsset<engine::AudioClip>(bundle, name);
    };

    // The organ's music notes are the interaction widgets' (the world cannot include them).
    CharacterSources::addMusicNotes = [](engine::GameObject* ob, const std::vector<engine::AudioSource*>& audios,
                                         const engine::Vector3& pos, const engine::Vector3& rot) {
        MusicNotes::addMusicNotes(ob, audios, pos, rot);
    };

    // The look-around driver's turn-the-device hint is the interface's VR hint panel.
    OrientationSources::enableHintVR = [] { return UIHintVR::enabledVR = true; };
    OrientationSources::showsWhenSet = [](engine::Behaviour* hint) {
        auto* panel = dynamic_cast<UIHintVR*>(hint);
        return panel && panel->showWhenIsSet;
    };
    OrientationSources::showHint = [](engine::Behaviour* hint) {
        if (auto* panel = dynamic_cast<UIHintVR*>(hint)) panel->Show();
    };

    // The data store sets the back end's context (SetBackendContext) itself when it wakes.

    // A rising need fizzes on its bar, and a change of the worn items dresses the pet, while
    // a pet scene runs.
    ZukaPet::sources.playFizz = [](ZukaPet::Need need) { UIPetView::PlayFizz(need); };
    ZukaPet::sources.refreshItemsActived = [](const std::string& lastId) {
        if (PetsManager::instance) PetsManager::instance->RefreshItemsActived(lastId);
    };
    // The pet view's stick is the companion's joystick; the store's play button asks the
    // world manager, when there is one, for the current world.
    PetCameraJoy::sources().attach = [](engine::RectTransform* knob) {
        if (!knob) return;
        auto* stick = knob->gameObject()->AddComponent<JoyStick>();
        stick->analogSensitivity = true;
        stick->BindDragEvents();
    };
    PetCameraJoy::sources().vector = [] {
        JoyStick* stick = JoyStick::GetInstance();
        return stick ? stick->GetVector() : engine::Vector3::zero();
    };
    UIPetView::sources().currentWorldKey = []() -> std::string {
        return WorldManager::instance ? WorldManager::instance->GetCurrentWorldData().key : std::string();
    };

    // Coins pay the children service's current child and are saved with the account.
    Coins::childrenService.currentChildCoins = []() -> int* {
        ZukaChild* child = ChildrenManager::CurrentChild();
        return child ? &child->coins : nullptr;
    };
    Coins::childrenService.saveAccount = [] {
        return DataManager::instance && DataManager::instance->SaveZukaUserData();
    };
    // Coins won go to the back end in batches; both offline queues are written on request.
    Coins::childrenService.addCoinsAccumulated = [](int coins) {
        CoinBatches::coinsAccumulated += coins;
        CoinBatches::ReviewCoinsAccumulated();
    };
    Coins::childrenService.saveUserLogs = [] { OfflineLogs::SaveUserLogs(); };
    // The top bar's coin indicator shows the new balance.
    Coins::childrenService.refreshCoinsIndicator = [] {
        if (!ViewManager::instance) return;
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain); bar && bar->coinsIndicator)
            bar->coinsIndicator->RefreshCoins();
    };

    // An attempt that could not be delivered waits in the offline queue for the replay.
    ActivityManager::queueAttempt = [](const ZukaConceptAttemptDTO& record) { OfflineLogs::AddLogAttempt(record); };
    // After an accepted attempt the child's back-end progress is fetched again in both
    // languages; the child's progress records are then read again from their files.
    ActivityManager::downloadIntelligencesChild = [] {
        ChildrenManager::DownloadIntelligencesChild(DataManager::childrenIntelligencesFrom::AttemptPlayed, [] {
            if (ActivityManager::instance) {
                ActivityManager::instance->DoneGetIntelligenceChild();
            } else {
                ChildProgressFiles::LoadIntelligencesCurrentChild();
            }
        });
    };

    // The progress fetched again after an activity redraws the world's portals.
    ActivityManager::enablePortals = [] {
        if (WorldManager::instance) WorldManager::instance->EnablePortals();
    };

    // The screen-time limit reached in the houses menu shows the parents' window.
    NuvixScreenTimer::showWindowsTimeLimit = [] {
        if (!ViewManager::instance) return;
        if (auto* window = LinkOf<TimeLimitWindowLink>(ViewManager::instance->uIWindowsTimeLimitAdvice))
            window->ShowWindowsTimeLimit();
    };
    // The houses menu frames the parents' section, built by the parents' area.
    MenuHousesSources::buildParentsSection = ParentsSectionBuilder::Build;
    // The houses menu's daily-reward window and its calendar; the parents' area shows another
    // child's calendar when it selects one.
    MenuHousesSources::buildDailyRewards = [](UIMenuHouses& menu) { DailyRewardsBuilder::Build(menu); };
    ParentsLinks::reloadDailyRewards = [] {
        if (DailyRewardsManager::instance) DailyRewardsManager::instance->LoadDailyRewards();
    };
    // A child selected in the parents' area: its avatar (the menu's companion, or one made
    // for the moment) loads that child's look and saves it in the child's colour.
    ParentsLinks::recolourMenuCompanion = [](UIMenuHouses&, const std::string& colorAvatar) {
        AvatarProfile* profile = engine::FindObjectOfType<AvatarProfile>();
        engine::GameObject* transient = nullptr;
        if (!profile) {
            transient = engine::GameObject::Create("MenuAvatar");
            transient->AddComponent<AvatarBodyParts>();
            profile = transient->AddComponent<AvatarProfile>();
        }
        if (profile->initialized) {
            if (profile->avatarAccessories) profile->avatarAccessories->RemoveAllItems();
            profile->LoadProfile();
        } else {
            profile->EnsureStart();
        }
        profile->SetBodyColorByHexa(colorAvatar);
        if (transient) engine::Destroy(transient);
    };

    // The season file's list sets the seasonal events' switches, kept by the events' manager
    // when it is there.
    SyncRoad::applySeasons = [](const std::vector<Season>& seasons) {
        auto* events =
            DataManager::instance ? DataManager::instance->gameObject()->GetComponent<SpecialEventsManager>() : nullptr;
        if (!events) return SeasonSwitches::CheckSeasonData(seasons);
        events->dataSeason = seasons;
        events->CheckSeasonData();
    };

    // Random colours of scene objects come from the view service's strong palette.
    RandomMaterialColor::strongColors = [] {
        return ViewManager::instance ? ViewManager::instance->GetStrongColors() : std::vector<engine::Color>{};
    };
    // The reusable behaviours' texts, language, world companion, banner and discrete source.
    BehaviourSources::text = [](NuvixMessageType type, const std::string& key) {
        switch (type) {
            case NuvixMessageType::UI: return DataManager::GetTextUI(key);
            case NuvixMessageType::WORD: return DataManager::GetTextWords(key);
            case NuvixMessageType::COMPANION: return DataManager::GetTextCompanion(key);
            case NuvixMessageType::ACTIVITY: return DataManager::GetTextActivities(key);
            case NuvixMessageType::PET: return DataManager::GetTextPetCatalog(key);
            case NuvixMessageType::CHARACTER_NAME: return DataManager::GetTextNameCharacter(key);
        }
        return std::string();
    };
    BehaviourSources::languageCode = [] { return std::string(LanguageName(DataManager::lang)); };
    static const auto worldCompanion = []() -> CompanionBehavior* {
        engine::GameObject* go = WorldManager::instance ? WorldManager::instance->GetCompanion() : nullptr;
        return go ? go->GetComponent<CompanionBehavior>() : nullptr;
    };
    BehaviourSources::companionExists = [] { return worldCompanion() != nullptr; };
    BehaviourSources::companionIsSpeaking = [] {
        CompanionBehavior* c = worldCompanion();
        return c && c->IsSpeaking();
    };
    BehaviourSources::companionSay = [](const engine::AudioClipPtr& clip) {
        if (CompanionBehavior* c = worldCompanion()) c->Say(clip);
    };
    static const auto companionBanner = []() -> UICompanionMessage* {
        return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                     : nullptr;
    };
    BehaviourSources::bannerSetDobleLineSize = [](const std::string& text) {
        if (UICompanionMessage* b = companionBanner()) b->SetDobleLineSize(text);
    };
    BehaviourSources::bannerShowMessage = [](float seconds) {
        if (UICompanionMessage* b = companionBanner()) b->ShowMessage(seconds);
    };
    BehaviourSources::playDiscreteClip = [](const engine::AudioClipPtr& clip) {
        if (AudioManager::instance) AudioManager::instance->PlayDiscreteClip(clip);
    };
}

void WireTopBar() {
    // The seasonal events stay with the data store for the run (with the Easter rabbit); the
    // world, the top bar and the season decorations find them.
    if (DataManager::instance) SpecialEventsManager::AddTo(DataManager::instance->gameObject());
    if (!ViewManager::instance) return;
    // The top bar makes the Easter window on first use.
    if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain); bar && !bar->windowsSeasonEaster)
        bar->windowsSeasonEaster = SeasonWindowsBuilder::Create;
    if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain); bar && !bar->canvasPetSelector)
        bar->canvasPetSelector = [] { return PetSelectorBuilder::Create(); };
    // The gift button takes the claim look while a day of the calendar is open.
    if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain))
        DailyRewardsBuilder::AttachGiftButton(*ViewManager::instance, bar->btDailyRewards.get());
    // The passport window's grid and the travel view's template.
    PassportWindowBuilder::Attach(*ViewManager::instance);
}

}  // namespace vandoria
