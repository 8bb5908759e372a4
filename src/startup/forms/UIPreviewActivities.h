#pragma once
// The preview wall of the login scene's entry view: columns of activity pictures that
// scroll up, reshuffled behind a white cover every `time` seconds.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIPreviewActivities;

// One preview: a picture moving up at its column's speed.
class UIPreviewActivitiesElement : public engine::Behaviour {
public:
    engine::Ref<UIPreviewActivities> mainScript;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::RectTransform> rect;
    float speed = 0.0f;

    void SetSprite(const engine::SpritePtr& sprite);
    bool HasSprite() const { return img && img->sprite; }
    void Update() override;
};

// One column of previews.
class UIPreviewActivitiesColum : public engine::Behaviour {
public:
    struct State {
        float wColumn = 0.0f, hPreview = 0.0f;  // shared preview size
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline float& wColumn = state().wColumn;
    static inline float& hPreview = state().hPreview;

    // Makes one preview under the column (an image and its element when not set).
    using PreviewBuilder = std::function<UIPreviewActivitiesElement*(engine::Transform* parent)>;

    engine::Ref<UIPreviewActivities> mainScript;
    engine::Ref<engine::RectTransform> column;
    PreviewBuilder prefabPreview;
    int previewsToShow = 4;
    int previewsReady = 0;
    float speedColumn = 10.0f;
    float difference = 0.0f;  // starting offset, percent of a preview's height
    std::vector<engine::Ref<UIPreviewActivitiesElement>> previews;
    float currentPosY = 0.0f;

    void BuildPreviews();
    // The next preview without a picture takes `sprite`; false when all have one.
    bool GiveSprite(const engine::SpritePtr& sprite);
};

class UIPreviewActivities : public engine::Behaviour {
public:
    static constexpr int HAND_OUT_PASSES = 30;

    std::vector<engine::SpritePtr> sprites;
    std::vector<engine::Ref<UIPreviewActivitiesColum>> columns;
    engine::Ref<engine::CanvasGroup> whiteImage;
    int NUM_COLUMNS = 6;
    engine::SpritePtr spriteAux;
    int indexPos = 0;
    engine::Coroutine coTransition;
    int time = 20;
    int seconds = 0;
    bool runTransition = true;

    // Columns by orientation, the previews, then the counter.
    void Start() override;

    void CreatePreviewsInColumns();
    void CleanColumns();
    void DisorderPreview();
    // The pictures in the shuffled order, round again after the last; null without any.
    engine::SpritePtr GetUniquePreview();
    void EnableAlphaPreview(bool show);
    void StopTransition();
    // The counter from 0 again (after StopTransition), unless runTransition is cleared.
    void RestartTransition();
    void ResetCounterTransition() { seconds = 0; }
    engine::Routine RunTransition();
    engine::Routine RunHide();

private:
    engine::Routine Counter();
    int ActiveColumns() const;
};

}  // namespace vandoria
