// The physics world against plain Bullet holding the same shapes, in the same run: a raycast
// among static boxes, a fixed step with nothing moving and with 1 % of the boxes moved by
// their transforms, and the teardown of dynamic bodies. Ratios are engine / plain Bullet.
#include <btBulletDynamicsCommon.h>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include "bench/BenchSupport.h"

namespace {

// Each benchmark here builds the same GridPoint layout twice, once as engine objects under a
// Player and once in PlainWorld, times both, and hands the two figures to ReportRatio. The engine
// side is timed first in the benchmark loop, and the plain side afterwards through SecondsPerCall
// or its own clock. Scene building stays outside the timed spans. kStep is the step length given
// to both sides, so their steps cover equal time.
constexpr float kStep = 0.02f;

// Box i of a square grid, 2 m apart, one unit high.
engine::Vector3 GridPoint(int i, int n) {
    // The smallest square that holds n boxes: for n = 1000, 31 * 31 = 961 is too few, so side is
    // 32. Box 33 then lies at column 1, row 1, which is (2, 0, 2).
    int side = 1;
    while (side * side < n) ++side;
    return {static_cast<float>(i % side) * 2.0f, 0.0f, static_cast<float>(i / side) * 2.0f};
}

// Plain Bullet with the same boxes as static collision objects.
struct PlainWorld {
    // Member order matters: world keeps pointers to the four members above it, so they must be
    // built before it and destroyed after it.
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    // One box and one sphere serve all the objects. Bullet objects do not own their shape, so
    // nothing frees these twice.
    btBoxShape box{btVector3(0.5f, 0.5f, 0.5f)};
    btSphereShape sphere{0.5f};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    std::vector<std::unique_ptr<btDefaultMotionState>> motions;

    void AddStatics(int n) {
        for (int i = 0; i < n; ++i) {
            auto o = std::make_unique<btCollisionObject>();
            o->setCollisionShape(&box);
            btTransform t = btTransform::getIdentity();
            const engine::Vector3 p = GridPoint(i, n);
            t.setOrigin(btVector3(p.x, p.y, p.z));
            o->setWorldTransform(t);
            // The world stores only the raw pointer; statics owns the object. Moving the
            // unique_ptr into the vector leaves the object's address unchanged.
            world.addCollisionObject(o.get());
            statics.push_back(std::move(o));
        }
    }
    void AddBodies(int n) {
        btVector3 inertia;
        // For mass 1 and radius 0.5 this gives 0.4 * 1 * 0.25 = 0.1 about each axis.
        sphere.calculateLocalInertia(1, inertia);
        for (int i = 0; i < n; ++i) {
            btTransform t = btTransform::getIdentity();
            const engine::Vector3 p = GridPoint(i, n);
            // Spheres of radius 0.5 set 2 m apart leave 1 m between neighbours, so they start
            // without contacts.
            t.setOrigin(btVector3(p.x, 5, p.z));
            auto m = std::make_unique<btDefaultMotionState>(t);
            auto b =
                std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1, m.get(), &sphere, inertia));
            world.addRigidBody(b.get());
            bodies.push_back(std::move(b));
            // The body holds a raw pointer to its motion state, so motions must keep it for as
            // long as the body is stepped.
            motions.push_back(std::move(m));
        }
    }
    // The vectors are declared after world and so are destroyed before it. Taking the objects out
    // first keeps world from reaching freed ones in its own destructor.
    ~PlainWorld() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
        for (auto& o : statics) world.removeCollisionObject(o.get());
    }
};

// The engine's scene with the same boxes (one object each).
std::vector<engine::Transform*> EngineStatics(int n) {
    std::vector<engine::Transform*> out;
    for (int i = 0; i < n; ++i) {
        auto* g = engine::GameObject::Create("box");
        g->transform()->SetPosition(GridPoint(i, n));
        g->AddComponent<engine::BoxCollider>();
        out.push_back(g->transform());
    }
    return out;
}

// A ray down onto box k, one per call, walking the grid.
struct RayWalk {
    int n, k = 0;
    engine::Vector3 Next() {
        // 7919 shares no factor with 1000, 10000 or 100000, so the walk visits each box once
        // before repeating, in scattered order: for n = 1000 it goes 919, 838, 757. n must not be
        // zero.
        k = (k + 7919) % n;
        const engine::Vector3 p = GridPoint(k, n);
        // The 0.1 m offsets keep the ray off the box's exact centre but well within its half width
        // of 0.5.
        return {p.x + 0.1f, 10.0f, p.z - 0.1f};
    }
};

