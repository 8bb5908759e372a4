/*
 * Plays one digit per round, with the option string naming the tracing pattern, the spoken clip
 * and the reward asset. BuildLocator sets is_ar from the current language; PrepareRound,
 * PutNumber3D and DestroyNumber3D branch on it, so it has to run before them. ShowReward puts up a
 * picture or a 3D digit, and ClearRound takes it down again for the next round.
 */
#include "games/letters/PK3_MKV_TN5/PK3_MKV_TN5.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/rounds/RoundLocator.h"
#include "core/data/DataManager.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_MKV_TN5);

PK3_MKV_TN5::PK3_MKV_TN5() {
    activityCode = CODE;
    cardPrefix = "UAC_HTN";
    instructionKeys = {"companion_trace_number"};
    instructionsAfterBanner = true;
    options = {"0", "1", "2", "3", "4", "5"};
}

void PK3_MKV_TN5::BuildLocator() {
    const std::string lang = RoundLocator::Lang();
    is_ar = DataManager::lang == LANGUAGE::AR;
    builtInLocations = {"AssetBundle/PK3_MKV_TN5/"};
    if (is_ar) {
        builtInLocations.push_back("AssetBundle/Letters/AR/numbers_dashed/");
        builtInLocations.push_back("AssetBundle/Letters/AR/numbers_filled/");
    } else {
        builtInLocations.push_back("AssetBundle/Numbers/Images Tracing/");
    }
    for (const std::string& l :
         {"AssetBundle/Numbers/Sounds/" + lang + "/", std::string("AssetBundle/Numbers/Models/Prefabs/"),
          "AssetBundle/Companion/Instructions/Sounds/" + lang + "/", std::string("AssetBundle/Letters/Sounds/AR/")})
        builtInLocations.push_back(l);
    TracingLetterGame::BuildLocator();
}

void PK3_MKV_TN5::PrepareRound() {
    const std::string& d = currentOption;
    // Option "3" pairs "Patterns/AR/Numbers/3" with "dashed_3" in Arabic, and "Patterns/Numbers/3"
    // with "activity_kin_template_number_3" otherwise.
    if (is_ar)
        StartTracing("Patterns/AR/Numbers/" + d, "dashed_" + d);
    else
        StartTracing("Patterns/Numbers/" + d, "activity_kin_template_number_" + d);
    // The character becomes its value: '3' - '0' = 3. An empty option counts as 0, because it has
    // no digit to convert.
    if (backgroundAnimator) backgroundAnimator->Init(d.empty() ? 0 : d[0] - '0');
}

void PK3_MKV_TN5::ClearRound() {
    DestroyNumber3D();
    if (dynamic) dynamic->gameObject()->SetActive(true);
}

engine::AudioClipPtr PK3_MKV_TN5::ItemClip() {
    SetNumberAudio();
    return audioSource ? audioSource->clip : nullptr;
}

void PK3_MKV_TN5::SetNumberAudio() {
    if (audioSource) audioSource->clip = vfs.Get<engine::AudioClip>(currentOption);
}

// Sets the clip itself, so it does not depend on ItemClip having run for this option.
void PK3_MKV_TN5::PlayNumber() {
    SetNumberAudio();
    PlayOn(audioSource.get(), audioSource ? audioSource->clip : nullptr, "number " + currentOption);
}

void PK3_MKV_TN5::PutNumber3D() {
    // Arabic reuses the one scene image, while the other languages instantiate a new object;
    // DestroyNumber3D must keep the same split to undo the right one.
    if (is_ar) {
        engine::Texture2DPtr filled = vfs.Get<engine::Texture2D>("filled_" + currentOption);
        if (!filled || !numberImageAr) {
            engine::Debug::LogError("<" + activityCode + "> no reward filled_" + currentOption);
            return;
        }
        numberImageAr->texture = filled;
        numberImageAr->gameObject()->SetActive(true);
        return;
    }
    engine::ObjectTemplatePtr dancing = vfs.Get<engine::ObjectTemplate>("dancing_number_" + currentOption);
    engine::GameObject* number = dancing ? engine::ObjectTemplates::Instantiate(*dancing) : nullptr;
    if (!number) {
        engine::Debug::LogError("<" + activityCode + "> no reward dancing_number_" + currentOption);
        return;
    }
    if (camLoader) camLoader->PutObjectInCamera(number);
}

void PK3_MKV_TN5::DestroyNumber3D() {
    if (is_ar) {
        if (numberImageAr) numberImageAr->gameObject()->SetActive(false);
    } else if (camLoader) {
        camLoader->DestroyObjectInCamera();
    }
}

// Only the second byte varies: '7' gives D9 A7, which is U+0667. The range check keeps that byte
// between A0 and A9.
std::string PK3_MKV_TN5::GetNumberArabic(char c) {
    if (c < '0' || c > '9') return "";
    // U+0660 + n in UTF-8: D9 A0 + n.
    return std::string{static_cast<char>(0xD9), static_cast<char>(0xA0 + (c - '0'))};
}

float PK3_MKV_TN5::ShowReward() {
    PutNumber3D();
    PlayNumber();
    return 2.0f;
}

}  // namespace vandoria
