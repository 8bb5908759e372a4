/*
 * Runs the animal counting game as a chain of coroutines. Start plays the instruction, NewLevel
 * sets the ranges, and NewOption builds a question whose voices and buttons ShowOptionCR then
 * presents in turn. A touched button comes back through AnswerStep, and a right answer leads by
 * way of GoNextOptionCR to the next question, the next level or the finish view. The options and
 * values_ lists run in parallel by index, and one audio source carries the instruction, the
 * questions and the numbers.
 */
#include "games/logic/PK3_MLN_SN5/PK3_MLN_SN5.h"

#include <algorithm>
#include <functional>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Button.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "activity/rounds/RoundSounds.h"
#include "activity/host/GameShortcuts.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/logic/PK3_MLN_SN5/AnimalClick.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_MLN_SN5);
// The constant exists for its initialiser, which makes the declaration during static
// initialisation; nothing reads it, hence maybe_unused.
[[maybe_unused]] static const bool engineCopyable_AnimalClick =
    engine::DeclareCopy<PK3_MLN_SN5::AnimalClick>("PK3_MLN_SN5::AnimalClick");

using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

// The length is compared first because the subtraction is unsigned: with a shorter s it would wrap
// round and compare would throw.
bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

// The clip is handed to the source once, here, so it must be set before the first update.
// GetAnimalPrefab does so right after adding the component.
void PK3_MLN_SN5::AnimalClick::Start() {
    auto* source = gameObject()->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->clip = clip;
    audioSource = source;
}

void PK3_MLN_SN5::AnimalClick::OnMouseDown() {
    // The source is missing until Start has run, and the clip may be missing altogether; a touch
    // is then silent.
    if (audioSource && audioSource->clip) audioSource->Play();
}

// The result is a key suffix, for texts and clips alike: in Spanish "jirafa" gives "_f" and so
// leads to "companion_how_many_f". The test is case-sensitive.
std::string PK3_MLN_SN5::LangModifier(const std::string& word) {
    if (DataManager::lang != LANGUAGE::ES) return "";
    return EndsWith(word, "a") || EndsWith(word, "as") ? "_f" : "";
}

void PK3_MLN_SN5::Awake() {
    // A banner set by the scene wins. The ViewManager's companion is taken only if it has the
    // right type; otherwise banner stays null, and the later uses check for that.
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    if (banner) banner->SetBannerWhite();
}

void PK3_MLN_SN5::Start() {
    const std::string lang = RoundLocator::Lang();
    // The search paths contain the language, so they are built once it is known and before the
    // first Get below.
    RoundLocator::Build(vfs,
                        {"AssetBundle/S1G7_LIE_ANV/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                         "AssetBundle/Sounds/Value Words/" + lang + "/"},
                        {"AssetBundle/Experiences/Models/"});
    instruction_ = vfs.Get<engine::AudioClip>("companion_intro_help_me_how_many_animals");
    instructionsCompanion = {instruction_};
    ActivityManager* host = ActivityManager::instance;
    if (host) host->PrepareCongratsCompanion();
    if (banner) banner->PutInTop();
    for (auto& o : options)
        if (o) o->gameObject()->SetActive(false);
    // These limits belong to the seven entries of animals, indices 0 to 6; a list of another
    // length needs other limits here.
    animalIndexGenerator.SetLimits(0, 6);
    if (host) {
        // Six is two levels times QUESTIONS_PER_LEVEL, and GoNextOptionCR raises the bar once per
        // right answer, so the three have to change together.
        if (host->bar) host->bar->SetInfo(6, false);
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        host->PlayTimer();
    }
    StartCoroutine(PlayHowManyAnimals());
}

engine::Routine PK3_MLN_SN5::PlayHowManyAnimals() {
    if (audioSource && instruction_) {
        audioSource->clip = instruction_;
        audioSource->Play();
    }
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities("companion_intro_help_me_how_many_animals"));
        banner->ShowMessage(0, false);
    }
    const float length = Length(instruction_);
    // The wait follows the clip's length and not the source's state, so the first level also
    // starts when there is no audio source to play it.
    co_await Wait::Seconds(length);
    NewLevel();
}

