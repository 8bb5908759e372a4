// The letter-monster game's start, its letter menu, the camera moves and the stars.
#include "games/letters/PK3_LLV_MAC/PK3_LLV_MAC.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "engine/ui/layout/RatioFitter.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/rounds/RoundLocator.h"
#include "backend/JsonHelper.h"
#include "core/bundles/ABManager.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/files/FileCatalog.h"
#include "core/text/ArabChars.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/carousel/ScrollRectSnapItem.h"
#include "ui/helpers/UIInfiniteScrollSiblingsStarter.h"
#include "util/math/LerpUtils.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_LLV_MAC);

using engine::Color;
using engine::Debug;
using engine::Mathf;
using engine::Vector2;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {
ActivityManager* Host() { return ActivityManager::instance; }
ActivityBar* Bar() { return Host() ? Host()->bar.get() : nullptr; }
Color Yellow() { return ViewManager::instance ? ViewManager::instance->yellow : Color::FromBytes(255, 238, 170); }
// With no current child the id is "0", so the star file path is still well formed.
std::string ChildId() {
    const ZukaChild* child = ChildrenManager::currentZukaChild();
    return std::to_string(child ? child->childId : 0);
}
}  // namespace

// Strings rather than chars, because "Ñ" takes more than one byte in UTF-8. Start replaces or
// trims this list once the language is known.
PK3_LLV_MAC::PK3_LLV_MAC() {
    for (char c = 'A'; c <= 'Z'; ++c) {
        options.emplace_back(1, c);
        if (c == 'N') options.emplace_back("Ñ");
    }
}

void PK3_LLV_MAC::Awake() {
    LearningActivity::Awake();
    // A banner already set is kept; if the view manager's banner is of another type the cast gives
    // null and the white look is skipped.
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    if (banner) banner->SetBannerWhite();
    if (ActivityBar* bar = Bar()) {
        bar->SetBlackBar();
        bar->Hide();
    }
}

// The order matters: the locations must be in `vfs` before CreateCardOptions asks for pictures,
// and `options` must be final before the star records and the cards are made from it.
void PK3_LLV_MAC::Start() {
    LearningActivity::Start();
    // 1. The locator.
    const std::string lang = RoundLocator::Lang();
    vfs = VFS();
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/" + lang + "/");
        vfs.AddLocation("/");
    } else {
        for (const std::string& l :
             {std::string("AssetBundle/PK3_LLV_MAC/"), "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
              std::string("AssetBundle/Sounds/"), std::string("AssetBundle/Monster Of Letters/"),
              "AssetBundle/Sounds/Alphabet Phonetics/" + lang + "/", std::string("AssetBundle/Letters/Images Filled/Upper/"),
              std::string("AssetBundle/Letters/AR/filled/"), std::string("AssetBundle/Letters/Sounds/AR/"),
              std::string("AssetBundle/PK3_LLV_MAC/cards/"), "AssetBundle/Letters/Sounds/" + lang + "/"})
            vfs.AddLocation(l);
    }
    // 2. The letters of the language.
    if (DataManager::lang == LANGUAGE::AR)
        options = ArabChars::GetUnicodeStringList();
    else if (DataManager::lang != LANGUAGE::ES)
        options.erase(std::remove(options.begin(), options.end(), "Ñ"), options.end());
    // 3. The table, the bar's stars, the clips and the music.
    CreateMonsterOfCookies();
    CreateStarsOnProgressBar();
    LoadResources();
    InitBackgroundSound();
    // 4 to 6. The host, the stars, the congratulations.
    if (ActivityManager* host = Host()) {
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
    }
    // Has to follow the trimming of `options` and come before CreateCardOptions, which reads these
    // records to light the stars on each card.
    LoadStarsAcquiredProgress();
    if (ActivityManager* host = Host()) host->PrepareCongratsCompanion();
    // 7. A tap on the centred card plays its letter.
    engine::Ref<PK3_LLV_MAC> self(this);
    if (lettersMenu) {
        lettersMenu->selectionClicked = [self](ScrollRectSnapItem* item) {
            if (!self) return;
            // Stores the card's letter in letterSelected and starts the zoom to the table, which
            // starts the letter when it ends.
            self->HideLettersMenu(item);
            if (AudioManager::instance) AudioManager::instance->PlayClip(self->letterSelectedClip);
        };
    }
    // 8, 9. The menu fades in; the hint bubble and the back button.
    if (lettersMenuFading) lettersMenuFading->FadeInGroup();
    if (hintButton) {
        hintButton->actionOnMouseDown = [self] {
            if (self) self->PlayCurrentLetterPhoneticSound();
        };
        hintButtonAudioSrc = hintButton->GetComponent<engine::AudioSource>();
        if (!hintButtonAudioSrc) hintButtonAudioSrc = hintButton->gameObject()->AddComponent<engine::AudioSource>();
    }
    if (backBtn) backBtnSound = backBtn->GetComponent<UIButtonSound>();
    // 10.
    StartCoroutine(CreateCardOptions());
    StartCoroutine(PlayIntro());
    SetBackButton();
    if (ActivityManager* host = Host()) host->PlayTimer();
}

