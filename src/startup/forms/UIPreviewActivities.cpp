/*
 * Fills columns with pictures that drift upward and periodically replaces them with a reshuffled
 * set. The wall shuffles its sprites, has the active columns build their elements and then deals
 * the pictures out; from then on the elements move themselves. Counter ticks once a second and
 * starts RunTransition, which raises the cover, rebuilds the columns and lowers the cover again.
 * The preview size is static and shared by the columns, and must be known before they build.
 */
#include "startup/forms/UIPreviewActivities.h"

#include <algorithm>
#include <utility>

#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "core/view/ViewManager.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(UIPreviewActivities);
ENGINE_COPYABLE(UIPreviewActivitiesColum);
ENGINE_COPYABLE(UIPreviewActivitiesElement);

// ---- element ----

void UIPreviewActivitiesElement::SetSprite(const engine::SpritePtr& sprite) {
    if (img) img->sprite = sprite;
}

void UIPreviewActivitiesElement::Update() {
    if (!rect) return;
    engine::Vector2 p = rect->anchoredPosition();
    p.y += speed * engine::Time::deltaTime();
    rect->SetAnchoredPosition(p);
}

// ---- column ----

namespace {
UIPreviewActivitiesElement* DefaultPreview(engine::Transform* parent) {
    engine::RectTransform* r = engine::RectTransform::Create("Preview", parent);
    auto* e = r->gameObject()->AddComponent<UIPreviewActivitiesElement>();
    e->img = r->gameObject()->AddComponent<engine::Image>();
    // The pictures are decoration and must not catch touches meant for other elements.
    e->img->raycastTarget = false;
    e->rect = r;
    return e;
}
}  // namespace

void UIPreviewActivitiesColum::BuildPreviews() {
    previews.clear();
    previewsReady = 0;
    if (!column) return;
    // With previews 170 high and difference 50, the first sits at y = 85 and the next at -85 and
    // -255.
    currentPosY = hPreview * difference / 100.0f;
    const int count = std::clamp(previewsToShow, 0, 64);
    for (int i = 0; i < count; ++i) {
        UIPreviewActivitiesElement* e = prefabPreview ? prefabPreview(column.get()) : DefaultPreview(column.get());
        // A builder that returns null leaves no gap, because the position moves on only after a
        // preview was made.
        if (!e) continue;
        e->gameObject()->name = "column_preview_" + std::to_string(i);
        if (!e->rect) e->rect = dynamic_cast<engine::RectTransform*>(e->transform());
        if (e->rect) {
            e->rect->SetSizeDelta({wColumn, hPreview});
            e->rect->SetAnchoredPosition({0.0f, currentPosY});
        }
        currentPosY -= hPreview;
        e->mainScript = mainScript;
        e->speed = speedColumn;
        previews.push_back(e);
    }
}

bool UIPreviewActivitiesColum::GiveSprite(const engine::SpritePtr& sprite) {
    // previewsReady also advances past empty references, so the sprite goes to the next preview
    // that still exists.
    while (previewsReady < static_cast<int>(previews.size())) {
        auto& p = previews[static_cast<size_t>(previewsReady++)];
        if (!p) continue;
        p->SetSprite(sprite);
        return true;
    }
    return false;
}

// ---- wall ----

void UIPreviewActivities::Start() {
    const ORIENTATION_SCREEN o =
        ViewManager::instance ? ViewManager::instance->GetOrientation() : ORIENTATION_SCREEN::squared;
    // A squared screen keeps the NUM_COLUMNS set on the component.
    if (o == ORIENTATION_SCREEN::landscape) NUM_COLUMNS = 6;
    if (o == ORIENTATION_SCREEN::portrait) NUM_COLUMNS = 4;
    CreatePreviewsInColumns();
    RestartTransition();  // one counter, even when the entry view started one already
}

// NUM_COLUMNS may be larger than the list of columns; the clamp keeps the loops inside it.
int UIPreviewActivities::ActiveColumns() const { return std::clamp(NUM_COLUMNS, 0, static_cast<int>(columns.size())); }

void UIPreviewActivities::DisorderPreview() {
    const int n = static_cast<int>(sprites.size());
    if (n < 2) return;
    for (int i = 0; i < n; ++i)
        std::swap(sprites[static_cast<size_t>(i)], sprites[static_cast<size_t>(engine::Random::Range(0, n - 1))]);
}

