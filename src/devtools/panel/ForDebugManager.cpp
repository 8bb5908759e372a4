/*
 * Builds the developer list from the bundle index, or runs one of its special modes. Start chooses
 * between the finish preview and StartRoutine, where Init either forces an activity or sorts the
 * index; then TestBundles or CreateButtons makes rows through AddButton. The modes hand their
 * choice to the rest of the program through the static ActivityManager::activityToPlay. The scroll
 * position is restored after the rows exist and stored from then on.
 */
#include "devtools/panel/ForDebugManager.h"

#include <algorithm>
#include <set>

#include "engine/assets/Caching.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "core/bundles/ABManager.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "devtools/panel/CongratsPreview.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(ForDebugManager);

namespace {

// A missing row, child or image gives null, which Show accepts, so callers can chain the two
// without checks.
Image* Child(ForDebugButton* row, const char* name) {
    if (!row) return nullptr;
    Transform* t = row->transform()->Find(name);
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}

void Show(Image* image, bool on) {
    if (image) image->gameObject()->SetActive(on);
}

}  // namespace

ScrollRect* ForDebugManager::scroll() const {
    if (transform()->childCount() == 0) return nullptr;
    return transform()->GetChild(0)->gameObject()->GetComponent<ScrollRect>();
}

void ForDebugManager::Awake() {
    instance = this;
    if (auto* area = scroll()) area->scrollSensitivity = SCROLL_SENSITIVITY;
}

void ForDebugManager::OnDestroy() {
    // A panel destroyed after another has woken leaves the newer instance in place.
    if (instance == this) instance = nullptr;
}

void ForDebugManager::Start() {
    // The preview returns before the index is loaded, so no list is built, the cache is left alone
    // and no scroll position is stored.
    if (CongratsView) {
        ShowCongratsView();
        return;
    }
    allAssetBundles = BundleObject::LoadAll(ABManager::INDEX_FOLDER);
    for (const auto& set : allAssetBundles) Debug::Log(set->name);
    StartCoroutine(StartRoutine());
}

Routine ForDebugManager::StartRoutine() {
    if (clearCache) {
        Caching::ClearAllCachedAssetBundles();
        // Gives the engine a frame after the clearing before anything is loaded.
        co_await Wait::Frame();
    }
    if (!Init()) co_return;
    if (testBundles) {
        co_await TestBundles();
    } else {
        CreateButtons();
        // Has to follow CreateButtons: a normalized position refers to the content's height, which
        // grows with each row.
        RestoreScrollPosition();
    }
}

void ForDebugManager::RestoreScrollPosition() {
    // A first visit shows the top of the list.
    if (auto* area = scroll()) area->SetVerticalNormalizedPosition(PlayerPrefs::GetFloat(DEBUG_VIEW_POS, 1.0f));
    positionRestored_ = true;
}

void ForDebugManager::LateUpdate() {
    // Back from the world, its kept top bar fades in over the list, and the activity's exit
    // may still show: both stay hidden here.
    auto* vm = ViewManager::instance;
    if (vm && vm->canvasGroupUIMain && vm->canvasGroupUIMain->alpha > 0.0f) vm->HideUIMain();
    auto* host = ActivityManager::instance;
    if (host && host->canvasGroupButtonExit && host->canvasGroupButtonExit->alpha > 0.0f) host->ShowButtonExit(false);
}

void ForDebugManager::FixedUpdate() {
    // Storing earlier would replace the saved position with that of a list still being built. The
    // download test does not set the flag, so it leaves the preference untouched.
    if (!positionRestored_) return;
    if (auto* area = scroll()) PlayerPrefs::SetFloat(DEBUG_VIEW_POS, area->verticalNormalizedPosition());
}

