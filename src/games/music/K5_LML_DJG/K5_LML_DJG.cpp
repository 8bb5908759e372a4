/*
 * Runs a listening game in rounds, in two modes: naming a genre, or telling low tones from high
 * ones. Start loads the assets, picks the mode's clips and shuffles the questions, then PlayIntro
 * leads to SetNewOption. That sets currentOption, and coroutines ask the question, play the music
 * in GENRE mode and bring in the disc buttons one at a time. A button's callback leads to
 * CorrectAnswer, whose party ends in the next SetNewOption, or to AnimateWrongAnswer, which leaves
 * the round open. These steps share currentOption, which the dropped button overwrites after a
 * right answer.
 */
#include "games/music/K5_LML_DJG/K5_LML_DJG.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/rounds/RoundLocator.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(K5_LML_DJG);

using engine::AudioClipPtr;
using engine::Vector2;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {
constexpr const char* TAG = "<K5_LML_DJG>";
using T = MusicalTone;
}  // namespace

K5_LML_DJG::K5_LML_DJG() {
    options = {{"electronic", "electronic_dj", "UAC_RGEL", 1.25f, T::High},
               {"jazz", "jazz_trumpet", "UAC_RGJA", 0.5f, T::Low},
               {"rock", "rock_thumbsup", "UAC_RGRO", 1.0f, T::High},
               {"tango", "tango_shoe", "UAC_RGTA", 1.0f, T::Low},
               {"samba", "samba_drum", "UAC_RGSA", 1.5f, T::High},
               {"classical", "classic_violin", "UAC_RGCLA", 0.8f, T::Low},
               {"pop", "pop_rainbow", "UAC_RGPOP", 1.0f, T::High},
               {"rockandroll", "rockandroll_guitar_electric", "UAC_RGRAR", 1.35f, T::High}};
    // These genres appear nowhere in `options`, so in GENRE mode a wrong disc is never a genre
    // that another round asks for.
    fakeOptions = {{"joropo", "joropo_hat", "UAC_RGJO", 1.5f, T::High},
                   {"hiphop", "hiphop_radio", "UAC_RGHIP", 1.0f, T::Low},
                   {"rockmetal", "rock_metal_lighting", "UAC_RGRCM", 1.0f, T::High},
                   {"relaxation", "relaxation_leave", "UAC_RGREL", 0.8f, T::Low},
                   {"soul", "soul_afro_lens", "UAC_RGSOU", 1.0f, T::Low},
                   {"folk", "folk_maracas", "UAC_FLOF", 1.0f, T::High}};
    // Five low and five high entries, so whichever is asked, DrawRoundEntries finds five of the
    // other tone to set against it. The tones are not those above: electronic is low here and high
    // in `options`.
    toneOptions = {{"electronic", "electronic_dj", "UAC_RGEL", 1.25f, T::Low},
                   {"samba", "samba_drum", "UAC_RGSA", 1.5f, T::Low},
                   {"pop", "pop_rainbow", "UAC_RGPOP", 1.0f, T::Low},
                   {"folk", "folk_maracas", "UAC_FLOF", 1.0f, T::Low},
                   {"relaxation", "relaxation_leave", "UAC_RGREL", 0.8f, T::Low},
                   {"rockandroll", "rockandroll_guitar_electric", "UAC_RGRAR", 1.35f, T::High},
                   {"classical", "classic_violin", "UAC_RGCLA", 0.8f, T::High},
                   {"jazz", "jazz_trumpet", "UAC_RGJA", 0.5f, T::High},
                   {"joropo", "joropo_hat", "UAC_RGJO", 1.5f, T::High},
                   {"hiphop", "hiphop_radio", "UAC_RGHIP", 1.0f, T::High}};
    // Anchors as fractions of the container, minimum corner then maximum. Two buttons take 0.15 to
    // 0.475 and 0.525 to 0.85 across, each 0.325 wide; five stand as three in the band from 0.525
    // to 1 and two from 0 to 0.475.
    twoButtons = {{{0.15f, 0.0f}, {0.475f, 1.0f}}, {{0.525f, 0.0f}, {0.85f, 1.0f}}};
    threeButtons = {{{0.0f, 0.0f}, {0.3f, 1.0f}}, {{0.35f, 0.0f}, {0.65f, 1.0f}}, {{0.7f, 0.0f}, {1.0f, 1.0f}}};
    fiveButtons = {{{0.0f, 0.525f}, {0.3f, 1.0f}},
                   {{0.35f, 0.525f}, {0.65f, 1.0f}},
                   {{0.7f, 0.525f}, {1.0f, 1.0f}},
                   {{0.175f, 0.0f}, {0.475f, 0.475f}},
                   {{0.525f, 0.0f}, {0.825f, 0.475f}}};
    // Levels 0 and 1 give two buttons, 2 and 3 three, 4 and 5 five. Keep six entries, as
    // CreateButtonOptions clamps the level to 0..5 and indexes without another check.
    optionsByDifficult = {twoButtons, twoButtons, threeButtons, threeButtons, fiveButtons, fiveButtons};
}

