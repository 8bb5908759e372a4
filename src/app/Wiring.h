#pragma once

namespace vandoria {

// Sets the sources through which lower subsystems ask higher ones. Called once at start,
// before the first scene loads.
void WireSources();

}  // namespace vandoria