bool ForDebugManager::Init() {
    // A forced activity skips the sorting; the false result ends StartRoutine before it makes any
    // row.
    if (!FORCE_DEBUG_SCENE.empty()) {
        if (ViewManager::instance) ViewManager::instance->needSynch = true;
        ActivityManager::activityToPlay = FORCE_DEBUG_SCENE;
        SceneManager::LoadScene(SceneName(SCENE::Loader));
        return false;
    }
    // The intelligence is read from activityToPlay; the code pending before stays.
    const std::string pending = ActivityManager::activityToPlay;
    sortedScenes.clear();
    bundleObjectList.clear();
    asortedGames.clear();
    for (const auto& set : allAssetBundles) {
        // "GME" counts anywhere in the name, so "PK3_GME_SPI" is filed as a free game and gets no
        // intelligence lookup.
        if (set->name.find("GME") != std::string::npos) {
            asortedGames[set->name] = "GAMES";
            bundleObjectList.emplace_back(set, "GME");
            continue;
        }
        ActivityManager::activityToPlay = set->name;
        const std::string group = ActivityManager::GetIntelligencePlayed();
        sortedScenes[set->name] = group;
        bundleObjectList.emplace_back(set, group);
    }
    ActivityManager::activityToPlay = pending;
    buttonList.assign(sortedScenes.begin(), sortedScenes.end());
    // The map delivers the codes in alphabetical order and the stable sort keeps that order within
    // a group: A in Y, B in X and C in Y become B, A, C. Equal groups end up adjacent, which
    // CreateButtons needs to give each group one header.
    std::stable_sort(buttonList.begin(), buttonList.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return true;
}

void ForDebugManager::CreateButtons() {
    // Activities and games are left out only when stories are both added and asked for alone. With
    // onlyStories set but addStories off, they are still listed and the stories are not.
    if (!(addStories && onlyStories && !testBundles)) {
        const std::string* previous = nullptr;
        for (const auto& [code, group] : buttonList) {
            // A header is due at the first row and wherever the group differs from the row before.
            if (!previous || *previous != group) AddButton(ActivitiesHeader(group), false, "", true);
            previous = &group;
            AddButton(code, false, "", false);
        }
        AddButton(GAMES_HEADER, false, "", false);
        for (const auto& [code, group] : asortedGames) AddButton(code, false, "", false);
        if (!addStories && !testBundles) return;
    }
    for (const auto& story : allStories) AddButton(story, true, "", false);
}

ForDebugButton* ForDebugManager::AddButton(const std::string& t, bool story, const std::string& downloadGroup,
                                           bool separatorOnly) {
    (void)downloadGroup;  // the panel files every button under no group
    if (!button || !viewport) {
        Debug::LogError("[ForDebug] no button template or viewport");
        return nullptr;
    }
    GameObject* copy = Object::Instantiate(button->gameObject(), viewport.get());
    if (!copy) return nullptr;
    copy->name = t;
    const float height = viewport->sizeDelta().y;
    // The content's height so far is where the new slot starts, and the row is centred in it. With
    // a row height of 90 and a step of 105, the first row's y is -7.5 and the second's -112.5.
    if (auto* rt = copy->GetComponent<RectTransform>())
        rt->SetAnchoredPosition(Vector2(rt->anchoredPosition().x, -height - (BUTTON_STEP - rt->sizeDelta().y) / 2));
    copy->SetActive(true);
    auto* made = copy->GetComponent<ForDebugButton>();
    if (made) {
        made->SetText(t, story, "", separatorOnly);
        // SetText has already painted the last pressed row green, so a header with that label is
        // not recoloured.
        const bool header = separatorOnly || t == GAMES_HEADER;
        if (header && made->button && made->button->targetGraphic &&
            PlayerPrefs::GetString(ForDebugButton::LAST_CLICKED) != t)
            made->button->targetGraphic->color = HEADER_COLOR;
    }
    // Grown after the row is placed, as the old height was this row's offset.
    viewport->SetSizeDelta(Vector2(viewport->sizeDelta().x, height + BUTTON_STEP));
    return made;
}

Routine ForDebugManager::TestBundles() {
    ActivityManager::activitiesToPlay = allAssetBundles;
    ABManager* manager = ABManager::instance;
    if (!manager) manager = GameObject::Create("ABManager")->AddComponent<ABManager>();
    Ref<ABManager> ab(manager);
    // A copy, so that a change to activitiesToPlay while the routine is suspended does not disturb
    // the loop.
    const auto sets = ActivityManager::activitiesToPlay;
    for (const auto& set : sets) {
        // The manager may have gone during an earlier wait; the Ref shows it.
        if (!ab) co_return;
        Ref<ForDebugButton> row(AddButton(set->name, false, "", false));
        rows.push_back(row);
        Image* progress = Child(row.get(), "Progress");
        Show(progress, true);
        if (progress) progress->SetFillAmount(0.0f);
        Show(Child(row.get(), "Correct"), false);
        Show(Child(row.get(), "Bad"), false);

        // The set's bundles, each counted once, as the manager counts them.
        std::set<std::string> distinct;
        for (const AB& entry : set->assetBundleData) distinct.insert(entry.bundle);
        // An ignored set is expected to load no bundle. Otherwise entries sharing a bundle count
        // once: a, a, b gives 2.
        const int expected = set->ignore ? 0 : static_cast<int>(distinct.size());
        // The manager's counter and percentages run on across sets, so both are noted here and
        // only what this set adds is judged.
        const int before = ab->currentBundleIteration;
        const size_t first = ab->downloadPercents.size();
        bool started = ab->LoadBundle(set->name);
        // Also ends when the routine stops without being done, so a broken download cannot hold up
        // the test. If LoadBundle returns false, the loop is skipped and the row is marked bad.
        while (started && ab && !ab->IsDone() && ab->downloadRoutine.IsRunning()) {
            if (progress && ab->downloadPercents.size() > first) {
                long sum = 0;
                for (size_t i = first; i < ab->downloadPercents.size(); ++i) sum += ab->downloadPercents[i];
                // Looked up again on each pass, since the row may have been destroyed during the
                // wait.
                progress = Child(row.get(), "Progress");
                if (progress)
                    progress->SetFillAmount(static_cast<float>(sum) /
                                            static_cast<float>(ab->downloadPercents.size() - first) / 100.0f);
            }
            co_await Wait::Frame();
        }
        if (!ab || !row) co_return;
        // Being done is not enough: the counter must also have advanced by exactly the expected
        // number, without a network error.
        const bool complete =
            started && ab->IsDone() && !ab->networkError && ab->currentBundleIteration - before == expected;
        progress = Child(row.get(), "Progress");
        if (complete) {
            if (progress) progress->SetFillAmount(1.0f);
            Show(Child(row.get(), "Correct"), true);
        } else {
            if (progress) progress->color = Color(1.0f, 0.0f, 0.0f, 1.0f);
            Show(Child(row.get(), "Bad"), true);
        }
        Debug::Log(std::string("[ForDebug] bundles of ") + set->name + (complete ? ": correct" : ": bad"));
    }
}

void ForDebugManager::ShowCongratsView() {
    ActivityManager::activityToPlay = FORCE_DEBUG_SCENE.empty() ? CONGRATS_DEFAULT : FORCE_DEBUG_SCENE;
    auto* host = ActivityManager::instance;
    if (!host) {
        Debug::LogError("[ForDebug] no activity host: no finish preview");
        return;
    }
    CongratsPreview::Begin();
    host->activityData->progressActivity = static_cast<float>(Random::Range(50, 100));
    host->spriteIconActivity = ActivityManager::GetIconInActivityManager(ActivityManager::activityToPlay);
    if (host->coins) host->coins->coinsWonByPlay = Random::Range(1, 20);
    host->DisplayFinishView();
}

}  // namespace vandoria