void K5_LML_DJG::Awake() {
    LearningActivity::Awake();
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    if (banner) banner->SetBannerWhite();
}

// The order matters: the locators come before what loads through them, the mode's values before
// PrepareInstructions, which looks clips up by those names, and PrepareOptionsToPlay before
// SetInfo, because it may lower musicGenresToPlay. musicalStudyCaseType has to be set before this
// runs, since the table, the clips and the lists follow from it.
void K5_LML_DJG::Start() {
    // 1: the base step.
    LearningActivity::Start();
    // 2: the locators. The name folders go to the names' locator only.
    const std::string lang = RoundLocator::Lang();
    vfs = VFS();
    namesVfs = VFS();
    if (ABManager::instance) {
        vfs.useAB = namesVfs.useAB = true;
        vfs.AddLocation("/samples/");
        vfs.AddLocation("/");
        namesVfs.AddLocation("/" + lang + "/");
    } else {
        vfs.AddLocation("AssetBundle/K5_LML_DJG/");
        vfs.AddLocation("AssetBundle/Models/Disc Jokey/");
        vfs.AddLocation("AssetBundle/UI/Music Genres/");
        vfs.AddLocation("AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
        vfs.AddLocation("AssetBundle/Music Genres/Tones/" + lang + "/");
        namesVfs.AddLocation("AssetBundle/Music Genres/Names/" + lang + "/");
    }
    // 3: the DJ table and its plates.
    const char* tableName = musicalStudyCaseType == MusicalStudyCaseType::TONE ? "music_dj_table2" : "music_dj_table";
    if (auto t = vfs.Get<engine::ObjectTemplate>(tableName)) {
        table = engine::ObjectTemplates::Instantiate(*t, world ? world->transform() : nullptr);
        table->transform()->localPosition = Vector3(0.0f, -0.1159782f, -1.1f);
        table->transform()->localRotation = engine::Quaternion::Euler(0.0f, -180.0f, 0.0f);
        leftDiscPosition = table->transform()->Find("disc_plate/LEFT_DISC_PLATE");
        rightDiscPosition = table->transform()->Find("disc_plate/RIGHT_DISC_PLATE");
    }
    // 4: the disc materials (bundles carry none: the built-in ones then) and the tone clips.
    VFS materials("AssetBundle/Models/Disc Jokey/");
    discMaterials.clear();
    for (const char* name : {"music_dj_disc_black", "music_dj_disc_gold", "music_dj_disc_plate"}) {
        engine::MaterialPtr m = vfs.useAB ? nullptr : vfs.Get<engine::Material>(name);
        if (!m) m = materials.Get<engine::Material>(name);
        // A material that is not found still takes its place as null; a button that draws it
        // leaves the disc's materials as they are.
        discMaterials.push_back(m);
    }
    audioAgudo = vfs.Get<engine::AudioClip>("acute");
    audioGrave = vfs.Get<engine::AudioClip>("grave");
    // 5-6: the mode's values and lists.
    SetValuesAccordingToMusicStudyType();
    PrepareOptionsToPlay();
    // 7: the host.
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        if (host->bar) host->bar->SetInfo(musicGenresToPlay, false);
        host->LoadInfoIntelligenceSimulate(INFO_INTELLIGENCE_SIMULATE, false);
        host->InitAttemps(INFO_INTELLIGENCE_SIMULATE, false);
    }
    // 8-9.
    PrepareInstructions();
    if (host) host->PrepareCongratsCompanion();
    StartCoroutine(PlayIntro());
    // The callbacks test this reference at each call instead of holding a bare this. They can be
    // set after PlayIntro has started, because the buttons copy them in CreateButtonOptions, which
    // comes after the intro's wait of at least a second.
    engine::Ref<K5_LML_DJG> self(this);
    onCorrect = [self](DragDiscToDJMixer*) {
        if (self) self->CorrectAnswer();
    };
    onWrong = [self](DragDiscToDJMixer*) {
        if (self) self->StartCoroutine(self->AnimateWrongAnswer());
    };
    if (host) host->PlayTimer();
}

