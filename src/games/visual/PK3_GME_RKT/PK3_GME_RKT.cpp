/*
 * Runs a rocket flight over the inside of a sphere centred on the view. BeginGame builds the
 * rocket and calls NewLevel, which picks the level's settings and has GenPath lay out markers,
 * rings and the ribbon. From then on LateUpdate calls Track, which first waits for the view to
 * face the rocket and then follows it along the samples in pos. Leaving the path or passing its
 * end starts WrongCR or RightCR; both hold tracking off through shipPaused, and RightCR goes on to
 * NewLevel.
 */
#include "games/visual/PK3_GME_RKT/PK3_GME_RKT.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/render/Mesh.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ObjectCopy.h"

#include "activity/bar/ActivityBar.h"
#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "games/visual/PK3_GME_RKT/RocketPath.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/hints/UIHandMove.h"
#include "util/motion/FaceCamera.h"
#include "util/orientation/OrientationMan.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(PK3_GME_RKT);

using engine::Debug;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;
namespace Wait = engine::Wait;

PK3_GME_RKT::PK3_GME_RKT() {
    // Arguments are the shortest and longest gap step, the curvature limit, the segment count and
    // the ring size. Later levels bend more, run longer and have smaller rings.
    levels = {Level(3, 4, 0.07f, 10, 1.4f), Level(2, 3, 0.1f, 13, 1.2f), Level(2, 3, 0.2f, 15, 1.0f)};
}

void PK3_GME_RKT::Awake() {
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    engine::Screen::SetSleepTimeoutNever(true);
    SetIndicatorShown(false);
    if (centerRect) centerRect->gameObject()->SetActive(false);
}

void PK3_GME_RKT::Start() {
    ActivityManager* host = ActivityManager::instance;
    ActivityManager::isGame = true;
    if (host) host->DisplayButtonExitFirst();
    const std::string lang = LangName();
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/Companion/Instructions/Sounds/" + lang + "/", "AssetBundle/Space/",
                  "AssetBundle/Space/Sounds/");
    }
    PrepareInstructions();
    PrepareSoundsEffects();
    if (host) host->PrepareCongratsCompanion();
    if (scoreText) scoreText->gameObject()->SetActive(false);
    if (UICompanionMessage* banner = TheBanner()) banner->PutInTop();
    if (host) {
        ActivityManager::activityIntelligence = "KIN";
        host->LoadInfoIntelligenceSimulate(CODE, true);
        host->InitAttemps(CODE, false);
    }
    // The templates must be loaded before CreateSpaceBackground, which draws from this list. An
    // entry may be null, and the background loop skips it.
    bgTemplates.clear();
    for (const char* name : {"Prefabs/space_meteor_a", "Prefabs/space_meteor_b", "Prefabs/space_planet_a",
                             "Prefabs/space_planet_b"})
        bgTemplates.push_back(vfs.Get<engine::ObjectTemplate>(name));
    CreateSpaceBackground();
    if (host) host->PlayTimer();
    if (handHint) StartCoroutine(handHint->ShowHandHint(0));
}

void PK3_GME_RKT::PrepareInstructions() {
    instructionsCompanion = {vfs.Get<engine::AudioClip>("companion_intro_help_me_rocket"),
                             vfs.Get<engine::AudioClip>("companion_rocket_follow_the_line")};
}

void PK3_GME_RKT::PrepareSoundsEffects() {
    if (ringTakedEffect) ringTakedEffect->clip = vfs.Get<engine::AudioClip>("Sounds/ring_taked");
    if (rocketLostEffect) rocketLostEffect->clip = vfs.Get<engine::AudioClip>("Sounds/rocket_lost");
}

void PK3_GME_RKT::SetIndicatorShown(bool shown) {
    // Track calls this frame after frame, so the object is touched only when its state really
    // changes.
    if (indicator && indicator->gameObject()->activeSelf() != shown) indicator->gameObject()->SetActive(shown);
}

