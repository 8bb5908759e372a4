/*
 * Runs a cursive tracing game that goes from a grid of letters to one letter and back. Start sets
 * the asset locations, loads pictures and sounds and builds the grid, whose pick calls SetLetter;
 * that loads the strokes, starts the tracing widget and hooks its callbacks. Traced points become
 * dots that fly in and are remembered in addedDots until a stroke is judged. OnCorrect and OnError
 * report attempts to the host, and numView, 1 while a letter is open, decides what the exit button
 * does.
 */
#include "games/letters/K5_LKL_LCL/K5_LKL_LCL.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LangHelper.h"
#include "core/view/ViewManager.h"
#include "games/letters/K5_LKL_LCL/FunnyDot.h"
#include "widgets/paths/BezierPath.h"

namespace vandoria {

ENGINE_COPYABLE(K5_LKL_LCL);

namespace Ascii = engine::Ascii;
namespace Wait = engine::Wait;
using engine::Vector2;
using engine::Vector3;

// The order counts: OnError falls back on key 2 for its text, and clips 0, 1 and 2 of
// instructionsCompanion are played for choosing, tracing and errors.
K5_LKL_LCL::K5_LKL_LCL() {
    instructionKeys = {"companion_intro_select_cursive_letter", "companion_cursive_letter_trace_letter",
                       "companion_cursive_letter_you_must_follow_pattern"};
}

void K5_LKL_LCL::Awake() {
    // The banner is not touched here; the alphabet of the language, "ñ" listed as "nn".
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    // Filled before Start makes one picture for each entry. File names keep "nn"; SetLetter turns
    // it back into "ñ" for the text shown.
    letters = LangHelper::GetAlphaList(false, {{"ñ", "nn"}}, DataManager::lang);
    for (const auto& l : letters) engine::Debug::Log(l);
}

void K5_LKL_LCL::Start() {
    const bool upper = typeCursiveLetter == CURSIVE_LETTER::UPPER;
    // Part of the picture and path file names, so it must be set before GetImageLetters runs.
    patternType = upper ? "upper" : "lower";
    cardAC = upper ? "UAC_RLCU" : "UAC_RLCL";
    AC = upper ? UPPER_CODE : CODE;
    activityCode = AC;
    cardPrefix = cardAC;
    const std::string lang = RoundLocator::Lang();
    soundVfs = VFS();
    lettersVfs = VFS();
    prefabVfs = VFS();
    // With a bundle manager the locations are short names looked up in bundles; without one they
    // are folders under AssetBundle/. Both branches add the sounds of the language ahead of the
    // shared ones.
    if (ABManager::instance) {
        prefabVfs.useAB = lettersVfs.useAB = soundVfs.useAB = true;
        prefabVfs.AddLocation("Prefabs/");
        lettersVfs.AddLocation("");
        soundVfs.AddLocation("Sounds/" + lang + "/");
        soundVfs.AddLocation("");
    } else {
        prefabVfs.AddLocation("AssetBundle/K5_LKL_LCL/Prefabs/");
        lettersVfs.AddLocation("AssetBundle/Letters/Images Tracing/Cursive/");
        soundVfs.AddLocation("AssetBundle/K5_LKL_LCL/Sounds/" + lang + "/");
        soundVfs.AddLocation("AssetBundle/Letters/Sounds/" + lang + "/");
        soundVfs.AddLocation("AssetBundle/K5_LKL_LCL/Sounds/");
    }
    // Assigned after the locations are added, so `vfs` has them too.
    vfs = soundVfs;
    funnyDotPrefab = prefabVfs.Get<engine::ObjectTemplate>("blackDot");
    dotScreamClip = soundVfs.Get<engine::AudioClip>("funnyDotScream");
    GetImageLetters();
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        host->ShowButtonExit(false);
        host->LoadInfoIntelligenceSimulate(AC, false);
        host->InitAttemps(AC, true);
    }
    PrepareInstructions();
    if (host) host->PrepareCongratsCompanion();
    Hide();
    if (banner) banner->PutInTop();
    if (uIGridCursivesLetters) {
        uIGridCursivesLetters->cardPrefix = cardAC;
        engine::Ref<K5_LKL_LCL> self(this);
        uIGridCursivesLetters->BuildGridLetters(
            letters,
            [self](const std::string& l) {
                if (self) self->SetLetter(l);
            },
            lettersImgs, typeCursiveLetter);
    }
    PlaySelectCursiveLetter();
    if (host) host->PlayTimer();
}

