/*
 * Runs the note rounds as a chain of coroutines. Start builds the asset locators, the xylophone,
 * its bars and the round order, then launches IntroRoutine; this starts SetNextNote, which picks a
 * note, asks for it and starts PlayNote, and PlayNote opens the bars once the note has sounded.
 * From there the chain waits for OnKey: a wrong press leaves the round open, a right one starts
 * RightNoteCR, which begins the next round or shows the finish view. The round's state lives in
 * seqi, currentNote, enabledKeys and answered, and currentNote indexes keys, notes and labels
 * alike.
 */
#include "games/music/K5_LML_XMN/K5_LML_XMN.h"

#include <functional>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransformUtility.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "activity/rounds/RoundSounds.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/music/K5_LML_XMN/NoteNamePop.h"
#include "games/music/common/Xylophone.h"
#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(K5_LML_XMN);

using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

// Plays `clip` on `source` from the start; its length, 0 for none.
float PlayOn(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    // A length of 0 lets the routines that wait for the clip go straight on, so a missing sound
    // does not stall the game.
    if (!source || !clip) return 0.0f;
    source->Stop();
    source->clip = clip;
    source->Play();
    return clip->length;
}

}  // namespace

void K5_LML_XMN::Awake() {
    // A banner already set by the scene is kept; the view manager's is only the fallback.
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    if (banner) banner->SetBannerWhite();
}

void K5_LML_XMN::Start() {
    // 1-2: the two locators and the labels.
    const std::string lang = RoundLocator::Lang();
    const bool english = Xylophone::EnglishLabels();
    labels = english ? notes_en : notes_es;
    vfs = VFS();
    noteNamesVfs = VFS();
    // The spoken names have a locator of their own, so a bare label such as "DO" is looked up only
    // in their folder and not among the instructions or prefabs.
    if (ABManager::instance) {
        vfs.useAB = noteNamesVfs.useAB = true;
        noteNamesVfs.AddLocation(english ? "/en/" : "/Sounds/Notes Names/" + engine::Ascii::ToUpper(lang) + "/");
        vfs.AddLocation("/" + lang + "/");
        vfs.AddLocation("/");
    } else {
        vfs.AddLocation("AssetBundle/Xylophone/");
        vfs.AddLocation("AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
        vfs.AddLocation("AssetBundle/Letters Yellow 3D/Models/Prefabs/");
        noteNamesVfs.AddLocation("AssetBundle/Letters/Sounds/" + engine::Ascii::ToUpper(lang) + "/");
    }
    // 3: the round bar and the host.
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        // The bar gets one step for each entry of notes, 8 in all, matching the single Increase in
        // RightNoteCR for each round.
        if (host->bar) host->bar->SetInfo(static_cast<int>(notes.size()), false);
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
    }
    // 4: the xylophone.
    if (auto t = vfs.Get<engine::ObjectTemplate>("Prefabs/Xylophone")) {
        xylophone = engine::ObjectTemplates::Instantiate(*t);
        if (xylophone && xyloParent) {
            xylophone->transform()->SetParent(xyloParent->transform(), false);
            xylophone->transform()->localPosition = Vector3::zero();
            xylophone->transform()->localRotation = engine::Quaternion::identity();
        }
    }
    // 5-6: the instructions, the congratulations.
    instructions_ = {vfs.Get<engine::AudioClip>(INTRO), vfs.Get<engine::AudioClip>(PLAY_NOTE)};
    instructionsCompanion = instructions_;
    if (host) host->PrepareCongratsCompanion();
    // 7-8: the order of the rounds; the bars and their labels.
    sequence = MathUtils::RandomPermut(8);
    // The bars must exist before PlaceLabels, which reads their positions and scales.
    keys = Xylophone::SetUpBars(xylophone.get(), vfs, this);
    PlaceLabels();
    // 9: the letters' pop.
    if (lettersParent) {
        auto* pop = lettersParent->GetComponent<NoteNamePop>();
        if (!pop) pop = lettersParent->AddComponent<NoteNamePop>();
        pop->parent = this;
    }
    // 10.
    if (host) host->PlayTimer();
    StartCoroutine(IntroRoutine());
}

