// The good citizen's magic-word questions and street tips.
#include <algorithm>

#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "companion/movement/CharacterMovementSimple.h"
#include "companion/world/GroundMovementIndicator.h"
#include "games/social/K6_LIE_RRH/CompanionContactTriggers.h"
#include "games/social/K6_LIE_RRH/K6_LIE_RRH.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/effects/ScaleOnClick.h"
#include "ui/effects/Shadow.h"
#include "util/scene/TileTrafficLightpost.h"
#include "widgets/scene/ActionOnMouseClick.h"

namespace vandoria {

using engine::GameObject;

// The two lists run in parallel: a word found at position 2 takes clip 2, so they must keep the
// same order and length. An empty or unlisted word gives null.
engine::AudioClipPtr K6_LIE_RRH::WordClip(const std::string& word) const {
    const auto it = std::find(optionByCharacterOrder.begin(), optionByCharacterOrder.end(), word);
    if (word.empty() || it == optionByCharacterOrder.end()) return nullptr;
    return optionByCharacterClipsOrdered[static_cast<size_t>(it - optionByCharacterOrder.begin())];
}

namespace {

// Switches the press and the click scaling together, so a locked button doesn't react as if it
// could be chosen. A null button or a missing component is passed over.
void Pressable(GameObject* button, bool on) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::Button>()) b->interactable = on;
    if (auto* s = button->GetComponent<ScaleOnClick>()) s->SetEnabled(on);
}

}  // namespace

// Asks a question, then brings in the word buttons one by one while each word is spoken, and opens
// them for pressing together at the end. The word is taken by value because the routine runs on
// over many frames after its caller has moved on. continueGameflow stays false until CorrectAnswer
// sets it.
engine::Routine K6_LIE_RRH::ShowButtonOptions(std::string correctOption, bool before) {
    continueGameflow = false;
    if (currentCharacter) {
        currentCharacter->SetEnabled(false);
        currentCharacter->StopMovement(true);
    }
    engine::AudioClipPtr question = question1Clip;
    std::string questionKey = QUESTION_1_CLIP;
    // The question asked before the help comes at once; the one asked after it waits a second and
    // uses the second clip and text.
    if (!before) {
        co_await engine::Wait::Seconds(1.0f);
        question = question2Clip;
        questionKey = QUESTION_2_CLIP;
    }
    // Started as a routine of its own, so the buttons can begin one second after the clip ends
    // without waiting for the banner to finish.
    StartCoroutine(
        ShowCompanionBanner(question, DataManager::GetTextActivities(questionKey), Length(question) + 3.0f, true));
    co_await engine::Wait::Seconds(Length(question) + 1.0f);
    // Any reordering must be done before the loop, which ties optionsIds[i] to button i; the list
    // needs at least as many entries as there are buttons.
    if (ActivityManager::instance) ActivityManager::instance->DisorderOptions(optionsIds);
    std::vector<int> used;
    const std::vector<engine::Color> colours = ViewManager::instance
                                                   ? ViewManager::instance->GetBackgroundColors()
                                                   : std::vector<engine::Color>(7, engine::Color::white());
    engine::Ref<K6_LIE_RRH> self(this);
    for (size_t i = 0; i < buttons.size(); ++i) {
        GameObject* button = buttons[i].get();
        if (!button) continue;
        const std::string word = optionsIds[i];
        if (auto* text = button->GetComponentInChildren<engine::Text>(true))
            text->text = DataManager::GetTextWords(word);
        auto* b = button->GetComponent<engine::Button>();
        const engine::AudioClipPtr clip = WordClip(word);
        Play(clip);
        // Locked while the remaining words are still being read out.
        Pressable(button, false);
        if (b) {
            // The same buttons serve both questions; without clearing, a press would also run the
            // listener of the earlier question with its old word and answer.
            b->onClick.RemoveAllListeners();
            const std::string right = correctOption;
            b->onClick.AddListener([self, word, right, clip, before] {
                if (!self) return;
                if (word == right) {
                    self->StartCoroutine(self->CorrectAnswer(right, clip));
                    // Only the first question unlocks the movement here; a right answer to the
                    // second leaves the lock as it is.
                    if (before && self->currentCharacter) self->currentCharacter->UnlockMovement();
                } else {
                    self->StartCoroutine(self->WrongAnswer(right, clip));
                }
            });
        }
        button->SetActive(true);
        if (auto* pop = button->GetComponent<AnimateScaleUpDown>()) {
            pop->SetZeroScale();
            pop->SetAnimToTarget();
        }
        // Drawn again until the index is unused, so no two buttons share one. This ends only while
        // a free index is left, which limits the buttons to seven.
        int index = engine::Random::Range(0, 7);
        while (std::find(used.begin(), used.end(), index) != used.end()) index = engine::Random::Range(0, 7);
        used.push_back(index);
        lastColours[i] = index;
        // The remainder fits the index to a shorter palette: with 5 colours, index 6 takes colour
        // 1. The palette must not be empty.
        const engine::Color c = colours[static_cast<size_t>(index) % colours.size()];
        if (auto* image = button->GetComponent<engine::Graphic>()) image->color = c;
        if (auto* shadow = button->GetComponent<Shadow>()) {
            // The shadow keeps the button's hue and saturation at three quarters of its
            // brightness, so a value of 0.8 becomes 0.6.
            float h = 0, s = 0, v = 0;
            engine::Color::RGBToHSV(c, h, s, v);
            shadow->effectColor = engine::Color::HSVToRGB(h, s, v * 0.75f, true);
        }
        // Waits out the spoken word and a short pause, so that the next word doesn't talk over it.
        co_await engine::Wait::Seconds(Length(clip) + 0.25f);
    }
    for (const auto& button : buttons) Pressable(button.get(), true);
}

