#pragma once
#include <memory>

#include "engine/math/Math.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
struct NavAgentState;
}

// How carefully an agent steers around other agents (more samples cost more).
enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,
};

// Walks its object over the navigation mesh to a destination, steering along the path's
// corners with its speed, acceleration and turning speed, once per frame after Update.
// It is placed on the mesh when it is enabled (and again after each bake); an agent away
// from the mesh does nothing and says so once.
class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;
    // An object copy takes the settings; the copy has no path and is placed when enabled.
    NavMeshAgent& operator=(const NavMeshAgent& o);

    float speed = 3.5f;
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;
    bool autoBraking = true;
    // Steering around the other moving agents whose priority number is not above its own
    // (0 matters most, 99 least; values outside are taken to the nearest end).
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    int avoidancePriority = 50;
    bool updatePosition = true;
    bool updateRotation = true;
    int areaMask = -1;
    // The kind of walker whose mesh it walks: the surfaces are baked for type 0 ("Humanoid"),
    // so an agent of another type finds no mesh to stand on (and says so once).
    int agentTypeID = 0;
    // Whether it crosses off-mesh links by itself; the baked meshes carry none, so there is
    // never one to cross.
    bool autoTraverseOffMeshLink = true;
    // Whether a path cut by rebuilt tiles (a carving obstacle) is planned again to the same
    // destination; off, the agent drops the path and stops where it is.
    bool autoRepath = true;

    // Plans a path to the point nearest `target` on the mesh; false when the agent or the
    // target is away from the mesh.
    bool SetDestination(const Vector3& target);
    Vector3 destination() const;
    // Length of the rest of the path; infinity without one.
    float remainingDistance() const;
    // Paths are planned at once: never pending.
    bool pathPending() const { return false; }
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // The corners of the rest of the path, from the agent's position.
    NavMeshPath path() const;
    Vector3 steeringTarget() const;
    Vector3 desiredVelocity() const;
    Vector3 velocity() const;
    Vector3 nextPosition() const;
    bool isOnNavMesh() const;
    bool isStopped() const;
    void SetIsStopped(bool stopped);
    // Moves the agent to the mesh point nearest `position`, dropping its path.
    bool Warp(const Vector3& position);
    void ResetPath();

    // Called when enabled on an active object: joins the frame's agents and the mesh.
    void OnEnable() override;
    // Called when disabled or destroyed: leaves them.
    void OnDisable() override;

    detail::NavAgentState& state() const { return *state_; }

private:
    std::unique_ptr<detail::NavAgentState> state_;
};

}  // namespace engine