engine::SpritePtr UIPreviewActivities::GetUniquePreview() {
    if (sprites.empty()) return nullptr;
    // The index wraps, so with 3 sprites the fourth request gets the first one again. A rebuild
    // does not reset it, and dealing goes on from where it stopped.
    if (indexPos < 0 || indexPos >= static_cast<int>(sprites.size())) indexPos = 0;
    spriteAux = sprites[static_cast<size_t>(indexPos++)];
    return spriteAux;
}

void UIPreviewActivities::CreatePreviewsInColumns() {
    DisorderPreview();
    if (columns.empty() || !columns[0] || NUM_COLUMNS <= 0) return;
    // A height of 0 means that the size is not worked out yet; later builds reuse it. A parent 600
    // wide with 4 columns gives previews 150 wide and 255 high. Without a parent the size stays 0
    // and the next build tries again.
    if (UIPreviewActivitiesColum::hPreview == 0.0f) {
        auto* parent =
            columns[0]->column ? dynamic_cast<engine::RectTransform*>(columns[0]->column->parent()) : nullptr;
        UIPreviewActivitiesColum::wColumn = (parent ? parent->rect().width : 0.0f) / static_cast<float>(NUM_COLUMNS);
        UIPreviewActivitiesColum::hPreview = 1.7f * UIPreviewActivitiesColum::wColumn;
    }
    // With six columns in the list, the portrait count of 4 switches off the last two, and the
    // first four are built.
    if (NUM_COLUMNS <= 5 && columns.size() >= 2)
        for (size_t i = columns.size() - 2; i < columns.size(); ++i)
            if (columns[i]) columns[i]->gameObject()->SetActive(false);
    const int active = ActiveColumns();
    for (int i = 0; i < active; ++i)
        if (auto& c = columns[static_cast<size_t>(i)]) {
            c->mainScript = this;
            c->BuildPreviews();
        }
    // Each pass deals one picture to each column that has room, so neighbours in a row get
    // successive pictures of the shuffled order. Full columns are skipped before GetUniquePreview
    // is called, so they use up no picture.
    for (int pass = 0; pass < HAND_OUT_PASSES; ++pass)
        for (int i = 0; i < active; ++i) {
            auto& c = columns[static_cast<size_t>(i)];
            if (!c || c->previewsReady >= static_cast<int>(c->previews.size())) continue;
            c->GiveSprite(GetUniquePreview());
        }
}

void UIPreviewActivities::CleanColumns() {
    for (auto& c : columns)
        if (c) {
            if (c->column) SceneUtils::DestroyChildren(c->column.get());
            // The references go together with the objects, so that later fades and deals don't
            // work on destroyed previews.
            c->previews.clear();
            c->previewsReady = 0;
        }
}

void UIPreviewActivities::EnableAlphaPreview(bool show) {
    for (auto& c : columns)
        if (c)
            for (auto& p : c->previews)
                if (p && p->img) p->img->CrossFadeAlpha(show ? 1.0f : 0.0f, show ? 0.8f : 0.2f, false);
}

void UIPreviewActivities::StopTransition() {
    // This ends the counter alone; a RunTransition it has already started is a separate coroutine
    // and runs to its end.
    if (coTransition) StopCoroutine(coTransition);
    coTransition = {};
}

void UIPreviewActivities::RestartTransition() {
    StopTransition();
    seconds = 0;
    if (runTransition && isActiveAndEnabled()) coTransition = StartCoroutine(Counter());
}

engine::Routine UIPreviewActivities::Counter() {
    while (runTransition) {
        co_await engine::Wait::Seconds(1.0f);
        // The flag may have been cleared during the wait.
        if (!runTransition) break;
        if (++seconds == time) {
            // The transition runs beside the counter, so its fades count toward the next interval:
            // with `time` at 20, transitions start 20 ticks apart.
            StartCoroutine(RunTransition());
            seconds = 0;
        }
    }
}

engine::Routine UIPreviewActivities::RunTransition() {
    if (whiteImage) StartCoroutine(ViewManager::FadeInCanvasGroup(whiteImage, 1.0f));
    // The wait matches the one-second fade, so the old previews are removed when the cover is up.
    co_await engine::Wait::Seconds(1.0f);
    CleanColumns();
    CreatePreviewsInColumns();
    if (whiteImage) StartCoroutine(ViewManager::FadeOutCanvasGroup(whiteImage, 1.0f));
}

// Leaves the cover up and the wall empty. The counter is not stopped here, and one still running
// will fill the wall again.
engine::Routine UIPreviewActivities::RunHide() {
    if (whiteImage) StartCoroutine(ViewManager::FadeInCanvasGroup(whiteImage, 1.0f));
    co_await engine::Wait::Seconds(1.0f);
    CleanColumns();
}

}  // namespace vandoria
