/*
 * Runs the rounds in which a vowel is scratched until covered and its character is then presented.
 * SetNewOption takes the next option, hands its shape and outline to the scratching widget and
 * starts the spoken instruction. The widget answers through OnScratched, which moves the bar on
 * and starts the reward coroutine, or through OnScratchError, which leaves the round open.
 * NextOption clears the reward and calls SetNewOption again. currentOption drives the pictures and
 * the vowel clip, while idCharacter, worked out from it, drives the word, its clip and the model.
 */
#include "games/letters/common/VowelPeelingGame.h"

#include <map>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "core/data/DataManager.h"
#include "core/text/ArabChars.h"
#include "core/view/ViewManager.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

ENGINE_COPYABLE(VowelPeelingGame);

namespace Ascii = engine::Ascii;
namespace Wait = engine::Wait;

namespace {
ActivityManager* Host() { return ActivityManager::instance; }
// Null without a manager or without its bar, so callers test the result before using it.
ActivityBar* Bar() { return Host() && Host()->bar ? Host()->bar.get() : nullptr; }

constexpr const char* INSTRUCTION = "companion_intro_help_me_peeling";

// The keys are Unicode code points spelled as text: the vowel signs fatha, kasra and damma, then
// the letters alef, yeh and waw. The lookup compares strings, so an option must match the spelling
// exactly, with its capital hex digits.
const std::map<std::string, std::string>& ArabicCharacters() {
    static const std::map<std::string, std::string> table = {
        {"u064E", "lion"}, {"u0650", "elephant"}, {"u064F", "owl"},
        {"u0627", "rabbit"}, {"u064A", "fox"},    {"u0648", "wolf"},
    };
    return table;
}
}  // namespace

VowelPeelingGame::VowelPeelingGame() {
    instructionKeys = {INSTRUCTION};
    prepareCharacters = true;
    options = {"A", "E", "I", "O", "U"};
}

bool VowelPeelingGame::Arabic() const { return DataManager::lang == LANGUAGE::AR; }

// An empty result means no character: SetNewOption logs it and Model returns null without
// searching. In Arabic the data store is not asked at all.
std::string VowelPeelingGame::CharacterOf(const std::string& vowel) const {
    if (Arabic()) {
        auto it = ArabicCharacters().find(vowel);
        return it == ArabicCharacters().end() ? std::string() : it->second;
    }
    return DataManager::instance ? DataManager::instance->GetNuvixCharacterByLetter(vowel).value_or("") : "";
}

// The Arabic folders are listed whatever the language is; FillName and OutlineName choose between
// the alphabets by file name. The list is filled before the base step runs.
void VowelPeelingGame::BuildLocator() {
    const std::string lang = RoundLocator::Lang();
    builtInLocations = {"AssetBundle/" + activityCode + "/",
                        "AssetBundle/Letters/Images Filled/Upper/",
                        "AssetBundle/Letters/Images Outline/Upper/",
                        "AssetBundle/Experiences/Models/",
                        "AssetBundle/Experiences/Sounds/" + lang + "/",
                        "AssetBundle/Letters/Sounds/" + lang + "/",
                        "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                        "AssetBundle/Letters/AR/filled/",
                        "AssetBundle/Letters/AR/outline/",
                        "AssetBundle/Letters/Sounds/AR/"};
    LetterRoundGame::BuildLocator();
}

// The codes replace the constructor's five letters, and from then on they serve as keys for the
// character table and as parts of the picture names.
void VowelPeelingGame::BeforeBar() {
    if (Arabic()) options = ArabChars::GetUnicodeVowels();
}

void VowelPeelingGame::AfterBannerPlacement() { PlaceWordBar(true); }

// The offset is a share of the game's own height: at 800 units the bar sits at -200, or at -240 on
// a tablet. Without a RectTransform the height counts as 0 and the bar stays at the centre.
void VowelPeelingGame::PlaceWordBar(bool landscapeScale) {
    ViewManager* vm = ViewManager::instance;
    const bool tablet = vm && vm->IsTablet();
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    const float h = own ? own->rect().height : 0.0f;
    if (worldBar) worldBar->SetPosition(engine::Vector2(0.0f, h * (tablet ? -30.0f : -25.0f) / 100.0f));
    // Replaces the scale the animator was built with, so it has to happen before DisplayWordBar
    // starts the animation.
    if (landscapeScale && animWord && vm && vm->GetOrientation() == ORIENTATION_SCREEN::landscape) animWord->scaleSizeTarget = 0.5f;
}

