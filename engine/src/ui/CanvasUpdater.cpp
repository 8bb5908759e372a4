/*
 * Brings the enabled root canvases up to date twice a frame, in the Input phase and again in
 * LateUpdate, by refreshing each one and then rebuilding its layout. UpdateAll runs the same pass
 * on demand with the everything flag set.
 */
#include "engine/ui/CanvasUpdater.h"

#include "engine/input/InputDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace engine {

CanvasUpdater::CanvasUpdater() {
    InputDevice::Get();  // input (order First), then canvases (Layout), then the event system (Default)
    Player::Current().AddHook(
        FramePhase::Input, [this] { UpdateNow(); }, HookOrder::Layout);
    Player::Current().AddHook(FramePhase::LateUpdate, [this] { UpdateNow(); });
}

CanvasUpdater& CanvasUpdater::Get() { return Player::Current().Service<CanvasUpdater>(); }

void CanvasUpdater::UpdateNow() { Run(false); }
void CanvasUpdater::UpdateAll() { Run(true); }

void CanvasUpdater::Run(bool everything) {
    std::vector<Canvas*> roots;
    for (Canvas* c : InstanceRegistry<Canvas>::Get().Active())
        if (c->enabled() && c->isRootCanvas()) roots.push_back(c);
    // Refresh sets the root sizes that the layout is computed from, so it must come before the
    // rebuild.
    for (Canvas* c : roots) c->Refresh();
    for (Canvas* c : roots)
        if (auto* rt = c->rectTransform()) LayoutRebuilder::RebuildChanged(*rt, everything);
}

}  // namespace engine
