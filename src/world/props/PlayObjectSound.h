#pragma once
// A prop that answers a tap: it bulges, turns the companion toward itself, pays one coin the
// first time it is ever tapped on this device ("coinsState" + its name) and says its name in
// the current language ("World/Sounds/<world>/<LANG>/<name>").
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "world/file/WorldConstants.h"

namespace vandoria {

class PlayObjectSound : public engine::Behaviour {
public:
    static inline const char* PREF_PREFIX = "coinsState";
    static inline const char* SOUNDS = "World/Sounds/";
    // The built-in template of the flying coin.
    static inline const char* COIN_TEMPLATE = "World/land_coin_object";
    static constexpr float GROW_SPEED = 3.0f, SHRINK_SPEED = 1.5f, BULGE = 1.05f;
    static constexpr float COIN_WAIT = 0.5f, SOUND_WAIT = 0.5f, REST = 1.0f;
    static constexpr float COIN_RISE = 1.5f, COIN_RISE_TIME = 1.0f, COIN_TURN_TIME = 3.0f;
    static constexpr float COIN_SHRINK_TIME = 1.0f, COIN_LIFE_AFTER = 1.1f;

    engine::AudioClipPtr sounClipOnTouch;
    WorldConstants::WORLD forceAudioLoadFrom = WorldConstants::WORLD::None;
    bool incrementCoins = true;
    int coinAmount = 0;
    engine::Ref<engine::GameObject> coin;
    bool animationActive = false;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AudioClipPtr soundClip;
    std::string originalName;
    std::string lastLanguage;

    // Called when the object wakes: its name, its source and whether it has paid already.
    void Awake() override;
    // A touch on the prop's collider.
    void OnMouseDown() override;
    void OnMessage(const std::string& name, const std::any& arg) override;
    // A reaction cut short (the object put away) leaves the prop at its size and free.
    void OnDisable() override;

    void ShowCoin();
    void DestroyCoin();
    // The name clip's resource path for the current world and language.
    std::string SoundPath() const;

private:
    engine::Routine Touched();
    engine::Vector3 restScale_;
};

}  // namespace vandoria