// Keeps lettersImgs in step with `letters`, with an entry even where no picture was found, because
// the grid is given both lists.
void K5_LKL_LCL::GetImageLetters() {
    lettersImgs.clear();
    for (const auto& l : letters) lettersImgs.push_back(GetLetterSprite(l));
}

engine::SpritePtr K5_LKL_LCL::GetLetterSprite(const std::string& letter) {
    // For "a" in lower case this asks for "activity_trace_letter_cursive_fill_lowercase_a".
    return lettersVfs.Get<engine::Sprite>("activity_trace_letter_cursive_fill_" + patternType + "case_" + letter);
}

void K5_LKL_LCL::Hide() {
    ShowButtonAndCheckmark(false);
    if (animCheckmark) animCheckmark->SetAnimToOrigin();
    if (animCheckmarkCircle) animCheckmarkCircle->SetAnimToOrigin();
}

void K5_LKL_LCL::PlaySelectCursiveLetter() {
    // True here means the instruction has already been played: the clip sounds on the first call
    // only, while the banner line comes back on each return to the grid.
    if (!firtsTimeInstruction) {
        firtsTimeInstruction = true;
        engine::AudioClipPtr clip = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
        if (!clip) engine::Debug::Log("NULL");
        PlayOn(audioSource.get(), clip, "select");
    }
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities("companion_intro_select_cursive_letter"));
        banner->ShowMessage(0, false);
    }
}

void K5_LKL_LCL::SetLetter(const std::string& letter) {
    numView = 1;
    if (dotsContainer) LearningActivity::DestroyChilds(dotsContainer->gameObject());
    addedDots.clear();
    currentLetter = letter;
    // For "nn" in upper case letterWord becomes "Ñ" and currentConcept "NN"; in lower case they
    // are "ñ" and "nn". "Ñ" is written out because ASCII upper-casing leaves "ñ" as it is.
    letterWord = letter == "nn" ? "ñ" : letter;
    currentConcept = letter;
    if (typeCursiveLetter == CURSIVE_LETTER::UPPER) {
        letterWord = letter == "nn" ? "Ñ" : Ascii::ToUpper(letterWord);
        currentConcept = Ascii::ToUpper(letter);
    }
    letterUpper = Ascii::ToUpper(letter);
    engine::Debug::Log("LETTER: " + letter);
    if (uIGridCursivesLetters) uIGridCursivesLetters->Show(false);

    const std::string path = "Patterns/Letters/" + letter + "_" + patternType + "_cursive";
    auto text = engine::Resources::LoadText(path);
    std::optional<StrokePattern> strokes = text ? BezierPath::LoadCurve(text->text, 10) : std::nullopt;
    engine::SpritePtr sprite = GetLetterSprite(letter);
    if (!strokes) engine::Debug::LogError("<" + AC + "> no path file " + path);
    if (!sprite || !sprite->texture) engine::Debug::LogError("<" + AC + "> no letter picture " + letter);
    if (dynamic) {
        if (strokes && sprite && sprite->texture) {
            // Going back to the grid switches the widget off, so it is switched on again before
            // the drawing starts.
            dynamic->gameObject()->SetActive(true);
            dynamic->StartDrawing(*strokes, sprite->texture);
        } else {
            // Nothing to trace: the last letter's tracing ends unreported and is not shown.
            dynamic->onPathFinishCallback = dynamic->onStrokeWrongCallback = dynamic->onStrokeRightCallback =
                dynamic->onStrokeImmediateWrongCallback = nullptr;
            dynamic->onTracePoint = nullptr;
            dynamic->Cancel();
            dynamic->gameObject()->SetActive(false);
        }
        // Hooked again for each letter, because the branch above may have cleared the callbacks.
        // Each tests its Ref first, so a late call does nothing once this activity is gone.
        engine::Ref<K5_LKL_LCL> self(this);
        dynamic->onPathFinishCallback = [self] {
            if (self) self->OnCorrect();
        };
        dynamic->onStrokeWrongCallback = [self] {
            if (self) self->OnError();
        };
        // Only forgets the dots: they stay on screen under dotsContainer until the next SetLetter,
        // and a later wrong stroke cannot scatter them.
        dynamic->onStrokeRightCallback = [self] {
            if (self) self->addedDots.clear();
        };
        dynamic->onStrokeImmediateWrongCallback = [self] {
            if (self) self->ScatterDots();
        };
        dynamic->onTracePoint = [self](Vector2 p) {
            if (self) self->DropDot(p);
        };
    }
    if (auto* own = dynamic_cast<engine::RectTransform*>(transform())) {
        const engine::Rect r = own->rect();
        // The whole diagonal, twice the way from the centre to a corner: 1920 × 1080 gives about
        // 2203 against 1101, so a circle of this radius round the centre lies outside the
        // rectangle.
        cradius = std::sqrt(r.width * r.width + r.height * r.height);
    }
    // Kept so that TouchButtonExit can stop the instruction halfway.
    letterCR = StartCoroutine(TraceLetterInstruction());
}

