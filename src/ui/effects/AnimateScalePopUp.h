#pragma once
// An endless scale pulse between the scale the element woke with and a larger one.
#include "engine/scene/Component.h"

namespace vandoria {

class AnimateScalePopUp : public engine::Behaviour {
public:
    float scaleOriginal = 1.0f;  // the scale x when the component wakes
    float scale = 1.1f;          // the largest scale of the pulse
    float secondsCicle = 1.0f;   // seconds per unit of scale change
    bool goBack = false;         // shrinking phase
    float newScale = 0.0f;
    float change = 0.0f;
    bool stop = false;

    // Called when the component exists: records scaleOriginal.
    void Awake() override;
    // Called every frame: one pulse step, or the original scale while stopped.
    void Update() override;

    // Stops the pulse and snaps back to the original scale.
    void StopAndGoBack();
    // Resumes the pulse from the original scale.
    void RunAgain();

private:
    void SetUniform(float s);
};

}  // namespace vandoria
