#pragma once
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/fx/ParticleCurve.h"
#include "engine/math/ColorGradient.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
// Where live particles are kept: the system's own space (they follow its object) or the world.
enum class ParticleSystemSimulationSpace { Local, World };

// One live particle, in the system's simulation space. `color` and `size` are what is
// drawn: the start values, changed as it ages by the over-lifetime modules that are on.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    Color color = Color::white();
    Color startColor = Color::white();
    float size = 1;
    float startSize = 1;
    float startLifetime = 1;
    float remainingLifetime = 1;
};

// An effect as state and timing: it emits particles at a rate and in bursts over its
// duration (again and again when looping), moves them in a straight line (plus gravity)
// until their lifetime ends, tints and sizes them by their age, and reports whether it
// plays. Advanced after LateUpdate; the presenter draws the particles as camera-facing quads.
class ParticleSystem : public Behaviour {
public:
    ~ParticleSystem() override;
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        bool playOnAwake = true;
        float startDelay = 0.0f;
        float startLifetime = 5.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::World;
        float startSpeed = 5.0f;
        float startSize = 1.0f;
        Color startColor = Color::white();
        float gravityModifier = 0.0f;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        int maxParticles = 1000;
    };
    struct Burst {
        float time = 0;
        int count = 0;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles per second
        std::vector<Burst> bursts;
    };
    struct ShapeModule {
        float angle = 25.0f;  // cone half-angle in degrees about the object's up; 0 a straight jet
        float radius = 0.0f;  // particles start this far from the centre at most
    };

    // The start colour times the gradient at the particle's age (0 born, 1 at its end).
    struct ColorOverLifetimeModule {
        bool enabled = false;
        ColorGradient color;
    };
    // The start size times the curve at the particle's age (0 born, 1 at its end).
    struct SizeOverLifetimeModule {
        bool enabled = false;
        ParticleCurve size;
    };

    MainModule main;
    EmissionModule emission;
    // The particle renderer's place among 2D-sorted draws: its layer (engine/render/
    // SortingLayer.h), then the order within the layer.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    uint32_t randomSeed = 1;

    // An object copy takes the modules, the sorting layer and order and the seed; the copy starts
    // stopped, with no particles.
    ParticleSystem& operator=(const ParticleSystem& o);

    // Starts (or resumes) emitting, with the child systems when asked.
    void Play(bool withChildren = true);
    // Stops emitting; the live particles die out, or go at once with StopEmittingAndClear.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Emits `count` particles now, playing or not.
    void Emit(int count);
    // Runs the system forward by `t` seconds now.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    // Playing: emitting, or a finished non-looping run whose particles still live.
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    bool isEmitting() const;
    bool IsAlive() const { return isPlaying() || !particles_.empty(); }
    // Seconds into the current pass of its duration.
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Copies the live particles into `out` (resized to them); returns how many.
    int GetParticles(std::vector<Particle>& out) const;
    // Replaces the live particles by the first `size` of `in` (all when negative), within
    // maxParticles; particles with no lifetime left are dropped. While an over-lifetime
    // module is on, it sets `color` (or `size`) from `startColor` (or `startSize`) and the age.
    void SetParticles(const std::vector<Particle>& in, int size = -1);
    // A particle's position in the world, whatever the simulation space.
    Vector3 WorldPosition(const Particle& p) const;

    // Advances by dt seconds of frame time (the service calls it).
    void Advance(float dt);

    // Called when enabled on an active object: plays when playOnAwake.
    void OnEnable() override;
    // Called when disabled or destroyed: stops and clears.
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    std::vector<ParticleSystem*> Family(bool withChildren);
    void Spawn(int count);
    void Age(Particle& p) const;
    void Emitting(float from, float to);

    State state_ = State::Stopped;
    float time_ = 0, delayLeft_ = 0, rateCarry_ = 0;
    bool emitting_ = false;
    std::vector<Particle> particles_;
    std::minstd_rand rng_{1};
};

}  // namespace engine
