/*
 * Runs the finish screen after an activity or level ends. Start fills the texts, icons and
 * language containers, and a coroutine plays the effect followed by the companion's
 * congratulation. After a new record, RunActionHaveRecord replaces the screen with the treasure
 * layer, and CloseChest brings the screen back with the coin sum. The player leaves through
 * PlayAgain, which saves the play, may switch the language and loads the activity again, or
 * through ExitActivity. The ActivityManager instance supplies the time, clips, record flag and
 * coins, and most steps are skipped quietly when it is absent.
 */
#include "activity/finish/NewActivityLevelCompleted.h"

#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/finish/stage/ActivityCompletedController.h"
#include "activity/host/ActivityManager.h"
#include "core/data/DataManager.h"
#include "core/offline/OfflineLogs.h"
#include "core/text/LangHelper.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(NewActivityLevelCompleted);

using namespace engine;

namespace {

// Gives null when there is no ViewManager or when its banner is not a UICompanionMessage, so
// callers test the result.
UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}

// Sets `text` on every child named "Text" of each direct child named `childName`.
void SetChildTexts(Transform* container, const std::string& childName, const std::string& text) {
    // The search goes exactly two levels down, for example from "ESContainer" to
    // "RepeatButtonContainer" to "Text". The names must match those given by the scene's builder;
    // where none matches, nothing is changed.
    for (Transform* child : container->children()) {
        if (child->gameObject()->name != childName) continue;
        for (Transform* t : child->children()) {
            if (t->gameObject()->name != "Text") continue;
            if (auto* label = t->gameObject()->GetComponent<Text>()) label->text = text;
        }
    }
}

// "ESContainer" matches ES because its first two characters equal the code. An unset language
// matches nothing, so a user without a second language gets no second container.
bool StartsWithCode(const std::string& name, LANGUAGE lang) {
    if (lang == LANGUAGE::_null) return false;
    const std::string_view code = LanguageName(lang);
    return name.compare(0, code.size(), code) == 0;
}

}  // namespace

// The unit follows the minutes: (3, 7) gives "03:07 m" and (0, 45) gives "00:45 s". The buffer
// holds even two ints of full length.
std::string NewActivityLevelCompleted::FormatTime(int minutes, int seconds) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d %s", minutes, seconds, minutes > 0 ? "m" : "s");
    return buffer;
}

// companionBehavior is held as a plain Component, so the voice interface is reached by a cast,
// which gives null for an empty reference.
CompanionVoice* NewActivityLevelCompleted::Voice() const {
    return dynamic_cast<CompanionVoice*>(companionBehavior.get());
}

// Speaks whatever clip the host's companion audio source holds at this moment, so callers have the
// host choose the clip first.
void NewActivityLevelCompleted::SayHostClip() {
    ActivityManager* host = ActivityManager::instance;
    CompanionVoice* voice = Voice();
    if (host && voice && host->audioCompanion) voice->Say(host->audioCompanion->clip);
}

void NewActivityLevelCompleted::Start() {
    ActivityManager* host = ActivityManager::instance;
    if (host) host->ShowButtonExit(false);
    if (UICompanionMessage* banner = Banner()) {
        banner->SetBannerBlue();
        banner->PutInTop();
    }
    SetInitTextValues();
    // Has to come after SetInitTextValues, which reads the host's minutes and seconds for the time
    // label.
    if (host) host->ResetTimer();
    SetLanguageIcon();
    SetImageActivity(host ? host->spriteIconActivity : nullptr);
    SetCheckmarkCurrentLang();
    // Runs alongside the rest of Start, so its wait does not delay the layout below.
    StartCoroutine(PlayBeginSounds());

    // Done before the canvas width and the kind of device are read, since the container size is
    // worked out from both.
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    const float w = ViewManager::canvasWidth;
    // With a canvas 1000 wide, a tablet gets containers of 800 by 320 and other devices 850 by
    // 425. ShowEnablesLanguages reads these values, so it is called last.
    if (ViewManager::instance && ViewManager::instance->IsTablet()) {
        wLangContainer = 0.8f * w;
        hLangContainer = 0.8f * w * 0.4f;
    } else {
        wLangContainer = 0.85f * w;
        hLangContainer = 0.85f * w * 0.5f;
    }
    ShowEnablesLanguages();
}