// The bar belongs to the host, so what CreateStarsOnProgressBar changed on it is undone here:
// "Final" is shown again, and the fader and the "Stars" object, with the three copies under it,
// are removed.
void PK3_LLV_MAC::OnDestroy() {
    ActivityBar* bar = Bar();
    if (bar && bar->rectBarRange)
        if (engine::Transform* final = bar->rectBarRange->Find("Final")) final->gameObject()->SetActive(true);
    if (barFillFader) engine::Destroy(barFillFader.get());
    for (auto& s : barStarObjects)
        if (s) engine::Destroy(s.get());
    barStarObjects.clear();
}

// ---------------------------------------------------------------- star file

std::string PK3_LLV_MAC::StarsFilePath() const {
    // An empty path means there is no place to store stars; loading then starts from blank records
    // and saving changes only the memory.
    if (!DataManager::instance) return {};
    const std::string id = ChildId();
    const std::string relative = FileCatalog::StarsFile(id, DataManager::lang);
    // Swaps the catalogue's child folder for the data manager's. The catalogue path must begin
    // with ChildFolder(id), because exactly that many characters are cut from its front.
    return DataManager::instance->GetPathFolderChild(id) + relative.substr(FileCatalog::ChildFolder(id).size());
}

// Leaves letterUnlockedStars with a record for each option and letterUnlockedStarsHelper pointing
// at them. Records in the file for letters outside `options` are kept, so the next save writes
// them back.
void PK3_LLV_MAC::LoadStarsAcquiredProgress() {
    Debug::LogWarning(">> LoadStarsAcquiredProgress " + ChildId());
    letterUnlockedStars.clear();
    const std::string path = StarsFilePath();
    bool read = false;
    if (std::optional<std::string> text = path.empty() ? std::nullopt : engine::ReadFile(path)) {
        read = JsonHelper::TryFromJson(*text, letterUnlockedStars);
        // A damaged file counts as missing; a copy of it stays beside before the next save.
        if (!read) {
            Debug::LogError("LoadStarsAcquiredProgress : unreadable star file " + path);
            engine::KeepDamagedCopy(path);
            letterUnlockedStars.clear();
        }
    }
    if (!read) {
        for (const std::string& o : options) {
            Debug::Log("LoadStarsAcquiredProgress " + o);
            letterUnlockedStars.emplace_back(o, std::array<bool, 3>{false, false, false});
        }
    }
    // A letter the file does not hold gets a record of its own.
    letterUnlockedStarsHelper.clear();
    // Indices stay right when the vector grows and moves its records, which pointers would not. If
    // a letter stands twice in the file, its later record is the one used.
    for (size_t i = 0; i < letterUnlockedStars.size(); ++i) letterUnlockedStarsHelper[letterUnlockedStars[i].id] = i;
    // With a file that holds just "A" and "B", "C" is added without stars at index 2, "D" at index
    // 3, and so on.
    for (const std::string& o : options) {
        if (letterUnlockedStarsHelper.count(o)) continue;
        letterUnlockedStars.emplace_back(o, std::array<bool, 3>{false, false, false});
        letterUnlockedStarsHelper[o] = letterUnlockedStars.size() - 1;
    }
}