// Locks the buttons first, so the answer can't be given twice while its clip plays. The citizen is
// released and the game flow continues before the word is heard; the success sound, the hiding and
// the registering follow after it.
engine::Routine K6_LIE_RRH::CorrectAnswer(std::string buttonAnswer, engine::AudioClipPtr buttonNameClip) {
    for (const auto& button : buttons) Pressable(button.get(), false);
    if (currentCharacter) {
        currentCharacter->SetEnabled(true);
        if (auto* contacts = currentCharacter->GetComponent<CompanionContactTriggers>()) contacts->ContinueToHelp();
    }
    continueGameflow = true;
    if (buttonNameClip) {
        Play(buttonNameClip);
        co_await engine::Wait::Seconds(Length(buttonNameClip));
    }
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    // Only the citizen at camera position 4 has this extra scene, and only for this word. It runs
    // beside the hiding of the buttons.
    if (cameraPosition == 4 && buttonAnswer == "magic_word_excuse_me") StartCoroutine(ZeppelinCitizenMovement());
    StartCoroutine(HideButtonOptions());
    if (!buttonAnswer.empty()) RegisterAC(buttonAnswer, true);
}

// The buttons stay pressable, so another word can be tried at once, and each wrong press is
// registered as its own attempt.
engine::Routine K6_LIE_RRH::WrongAnswer(std::string buttonName, engine::AudioClipPtr buttonNameClip) {
    Play(buttonNameClip);
    co_await engine::Wait::Seconds(Length(buttonNameClip));
    if (AudioManager::instance) AudioManager::instance->PlayWrongSound();
    RegisterAC(buttonName, false);
}

// The buttons get a second to shrink before they are switched off; switching them off first would
// cut the animation short.
engine::Routine K6_LIE_RRH::HideButtonOptions() {
    for (const auto& button : buttons)
        if (button)
            if (auto* pop = button->GetComponent<AnimateScaleUpDown>()) pop->SetAnimToOrigin();
    co_await engine::Wait::Seconds(1.0f);
    for (const auto& button : buttons)
        if (button) button->SetActive(false);
}

void K6_LIE_RRH::RegisterAC(const std::string& value, bool correct) {
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(correct, CARD, value, false);
        host->AddAttempt(CARD, value, correct);
    }
}

