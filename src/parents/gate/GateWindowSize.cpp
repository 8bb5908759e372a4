#include "parents/gate/GateWindowSize.h"

namespace vandoria {

engine::Vector2 GateWindowSize::For(ORIENTATION_SCREEN orientation, bool tablet, float width,
                                    engine::Vector2 previous) {
    switch (orientation) {
        case ORIENTATION_SCREEN::landscape: {
            const float w = width * 26.0f / 100.0f;
            return {w, w / 1.3f};
        }
        case ORIENTATION_SCREEN::portrait: {
            const float w = width * (tablet ? 60.0f : 80.0f) / 100.0f;
            return {w, w * 1.5f};
        }
        case ORIENTATION_SCREEN::squared: break;
    }
    return previous;
}

}  // namespace vandoria
