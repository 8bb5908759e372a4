#pragma once
#include <DetourPathCorridor.h>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/nav/NavMeshPath.h"

namespace engine::detail {

// An agent's place on the mesh and its path (the corridor of polygons to the target).
struct NavAgentState {
    dtPathCorridor corridor;
    bool onMesh = false;
    bool warned = false;
    uint64_t bakeVersion = 0;
    uint64_t tilesVersion = 0;
    bool hasPath = false;
    bool isStopped = false;
    Vector3 destination;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    Vector3 position;  // on the mesh
    Vector3 velocity, desiredVelocity, steeringTarget;
    Vector3 avoidedVelocity;  // the desired velocity turned aside from other agents
    float remaining = Mathf::Infinity;
    NavMeshPath rest;
    // Whether `rest` and `remaining` are the whole rest of the path; else `remaining` is
    // the length to the few corners its pass looked at.
    bool restKnown = true;
    // Tiles built again cut its corridor: it keeps going as it went until its new path,
    // planned off the main thread, comes at the start of the next frame's agent pass.
    bool replan = false;
    // Rebuilt tiles left no mesh under it: off the mesh, keeping its path's destination,
    // until tiles change again.
    bool stranded = false;
    // The search asked for it (0: none); an answer to an older one is dropped.
    uint64_t searchTicket = 0;
};

}  // namespace engine::detail