// Starts the level given by levelid and counts its questions from 0 again. Levels 0 and 1 differ
// in the limits for the asked count and for the total on screen; any higher levelid ends the game.
// The largest total, 6, is also the last index of arrangement.
void PK3_MLN_SN5::NewLevel() {
    optionid = 0;
    if (levelid == 0) {
        animalNumberGen.SetLimits(1, 3);
        minAnimals = 2;
        maxAnimals = 4;
    } else if (levelid == 1) {
        animalNumberGen.SetLimits(0, 5);
        minAnimals = 4;
        maxAnimals = 6;
    } else {
        if (banner) banner->HideMessageNow();
        if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
        return;
    }
    NewOption();
}

// Tries the bare name first and then the nested path, such as "wolf/Models/wolf". Returns null
// when no template is found or it can't be instantiated, so callers must check. An AnimalClick
// already on the template is reused, to avoid two of them on one animal.
GameObject* PK3_MLN_SN5::GetAnimalPrefab(int i) {
    const std::string& id = animals[static_cast<size_t>(i)];
    engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(id, true, true);
    if (!t) t = vfs.Get<engine::ObjectTemplate>(id + "/Models/" + id);
    if (!t) return nullptr;
    GameObject* go = engine::ObjectTemplates::Instantiate(*t);
    if (!go) return nullptr;
    auto* click = go->GetComponent<AnimalClick>();
    if (!click) click = go->AddComponent<AnimalClick>();
    click->clip = vfs.Get<engine::AudioClip>("name_" + id);
    return go;
}

std::string PK3_MLN_SN5::QuestionText() const {
    const std::string& id = animals[static_cast<size_t>(choosed)];
    const std::string name = DataManager::GetTextNameCharacter(id);
    // The ending of the singular name picks the form of "how many", while the sentence itself
    // shows the plural, found under a key such as "wolf_s".
    std::string first = DataManager::GetTextActivities("companion_how_many" + LangModifier(name));
    std::string last = DataManager::GetTextActivities("companion_are_there");
    const std::string plural = engine::Ascii::ToLower(DataManager::GetTextNameCharacter(id + "_s"));
    // In Arabic the two phrases change places around the animal's name.
    if (DataManager::lang == LANGUAGE::AR) std::swap(first, last);
    return first + " " + plural + " " + last;
}

engine::AudioClipPtr PK3_MLN_SN5::NumberClip(const std::string& shown, int value) {
    // The shown text first; Arabic shows other digits than the clips' decimal names.
    if (auto clip = vfs.Get<engine::AudioClip>(shown, true, true)) return clip;
    return vfs.Get<engine::AudioClip>(std::to_string(value));
}

// Gives -1 for a button that is not in the list. Both sizes are tested because values_ stays empty
// until the first question is built.
int PK3_MLN_SN5::ValueOf(const OptionTextual* button) const {
    for (size_t i = 0; i < options.size() && i < values_.size(); ++i)
        if (options[i].get() == button) return values_[i];
    return -1;
}

void PK3_MLN_SN5::SetButtonsEnabled(bool on) {
    for (auto& o : options)
        if (o)
            if (auto* b = o->GetComponent<engine::Button>()) b->interactable = on;
}

