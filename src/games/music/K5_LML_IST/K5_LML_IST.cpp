/*
 * Drives the rounds as a chain of coroutines: Start builds the stage and starts the intro,
 * SetNewOption picks an unplayed instrument, QuestionRoutine plays the sample and lays out the
 * buttons, and a right press starts AnimateCorrectAnswer, which ends by calling SetNewOption
 * again. The round reads its instrument through currentOption, a pointer into options, so that
 * vector must not be reordered or resized once Start has shuffled it. Routines that run side by
 * side meet through members such as companionPreparedToPlayInstrument, instrumentSoundLength and
 * buttonNextVisible. A wrong press records the attempt and plays a sound without ending the round.
 */
#include "games/music/K5_LML_IST/K5_LML_IST.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/rounds/RoundLocator.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/buttons/SimpleButtonTemplate.h"

namespace vandoria {

ENGINE_COPYABLE(K5_LML_IST);

using engine::AudioClipPtr;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace Wait = engine::Wait;
using Type = MusicalInstrumentType;

K5_LML_IST::K5_LML_IST() {
    // The ids double as keys: they form the sound and name clip paths, select the button text, and
    // are matched literally in SetOf, StageInstrumentOf and PropsOf, so a renamed id must change
    // there too. The five entries flagged true are those that SetOf and StageInstrumentOf know;
    // the eight flagged false are those PropsOf dresses the companion with.
    options = {{"flute", "play_flute", false, "UAC_RIPSTV", Type::WIND},
               {"pan_flute", "play_pan_flute", false, "UAC_RIPSTV", Type::WIND},
               {"trumpet", "play_trumpet", false, "UAC_RIPSTV", Type::WIND},
               {"electric_guitar", "play_electric_guitar", false, "UAC_RIPSTC", Type::STRINGS},
               {"fiddle", "play_fiddle", false, "UAC_RIPSTC", Type::STRINGS},
               {"acoustic_guitar", "play_acoustic_guitar", false, "UAC_RIPSTC", Type::STRINGS},
               {"drum", "play_drum", false, "UAC_RIPSTP", Type::PERCUSSION},
               {"tambourine", "play_tambourine", false, "UAC_RIPSTP", Type::PERCUSSION},
               {"harp", "play_harp", true, "UAC_RIPSTC", Type::STRINGS},
               {"cello", "play_cello", true, "UAC_RIPSTC", Type::STRINGS},
               {"xylophone", "play_xylophone", true, "UAC_RIPSTT", Type::KEYS},
               {"organ", "play_organ", true, "UAC_RIPSTT", Type::KEYS},
               {"piano", "play_piano", true, "UAC_RIPSTT", Type::KEYS}};
    // Each slot is a min and a max corner, handed to SetButtonRect by CreateButtonOptions. The two
    // columns end at 0.475 and begin at 0.525, leaving a gap of 0.05; the rows of the four-button
    // layout leave 0.1 between 0.5 and 0.6.
    twoButtons = {{{0.0f, 0.2f}, {0.475f, 0.75f}}, {{0.525f, 0.2f}, {1.0f, 0.75f}}};
    fourButtons = {{{0.0f, 0.6f}, {0.475f, 1.0f}},
                   {{0.525f, 0.6f}, {1.0f, 1.0f}},
                   {{0.0f, 0.1f}, {0.475f, 0.5f}},
                   {{0.525f, 0.1f}, {1.0f, 0.5f}}};
    // Indexed by difficult: 0 to 2 give two buttons, 3 to 5 give four. SetNewOption and
    // DrawButtons switch their own rules at the same value 3, so the three places have to change
    // together.
    optionsByDifficult = {twoButtons, twoButtons, twoButtons, fourButtons, fourButtons, fourButtons};
}

void K5_LML_IST::Awake() {
    // A banner already assigned is kept. The cast yields null if the view's companion banner is of
    // another type, which is why later uses of banner test it first.
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    if (banner) banner->SetBannerWhite();
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->SetWhiteBar();
    if (audioButton) audioButton->HideAudioButton();
}

void K5_LML_IST::OnDestroy() {
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->SetBlackBar();
}

void K5_LML_IST::Start() {
    LearningActivity::Start();
    const std::string lang = RoundLocator::Lang();
    vfs = VFS();
    // With a bundle manager present the locations are roots inside the bundles; otherwise they are
    // the separate asset folders. Both lists include the language, and both must be in place
    // before the first Get below.
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/" + lang + "/");
        vfs.AddLocation("/");
    } else {
        for (const std::string& l :
             {std::string("AssetBundle/K5_LML_IST/"), std::string("AssetBundle/Models/Music Theater/"),
              std::string("AssetBundle/Sounds/Sound FX/"), std::string("AssetBundle/Music Instruments/"),
              "AssetBundle/Music Instruments/Instruments Names/" + lang + "/",
              "AssetBundle/Companion/Instructions/Sounds/" + lang + "/"})
            vfs.AddLocation(l);
    }
    TurnOffLights();
    if (auto t = vfs.Get<engine::ObjectTemplate>("music_theatre")) {
        theatre = engine::ObjectTemplates::Instantiate(*t, world ? world->transform() : nullptr);
        theatre->transform()->localPosition = Vector3::zero();
        theatre->transform()->localRotation = engine::Quaternion::Euler(0.0f, 180.0f, 0.0f);
        musicTheatreController = theatre->GetComponent<MusicTheatreController>();
        if (!musicTheatreController) {
            // A template of parts carries no behaviour: the curtain's controller is made here,
            // its lowered height where the curtain hangs, its raised one above the stage.
            musicTheatreController = theatre->AddComponent<MusicTheatreController>();
            if (engine::Transform* curtain = theatre->transform()->Find("main_curtain")) {
                musicTheatreController->mainCurtain = curtain;
                musicTheatreController->liftDownMainCurtainPosition = curtain->localPosition.y;
                musicTheatreController->liftUpMainCurtainPosition = curtain->localPosition.y + 5.5f;
            }
        }
        // On a wide screen the floor, base and backstage are stretched to an x scale of 3, keeping
        // y and z. All direct children are compared, so several parts sharing a name are each
        // widened.
        if (engine::Screen::width() > engine::Screen::height()) {
            for (const char* name : {"music_theater_floor", "music_theater_base", "music_theater_backstage"}) {
                for (engine::Transform* c : theatre->transform()->children()) {
                    if (c->gameObject()->name != name) continue;
                    const Vector3 s = c->localScale;
                    c->localScale = Vector3(3.0f, s.y, s.z);
                }
            }
        }
    }
    // Shuffling has to happen here, before SetNewOption takes the address of an element: a later
    // shuffle would leave currentOption pointing at a different instrument.
    ActivityManager::DisorderOptions(options);
    // Capping at the table's size keeps the draw in SetNewOption finite, since a round then starts
    // only while an unplayed instrument is left. The bar is given the capped number, so this comes
    // before SetInfo.
    questionsToPlay = std::min(questionsToPlay, static_cast<int>(options.size()));
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        if (host->bar) host->bar->SetInfo(questionsToPlay, false);
        host->LoadInfoIntelligenceSimulate(INFO_INTELLIGENCE_SIMULATE, false);
        host->InitAttemps(INFO_INTELLIGENCE_SIMULATE, false);
    }
    // The order must match INTRO_CLIP_INDEX (0) and QUESTION_1_CLIP_INDEX (1). A clip that is not
    // found stays as a null entry, which ClipLength counts as 0 seconds.
    instructionsCompanion = {vfs.Get<engine::AudioClip>(INTRO_CLIP), vfs.Get<engine::AudioClip>(QUESTION_1_CLIP)};
    if (host) host->PrepareCongratsCompanion();
    clapsClip = vfs.Get<engine::AudioClip>("claps");
    if (buttonNext)
        if (auto* b = buttonNext->GetComponent<engine::Button>()) {
            engine::Ref<K5_LML_IST> self(this);
            b->onClick.AddListener([self] {
                if (self) self->OnNextButtonClick();
            });
        }
    // Remembers the companion's own behaviour and animator before any round runs, because
    // ActivateSpecialInstrumentAnimation replaces both members and
    // DeactivateSpecialInstrumentAnimation restores them from here.
    ownBehavior_ = companionBehavior;
    ownAnimator_ = companionAnimator;
    if (host) host->PlayTimer();
    StartCoroutine(IntroRoutine());
}

