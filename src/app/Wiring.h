#pragma once

namespace vandoria {

// Sets the sources through which lower subsystems ask higher ones. Called once at start,
// before the first scene loads.
void WireSources();
// Sets what the kept top bar asks of the subsystems above it (the pet selection screen, the
// daily-reward gift button, the passport) and keeps the seasonal events with the data store;
// called after each scene load, once the bar exists.
void WireTopBar();

}  // namespace vandoria
