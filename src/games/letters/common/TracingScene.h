#pragma once
// The scene of the tracing games: the standard activity parts, the tracing widget in the
// middle of the canvas over the decorative background, the checkmark with its circle and the
// Next button (hidden), and a reward camera showing one 3D object over everything.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include "activity/base/ActivityScene.h"

namespace vandoria {

class LetterRoundGame;
class TracingLetterGame;

struct TracingScene {
    // Side of the tracing widget on the 1280 x 800 canvas.
    static constexpr float WIDGET_SIZE = 500.0f;

    ActivityScene parts;
    engine::Ref<engine::Camera> rewardCamera;

    // Makes the scene's parts; `rewardAtOrigin` puts the reward holder at the world origin
    // with the reward camera 11 units behind it (the shape game's figures stand at z -5.5),
    // else the holder is the reward camera itself.
    static TracingScene Build(bool rewardAtOrigin = false);
    // The round parts of a letter game: the Next button bound to NextOption, the checkmark,
    // its circle, the voice and the banner.
    void AttachRound(LetterRoundGame& game) const;
    // The tracing widget and the background animator (shapes, letters or circles).
    void AttachTracing(TracingLetterGame& game, int backgroundType) const;
};

}  // namespace vandoria