engine::Routine K5_LML_IST::IntroRoutine() {
    const AudioClipPtr intro = instructionsCompanion[INTRO_CLIP_INDEX];
    const AudioClipPtr question = instructionsCompanion[QUESTION_1_CLIP_INDEX];
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INTRO_CLIP));
        banner->ShowMessage(0);
    }
    if (AudioManager::instance && intro) AudioManager::instance->PlayClip(intro);
    // The zoom is timed to end with the first question. With an intro of 4 s and a question of 2 s
    // it lasts 7 s: the wait below takes 5 s, then SetNewOption starts the question, which fills
    // the remaining 2 s.
    if (animateCamera)
        animateCamera->ZoomTo(CAMERA_POS_2, ClipLength(intro) + ClipLength(question) + 1.0f, LERP_TYPE::LINEAR);
    co_await Wait::Seconds(ClipLength(intro) + 1.0f);
    SetNewOption();
}

// Ends the activity or opens the next round. Either the bar reporting its end or the count of
// played instruments is enough to finish, so the game also ends when there is no host or bar.
void K5_LML_IST::SetNewOption() {
    ActivityManager* host = ActivityManager::instance;
    const int playedCount = static_cast<int>(
        std::count_if(options.begin(), options.end(), [](const MusicalInstrument& i) { return i.played; }));
    if ((host && host->bar && host->bar->Finish()) || playedCount >= questionsToPlay) {
        if (host) host->DisplayFinishView();
        return;
    }
    CleanEnvironment();
    const int count = static_cast<int>(options.size());
    // Draws at random until an entry fits. The loop ends because an unplayed instrument is left,
    // and because the family rule covers only the first three rounds while the table has four
    // families.
    for (;;) {
        MusicalInstrument& pick = options[static_cast<size_t>(engine::Random::Range(0, count))];
        if (difficult >= 3) {
            if (pick.played) continue;
        } else {
            // While difficult is below 3 a family may be asked only once. If the first round was
            // the flute, WIND is recorded and the pan flute and trumpet are passed over in rounds
            // two and three; from difficult 3 on they can be drawn again.
            if (pick.played || std::find(categoriesPlayed.begin(), categoriesPlayed.end(), pick.instrumentType) !=
                                   categoriesPlayed.end())
                continue;
            categoriesPlayed.push_back(pick.instrumentType);
        }
        // pick is a reference into options, so the pointer and the played mark below concern the
        // stored entry and not a copy.
        currentOption = &pick;
        break;
    }
    currentOption->played = true;
    asked.push_back(currentOption->nameId);
    StartCoroutine(QuestionRoutine());
}

