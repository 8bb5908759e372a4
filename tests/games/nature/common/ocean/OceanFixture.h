#pragma once
// The ocean games on their real scenes, opened through the Loader's bundle road like a
// portal does, and played as a person does: the view turned by dragging on the water, the
// pieces dragged from the sea floor or off an animal into the basket.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "games/nature/NatureGames.h"
#include "games/nature/common/ocean/DragWasteObject.h"
#include "games/nature/common/ocean/K6_LNK_RCA.h"
#include "games/nature/common/ocean/UnderwaterAnimals.h"
#include "support/activity/ActivityRoadFixture.h"

namespace oceantest {

using namespace engine;
using namespace vandoria;

class OceanTest : public activitysupport::ActivityRoadTest {
protected:
    OceanTest() {
        Screen::SetResolution(1280, 800);
        // Both ocean scenes as the family registers them.
        for (const NamedScene& scene : NatureGames())
            if (scene.name == K6_LNK_RCA::CODE || scene.name == K6_LNK_RCA::GAME_CODE)
                SceneRegistry::Register(scene.name, scene.builder);
        Random::InitState(7);
        VFS::bundleSource = BundleAsset;
    }

    void Open(const std::string& code = K6_LNK_RCA::CODE) {
        game = OpenGame<K6_LNK_RCA>(code);
        ASSERT_TRUE(game);
    }

