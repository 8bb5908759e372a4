/*
 * Supplies the vowel-specific steps of a tracing round to TracingLetterGame. PrepareRound starts
 * the tracing of currentOption, AfterInstruction works out the character and fills the hidden word
 * bar, and ShowReward reveals the bar, speaks the name and puts up the model. The reward steps all
 * read idCharacter, so AfterInstruction has to run before them. The upper_ flag selects letter
 * case, folders and model names, and it alone allows the Arabic set.
 */
#include "games/letters/common/VowelTracingGame.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

#include "activity/rounds/RoundLocator.h"
#include "core/data/DataManager.h"
#include "core/text/ArabChars.h"
#include "core/view/ViewManager.h"

namespace vandoria {

ENGINE_COPYABLE(VowelTracingGame);

namespace Ascii = engine::Ascii;

VowelTracingGame::VowelTracingGame(bool upper) : upper_(upper) {
    instructionKeys = {"companion_trace_letter"};
    prepareCharacters = true;
    options = {"A", "E", "I", "O", "U"};
}

// False in the lower-case game even when the language is Arabic, so that game keeps the five Latin
// vowels.
bool VowelTracingGame::Arabic() const { return upper_ && DataManager::lang == LANGUAGE::AR; }

void VowelTracingGame::BuildLocator() {
    const std::string lang = RoundLocator::Lang();
    const std::string kase = upper_ ? "Upper/" : "Lower/";
    builtInLocations = {"AssetBundle/" + activityCode + "/",
                        "AssetBundle/Letters/Images Tracing/" + kase,
                        "AssetBundle/Letters/Images Filled/" + kase,
                        "AssetBundle/Letters/Sounds/" + lang + "/",
                        "AssetBundle/Experiences/Models/",
                        "AssetBundle/Experiences/Sounds/" + lang + "/",
                        "AssetBundle/Companion/Instructions/Sounds/" + lang + "/"};
    // Depends on the letter case and not on the language: the upper-case game lists the Arabic
    // folders at all times.
    if (upper_) {
        builtInLocations.push_back("AssetBundle/Letters/AR/dashed/");
        builtInLocations.push_back("AssetBundle/Letters/Sounds/AR/");
    }
    TracingLetterGame::BuildLocator();
}

void VowelTracingGame::BeforeBar() {
    if (Arabic()) options = ArabChars::GetUnicodeVowels();
}

void VowelTracingGame::AfterBannerPlacement() {
    // The word bar under the figure: k % of the game's own height, lower on a tablet.
    const bool tablet = ViewManager::instance && ViewManager::instance->IsTablet();
    const float k = tablet ? -30.0f : -25.0f;
    auto* own = dynamic_cast<engine::RectTransform*>(transform());
    const float h = own ? own->rect().height : 0.0f;
    // With a height of 800 the bar sits at -200, or at -240 on a tablet; without a RectTransform
    // it stays at 0.
    if (worldBar) worldBar->SetPosition(engine::Vector2(0.0f, h * k / 100.0f));
}

// Gives the background its letter and starts the tracing with a pattern and a picture. For "E" the
// upper-case game uses "Patterns/Letters/E_upper" and a picture ending in "uppercase_e": the
// pattern keeps the option's capital while the picture name is lowered. In Arabic "u0627" gives
// "Patterns/AR/Letters/u0627" and "dashed_u0627".
void VowelTracingGame::PrepareRound() {
    const std::string& o = currentOption;
    if (backgroundAnimator) {
        // The background needs the character itself, not its code; a code without a character
        // gives an empty string.
        backgroundAnimator->SetLetter(Arabic() ? ArabChars::GetArabChar(o).value_or("")
                                               : (upper_ ? o : Ascii::ToLower(o)));
        backgroundAnimator->Init(3);
    }
    if (Arabic())
        StartTracing("Patterns/AR/Letters/" + o, "dashed_" + o);
    else if (upper_)
        StartTracing("Patterns/Letters/" + o + "_upper", "activity_kin_template_letter_uppercase_" + Ascii::ToLower(o));
    else
        StartTracing("Patterns/Letters/" + o + "_lower", "activity_kin_template_letter_lowercase_" + Ascii::ToLower(o));
}

// Prepares the word while the vowel is still to be rewarded. A missing character is logged and the
// bar is filled all the same.
void VowelTracingGame::AfterInstruction() {
    idCharacter = DataManager::instance ? DataManager::instance->GetNuvixCharacterByLetter(currentOption).value_or("")
                                        : std::string();
    if (idCharacter.empty()) engine::Debug::LogError("<" + activityCode + "> no character for " + currentOption);
    const std::string name = DataManager::GetTextNameCharacter(idCharacter);
    const std::string word = upper_ ? Ascii::ToUpper(name) : Ascii::ToLower(name);
    // The word and the painted letter are put in the same case, so that the letter can be matched
    // within the word.
    if (worldBar) worldBar->SetWorld(word, upper_ ? currentOption : Ascii::ToLower(currentOption));
    HideWordObject();
}

void VowelTracingGame::OnContinue() { HideWordObject(); }

// Besides returning the clip this leaves it on the voice, so PlayLetter can repeat it. Without an
// audio source the result is null.
engine::AudioClipPtr VowelTracingGame::ItemClip() {
    SetLetter();
    return audioSource ? audioSource->clip : nullptr;
}

void VowelTracingGame::SetLetter() {
    if (audioSource) audioSource->clip = vfs.Get<engine::AudioClip>(currentOption);
}

void VowelTracingGame::PlayLetter() {
    if (audioSource && audioSource->clip) audioSource->Play();
}

std::string VowelTracingGame::ItemText() const { return upper_ ? currentOption : Ascii::ToLower(currentOption); }

// A code with no similar letter is used itself, in capitals.
std::string VowelTracingGame::ConceptSlug() const {
    if (Arabic()) return Ascii::ToUpper(ArabChars::GetAlphabetSimilarID(currentOption).value_or(currentOption));
    return currentOption;
}

// Reads idCharacter, so it must follow AfterInstruction; for "lion" the clip is "name_lion".
void VowelTracingGame::SetSoundWord() {
    if (worldBar && worldBar->source) worldBar->source->clip = vfs.Get<engine::AudioClip>("name_" + idCharacter);
}

void VowelTracingGame::PlayWorld() {
    SetSoundWord();
    if (worldBar && worldBar->source) PlayOn(worldBar->source.get(), worldBar->source->clip, "name_" + idCharacter);
}

// The group is made visible before the animation starts, so the growth can be seen.
void VowelTracingGame::DisplayWordBar() {
    if (canvasWordContainer) ViewManager::ActiveCanvasGroup(canvasWordContainer.get(), true);
    if (animWord) animWord->SetAnimToTarget();
    PlayWorld();
}

void VowelTracingGame::HideWordObject() {
    if (canvasWordContainer) ViewManager::ActiveCanvasGroup(canvasWordContainer.get(), false);
}

void VowelTracingGame::PutWordlObject3D() {
    // The two games look the model up differently: "lion/Models/lion" in upper case, "lion" in
    // lower case.
    const std::string name = upper_ ? idCharacter + "/Models/" + idCharacter : idCharacter;
    // An empty id skips the lookup and ends in the logged return below.
    engine::ObjectTemplatePtr model = idCharacter.empty() ? nullptr : vfs.Get<engine::ObjectTemplate>(name);
    engine::GameObject* character = model ? engine::ObjectTemplates::Instantiate(*model) : nullptr;
    if (!character) {
        engine::Debug::LogError("<" + activityCode + "> no character model " + name);
        return;
    }
    if (camLoader) camLoader->PutObjectInCameraPosition(character, characterPosition, true);
}

void VowelTracingGame::DestroyWorldObject3D() {
    if (camLoader) camLoader->DestroyObjectInCamera();
}

// Returns the length of the spoken name plus half a second, so a clip of 1.2 gives 1.7. Without a
// clip the upper-case game returns 2.0 and the lower-case game 0.5. DisplayWordBar must come
// first, because it puts the clip on the source whose length is read here.
float VowelTracingGame::ShowReward() {
    DisplayWordBar();
    PutWordlObject3D();
    const bool clip = worldBar && worldBar->source && worldBar->source->clip;
    if (!clip && upper_) return 2.0f;
    return (clip ? worldBar->source->clip->length : 0.0f) + 0.5f;
}

}  // namespace vandoria