void BM_RaycastAmongStaticColliders(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int n = static_cast<int>(state.range(0));
    engine::Player player;
    EngineStatics(n);
    player.Tick(kStep);
    RayWalk walk{n};
    int hits = 0;
    auto start = bench::Clock::now();
    for (auto _ : state) {
        engine::RaycastHit hit;
        hits += engine::Physics::Raycast(walk.Next(), engine::Vector3::down(), hit, 100.0f) ? 1 : 0;
    }
    const double measured = bench::MeasuredPerIteration(state, bench::SecondsSince(start));
    PlainWorld plain;
    plain.AddStatics(n);
    // No step is run on this world, so the bounds that rayTest relies on are brought up to date
    // here.
    plain.world.updateAabbs();
    RayWalk plainWalk{n};
    const double baseline = bench::SecondsPerCall(
        [&] {
            const engine::Vector3 o = plainWalk.Next();
            btCollisionWorld::ClosestRayResultCallback cb(btVector3(o.x, o.y, o.z), btVector3(o.x, o.y - 100, o.z));
            plain.world.rayTest(cb.m_rayFromWorld, cb.m_rayToWorld, cb);
            benchmark::DoNotOptimize(cb.m_closestHitFraction);
        },
        2000);
    // Each timed engine ray should count one hit, so the total must equal the iterations. Checking
    // after the loop keeps the test out of the timing.
    if (hits != state.iterations()) state.SkipWithError("a ray missed its box");
    bench::ReportRatio(state, "plain_bullet", measured, baseline);
}
BENCHMARK(BM_RaycastAmongStaticColliders)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// range(0) colliders, range(1) per mille of them moved by their transform before each step.
void BM_FixedStepAmongStaticColliders(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int n = static_cast<int>(state.range(0));
    // Multiplying before dividing keeps the integer result: 1000 * 10 / 1000 = 10 boxes, whereas
    // 10 / 1000 alone would be 0.
    const int moving = static_cast<int>(state.range(0) * state.range(1) / 1000);
    engine::Player player;
    player.clock().fixedDeltaTime = kStep;
    auto boxes = EngineStatics(n);
    player.Tick(kStep);
    float phase = 0;
    auto start = bench::Clock::now();
    for (auto _ : state) {
        // phase grows on each pass, so the moved boxes get a new height every time rather than
        // being set to where they already are.
        phase += 0.01f;
        for (int i = 0; i < moving; ++i) {
            const engine::Vector3 p = boxes[i]->localPosition;
            boxes[i]->localPosition = engine::Vector3(p.x, phase, p.z);
        }
        player.Tick(kStep);
    }
    const double measured = bench::MeasuredPerIteration(state, bench::SecondsSince(start));
    PlainWorld plain;
    plain.AddStatics(n);
    float plainPhase = 0;
    const double baseline = bench::SecondsPerCall(
        [&] {
            plainPhase += 0.01f;
            for (int i = 0; i < moving; ++i) {
                btTransform t = plain.statics[i]->getWorldTransform();
                t.getOrigin().setY(plainPhase);
                plain.statics[i]->setWorldTransform(t);
            }
            // With zero substeps allowed, Bullet takes a single step of exactly kStep instead of
            // accumulating time. By default it also refreshes the bounds of all objects, which
            // picks up the transforms set above.
            plain.world.stepSimulation(kStep, 0);
        },
        50);
    bench::ReportRatio(state, "plain_bullet", measured, baseline);
}
BENCHMARK(BM_FixedStepAmongStaticColliders)
    ->Args({1000, 0})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({1000, 10})
    ->Args({10000, 10})
    ->Args({100000, 10})
    ->Unit(benchmark::kMicrosecond);

// Seconds for the player holding n resting bodies to end (every body and collider leaves).
double EngineTeardown(int n) {
    // Held by pointer so that reset() below can run the Player's destructor inside the timed span.
    auto player = std::make_unique<engine::Player>();
    player->clock().fixedDeltaTime = kStep;
    for (int i = 0; i < n; ++i) {
        auto* g = engine::GameObject::Create("ball");
        const engine::Vector3 p = GridPoint(i, n);
        g->transform()->SetPosition({p.x, 5, p.z});
        g->AddComponent<engine::SphereCollider>();
        g->AddComponent<engine::Rigidbody>();
    }
    player->Tick(kStep);
    auto start = bench::Clock::now();
    player.reset();
    return bench::SecondsSince(start);
}

double PlainTeardown(int n) {
    auto plain = std::make_unique<PlainWorld>();
    plain->AddBodies(n);
    plain->world.stepSimulation(kStep, 0);
    auto start = bench::Clock::now();
    // Bodies leave the world before they are freed, since it still points to them. Clearing the
    // vector then leaves PlainWorld's destructor no body to remove a second time.
    for (auto& b : plain->bodies) plain->world.removeRigidBody(b.get());
    plain->bodies.clear();
    plain->motions.clear();
    plain.reset();
    return bench::SecondsSince(start);
}

void BM_TeardownOfBodies(benchmark::State& state) {
    engine::Debug::SetLogEnabled(false);
    const int n = static_cast<int>(state.range(0));
    double measured = 0;
    for (auto _ : state) {
        const double s = EngineTeardown(n);
        // Only the teardown is reported; building the scene also happens inside this loop, which
        // is why the benchmark is registered with UseManualTime.
        state.SetIterationTime(s);
        measured += s;
    }
    measured /= static_cast<double>(state.iterations());
    // Bullet's own removal searches its list of moving bodies: at 100k one run is plenty.
    double baseline = 1e30;
    for (int i = 0; i < (n > 10000 ? 1 : 3); ++i) baseline = std::min(baseline, PlainTeardown(n));
    bench::ReportRatio(state, "plain_bullet", measured, baseline);
    // Against the same teardown of 1,000 bodies, scaled: near 1 is linear.
    double small = 1e30;
    for (int i = 0; i < 3; ++i) small = std::min(small, EngineTeardown(1000));
    // If 1,000 bodies take 1 ms and 100,000 take 100 ms, this is 100 / (1 * 100) = 1, while the
    // plain time ratio below is 100.
    state.counters["x_linear_from_1k"] = benchmark::Counter(measured / (small * n / 1000.0));
    state.counters["x_time_over_1k"] = benchmark::Counter(measured / small);
}
BENCHMARK(BM_TeardownOfBodies)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
