#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Camera;
class Graphic;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a UI tree. A root canvas in a screen-space mode owns its rectangle: it
// covers the screen, in units of 1 / scaleFactor pixels (the CanvasScaler on the same
// object sets the factor). Overlay canvases place their rectangle in screen pixels, so world
// positions under them are pixels; camera canvases place it `planeDistance` in front of
// `worldCamera` (without a camera they behave as overlay); world-space canvases are placed
// by their own transform.
//
// Canvases follow the screen at the start of every frame and after LateUpdate, and at once
// through ForceUpdateCanvases.
class Canvas : public Behaviour {
public:
    ~Canvas() override;
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera;
    float planeDistance = 100.0f;
    int sortingOrder = 0;
    // A nested canvas draws with its own sortingOrder only when this is set.
    bool overrideSorting = false;
    float referencePixelsPerUnit = 100.0f;

    void Awake() override;
    void OnEnable() override;

    // Pixels per canvas unit: the root canvas's factor (1 for world-space canvases).
    float scaleFactor() const;
    void SetScaleFactor(float f);
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sorting order it draws with (its own, or its parent canvas's).
    int renderSortingOrder() const;
    // The camera that converts between its world and the screen: null for overlay.
    Camera* eventCamera() const;
    // Screen-space canvases: the screen; world-space ones: their rectangle on screen.
    Rect pixelRect() const;
    RectTransform* rectTransform() const;

    // Places the root rectangle for the current screen (screen-space root canvases only).
    void Refresh();
    // Every canvas follows the screen and every layout is rebuilt, now.
    static void ForceUpdateCanvases();

    // Graphics drawn by this root canvas and the canvases nested in it, back to front
    // (hierarchy order: later siblings and children on top). Active and enabled only.
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // The nearest canvas at or above a component's object, or null.
    static Canvas* Of(const Component* c);

private:
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