// Builds one question: clears the last one, draws the species and counts, numbers the buttons,
// places the animals hidden, and starts ShowOptionCR. The buttons are left hidden and disabled for
// that coroutine to bring out.
void PK3_MLN_SN5::NewOption() {
    if (camera && !backgroundColors.empty()) {
        camera->backgroundColor = backgroundColors[static_cast<size_t>(backgColorId)];
        backgColorId = (backgColorId + 1) % static_cast<int>(backgroundColors.size());
    }
    for (auto& a : currentAnimals)
        if (a) engine::Destroy(a.get());
    currentAnimals.clear();
    for (auto& o : options)
        if (o) o->gameObject()->SetActive(false);

    choosed = animalIndexGenerator.GetNext();
    // nchoosed is the static shared count, so this also changes what readers outside the game
    // object see.
    nchoosed = animalNumberGen.GetNext();
    // At least one animal of another kind is always added, and the total aims at the level's
    // range. With a count of 3 in level 0, lo is max(1, 2 - 3) = 1 and hi is 4 - 3 = 1, so the
    // total is 4 without a random draw.
    const int lo = std::max(1, minAnimals - nchoosed), hi = maxAnimals - nchoosed;
    nanimals = nchoosed + (lo >= hi ? lo : engine::Random::Range(lo, hi));
    // The total is used as an index into arrangement below, so it may not pass its last entry.
    nanimals = std::min(nanimals, static_cast<int>(arrangement.size()) - 1);

    // Number buttons: 0 to 4 in a random order; the count forced onto one when not among them.
    const std::vector<int> perm = MathUtils::RandomPermut(5);
    values_.assign(options.size(), 0);
    bool anyRight = false;
    for (size_t i = 0; i < options.size(); ++i) {
        values_[i] = i < perm.size() ? perm[i] : static_cast<int>(i);
        anyRight |= values_[i] == nchoosed;
    }
    // Without this a question could have no right button. With values 3, 0, 4, 1, 2 and a count of
    // 5, one random button, say the third, changes to 5.
    if (!anyRight && !options.empty())
        values_[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(options.size())))] = nchoosed;
    for (size_t i = 0; i < options.size(); ++i) {
        OptionTextual* o = options[i].get();
        if (!o) continue;
        o->correct = values_[i] == nchoosed;
        if (o->text) o->text->text = DataManager::GetArabicString(std::to_string(values_[i]));
    }

    // The animals: the asked species first, then others.
    for (int k = 0; k < nchoosed; ++k)
        if (GameObject* a = GetAnimalPrefab(choosed)) currentAnimals.push_back(a);
    while (static_cast<int>(currentAnimals.size()) < nanimals) {
        int other = animalIndexGenerator.GetNext();
        // Another animal of the asked species would make the count wrong, so such draws are
        // repeated, at most 64 times. After that the next species is taken, wrapping round: 6
        // gives (6 + 1) % 7 = 0.
        for (int guard = 0; other == choosed && guard < 64; ++guard) other = animalIndexGenerator.GetNext();
        if (other == choosed) other = (choosed + 1) % static_cast<int>(animals.size());
        // A failed load ends the filling, as trying again might never finish; the question then
        // has fewer animals than nanimals.
        if (GameObject* a = GetAnimalPrefab(other))
            currentAnimals.push_back(a);
        else
            break;
    }

    // Placement on the slots, each animal's bounds centred on its slot.
    const std::vector<float>& slots = arrangement[static_cast<size_t>(nanimals)];
    const float sizeFactor = slots.empty() ? 1.0f : slots.back();
    // The shuffle keeps the asked species, which comes first in currentAnimals, from always taking
    // the first slots.
    const std::vector<int> order = MathUtils::RandomPermut(static_cast<int>(currentAnimals.size()));
    const Vector3 centre = domain ? domain->transform()->position() : Vector3::zero();
    const Vector3 size = domain ? domain->size : Vector3::one();
    for (size_t i = 0; i < currentAnimals.size(); ++i) {
        GameObject* a = currentAnimals[i].get();
        const size_t k = static_cast<size_t>(order[i]);
        // The last entry is the size factor and not a coordinate. For three animals the list has
        // seven entries: k = 2 reads entries 4 and 5, while k = 3 would be skipped.
        if (2 * k + 1 >= slots.size()) continue;
        // With the scene's rectangle, 2.6 by 1.4 around (0, 0.3, 3.6), the slot (0.5, 0) lands at
        // (1.3, 0.3, 3.6).
        const Vector3 slot(slots[2 * k] * size.x + centre.x, slots[2 * k + 1] * size.y + centre.y, centre.z);
        a->transform()->SetPosition(slot);
        const engine::Bounds bounds = SceneUtils::ComputeBounds(a->transform());
        // Multiplies the template's own scale: by 1.4 for up to four animals, and by 1.4 * 0.7 =
        // 0.98 for five or six.
        a->transform()->localScale = a->transform()->localScale * (scaleFactor * sizeFactor);
        a->transform()->SetPosition(a->transform()->position() + (slot - bounds.center));
        a->transform()->Rotate(Vector3(0.0f, animalRotY, 0.0f));
        a->SetActive(false);
    }

    if (banner) {
        banner->SetDobleLineSize(QuestionText());
        banner->ShowMessage(0, false);
        banner->PutInTop();
    }
    ++questionsShown;
    // This starts before the buttons get their clips below. That works because ShowOptionCR first
    // waits through three PlayAudioCR calls, each at least 0.15 seconds long, before it reads
    // them.
    StartCoroutine(ShowOptionCR());

    engine::Ref<PK3_MLN_SN5> self(this);
    for (size_t i = 0; i < options.size(); ++i) {
        OptionTextual* o = options[i].get();
        if (!o) continue;
        o->audioClip = NumberClip(o->text ? o->text->text : std::to_string(values_[i]), values_[i]);
        engine::Ref<OptionTextual> button(o);
        // The callback is kept by the button, so it holds checked references and answers false
        // once the game or the button is gone.
        o->onSelect = [self, button] { return self && button ? self->AnswerStep(button.get()) : false; };
        o->gameObject()->SetActive(false);
        if (auto* b = o->GetComponent<engine::Button>()) b->interactable = false;
        o->ResetState();
    }
    if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHint(1));
}