// An unknown letter or a star index outside 0 to 2 changes nothing. Otherwise the flag is set in
// memory first, so the star counts for this session even when there is no path or the write fails.
// The whole list is written each time, not just the changed record.
void PK3_LLV_MAC::SaveStarsAcquiredProgress(const std::string& letterID, int starIndex) {
    Debug::LogWarning(">> SaveStarsAcquiredProgress " + ChildId());
    auto it = letterUnlockedStarsHelper.find(letterID);
    if (it == letterUnlockedStarsHelper.end() || starIndex < 0 || starIndex > 2) return;
    letterUnlockedStars[it->second].stars[static_cast<size_t>(starIndex)] = true;
    const std::string path = StarsFilePath();
    if (path.empty()) return;
    std::string error;
    if (!engine::WriteFileAtomic(path, JsonHelper::ToJson(letterUnlockedStars), &error, true))
        Debug::LogErrorAlways("SaveStarsAcquiredProgress : " + error);
}

void PK3_LLV_MAC::SetCardLoadedStars(MenuCardItem* menuCardItem, const std::string& id) {
    if (!menuCardItem) return;
    auto it = letterUnlockedStarsHelper.find(id);
    if (it == letterUnlockedStarsHelper.end()) return;
    const auto& s = letterUnlockedStars[it->second].stars;
    // The highest star won decides the count, and the card lights that many from the first: flags
    // false, true, false give 2, so stars one and two are both yellow.
    menuCardItem->SetCardInitActiveStars(s[2] ? 3 : s[1] ? 2 : s[0] ? 1 : 0);
}

// ---------------------------------------------------------------- menu

std::string PK3_LLV_MAC::CardPictureName(const std::string& option) {
    if (DataManager::lang == LANGUAGE::AR) return "filled_" + option;
    const std::string letter = option.rfind("Ñ", 0) == 0 ? "nn" : UnicodeText::ToLower(option);
    return "activity_lin_template_letter_fill_uppercase_" + letter;
}

// Makes one card per option under the carousel's content, then hands the finished row to the
// carousel. Without a card model or a content object it ends at once and the menu stays empty.
engine::Routine PK3_LLV_MAC::CreateCardOptions() {
    engine::RectTransform* content =
        lettersMenu && lettersMenu->scrollRect ? lettersMenu->scrollRect->content.get() : nullptr;
    if (!cardModel || !content) co_return;
    letterOptions.clear();
    letterOptionsCVGroup.clear();
    for (const std::string& option : options) {
        engine::GameObject* card = engine::Object::Instantiate(cardModel.get(), content);
        if (!card) continue;
        auto* item = card->GetComponent<MenuCardItem>();
        if (!item) continue;
        item->itemId = option;
        const std::string name = CardPictureName(option);
        engine::SpritePtr sprite = vfs.Get<engine::Sprite>(name);
        // A missing picture is only logged; the card is still made, so the letter can be chosen
        // and the row keeps its length.
        if (!sprite) Debug::LogError("CreateCardOptions : No Sprite Found For " + name);
        if (item->iconImage) item->iconImage->sprite = sprite;
        card->SetActive(true);
        card->name = option;
        SetCardLoadedStars(item, option);
        letterOptions.emplace_back(item);
    }
    // The cards in their row before the carousel first measures them.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    lettersMenu->SetEnabled(true);
    if (auto* starter = lettersMenu->GetComponent<UIInfiniteScrollSiblingsStarter>()) {
        starter->Init();
        // The first card now stands in the middle: a first tap on it chooses it.
        if (static_cast<int>(letterOptions.size()) > starter->minimalChildCount)
            lettersMenu->clickSelectedIndex = starter->reorderLastChildren;
    }
    // HideLettersMenu and ShowLettersMenu switch the cards' input through this list, so it is
    // gathered once all cards exist.
    for (engine::CanvasGroup* g : lettersMenu->GetComponentsInChildren<engine::CanvasGroup>(true))
        letterOptionsCVGroup.emplace_back(g);
    co_await Wait::Frame();
    if (auto* layout = content->GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) layout->SetEnabled(true);
    co_await Wait::Frame();
}

// Null when there is no menu, no selection or no MenuCardItem on the selected item; callers must
// test it.
MenuCardItem* PK3_LLV_MAC::SelectedCard() const {
    ScrollRectSnapItem* item = lettersMenu ? lettersMenu->GetSelectedItem() : nullptr;
    return item ? item->GetComponent<MenuCardItem>() : nullptr;
}

