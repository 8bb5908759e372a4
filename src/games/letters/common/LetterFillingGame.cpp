/*
 * Runs the letter-filling round from the first instruction to the finish view. Start prepares the
 * resources, letter list and bar, then PlayIntro leads to SetNewOption, which picks the letter and
 * starts the help-me routine that puts it in the world. The filled letter calls back into
 * OnLetterFilled, which counts it and ends by showing the Next button. Drags and wrong drops
 * arrive as static flags that Update polls and clears. The host, bar and most scene parts may be
 * absent, so they are tested before use.
 */
#include "games/letters/common/LetterFillingGame.h"

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/rounds/RoundLocator.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/ArabChars.h"
#include "games/letters/common/FillLetterTemplates.h"
#include "widgets/fillletter/DragToFillLetter.h"

namespace vandoria {

ENGINE_COPYABLE(LetterFillingGame);

using engine::AudioClipPtr;
using engine::GameObject;
namespace Wait = engine::Wait;

namespace {
ActivityManager* Host() { return ActivityManager::instance; }
// Null without a host or when the host has no bar; callers test the result.
ActivityBar* Bar() { return Host() && Host()->bar ? Host()->bar.get() : nullptr; }
constexpr const char* HELP_ME = "companion_help_me_fill_letter";
constexpr const char* DRAG_MATERIALS = "companion_drag_materials_fill";
}  // namespace

// The brush must stay last: CreateElementsToFillLetters splits it off by position, and the last
// slot is the one hidden at first.
const std::vector<std::string>& LetterFillingGame::ElementNames() {
    static const std::vector<std::string> names = {"letter_element_seed_1", "letter_element_seed_2",
                                                   "letter_element_stick",  "letter_element_seed_3",
                                                   "letter_element_leaf",   "letter_element_brush"};
    return names;
}

void LetterFillingGame::Awake() {
    LetterRoundGame::Awake();  // the banner turns white
    if (canvasGroupButtonNext) buttonNext = canvasGroupButtonNext->GetComponent<engine::Button>();
    // The scene builder normally sets the widget already; this covers a game object that carries
    // it without the reference.
    if (!fillLetterWithElementsDynamic) fillLetterWithElementsDynamic = GetComponent<FillLetterWithElementsDynamic>();
    // The callback tests a Ref before using the game, since the widget may call it when the game
    // is gone.
    engine::Ref<LetterFillingGame> self(this);
    if (fillLetterWithElementsDynamic)
        fillLetterWithElementsDynamic->dropSpaceFullAction = [self] {
            if (self) self->PlaySpaceFullSound();
        };
    FillLetterTemplates::Register();
}

void LetterFillingGame::BuildLocator() {
    if (lowerCase) {
        // Built-in resources only, whatever the bundle manager holds.
        const std::string lang = RoundLocator::Lang();
        vfs = VFS("AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                  std::string("AssetBundle/Letters/Images Filled/Lower/Prefabs/"),
                  "AssetBundle/Letters/Sounds/" + lang + "/");
        return;
    }
    LetterRoundGame::BuildLocator();
}

// The order matters: the locator must exist before materials are fetched, and the letter list
// before the bar is told its length.
void LetterFillingGame::Start() {
    ActivityManager* host = Host();
    LearningActivity::Start();  // the congratulation clips
    BuildLocator();
    // In lower case the scene builder has placed the materials before activation.
    if (!lowerCase) CreateElementsToFillLetters();
    if (host && !lowerCase) host->PlayTimer();
    // The letter is static, so a previous activity's value would survive; clearing it makes
    // HasLetter false until the first round.
    currentOption = std::string(1, '\0');
    PrepareOptionToDisplay();
    if (ActivityBar* bar = Bar()) bar->SetInfo(static_cast<int>(optionToDisplay.size()), false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(activityCode, false);
        if (!lowerCase) host->InitAttemps(activityCode, false);
    }
    ShowButtonAndCheckmark(false);
    if (banner) banner->PutInTop();
    if (buttonNext) {
        engine::Ref<LetterFillingGame> self(this);
        buttonNext->onClick.AddListener([self] {
            if (self) self->NextOption();
        });
    }
    PrepareInstructions();
    if (host) host->PrepareCongratsCompanion();
    StartCoroutine(PlayIntro());
    // Also static: a drag left over from earlier would hide the hint hand in the first frame.
    FillLetterWithElementsDynamic::draggedElement = false;
    if (!lowerCase) {
        engine::Camera* main = engine::Camera::main();
        PlayOn(main ? main->GetComponent<engine::AudioSource>() : nullptr, vfs.Get<engine::AudioClip>("Insert-Quarter"),
               "Insert-Quarter");
    }
}

// Each flag is cleared as it is handled, so several wrong drops between two frames count as one
// answer.
void LetterFillingGame::Update() {
    if (FillLetterWithElementsDynamic::draggedElement) {
        if (handHint) handHint->HideHand();
        FillLetterWithElementsDynamic::draggedElement = false;
    }
    if (DragToFillLetter::droppedWrongSpace) {
        DragToFillLetter::droppedWrongSpace = false;
        if (handHint) handHint->EnableAgainHint();
        // A drop before the first letter has no question to belong to, so it brings back the hint
        // without being reported.
        if (!lowerCase && HasLetter()) ReportAnswer(false);
    }
}

// Shuffles the five natural materials and then appends the brush, which therefore lands in slot 5,
// the hidden one. A missing template leaves its own slot empty without shifting the others.
void LetterFillingGame::CreateElementsToFillLetters() {
    std::vector<std::string> names(ElementNames().begin(), ElementNames().end() - 1);
    ActivityManager::DisorderOptions(names);
    names.push_back(ElementNames().back());
    for (size_t i = 0; i < names.size() && i < SLOTS; ++i) {
        engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(names[i]);
        if (!t) {
            engine::Debug::LogWarning("<" + activityCode + "> NULL element " + names[i]);
            continue;
        }
        PlaceElement(*t, i);
    }
}

void LetterFillingGame::PlaceElement(const engine::ObjectTemplate& t, size_t slot) {
    // Slots count from 0 to 5; an index beyond that, or a slot without a transform, is ignored.
    if (slot >= SLOTS || !elementsToFillSpaces[slot]) return;
    GameObject* element = engine::ObjectTemplates::Instantiate(t);
    if (!element) return;
    element->transform()->SetParent(elementsToFillSpaces[slot].get(), false);
    // Zeroed after parenting, so the material sits exactly on its slot wherever the template had
    // put it.
    element->transform()->localPosition = engine::Vector3::zero();
    element->transform()->localRotation = engine::Quaternion::identity();
    if (auto* drag = element->GetComponent<DragToFillLetter>()) {
        if (elementsShadows[slot]) drag->shadow = elementsShadows[slot]->gameObject();
        drag->fillLetterWithElementsDynamic = fillLetterWithElementsDynamic;
        drag->elementsToDrag = elementsToDrag;  // made before it had a parent
    }
}

void LetterFillingGame::PrepareOptionToDisplay() {
    // Lower case has no Arabic groups of its own here: Arabic falls through to the English ones.
    if (DataManager::lang == LANGUAGE::ES)
        options = optionsES;
    else if (DataManager::lang == LANGUAGE::AR && !lowerCase)
        options = optionsAR;
    else
        options = optionsEN;
    optionToDisplay.clear();
    for (size_t g = 0; g < options.size(); ++g) {
        ActivityManager::DisorderOptions(options[g]);
        // Shuffling and then taking the front gives distinct letters. The count is held between 0
        // and the group's size. With 2, 2, 1, 1 the English list has two letters from A to G, two
        // from H to N, one from O to T and one from U to Z, in that order.
        const size_t take = std::min(options[g].size(), static_cast<size_t>(std::max(0, lettersByGroup[g])));
        optionToDisplay.insert(optionToDisplay.end(), options[g].begin(), options[g].begin() + take);
    }
}

engine::Routine LetterFillingGame::PlayIntro() {
    AudioClipPtr intro = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
    const float length = PlayOn(audioSource.get(), intro, "intro");
    if (banner) {
        std::string text = DataManager::GetTextActivities(instructionKeys.empty() ? "" : instructionKeys[0]);
        if (!lowerCase) text = ArabChars::Handle(text);
        banner->SetDobleLineSize(text);
        banner->ShowMessage(0, false);
    }
    // The first round starts after the introduction's length has passed, so the two instructions
    // do not overlap.
    co_await Wait::Seconds(length);
    SetNewOption();
}

// indexOpt is the position of the next letter to play and grows only when a round starts. The bar,
// when there is one, decides whether the activity is finished.
void LetterFillingGame::SetNewOption() {
    ActivityManager* host = Host();
    ActivityBar* bar = Bar();
    const bool listDone = indexOpt >= static_cast<int>(optionToDisplay.size());
    // Without a bar (no host) the list alone decides.
    const bool finished = bar ? bar->Finish() : listDone;
    if (!finished && listDone) {
        // More rounds to win than letters: nothing left to play (no wrap).
        engine::Debug::LogWarning("<" + activityCode + "> no letter left for round " + std::to_string(indexOpt + 1));
        return;
    }
    if (!finished) {
        // The index still belongs to the round being started, so 2 means the third letter.
        if (indexOpt == 2 && elementsToDrag) elementsToDrag->Enable6thElement();
        currentOption = optionToDisplay[static_cast<size_t>(indexOpt)];
        // Lower case starts the timer for each letter; upper case started it once in Start.
        if (lowerCase && host) host->PlayTimer();
        // A routine still waiting from the round before would otherwise go on to place a letter of
        // its own.
        if (helpMeFillLetterSound) StopCoroutine(helpMeFillLetterSound);
        helpMeFillLetterSound = StartCoroutine(PlayHelpMeFillLetter());
        ++indexOpt;
    } else if (host) {
        host->DisplayFinishView();
    }
}

// Draws one of two instructions, removes the old letter, and brings in the new one once the
// instruction's length has passed.
engine::Routine LetterFillingGame::PlayHelpMeFillLetter() {
    result = engine::Random::Range(0, 2);
    SetTextIntruction();
    // A result of 1 takes clip 2 with the drag-materials text; otherwise clip 1 goes with the
    // help-me text.
    const size_t clip = result == 1 ? 2 : 1;
    AudioClipPtr instruction = clip < instructionsCompanion.size() ? instructionsCompanion[clip] : nullptr;
    const float length = PlayOn(audioSource.get(), instruction, result == 1 ? DRAG_MATERIALS : HELP_ME);
    // Cleared before the wait, so no letter is referenced while the instruction plays.
    if (letterToFillObj) engine::Destroy(letterToFillObj.get());
    letterToFillObj = nullptr;
    letterToFill = nullptr;
    co_await Wait::Seconds(length);
    SetLetter();
    PlayLetter();
}

void LetterFillingGame::SetTextIntruction() {
    if (!banner) return;
    std::string text;
    // The Arabic text does not change with `result` and leaves out the letter; the other languages
    // append it.
    if (DataManager::lang == LANGUAGE::AR)
        text = DataManager::GetTextActivities(HELP_ME);
    else
        text = DataManager::GetTextActivities(result == 1 ? DRAG_MATERIALS : HELP_ME) + " " + currentOption;
    banner->SetDobleLineSize(text);
    banner->ShowMessage(3.0f + HeldLength(audioSource.get()), false);
}

// Looks up the letter's template, moves the new object under the world and connects it to the
// round and the widget. If there is no usable template, letterToFill stays null and the round
// waits.
void LetterFillingGame::SetLetter() {
    const std::string name = LetterName();
    engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(name);
    GameObject* letter = t ? engine::ObjectTemplates::Instantiate(*t) : nullptr;
    auto* fill = letter ? letter->GetComponentInChildren<LetterToFill>() : nullptr;
    if (!fill) {
        // Nothing to fill: the round waits and the exit still leaves.
        engine::Debug::LogWarning("<" + activityCode + "> no letter template " + name);
        if (letter) engine::Destroy(letter);
        return;
    }
    // Read before the parent changes, then applied as the local position, so the template's
    // coordinates count from the world object.
    const engine::Vector3 at = letter->transform()->position();
    if (world) letter->transform()->SetParent(world->transform(), false);
    letter->transform()->localPosition = at;
    letter->transform()->localRotation = engine::Quaternion::identity();
    letterToFillObj = letter;
    letterToFill = fill;
    fill->difficult = difficult;
    // Applies to upper case with the bundle manager running: an outline 512 wide is doubled, one
    // 513 wide keeps its size.
    if (!lowerCase && ABManager::instance && fill->outline && fill->outline->sprite &&
        fill->outline->sprite->rect.width <= 512)
        fill->outline->transform()->localScale = engine::Vector3(2, 2, 2);
    engine::Ref<LetterFillingGame> self(this);
    fill->onEndFilling = [self] {
        if (self) self->OnLetterFilled();
    };
    if (fillLetterWithElementsDynamic) {
        fillLetterWithElementsDynamic->SetLetterToFill(fill);
        fillLetterWithElementsDynamic->ResetLastElementRepetitions();
    }
    // The hint is started with a new letter only while the hand has not been shown yet.
    if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHintDrag(1));
}