void K5_LML_IST::SetTextIntruction() {
    const AudioClipPtr question = instructionsCompanion[QUESTION_1_CLIP_INDEX];
    if (banner) {
        banner->PutInTop();
        banner->SetDobleLineSize(DataManager::GetTextActivities(QUESTION_1_CLIP));
        banner->ShowMessage(ClipLength(question) + 3.0f);
    }
    if (AudioManager::instance && question) AudioManager::instance->PlayClip(question);
}

// Spoken question, then the seven-second sample, then the buttons: the child hears the instrument
// before there is anything to press.
engine::Routine K5_LML_IST::QuestionRoutine() {
    SetTextIntruction();
    co_await Wait::Seconds(ClipLength(instructionsCompanion[QUESTION_1_CLIP_INDEX]));
    PlayMusicalInstrumentSound(true, MUSIC_SAMPLE_TIME);
    co_await Wait::Seconds(static_cast<float>(MUSIC_SAMPLE_TIME));
    co_await CreateButtonOptions();
}

// Passing 0 seconds means the whole clip, cut to full seconds: a clip of 12.6 s is played for 12.
// The question passes MUSIC_SAMPLE_TIME and shows the replay button; the performance passes 0 and
// leaves it hidden.
void K5_LML_IST::PlayMusicalInstrumentSound(bool showAudioButton, int seconds) {
    if (!currentOption) return;
    const AudioClipPtr clip = vfs.Get<engine::AudioClip>("Instruments Sounds/" + currentOption->nameId);
    const int s = seconds == 0 ? static_cast<int>(ClipLength(clip)) : seconds;
    if (musicPlayer) musicPlayer->PlayClipForSeconds(clip, s, 0.0f);
    if (showAudioButton && audioButton) {
        audioButton->SetAudioButton(clip, MUSIC_SAMPLE_TIME);
        audioButton->ShowAudioButton();
        audioButton->StartPlayingAnimation();
        // Replay stays locked while the sample plays and the buttons appear; CreateButtonOptions
        // unlocks it once they are all out.
        audioButton->DisableClick();
    }
}

