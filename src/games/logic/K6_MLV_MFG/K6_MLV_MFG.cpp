/*
 * Runs the game as a loop of figures. Awake fixes the play order and the view, StartRoutine loads
 * the sounds and calls NewGame, and NextStage raises level and sets up the figure. Update then
 * turns the press into a from and to pair, judges it on the next frame and counts the joins; the
 * last join calls NewGame again, which ends by showing the Next button. Two flags hold Update
 * back: loading between figures, and badConnected for a second after a mistake.
 */
#include "games/logic/K6_MLV_MFG/K6_MLV_MFG.h"

#include <algorithm>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "companion/joystick/JoyStick.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/orientation/OrientationMan.h"

namespace vandoria {

ENGINE_COPYABLE(K6_MLV_MFG);

using engine::Vector2;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

// Null without a view manager or when its banner is of another type, so callers test the result.
UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}

}  // namespace

// Each HARD figure gets a random key; sorting by key shuffles them and the first three are kept.
// With 4 easier and 5 HARD figures the order holds 4 + 3 = 7. Null entries are dropped.
std::vector<engine::Ref<MFG_Shape>> K6_MLV_MFG::PlayOrder(const std::vector<engine::Ref<MFG_Shape>>& list) {
    std::vector<engine::Ref<MFG_Shape>> order;
    std::vector<std::pair<int, engine::Ref<MFG_Shape>>> hard;
    for (const auto& s : list) {
        if (!s) continue;
        if (s->difficulty == MFG_Shape::DIF::HARD)
            hard.emplace_back(engine::Random::Range(0, 1 << 30), s);
        else
            order.push_back(s);
    }
    std::stable_sort(hard.begin(), hard.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < hard.size() && i < static_cast<size_t>(HARD_FIGURES); ++i) order.push_back(hard[i].second);
    return order;
}

void K6_MLV_MFG::Awake() {
    // Looked up before Present, which sets this camera's background on the desktop.
    if (arFakeCamera) cameraNoAr = arFakeCamera->GetComponent<engine::Camera>();
    Show(uiHandMoveSprite.get(), false);
    Show(arJoy.get(), false);
    Show(nextButton.get(), false);
    if (UICompanionMessage* b = Banner()) b->SetBannerWhite();
    if (!companion) companion = GetComponent<Companion_System_Common>();
    if (!lineForDrag) lineForDrag = GetComponent<engine::LineRenderer>();

    shapes = PlayOrder(shapes);
    // Capped after PlayOrder, which can shorten the list: 7 figures turn a goal of 9 into 7, so
    // the game can reach its end.
    levelGoal = std::min(levelGoal, static_cast<int>(shapes.size()));

    Present();
    instance = this;
}

// Picks one of three views by switching whole object groups on and off. The desktop branch returns
// early, so the AR check is not asked there and arSupported stays false.
void K6_MLV_MFG::Present() {
    const bool desktop = ViewManager::IsDesktop();
    engine::Debug::Log(std::string("::: ViewManager.instance.IsDesktop() ") + (desktop ? "True" : "False"));
    if (desktop) {
        engine::Debug::Log("::: PC MODE ");
        arSupported = false;
        Show(arFakeCanvas.get(), false);
        Show(arJoy.get(), false);
        Show(arFakeCamera.get(), true);
        if (arFakeCamera)
            if (auto* look = arFakeCamera->GetComponent<OrientationMan>()) look->SetEnabled(false);
        if (uiHintVR) uiHintVR->gameObject()->SetActive(false);
        if (cameraNoAr && ViewManager::instance) cameraNoAr->backgroundColor = ViewManager::instance->GetColor(true, false);
        return;
    }
    arSupported = DataManager::instance && DataManager::instance->ARSupported();
    engine::Debug::Log(std::string("::: arSupported ") + (arSupported ? "True" : "False"));
    if (arSupported) {
        Show(pcCamera.get(), false);
        Show(arFakeCamera.get(), false);
        Show(arFakeCanvas.get(), false);
        Show(arGroup.get(), true);
    } else {
        Show(pcCamera.get(), false);
        Show(arGroup.get(), false);
        Show(arFakeCamera.get(), true);
        Show(arFakeCanvas.get(), true);
        Show(arJoy.get(), true);
    }
}

void K6_MLV_MFG::OnDestroy() {
    // Cleared only if it still points here, so a game created later keeps its own entry.
    if (instance == this) instance = nullptr;
}

