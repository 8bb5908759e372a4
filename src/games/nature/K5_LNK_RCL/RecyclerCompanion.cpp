/*
 * Drives a companion through a stack of states: the idle state lies at the bottom, and each
 * command pushes a state that holds its own target and callback. Update steps the machine, the
 * states steer through follow, move and TurnToward, and a finished state leaves through Done,
 * which pops it and then runs the callback. Steering works on the ground plane, with heights
 * flattened to zero, and follow bends the path around the camera.
 */
#include "games/nature/K5_LNK_RCL/RecyclerCompanion.h"

#include <cmath>

#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(RecyclerCompanion);

using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector3;

namespace {

Vector3 Flat(const Vector3& v) { return Vector3(v.x, 0.0f, v.z); }

}  // namespace

void RecyclerCompanion::CompanionStateMachine::PushState(const std::shared_ptr<CompanionState>& s) {
    // The states' Start hooks use parent, so it is set before the base class receives the state.
    if (s) s->parent = parent;
    StateMachine::PushState(s);
}

void RecyclerCompanion::Awake() { animator = GetComponentInChildren<engine::Animator>(); }

void RecyclerCompanion::Start() {
    states.parent = this;
    states.PushState(std::make_shared<IdleState>());
}

void RecyclerCompanion::Update() { states.Update(); }

void RecyclerCompanion::SetWalk(bool on) {
    if (animator && animator->HasParameter("walk")) animator->SetBool("walk", on);
}

void RecyclerCompanion::LookTo(Vector3 p, Callback callback) {
    auto s = std::make_shared<TurnState>();
    s->target_pos = Flat(p);
    s->rcb = std::move(callback);
    states.PushState(s);
}

void RecyclerCompanion::GoTo(Vector3 p, Callback callback) {
    auto s = std::make_shared<GotoState>();
    s->target_pos = Flat(p);
    s->rcb = std::move(callback);
    states.PushState(s);
}

void RecyclerCompanion::GoToFront(engine::GameObject* target, float d, Callback callback) {
    auto s = std::make_shared<GotofState>();
    s->target = target;
    s->dis = d;
    s->rcb = std::move(callback);
    states.PushState(s);
}

void RecyclerCompanion::GrabObject(engine::GameObject* object) {
    if (!object || !grab_) return;
    object->transform()->SetParent(grab_.get());
    object->transform()->localPosition = Vector3::zero();
}

void RecyclerCompanion::RaiseTrash(Callback callback) {
    if (animator && animator->HasParameter("reach")) animator->SetTrigger("reach");
    auto s = std::make_shared<WaitState>();
    s->time_raise = time_raise;
    s->rech = std::move(callback);
    states.PushState(s);
}

void RecyclerCompanion::Done(const Callback& callback, bool always) {
    // The callback may push the next state: keep it while the state is popped.
    const Callback keep = callback;
    // Popping comes before the callback: a state pushed by the callback would otherwise be the one
    // removed here.
    states.PopState();
    (void)always;  // a wait always has its callback; the others may have none
    if (keep) keep();
}

Vector3 RecyclerCompanion::Forward() const { return Vector3(transform()->rotation() * forward_vector).normalized(); }