void VowelPeelingGame::ShuffleOptions() { ActivityManager::DisorderOptionsID(options); }

// Each handler holds a Ref and tests it, so a call that arrives once the Ref is empty does
// nothing. Without the widget nothing is bound, and OnScratched is not reached through it.
void VowelPeelingGame::BindCallbacks() {
    if (!dynamic) return;
    engine::Ref<VowelPeelingGame> self(this);
    dynamic->onDrawingComplete = [self] {
        if (self) self->OnScratched();
    };
    dynamic->onError = [self] {
        if (self) self->OnScratchError();
    };
}

void VowelPeelingGame::Start() {
    LetterRoundGame::Start();
    if (ViewManager::IsDesktop() && ViewManager::instance) ViewManager::instance->FixShaderBug();
}

// HideHand is called again on each frame while the flag stays set; OnScratched clears the flag
// when the vowel is done.
void VowelPeelingGame::Update() {
    if (dynamic && dynamic->isDrawing && handHint) handHint->HideHand();
}

// An Arabic code with no similar letter falls back to itself in capitals, so "u064E" gives
// "U064E".
std::string VowelPeelingGame::ConceptSlug() const {
    if (Arabic()) return Ascii::ToUpper(ArabChars::GetAlphabetSimilarID(currentOption).value_or(currentOption));
    return currentOption;
}

// The option is lowered to fit the file names: "A" gives a name ending in "uppercase_a", and
// "u064E" gives "filled_u064e".
std::string VowelPeelingGame::FillName() const {
    if (Arabic()) return "filled_" + Ascii::ToLower(currentOption);
    return "activity_lin_template_letter_fill_uppercase_" + Ascii::ToLower(currentOption);
}

std::string VowelPeelingGame::OutlineName() const {
    if (Arabic()) return "outline_" + Ascii::ToLower(currentOption);
    return "activity_lin_template_letter_outline_uppercase_" + Ascii::ToLower(currentOption);
}

// The outline flag is ignored here; it lets an override treat the shape and the outline
// differently.
engine::Texture2DPtr VowelPeelingGame::Picture(const std::string& name, bool) { return vfs.Get<engine::Texture2D>(name); }

engine::AudioClipPtr VowelPeelingGame::VowelClip() { return vfs.Get<engine::AudioClip>(currentOption); }

engine::AudioClipPtr VowelPeelingGame::WordClip() { return vfs.Get<engine::AudioClip>("name_" + idCharacter); }

// Tries the bare name first, then the folder form: "lion", then "lion/Models/lion".
engine::ObjectTemplatePtr VowelPeelingGame::Model() {
    if (idCharacter.empty()) return nullptr;
    if (auto model = vfs.Get<engine::ObjectTemplate>(idCharacter)) return model;
    return vfs.Get<engine::ObjectTemplate>(idCharacter + "/Models/" + idCharacter);
}

std::string VowelPeelingGame::Word() const { return UnicodeText::ToUpper(DataManager::GetTextNameCharacter(idCharacter)); }