// Turns both citizens around and walks them off for 5 seconds at one unit a second, about 5 units
// in all, then hides them. The animator speed of 3 quickens the steps, not the distance added
// here.
engine::Routine K6_LIE_RRH::ZeppelinCitizenMovement() {
    for (engine::Animator* a : {zeppelinCitizen1.get(), zeppelinCitizen2.get()}) {
        if (!a) continue;
        a->SetTrigger("walk");
        a->speed = 3.0f;
        a->transform()->Rotate(engine::Vector3::up(), 180.0f);
    }
    float elapsed = 0;
    for (;;) {
        if (elapsed >= 5.0f) break;
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        for (engine::Animator* a : {zeppelinCitizen1.get(), zeppelinCitizen2.get()})
            if (a) a->transform()->SetPosition(a->transform()->position() + a->transform()->forward() * dt);
        co_await engine::Wait::Frame();
    }
    for (engine::Animator* a : {zeppelinCitizen1.get(), zeppelinCitizen2.get()})
        if (a) a->gameObject()->SetActive(false);
}

void K6_LIE_RRH::SetMessageOnStreetClicked() {
    engine::Ref<K6_LIE_RRH> self(this);
    for (ActionOnMouseClick* plane : {plane1.get(), plane2.get()})
        if (plane)
            plane->onClick = [self](ActionOnMouseClick* c) {
                if (self) self->ShowCrossStreetOverBridgeOrPedestrianLines(c);
            };
}

// A banner already showing is not doubled, but the ground indicator still answers each click.
void K6_LIE_RRH::ShowCrossStreetOverBridgeOrPedestrianLines(ActionOnMouseClick* clicked) {
    if (!showingCompanionBanner)
        StartCoroutine(ShowCompanionBanner(cantCrossStreetMessageClip, DataManager::GetTextActivities(TIP_1_CLIP),
                                           Length(cantCrossStreetMessageClip) + 3.0f, true));
    if (groundClickIndicator && clicked) groundClickIndicator->ShowGroundIndicator(clicked->lastClickedPoint, false);
}

void K6_LIE_RRH::ShowCrossStreetOnGreenLightMessage(ActionOnMouseClick* clicked) {
    if (!showingCompanionBanner)
        StartCoroutine(ShowCompanionBanner(crossStreetOnGreenLightClip, DataManager::GetTextActivities(TIP_3_CLIP),
                                           Length(crossStreetOnGreenLightClip) + 3.0f, true));
    if (groundClickIndicator && clicked) groundClickIndicator->ShowGroundIndicator(clicked->lastClickedPoint, false);
}

// A click on the crossing gets the tip only while the light is not green; on green nothing is said
// here.
void K6_LIE_RRH::OnPedestrianLinesClicked(ActionOnMouseClick* clicked) {
    if (trafficLightPost && !trafficLightPost->IsGreen()) ShowCrossStreetOnGreenLightMessage(clicked);
}

// Speaks up only when the light has turned green, no banner is showing, the street is still to be
// crossed and the camera is at position 1 or 3.
void K6_LIE_RRH::OnLightsChanged() {
    if (!trafficLightPost || !trafficLightPost->IsGreen() || showingCompanionBanner || streetCrossed) return;
    if (cameraPosition != 1 && cameraPosition != 3) return;
    StartCoroutine(ShowCompanionBanner(trafficLightIsGreen, DataManager::GetTextActivities(TIP_2_CLIP),
                                       Length(trafficLightIsGreen) + 3.0f, false));
}

// Setting streetCrossed also silences the green light tip in OnLightsChanged; CrossedToPlane2
// swaps the planes the other way and leaves the flag alone.
void K6_LIE_RRH::CrossedToPlane1() {
    streetCrossed = true;
    SetPlane(plane1.get(), true);
    SetPlane(plane2.get(), false);
}

void K6_LIE_RRH::CrossedToPlane2() {
    SetPlane(plane1.get(), false);
    SetPlane(plane2.get(), true);
}

}  // namespace vandoria
