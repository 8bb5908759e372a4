/*
 * Supplies the shared vowel-peeling game with lower-case letters and bundle assets. Start readies
 * the host, the instruction clip and the dictionary, then shuffles the vowels and sets the first
 * one. From then on the overrides answer from two pieces of inherited state: currentOption gives
 * the letter's pictures and sound, idCharacter the word, its clip and its model.
 */
#include "games/letters/PK3_LLV_DVL/PK3_LLV_DVL.h"

#include "engine/core/Ascii.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_LLV_DVL);

namespace Ascii = engine::Ascii;

namespace {
// A language's bundle as the manager keeps it: the set's entry with "*" for the language
// ("sounds/letters/*" holds "sounds/letters/es" in Spanish).
constexpr const char* LANG = "*";

// Without a bundle manager each lookup gives null, the same answer as for an asset with no id.
template <class T>
std::shared_ptr<T> FromBundle(const std::string& bundle, const std::string& name) {
    return ABManager::instance ? ABManager::instance->GetAsset<T>(bundle, name) : nullptr;
}
}  // namespace

PK3_LLV_DVL::PK3_LLV_DVL() {
    activityCode = CODE;
    cardPrefix = "UAC_TTTT";
    instructionKeys = {"companion_draw_letter"};
}

void PK3_LLV_DVL::Start() {
    // In debug the manager has to be created before the first FromBundle call below, or the
    // instruction clip would come back null.
    if (debug && !ABManager::instance) engine::GameObject::Create("ABManager")->AddComponent<ABManager>();
    if (ABManager::instance) ABManager::instance->PrintBundles();
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->SetInfo(static_cast<int>(options.size()), false);
    instructionsCompanion = {
        FromBundle<engine::AudioClip>(std::string("scenes/activity/pk3_llv_dvl/sounds/") + LANG, instructionKeys[0])};
    if (DataManager::instance) DataManager::instance->PrepareDictionaryCharactersIDs();
    ShowButtonAndCheckmark(false);
    PlaceWordBar(false);
    if (host) host->PrepareCongratsCompanion();
    // The order is mixed before SetNewOption, so that the first vowel is set after the shuffle.
    ShuffleOptions();
    SetNewOption();
    // Start may run again on the same object; the flag keeps the callbacks from being bound twice
    // and firing double.
    if (!callbacksBound_) {
        BindCallbacks();
        callbacksBound_ = true;
    }
    if (host) host->PlayTimer();
}

void PK3_LLV_DVL::ShuffleOptions() { ActivityManager::DisorderStringOptions(options); }

// The option may be in either case: "A" and "a" both give a name ending in "lowercase_a".
std::string PK3_LLV_DVL::FillName() const {
    return "activity_lin_template_letter_fill_lowercase_" + Ascii::ToLower(currentOption);
}

std::string PK3_LLV_DVL::OutlineName() const {
    return "activity_lin_template_letter_outline_lowercase_" + Ascii::ToLower(currentOption);
}

engine::Texture2DPtr PK3_LLV_DVL::Picture(const std::string& name, bool outline) {
    return FromBundle<engine::Texture2D>(outline ? "sprites/letters/outline" : "sprites/letters/fill", name);
}

// The letters' bundle names its clips in lower case ("a").
engine::AudioClipPtr PK3_LLV_DVL::VowelClip() {
    return FromBundle<engine::AudioClip>(std::string("sounds/letters/") + LANG, Ascii::ToLower(currentOption));
}

engine::AudioClipPtr PK3_LLV_DVL::WordClip() {
    if (idCharacter.empty()) return nullptr;
    return FromBundle<engine::AudioClip>("sounds/experiences/" + idCharacter + "/" + LANG, "name_" + idCharacter);
}

engine::ObjectTemplatePtr PK3_LLV_DVL::Model() {
    if (idCharacter.empty()) return nullptr;
    return FromBundle<engine::ObjectTemplate>("prefabs/experiences/" + idCharacter, idCharacter);
}

std::string PK3_LLV_DVL::Word() const { return UnicodeText::ToLower(DataManager::GetTextNameCharacter(idCharacter)); }

std::string PK3_LLV_DVL::PaintedLetter() const { return Ascii::ToLower(currentOption); }

}  // namespace vandoria