// A null item leaves the menu, the camera and letterSelected as they are;
// AnimateNextLetterTransition can pass one when nothing is selected.
void PK3_LLV_MAC::HideLettersMenu(ScrollRectSnapItem* menuItemSelected) {
    if (!menuItemSelected) return;
    if (auto* card = menuItemSelected->GetComponent<MenuCardItem>()) letterSelected = card->itemId;
    if (lettersMenuFading) lettersMenuFading->FadeOutGroup();
    if (lettersMenu) lettersMenu->DisableScrolling();
    // The cards stop taking taps while the menu fades and the camera moves, so a second letter
    // cannot be picked on the way.
    for (auto& g : letterOptionsCVGroup) {
        if (!g) continue;
        g->blocksRaycasts = false;
        g->interactable = false;
    }
    // The earlier zoom is stopped first; two running at once would both set the camera's size and
    // position each frame.
    StopCoroutine(cameraZoom);
    cameraZoom = StartCoroutine(ZoomInCamera());
}

// `interactable` false leaves the cards deaf to taps, for AnimateNextLetterTransition, which picks
// the next card itself; the back button passes true.
void PK3_LLV_MAC::ShowLettersMenu(bool interactable) {
    if (lettersMenuFading) lettersMenuFading->FadeInGroup();
    if (lettersMenu) lettersMenu->EnableScrolling();
    if (interactable) {
        for (auto& g : letterOptionsCVGroup) {
            if (!g) continue;
            g->blocksRaycasts = true;
            g->interactable = true;
        }
    }
    StopCoroutine(cameraZoom);
    cameraZoom = StartCoroutine(ZoomOutCamera());
    StartCoroutine(DestroyCookies(engine::Ref<Drag3DSimple>()));
}

// Two seconds on the smootherstep curve between two of the camera's views.
engine::Routine PK3_LLV_MAC::MoveCamera(int from, int to) {
    if (!cam || !cameraPositions || !orthographicSizes) co_return;
    const auto& p = cameraPositions->positions;
    const auto& s = orthographicSizes->sizes;
    // View 0 is the table and view 1 the menu, so both lists need at least two entries. When they
    // fall short the camera stays put and the zoom routines go straight on to their next step.
    if (p.size() < 2 || s.size() < 2) co_return;
    const Vector3 p0 = p[static_cast<size_t>(from)], p1 = p[static_cast<size_t>(to)];
    const float s0 = s[static_cast<size_t>(from)], s1 = s[static_cast<size_t>(to)];
    // Progress runs from 0 to 1 in two seconds: a frame of 0.02 s adds 0.01. The end test comes
    // after the camera is set, so the last pass, with t clamped to 1, lands exactly on the target
    // view.
    for (float t = 0;; t += engine::Time::deltaTime() / 2.0f) {
        const float k = Mathf::Clamp01(LerpUtils::Smootherstep(Mathf::Clamp01(t)));
        if (!cam) co_return;
        cam->orthographicSize = Mathf::Lerp(s0, s1, k);
        cam->transform()->SetPosition(Vector3::Lerp(p0, p1, k));
        if (t >= 1) break;
        co_await Wait::Frame();
    }
}

engine::Routine PK3_LLV_MAC::ZoomInCamera() {
    // Cleared before the move, so the back button pressed during the zoom returns to the menu
    // instead of closing the activity.
    lettersMenuShown = false;
    co_await MoveCamera(1, 0);
    StopCoroutine(startLetterCrt);
    // The handle is kept so that OnBackButtonPressed can stop the letter.
    startLetterCrt = StartCoroutine(StartLetter());
}

engine::Routine PK3_LLV_MAC::ZoomOutCamera() {
    StartCoroutine(HideHintButton());
    co_await MoveCamera(0, 1);
    // Set only when the camera has arrived. The back button, switched off when it was pressed,
    // works again from here, so a second press cannot land in the middle of the move.
    lettersMenuShown = true;
    if (backBtn) backBtn->interactable = true;
}

// ---------------------------------------------------------------- bar stars