void K5_LML_XMN::PlaceLabels() {
    for (size_t i = 0; i < keys.size(); ++i) {
        Key* key = keys[i].get();
        if (!key) continue;
        const std::string name = "textn" + std::to_string(i);
        // The z scale is taken as the bar's length, so half of it reaches from the centre to
        // either end. For a scale of 1 the name sits at z -0.5 + 0.16 = -0.34 and the number at
        // 0.5 - 0.14 = 0.36 from the centre.
        const float half = key->transform()->lossyScale().z * 0.5f;
        const Vector3 top = key->transform()->position() + Vector3(0.0f, 0.06f, 0.0f);
        if (noteNames) {
            if (engine::Transform* label = noteNames->transform()->Find(name)) {
                label->SetPosition(top + Vector3(0.0f, 0.0f, -half + 0.16f));
                if (auto* text = label->GetComponent<engine::TextMesh>()) {
                    text->text = labels[i];
                    // The key keeps its label's text component; a bar without a matching "textn"
                    // child keeps whatever it had.
                    key->text = text;
                }
            }
        }
        if (noteNumbers) {
            if (engine::Transform* number = noteNumbers->transform()->Find("number" + std::to_string(i))) {
                number->SetPosition(top + Vector3(0.0f, 0.0f, half - 0.14f));
                if (auto* text = number->GetComponent<engine::TextMesh>()) text->text = std::to_string(i + 1);
            }
        }
    }
}

engine::Routine K5_LML_XMN::IntroRoutine() {
    const engine::AudioClipPtr intro = instructions_[0];
    const float length = PlayOn(audioSource.get(), intro);
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INTRO));
        banner->ShowMessage(0, false);
    }
    co_await Wait::Seconds(length);
    StartCoroutine(SetNextNote());
}

engine::Routine K5_LML_XMN::SetNextNote() {
    // 1-2: the support fades round by round.
    if (noteNumbers) noteNumbers->SetActive(seqi < 2);
    if (noteNames) noteNames->SetActive(seqi < 4);
    if (seqi > 5) {
        for (auto& key : keys) {
            if (!key) continue;
            for (auto* r : key->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
                if (auto m = r->material()) m->SetColor(grayColor);
        }
    }
    // 3: the note asked.
    enabledKeys = false;
    answered = false;
    // The index stays within the eight entries because RightNoteCR starts no further round once
    // seqi equals the size of sequence.
    currentNote = sequence[static_cast<size_t>(seqi)];
    currentNoteText = labels[static_cast<size_t>(currentNote)];
    if (noteNameAudio) noteNameAudio->clip = noteNamesVfs.Get<engine::AudioClip>(currentNoteText);
    // From here on seqi counts the rounds begun, which is what the end test in RightNoteCR relies
    // on.
    ++seqi;
    // 4: the question.
    const engine::AudioClipPtr ask = instructions_[1];
    const float length = PlayOn(audioSource.get(), ask);
    if (banner) {
        banner->SetOneLine(QuestionText());
        banner->ShowMessage(length + 3.0f, false);
    }
    // 5: the note, and the hint.
    co_await Wait::Seconds(length);
    // Started as a routine of its own and not awaited, so the hint is prepared without waiting for
    // the note to end.
    StartCoroutine(PlayNote(true));
    if (handHint && !handHint->showed) {
        AimHint();
        handHint->StartCoroutine(handHint->ShowHandHint(1));
    }
}

std::string K5_LML_XMN::QuestionText() const {
    std::string text = DataManager::GetTextActivities(PLAY_NOTE);
    if (DataManager::lang != LANGUAGE::AR) text += " " + engine::Ascii::ToUpper(currentNoteText);
    return text;
}

void K5_LML_XMN::AimHint() {
    // The caller has already checked handHint, which is used below without a test.
    if (!hintTarget || !camera || keys.empty() || !keys[static_cast<size_t>(currentNote)]) return;
    auto* parent = dynamic_cast<engine::RectTransform*>(hintTarget->transform()->parent());
    if (!parent) return;
    // The bar's world position becomes a screen point and then a point in the hint parent's own
    // space, because the hint is a UI rectangle while the bar stands in the 3D scene.
    const Vector3 screen = camera->WorldToScreenPoint(keys[static_cast<size_t>(currentNote)]->transform()->position());
    engine::Vector2 local;
    if (engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, engine::Vector2(screen.x, screen.y),
                                                                         nullptr, local))
        hintTarget->SetAnchoredPosition(local);
    handHint->targetInUI = hintTarget;
}

engine::Routine K5_LML_XMN::PlayNote(bool withLetters) {
    Key* key = keys.empty() ? nullptr : keys[static_cast<size_t>(currentNote)].get();
    engine::AudioSource* source = key ? key->audio.get() : nullptr;
    if (visualizer) {
        visualizer->SetEnabled(true);
        // The source may be null here; the visualizer's Update then returns early and the bars
        // keep their last heights.
        visualizer->audioVisualizer = source;
    }
    const float length = source && source->clip ? source->clip->length : 0.0f;
    if (source && source->clip) {
        source->Stop();
        source->Play();
    }
    if (noteNameAudio && noteNameAudio->clip) {
        noteNameAudio->Stop();
        noteNameAudio->Play();
    }
    if (withLetters) SetText3D(currentNoteText);
    // Without a clip the length is 0 and the bars still open after 1 s, so a missing sound cannot
    // block the round.
    co_await Wait::Seconds(length + 1.0f);
    // Only while the round awaits its right answer: a pop after it must not open the bars.
    if (!answered) enabledKeys = true;
}