// Needs a current option, which always takes the first place. Below difficult 3 the pool is the
// rest of its family; from 3 on it is the whole table, the current option included, and the
// duplicate test in the loop rejects that one.
std::vector<MusicalInstrument*> K5_LML_IST::DrawButtons(size_t n) {
    std::vector<MusicalInstrument*> list{currentOption};
    std::vector<MusicalInstrument*> pool;
    if (difficult < 3) {
        for (auto& i : options)
            if (i.instrumentType == currentOption->instrumentType && &i != currentOption) pool.push_back(&i);
    } else {
        for (auto& i : options) pool.push_back(&i);
        ActivityManager::DisorderOptions(pool);
    }
    // A family of fewer members than the layout asks (never with the built-in table) gives
    // fewer buttons rather than an endless draw.
    size_t distinct = 0;
    for (auto* p : pool) distinct += p != currentOption ? 1 : 0;
    // The extra one is the current option, already in the list. For the drum the pool holds just
    // the tambourine, so distinct is 1 and a request for 2 is met; for four buttons the full table
    // gives 12 others, and n stays 4.
    n = std::min(n, distinct + 1);
    while (list.size() < n) {
        MusicalInstrument* pick = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        if (std::find(list.begin(), list.end(), pick) == list.end()) list.push_back(pick);
    }
    return list;
}

// Builds the buttons one by one with a pause after each, and opens them for answers only when the
// whole set is out. The list can be shorter than the layout but not longer, so layout[i] stays in
// range.
engine::Routine K5_LML_IST::CreateButtonOptions() {
    const Layout& layout = optionsByDifficult[static_cast<size_t>(std::clamp(difficult, 0, 5))];
    std::vector<MusicalInstrument*> list = DrawButtons(layout.size());
    ActivityManager::DisorderOptions(list);
    engine::Ref<K5_LML_IST> self(this);
    // Name of the instrument this routine is building for. It is compared after each pause, so the
    // routine stops adding buttons if the round has moved on in the meantime.
    const std::string roundOf = currentOption->nameId;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!optionsButtonsContainer) break;
        // A copy of the answer button's template (its built-in one: the button's shadow and
        // shape are made by the template's builder, not copied from an object).
        SimpleButton* made = SimpleButtonTemplate::Create(optionsButtonsContainer->transform());
        if (!made) break;
        GameObject* go = made->gameObject();
        go->name = "Answer " + list[i]->nameId;
        auto* button = go->GetComponent<SimpleButton>();
        go->SetActive(true);
        if (!button) continue;
        button->SetButtonRect(0, 0, 0, 0, layout[i].min.x, layout[i].min.y, layout[i].max.x, layout[i].max.y);
        button->ActivateButton();
        if (layout.size() == 4) button->SetTextMargin(15.0f, 4.0f);
        const AudioClipPtr nameClip = vfs.Get<engine::AudioClip>(list[i]->nameId);
        button->SetAudioClip(nameClip);
        button->SetButtonText(DataManager::GetTextNameCharacter(list[i]->nameId));
        // A name button: no picture, the name across the whole face.
        if (engine::Transform* picture = go->transform()->Find("Image")) picture->gameObject()->SetActive(false);
        if (button->uiText)
            if (auto* rt = button->uiText->GetComponent<engine::RectTransform>()) {
                // Anchors at the two corners with zero offsets make the text fill the button's
                // rectangle.
                rt->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
                rt->SetOffsetMin(Vector2(0.0f, 0.0f));
                rt->SetOffsetMax(Vector2(0.0f, 0.0f));
            }
        if (list[i] == currentOption) {
            // Kept on the instrument because AnimateCorrectAnswer waits for the length of this
            // clip.
            currentOption->instrumentNameClip = nameClip;
            correctButton = button;
            // Both callbacks look up currentOption at press time and report under its ids, so a
            // wrong press is logged against the instrument that was asked and not the one whose
            // name was pressed.
            button->onCorrectAnswer = [self] {
                if (!self || !self->currentOption) return;
                ActivityManager* host = ActivityManager::instance;
                if (host) {
                    host->SetOptionInCard(true, self->currentOption->acchievementId, self->currentOption->nameId,
                                          false);
                    host->AddAttempt(self->currentOption->acchievementId, self->currentOption->nameId, true);
                }
                if (self->handHint) self->handHint->HideHand();
                self->CorrectAnswer();
            };
        } else {
            button->onWrongAnswer = [self] {
                if (!self || !self->currentOption) return;
                ActivityManager* host = ActivityManager::instance;
                if (host) {
                    host->SetOptionInCard(false, self->currentOption->acchievementId, self->currentOption->nameId,
                                          false);
                    host->AddAttempt(self->currentOption->acchievementId, self->currentOption->nameId, false);
                }
                if (self->handHint) self->handHint->HideHand();
                self->StartCoroutine(self->WrongRoutine());
            };
        }
        inGameButtons.push_back(button);
        co_await Wait::Seconds(BUTTON_SECONDS);
        if (!currentOption || currentOption->nameId != roundOf) co_return;
    }
    for (auto& b : inGameButtons) {
        if (!b) continue;
        // Siblings can be set only now, when the list holds every button of the round.
        b->SetSiblings(inGameButtons);
        b->EnableRaycast();
    }
    answering_ = true;
    co_await Wait::Frame();
    if (audioButton) audioButton->EnableClick();
    // The hint is given only while handHint has not been marked as shown, and it points at the
    // right button.
    if (handHint && !handHint->showed) {
        if (correctButton) handHint->targetInUI = correctButton->GetComponent<engine::RectTransform>();
        handHint->StartCoroutine(handHint->ShowHandHint(1));
    }
}