// level counts from 1 and the list from 0: level 3 reads shapes[2]. Level 0, before the first
// figure, and a level past the end both give null.
MFG_Shape* K6_MLV_MFG::current() const {
    if (level < 1 || level > static_cast<int>(shapes.size())) return nullptr;
    return shapes[static_cast<size_t>(level - 1)].get();
}

void K6_MLV_MFG::Start() {
    LearningActivity::Start();
    StartCoroutine(StartRoutine());
}

engine::Routine K6_MLV_MFG::StartRoutine() {
    const std::string lang = RoundLocator::Lang();
    vfs = VFS();
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/" + lang + "/");
        vfs.AddLocation("/");
    } else {
        vfs.AddLocation("AssetBundle/K6_MLV_MFG/");
        vfs.AddLocation("AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
        vfs.AddLocation("AssetBundle/Shapes/Sounds/" + lang + "/");
    }
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        host->DisplayButtonExitFirst();
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        host->PrepareCongratsCompanion();
    }
    if (lineForDrag) {
        lineForDrag->startWidth = lineWidth;
        lineForDrag->endWidth = lineWidth;
        // The line's ends are set from sphere positions and ray hits, which are world coordinates.
        lineForDrag->useWorldSpace = true;
        if (lineMaterial) lineForDrag->sharedMaterials = {lineMaterial};
        lineForDrag->startColor = lineDragStart;
        lineForDrag->endColor = lineDragEnd;
        // Point 0 stays on the starting sphere and point 1 follows the finger.
        lineForDrag->SetPositionCount(2);
        lineForDrag->enabled = false;
    }
    Show(UIObjectName.get(), false);
    audioShapes.clear();
    // A missing figure still takes a null slot, because PlayShapeName finds the clip by the
    // figure's place in shapes.
    for (const auto& s : shapes) audioShapes.push_back(s ? vfs.Get<engine::AudioClip>(s->idShape) : nullptr);
    if (UICompanionMessage* b = Banner()) b->SetBannerWhite();
    // Held in a member so that the locator outlives this routine; the companion is handed only its
    // raw pointer.
    clips_ = std::make_shared<VFSClipLocator>(vfs);
    if (companion) companion->PrepareInstructions({INTRO, USE_JOYSTICK, FOLLOW_ORDER}, "scenes/activity/k6_mlv_mfg/sounds",
                                                  clips_.get());
    co_await Wait::Seconds(0.5f);
    if (companion) companion->Message(INTRO, 3);
    if (planeRaycast)
        if (engine::Camera* c = engine::Camera::main()) planeRaycast->SetParent(c->transform(), true);
    co_await Wait::Seconds(3.0f);
    if (host) {
        if (host->bar) host->bar->SetInfo(levelGoal, false);
        host->PlayTimer();
    }
    if (isMobile && uiHintVR) uiHintVR->Show();
    StartCoroutine(HandHintSwipe());
    // Update stays idle through the waits above, since loading starts true and is lowered only
    // when NextStage has set up a figure.
    NewGame(false);
}

// Stops Update through loading, then wipes the drag and the join count. At level 0 there is no
// finished figure to close, so the first one is set up at once; later calls go through NewGameCR
// and end at the Next button.
void K6_MLV_MFG::NewGame(bool congrats) {
    loading = true;
    if (lineForDrag) lineForDrag->enabled = false;
    startPointFound = false;
    lineJoined = false;
    joinCount = 0;
    objectHit = nullptr;
    from = nullptr;
    to = nullptr;
    if (!arSupported && JoyStick::instance) JoyStick::instance->EndDrag();
    if (level == 0)
        NextStage();
    else
        StartCoroutine(NewGameCR(congrats));
}

// With congrats the Next button comes after 0.5 + 1.5 + 1.0 = 3 seconds, leaving time for the
// figure's name and the praise; without it, at the end of the frame.
engine::Routine K6_MLV_MFG::NewGameCR(bool congrats) {
    if (congrats) {
        co_await Wait::Seconds(0.5f);
        PlayShapeName();
        Show(UIObjectName.get(), true);
        // HandHintSwipe is started once, so hiding the hand here leaves the swipe hint to the
        // first figure.
        Show(uiHandMoveSprite.get(), false);
        co_await Wait::Seconds(1.5f);
        if (companion) companion->PlayCongratsSound();
        co_await Wait::Seconds(1.0f);
    } else {
        co_await Wait::EndOfFrame();
    }
    Show(arJoy.get(), false);
    Show(nextButton.get(), true);
}