engine::Routine K5_LKL_LCL::TraceLetterInstruction() {
    if (banner) {
        const std::string t = DataManager::GetTextActivities("companion_cursive_letter_trace_letter");
        banner->SetDobleLineSize(DataManager::lang == LANGUAGE::AR ? letterWord + " " + t : t + " " + letterWord);
        banner->ShowMessage(0, false);
    }
    engine::AudioClipPtr clip = instructionsCompanion.size() > 1 ? instructionsCompanion[1] : nullptr;
    if (!clip) engine::Debug::Log("NULL");
    const float length = PlayOn(audioSource.get(), clip, "trace");
    // The letter's name plays on the same source, so it has to wait until the instruction has
    // ended.
    co_await Wait::Seconds(length);
    engine::AudioClipPtr name = soundVfs.Get<engine::AudioClip>(currentLetter);
    PlayOn(audioSource.get(), name, "letter " + currentLetter);
}

// A random point on the circle of radius cradius, in the local space of dotsContainer; callers
// turn it into a world position.
Vector3 K5_LKL_LCL::OutsidePoint() const {
    const float a = engine::Random::Range(0.0f, 6.28318530718f);
    return Vector3(std::cos(a), std::sin(a), 0.0f) * cradius;
}

void K5_LKL_LCL::DropDot(Vector2 p) {
    const Vector2 d = p - lastDotPoint;
    // Compares squares, which saves the root. The distance runs from the last accepted point, not
    // the last one received, so small steps add up until they pass the limit; a distance equal to
    // it still adds no dot.
    if (d.x * d.x + d.y * d.y <= minDotDistance * minDotDistance) return;
    lastDotPoint = p;
    if (!dotsContainer) return;
    // The holder does the flying and the dot inside it does the jiggling: Move sets the holder's
    // world position while FunnyDot changes the dot's local one, so neither overwrites the other.
    engine::RectTransform* holder = engine::RectTransform::Create("Dot", dotsContainer.get());
    const Vector3 from = dotsContainer->TransformPoint(OutsidePoint());
    holder->SetPosition(from);
    if (funnyDotPrefab) {
        if (engine::GameObject* dot = engine::ObjectTemplates::Instantiate(*funnyDotPrefab, holder)) {
            dot->transform()->localPosition = Vector3::zero();
            dot->AddComponent<FunnyDot>();
        }
    }
    auto* scream = holder->gameObject()->AddComponent<engine::AudioSource>();
    scream->playOnAwake = false;
    scream->clip = dotScreamClip;
    scream->pitch = engine::Random::Range(1.0f, 1.6f);
    scream->volume = engine::Random::Range(0.2f, 0.4f);
    if (dotScreamClip) scream->Play();
    // Move works in world positions, so the canvas point is converted first.
    const Vector3 to = dynamic ? dynamic->Canvas2World(p) : Vector3::zero();
    StartCoroutine(Move(engine::Ref<engine::GameObject>(holder->gameObject()), from, to, 0.4f, false));
    addedDots.emplace_back(holder->gameObject());
}

