/*
 * Delays the base glow routine until the current child has an avatar colour, then runs it with
 * that colour's glow.
 */
#include "world/climate/CompanionNightEmission.h"

#include "engine/scene/ObjectCopy.h"

#include "core/children/ChildrenManager.h"

namespace vandoria {

ENGINE_COPYABLE(CompanionNightEmission);

namespace {
const ZukaChild* ChildWithColour() {
    if (!ChildrenManager::instance) return nullptr;
    const ZukaChild* child = ChildrenManager::currentZukaChild();
    return child && !child->colorAvatar.empty() ? child : nullptr;
}
}  // namespace

engine::Color CompanionNightEmission::AvatarGlow(const std::string& colorAvatar) {
    engine::Color c(0, 0, 0, 0);
    // A colour of "ff0000" is read as "#ff0000ff", fully opaque; on failure c is reset, whatever
    // the parse left in it.
    if (!engine::Color::TryParseHtmlString("#" + colorAvatar + "ff", c)) c = engine::Color(0, 0, 0, 0);
    return GlowColor(c);
}

engine::Routine CompanionNightEmission::StartRoutine() {
    co_await engine::Wait::Until([] { return ChildWithColour() != nullptr; });
    // Set before the base routine starts, so that it begins with the child's colour.
    materialsEmissionColor = {AvatarGlow(ChildWithColour()->colorAvatar)};
    StartCoroutine(NightEmission::StartRoutine());
}

}  // namespace vandoria