void PK3_LLV_MAC::CreateStarsOnProgressBar() {
    ActivityBar* bar = Bar();
    if (!bar || !bar->rectBarRange || !starModel) return;
    engine::RectTransform* range = bar->rectBarRange.get();
    engine::RectTransform* stars = engine::RectTransform::Create("Stars", range);
    stars->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    stars->SetSizeDelta(Vector2(0, 0));
    stars->SetAnchoredPosition(Vector2(0, 0));
    stars->localScale = Vector3(1, 1, 0);
    // Only the parent is recorded; the three copies go with it when OnDestroy removes it.
    barStarObjects.emplace_back(stars->gameObject());
    // Fractions of the bar's width: on a bar 600 wide the stars stand at 198, 396 and 600.
    const float anchors[3] = {0.33f, 0.66f, 1.0f};
    ProgressBarStar* records[3] = {&star1, &star2, &star3};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* copy = engine::Object::Instantiate(starModel.get(), stars);
        if (!copy) continue;
        copy->name = "Star" + std::to_string(i + 1);
        copy->SetActive(true);
        auto* rt = copy->GetComponent<engine::RectTransform>();
        if (rt) {
            rt->SetAnchors(Vector2(anchors[i], 0), Vector2(anchors[i], 1));
            // The last star hangs from its right edge, so it ends flush with the bar; centred like
            // the others, half of it would stick out.
            rt->SetPivot(i == 2 ? Vector2(1, 0.5f) : Vector2(0.5f, 0.5f));
            rt->SetAnchoredPosition(Vector2(0, 0));
            // The anchors already stretch the star to the bar's height, so 0 adds nothing there,
            // and the width is set to that height: a bar 40 high gives a 40 by 40 star.
            rt->SetSizeDelta(Vector2(range->rect().height, 0));
        }
        records[i]->starContainer = copy->GetComponent<engine::Image>();
        if (engine::Transform* inner = copy->transform()->Find("Image"))
            records[i]->starImg = inner->gameObject()->GetComponent<engine::Image>();
    }
    if (bar->rectBarFilled) {
        auto* fader = bar->rectBarFilled->gameObject()->AddComponent<FadingUI>();
        fader->milliseconds = 1000.0f;
        fader->interpolatorTimming = 1.0f;
        fader->initAlpha = 1.0f;
        barFillFader = fader;
    }
    if (engine::Transform* final = range->Find("Final")) final->gameObject()->SetActive(false);
}

// Gives null for an index outside 0 to 2; the loops in this class stay within that range and use
// the result untested.
ProgressBarStar* PK3_LLV_MAC::BarStar(int index) {
    return index == 0 ? &star1 : index == 1 ? &star2 : index == 2 ? &star3 : nullptr;
}

// Undoes both star animations: the fades of AnimateStarsAcquired and the growth and colours of
// ActivateStar, whose blends start from the same two colours set here.
void PK3_LLV_MAC::ResetStars() {
    for (int i = 0; i < 3; ++i) {
        ProgressBarStar* s = BarStar(i);
        if (s->starContainer) {
            s->starContainer->color = Color(1, 1, 1, 0.25f);
            s->starContainer->transform()->localScale = Vector3(1, 1, 0);
            if (auto* f = s->starContainer->GetComponent<FadingUI>()) f->AlphaOne();
        }
        if (s->starImg) {
            s->starImg->color = Color(0, 0, 0, 0.25f);
            s->starImg->transform()->localScale = Vector3(1, 1, 0);
        }
    }
    if (barFillFader) barFillFader->AlphaOne();
}

engine::Routine PK3_LLV_MAC::ActivateStar(ProgressBarStar* progressBarStar) {
    if (!progressBarStar) co_return;
    // Both references are taken before the first wait, then tested on every frame, because the
    // images can be destroyed while the routine runs.
    engine::Ref<engine::Image> frame = progressBarStar->starContainer;
    engine::Ref<engine::Image> star = progressBarStar->starImg;
    co_await Wait::Seconds(1.25f);
    // One second from dim to lit. The frame stays at 1.5 times its size afterwards, until
    // ResetStars.
    for (float t = 0;; t += engine::Time::deltaTime() / 1.0f) {
        const float k = Mathf::Clamp01(LerpUtils::EaseOut(Mathf::Clamp01(t)));
        if (frame) {
            frame->transform()->localScale = Vector3::Lerp(Vector3(1, 1, 0), Vector3(1.5f, 1.5f, 0), k);
            frame->color = Color::Lerp(Color(1, 1, 1, 0.25f), Color::white(), k);
        }
        if (star) star->color = Color::Lerp(Color(0, 0, 0, 0.25f), Yellow(), k);
        if (t >= 1) break;
        co_await Wait::Frame();
    }
}