void K6_MLV_MFG::PlayShapeName() {
    // The figure's own clip: the clips were fetched by each figure's idShape, in play order.
    const size_t i = static_cast<size_t>(level - 1);
    // At level 0 the index above wraps to a huge value; the level test stops the method before the
    // list is read.
    if (level < 1 || i >= audioShapes.size() || !audioShapes[i] || !audioSource) return;
    audioSource->PlayOneShot(audioShapes[i]);
}

void K6_MLV_MFG::NextStage() {
    if (!arSupported) Show(arJoy.get(), true);
    if (!isMobile) {
        Show(arJoy.get(), false);
        if (level > 0 && cameraNoAr && ViewManager::instance)
            cameraNoAr->backgroundColor = ViewManager::instance->GetColor(true, true);
    }
    Show(nextButton.get(), false);
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->Increase();
    // The old level is compared, so with a goal of 9 the call made at level 9 ends the game and
    // level becomes 10. With no figures the goal is 0 and the first call ends it. In both cases
    // loading stays true and Update does nothing.
    const int before = level++;
    if (before == levelGoal) {
        GameComplete();
        return;
    }
    for (auto& s : shapes)
        if (s) s->Clean();
    MFG_Shape* shape = current();
    if (!shape) return;
    shape->Init();
    if (UITextShapeName) UITextShapeName->text = DataManager::GetTextNameCharacter(shape->shapename);
    loading = false;
    Show(UIObjectName.get(), false);
    // A figure's own goal wins when set; otherwise a chain of 8 dots needs 8 - 1 = 7 joins.
    joinTotal = shape->goal != 0 ? shape->goal : shape->dotCount() - 1;
    if (!isMobile && cameraNoAr)
        cameraNoAr->transform()->LookAt(shape->transform()->position() + Vector3::up() * 0.12f);
    if (level >= JOYSTICK_LEVEL) {
        // The spoken help comes only on the level where the joystick is introduced; later levels
        // just show it.
        if (level == JOYSTICK_LEVEL) {
            if (companion) companion->Message(USE_JOYSTICK, 3);
            if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHint(0));
        }
        Show(arJoy.get(), true);
    }
}

void K6_MLV_MFG::GameComplete() {
    if (companion) companion->ShowCongratsView();
}

void K6_MLV_MFG::Attempt(bool ok) {
    MFG_Shape* shape = current();
    ActivityManager* host = ActivityManager::instance;
    if (!shape || !host) return;
    host->SetOptionInCard(ok, shape->acCard, shape->idShape, false);
    host->AddAttempt(shape->acCard, shape->idShape, ok);
}

// A touch is taken before the mouse. When nothing is pressed, at is left as it was.
bool K6_MLV_MFG::Pressed(Vector2& at) const {
    if (engine::Input::touchCount() > 0) {
        at = engine::Input::GetTouch(0).position;
        return true;
    }
    if (engine::Input::GetMouseButton(0)) {
        const Vector3 m = engine::Input::mousePosition();
        at = Vector2(m.x, m.y);
        return true;
    }
    return false;
}

