/*
 * Switches the ring between its two looks by sending both scale animations to their target or
 * origin and giving the centre the matching material.
 */
#include "ui/houses/UIMenuHousesCircle.h"

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(UIMenuHousesCircle);

void UIMenuHousesCircle::DisplayCircles() {
    shown = true;
    if (animCircleWhite) animCircleWhite->SetAnimToTarget();
    if (animCircleWhiteTrans) animCircleWhiteTrans->SetAnimToTarget();
    SetGreenState();
}

void UIMenuHousesCircle::HideCircles() {
    shown = false;
    if (animCircleWhite) animCircleWhite->SetAnimToOrigin();
    if (animCircleWhiteTrans) animCircleWhiteTrans->SetAnimToOrigin();
    SetTransparentState();
}

void UIMenuHousesCircle::SetGreenState() {
    // Without the renderer or the material the centre keeps the look it has, while the scale
    // animations still run.
    if (circleCenter && greenState) circleCenter->SetSharedMaterial(greenState);
}

void UIMenuHousesCircle::SetTransparentState() {
    if (circleCenter && transparentState) circleCenter->SetSharedMaterial(transparentState);
}

}  // namespace vandoria