float RecyclerCompanion::TurnToward(Vector3 r) {
    const Vector3 f = Forward();
    r = r.magnitude() <= 0.00001f ? Vector3::zero() : r.normalized();
    // The clamp guards acos against rounding: a dot product just above 1 would give NaN and spoil
    // the rotation.
    float angle = std::acos(Mathf::Clamp(Vector3::Dot(f, r), -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // acos gives no side, so the sign comes from the cross product on the ground: facing +z with r
    // along +x gives +1, a positive turn.
    if (f.z * r.x - f.x * r.z < 0.0f) angle = -angle;
    // With max_rot_vel 4 and a 0.02 s frame, the turn is held to 0.08 degrees either way.
    const float limit = max_rot_vel * Time::deltaTime();
    const float applied = Mathf::Clamp(angle, -limit, limit);
    transform()->SetRotation(Quaternion::AngleAxis(applied, Vector3::up()) * transform()->rotation());
    return applied;
}

void RecyclerCompanion::move(Vector3 rg) {
    if (animator && animator->HasParameter("speed")) animator->SetFloat("speed", 2.0f * walk_vel);
    const float turned = TurnToward(rg);
    if (std::abs(turned) < 1.0f || rg.magnitude() > rot_dis) transform()->SetPosition(transform()->position() + rg);
}

bool RecyclerCompanion::follow(Vector3 t) {
    t = Flat(t);
    const Vector3 self = Flat(transform()->position());
    const Vector3 d = t - self;
    // The step is capped at the remaining distance, so the companion lands on the target instead
    // of swinging past it.
    Vector3 s =
        d.magnitude() > 0.0f ? d.normalized() * std::min(walk_vel * Time::deltaTime(), d.magnitude()) : Vector3::zero();
    if (camera_ob) {
        const Vector3 c = Flat(camera_ob->transform()->position());
        // A detour is considered just when the target and the next position lie on opposite sides
        // of the camera.
        if (Vector3::Dot(t - c, self + s - c) < 0.0f) {
            // The line from the companion along d against the circle around the camera.
            const Vector3 m = self - c;
            const float a = Vector3::Dot(d, d);
            const float b = 2.0f * Vector3::Dot(m, d);
            const float cc = Vector3::Dot(m, m) - avoid_radius * avoid_radius;
            const float disc = b * b - 4.0f * a * cc;
            if (a > 0.0f && disc >= 0.0f) {
                // k1 is the fraction of the way to the target at which the path enters the circle.
                // From x = -3 to 3 around a camera at 0 with radius 1: a = 36, b = -36, cc = 8,
                // disc = 144, so k1 = 1/3, which is x = -1. From inside the circle k1 is negative
                // and the step stays straight.
                const float k1 = (-b - std::sqrt(disc)) / (2.0f * a);
                if (k1 >= 0.0f && k1 < 1.0f) {
                    const Vector3 u = self - c;
                    const float lu = u.magnitude();
                    const Vector3 w = lu <= 0.00001f ? Vector3::zero() : Vector3(-u.z / lu, 0.0f, u.x / lu);
                    const Vector3 wanted = s;
                    // The step keeps its length but runs at right angles to the camera's radius,
                    // flipped if needed so that it does not lead back from the target.
                    s = w * s.magnitude();
                    if (Vector3::Dot(s, wanted) < 0.0f) s = -s;
                }
            }
        }
    }
    move(s);
    return Vector3::Distance(t, Flat(transform()->position())) <= distance_threshold;
}

void RecyclerCompanion::IdleState::Update() {
    RecyclerCompanion& p = *parent;
    if (!p.nt || p.paused_avoid || !p.camera_ob) return;
    const Vector3 cam = p.camera_ob->transform()->position();
    Vector3 u = p.transform()->position() - cam;
    const float D = u.magnitude();
    if (D > 0.0f) u = u / D;
    const Vector3 v = Vector3(p.nt->transform()->position() - cam).normalized();
    const float angle = std::acos(Mathf::Clamp(Vector3::Dot(u, v), -1.0f, 1.0f)) * Mathf::Rad2Deg;
    // The allowed angle narrows with distance: with hide_angle 14 it is 7 degrees at D = 1 and 2
    // degrees at D = 6. Leaving this cone restarts the wait.
    if (!(angle < p.hide_angle / (D + 1.0f))) {
        last_mov = 0.0f;
        p.SetWalk(false);
        return;
    }
    if (last_mov > p.mov_wait) {
        p.SetWalk(true);
        // The sidestep goes away from the piece's side: with u along +z and the piece toward +x,
        // side is -1 and the companion moves toward -x.
        const float side = u.z * v.x - u.x * v.z > 0.0f ? -1.0f : 1.0f;
        p.move(Vector3(u.z, 0.0f, -u.x) * side * p.walk_vel * Time::deltaTime());
    }
    last_mov += Time::deltaTime();
}

void RecyclerCompanion::TurnState::Update() {
    RecyclerCompanion& p = *parent;
    const Vector3 f = p.Forward();
    const Vector3 r = target_pos - Flat(p.transform()->position());
    const Vector3 rn = r.magnitude() <= 0.00001f ? Vector3::zero() : r.normalized();
    p.TurnToward(r);
    // f was taken before this frame's turn; 0.995 is the cosine of about 5.7 degrees.
    if (Vector3::Dot(f, rn) > 0.995f) p.Done(rcb, false);
}

void RecyclerCompanion::GotoState::Update() {
    if (parent->follow(target_pos)) parent->Done(rcb, false);
}

void RecyclerCompanion::GotofState::Update() {
    RecyclerCompanion& p = *parent;
    if (!target) return;
    engine::Transform* t = target->transform();
    const Vector3 fw = t->forward(), up = t->up();
    const float lf = Flat(fw).magnitude(), lu = Flat(up).magnitude();
    // A camera looking straight down has almost no forward on the ground, so the axis with the
    // longer ground part gives the direction.
    const Vector3 axis = lf >= lu ? fw : up;
    const float l = std::max(lf, lu);
    const Vector3 dir = l > 0.0f ? Vector3(axis.x / l, 0.0f, axis.z / l) : Vector3::zero();
    const Vector3 point = Flat(t->position() + dir * dis);
    if (p.follow(point)) p.Done(rcb, false);
}

void RecyclerCompanion::WaitState::Update() {
    time_raise -= Time::deltaTime();
    if (time_raise <= 0.0f) parent->Done(rech, true);
}

}  // namespace vandoria
