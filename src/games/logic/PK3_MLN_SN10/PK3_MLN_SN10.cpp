/*
 * Plays a counting game on top of RoundFlow: a number of models is shown and the player picks the
 * card with that number. PrepareOptions draws the list of counts, and BuildOption turns one entry
 * into a set of cards, their layout and a filling grid in MatrixObject. A card press stores the
 * card in the shared cardTouched, and TouchCard compares its name with currentOption and hands
 * over to RightAnswer or WrongAnswer. The feedback overrides animate that same card. The container
 * and the touch count are static state, so PrepareOptions clears them before options are built.
 */
#include "games/logic/PK3_MLN_SN10/PK3_MLN_SN10.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/logic/PK3_MLN_SN10/CardNumberObject.h"
#include "games/logic/PK3_MLN_SN10/MatrixObject.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_MLN_SN10);

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

PK3_MLN_SN10::PK3_MLN_SN10() {
    activityCode = CODE;
    cardSlug = "UAC_RNC";
    joinConcept = true;
    bannerBlue = true;
    instructionKeys = {"companion_intro_help_me_how_many_objects", "companion_how_many_objects_are_there"};
    // The option table, built when the component is created.
    options[0] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}};
    // Values overlap between levels: 4 is in the first two lists, and the last list repeats 1 to
    // 10, so one run may ask for the same count twice.
    options[1] = {{4, 1}, {5, 1}, {6, 1}, {7, 1}};
    options[2] = {{8, 2}, {9, 2}, {10, 2}};
    for (int v = 1; v <= 10; ++v) options[3].push_back({v, 3});
}