// performing_ stays set until the end of AnimateCorrectAnswer, so a further right press during the
// show starts no second performance and does not raise difficult again. As a round closes only
// through here, difficult is 0, 1 and 2 in the first three rounds, then climbs to 5 and stays.
void K5_LML_IST::CorrectAnswer() {
    if (performing_) return;
    performing_ = true;
    answering_ = false;
    StartCoroutine(AnimateCorrectAnswer());
    if (difficult < 5) ++difficult;
}

void K5_LML_IST::WrongAnswer() {
    if (AudioManager::instance) AudioManager::instance->PlayWrongSound();
}

engine::Routine K5_LML_IST::WrongRoutine() {
    WrongAnswer();
    co_return;
}

// Goes to whichever animator is current: the companion's own, or the one inside a special set
// while such an instrument is being performed.
void K5_LML_IST::Trigger(const std::string& name) {
    if (companionAnimator) companionAnimator->SetTrigger(name);
}

// The set holding a special instrument's own companion; null for the worn ones.
engine::GameObject* K5_LML_IST::SetOf(const std::string& id) const {
    if (id == "harp") return harpAnimation.get();
    if (id == "xylophone") return xylophoneAnimation.get();
    if (id == "organ") return organAnimation.get();
    if (id == "piano") return pianoAnimation.get();
    if (id == "cello") return celloAnimation.get();
    return nullptr;
}

// The object the set's companion looks at while playing. It needs an entry for each id in SetOf.
engine::Transform* K5_LML_IST::StageInstrumentOf(const std::string& id) const {
    if (id == "harp") return harp.get();
    if (id == "xylophone") return xylophone.get();
    if (id == "organ") return organ.get();
    if (id == "piano") return piano.get();
    if (id == "cello") return cello.get();
    return nullptr;
}

std::vector<GameObject*> K5_LML_IST::PropsOf(const std::string& id) const {
    if (id == "pan_flute") return {panflute.get()};
    if (id == "electric_guitar") return {electric_guitar.get(), beltSuit.get()};
    if (id == "trumpet") return {trumpet.get()};
    if (id == "acoustic_guitar") return {acoustic_guitar.get(), beltSuit.get()};
    if (id == "flute") return {flute.get()};
    if (id == "drum") return {drum.get(), drum_stick_1.get(), drum_stick_2.get(), beltSuit.get()};
    if (id == "tambourine") return {tambourine.get()};
    if (id == "fiddle") return {fiddle.get(), fiddleBow.get()};
    return {};
}

// Moves only z, linearly, and writes back the x and y it read at the start. From 8.0 to 2.64 in 4
// s, one second gives u = 0.25 and z = 8.0 - 5.36 * 0.25 = 6.66. A duration of 0 jumps straight to
// the end, and a null target returns at once.
engine::Routine K5_LML_IST::MoveZ(engine::Transform* t, float z, float seconds) {
    engine::Ref<engine::Transform> target(t);
    if (!target) co_return;
    const Vector3 from = target->localPosition;
    float u = 0.0f;
    while (target && u < 1.0f) {
        u = seconds > 0.0f ? engine::Mathf::Clamp01(u + engine::Time::deltaTime() / seconds) : 1.0f;
        target->localPosition = Vector3(from.x, from.y, from.z + (z - from.z) * u);
        if (u >= 1.0f) break;
        co_await Wait::Frame();
    }
}

