#pragma once

namespace vandoria {

// Registers the builder of the first scene, MainApp: it carries the objects of the
// services kept for the whole run (the data store and the view service). The intro and
// the start routing join it with the start-up subsystem.
void RegisterMainAppScene();

}  // namespace vandoria
