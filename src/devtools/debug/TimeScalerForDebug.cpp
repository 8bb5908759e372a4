/*
 * Cycles the engine's time scale through whole steps. A press runs ChangeSpeed, which advances
 * currentTime, passes it to the engine and lets Refresh rewrite the label. Start first takes
 * currentTime from the engine, so counting goes on from the speed in force.
 */
#include "devtools/debug/TimeScalerForDebug.h"

#include <string>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(TimeScalerForDebug);

void TimeScalerForDebug::Awake() {
    if (!m_button) return;
    // The listener holds a Ref and tests it, so a press that outlives the scaler does nothing.
    Ref<TimeScalerForDebug> self(this);
    m_button->onClick.AddListener([self] {
        if (self) self->ChangeSpeed();
    });
}

void TimeScalerForDebug::Start() {
    // A scale of 2.5 gives 2. The engine keeps its 2.5 until the first press, which sets 3.
    currentTime = Mathf::RoundToInt(Time::timeScale());  // halves to even
    Refresh();
}

void TimeScalerForDebug::ChangeSpeed() {
    ++currentTime;
    // From 9 the count reaches 10 and stays; from 10 it reaches 11 and wraps to 1.
    if (currentTime > MAX_SPEED) currentTime = 1;
    Time::SetTimeScale(static_cast<float>(currentTime));
    Refresh();
}

void TimeScalerForDebug::Refresh() {
    if (m_textInfo) m_textInfo->text = std::to_string(currentTime) + "x Speed.";
}

TimeScalerForDebug* TimeScalerForDebug::Create(Transform* canvas) {
    RectTransform* rt = RectTransform::Create("TimeScalerForDebug", canvas);
    rt->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    rt->SetPivot(Vector2(1, 1));
    rt->SetSizeDelta(Vector2(260, 90));
    rt->SetAnchoredPosition(Vector2(-30, -30));
    GameObject* go = rt->gameObject();
    // Kept inactive until m_button is set, because Awake adds its listener only when it finds a
    // button.
    go->SetActive(false);
    auto* face = go->AddComponent<RoundedImage>();
    face->color = Color::FromBytes(108, 126, 255);
    face->radius = 24;
    RectTransform* labelRect = RectTransform::CreateFilling("Text", rt, Vector2(0, 0), Vector2(1, 1));
    auto* label = labelRect->gameObject()->AddComponent<Text>();
    label->fontSize = 32;
    label->fontStyle = FontStyle::Bold;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::white();
    label->raycastTarget = false;
    auto* button = go->AddComponent<Button>();
    button->targetGraphic = face;
    auto* scaler = go->AddComponent<TimeScalerForDebug>();
    scaler->m_button = button;
    scaler->m_textInfo = label;
    go->SetActive(true);
    return scaler;
}

}  // namespace vandoria
