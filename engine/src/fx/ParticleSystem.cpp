/*
 * Runs a particle emitter: playback state, spawning, motion and ageing. FxService calls Advance
 * once per run while the component is enabled; it moves and ages the live particles first and then
 * emits for the time that passed. Emitting turns a stretch of time into counts, and Spawn creates
 * the particles within the limit. The play, stop, pause, clear and simulate calls can act on the
 * child systems too.
 */
#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "fx/FxService.h"
namespace engine {

ENGINE_COPYABLE(ParticleSystem);

// Each class's table of virtual functions lives here, so using the class links this declaration.
ParticleSystem::~ParticleSystem() = default;

// Copies the settings but not the playback state, clock, random generator or live particles, so
// the target keeps its own.
ParticleSystem& ParticleSystem::operator=(const ParticleSystem& o) {
    Behaviour::operator=(o);
    main = o.main;
    emission = o.emission;
    shape = o.shape;
    colorOverLifetime = o.colorOverLifetime;
    sizeOverLifetime = o.sizeOverLifetime;
    sortingLayerName = o.sortingLayerName;
    sortingOrder = o.sortingOrder;
    randomSeed = o.randomSeed;
    return *this;
}

namespace {
constexpr float kGravity = 9.81f;
constexpr int kMaxParticlesCap = 100000;
}  // namespace

void ParticleSystem::OnEnable() {
    FxService::Get().Add(this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (FxService* s = FxService::TryGet()) s->Remove(this);
    state_ = State::Stopped;
    emitting_ = false;
    particles_.clear();
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) {
    if (!withChildren) return {this};
    return GetComponentsInChildren<ParticleSystem>(true);
}

// A paused system resumes where it was, and one still emitting is left alone. Others restart from
// time 0 but keep their living particles.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (ps->state_ == State::Paused) {
            ps->state_ = State::Playing;
            continue;
        }
        if (ps->state_ == State::Playing && ps->emitting_) continue;
        ps->state_ = State::Playing;
        ps->emitting_ = true;
        ps->time_ = 0;
        ps->rateCarry_ = 0;
        ps->delayLeft_ = std::max(0.0f, ps->main.startDelay);
        // Reseeding makes each restart repeat the same random sequence; a seed of 0 is replaced by
        // 1.
        ps->rng_.seed(ps->randomSeed ? ps->randomSeed : 1);
        if (ps->delayLeft_ <= 0) ps->Emitting(-1.0f, 0.0f);  // bursts at time 0
    }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Family(withChildren)) {
        // Without clearing, the living particles stay and are still aged by Advance until they
        // expire.
        ps->state_ = State::Stopped;
        ps->emitting_ = false;
        ps->time_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren))
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Family(withChildren)) ps->particles_.clear();
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles_;
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& in, int size) {
    const int cap = std::clamp(main.maxParticles, 0, kMaxParticlesCap);
    // A negative size means the whole vector. With 10 particles, a size of 4 and a limit of 3, n
    // is 3.
    const int n = std::min({size < 0 ? static_cast<int>(in.size()) : size, static_cast<int>(in.size()), cap});
    particles_.assign(in.begin(), in.begin() + n);
    std::erase_if(particles_, [](const Particle& p) { return !(p.remainingLifetime > 0); });
    for (Particle& p : particles_) Age(p);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSystemSimulationSpace::Local ? transform()->TransformPoint(p.position)
                                                                        : p.position;
}

bool ParticleSystem::isEmitting() const { return state_ == State::Playing && emitting_; }

void ParticleSystem::Emit(int count) { Spawn(std::clamp(count, 0, kMaxParticlesCap)); }

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    for (ParticleSystem* ps : Family(withChildren)) {
        if (restart) {
            ps->particles_.clear();
            // Play would merely resume a paused system or ignore an emitting one, so the state is
            // reset to force a full restart.
            ps->state_ = State::Stopped;
            ps->Play(false);
        }
        // In steps, so emission and lifetimes stay close to a run frame by frame.
        float left = std::clamp(t, 0.0f, 3600.0f);
        while (left > 0) {
            const float step = std::min(left, 1.0f / 60.0f);
            // Advance multiplies by the simulation speed, so it is divided out here: at speed 2, a
            // step of 1/60 is passed as 1/120 and counts as 1/60 again.
            ps->Advance(step / std::max(ps->main.simulationSpeed, 1e-6f));
            left -= step;
        }
        if (ps->state_ == State::Playing) ps->state_ = State::Paused;
    }
}