// TONE has two questions, the first for a low entry and the second for a high one. GENRE has one,
// and the empty second name makes PrepareInstructions store null.
void K5_LML_DJG::SetValuesAccordingToMusicStudyType() {
    if (musicalStudyCaseType == MusicalStudyCaseType::TONE) {
        INFO_INTELLIGENCE_SIMULATE = "K5_LML_DJG2";
        INTRO_CLIP = "companion_intro_help_me_recognize_music_tone";
        QUESTION_1_CLIP = "companion_choose_grave_sound";
        QUESTION_2_CLIP = "companion_choose_acute_sound";
    } else {
        INFO_INTELLIGENCE_SIMULATE = "K5_LML_DJG1";
        INTRO_CLIP = "companion_intro_help_me_recognize_musical_genres";
        QUESTION_1_CLIP = "companion_what_musical_genre";
        QUESTION_2_CLIP = "";
    }
}

void K5_LML_DJG::PrepareOptionsToPlay() {
    if (musicalStudyCaseType == MusicalStudyCaseType::TONE) options = toneOptions;
    // Each place swapped with a random one of the whole list.
    const int count = static_cast<int>(options.size());
    for (int i = 0; i < count; ++i) std::swap(options[i], options[engine::Random::Range(0, count)]);
    // In TONE mode the one list is also the pool of wrong discs.
    if (musicalStudyCaseType == MusicalStudyCaseType::TONE) fakeOptions = options;
    // The pool was copied before this cut, so in TONE mode it keeps all ten entries however few
    // are asked. With musicGenresToPlay at 12 and 8 entries in the list, 8 are kept.
    musicGenresToPlay = std::min(musicGenresToPlay, count);
    options.resize(static_cast<size_t>(musicGenresToPlay));
}

void K5_LML_DJG::PrepareInstructions() {
    instructionsCompanion = {vfs.Get<engine::AudioClip>(INTRO_CLIP), vfs.Get<engine::AudioClip>(QUESTION_1_CLIP),
                             QUESTION_2_CLIP.empty() ? nullptr : vfs.Get<engine::AudioClip>(QUESTION_2_CLIP)};
}

// Returns the length so that callers can wait for the clip to end; a missing clip gives 0.
float K5_LML_DJG::Say(const AudioClipPtr& clip) {
    if (companion) companion->Say(clip);
    return clip ? clip->length : 0.0f;
}

AudioClipPtr K5_LML_DJG::NameClip(const MusicGenreOption& entry) {
    return namesVfs.Get<engine::AudioClip>(entry.nameClipPath);
}

AudioClipPtr K5_LML_DJG::SampleClip(const MusicGenreOption& entry) {
    return vfs.Get<engine::AudioClip>(entry.clipPath);
}