// Shows the animals 0.4 seconds apart while the question is being spoken. The list is read afresh
// by index after each wait, so no iterator has to survive one.
engine::Routine PK3_MLN_SN5::DisplayAnimals() {
    for (size_t i = 0; i < currentAnimals.size(); ++i) {
        if (GameObject* a = currentAnimals[i].get()) a->SetActive(true);
        co_await Wait::Seconds(0.4f);
    }
}

// Returns when the clip has ended, plus a short pause that separates it from the next one. Without
// a clip or a source only the pause remains, so a missing recording doesn't hold up the question.
engine::Routine PK3_MLN_SN5::PlayAudioCR(engine::AudioClipPtr clip) {
    if (audioSource && clip) {
        audioSource->clip = clip;
        audioSource->Play();
        engine::Ref<engine::AudioSource> voice = audioSource;
        std::function<bool()> speaking = [voice] { return voice && voice->isPlaying(); };
        co_await Wait::While(speaking);
    }
    co_await Wait::Seconds(0.15f);
}

engine::Routine PK3_MLN_SN5::ShowOptionCR() {
    StartCoroutine(DisplayAnimals());
    const std::string& id = animals[static_cast<size_t>(choosed)];
    const std::string name = DataManager::GetTextNameCharacter(id);
    // Clips and waits go through locals: no temporary with a destructor in a co_await operand.
    const engine::AudioClipPtr howMany = vfs.Get<engine::AudioClip>("companion_how_many" + LangModifier(name));
    const engine::AudioClipPtr plural = vfs.Get<engine::AudioClip>("name_" + id + "_s");
    const engine::AudioClipPtr areThere = vfs.Get<engine::AudioClip>("companion_are_there");
    co_await PlayAudioCR(howMany);
    co_await PlayAudioCR(plural);
    co_await PlayAudioCR(areThere);
    engine::Ref<engine::AudioSource> voice = audioSource;
    std::function<bool()> speaking = [voice] { return voice && voice->isPlaying(); };
    co_await Wait::While(speaking);
    // Each button appears and says its number before the next one comes. They stay disabled until
    // all have spoken, so no answer can interrupt the sequence.
    for (size_t i = 0; i < options.size(); ++i) {
        OptionTextual* o = options[i].get();
        if (!o) continue;
        o->gameObject()->SetActive(true);
        o->SetUIOptionNormal();
        const engine::AudioClipPtr clip = o->audioClip;
        co_await PlayAudioCR(clip);
    }
    for (auto& o : options)
        if (o) o->handHint = handHint;
    SetButtonsEnabled(true);
}

engine::Routine PK3_MLN_SN5::PlayLater(engine::AudioClipPtr clip, float delay) {
    co_await Wait::Seconds(delay);
    // The source is checked after the wait, since it may have gone in the meantime. Setting the
    // clip replaces whatever this shared source was playing.
    if (audioSource && clip) {
        audioSource->clip = clip;
        audioSource->Play();
    }
}

// Both outcomes say the touched number 0.4 seconds later, after the right or wrong sound has
// begun. A wrong touch does not disable the buttons here, so the child can try again.
bool PK3_MLN_SN5::AnswerStep(OptionTextual* button) {
    if (button->correct) {
        if (rightAudio) rightAudio->Play();
        // Disabled before the coroutine starts: a second touch during its 0.7 + 1.7 = 2.4 seconds
        // of waiting would start another one and count the question twice.
        SetButtonsEnabled(false);
        StartCoroutine(GoNextOptionCR());
    } else if (wrongAudio) {
        wrongAudio->Play();
    }
    StartCoroutine(PlayLater(button->audioClip, 0.4f));
    return true;
}

engine::Routine PK3_MLN_SN5::GoNextOptionCR() {
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->Increase();
    co_await Wait::Seconds(0.7f);
    PlayNextCongrat(banner.get());
    co_await Wait::Seconds(1.7f);
    ++optionid;
    // After the third right answer the level goes up, and NewLevel sets optionid back to 0. When
    // levelid reaches 2, NewLevel shows the finish view.
    if (optionid >= QUESTIONS_PER_LEVEL) {
        ++levelid;
        NewLevel();
    } else {
        NewOption();
    }
}

}  // namespace vandoria
