#pragma once
// The story's progress bar: its fill follows the pages read (0.5 s a page up, 1 s a page
// down) and the bar slides in (to 0) and out (to -40) over 1 s.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIStory;

class UIStoryBar : public engine::Behaviour {
public:
    static constexpr float SHOWN_Y = 0.0f;
    static constexpr float HIDDEN_Y = -40.0f;

    int pages = 0;
    int pagesRead = 0;
    float actualPages = 0.0f;
    float fillTime = 0.5f;
    float restFillTime = 1.0f;
    engine::Ref<engine::RectTransform> rectBarRange;
    engine::Ref<engine::RectTransform> rectBarFilled;
    float widthBar = 0.0f;
    engine::Ref<engine::RectTransform> rectT;
    engine::Coroutine barPositioner;
    engine::Ref<UIStory> uIStory;
    bool started = false;

    // Called before the first update: the bar's own rectangle and the track measured.
    void Start() override;
    // Each frame: the fill moves toward the pages read.
    void Update() override;

    void Show();
    void Hide();
    void SetInfo(int count, bool lost);
    void Increase() { ++pagesRead; }
    void Decrease() { --pagesRead; }
    void Reset();

private:
    void Measure();
    void SlideTo(float y);
    engine::Routine Slide(float y);
};

}  // namespace vandoria