// Serves both the first round and each later one. When the bar is finished, currentOption keeps
// its last value and the steps below run once more with it before the finish view is shown.
void VowelPeelingGame::SetNewOption() {
    ActivityBar* bar = Bar();
    const bool finished = (bar ? bar->Finish() : false) || options.empty();
    if (!finished) {
        DestroyWorldObject3D();
        // The index was advanced at the end of the last round, so with five options it reaches 5
        // here and starts again at 0 in the same order.
        if (indexOpt >= static_cast<int>(options.size())) indexOpt = 0;
        currentOption = options[static_cast<size_t>(indexOpt)];
    }
    // The scratch colour is the background's next one, so the two always differ.
    if (ViewManager::instance) {
        const auto colours = ViewManager::instance->GetBackgroundColors();
        const int n = static_cast<int>(colours.size());
        const int r = engine::Random::Range(0, n);
        if (backgroundCamera) backgroundCamera->backgroundColor = colours[static_cast<size_t>(r)];
        if (dynamic) {
            const std::string fill = FillName(), outline = OutlineName();
            engine::Texture2DPtr shape = Picture(fill, false);
            // A missing outline is only logged and the drawing starts without it, whereas a
            // missing shape keeps the drawing from starting.
            engine::Texture2DPtr line = Picture(outline, true);
            if (!line) engine::Debug::LogError("<" + activityCode + "> no picture " + outline);
            // Without its shape the round waits (the exit leaves): nothing to cover.
            if (shape)
                dynamic->StartDrawing(shape, line);
            else
                engine::Debug::LogError("<" + activityCode + "> no picture " + fill);
            // The modulo wraps the last colour to the first: with six colours and r = 5, the
            // scratch colour is number 0.
            dynamic->SetBaseColor(colours[static_cast<size_t>((r + 1) % n)]);
        }
    }
    // Stays on through scratch errors; only OnScratched turns it off.
    if (blocker) blocker->SetActive(true);
    // The instruction needs currentOption but not idCharacter, so it can start before the
    // character is looked up.
    StartCoroutine(PlayHelpMePeelingLetter());

    // Must come before the word bar and the model are set, because Word, WordClip and Model all
    // read idCharacter.
    idCharacter = CharacterOf(currentOption);
    if (idCharacter.empty()) engine::Debug::LogError("<" + activityCode + "> no character for " + currentOption);
    if (worldBar) worldBar->SetWorld(Word(), PaintedLetter());
    PutWordlObject3D();
    if (Reports() && handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHint(1));

    if (finished) {
        engine::Debug::Log("FINISH ACTIVITY");
        if (Reports() && Host()) Host()->DisplayFinishView();
    } else {
        engine::Debug::Log("CONTINUE");
        HideWordObject();
        // Moves on only after currentOption was taken, so the index now names the next round's
        // option.
        ++indexOpt;
    }
}

// Speaks the instruction, then the vowel, on the same audio source. With a clip of 2 seconds the
// banner is asked for 5 seconds and the vowel follows after 2.2, or after 2 in a game that does
// not report. A missing clip counts as length 0, so the vowel comes almost at once.
engine::Routine VowelPeelingGame::PlayHelpMePeelingLetter() {
    engine::AudioClipPtr instruction = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
    if (audioSource) audioSource->clip = instruction;
    float length = 0.0f;
    if (audioSource && instruction) {
        audioSource->Play();
        length = instruction->length;
    } else {
        engine::Debug::Log("<" + activityCode + "> NULL");
    }
    if (Reports() && banner) {
        std::string text = DataManager::GetTextActivities(instructionKeys.empty() ? "" : instructionKeys[0]);
        // In Arabic the option is a code such as "u0627", which would mean nothing to a player, so
        // it is left out.
        if (!Arabic()) text += " " + currentOption;
        banner->SetDobleLineSize(text);
        banner->ShowMessage(length + 3.0f, false);
    }
    // SetLetter replaces the clip on the shared source, so it has to wait until the instruction
    // has been heard.
    co_await Wait::Seconds(Reports() ? length + 0.2f : length);
    SetLetter();
    PlayLetter();
}

void VowelPeelingGame::SetLetter() {
    if (audioSource) audioSource->clip = VowelClip();
}

void VowelPeelingGame::PlayLetter() {
    if (audioSource && audioSource->clip) audioSource->Play();
}

// The bar is increased here, so the next SetNewOption sees the new count when it asks whether the
// activity is finished.
void VowelPeelingGame::OnScratched() {
    if (Reports()) ReportAnswer(true);
    if (blocker) blocker->SetActive(false);
    StartCoroutine(DisplayButtonAndCheckmarkPeeling());
    if (ActivityBar* bar = Bar()) bar->Increase();
    if (dynamic) dynamic->isDrawing = false;
}

