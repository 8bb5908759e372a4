#pragma once

namespace vandoria {

// Registers the builder of the first scene, MainApp: the objects of the services kept for
// the whole run (the data store, the view service, the children service) and the intro's
// canvas with MainApp and VideoIntro.
void RegisterMainAppScene();

}  // namespace vandoria
