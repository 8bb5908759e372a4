#pragma once
// Builds the audio button as the music activities place it: a holder of `size` units with
// the rings ("Circles", a `RadianceCircles` with three white rings) behind the button
// ("AudioButton": a white disc that takes taps, a speaker picture, its canvas group with a
// `FadingUI`, its audio source and the `AudioButton`). The button starts hidden (its group
// transparent, letting taps through) and not clickable.
#include "engine/ui/RectTransform.h"

namespace vandoria {

class AudioButton;

class AudioButtonBuilder {
public:
    static AudioButton* Build(engine::Transform* parent, float size);
};

}  // namespace vandoria