// Sends each remembered dot from where it is now to a random point outside, where Move destroys
// it. The list is emptied afterwards, so the next wrong stroke does not send the same dots off
// again.
void K5_LKL_LCL::ScatterDots() {
    for (auto& d : addedDots) {
        if (!d) continue;
        const Vector3 to = dotsContainer ? dotsContainer->TransformPoint(OutsidePoint()) : OutsidePoint();
        StartCoroutine(Move(d, d->transform()->position(), to, 0.4f, true));
    }
    addedDots.clear();
}

// Takes its arguments by value because they must outlive the caller across each wait. The holder
// is tested after every frame, since SetLetter may destroy the dots in mid-flight.
engine::Routine K5_LKL_LCL::Move(engine::Ref<engine::GameObject> holder, Vector3 from, Vector3 to, float seconds,
                                 bool destroyAtEnd) {
    float t = 0.0f;
    while (holder && t < seconds) {
        t += engine::Time::deltaTime();
        // The cap makes the last step land on `to`: with 0.4 s and frames of 0.15 s the fractions
        // are 0.375, 0.75 and 1 instead of 1.125.
        holder->transform()->SetPosition(from + (to - from) * std::min(t / seconds, 1.0f));
        co_await Wait::Frame();
    }
    if (holder && destroyAtEnd) engine::Destroy(holder.get());
}

void K5_LKL_LCL::OnCorrect() {
    if (ActivityManager* host = ActivityManager::instance) {
        // The card is the prefix plus the upper-case letter whatever the case traced: "a" in lower
        // case gives "UAC_RLCLA" with concept "a", in upper case "UAC_RLCUA" with concept "A".
        host->AddAttempt(cardAC + letterUpper, currentConcept, true);
        host->SetOptionInCard(true, cardAC + letterUpper, currentConcept, false);
    }
    addedDots.clear();
    StartCoroutine(DisplayButtonAndCheckmark());
}

void K5_LKL_LCL::OnError() {
    if (ActivityManager* host = ActivityManager::instance) {
        host->AddAttempt(cardAC + letterUpper, currentConcept, false);
        host->SetOptionInCard(false, cardAC + letterUpper, currentConcept, false);
    }
    engine::AudioClipPtr clip = instructionsCompanion.size() > 2 ? instructionsCompanion[2] : nullptr;
    if (!clip) engine::Debug::Log("NULL");
    PlayOn(audioSource.get(), clip, "error");
    if (banner) {
        // The clip's name doubles as the text key, so the line matches what is heard; without a
        // clip the key set in the constructor stands in.
        banner->SetDobleLineSize(DataManager::GetTextActivities(clip ? clip->name : instructionKeys[2]));
        banner->ShowMessage(0, false);
    }
}

void K5_LKL_LCL::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    host->NextCongrat();
    // Read only after NextCongrat, so the sound and the banner text come from the same clip.
    if (!host->audioCompanion || !host->audioCompanion->clip) return;
    host->audioCompanion->Play();
    if (banner) {
        banner->SetOneLine(DataManager::GetTextCompanion(host->audioCompanion->clip->name));
        banner->ShowMessage(2.0f, false);
    }
}

void K5_LKL_LCL::TouchNextOption() {
    Hide();
    if (dynamic) dynamic->gameObject()->SetActive(false);
    if (uIGridCursivesLetters) uIGridCursivesLetters->Show(true);
    // Makes the next press of the exit button close the activity instead of going back to the
    // grid.
    numView = 0;
    PlaySelectCursiveLetter();
}

void K5_LKL_LCL::TouchButtonExit() {
    // With a letter open the button only returns to the grid; a second press, with numView at 0,
    // closes the activity.
    if (numView == 1) {
        numView = 0;
        if (dynamic) {
            dynamic->Cancel();
            dynamic->gameObject()->SetActive(false);
        }
        // Stopping the sound alone would let the routine finish its wait and say the letter's name
        // over the grid.
        if (letterCR) StopCoroutine(letterCR);
        if (audioSource) audioSource->Stop();
        PlaySelectCursiveLetter();
        Hide();
        if (uIGridCursivesLetters) uIGridCursivesLetters->Show(true);
        return;
    }
    if (ActivityManager::instance) ActivityManager::instance->CloseCurrentActivity();
}

}  // namespace vandoria