// Judges the pair found on an earlier frame first, then handles a release, and only then casts a
// ray for the current press. A pair is therefore acted on one frame after its second sphere was
// hit.
void K6_MLV_MFG::Update() {
    if (loading) return;
    // The first figure's swipe hint: from sphere 1 toward sphere 2, again every 2 s.
    if (uiHandMoveSprite && uiHandMoveSprite->activeSelf() && mfgList.size() >= 2 && mfgList[0] && mfgList[1]) {
        engine::Transform* hand = uiHandMoveSprite->transform();
        if (engine::Time::time() > handMoveSpriteTime) {
            handMoveSpriteTime = engine::Time::time() + 2.0f;
            hand->SetPosition(mfgList[0]->transform()->position());
        }
        const Vector3 p = hand->position(), target = mfgList[1]->transform()->position();
        const Vector3 d = target - p;
        const float step = 0.2f * engine::Time::deltaTime();
        // When less than one step remains the hand is put right on sphere 2, so it does not
        // overshoot and jitter.
        hand->SetPosition(d.magnitude() <= step ? target : Vector3(p + d.normalized() * step));
    }
    if (badConnected) return;
    if (from && to) {
        // From 3 to 4 is a join, from 3 to 5 a mistake. While the finger rests on its starting
        // sphere, to can equal from; that is neither, and the drag goes on.
        if (to->num == from->num + 1) {
            Attempt(true);
            if (MFG_Shape* shape = current()) shape->Join(from.get(), to.get());
            from->joined = true;
            if (particleOk) {
                particleOk->transform()->SetPosition(to->transform()->position());
                particleOk->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
                particleOk->Play();
            }
            if (audioSource && audioCorrect) audioSource->PlayOneShot(audioCorrect);
            // Sends this same frame into Restore below, which clears the pair. If the finger is
            // still down, the next frame can start from the sphere just reached, so one long swipe
            // can join 1, 2 and 3.
            lineJoined = true;
            ++joinCount;
            if (joinCount == joinTotal) {
                NewGame(true);
                return;
            }
        } else if (from.get() != to.get()) {
            Attempt(false);
            BadConnect();
            return;
        }
    }
    Vector2 at;
    // Restore runs on each frame without a press, so it has to be harmless when repeated.
    if (!Pressed(at) || lineJoined) {
        Restore();
        return;
    }
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(Vector3(at.x, at.y, 0.0f)), hit, engine::Mathf::Infinity, layers))
        return;
    engine::Transform* hitObject = hit.transform();
    if (!hitObject) return;
    if (lineForDrag) {
        lineForDrag->startColor = lineDragStart;
        lineForDrag->endColor = lineDragEnd;
    }
    auto* sphere = hitObject->gameObject()->GetComponent<MFG_NumberSphere>();
    if (startPointFound) {
        if (lineForDrag) {
            if (objectHit) lineForDrag->SetPosition(0, objectHit->position());
            lineForDrag->SetPosition(1, hit.point);
            lineForDrag->enabled = true;
        }
        // Spheres already joined are passed over as targets, so crossing one on the way is no
        // mistake.
        if (sphere && !sphere->joined) to = sphere;
        return;
    }
    // Set before the plane test, so Restore has a place to fold the line even when the press hit
    // no sphere.
    objectHit = hitObject;
    if (hitObject->gameObject()->name == "Plane") return;
    if (sphere) {
        from = sphere;
        sphere->SetDragged();
    }
    // After 2 joins the next start must be number 3; an unjoined 5 is an error. This shows the
    // mistake but records no attempt, unlike a wrong join.
    if (from && joinCount + 1 != from->num)
        BadConnect();
    else if (sphere && !sphere->joined)
        startPointFound = true;
}

// Folds the line to a single point and hides it, then drops the pair. objectHit is kept, so the
// fold point stays valid on the following frames.
void K6_MLV_MFG::Restore() {
    if (lineForDrag) {
        const Vector3 at = objectHit ? objectHit->position() : Vector3::zero();
        lineForDrag->SetPosition(0, at);
        lineForDrag->SetPosition(1, at);
        lineForDrag->enabled = false;
    }
    if (from) from->SetNormalized();
    if (to) to->SetNormalized();
    from = nullptr;
    to = nullptr;
    startPointFound = false;
    lineJoined = false;
}

// Touching a sphere that is already joined is forgiven: it gets its connected look back and the
// method returns. Only when neither end is joined does the error show, with the drag paused until
// ReEnable.
void K6_MLV_MFG::BadConnect() {
    const bool fromJoined = from && from->joined;
    if (fromJoined) from->SetConnected();
    if (to && to->joined) {
        to->SetConnected();
        return;
    }
    if (fromJoined) return;
    badConnected = true;
    if (lineForDrag) {
        lineForDrag->startColor = dotError;
        lineForDrag->endColor = dotError;
    }
    if (from) from->SetError();
    if (to) to->SetError();
    if (audioSource && audioWrong) audioSource->PlayOneShot(audioWrong);
    if (companion) companion->Message(FOLLOW_ORDER, 3);
    StartCoroutine(ReEnable());
}

engine::Routine K6_MLV_MFG::ReEnable() {
    co_await Wait::Seconds(1.0f);
    // Drops the wrong pair before Update judges again; left in place, it would count as a second
    // mistake.
    Restore();
    badConnected = false;
}

// StartRoutine calls NewGame right after starting this, so the one-second wait lets the first
// figure be set up before its spheres are read. Without a first sphere the hand stays hidden.
engine::Routine K6_MLV_MFG::HandHintSwipe() {
    co_await Wait::Seconds(1.0f);
    if (!uiHandMoveSprite || mfgList.empty() || !mfgList[0]) co_return;
    uiHandMoveSprite->transform()->SetPosition(mfgList[0]->transform()->position());
    uiHandMoveSprite->SetActive(true);
}

}  // namespace vandoria