    Camera* Cam() const { return Camera::main(); }
    Vector2 ScreenOf(const Vector3& world) const {
        const Vector3 s = Cam()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    bool OnScreen(const Vector3& world, float margin = 0.1f) const {
        const Vector3 v = Cam()->WorldToViewportPoint(world);
        return v.z > 0 && v.x > margin && v.x < 1 - margin && v.y > margin && v.y < 1 - margin;
    }
    // The middle of a piece's touch sphere.
    static Vector3 TouchPoint(DragWasteObject* piece) {
        if (piece->m_sphereCollider)
            return piece->m_sphereCollider->transform()->TransformPoint(piece->m_sphereCollider->center);
        return piece->transform()->position();
    }
    // A point where a drag of `d` starts on the view itself, not on a piece, and stays on screen.
    Vector2 FreeStart(const Vector2& d) const {
        for (float y = 780; y >= 20; y -= 40)
            for (float x = 40; x <= 1240; x += 40) {
                const Vector2 p(x, y), q = p + d;
                if (q.x < 10 || q.x > 1270 || q.y < 10 || q.y > 790) continue;
                RaycastHit hit;
                if (Physics::Raycast(Cam()->ScreenPointToRay(Vector3(x, y, 0)), hit, 1000.0f) &&
                    (hit.gameObject()->GetComponentInParent<DragWasteObject>() ||
                     hit.gameObject()->GetComponent<DragWasteTouch>()))
                    continue;
                return p;
            }
        return Vector2(640, 400);
    }
    // Drags on the water above the sea floor (0.25 degrees a pixel) until the point is in
    // the upper middle of the view, clear of the basket.
    void LookAt(const Vector3& world) {
        auto placed = [&] {
            const Vector3 v = Cam()->WorldToViewportPoint(world);
            return v.z > 0 && v.x > 0.15f && v.x < 0.85f && v.y > 0.4f && v.y < 0.8f;
        };
        for (int tries = 0; tries < 14 && !placed(); ++tries) {
            const Vector3 local = Cam()->transform()->InverseTransformPoint(world);
            const float yaw = std::atan2(local.x, local.z) * Mathf::Rad2Deg;
            const float pitch =
                -std::atan2(local.y, std::sqrt(local.x * local.x + local.z * local.z)) * Mathf::Rad2Deg + 8.0f;
            const Vector2 d(Mathf::Clamp(yaw / 0.25f, -500.0f, 500.0f), Mathf::Clamp(-pitch / 0.25f, -250.0f, 250.0f));
            const Vector2 from = FreeStart(d);
            Drag(from, from + d);
        }
    }
    // A finger pressed at `from` and drawn to `to`, still down.
    void Hold(Vector2 from, Vector2 to) {
        InputSimulator::PressFinger(0, from);
        Step();
        for (int i = 1; i <= 8; ++i) {
            InputSimulator::MoveFinger(0, from + (to - from) * (i / 8.0f));
            Step();
        }
    }
    // Waits for the pieces to take drags (the intro's hand-over, or a basket trip).
    bool UntilDraggable(int seconds = 60) {
        return StepUntil(
            [&] {
                for (const auto& p : game->wasteDragScr)
                    if (p && p->canDrag && p->initialized && !p->dropped && !p->onCollectedInvoked) return true;
                return false;
            },
            64 * seconds);
    }
    DragWasteObject* ASeaFloorPiece() const {
        for (const auto& p : game->wasteDragScr)
            if (p && !p->isWasteOnAnimal && !p->dropped && !p->onCollectedInvoked && !p->isDragging) return p.get();
        return nullptr;
    }
    // The clip the companion says now, "" when silent.
    std::string Said() const {
        auto* voice = game && game->companion ? game->companion->GetComponent<AudioSource>() : nullptr;
        return voice && voice->isPlaying() && voice->clip ? voice->clip->name : "";
    }
    Vector3 Basket() const { return game->basketTarget->position(); }
    // Looks at the piece, drags it onto the basket and waits until it is collected.
    void DragIn(DragWasteObject* piece, bool look = true) {
        ASSERT_TRUE(piece);
        if (look) LookAt(TouchPoint(piece));
        const Vector3 v = Cam()->WorldToViewportPoint(TouchPoint(piece));
        ASSERT_TRUE(v.z > 0 && v.x > 0.02f && v.x < 0.98f && v.y > 0.36f && v.y < 0.98f)
            << "the piece never came into view above the basket";
        ASSERT_TRUE(OnScreen(Basket(), 0.02f)) << "the basket is not in view";
        Ref<DragWasteObject> held(piece);
        RaycastHit hit;
        const Vector2 at = ScreenOf(TouchPoint(piece));
        const bool any = Physics::Raycast(Cam()->ScreenPointToRay(Vector3(at.x, at.y, 0)), hit, 1000.0f);
        const std::string under =
            any ? hit.transform()->parent()->gameObject()->name + " " + std::to_string(hit.distance) : "nothing";
        Drag(ScreenOf(TouchPoint(piece)), ScreenOf(Basket()), 12);
        ASSERT_TRUE(StepUntil([&] { return !held || held->onCollectedInvoked; }, 64 * 10))
            << "under the finger: " << under << "the piece was not collected: " << piece->gameObject()->name
            << " dragging " << held->isDragging << " at " << held->transform()->position().y << " basket " << Basket().y
            << " depth done " << held->interpolator;
    }
    // Waits for a littered animal to wait in front of the camera, its waste draggable.
    DragWasteObject* UntilAnimalWaits(int seconds = 40) {
        StepUntil(
            [&] {
                DragWasteObject* w = game->animalToHelp.dragWasteObject.get();
                return game->helpingAnimal && w && w->initialized && w->isActiveAndEnabled() && w->canDrag &&
                       !w->onCollectedInvoked;
            },
            64 * seconds);
        DragWasteObject* w = game->animalToHelp.dragWasteObject.get();
        return w && !w->onCollectedInvoked ? w : nullptr;
    }
    // Drags the waste off the waiting animal into the basket.
    void FreeAnimal() {
        DragWasteObject* waste = UntilAnimalWaits();
        ASSERT_TRUE(waste) << "no animal came to be helped";
        // The arrow points at it; the child looks round to it when it is out of view.
        if (!OnScreen(TouchPoint(waste), 0.1f)) LookAt(TouchPoint(waste));
        ASSERT_TRUE(OnScreen(TouchPoint(waste), 0.02f)) << "the littered animal's waste is not in view";
        Ref<DragWasteObject> held(waste);
        const std::string name = waste->gameObject()->name;
        const Vector2 at = ScreenOf(TouchPoint(waste));
        RaycastHit hit;
        const bool any = Physics::Raycast(Cam()->ScreenPointToRay(Vector3(at.x, at.y, 0)), hit, 1000.0f);
        std::string under = any ? hit.gameObject()->name : "nothing";
        if (waste->m_sphereCollider) {
            const Vector3 c = TouchPoint(waste), cam = Cam()->transform()->position();
            const Vector3 ls = waste->m_sphereCollider->transform()->lossyScale();
            under += " touch " + std::to_string(c.x) + "," + std::to_string(c.y) + "," + std::to_string(c.z) + " r " +
                     std::to_string(waste->m_sphereCollider->radius * ls.x) + " cam " + std::to_string(cam.x) + "," +
                     std::to_string(cam.y) + "," + std::to_string(cam.z) + " kind " +
                     game->animalToHelp.animalTransform->gameObject()->name;
        }
        Drag(at, ScreenOf(Basket()), 12);
        ASSERT_TRUE(held && held->onCollectedInvoked)
            << "letting go of the waste did not count it: " << name << (held ? "" : " (gone)") << ", under the finger "
            << under << (held ? held->isDragging ? ", still held" : ", not held" : "");
    }
    // Fills a basket with the sea floor's pieces.
    void FillFromSeaFloor(int pieces) {
        for (int i = 0; i < pieces; ++i) {
            ASSERT_TRUE(UntilDraggable()) << "dragging never came on, piece " << i;
            DragIn(ASeaFloorPiece());
            Step();
        }
    }

    Ref<K6_LNK_RCA> game;
};

}  // namespace oceantest
