#pragma once
// The rowing boat: the companion near the seat walks aboard, rows with the oars in its
// hands, and the boat's own agent (on the water area) follows the taps on water; a tap on
// the shore near the companion sets it down. The boat's place is kept for one reload.
#include <any>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace vandoria {

class TileBoat : public engine::Behaviour {
public:
    static inline const std::string KEY_SAVED = "boat_pos_saved";
    static inline const std::string KEY_X = "boat_pos_x", KEY_Y = "boat_pos_y", KEY_Z = "boat_pos_z";
    static inline const std::string KEY_RX = "boat_rot_x", KEY_RY = "boat_rot_y", KEY_RZ = "boat_rot_z";

    engine::Ref<engine::Transform> stick1, stick2;
    engine::Ref<engine::Transform> stickParent;
    engine::Quaternion stick1rot, stick2rot;
    engine::Vector3 stick1pos, stick2pos;
    engine::Vector3 collisionNode;
    float collisionRadius = 1.9f;
    bool isEntering = false;
    bool isOnBoat = false;
    engine::Ref<engine::Transform> sitPos;
    engine::Ref<engine::Animation> anim1, anim2;
    engine::Ref<engine::NavMeshAgent> boatAgent;
    int doneStatus = 0;
    bool locationHelp = false;
    // A tap seen in any frame since the last tick: the tick steers by it.
    bool tapPending = false;

    // Called when created: keeps the boat's own agent.
    void Awake() override;
    // Called before the first frame: the saved place (used once), the oars, the agent 2 s
    // later and the 0.1 s tick.
    void Start() override;
    // After every frame's input: latches a tap for the next tick.
    void LateUpdate() override;
    void OnMessage(const std::string& name, const std::any& arg) override;
    // A tap on the boat: the first one brings it to the companion.
    void OnMouseDown() override;

    void EnableAgent();
    void UpdateBoat();
    void Interaction();
    void Done();
    void Complete();
    engine::Routine EnableAgain();
};

}  // namespace vandoria