// Each label is optional. The coin label starts at "0", and the time label keeps its text when
// there is no host.
void NewActivityLevelCompleted::SetInitTextValues() {
    ActivityManager* host = ActivityManager::instance;
    const std::string nameKey = LangHelper::GetLangUIByLanguage(DataManager::lang);
    if (languageNameText && !nameKey.empty()) languageNameText->text = DataManager::GetTextUI(nameKey);
    if (coinText) coinText->text = "0";
    if (timeText && host) timeText->text = FormatTime(host->timePlayingInMinutes, host->timePlayingInSeconds);
    if (congratulationsText) congratulationsText->text = DataManager::GetTextUI("ui_game_congratulations");
    if (continueButtonText) continueButtonText->text = DataManager::GetTextUI("ui_continue");
    if (exitButtonText) exitButtonText->text = DataManager::GetTextUI("ui_exit");
}

void NewActivityLevelCompleted::SetLanguageIcon() {
    if (!languageIcon) return;
    const std::string path = "UI/language_button_" + LanguageLowerName(DataManager::lang) + "_white";
    if (SpritePtr sprite = BuiltInSprite::Load(path)) {
        languageIcon->sprite = sprite;
    } else {
        // A missing picture is only logged, and the icon keeps the sprite it had.
        Debug::LogWarning("<activity> - no language icon " + path);
    }
}

// Start passes null when there is no host. That is logged as an error and the current icon stays.
void NewActivityLevelCompleted::SetImageActivity(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) {
        Debug::LogError(ActivityManager::activityToPlay + " - Sprite Icon Activity Null");
        return;
    }
    if (activityIcon) activityIcon->sprite = sprite;
}

// All marks are cleared before one is set, so a repeated call after a language change never leaves
// two showing. With an unset language none is shown.
void NewActivityLevelCompleted::SetCheckmarkCurrentLang() {
    const Ref<GameObject>* marks[] = {&checkmarkES, &checkmarkEN, &checkmarkAR, &checkmarkPT};
    for (const Ref<GameObject>* mark : marks) {
        if (*mark) (*mark)->SetActive(false);
    }
    const Ref<GameObject>* current = nullptr;
    switch (DataManager::lang) {
        case LANGUAGE::ES: current = &checkmarkES; break;
        case LANGUAGE::EN: current = &checkmarkEN; break;
        case LANGUAGE::AR: current = &checkmarkAR; break;
        case LANGUAGE::PT: current = &checkmarkPT; break;
        case LANGUAGE::_null: break;
    }
    if (current && *current) (*current)->SetActive(true);
}

void NewActivityLevelCompleted::ShowEnablesLanguages() {
    const bool tv = ViewManager::instance && ViewManager::instance->IsTV();
    const float h = hLangContainer;
    // The distance from the middle is 0.6 of the height. With h = 425, the centres lie at 255 and
    // -255, which leaves a gap of 85 between the two containers.
    const float d = 0.5f * h + 0.1f * h;
    for (const Ref<RectTransform>& container : languageContainers) {
        if (!container) continue;
        const std::string& name = container->gameObject()->name;
        LANGUAGE lang = LANGUAGE::_null;
        bool main = false;
        // The base language is tested first, so when both languages are the same, their one
        // container takes the upper place. Containers of other languages are left as they are.
        if (StartsWithCode(name, DataManager::lang_base)) {
            lang = DataManager::lang_base;
            main = true;
        } else if (StartsWithCode(name, DataManager::lang_ext)) {
            lang = DataManager::lang_ext;
        } else {
            continue;
        }
        container->gameObject()->SetActive(true);
        SetChildTexts(container.get(), "RepeatButtonContainer", DataManager::GetTextUI("ui_play_again"));
        SetChildTexts(container.get(), "IconContainer", DataManager::GetTextUI(LangHelper::GetLangUIByLanguage(lang)));
        // Size and offset shrink by the same factor, so the arrangement keeps its proportions on a
        // TV.
        const float scale = tv ? 0.4f : 1.0f;
        container->SetSizeDelta(Vector2(wLangContainer * scale, hLangContainer * scale));
        container->SetAnchoredPosition(Vector2(0.0f, (main ? d : -d) * scale));
    }
}

Routine NewActivityLevelCompleted::PlayBeginSounds() {
    PlaySoundEffect();
    // The pause lets the effect be heard before the companion starts speaking.
    co_await Wait::Seconds(0.8f);
    PlaySoundCongratulation();
}

void NewActivityLevelCompleted::PlaySoundEffect() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    if (ActivityManager::activityFinished) {
        host->PlayEffectActivityCompleted();
    } else {
        host->PlayEffectLevelCompleted();
    }
}

void NewActivityLevelCompleted::PlaySoundCongratulation() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // Emptied before it is filled again, so phrases from an earlier call do not pile up.
    host->companionSpecialCongrats.clear();
    host->PrepareSpecialCongratsCompanion();
    // When only a level is done, neither clip is chosen here and the companion says the one the
    // host already holds.
    if (ActivityManager::activityFinished) {
        if (ActivityManager::isGame) {
            host->SetAudioGameCompleted();
        } else {
            host->SetAudioActivityCompleted();
        }
    }
    SayHostClip();
}