void PK3_GME_RKT::SetCenterColor(const engine::Color& c) {
    if (!centerRect) return;
    for (engine::Renderer* r : centerRect->gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        for (const auto& m : r->materials()) m->SetColor(c);
}

void PK3_GME_RKT::ShowScore() {
    if (scoreText) scoreText->text = std::to_string(score);
}

void PK3_GME_RKT::BeginGame() {
    // Hiding the button also keeps it from starting the game twice; a second run would create
    // another ship pivot.
    if (buttonPlay) buttonPlay->gameObject()->SetActive(false);
    if (handHint) handHint->gameObject()->SetActive(false);
    if (UIHintVR::enabledVR && uiHintVR && !vrHintShown_) {
        uiHintVR->Show();
        vrHintShown_ = true;
    }
    if (scoreText) {
        scoreText->gameObject()->SetActive(true);
        ShowScore();
    }
    ActivityManager* host = ActivityManager::instance;
    // The bar gets two steps per level, 6 for the three levels, matching the two flights NewLevel
    // gives each level.
    if (host && host->bar) host->bar->SetInfo(2 * static_cast<int>(levels.size()), false);
    SetIndicatorShown(true);
    if (centerRect) centerRect->gameObject()->SetActive(true);
    SetCenterColor(colorNormal);

    if (!numberCircleTemplate)
        if (auto t = vfs.Get<engine::ObjectTemplate>("Prefabs/NumberCircle")) {
            // This template is a live object kept inactive, unlike the ring template, which stays
            // an asset. GenPath copies it and has to activate each copy itself.
            numberCircleTemplate = engine::ObjectTemplates::Instantiate(*t);
            if (numberCircleTemplate) numberCircleTemplate->SetActive(false);
        }
    ringTemplate = vfs.Get<engine::ObjectTemplate>("Prefabs/Ring");

    GameObject* pivot = GameObject::Create("shipParent");
    if (auto t = vfs.Get<engine::ObjectTemplate>("Prefabs/Ship"))
        if (GameObject* ship = engine::ObjectTemplates::Instantiate(*t)) {
            ship->transform()->SetParent(pivot->transform(), false);
            ship->transform()->localPosition = Vector3::zero();
            // The model's fixed quarter turn sits on the ship below the pivot, so the rotations
            // Track and the ending routines set on the pivot do not overwrite it.
            ship->transform()->localRotation = Quaternion::Euler(90.0f, 0.0f, 0.0f);
        }
    if (shipContainer) pivot->transform()->SetParent(shipContainer.get(), false);
    // The rocket hangs worldRadius ahead of its container, so turning the container about the
    // centre sweeps the rocket over the sphere.
    pivot->transform()->localPosition = Vector3(0.0f, 0.0f, worldRadius);
    shipPivot = pivot->transform();

    if (tailGuide) {
        const Vector3 p = tailGuide->localPosition;
        tailGuide->localPosition = Vector3(p.x, p.y, worldRadius);
        lastTGp = tailGuide->position();
    }
    if (engine::Transform* fx = SceneUtils::GetObject(shipPivot.get(), "particles"))
        exhaust = fx->gameObject()->GetComponent<engine::ParticleSystem>();
    lmo = shipPivot->position();
    PlayIntro();
    // Set before NewLevel, because NewLevel clears it again when the bar already reports the
    // activity finished.
    beganGame = true;
    NewLevel();
}

void PK3_GME_RKT::NewLevel() {
    // This is the score a lost flight falls back to. Starting at 5 and catching two rings shows 7,
    // and Wrong then returns it to 5.
    lastScore = score;
    ActivityManager* host = ActivityManager::instance;
    // Without a host or a bar this stays false, so flights go on and the last level's settings
    // repeat.
    auto finished = [&] { return host && host->bar && host->bar->Finish(); };
    if (!finished()) {
        // Halving nextLevel flies each level twice: 0 and 1 give level 0, 2 and 3 give level 1, 4
        // and 5 give level 2. The upper clamp keeps larger values on the last level.
        const Level& l = levels[std::min<size_t>(static_cast<size_t>(nextLevel / 2), levels.size() - 1)];
        minEmptyPathInterval = l.emptyMinStep;
        maxEmptyPathInterval = l.emptyMaxStep;
        curvatureMax = l.curvatureMax;
        numSegments = l.numSegments;
        ringSize = l.ringSize;
        GenPath();
    }
    if (finished()) {
        Debug::Log("FINISH ACTIVITY");
        beganGame = false;
        if (host->coins) host->coins->coinsWonByPlay = score;
        host->DisplayFinishView();
        return;
    }
    Debug::Log("CONTINUE");
    nextLevel += 1;
}

void PK3_GME_RKT::CreateSpaceBackground() {
    for (int i = 0; i < bgObjectsCount; ++i) {
        // Templates are taken in turn, so 12 objects over 4 templates make 3 of each.
        const auto& t = bgTemplates.empty() ? nullptr : bgTemplates[static_cast<size_t>(i) % bgTemplates.size()];
        if (!t) continue;
        GameObject* o = engine::ObjectTemplates::Instantiate(*t);
        if (!o) continue;
        const Vector3 dir = engine::Random::onUnitSphere();
        // With the default 20 and 4, an object lands between 16 and 24 units from the centre, some
        // nearer than the path and some beyond it.
        const float d = engine::Random::Range(bgObjectsDistance - bgObjectsVar, bgObjectsDistance + bgObjectsVar);
        o->transform()->SetPosition(dir * d);
        o->transform()->localRotation = engine::Random::rotation();
        o->AddComponent<BgObject>()->parent = engine::Ref<PK3_GME_RKT>(this);
        // Listed with the path's objects, so the next GenPath destroys the background too and has
        // to create it anew.
        tmpObjects.emplace_back(o);
    }
}

void PK3_GME_RKT::GenPath() {
    // With the defaults the tolerance is 0.1 * 20 = 2 units and the ring spacing value is 1.6 * 10
    // = 16 samples. The catch radius follows the level's ring size, so smaller rings are also
    // harder to catch.
    maxError = defaultTolerance * worldRadius;
    ringN = static_cast<int>(ringSpam * splineSubdivs);
    ringRadius = ringSize * ringScale;
    for (auto& o : tmpObjects)
        if (o) engine::Destroy(o.get());
    tmpObjects.clear();
    rings.clear();
    numberCircles.clear();
    CreateSpaceBackground();

    const std::vector<Vector3> points = RocketPath::Points(numSegments, segmentLength, curvatureMax);
    for (size_t i = 0; i < points.size(); ++i) {
        if (!numberCircleTemplate) break;
        GameObject* m = engine::Object::Instantiate(numberCircleTemplate.get());
        m->SetActive(true);
        m->name = "NumberCircle" + std::to_string(i + 1);
        engine::Transform* t = m->transform();
        t->SetPosition(points[i] * worldRadius);
        t->localScale = t->localScale * (numScale * worldRadius);
        if (auto* label = m->GetComponentInChildren<engine::TextMesh>()) label->text = std::to_string(i + 1);
        m->AddComponent<FaceCamera>();
        tmpObjects.emplace_back(m);
        // The quads are kept in marker order, because Track finds the markers passed by dividing a
        // sample index by splineSubdivs.
        if (engine::Transform* quad = SceneUtils::GetObject(t, "Quad"))
            numberCircles.emplace_back(quad->gameObject()->GetComponent<engine::Renderer>());
    }
    for (auto& r : numberCircles)
        if (r) r->material()->SetColor(numberCircleNormalColor);

    pos = RocketPath::Sample(points, splineSubdivs, curving, worldRadius);

    for (int q : RocketPath::RingIndices(static_cast<int>(pos.size()), ringN)) {
        if (!ringTemplate) break;
        GameObject* o = engine::ObjectTemplates::Instantiate(*ringTemplate);
        if (!o) continue;
        engine::Transform* t = o->transform();
        // The path's direction at the ring, taken from the samples on both sides. RingIndices must
        // therefore return neither the first nor the last sample.
        const Vector3 D = pos[q + 1] - pos[q - 1];
        t->SetPosition(pos[q]);
        t->LookAt(pos[q] + D);
        // The tilt axis is square to both the outward direction and the path, so the ring leans
        // along its direction of travel by ringRotation degrees.
        const Quaternion turned = Quaternion::AngleAxis(ringRotation, Vector3::Cross(pos[q], D).normalized()) * t->rotation();
        t->SetRotation(turned);
        t->localScale = t->localScale * ringSize;
        auto* ring = o->AddComponent<Ring>();
        // The catch test uses the untilted path direction, so ringRotation changes how a ring
        // looks but not the plane it is caught on.
        ring->N = Vector3(D).normalized();
        tmpObjects.emplace_back(o);
        rings.emplace_back(ring);
    }

    const std::vector<bool> gaps = RocketPath::Gaps(numSegments, minEmptyPathInterval, maxEmptyPathInterval);
    if (meshContainer) {
        const RocketPath::Ribbon ribbon =
            RocketPath::BuildRibbon(pos, gaps, splineSubdivs, pathThickness * worldRadius * 0.5f, ringOffset);
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->name = "path";
        mesh->vertices = ribbon.vertices;
        mesh->triangles = ribbon.triangles;
        mesh->RecalculateBounds();
        if (auto* filter = meshContainer->GetComponent<engine::MeshFilter>()) filter->sharedMesh = mesh;
    }

    if (shipContainer) {
        // The container leaves the view with its world pose kept, then aims at the first sample,
        // which puts the rocket at the start of the new path. pos must hold at least one sample by
        // now.
        shipContainer->SetParent(nullptr, true);
        shipContainer->LookAt(pos[0]);
    }
    if (shipPivot) shipPivot->localRotation = Quaternion::Euler(180.0f, 0.0f, 0.0f);
    shipCaptured = false;
    segmentIndex = 0;
}

bool PK3_GME_RKT::RingCaught(const Vector3& S, const Vector3& m, const Vector3& R, const Vector3& N, float r) {
    // Signed distance of S from the ring's plane, positive on the side the path leads to.
    const float w = Vector3::Dot(S - R, N);
    const float mn = Vector3::Dot(m, N);
    // A movement along the ring's plane crosses it nowhere: only the nearness test counts.
    if (mn != 0.0f) {
        const float s = -w / mn;
        if (s >= -0.1f && s <= 1.1f && Vector3(S + m * s - R).sqrMagnitude() < r * r) return true;
    }
    // Being just past the plane and within r of the centre also counts. With R at the origin, N
    // along z, r = 1 and S = (0, 0, 0.5), w is 0.5 and 0.25 < 1, so the ring is caught.
    return w > 0.0f && Vector3(S - R).sqrMagnitude() < r * r;
}

Vector3 PK3_GME_RKT::TailStep(const Vector3& C, const Vector3& G, float tailRadius) {
    const float d = Vector3(G - C).magnitude();
    // Written as a negated comparison so that a NaN distance also ends here instead of reaching
    // the division.
    if (!(d > 1e-6f)) return G;  // on the view point: no way to trail, keep it
    return C + (G - C) * (tailRadius / d);
}

void PK3_GME_RKT::LateUpdate() {
    if (!beganGame) {
        // Kept current while no game runs, so the first tail step starts from where the guide
        // really is.
        if (tailGuide) lastTGp = tailGuide->position();
        return;
    }
    if (shipPaused || !shipPivot || !shipContainer) return;
    Track();
}

// Works in two phases. Until capture, the rocket rests in the world and an arrow points to it;
// after capture it hangs on the view, and each movement is tested against rings, the path's end
// and the path itself, in that order.
void PK3_GME_RKT::Track() {
    engine::Transform* view = View();
    if (!shipCaptured) {
        const float c = Vector3::Dot(shipContainer->forward(), view->forward());
        // Both directions have unit length, so c is the cosine of the angle between them. With the
        // defaults, capture needs c above 0.94, about 20 degrees, and the arrow appears below 0.9,
        // about 26 degrees; between the two neither happens.
        if (c > 1.0f - captureAngleCos) {
            PlayFollowLine();
            // Taken before the container snaps to the view's axis below, so the first tracked
            // movement starts where the rocket was waiting.
            lmo = shipPivot->position();
            shipCaptured = true;
            SetIndicatorShown(false);
            shipContainer->SetParent(view, true);
            shipContainer->localRotation = Quaternion::identity();
        } else {
            SetIndicatorShown(c < 1.0f - indicatorAngleCos);
            // In view space the arrow's rest direction is up. A rocket straight to the right gives
            // v.x > 0 and v.y = 0, so atan2 returns -90 degrees and the arrow swings to the right.
            const Vector3 v = view->InverseTransformDirection(shipContainer->forward());
            if (indicator)
                indicator->localRotation = Quaternion::Euler(0.0f, 0.0f, std::atan2(-v.x, v.y) * engine::Mathf::Rad2Deg);
        }
        if (tailGuide) lastTGp = tailGuide->position();
        return;
    }
    const Vector3 S = shipPivot->position();
    const Vector3 m(S - lmo);
    const float len = m.magnitude();
    // Exhaust follows the movement per frame and is full at movRange: moving 1.5 of 3 units gives
    // a rate of 50 out of 100.
    if (exhaust) exhaust->emission.rateOverTime = maxEmissionRate * std::min(len / movRange, 1.0f);
    if (len > 0.0f && pos.size() >= 2) {
        for (auto& ring : rings) {
            // A taken ring is passed over, so it scores once per flight until Detake frees it.
            if (!ring || ring->taken) continue;
            if (!RingCaught(S, m, ring->transform()->position(), ring->N, ringRadius)) continue;
            Debug::Log(" - Ring taked");
            ring->Take();
            PlayEffectRingTaked();
            score += 1;
            ShowScore();
        }
        // Distance from a sample to the line swept since the last position, not to the rocket
        // alone, so a fast frame that jumps several samples still counts them as reached.
        auto error = [&](const Vector3& p) {
            const float mm = Vector3::Dot(m, m);
            const float t = mm > 0 ? std::clamp(Vector3::Dot(p - lmo, m) / mm, 0.0f, 1.0f) : 0.0f;
            return Vector3(lmo + m * t - p).magnitude();
        };
        const int last = static_cast<int>(pos.size()) - 1;
        // Keeps at least one segment ahead, so reading pos[segmentIndex + 1] stays in range.
        segmentIndex = std::clamp(segmentIndex, 0, last - 1);
        // The search covers the unbroken run of near samples around the last segment. Stopping at
        // the first far sample on either side keeps progress from jumping to another stretch of
        // path that happens to pass close by.
        int lo = 0;
        for (int i = segmentIndex; i >= 1; --i)
            if (error(pos[i]) > maxError) {
                lo = i;
                break;
            }
        int hi = segmentIndex;
        while (hi < last && error(pos[hi + 1]) <= maxError) ++hi;
        if (hi == last) {
            // Being near the last sample is not enough: the rocket must cross the plane through
            // it, square to the final segment, before the flight is won.
            if (Vector3::Dot(S - pos[last], pos[last] - pos[last - 1]) > 0) Right();
            return;
        }
        int best = lo;
        float bestD = 1e30f;
        // Finds the segment nearest to the rocket. Reading pos[j + 1] is in range because the case
        // hi == last has already returned.
        for (int j = lo; j <= hi; ++j) {
            const Vector3 a = pos[j], ab = pos[j + 1] - a;
            const float ll = Vector3::Dot(ab, ab);
            const float t = ll > 0 ? std::clamp(Vector3::Dot(S - a, ab) / ll, 0.0f, 1.0f) : 0.0f;
            const float d = Vector3(a + ab * t - S).sqrMagnitude();
            if (d < bestD) bestD = d, best = j;
        }
        // bestD is a squared distance, so the tolerance is squared as well: 2 units become 4.
        if (bestD > maxError * maxError) {
            Wrong();
            return;
        }
        segmentIndex = best;
        // Sample 23 with 10 subdivisions gives 2, so markers 0 to 2 turn to the passed colour.
        // With no markers upTo is -1 and the loop does not run.
        const int upTo = std::min(best / std::max(1, splineSubdivs), static_cast<int>(numberCircles.size()) - 1);
        for (int k = 0; k <= upTo; ++k)
            if (numberCircles[k]) numberCircles[k]->material()->SetColor(numberCirclePassedColor);

        if (tailGuide) {
            const Vector3 F = view->forward();
            const Vector3 C = F * worldRadius;
            // The guide is a child of the view and would turn with it, so the step starts from its
            // remembered world position. It is drawn to tailRadius from the view's centre point
            // and so trails the movement, then is put back on the sphere.
            tailGuide->SetPosition(TailStep(C, lastTGp, tailRadius));
            const Vector3 lp = tailGuide->localPosition;
            if (lp.magnitude() > 0) tailGuide->localPosition = lp.normalized() * worldRadius;
            // Looks at S' - T with up -F, the look kept exact and the up made square to it, so
            // the body (its up axis) lies along the way it moves.
            const Vector3 fwd = Vector3(-tailGuide->position()).normalized();
            const Vector3 up = Vector3(-F - fwd * Vector3::Dot(-F, fwd));
            // When the look direction runs along the view axis no usable up remains, and the
            // rocket keeps its last rotation.
            if (up.sqrMagnitude() > 1e-12f) shipPivot->SetRotation(Quaternion::LookRotation(fwd, up.normalized()));
        }
        lmo = shipPivot->position();
    }
    if (tailGuide) lastTGp = tailGuide->position();
}

void PK3_GME_RKT::Right() {
    Debug::Log("Right()");
    StartCoroutine(RightCR());
}

void PK3_GME_RKT::Wrong() {
    Debug::Log("Wrong()");
    // The score drops at once, while the rings stay taken until WrongCR frees them for the retry.
    score = lastScore;
    ShowScore();
    StartCoroutine(WrongCR());
}

engine::Routine PK3_GME_RKT::RightCR() {
    Debug::Log(" - RightCR()");
    ending_ = true;
    ActivityManager* host = ActivityManager::instance;
    // The bar has to advance before NewLevel below, whose finish check reads it.
    if (host && host->bar) host->bar->Increase();
    PlayCorrect();
    SetCenterColor(colorRight);
    shipPaused = true;
    if (orientation) orientation->SetEnabled(false);
    // Detached with its world pose kept, so the rocket no longer follows the view while the
    // routine animates it.
    shipContainer->SetParent(nullptr, true);
    shipCaptured = false;
    engine::Transform* pivot = shipPivot.get();
    const Vector3 C = pivot->position();
    // Scaling the position pulls the rocket toward the centre, from 20 units to 16, and the next
    // move returns it.
    co_await SceneUtils::MoveObject(pivot, C * 0.8f, 0.4f);
    co_await SceneUtils::MoveObject(pivot, C, 0.4f);
    segmentIndex = 0;
    if (host) {
        host->SetOptionInCard(true, CARD, CONCEPT, false);
        host->AddAttempt(CARD, CONCEPT, true);
    }
    co_await Wait::Seconds(1.0f);
    NewLevel();
    if (orientation) orientation->SetEnabled(true);
    SetCenterColor(colorNormal);
    // After the last flight this restarts nothing, since NewLevel has cleared beganGame and
    // LateUpdate stops there first.
    shipPaused = false;
    ending_ = false;
}

engine::Routine PK3_GME_RKT::WrongCR() {
    Debug::Log(" - WrongCR()");
    ending_ = true;
    PlayEffectRocketLost();
    PlayWrong();
    SetCenterColor(colorWrong);
    shipPaused = true;
    if (orientation) orientation->SetEnabled(false);
    shipContainer->SetParent(nullptr, true);
    shipCaptured = false;
    engine::Transform* pivot = shipPivot.get();
    // The rotation is saved so that the three random turns end in the pose the rocket had when it
    // was lost.
    const Quaternion Q = pivot->rotation();
    for (int i = 0; i < 3; ++i) co_await SceneUtils::RotateObject(pivot, engine::Random::rotation(), 0.2f);
    co_await SceneUtils::RotateObject(pivot, Q, 0.2f);
    segmentIndex = 0;
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(false, CARD, CONCEPT, false);
        host->AddAttempt(CARD, CONCEPT, false);
    }
    co_await Wait::Seconds(1.0f);
    // The same path is flown again: NewLevel is not called, so the level and the bar stay put, and
    // the rings and marker colours are reset by hand.
    if (!pos.empty()) shipContainer->LookAt(pos[0]);
    for (auto& r : rings)
        if (r) r->Detake();
    for (auto& r : numberCircles)
        if (r) r->material()->SetColor(numberCircleNormalColor);
    if (orientation) orientation->SetEnabled(true);
    SetCenterColor(colorNormal);
    shipPaused = false;
    ending_ = false;
}