void LetterFillingGame::PlayLetter() {
    const std::string name = LetterName();
    PlayOn(audioSource.get(), vfs.Get<engine::AudioClip>(name), "letter " + name);
}

std::string LetterFillingGame::LetterName() const {
    if (currentOption == "Ñ") return "NN";
    if (currentOption == "ñ") return "nn";
    return currentOption;
}

// The name used in reports, which can differ from the asset name. Arabic capitals use the similar
// Latin identifier, or their own code when there is none; a capital Ñ gives "NN", while a
// lower-case ñ stays as it is.
std::string LetterFillingGame::OptionSlug() const {
    if (!lowerCase && DataManager::lang == LANGUAGE::AR)
        return engine::Ascii::ToUpper(ArabChars::GetAlphabetSimilarID(currentOption).value_or(currentOption));
    return lowerCase ? currentOption : LetterName();
}

// Upper case plays the success sound and reports a right answer; lower case sends only the card
// question.
void LetterFillingGame::OnLetterFilled() {
    ActivityManager* host = Host();
    if (lowerCase) {
        if (host) host->SetOptionInCard(true, CARD, OptionSlug(), true);
    } else {
        if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
        ReportAnswer(true);
    }
    StartCoroutine(DisplayLetterFilled());
    // Counted now, well before the Next button appears, so the next SetNewOption asks a bar that
    // includes this letter.
    if (ActivityBar* bar = Bar()) bar->Increase();
}

// Shows the checkmark for 2 seconds, then its circle for 1.5, so Next appears after 3.5 seconds.
// `displaying` stays true for that whole time.
engine::Routine LetterFillingGame::DisplayLetterFilled() {
    displaying = true;
    PlayLetter();
    if (animCheckmark) animCheckmark->SetAnimToTarget();
    ShowCheckmarkCorrect(true);
    co_await Wait::Seconds(2.0f);
    if (ActivityManager* host = Host()) host->PlayCongratsSound();
    if (animCheckmark) animCheckmark->SetAnimToOrigin();
    if (animCheckmarkCircle) animCheckmarkCircle->SetAnimToTarget();
    ShowCheckmarkCircle(true);
    co_await Wait::Seconds(1.5f);
    ShowNextButton(true);
    displaying = false;
}

void LetterFillingGame::PlaySpaceFullSound() {
    // Instruction 3 is the full-space one; with a shorter list the clip is null.
    AudioClipPtr full = instructionsCompanion.size() > 3 ? instructionsCompanion[3] : nullptr;
    PlayOn(audioSource.get(), full, "space full");
}

}  // namespace vandoria