// Swaps the props while the companion is inactive and its animator is off, then waits a frame
// before the animator comes back with the controller for playing instruments. The later walk and
// play triggers rely on that controller.
engine::Routine K5_LML_IST::ActivateInstrument() {
    if (companionAnimator) {
        companionAnimator->SetController(nullptr);
        companionAnimator->SetEnabled(false);
    }
    if (companion) companion->SetActive(false);
    for (GameObject* p : PropsOf(currentOption ? currentOption->nameId : ""))
        if (p) p->SetActive(true);
    if (companion) companion->SetActive(true);
    co_await Wait::Frame();
    if (companionAnimator) {
        companionAnimator->SetEnabled(true);
        companionAnimator->SetController(instrumentsPlayerAnimator);
    }
}

engine::Routine K5_LML_IST::WalkToFront() {
    Trigger("walk");
    // Still true from the round before, so it has to be cleared before AnimateCorrectAnswer
    // reaches its waiting loop.
    companionPreparedToPlayInstrument = false;
    if (companion) {
        const Vector3 e = companion->transform()->localEulerAngles();
        companion->transform()->SetLocalEulerAngles(Vector3(e.x, -180.0f, e.z));
        co_await MoveZ(companion->transform(), standScenePosition, WALK_SECONDS);
    }
    // Set even when there is no companion, since otherwise the performance would wait for it
    // forever.
    companionPreparedToPlayInstrument = true;
}

engine::Routine K5_LML_IST::WalkBack() {
    Trigger("walk");
    if (companion) {
        engine::Transform* t = companion->transform();
        const engine::Quaternion from = t->localRotation;
        const Vector3 e = t->localEulerAngles();
        const engine::Quaternion to = engine::Quaternion::Euler(e.x, 0.0f, e.z);
        const Vector3 start = t->localPosition;
        float u = 0.0f, r = 0.0f;
        while (u < 1.0f) {
            u = engine::Mathf::Clamp01(u + engine::Time::deltaTime() / WALK_SECONDS);
            // The turn runs on its own clock of one second while the walk takes WALK_SECONDS:
            // after 1 s the companion has fully turned but covered only a quarter of the way.
            r = engine::Mathf::Clamp01(r + engine::Time::deltaTime());
            t->localPosition = Vector3(start.x, start.y, start.z + (behindScenePosition - start.z) * u);
            t->localRotation = engine::Quaternion::Slerp(from, to, r);
            if (u >= 1.0f) break;
            co_await Wait::Frame();
        }
    }
    Trigger("nothing");
    // The props come off 3 s after the walk ends, 7 s after it began, by when the curtain has been
    // ordered down. The companion is turned to face the front again first, ready for the next
    // entrance.
    co_await Wait::Seconds(3.0f);
    if (companion) {
        const Vector3 e = companion->transform()->localEulerAngles();
        companion->transform()->SetLocalEulerAngles(Vector3(e.x, -180.0f, e.z));
    }
    DeactivateInstruments();
}

// Takes off every prop PropsOf can put on, whichever was worn, again with the companion inactive
// during the change. A new prop must be added to both lists.
void K5_LML_IST::DeactivateInstruments() {
    if (companion) companion->SetActive(false);
    for (auto* p :
         {fiddle.get(), fiddleBow.get(), electric_guitar.get(), acoustic_guitar.get(), flute.get(), panflute.get(),
          drum.get(), drum_stick_1.get(), drum_stick_2.get(), tambourine.get(), trumpet.get(), beltSuit.get()})
        if (p) p->SetActive(false);
    if (companion) companion->SetActive(true);
}

engine::Routine K5_LML_IST::ActivatePlatform() {
    companionPreparedToPlayInstrument = false;
    if (!platform) co_return;
    const Vector3 p = platform->transform()->localPosition;
    // Placed at the far position before being shown, then brought up to the curtain line, where it
    // waits for PlatformToFront.
    platform->transform()->localPosition = Vector3(p.x, p.y, PLATFORM_BACK);
    platform->SetActive(true);
    co_await MoveZ(platform->transform(), PLATFORM_BACK_CURTAIN, 0.25f);
}

engine::Routine K5_LML_IST::PlatformToFront() {
    if (platform) co_await MoveZ(platform->transform(), PLATFORM_FRONT, WALK_SECONDS);
    // Like WalkToFront, this releases the waiting loop of AnimateCorrectAnswer, with or without a
    // platform.
    companionPreparedToPlayInstrument = true;
}

engine::Routine K5_LML_IST::PlatformBack() {
    if (platform) co_await MoveZ(platform->transform(), PLATFORM_BACK, WALK_SECONDS);
    co_await Wait::Seconds(3.0f);
    DeactivateSpecialInstrumentAnimation();
}

