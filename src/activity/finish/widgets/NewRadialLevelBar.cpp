/*
 * Animates a percentage ring: a setter arms the count, and Update passes the component's own
 * fields to a free stepping function that RadialLevelBar calls as well.
 */
#include "activity/finish/widgets/NewRadialLevelBar.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace vandoria {

ENGINE_COPYABLE(NewRadialLevelBar);

bool StepRadialRing(float& current, float target, float speed, bool& go, engine::Transform* textIndicator,
                    engine::Image* fill) {
    // A frame that does not count leaves the text and the fill as they were.
    if (!go || current >= target) return false;
    current += speed * engine::Time::deltaTime();
    // With a target of 75, a step that reaches 74.2 is set to exactly 75 and ends the count.
    if (current > target - 1.0f) {
        current = target;
        go = false;
    }
    if (textIndicator) {
        if (auto* text = textIndicator->gameObject()->GetComponent<engine::Text>()) {
            text->text = std::to_string(static_cast<int>(std::floor(current))) + " %";
        }
    }
    if (fill) fill->SetFillAmount(current / 100.0f);
    return true;
}

void NewRadialLevelBar::SetValuesByActivityProgress(float t) {
    currentAmount = 0.0f;
    targetAmount = t;
    go = true;
}

void NewRadialLevelBar::Update() {
    if (!StepRadialRing(currentAmount, targetAmount, speed, go, textIndicator.get(), imgLoadingBar.get())) return;
    // A count that ends lower, say at 75, leaves the component enabled.
    if (static_cast<int>(std::floor(currentAmount)) == 100) SetEnabled(false);
}

}  // namespace vandoria