engine::Routine K5_LML_DJG::PlayIntro() {
    const AudioClipPtr intro = instructionsCompanion.empty() ? nullptr : instructionsCompanion[INTRO_CLIP_INDEX];
    const AudioClipPtr question =
        instructionsCompanion.size() > 1 ? instructionsCompanion[QUESTION_1_CLIP_INDEX] : nullptr;
    const float introLength = Say(intro);
    const float questionLength = question ? question->length : 0.0f;
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INTRO_CLIP));
        banner->ShowMessage(0);
    }
    // The zoom spans the intro and the first question. With an intro of 6 s and a question of 3 s
    // it takes 10 s, and the question begins after 7 s, so both end together.
    if (animateCamera) animateCamera->ZoomTo(CAMERA_POS_2, introLength + questionLength + 1.0f, LERP_TYPE::LINEAR);
    co_await Wait::Seconds(introLength + 1.0f);
    SetNewOption();
}

void K5_LML_DJG::SetNewOption() {
    ActivityManager* host = ActivityManager::instance;
    const bool finished = host && host->bar && host->bar->Finish();
    if (finished || indexOpt >= static_cast<int>(options.size())) {
        if (host) host->DisplayFinishView();
        return;
    }
    CleanEnvironment();
    // Set before the coroutine starts, since the question, the music and the drawn buttons all
    // read it.
    currentOption = options[static_cast<size_t>(indexOpt)];
    roundDone_ = false;
    StartCoroutine(PlayNewOptionSound());
    ++indexOpt;
}

// Destroying a button also runs its OnDestroy, which shrinks away the disc that the last right
// answer left on a plate. The list is emptied, not replaced, as the buttons hold a pointer to it.
void K5_LML_DJG::CleanEnvironment() {
    for (auto& b : allButtonsOptionsDragScr)
        if (b) engine::Destroy(b->gameObject());
    allButtonsOptionsDragScr.clear();
    answering_ = false;
}

// A missing clip still shows its text: the key falls back to the clip's configured name and 3 s is
// passed as the time. With a clip of 4 s it is 7 s.
void K5_LML_DJG::SetTextIntruction(int clipIndex) {
    const AudioClipPtr clip =
        clipIndex < static_cast<int>(instructionsCompanion.size()) ? instructionsCompanion[clipIndex] : nullptr;
    const std::string key = clipIndex == QUESTION_2_CLIP_INDEX   ? QUESTION_2_CLIP
                            : clipIndex == QUESTION_1_CLIP_INDEX ? QUESTION_1_CLIP
                                                                 : INTRO_CLIP;
    if (!banner) return;
    banner->PutInTop();
    banner->SetDobleLineSize(DataManager::GetTextActivities(clip ? clip->name : key));
    banner->ShowMessage((clip ? clip->length : 0.0f) + 3.0f);
}

// TONE mode asks and waits 2 s past the clip; the samples come with the buttons. GENRE mode plays
// the asked music and waits until its time is up, as the buttons' samples go through the same
// musicPlayer.
engine::Routine K5_LML_DJG::PlayNewOptionSound() {
    if (musicalStudyCaseType == MusicalStudyCaseType::TONE) {
        const int i = currentOption.musicalTone == MusicalTone::Low ? QUESTION_1_CLIP_INDEX : QUESTION_2_CLIP_INDEX;
        SetTextIntruction(i);
        const float length =
            Say(i < static_cast<int>(instructionsCompanion.size()) ? instructionsCompanion[i] : nullptr);
        co_await Wait::Seconds(length + 2.0f);
    } else {
        SetTextIntruction(QUESTION_1_CLIP_INDEX);
        const float length =
            Say(instructionsCompanion.size() > 1 ? instructionsCompanion[QUESTION_1_CLIP_INDEX] : nullptr);
        co_await Wait::Seconds(length);
        PlayMusicGenreEnvironment(MUSIC_GENRE_SAMPLE_TIME);
        co_await Wait::Seconds(static_cast<float>(MUSIC_GENRE_SAMPLE_TIME));
    }
    co_await CreateButtonOptions();
}

