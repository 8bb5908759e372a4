#pragma once
#include <functional>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Transform.h"

namespace vandoria {

// Searches, geometry and timed effects on scene objects. The timed effects are
// routines for the caller to start on one of its components; they step at the end of
// each frame, finish on the exact final value and end without writing when their
// object is destroyed meanwhile.
class SceneUtils {
public:
    // Depth first, pre-order: `parent` itself when its object is named `name`, else the
    // first match among the children in order; null when absent.
    static engine::Transform* GetObject(engine::Transform* parent, const std::string& name);
    static engine::Transform* Find2(engine::Transform* t, const std::string& name);
    // Destroys the object of every child of `t` (at the end of the frame); nothing for null.
    static void DestroyChildren(engine::Transform* t);
    // The first material, over the active renderers under `root` (root included) in
    // hierarchy order and each renderer's own material copies in order, whose name
    // contains `name`; null when absent.
    static engine::MaterialPtr FindMaterial(engine::Transform* root, const std::string& name);
    // World box of the meshes under `transform` (active ones, root included); a zero-size
    // box at its position when there are none.
    static engine::Bounds ComputeBounds(engine::Transform* transform);
    // Turns `t` in world space so that its local `axis` points along the world direction `target`.
    static void AlignAxis(engine::Transform* t, engine::Vector3 axis, engine::Vector3 target);

    // Waits `delay` seconds of game time, then runs `fr` once.
    static engine::Routine ExecDelayed(std::function<void()> fr, float delay);
    // Starts the routine above on `o`.
    static engine::Coroutine ExecDelayed(engine::Behaviour* o, std::function<void()> fr, float delay);

    // World rotation to `target`, normalised linear blend by t/dur.
    static engine::Routine RotateObject(engine::Transform* ob, engine::Quaternion target, float dur);
    // World position along the quadratic Bezier curve from the start through `control` to `target`.
    static engine::Routine MoveObjectQuadratic(engine::Transform* ob, engine::Vector3 control, engine::Vector3 target,
                                               float gotoDuration);
    // Local scale from S up to S*scale at half the duration and back to S.
    static engine::Routine ScaleUpDownObject(engine::Transform* ob, float scale, float duration);
    // Closes on `target`'s current position: still for the first half, then with a growing fraction.
    static engine::Routine MoveObjectLog(engine::Transform* ob, engine::Transform* target, float gotoDuration,
                                         std::function<void()> onEnd = {});
    // Places `ob` on `A`, then blends from `A`'s to `target`'s current positions by t/gotoDuration.
    static engine::Routine MoveObject(engine::Transform* ob, engine::Transform* A, engine::Transform* target,
                                      float gotoDuration, std::function<void()> onEnd = {});
    // World position from the start to the point `target` by t/gotoDuration.
    static engine::Routine MoveObject(engine::Transform* ob, engine::Vector3 target, float gotoDuration,
                                      std::function<void()> onEnd = {});
    // Local position from the start to `target` by t/gotoDuration.
    static engine::Routine MoveObjectLocal(engine::Transform* ob, engine::Vector3 target, float gotoDuration);
    // "_EmissionColor" of every renderer under `ob`: ramps from black to `color` over
    // `tblend`, holds it `duration` seconds, ramps back and ends on black with zero alpha.
    static engine::Routine EmissiveHighlight(engine::Transform* ob, engine::Color color, float duration, float tblend);
    // "_EmissionColor" of every renderer under `ob`: from black to `color` over `duration`.
    static engine::Routine EmissiveTo(engine::Transform* ob, engine::Color color, float duration);
};

}  // namespace vandoria