void K5_LML_XMN::SetText3D(const std::string& label) {
    // The previous letters are destroyed first, since each call builds the whole label anew.
    for (auto& l : letters)
        if (l) engine::Destroy(l.get());
    letters.clear();
    if (!lettersParent) return;
    const int n = static_cast<int>(label.size());
    for (int i = 0; i < n; ++i) {
        const std::string name = std::string("letter_") + label[static_cast<size_t>(i)];
        auto t = vfs.Get<engine::ObjectTemplate>(name);
        GameObject* letter = t ? engine::ObjectTemplates::Instantiate(*t) : nullptr;
        // A letter without a prefab is skipped but its place stays empty, as positions follow i
        // and not the number of letters made.
        if (!letter) continue;
        letter->name = name;  // the name asked (bundle names fold case: "l" is the capital there)
        letter->transform()->SetParent(lettersParent->transform(), false);
        letter->transform()->localScale = Vector3::one();
        letter->transform()->localRotation = engine::Quaternion::identity();
        // The row is centred on the holder and runs towards negative x. With letterExtend at 10,
        // two letters stand at 5 and -5, three at 10, 0 and -10.
        letter->transform()->localPosition =
            Vector3(-(static_cast<float>(i) - static_cast<float>(n) / 2.0f + 0.5f) * letterExtend, 0.0f, 0.0f);
        letters.push_back(letter);
    }
    // scalesSize holds one factor for each label length from 1 to 3, so "SOl" uses the third,
    // 0.7097386. An empty or longer label leaves the holder's scale unchanged.
    if (n >= 1 && n <= static_cast<int>(scalesSize.size())) {
        const float s = letterParentScale * scalesSize[static_cast<size_t>(n - 1)];
        lettersParent->transform()->localScale = Vector3(s, s, s);
    }
}

void K5_LML_XMN::PlayNoteName() {
    if (noteNameAudio && noteNameAudio->clip) {
        noteNameAudio->Stop();
        noteNameAudio->Play();
    }
}

void K5_LML_XMN::OnKey(Key& key) {
    if (handHint) handHint->HideHand();
    // This is the card of the note asked, not of the bar pressed, so a wrong press also counts
    // against the asked note. RightNoteCR reads it from the field.
    mn = notes[static_cast<size_t>(currentNote)];
    if (visualizer) visualizer->audioVisualizer = key.audio;
    // Bars are compared by index, not by name: the first and the last are both "DO" or "C", yet
    // only the one asked for counts as right.
    if (key.index == currentNote) {
        StartCoroutine(RightNoteCR());
        return;
    }
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(false, mn.idAC, mn.keyEN, false);
        host->AddAttempt(mn.idAC, mn.keyEN, false);
    }
    // enabledKeys is left as it is, so the child can try again at once while the sound is still
    // pending.
    StartCoroutine(PlayLater(audioWrong, 1.0f));
    if (handHint) handHint->EnableAgainHint();
}

// The source is taken by value, so the coroutine keeps its own Ref across the wait, and it is
// tested only after the delay.
engine::Routine K5_LML_XMN::PlayLater(engine::Ref<engine::AudioSource> source, float delay) {
    co_await Wait::Seconds(delay);
    if (source && source->clip) source->Play();
}

engine::Routine K5_LML_XMN::RightNoteCR() {
    // The bars shut before any wait, so a second press cannot score the same round again.
    enabledKeys = false;
    answered = true;
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        host->SetOptionInCard(true, mn.idAC, mn.keyEN, false);
        host->AddAttempt(mn.idAC, mn.keyEN, true);
    }
    StartCoroutine(PlayLater(audioRight, 1.0f));
    if (host && host->bar) host->bar->Increase();
    // The right sound starts about 1 s after the press, the praise at 2 s, and the next round or
    // the finish view at 4 s.
    co_await Wait::Seconds(2.0f);
    PlayNextCongrat(banner.get());
    co_await Wait::Seconds(2.0f);
    // After the eighth round has begun seqi is 8, so its right answer ends the game.
    if (seqi == static_cast<int>(sequence.size())) {
        if (banner) banner->HideMessageNow();
        if (ActivityManager* h = ActivityManager::instance) h->DisplayFinishView();
    } else {
        StartCoroutine(SetNextNote());
    }
}

}  // namespace vandoria