void PK3_MLN_SN10::Awake() {
    // The built-in folders name the language, known once the data store is up.
    const std::string lang = RoundLocator::Lang();
    // Filled before RoundFlow::Awake, so the lists are in place when the base class starts.
    builtInLocations = {"AssetBundle/PK3_MLN_SN10/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                        "AssetBundle/Numbers/Sounds/" + lang + "/"};
    commonLocations = {"AssetBundle/Experiences/Models/"};
    RoundFlow::Awake();
}

void PK3_MLN_SN10::PrepareOptions() {
    // With createdGame false, the next PutOptionsInContainer makes a new container instead of
    // laying cards into one from an earlier run.
    createdGame = false;
    container = nullptr;
    conRectTransform = nullptr;
    countChildren = 0;
    indexObject = 0;
    PrepareOptionToDisplay();
    timesToWin = static_cast<int>(optionToDisplay.size());
}

void PK3_MLN_SN10::PrepareOptionToDisplay() {
    engine::Debug::Log(">> PrepareOptionToDisplay()");
    optionToDisplay.clear();
    for (int lv = 0; lv < LEVELS; ++lv) {
        engine::Debug::Log(" = Lv " + std::to_string(lv + 1));
        const auto& list = options[static_cast<size_t>(lv)];
        std::vector<int> taken;
        // taken holds positions, not values, and a repeated draw is thrown away. In the
        // three-entry list, draws 2, 2, 0 give the counts 10 and 8. The second condition ends the
        // loop for a list shorter than OPTIONS_BY_LVS, which would otherwise draw forever.
        while (static_cast<int>(taken.size()) < OPTIONS_BY_LVS && taken.size() < list.size()) {
            const int pos = engine::Random::Range(0, static_cast<int>(list.size()));
            if (std::find(taken.begin(), taken.end(), pos) != taken.end()) continue;
            taken.push_back(pos);
            optionToDisplay.push_back(list[static_cast<size_t>(pos)]);
            engine::Debug::Log(" - Added pos: " + std::to_string(pos) + " in Lv " + std::to_string(lv) +
                               " Value: " + std::to_string(list[static_cast<size_t>(pos)].value));
        }
    }
}

void PK3_MLN_SN10::LoadClips() {
    engine::Debug::Log(">> LoadClipsNumbers()");
    // One slot per number, so a missing clip silences only its own number.
    clipsNumbers.assign(10, nullptr);
    int found = 0;
    for (int k = 1; k <= 10; ++k) {
        clipsNumbers[static_cast<size_t>(k - 1)] = vfs.Get<engine::AudioClip>(std::to_string(k));
        found += clipsNumbers[static_cast<size_t>(k - 1)] != nullptr;
    }
    engine::Debug::Log(" - Done " + std::to_string(found));
}

engine::AudioClipPtr PK3_MLN_SN10::NumberClip(int n) const {
    // Before LoadClips has run the vector is empty, so the size test makes every n return null.
    if (n >= 1 && n <= static_cast<int>(clipsNumbers.size()) && clipsNumbers[static_cast<size_t>(n - 1)])
        return clipsNumbers[static_cast<size_t>(n - 1)];
    engine::Debug::LogWarning("<" + activityCode + "> NULL number " + std::to_string(n));
    return nullptr;
}

void PK3_MLN_SN10::ShuffleMaterial() {
    ViewManager::SetColorsNumbersCards();
    if (banner) {
        banner->PutInTop();
        banner->SetBannerBlue();
    }
    // BuildOption walks objects by index, so the order left here decides which model goes with
    // which option.
    ActivityManager::DisorderStringOptions(objects);
}

void PK3_MLN_SN10::ClearOption() {
    // A missing or empty container is taken to mean that no option is up, and the grid is then
    // left alone as well.
    if (!container || container->transform()->childCount() == 0) return;
    if (matrixObjects)
        if (engine::Transform* m = matrixObjects->transform()->Find("Matrix")) engine::Destroy(m->gameObject());
    // Destroys run at the end of the frame: the old cards leave the container at once.
    const std::vector<engine::Transform*> old = container->transform()->children();
    // old is a copy, because taking a card out of the container changes its child list during the
    // loop.
    for (engine::Transform* c : old) {
        c->SetParent(nullptr, false);
        engine::Destroy(c->gameObject());
    }
}

GameObject* PK3_MLN_SN10::GetObject(const std::string& idObj) {
    engine::ObjectTemplatePtr t = vfs.Get<engine::ObjectTemplate>(idObj + "/Models/" + idObj);
    if (!t) return nullptr;
    GameObject* go = engine::ObjectTemplates::Instantiate(*t);
    if (!go) return nullptr;
    // A touch must land on the box's collider, since the box does the counting; the model's own
    // would get in the way.
    if (auto* c = go->GetComponent<engine::Collider>()) c->SetEnabled(false);
    return go;
}

GameObject* PK3_MLN_SN10::GetCard() {
    VFS builtIn("");  // built-in paths as given
    auto t = builtIn.Get<engine::ObjectTemplate>(CARD_TEMPLATE);
    if (!t) return nullptr;
    GameObject* card = engine::ObjectTemplates::Instantiate(*t);
    if (card) card->AddComponent<CardNumberObject>();
    return card;
}

void PK3_MLN_SN10::AddInfoToCard(GameObject* card, int n) {
    if (!card) return;
    const std::string name = std::to_string(n);
    // The name is the card's answer: TouchCard and CardOf compare it with the number as text, so
    // it has to stay the plain digits even if the label shows other numerals.
    card->name = name;
    engine::Transform* colour = card->transform()->Find("ColorImageCard");
    if (colour) {
        if (auto* image = colour->gameObject()->GetComponent<engine::Image>()) {
            const int group = ViewManager::GetColorNumber(name);
            if (ViewManager::instance && group < static_cast<int>(ViewManager::instance->textureColorsCards.size()))
                if (auto tex = ViewManager::instance->textureColorsCards[static_cast<size_t>(group)])
                    image->sprite = engine::Sprite::Create(tex);
        }
        if (colour->childCount() > 0)
            if (auto* label = colour->GetChild(0)->gameObject()->GetComponent<engine::Text>())
                label->text = DataManager::GetArabicString(name);
    }
    auto* behaviour = card->GetComponent<CardNumberObject>();
    if (auto* source = card->GetComponent<engine::AudioSource>()) {
        source->clip = NumberClip(n);
        if (behaviour) behaviour->audioNumber = source;
    } else {
        engine::Debug::LogError("Card not have audioSource");
    }
    if (colour && behaviour)
        if (engine::Transform* check = colour->Find("Checkmark")) {
            // Stays hidden until ShowRightFeedback calls DisplayCheckmark.
            behaviour->checkmark = check->gameObject();
            check->gameObject()->SetActive(false);
        }
    auto* trigger = card->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = card->AddComponent<engine::EventTrigger>();
    engine::Ref<CardNumberObject> touched(behaviour);
    engine::Ref<PK3_MLN_SN10> self(this);
    // The touched card is known before the answer is judged.
    trigger->Add(engine::EventTrigger::EventTriggerType::PointerDown, [touched](engine::PointerEventData&) {
        if (touched) touched->SetCardTouched();
    });
    trigger->Add(engine::EventTrigger::EventTriggerType::PointerDown, [self](engine::PointerEventData&) {
        if (self) self->TouchCard();
    });
}

void PK3_MLN_SN10::PutOptionsInContainer(int lv) {
    if (!createdGame) {
        RectTransform* holder = RectTransform::Create("ImagesOptions", transform());
        auto* own = gameObject()->GetComponent<RectTransform>();
        // The game's own canvas height; the data store's is in the shared canvas's units.
        float h = own ? own->rect().height : 0.0f;
        if (h <= 0.0f && DataManager::instance) h = DataManager::instance->height;
        holder->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
        holder->SetSizeDelta(Vector2(h / 2.0f, h / 2.0f));
        holder->SetAnchoredPosition(Vector2(0.0f, -h / 6.5f));
        // Flat on the canvas; a zero depth scale would leave the cards untouchable.
        holder->localScale = Vector3(1.0f, 1.0f, 1.0f);
        container = holder->gameObject();
        conRectTransform = holder;
        if (uiSpecialContainer) {
            uiSpecialContainer->SetParent(transform(), false);
            uiSpecialContainer->SetAsLastSibling();
            uiSpecialContainer->localPosition = Vector3::zero();
        }
        // Two percent of the container width. With h = 1000 the container is 500 wide and the
        // border 10.
        borderSizeIns = 2.0f * holder->rect().width / 100.0f;
        createdGame = true;
    }
    if (!conRectTransform) {
        engine::Debug::LogError("Container null");
        return;
    }
    // Border total taken off the height: one border for a single row, otherwise one fewer than the
    // rows. With a 500 container and border 10, two columns give cards of (500 - 10) / 2 = 245 and
    // a 3 x 3 layout gives (500 - 20) / 3 = 160.
    const float inset = numRows != 1 ? borderSizeIns * static_cast<float>(numRows - 1) : borderSizeIns;
    imgSize = (conRectTransform->rect().height - inset) / static_cast<float>(numColumns);
    if (ViewManager::instance && ViewManager::instance->IsTV()) imgSize *= 0.8f;
    const float s = imgSize, b = borderSizeIns;
    float xs[3];
    // The first two levels have two columns, set either side of the centre; with s = 245 and b =
    // 10 they sit at -127.5 and 127.5. The others have three, at -170, 0 and 170 for s = 160.
    if (lv <= 1) {
        xs[0] = -(s / 2 + b / 2);
        xs[1] = s / 2 + b / 2;
        xs[2] = s + 2 * b;
    } else {
        xs[0] = -(s + b);
        xs[1] = 0.0f;
        xs[2] = s + b;
    }
    // y is the centre of the top row and drops by s + b per row: 170, 0, -170 for three rows at s
    // = 160.
    float y = numRows == 1 ? 0.0f : numRows == 2 ? s / 1.9f : s + b;
    for (int r = 0; r < numRows; ++r, y -= s + b) {
        for (int c = 0; c < numColumns && c < 3; ++c) {
            GameObject* card = matrixOptions[static_cast<size_t>(r)][static_cast<size_t>(c)].get();
            if (!card) continue;
            card->transform()->SetParent(conRectTransform.get(), false);
            auto* rt = card->GetComponent<RectTransform>();
            if (!rt) continue;
            rt->SetSizeDelta(Vector2(s, s));
            rt->localScale = Vector3(1.0f, 1.0f, 1.0f);
            rt->SetAnchoredPosition(Vector2(xs[c], y));
            if (engine::Transform* colour = card->transform()->Find("ColorImageCard"))
                if (auto* crt = colour->gameObject()->GetComponent<RectTransform>()) crt->SetSizeDelta(Vector2(s, s));
        }
    }
}

void PK3_MLN_SN10::BuildOption(int index) {
    countChildren = 0;
    timesIncorrect = 0;
    const Opt opt = optionToDisplay[static_cast<size_t>(index)];
    currentOption = opt.value;
    // indexObject goes up by one per option and wraps at the end of the list, so with ten objects
    // and eight options no model comes back within a run. The list must not be empty.
    currentObject = objects[static_cast<size_t>(indexObject) % objects.size()];
    level = opt.lv;
    engine::Debug::Log(" = N: " + std::to_string(currentOption) + " Obj: " + currentObject +
                       " Lv: " + std::to_string(level) + " indexOpt: " + std::to_string(index));
    numRows = levelsMatrix[static_cast<size_t>(level)].nr;
    numColumns = levelsMatrix[static_cast<size_t>(level)].nc;
    matrixOptions.assign(static_cast<size_t>(numRows),
                         std::vector<engine::Ref<GameObject>>(static_cast<size_t>(numColumns)));
    // shown starts with the right number, so no other card can repeat it and just one card is
    // correct.
    std::vector<int> shown{currentOption};
    auto place = [&](int r, int c, int n) {
        GameObject* card = GetCard();
        AddInfoToCard(card, n);
        matrixOptions[static_cast<size_t>(r)][static_cast<size_t>(c)] = card;
    };
    place(engine::Random::Range(0, numRows), engine::Random::Range(0, numColumns), currentOption);
    for (int r = 0; r < numRows; ++r)
        for (int c = 0; c < numColumns; ++c) {
            if (matrixOptions[static_cast<size_t>(r)][static_cast<size_t>(c)]) continue;
            int n = 0;
            // Range leaves out its upper bound, so n is 1 to 10. The largest layout has nine
            // cards, so an unused number is always left and the loop ends.
            do n = engine::Random::Range(1, 11);
            while (std::find(shown.begin(), shown.end(), n) != shown.end());
            shown.push_back(n);
            place(r, c, n);
        }
    PutOptionsInContainer(level);
    StartCoroutine(BuildObjects());
    ++indexObject;
    engine::Debug::Log(index + 1 < timesToWin ? "CONTINUE" : "FINISH ACTIVITY");
}

engine::Routine PK3_MLN_SN10::BuildObjects() {
    if (matrixObjects) {
        // GetBoxes reads number to choose the layout, so it has to be set first.
        matrixObjects->number = currentOption;
        matrixObjects->GetBoxes();
    }
    co_await engine::Wait::Frame();
}

bool PK3_MLN_SN10::HintAllowedAt(int index) const {
    // True just for first-level options, which PrepareOptionToDisplay puts first: indexes 0 and 1.
    // An index past the list gives false; index must not be negative.
    return index < static_cast<int>(optionToDisplay.size()) && optionToDisplay[static_cast<size_t>(index)].lv == 0;
}

engine::Routine PK3_MLN_SN10::QuestionRoutine() {
    engine::Debug::Log(">> SetTextIntruction");
    co_await RoundFlow::QuestionRoutine();
}

GameObject* PK3_MLN_SN10::CardOf(int n) const {
    for (const auto& row : matrixOptions)
        for (const auto& card : row)
            if (card && card->name == std::to_string(n)) return card.get();
    return nullptr;
}

void PK3_MLN_SN10::CardOptionTouched() { TouchCard(); }

// RightAnswer and WrongAnswer both get the expected number, along with the clip of the card that
// was touched. With currentOption 5, touching card 7 passes "5" and the clip of 7, and raises
// timesIncorrect, which BuildOption sets back to 0.
void PK3_MLN_SN10::TouchCard() {
    GameObject* card = cardTouched.get();
    if (!card) return;
    auto* behaviour = card->GetComponent<CardNumberObject>();
    engine::AudioClipPtr clip = behaviour && behaviour->audioNumber ? behaviour->audioNumber->clip : nullptr;
    const std::string n = std::to_string(currentOption);
    if (card->name == n) {
        RightAnswer(n, clip);
    } else {
        ++timesIncorrect;
        WrongAnswer(n, clip);
    }
}

void PK3_MLN_SN10::ShowRightFeedback() {
    auto* behaviour = cardTouched ? cardTouched->GetComponent<CardNumberObject>() : nullptr;
    if (!behaviour) return;
    behaviour->DisplayCheckmark();
    // Set before the animation call, which reads isCorrect to choose its bool.
    behaviour->isCorrect = true;
    behaviour->PlayAnimationCardTouched();
}

// Shows no check mark; isCorrect false sends the card to its incorrect animation.
void PK3_MLN_SN10::ShowWrongFeedback() {
    auto* behaviour = cardTouched ? cardTouched->GetComponent<CardNumberObject>() : nullptr;
    if (!behaviour) return;
    behaviour->isCorrect = false;
    behaviour->PlayAnimationCardTouched();
}

}  // namespace vandoria