void ParticleSystem::Spawn(int count) {
    // Negative if the limit was lowered below the number alive; nothing is spawned then.
    const int room = std::clamp(main.maxParticles, 0, kMaxParticlesCap) - static_cast<int>(particles_.size());
    count = std::min(count, room);
    if (count <= 0) return;
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    const Transform* t = transform();
    const float cone = Mathf::Clamp(shape.angle, 0.0f, 90.0f) * Mathf::Deg2Rad;
    for (int i = 0; i < count; ++i) {
        // A direction in the cone about local up, and a start point on the disc under it.
        const float turn = unit(rng_) * 2.0f * Mathf::PI;
        const float tilt = cone * std::sqrt(unit(rng_));
        const Vector3 local(std::sin(tilt) * std::cos(turn), std::cos(tilt), std::sin(tilt) * std::sin(turn));
        // The square root spreads start points evenly over the disc; a plain random radius would
        // crowd them at the centre. Sharing turn with the direction makes particles lean outward
        // from where they start.
        const float r = shape.radius * std::sqrt(unit(rng_));
        const Vector3 offset(r * std::cos(turn), 0, r * std::sin(turn));
        Particle p;
        if (main.simulationSpace == ParticleSystemSimulationSpace::Local) {
            p.position = offset;
            p.velocity = local * main.startSpeed;
        } else {
            // World-space particles take the transform once, at birth, so moving the emitter later
            // does not drag them along.
            p.position = t->TransformPoint(offset);
            p.velocity = t->TransformDirection(local) * main.startSpeed;
        }
        p.color = p.startColor = main.startColor;
        p.size = p.startSize = main.startSize;
        p.startLifetime = p.remainingLifetime = std::max(main.startLifetime, 1e-3f);
        Age(p);
        particles_.push_back(p);
    }
}

// Colour and size at the particle's age, by the over-lifetime modules that are on.
void ParticleSystem::Age(Particle& p) const {
    if (!colorOverLifetime.enabled && !sizeOverLifetime.enabled) return;
    // With a lifetime of 2 and 0.5 remaining, the age is 0.75. Colour and size are derived from
    // the start values, so repeated calls do not compound.
    const float age = p.startLifetime > 0 ? Mathf::Clamp01(1.0f - p.remainingLifetime / p.startLifetime) : 1.0f;
    if (colorOverLifetime.enabled) p.color = p.startColor * colorOverLifetime.color.Evaluate(age);
    if (sizeOverLifetime.enabled) p.size = std::max(0.0f, p.startSize * sizeOverLifetime.size.Evaluate(age));
}

// Emission for the stretch of the pass from `from` to `to` seconds (bursts in (from, to]).
void ParticleSystem::Emitting(float from, float to) {
    if (!emission.enabled) return;
    for (const Burst& b : emission.bursts)
        if (b.time > from && b.time <= to) Spawn(std::clamp(b.count, 0, kMaxParticlesCap));
    if (to > from && from >= 0) {
        rateCarry_ += std::max(0.0f, emission.rateOverTime) * (to - from);
        const int whole = static_cast<int>(std::floor(rateCarry_));
        // The fraction is carried over: at a rate of 10 and steps of 0.25, the first step spawns 2
        // and the second 3.
        rateCarry_ -= static_cast<float>(whole);
        Spawn(whole);
    }
}

void ParticleSystem::Advance(float dt) {
    if (state_ == State::Paused || dt <= 0) return;
    dt *= std::max(main.simulationSpeed, 0.0f);
    // Particles move and age whether or not the system still emits.
    Vector3 fall(0, -kGravity * main.gravityModifier * dt, 0);
    // Gravity points down in the world, so for local particles it is turned into the emitter's own
    // axes.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && fall != Vector3::zero())
        fall = transform()->InverseTransformDirection(fall);
    for (Particle& p : particles_) {
        p.velocity += glm::vec3(fall);
        p.position += glm::vec3(p.velocity * dt);
        p.remainingLifetime -= dt;
        Age(p);
    }
    std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0; });
    if (state_ != State::Playing) return;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The time left after the delay still counts: a delay of 0.1 and a step of 0.25 leave 0.15
        // for emission.
        dt = -delayLeft_;
        delayLeft_ = 0;
        Emitting(-1.0f, 0.0f);
    }
    if (!emitting_) {
        // A system that has finished emitting stays in the playing state until its last particle
        // is gone.
        if (particles_.empty()) state_ = State::Stopped;
        return;
    }
    // The lower bound makes the loop below progress even when the duration is zero.
    const float duration = std::max(main.duration, 0.05f);
    float from = time_;
    float to = time_ + dt;
    // With a duration of 1, a step from 0.9 to 1.2 emits for 0.9 to 1, then the bursts at 0, then
    // 0 to 0.2, and time_ ends at 0.2.
    while (to >= duration) {
        Emitting(from, duration);
        if (!main.loop) {
            time_ = duration;
            emitting_ = false;
            if (particles_.empty()) state_ = State::Stopped;
            return;
        }
        to -= duration;
        from = -1.0f;  // a new pass: its bursts at 0 count
        Emitting(from, 0.0f);
        from = 0.0f;
    }
    Emitting(from, to);
    time_ = to;
}

}  // namespace engine
