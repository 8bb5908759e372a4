#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/GraphicRaycaster.h"

#include "ui/hints/UIHandMove.h"

namespace vandoria {

// The base of the mini-games and of the finish screen: the shared fields, the creation and
// start hooks, and small scene-object helpers.
class LearningActivity : public engine::Behaviour {
public:
    int indexOpt = 0;
    std::vector<engine::AudioClipPtr> instructionsCompanion;
    int levelsComplexity = 0;
    int currentLvComplexity = 0;
    engine::Ref<engine::GraphicRaycaster> canvasRaycaster;  // switched off while a game animates
    engine::Ref<UIHandMove> handHint;                       // scene

    // Creation hook: nothing in the base.
    void Awake() override {}
    // Start hook: the host prepares the companion's congratulations.
    void Start() override;

    // c goes under p; keepWorld keeps its world placement, else its local values.
    static void SetParent(engine::GameObject* c, engine::GameObject* p, bool keepWorld);
    static void SetScale(engine::GameObject* obj, float x, float y, float z);
    static void SetPosition(engine::GameObject* obj, float x, float y, float z);
    // Local rotation reset, then rotated by the Euler angles.
    static void SetRotation(engine::GameObject* obj, float x, float y, float z);
    // Destroys every child of obj (at the end of the frame).
    static void DestroyChilds(engine::GameObject* obj);
};

}  // namespace vandoria