void PK3_GME_RKT::PlayIntro() {
    const auto clip = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
    if (audioSource && clip) {
        audioSource->clip = clip;
        audioSource->Play();
    }
    if (UICompanionMessage* banner = TheBanner(); banner && clip) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(clip->name));
        banner->ShowMessage(0.0f);
    }
}

void PK3_GME_RKT::PlayFollowLine() {
    const auto clip = instructionsCompanion.size() < 2 ? nullptr : instructionsCompanion[1];
    if (audioSource && clip) {
        audioSource->clip = clip;
        audioSource->Play();
    }
    if (UICompanionMessage* banner = TheBanner(); banner && clip) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(clip->name));
        banner->ShowMessage(Length(clip) + 2.0f);
    }
}

void PK3_GME_RKT::PlayCorrect() {
    if (!correctEffect || !correctEffect->clip) return;
    correctEffect->Play();
    StartCoroutine(PlayCongrats(Length(correctEffect->clip)));
}

engine::Routine PK3_GME_RKT::PlayCongrats(float t) {
    co_await Wait::Seconds(t);
    // The host is fetched after the wait, so one that has gone in the meantime just ends the
    // routine.
    ActivityManager* host = ActivityManager::instance;
    if (!host) co_return;
    host->NextCongrat();
    if (!host->audioCompanion) co_return;
    host->audioCompanion->PlayDelayed(t);
    if (UICompanionMessage* banner = TheBanner(); banner && host->audioCompanion->clip) {
        banner->SetOneLineExpresion(DataManager::GetTextCompanion(host->audioCompanion->clip->name));
        banner->ShowMessage(t + 1.0f);
    }
}

void PK3_GME_RKT::PlayWrong() {
    if (wrongEffect && wrongEffect->clip) wrongEffect->Play();
}

void PK3_GME_RKT::PlayEffectRingTaked() {
    if (ringTakedEffect && ringTakedEffect->clip) ringTakedEffect->Play();
}

void PK3_GME_RKT::PlayEffectRocketLost() {
    if (rocketLostEffect) rocketLostEffect->Play();
}

}  // namespace vandoria