Routine NewActivityLevelCompleted::RunActionHaveRecord() {
    ActivityManager* host = ActivityManager::instance;
    // Free games and plays without a new record end here, before the continue button is touched.
    if (!host || ActivityManager::isGame || !host->haveNewRecord) co_return;
    // Stays locked until CloseChest, so the player cannot go on during the six seconds of waiting
    // or while the chest is open.
    if (buttonContinue) buttonContinue->interactable = false;
    co_await Wait::Seconds(2.0f);
    host->SetAudioNewRecord();
    SayHostClip();
    co_await Wait::Seconds(4.0f);
    if (controller) {
        controller->HideCompanionPortal();
        if (controller->ground) controller->ground->gameObject()->SetActive(false);
    }
    // Only the canvas component is switched off, not its object, because this coroutine and the
    // whole screen component live on that object.
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetEnabled(false);
    if (canvasTreasure) {
        canvasTreasure->SetActive(true);
        ViewManager::SetRenderCameraToCanvas(canvasTreasure.get(), GameObject::Find("Main Camera"));
    }
}

void NewActivityLevelCompleted::CloseChest() {
    if (canvasTreasure) Destroy(canvasTreasure.get());
    canvasTreasure = {};
    // The group belongs to the treasure layer being destroyed. Where it still exists at this
    // point, it is made deaf to further taps at once.
    if (canvasGroupTreasure) {
        canvasGroupTreasure->interactable = false;
        canvasGroupTreasure->blocksRaycasts = false;
    }
    if (auto* canvas = GetComponent<Canvas>()) canvas->SetEnabled(true);
    if (buttonContinue) buttonContinue->interactable = true;
    if (controller) controller->ShowCompanionPortal();
    ActivityManager* host = ActivityManager::instance;
    if (host && host->haveNewRecord && host->coins && coinText) {
        const Coins& c = *host->coins;
        // For example, 10 coins for the play and 5 for the record read "10 + 5 = 15".
        coinText->text = std::to_string(c.coinsWonByPlay) + " + " + std::to_string(c.coinsWonByBonusTime) + " = " +
                         std::to_string(c.coinsTotalWon);
    }
}

void NewActivityLevelCompleted::PlayAgain(const std::string& langCode) {
    if (DataManager::instance) DataManager::instance->LogEvent("child", "play_again", langCode);
    // The choice is only remembered here; ProcessChangeLang applies it after the finished play has
    // been saved.
    langAux = DataManager::GetLangFromString(langCode);
    if (UICompanionMessage* banner = Banner()) banner->HideMessageNow();
    ResetActivity();
}

void NewActivityLevelCompleted::ResetActivity() {
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        if (host->bar) host->bar->ResetAll();
        // The finished play's best time, first-play mark and progress are kept before the
        // host forgets them, so a replay compares with (and pays for) a record only once.
        host->SaveNewActivityData();
        // Both queues are written after the activity's data is saved and before the host's data is
        // cleaned below.
        OfflineLogs::SaveLogsCoinsWon();
        OfflineLogs::SaveLogsAttemps();
        host->CleanDataForResetActivity();
        // The sum shown for the finished play must not carry over into the next one.
        if (host->coins) host->coins->coinsTotalWon = 0;
    }
    ProcessChangeLang();
    // Comes last, so that the activity loads with the saved data, the cleaned host and the new
    // language already in place.
    if (ViewManager::instance) ViewManager::instance->CallLoaderActivity();
}

void NewActivityLevelCompleted::ProcessChangeLang() {
    // Nothing is reloaded when no language was chosen or when the chosen one is already in use.
    if (langAux == LANGUAGE::_null || langAux == DataManager::lang) return;
    // Set first, because the text file and the stored preference below are both derived from it.
    // Clearing langAux then marks the choice as used.
    DataManager::lang = langAux;
    langAux = LANGUAGE::_null;
    DataManager::LoadI18NText("nuvix_" + LanguageLowerName(DataManager::lang));
    PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, std::string(LanguageName(DataManager::lang)));
    if (ActivityManager* host = ActivityManager::instance) {
        // The phrases were prepared before the switch, so they are dropped and prepared again.
        host->companionSpecialCongrats.clear();
        host->PrepareSpecialCongratsCompanion();
    }
}

// Tells the host that the close comes from the finish view; without a host the tap does nothing.
void NewActivityLevelCompleted::ExitActivity() {
    if (ActivityManager::instance)
        ActivityManager::instance->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_FINISH_VIEW);
}

}  // namespace vandoria