// Loads from under Music/, not from the bare path that SampleClip uses for the buttons.
void K5_LML_DJG::PlayMusicGenreEnvironment(int seconds) {
    if (musicPlayer)
        musicPlayer->PlayClipForSeconds(vfs.Get<engine::AudioClip>("Music/" + currentOption.clipPath), seconds, 0.0f);
    if (companion) companion->SetAnimationsSpeed(currentOption.speed);
    for (auto& fan : fans)
        if (fan) fan->SetAnimationsSpeed(currentOption.speed);
}

// Gives the asked entry first, then random others from fakeOptions with no genre twice.
// CreateButtonOptions shuffles the result, so the asked entry's place here does not show.
std::vector<MusicGenreOption> K5_LML_DJG::DrawRoundEntries(int n) {
    std::vector<MusicGenreOption> round{currentOption};
    auto among = [&](const MusicGenreOption& e) {
        return std::any_of(round.begin(), round.end(),
                           [&](const MusicGenreOption& r) { return r.genreNameId == e.genreNameId; });
    };
    ActivityManager::DisorderOptions(fakeOptions);
    const int pool = static_cast<int>(fakeOptions.size());
    // A pool too small for the layout (never with the built-in lists) gives fewer buttons.
    int distinct = 0;
    for (const auto& f : fakeOptions) distinct += f.genreNameId != currentOption.genreNameId ? 1 : 0;
    // Without this cap the loop below could not end once the pool ran dry. The count is right only
    // while no genre stands twice in fakeOptions. In TONE mode the ten entries leave nine others,
    // more than the four that five buttons need.
    n = std::min(n, distinct + 1);
    for (int i = 1; i < n; ++i) {
        MusicGenreOption pick;
        do pick = fakeOptions[static_cast<size_t>(engine::Random::Range(0, pool))];
        while (among(pick));
        round.push_back(pick);
    }
    // At least one button should have the other tone, or every disc would be right. If electronic
    // (low) is asked with two buttons and samba (low) is drawn, samba gives way to a high entry
    // such as jazz.
    if (musicalStudyCaseType == MusicalStudyCaseType::TONE && round.size() > 1) {
        const bool contrasted = std::any_of(round.begin() + 1, round.end(), [&](const MusicGenreOption& e) {
            return e.musicalTone != currentOption.musicalTone;
        });
        // Checked first so that the redraw below has something to find; otherwise it would loop
        // for ever.
        const bool otherExists = std::any_of(fakeOptions.begin(), fakeOptions.end(), [&](const MusicGenreOption& e) {
            return e.musicalTone != currentOption.musicalTone && !among(e);
        });
        if (!contrasted && otherExists) {
            engine::Debug::Log("Musical Study Case: TONE");
            engine::Debug::Log("Current tone: " + currentOption.GetToneName());
            MusicGenreOption pick;
            do pick = fakeOptions[static_cast<size_t>(engine::Random::Range(0, pool))];
            while (among(pick) || pick.musicalTone == currentOption.musicalTone);
            round.back() = pick;
            engine::Debug::Log("The contrasted tone is: " + pick.genreNameId + " as " + pick.GetToneName());
        } else {
            engine::Debug::Log("Constrast tone is set in the list");
        }
    }
    return round;
}

// In TONE mode more than one button can be right: an entry with the asked tone counts even if its
// genre is not the one in currentOption.
bool K5_LML_DJG::IsRight(const MusicGenreOption& entry) const {
    if (musicalStudyCaseType == MusicalStudyCaseType::TONE) return entry.musicalTone == currentOption.musicalTone;
    return entry.genreNameId == currentOption.genreNameId;
}

std::string K5_LML_DJG::CardOf(const MusicGenreOption& asked) const {
    if (musicalStudyCaseType == MusicalStudyCaseType::TONE)
        return asked.musicalTone == MusicalTone::Low ? "UAC_RSGRA" : "UAC_RSAGU";
    return asked.achievementID;
}