// Hides the usual companion and shows the instrument's set, which has a companion of its own.
// Redirecting companionBehavior and companionAnimator to that one lets the same Trigger and LookTo
// calls serve both kinds of performance.
void K5_LML_IST::ActivateSpecialInstrumentAnimation() {
    if (companion) companion->SetActive(false);
    GameObject* set = SetOf(currentOption ? currentOption->nameId : "");
    if (!set) return;
    set->SetActive(true);
    if (engine::Transform* c = set->transform()->Find("Companion")) {
        if (auto* b = c->gameObject()->GetComponentInChildren<CompanionBehavior>(true)) companionBehavior = b;
        if (auto* a = c->gameObject()->GetComponentInChildren<engine::Animator>(true)) companionAnimator = a;
    }
    Trigger("greet");
}

// Hides all the sets, not just the current one, and hands control back to the usual companion.
// Running it when no set was shown is harmless to the state, as the restored values are then the
// current ones.
void K5_LML_IST::DeactivateSpecialInstrumentAnimation() {
    for (auto* s : {harpAnimation.get(), xylophoneAnimation.get(), organAnimation.get(), celloAnimation.get(),
                    pianoAnimation.get()})
        if (s) s->SetActive(false);
    if (platform) platform->SetActive(false);
    if (companion) companion->SetActive(true);
    companionBehavior = ownBehavior_;
    companionAnimator = ownAnimator_;
}

engine::Routine K5_LML_IST::LightUp() {
    float u = 0.0f;
    while (companionLight && u < 1.0f) {
        u = engine::Mathf::Clamp01(u + engine::Time::deltaTime());
        // Rises to 3.9 in one second; half a second in, the intensity is 1.95.
        companionLight->intensity = 3.9f * u;
        co_await Wait::Frame();
    }
}

void K5_LML_IST::TurnOnLights(float speed) {
    for (auto& l : lights)
        if (l) l->TurnOnLight(speed);
    if (companionLight) StartCoroutine(LightUp());
}

void K5_LML_IST::TurnOffLights() {
    for (auto& l : lights)
        if (l) l->TurnOffLight();
    if (companionLight) companionLight->intensity = 0.0f;
}

void K5_LML_IST::ThrowConfetis() {
    if (confetisContainer) confetisContainer->SetActive(true);
}

void K5_LML_IST::ScaleDownButtons() {
    for (auto& b : inGameButtons)
        if (b) b->ScaleDown();
}

// Runs at the start of the next round, so the old buttons exist through the whole performance.
// Clearing the list matters because CreateButtonOptions appends to it and uses it as the sibling
// set.
void K5_LML_IST::CleanEnvironment() {
    for (auto& b : inGameButtons)
        if (b) engine::Destroy(b->gameObject());
    inGameButtons.clear();
    correctButton = nullptr;
    answering_ = false;
}

void K5_LML_IST::PlayClaps() {
    if (AudioManager::instance && clapsClip) AudioManager::instance->PlayClip(clapsClip);
}

void K5_LML_IST::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // Moves the host on to another congratulation first; the clip played below is the one it then
    // holds.
    host->NextCongrat();
    if (AudioManager::instance && host->audioCompanion && host->audioCompanion->clip)
        AudioManager::instance->PlayClip(host->audioCompanion->clip);
}

