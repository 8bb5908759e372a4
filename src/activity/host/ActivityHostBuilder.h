#pragma once

namespace vandoria {

class ActivityManager;
class AudioManager;

// Builds the objects the activities play with: the persistent host (its canvas with the
// round bar and the exit button, the coin component and the companion's sources) and a
// scene's audio pool.
class ActivityHostBuilder {
public:
    // The host object, kept across scene loads; the existing host when there is one.
    static ActivityManager* CreateHost();
    // An audio pool of `sources` sources and a discreet source in the active scene, with the
    // shared right and wrong clips.
    static AudioManager* CreateSceneAudio(int sources = 4);
};

}  // namespace vandoria
