/*
 * Gives scripts their handle on a navigation agent, whose settings are its own fields while its
 * place, corridor and velocities sit in a NavAgentState. OnEnable registers the agent with
 * NavWorld and OnDisable takes it out. SetDestination plans a path at once and stores it in the
 * corridor, and most getters just read the state back. The full rest of the path is measured only
 * when path() or remainingDistance() asks for it.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "nav/NavAgentState.h"
#include "nav/NavWorld.h"
namespace engine {

ENGINE_COPYABLE(NavMeshAgent);

// Copies settings only: state_ is left alone, so the copy keeps its own corridor, position and
// path. A new setting has to be added here too, or copies lose it.
NavMeshAgent& NavMeshAgent::operator=(const NavMeshAgent& o) {
    Behaviour::operator=(o);
    speed = o.speed;
    angularSpeed = o.angularSpeed;
    acceleration = o.acceleration;
    stoppingDistance = o.stoppingDistance;
    radius = o.radius;
    height = o.height;
    baseOffset = o.baseOffset;
    autoBraking = o.autoBraking;
    obstacleAvoidanceType = o.obstacleAvoidanceType;
    avoidancePriority = o.avoidancePriority;
    updatePosition = o.updatePosition;
    updateRotation = o.updateRotation;
    areaMask = o.areaMask;
    agentTypeID = o.agentTypeID;
    autoTraverseOffMeshLink = o.autoTraverseOffMeshLink;
    autoRepath = o.autoRepath;
    return *this;
}

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<detail::NavAgentState>()) { state_->corridor.init(512); }

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() { NavWorld::Get().Add(this); }

void NavMeshAgent::OnDisable() {
    if (NavWorld* w = NavWorld::TryGet()) w->Remove(this);
    state_->onMesh = false;
    state_->velocity = state_->desiredVelocity = Vector3::zero();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    detail::NavAgentState& s = *state_;
    // A destination set by hand replaces any replan in progress; with the ticket at 0, the answer
    // to an earlier search is dropped.
    s.replan = false;
    s.searchTicket = 0;
    NavWorld* w = NavWorld::TryGet();
    if (!w || !s.onMesh || !w->query()) {
        if (w) w->LogOnce("[Nav] SetDestination on agent \"" + name() + "\", which is not on a navigation mesh");
        return false;
    }
    // Tiles taken in since its last pass (a wait for pending updates) may have replaced the
    // polygon it stands on: it is found again where it stands.
    const dtQueryFilter filter = w->Filter(areaMask);
    if (!w->query()->isValidPolyRef(s.corridor.getFirstPoly(), &filter)) {
        Vector3 onMesh;
        const float reach = radius * 2 + 0.5f;
        const dtPolyRef ref = w->Nearest(s.position, Vector3(reach, height, reach), areaMask, &onMesh);
        if (!ref) {
            s.hasPath = false;
            s.status = NavMeshPathStatus::PathInvalid;
            return false;
        }
        s.position = onMesh;
        // Planning starts from the corridor's first polygon, so it must be the one just found.
        s.corridor.reset(ref, &onMesh.x);
    }
    std::vector<dtPolyRef> polys;
    Vector3 end;
    const NavMeshPathStatus status = w->PlanPolys(s.corridor.getFirstPoly(), s.position, target, areaMask, polys, end);
    s.destination = target;
    s.status = status;
    if (status == NavMeshPathStatus::PathInvalid) {
        s.hasPath = false;
        return false;
    }
    // setCorridor sets the target and the polygons but not the start, so the corridor is first
    // reset to where the agent stands.
    s.corridor.reset(s.corridor.getFirstPoly(), &s.position.x);
    s.corridor.setCorridor(&end.x, polys.data(), static_cast<int>(polys.size()));
    s.hasPath = true;
    // The length along the corridor's corners; the agent's next update keeps it current.
    s.remaining = w->StraightLength(s.position, end, polys);
    // Makes the next remainingDistance() or path() call measure the whole path through Measure.
    s.restKnown = false;
    return true;
}

Vector3 NavMeshAgent::destination() const { return state_->destination; }

namespace {

void Measure(const NavMeshAgent* a) {
    if (!a->state().restKnown)
        if (NavWorld* w = NavWorld::TryGet()) w->MeasureRest(a);
}

}  // namespace

float NavMeshAgent::remainingDistance() const {
    Measure(this);
    // A remaining length of exactly 0 is reported even without a path; otherwise having no path
    // reads as infinity.
    return state_->hasPath || state_->remaining == 0 ? state_->remaining : Mathf::Infinity;
}

bool NavMeshAgent::hasPath() const { return state_->hasPath; }
NavMeshPathStatus NavMeshAgent::pathStatus() const { return state_->status; }
NavMeshPath NavMeshAgent::path() const {
    Measure(this);
    return state_->rest;
}
Vector3 NavMeshAgent::steeringTarget() const { return state_->steeringTarget; }
Vector3 NavMeshAgent::desiredVelocity() const { return state_->desiredVelocity; }
Vector3 NavMeshAgent::velocity() const { return state_->velocity; }
Vector3 NavMeshAgent::nextPosition() const { return state_->position + Vector3(0, baseOffset, 0); }
bool NavMeshAgent::isOnNavMesh() const { return state_->onMesh && isActiveAndEnabled(); }
bool NavMeshAgent::isStopped() const { return state_->isStopped; }
void NavMeshAgent::SetIsStopped(bool stopped) { state_->isStopped = stopped; }

bool NavMeshAgent::Warp(const Vector3& position) {
    transform()->SetPosition(position);
    state_->hasPath = false;
    state_->velocity = Vector3::zero();
    NavWorld* w = NavWorld::TryGet();
    // The transform has moved by now even though the call returns false.
    if (!w || !isActiveAndEnabled()) return false;
    // Place has to come first, since onMesh and nextPosition() are read from its result.
    w->Place(this);
    if (state_->onMesh && updatePosition) transform()->SetPosition(nextPosition());
    return state_->onMesh;
}

void NavMeshAgent::ResetPath() {
    state_->hasPath = false;
    state_->replan = false;
    state_->remaining = Mathf::Infinity;
    state_->rest.ClearCorners();
    // Shrinks the corridor to the polygon under the agent, so it keeps its place on the mesh
    // without a target.
    if (state_->onMesh) state_->corridor.reset(state_->corridor.getFirstPoly(), &state_->position.x);
}

}  // namespace engine