engine::Routine K5_LML_DJG::CreateButtonOptions() {
    const Layout& layout = optionsByDifficult[static_cast<size_t>(std::clamp(difficult, 0, 5))];
    std::vector<MusicGenreOption> round = DrawRoundEntries(static_cast<int>(layout.size()));
    ActivityManager::DisorderOptions(round);
    const MusicGenreOption asked = currentOption;
    // Sized before the loop and filled by index, so places stay empty if a button has no drag
    // component or the loop breaks off; hence the null tests wherever the list is walked.
    allButtonsOptionsDragScr.assign(round.size(), engine::Ref<DragDiscToDJMixer>());
    engine::Ref<K5_LML_DJG> self(this);
    for (size_t i = 0; i < round.size(); ++i) {
        if (!optionButtonReference || !optionsButtonsContainer) break;
        engine::GameObject* go =
            engine::Object::Instantiate(optionButtonReference.get(), optionsButtonsContainer->transform());
        go->name = "Disc " + round[i].genreNameId;
        auto* rt = go->GetComponent<engine::RectTransform>();
        if (rt) {
            rt->localPosition = Vector3::zero();
            rt->localRotation = engine::Quaternion::identity();
            rt->SetAnchors(layout[i].min, layout[i].max);
            // Only the lower row of the five-button layout, indexes 3 and 4, is shifted. The same
            // offset on both corners moves a button without resizing it.
            const Vector2 offset = layout.size() > 3 && i >= 3 ? Vector2(0.0f, buttonsOffsetFix) : Vector2(0.0f, 0.0f);
            rt->SetOffsetMin(offset);
            rt->SetOffsetMax(offset);
        }
        if (engine::Transform* icon = go->transform()->Find("Icon"))
            if (auto* image = icon->gameObject()->GetComponent<engine::Image>())
                image->sprite = vfs.Get<engine::Sprite>(round[i].iconPath);
        go->SetActive(true);
        auto* drag = go->GetComponent<DragDiscToDJMixer>();
        if (drag) {
            drag->musicGenreOption = round[i];
            drag->mainScript = self;
            drag->musicStudyType = musicalStudyCaseType;
            drag->barMessageCompanion = barMessageCompanion;
            drag->allButtonOptions = &allButtonsOptionsDragScr;
            drag->leftDiscPosition = leftDiscPosition;
            drag->rightDiscPosition = rightDiscPosition;
            // Cleared first so that one ends up set and the other empty: IsCorrectAnswer takes the
            // mere presence of onCorrectAnswer as the verdict.
            drag->onCorrectAnswer = nullptr;
            drag->onWrongAnswer = nullptr;
            if (IsRight(round[i]))
                drag->onCorrectAnswer = onCorrect;
            else
                drag->onWrongAnswer = onWrong;
            drag->discMaterial = discMaterials.empty() ? nullptr
                                                       : discMaterials[static_cast<size_t>(engine::Random::Range(
                                                             0, static_cast<int>(discMaterials.size())))];
            // Stays off until the whole row has been shown, so no answer comes in while the
            // buttons are still being presented.
            drag->DeactivateDrag();
            allButtonsOptionsDragScr[i] = drag;
        }
        if (musicPlayer) musicPlayer->PlayClipForSeconds(SampleClip(round[i]), BUTTON_SHOW_DURATION, SAMPLE_VOLUME);
        if (musicalStudyCaseType == MusicalStudyCaseType::GENRE) Say(NameClip(round[i]));
        co_await Wait::Seconds(static_cast<float>(BUTTON_SHOW_DURATION));
        if (!(currentOption == asked)) co_return;  // the round was left meanwhile
    }
    for (auto& b : allButtonsOptionsDragScr) {
        if (!b) continue;
        b->SetButtonValues(barMessageCompanion.get(), &allButtonsOptionsDragScr);
        b->ActivateDrag();
    }
    answering_ = true;
    if (handHint && !handHint->showed) {
        if (!allButtonsOptionsDragScr.empty() && allButtonsOptionsDragScr[0])
            handHint->firstTargetHand = allButtonsOptionsDragScr[0]->GetComponent<engine::RectTransform>();
        if (!allButtonsOptionsDragScr.empty() && allButtonsOptionsDragScr[0])
            handHint->targetInUI = allButtonsOptionsDragScr[0]->MixerTableUISpace;
        handHint->StartCoroutine(handHint->ShowHandHintDrag(1.0f));
    }
}

