/*
 * Sizes the passport window and fills its two tabs with rows of books copied from templates.
 * SetUIParameterPassport works out the measures from the view's window size, and both builders
 * then place rows and books with them, so it has to run first. Progress comes from ActivityManager
 * as a percentage, joined over the parent's two languages by Completeness; above zero a book is
 * filled in and touchable, otherwise it shows its unplayed side. The rows live until the window is
 * hidden or its alpha reaches zero, when DestroyGrids empties both tabs.
 */
#include "rewards/passport/UIPassportGrid.h"

#include <cmath>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include "activity/finish/widgets/UIPassportBookActivity.h"
#include "activity/host/ActivityManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "rewards/passport/UIPassportBannerTitle.h"
#include "rewards/passport/UIPassportBookStory.h"
#include "rewards/passport/UIPassportRowActivities.h"
#include "ui/topbar/WorldOnboardingLink.h"

namespace vandoria {

ENGINE_COPYABLE(UIPassportGrid);

using engine::Debug;
using engine::GameObject;
using engine::RectTransform;
using engine::Ref;
using engine::Vector2;
using engine::Vector3;

namespace {

std::string Number(float v) {
    // With %g whole values print without decimals: 60 gives "60" and 62.5 gives "62.5".
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// A copy of a template, named, under `parent`, shown.
GameObject* Copy(const Ref<GameObject>& original, RectTransform* parent, const std::string& name) {
    // A null template or parent gives null, which the builders treat as a row or book to skip.
    if (!original || !parent) return nullptr;
    GameObject* copy = engine::Object::Instantiate(original.get(), parent);
    if (!copy) return nullptr;
    copy->name = name;
    // The copy is activated explicitly, so the template itself can stay hidden.
    copy->SetActive(true);
    return copy;
}

RectTransform* Rect(GameObject* g) { return g ? dynamic_cast<RectTransform*>(g->transform()) : nullptr; }

// The copy's button touches the copy's book (a copied listener would touch the template's).
template <class Book>
void WireTouch(Book* book) {
    auto* button = book->gameObject()->template GetComponent<engine::Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The listener holds a Ref and tests it on each click, because the book is destroyed with the
    // grid.
    Ref<Book> target(book);
    button->onClick.AddListener([target] {
        if (target) target->TouchBook();
    });
}

}  // namespace

void UIPassportGrid::Start() {
    createdActivitiesGrid_ = false;
    createdStoriesGrid_ = false;
}

// Watches the window's alpha, so the rows also go when something other than TouchBack fades the
// window out. A grid built while the alpha is still zero is removed at the next call, so the
// window has to become visible before then.
void UIPassportGrid::LateUpdate() {
    if (!createdActivitiesGrid_ && !createdStoriesGrid_) return;
    const ViewManager* view = ViewManager::instance;
    if (view && view->contWindowsPassport && view->contWindowsPassport->alpha <= 0.0f) DestroyGrids();
}

// Empties both tabs whichever was built, and clears the flags so that LateUpdate goes idle again.
void UIPassportGrid::DestroyGrids() {
    if (contentScrollTabGames) ViewManager::DestroyChilds(contentScrollTabGames->gameObject());
    if (contentScrollTabStories) ViewManager::DestroyChilds(contentScrollTabStories->gameObject());
    createdActivitiesGrid_ = false;
    createdStoriesGrid_ = false;
}

float UIPassportGrid::WindowWidth() const { return ViewManager::instance ? ViewManager::instance->wWP : 0.0f; }
float UIPassportGrid::WindowHeight() const { return ViewManager::instance ? ViewManager::instance->hHP : 0.0f; }

bool UIPassportGrid::lastTabIsStories() const {
    return lastTabOpen && lastTabOpen->caseTab == UIPassportTab::CASE_TAB::STORIES;
}

// The order matters: fitting may lower the window height that the banner step reads for the scroll
// areas, and the tabs are sized from the banner height hTB.
void UIPassportGrid::SetUIParameterPassport() {
    FitWindowToScreen();
    SetSizeTopBanner();
    SetSizeTabsInBanner();
    SetSizeRowActivity();
}

void UIPassportGrid::FitWindowToScreen() {
    ViewManager* view = ViewManager::instance;
    if (!view) return;
    // The window is sized for an upright screen; on a wide one it keeps its width and is cut
    // to the screen's height, so that its banner, tabs and back arrow stay in sight.
    const float limit = ViewManager::canvasHeight * 0.94f;
    // A canvas height of 1000 gives a limit of 940: a window 1200 high is cut to 940, one 900 high
    // stays. A canvas height of zero means no limit.
    if (limit <= 0.0f || view->hHP <= limit) return;
    // Written back to the view because WindowHeight reads it there; the scroll areas are then
    // sized for the shortened window.
    view->hHP = limit;
    if (view->windowsPassport) view->windowsPassport->SetSizeDelta(Vector2(view->wWP, limit));
}

void UIPassportGrid::SetSizeTopBanner() {
    // A width already set marks the banner as sized, so later calls keep the first result. While
    // the window width is still zero, the next call tries again.
    if (wTB != 0.0f) return;
    const float w = WindowWidth(), h = WindowHeight();
    const bool tablet = ViewManager::instance && ViewManager::instance->IsTablet();
    wTB = w;
    // A window 780 wide gets a banner 120 high on a phone and 65 on a tablet.
    hTB = tablet ? w / 12.0f : w / 6.5f;
    if (rectTopBanner) rectTopBanner->SetSizeDelta(Vector2(wTB, hTB));
    for (const Ref<RectTransform>& area : {rectScrollTabGame, rectScrollTabStories}) {
        if (!area) continue;
        // The scroll areas get what the banner leaves of the window's height.
        area->SetSizeDelta(Vector2(w, h - hTB));
        area->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    }
}

void UIPassportGrid::SetSizeTabsInBanner() {
    wTab = 2.3f * hTB;
    hTab = 0.85f * hTB;
    // Set afresh on each call, so the tabs do not drift. With hTB = 100 a tab is 230 by 85, the
    // first stands at 119 and the second at 119 + 230 + 23.8 = 372.8. A null tab takes no space.
    xP = 1.4f * hTab;
    sTab = 1.4f * hTab / 5.0f;
    for (const Ref<UIPassportTab>& tab : tabs) {
        if (!tab) continue;
        if (auto* r = dynamic_cast<RectTransform*>(tab->transform())) {
            r->SetSizeDelta(Vector2(wTab, hTab));
            r->SetAnchoredPosition(Vector2(xP, 0.0f));
        }
        xP += wTab + sTab;
    }
}

void UIPassportGrid::SetSizeRowActivity() {
    const float w = WindowWidth();
    const bool tablet = ViewManager::instance && ViewManager::instance->IsTablet();
    // The row heights hRA and hRS double as "already measured" marks, while the sizes between them
    // are worked out again from the stored values.
    if (hRA == 0.0f) {
        wRA = w;
        hRA = tablet ? w / 2.5f : w / 1.8f;
    }
    // On a phone with w = 900: hRA is 500, the banner 450 by 75 with an inset of 60, an activity
    // book 275 with a spacing of 233.75, a story book 495 and its row 594 high.
    wBanner = 0.9f * hRA;
    hBanner = wBanner / 6.0f;
    pBannerX = 0.8f * hBanner;
    sizeBookActivity = 0.55f * hRA;
    spaceBook = 0.85f * sizeBookActivity;
    sizeBookStory = 0.55f * wRA;
    if (hRS == 0.0f) {
        wHS = w;
        hRS = 1.2f * sizeBookStory;
    }
}

// The two languages are averaged only when both have progress: 80 and 40 give 60, but 80 and 0
// give 80, so an unused language does not halve the score. The result also stays in the member
// completeness, except without an ActivityManager, when 0 is returned and the member is left as it
// was.
float UIPassportGrid::Completeness(const std::string& code, const std::string& inte, bool log) {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return 0.0f;
    std::string primary, secondary;
    if (DataManager::instance) {
        primary = DataManager::instance->zukaUser.parent.language.isoCode;
        secondary = DataManager::instance->zukaUser.parent.secondaryLanguage.isoCode;
    }
    dataPrimaryLanguage = host->GetPercentageOfActivity(code, inte, primary);
    dataSecondaryLanguage = host->GetPercentageOfActivity(code, inte, secondary);
    std::string which;
    if (dataPrimaryLanguage > 0.0f) {
        if (dataSecondaryLanguage > 0.0f) {
            completeness = (dataPrimaryLanguage + dataSecondaryLanguage) / 2.0f;
            which = "<passport> - BOTH completeness: ";
        } else {
            completeness = dataPrimaryLanguage;
            which = "<passport> - Only Primary Language completeness: ";
        }
    } else if (dataSecondaryLanguage > 0.0f) {
        completeness = dataSecondaryLanguage;
        which = "<passport> - Only Secondary Language completeness: ";
    } else {
        completeness = 0.0f;
    }
    if (log && !which.empty()) Debug::Log(which + Number(completeness) + " // " + code);
    return completeness;
}

// Makes one row per intelligence, with a banner and a line of books. Rows are added to whatever
// the tab already holds, so the tab should have been emptied by DestroyGrids before a rebuild.
void UIPassportGrid::BuildGridGames() {
    Debug::LogWarning("<passport> = BuildGridGames()");
    ActivityManager* host = ActivityManager::instance;
    if (contentScrollTabGames) contentScrollTabGames->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    pRAY = 0.0f;
    createdActivitiesGrid_ = false;
    if (!host || !contentScrollTabGames) return;
    int r = 0;
    for (const std::string& k : host->keyInteString) {
        currentSlugInte = k;
        pBookXActivity = sizeBookActivity / 1.6f;
        GameObject* rowObject = Copy(passportRowActivity, contentScrollTabGames.get(), "row_" + std::to_string(r++));
        RectTransform* row = Rect(rowObject);
        if (!row) continue;
        row->SetSizeDelta(Vector2(wRA, hRA));
        row->SetAnchoredPosition(Vector2(0.0f, pRAY));
        // Rows go downwards, so y falls: at a height of 500 they stand at 0, -500 and -1000. A row
        // that could not be copied has already been skipped and leaves no gap.
        pRAY -= hRA;
        auto* rowInfo = rowObject->GetComponent<UIPassportRowActivities>();
        // Stories are taken off the count because they have a tab of their own.
        const int n = host->GetNumberActivitiesBySlug(k) - host->GetNumberStoryBySlug(k);
        RectTransform* books = rowInfo ? rowInfo->contentScrollBooks.get() : row;
        if (rowInfo && rowInfo->contentScrollBooks) {
            const float scrollHeight = rowInfo->rectScrollBooks ? rowInfo->rectScrollBooks->rect().height : hRA;
            books->SetSizeDelta(Vector2(static_cast<float>(n) * sizeBookActivity, scrollHeight));
            books->SetAnchoredPosition(Vector2(0.0f, 0.0f));
        }
        if (GameObject* bannerObject = Copy(passportBanner, row, "Banner")) {
            if (auto* banner = bannerObject->GetComponent<UIPassportBannerTitle>()) {
                if (banner->name)
                    banner->name->text =
                        DataManager::GetTextUI("ui_name_intelligence_world_" + engine::Ascii::ToLower(k));
                banner->SetIconIntelligence(k);
            }
            if (RectTransform* b = Rect(bannerObject)) {
                b->SetSizeDelta(Vector2(wBanner, hBanner));
                b->localPosition = Vector3(pBannerX, -pBannerX, 0.0f);
            }
        }
        const auto codes = host->pkActivities.find(k);
        for (int i = 0; i < n; ++i) {
            // The count and the code list come from separate places, so the list's own size bounds
            // the index too.
            if (codes == host->pkActivities.end() || i >= static_cast<int>(codes->second.size())) break;
            const std::string& code = codes->second[i];
            GameObject* bookObject = Copy(passportBookActivity, books, code);
            auto* book = bookObject ? bookObject->GetComponent<UIPassportBookActivity>() : nullptr;
            if (!book) continue;
            WireTouch(book);
            // The member still holds the previous book's score, and Completeness runs only for a
            // completed activity. Without this reset an unplayed book would take over its
            // neighbour's stars.
            completeness = 0.0f;
            if (host->CompletedLearningActivity(code)) Completeness(code, k, true);
            if (completeness > 0.0f) {
                const int stars = ActivityManager::GetStartsByPercentage(completeness);
                book->generateInGrid = true;
                book->EnableInteraction();
                book->SetIconActivity(ActivityManager::GetIconInActivityManager(code));
                book->SetColorCoverByIntelligence(k);
                book->ShowUnlockedStars(stars, code);
                book->infoHandler = PassportHandlerInfo(k, code, completeness);
                // Set after the assignment above, which replaces the whole infoHandler.
                book->infoHandler.numStars = stars;
            } else {
                book->EnableBookUnplayed();
            }
            if (RectTransform* b = Rect(bookObject)) {
                b->SetSizeDelta(Vector2(sizeBookActivity, sizeBookActivity));
                b->localPosition = Vector3(pBookXActivity, 0.0f, 0.0f);
            }
            // The step grows by one unit per book: with a size of 275 the first three stand at
            // 171.875, 405.625 and 640.375.
            pBookXActivity += spaceBook + static_cast<float>(i);
        }
    }
    contentScrollTabGames->SetSizeDelta(Vector2(WindowWidth(), 8.0f * hRA));
    createdActivitiesGrid_ = true;
}

// Works in two passes: the first collects the stories of all intelligences with their percentages,
// the second lays them out in pairs. A row can therefore hold stories of two different
// intelligences.
void UIPassportGrid::BuildGridStories() {
    Debug::LogWarning("<passport><story> = BuildGridStories()");
    ActivityManager* host = ActivityManager::instance;
    pRAY = 0.0f;
    indexStory = 0;
    storiesToBuild.clear();
    if (!host || !contentScrollTabStories) return;
    for (const std::string& k : host->keyInteString) {
        const auto ids = host->storiesIndex.find(k);
        if (ids == host->storiesIndex.end()) continue;
        const int count = host->GetNumberStoryBySlug(k);
        for (int i = 0; i < count && i < static_cast<int>(ids->second.size()); ++i) {
            const std::string& s = ids->second[i];
            Debug::Log("<passport><story> - Story: " + s);
            storiesToBuild.emplace_back(k, s, Completeness(s, k, true));
        }
    }
    const int total = static_cast<int>(storiesToBuild.size());
    // Rounds up, so five stories need three rows and none need no row.
    const int rows = (total + 1) / 2;
    Debug::LogWarning("<passport><story> = totalStories " + std::to_string(total) + " rowsToCreate " +
                      std::to_string(rows));
    for (int r = 0; r < rows; ++r) {
        RectTransform* row = Rect(Copy(passportRowStory, contentScrollTabStories.get(), "row_" + std::to_string(r)));
        if (!row) continue;
        row->SetSizeDelta(Vector2(wHS, hRS));
        row->SetAnchoredPosition(Vector2(0.0f, pRAY));
        pRAY -= hRS;
        // The index runs on across rows, and the test against total leaves the right side of the
        // last row empty when the number is odd. A book that cannot be copied still uses up its
        // place.
        for (int side = 0; side < 2 && indexStory < total; ++side, ++indexStory) {
            // A reference, so the star count set below is kept in storiesToBuild as well as in the
            // book's own infoHandler.
            PassportHandlerInfo& info = storiesToBuild[indexStory];
            GameObject* bookObject = Copy(passportBookStory, row, info.slugAct);
            auto* book = bookObject ? bookObject->GetComponent<UIPassportBookStory>() : nullptr;
            if (!book) continue;
            WireTouch(book);
            if (RectTransform* b = Rect(bookObject)) {
                b->SetSizeDelta(Vector2(sizeBookStory, sizeBookStory));
                // The offset is a signed share of the row's width: a row 900 wide puts the books
                // at -200 and 200.
                pBookXStory = (side == 0 ? -wHS : wHS) / 4.5f;
                b->SetAnchoredPosition(Vector2(pBookXStory, 0.0f));
            }
            if (info.percentage > 0.0f) {
                book->generateInGrid = true;
                if (book->nameIntelligence)
                    book->nameIntelligence->text = ViewManager::GetNameIntelligence(info.slugInte);
                book->SetColorCoverByIntelligence(info.slugInte);
                book->SetIconIntelligence(info.slugInte);
                info.numStars = ActivityManager::GetStartsByPercentage(info.percentage);
                book->ShowUnlockedStars(info.numStars, info.slugAct);
                book->LoadStoryCover(info.slugAct);
                // Copied last, when numStars is known; TouchBook hands this data to the world.
                book->infoHandler = info;
            } else {
                book->EnableBookUnplayed();
            }
        }
    }
    // Three rows of 594 give a scroll height of 1782.
    contentScrollTabStories->SetSizeDelta(Vector2(wRA, static_cast<float>(rows) * hRS));
    createdStoriesGrid_ = true;
}

// Alpha alone would leave an invisible tab catching touches, so raycasts and interaction are
// switched along with it. The object itself stays active.
void UIPassportGrid::ShowTabView(engine::CanvasGroup* view, bool show) {
    if (!view) return;
    view->alpha = show ? 1.0f : 0.0f;
    view->blocksRaycasts = show;
    view->interactable = show;
}

void UIPassportGrid::HideWindowsPassport() {
    if (ViewManager::instance) ViewManager::instance->ShowWindowsPassport(false);
    DestroyGrids();
}

// The window closes in any case. Only when the tutorial is unfinished and a world is present does
// the onboarding, if found, move to step 4.
void UIPassportGrid::TouchBack() {
    HideWindowsPassport();
    if (DataManager::OnboardingCompleted() || !engine::FindObjectOfType<WorldManagerLink>()) return;
    if (auto* onboarding = engine::FindObjectOfType<WorldOnboardingLink>()) onboarding->SetStepOnboarding(4);
}

}  // namespace vandoria
