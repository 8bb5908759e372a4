/*
 * Forwards both permission requests to CompassJNI and hands back its answers without changing
 * them.
 */
#include "util/orientation/Permissions.h"

#include "util/orientation/CompassJNI.h"

namespace vandoria {

engine::PlatformAnswer<bool> Permissions::RequestCamera() { return CompassJNI::requestCamera(); }

bool Permissions::RequestWakeLook() { return CompassJNI::requestWakeLook(); }

}  // namespace vandoria