// Lets one right answer through per round; in TONE mode a second right disc could otherwise start
// another party. The level rises by one, up to 5, and takes effect when the next buttons are made.
void K5_LML_DJG::CorrectAnswer() {
    if (roundDone_) return;
    roundDone_ = true;
    answering_ = false;
    StartCoroutine(AnimateCorrectAnswer());
    if (difficult < 5) ++difficult;
    for (auto& b : allButtonsOptionsDragScr)
        if (b) b->DeactivateDrag();
}

void K5_LML_DJG::WrongAnswer() { StartCoroutine(AnimateWrongAnswer()); }

engine::Routine K5_LML_DJG::AnimateCorrectAnswer() {
    engine::Debug::Log(" - CORRECT");
    if (handHint) handHint->HideHand();
    // Copied at once because the button puts its own entry into currentOption right after the
    // callback returns. Card and attempt thus go to the asked entry, while the music and the light
    // speed further down follow the disc that was dropped.
    const MusicGenreOption asked = currentOption;
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        host->SetOptionInCard(true, CardOf(asked), asked.genreNameId, false);
        host->AddAttempt(CardOf(asked), asked.genreNameId, true);
        // Comes before the SetNewOption at the end, which asks the bar whether the activity is
        // finished.
        if (host->bar) host->bar->Increase();
    }
    if (barMessageCompanion) barMessageCompanion->ShowCheckmark();
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    if (companion) companion->Celebrate();
    co_await Wait::Seconds(1.0f);
    PlayCongratsSound();
    co_await Wait::Seconds(1.0f);
    if (animateCamera) animateCamera->ZoomTo(CAMERA_POS_3, 3.0f, LERP_TYPE::LINEAR);
    PlayMusicGenreEnvironment(PARTY_SECONDS);
    TurnOnLights(currentOption.speed);
    co_await Wait::Seconds(static_cast<float>(PARTY_SECONDS));
    TurnOffLights();
    if (barMessageCompanion) barMessageCompanion->Hide();
    if (animateCamera) animateCamera->ZoomTo(CAMERA_POS_2, 1.0f, LERP_TYPE::LINEAR);
    if (companion) companion->SetIdle();
    SetNewOption();
    co_await Wait::Frame();
}

// Leaves the round as it is: currentOption and the buttons stay, and the button itself removes its
// disc and fades the row back in for another try. The attempt is booked on the asked entry, not on
// the disc that was chosen.
engine::Routine K5_LML_DJG::AnimateWrongAnswer() {
    engine::Debug::Log(" - WRONG");
    const MusicGenreOption asked = currentOption;
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(false, CardOf(asked), asked.genreNameId, false);
        host->AddAttempt(CardOf(asked), asked.genreNameId, false);
    }
    if (handHint) handHint->EnableAgainHint();
    if (AudioManager::instance) AudioManager::instance->PlayWrongSound();
    co_return;
}

void K5_LML_DJG::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->NextCongrat();
    if (host->audioCompanion) Say(host->audioCompanion->clip);
}

// The party passes the speed of the entry being played, so lights, companion and fans get the same
// value; empty places in the list are skipped.
void K5_LML_DJG::TurnOnLights(float speed) {
    for (auto& l : lights)
        if (l) l->TurnOnLight(speed);
}

void K5_LML_DJG::TurnOffLights() {
    for (auto& l : lights)
        if (l) l->TurnOffLight();
}

}  // namespace vandoria