// An error neither ends the round nor moves the bar; it is reported as a wrong attempt and the
// hand hint is allowed again.
void VowelPeelingGame::OnScratchError() {
    if (!Reports()) {
        engine::Debug::Log("Error");
        return;
    }
    ReportAnswer(false);
    if (handHint) handHint->EnableAgainHint();
}

// Plays the reward in steps: the word bar and checkmark, a pause, the congratulation with the
// circle, and 1.5 seconds later the Next button. The displaying flag is held for the whole
// sequence.
engine::Routine VowelPeelingGame::DisplayButtonAndCheckmarkPeeling() {
    displaying = true;
    DisplayWordBar();
    if (Reports() && handHintTouch && !handHintTouch->showed) {
        handHintTouch->StartCoroutine(handHintTouch->ShowHandHint(1));
        handHintTouch->StartCoroutine(handHintTouch->HideHindInTime(5.0f));
    }
    if (animCheckmark) animCheckmark->SetAnimToTarget();
    ShowCheckmarkCorrect(true);
    const float held = HeldLength(audioSource.get());
    // A held length of 0.8 gives a pause of 1.3 seconds. With nothing held the pause is 1 second
    // in a reporting game and 0.5 in the other.
    co_await Wait::Seconds(held > 0.0f || !Reports() ? held + 0.5f : 1.0f);
    PlayCongratsSound();
    if (animCheckmark) animCheckmark->SetAnimToOrigin();
    if (animCheckmarkCircle) animCheckmarkCircle->SetAnimToTarget();
    ShowCheckmarkCircle(true);
    co_await Wait::Seconds(1.5f);
    ShowNextButton(true);
    displaying = false;
}

void VowelPeelingGame::NextOption() {
    // The touch hand may still be up if Next is pressed before its five seconds have passed.
    if (handHintTouch && handHintTouch->handToMove && handHintTouch->handToMove->gameObject()->activeSelf())
        handHintTouch->HideHand();
    ShowButtonAndCheckmark(false);
    SetNewOption();
}

void VowelPeelingGame::ShowButtonAndCheckmark(bool show) {
    LetterRoundGame::ShowButtonAndCheckmark(show);
    if (show) return;
    // Both animations go back to their origin so that the next reward can grow them again.
    if (animCheckmark) animCheckmark->SetAnimToOrigin();
    if (animCheckmarkCircle) animCheckmarkCircle->SetAnimToOrigin();
}

void VowelPeelingGame::DisplayWordBar() {
    if (canvasWordContainer) ViewManager::ActiveCanvasGroup(canvasWordContainer.get(), true);
    if (animWord) animWord->SetAnimToTarget();
    PlayWorld();
}

void VowelPeelingGame::HideWordObject() {
    if (canvasWordContainer) ViewManager::ActiveCanvasGroup(canvasWordContainer.get(), false);
}

// Assigned even when WordClip returns null, so the previous character's name cannot be played for
// the new one.
void VowelPeelingGame::SetSoundWord() {
    if (worldBar && worldBar->source) worldBar->source->clip = WordClip();
}

void VowelPeelingGame::PlayWorld() {
    SetSoundWord();
    if (worldBar && worldBar->source && worldBar->source->clip) worldBar->source->Play();
}

// The model is made before the old one is destroyed, so a missing model returns early and leaves
// whatever stands before the camera.
void VowelPeelingGame::PutWordlObject3D() {
    engine::ObjectTemplatePtr model = Model();
    engine::GameObject* character = model ? engine::ObjectTemplates::Instantiate(*model) : nullptr;
    if (!character) {
        engine::Debug::LogError("<" + activityCode + "> no character model " + idCharacter);
        return;
    }
    // One character at a time: the finished game puts the last one again.
    DestroyWorldObject3D();
    if (camLoader)
        camLoader->PutObjectInCameraPosition(character, engine::Vector3(MODEL_X, MODEL_Y, MODEL_Z), true);
}

void VowelPeelingGame::DestroyWorldObject3D() {
    if (camLoader) camLoader->DestroyObjectInCamera();
}

}  // namespace vandoria