engine::Routine PK3_LLV_MAC::AnimateStarsAcquired(std::string letterID) {
    // Taken before any wait, because the carousel may move to another card while the stars are
    // still being lit.
    engine::Ref<MenuCardItem> card(SelectedCard());
    auto flag = [this, letterID](int i) {
        auto it = letterUnlockedStarsHelper.find(letterID);
        return it != letterUnlockedStarsHelper.end() && letterUnlockedStars[it->second].stars[static_cast<size_t>(i)];
    };
    auto fadeFrame = [this](int i) {
        ProgressBarStar* s = BarStar(i);
        if (!s->starContainer) return;
        FadingUI* f = s->starContainer->GetComponent<FadingUI>();
        if (f) f->FadeOutGroup();
    };
    engine::AudioSource* sources[3] = {star1AudioSrc.get(), star2AudioSrc.get(), star3AudioSrc.get()};
    if (barFillFader) barFillFader->FadeOut();
    fadeFrame(0);
    co_await Wait::Seconds(0.5f);
    for (int i = 0; i < 3; ++i) {
        if (flag(i)) {
            // Runs on the card, not awaited here. The next star starts 0.9 s later at the
            // earliest, after this one's 0.8 s of growing and shrinking.
            if (card) card->StartCoroutine(card->ActivateStar(i));
            if (engine::AudioSource* src = sources[i]) {
                src->clip = starSound;
                if (starSound) src->Play();
            }
            co_await Wait::Seconds(0.4f);
        }
        if (i < 2) {
            fadeFrame(i + 1);
            co_await Wait::Seconds(0.5f);
        }
    }
    if (ActivityBar* bar = Bar()) bar->Hide();
}

// Goes from a finished letter to the next one without a tap, 4.7 s in all. The letter is taken by
// value because the routine outlives the caller's string.
engine::Routine PK3_LLV_MAC::AnimateNextLetterTransition(std::string letterCompleted) {
    ShowLettersMenu(false);
    co_await Wait::Seconds(1.0f);
    StartCoroutine(AnimateStarsAcquired(letterCompleted));
    // The full length of AnimateStarsAcquired with three stars; a shorter wait would move the
    // carousel while the card's stars are still lighting.
    co_await Wait::Seconds(2.7f);
    if (lettersMenu) lettersMenu->SelectNextItem();
    // Gives the carousel time to move before its selected item is read and opened like a tapped
    // card.
    co_await Wait::Seconds(1.0f);
    HideLettersMenu(lettersMenu ? lettersMenu->GetSelectedItem() : nullptr);
}

// ---------------------------------------------------------------- back button

void PK3_LLV_MAC::SetBackButton() {
    if (backBtn) {
        // Old listeners go first, so calling this again does not make one press count twice.
        backBtn->onClick.RemoveAllListeners();
        engine::Ref<PK3_LLV_MAC> self(this);
        backBtn->onClick.AddListener([self] {
            if (self) self->OnBackButtonPressed();
        });
    }
    if (ActivityManager* host = Host()) host->ShowButtonExit(false);
}

// On the menu the button closes the activity; at the table, or while the camera is still moving,
// it drops the current letter and goes back to the menu.
void PK3_LLV_MAC::OnBackButtonPressed() {
    if (backBtnSound) backBtnSound->PlaySoundTouchButton();
    if (backBtn) backBtn->interactable = false;
    // Comes before the menu is shown, so the letter being prepared does not carry on behind it.
    StopCoroutine(startLetterCrt);
    ActivityManager* host = Host();
    if (lettersMenuShown) {
        if (host) host->CloseCurrentActivity();
        return;
    }
    StartCoroutine(AnimateStarsAcquired(letterSelected));
    ShowLettersMenu(true);
    if (ActivityBar* bar = Bar()) {
        bar->ResetAll();
        bar->SetInfo(ROUNDS_BY_LETTER, false);
        bar->Hide();
    }
    if (host) host->ShowButtonExit(false);
    // The next letter starts from its first level with no cookies eaten. Stars already won stay in
    // letterUnlockedStars, and playedLetters is left as it is.
    level = 1;
    cookiesEatenOnLevel = 0;
}

}  // namespace vandoria