engine::Routine K5_LML_IST::AnimateCorrectAnswer() {
    MusicalInstrument* instrument = currentOption;
    const bool special = instrument->specialAnimation;
    // 1.
    if (audioButton) audioButton->HideAudioButton();
    if (ActivityManager::instance && ActivityManager::instance->bar) ActivityManager::instance->bar->Increase();
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    if (musicTheatreController) musicTheatreController->LiftUpMainCurtain();
    if (special) {
        // The platform and its set are prepared behind the rising curtain, while the wait below
        // lasts as long as the instrument's name clip.
        StartCoroutine(ActivatePlatform());
        ActivateSpecialInstrumentAnimation();
        if (companionBehavior && publicPosition) companionBehavior->LookTo(publicPosition.get());
    } else {
        StartCoroutine(ActivateInstrument());
    }
    co_await Wait::Seconds(ClipLength(instrument->instrumentNameClip));
    // 2.
    PlayCongratsSound();
    if (special)
        StartCoroutine(PlatformToFront());
    else
        StartCoroutine(WalkToFront());
    TurnOnLights(1.0f);
    for (auto& b : inGameButtons)
        if (b) b->transform()->localScale = Vector3::one();
    // 3.
    while (!companionPreparedToPlayInstrument) co_await Wait::Frame();
    // 4.
    if (animateCamera) animateCamera->ZoomTo(CAMERA_POS_3, 5.0f, LERP_TYPE::LINEAR);
    Trigger(instrument->animationName);
    if (special && companionBehavior) companionBehavior->LookTo(StageInstrumentOf(instrument->nameId));
    PlayMusicalInstrumentSound(false, 0);
    // The remaining time is a member and not a local because OnNextButtonClick shortens it while
    // the loop in step 5 counts it down. Clips of 10 s or less get no skip button.
    instrumentSoundLength = ClipLength(vfs.Get<engine::AudioClip>("Instruments Sounds/" + instrument->nameId));
    if (instrumentSoundLength > MIN_PLAYBACK_TIME) StartCoroutine(NextButtonRoutine());
    // 5.
    while (instrumentSoundLength > 0.0f) {
        instrumentSoundLength -= engine::Time::deltaTime();
        if (instrumentSoundLength <= 0.0f) break;
        co_await Wait::Frame();
    }
    Trigger("give_thanks");
    if (companionBehavior && publicPosition) companionBehavior->LookTo(publicPosition.get());
    if (buttonNextVisible && buttonNext) {
        // Clearing the flag also stops NextButtonRoutine from fading the button in if it is still
        // waiting.
        buttonNextVisible = false;
        buttonNext->FadeOutGroup();
    }
    co_await Wait::Seconds(2.0f);
    // 6.
    PlayClaps();
    co_await Wait::Seconds(2.0f);
    ThrowConfetis();
    co_await Wait::Seconds(ClipLength(clapsClip) / 2.0f);
    // 7.
    if (!special) StartCoroutine(WalkBack());
    // Runs for worn instruments too, where its closing reset finds nothing to undo. It ends about
    // 7 s after this point, while the next buttons come at least 9 s after it: 2 s for the wait
    // below plus the 7 s sample. Shortening either could let the reset fall into the next
    // performance.
    StartCoroutine(PlatformBack());
    co_await Wait::Seconds(2.0f);
    // 8.
    if (musicTheatreController) musicTheatreController->LiftDownMainCurtain();
    if (animateCamera) animateCamera->ZoomTo(CAMERA_POS_2, 1.0f, LERP_TYPE::LINEAR);
    co_await Wait::Seconds(ClipLength(clapsClip) / 2.0f);
    // 9.
    TurnOffLights();
    if (confetisContainer) {
        engine::Ref<GameObject> confetti(confetisContainer.get());
        // The Ref is passed as a parameter, not captured: a coroutine keeps its parameters in its
        // own frame, while captures would die with the temporary lambda at the first wait.
        // Switching the container off lets ThrowConfetis switch it on anew.
        StartCoroutine([](engine::Ref<GameObject> c) -> engine::Routine {
            co_await Wait::Seconds(7.0f);
            if (c) c->SetActive(false);
        }(confetti));
    }
    // Cleared before the next round starts, as CorrectAnswer ignores presses while it is set.
    performing_ = false;
    SetNewOption();
}

engine::Routine K5_LML_IST::NextButtonRoutine() {
    // Set before the button can be seen: it means the button is wanted. A performance that ends or
    // a click within the 3 s clears it, and the fade-in is then skipped.
    buttonNextVisible = true;
    nextButtonTimeout = 3.0f;
    while (nextButtonTimeout > 0.0f) {
        nextButtonTimeout -= engine::Time::deltaTime();
        co_await Wait::Frame();
    }
    if (buttonNextVisible && buttonNext) buttonNext->FadeInGroup();
}

// Cuts the performance short but keeps at least MIN_PLAYBACK_TIME of music. Past 10 s the sound
// ends now and the wait shrinks to the player's fade time, unless less is left anyway. Earlier,
// both run on to the 10 s mark: a click at 4 s leaves 6 s.
void K5_LML_IST::OnNextButtonClick() {
    if (!musicPlayer || !musicPlayer->audioSource) return;
    const float t = musicPlayer->audioSource->time();
    if (t > MIN_PLAYBACK_TIME) {
        if (instrumentSoundLength > musicPlayer->toggleVolumeInSeconds) {
            instrumentSoundLength = musicPlayer->toggleVolumeInSeconds;
            musicPlayer->EndPlay(0.0f);
        }
    } else {
        instrumentSoundLength = MIN_PLAYBACK_TIME - t;
        musicPlayer->EndPlay(MIN_PLAYBACK_TIME - t);
    }
    buttonNextVisible = false;
    if (buttonNext) buttonNext->FadeOutGroup();
}

}  // namespace vandoria
