/*
 * Counts a coin text upwards in a coroutine, one number per frame after a first wait.
 */
#include "activity/finish/widgets/NewUICoinsIndicator.h"

#include <string>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(NewUICoinsIndicator);

engine::Routine NewUICoinsIndicator::SetTextCoinsProgressively(int current, int target, int delay) {
    co_await engine::Wait::Seconds(static_cast<float>(delay));
    while (current < target) {
        // Raised before the frame wait, so 3 to 5 shows 4, then 5.
        ++current;
        co_await engine::Wait::Frame();
        if (textNumbersCoins) textNumbersCoins->text = std::to_string(current);
    }
}

}  // namespace vandoria
