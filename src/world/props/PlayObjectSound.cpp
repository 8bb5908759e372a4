/*
 * Runs a tapped prop's whole reaction as one coroutine, Touched, started by OnMouseDown. The flag
 * animationActive turns further taps away until the routine ends or OnDisable clears it. The coin
 * moves on its own tweens beside the routine: ShowCoin starts them, and the end of the rise comes
 * back through OnMessage to DestroyCoin. Awake has to run first, since it sets the name that
 * SoundPath uses and reads the saved coin mark.
 */
#include "world/props/PlayObjectSound.h"

#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

#include "companion/world/CompanionWorldAgent.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "world/effectors/RideZone.h"
#include "world/loading/World.h"
#include "world/manager/WorldManager.h"
#include "world/props/TapPropTemplates.h"

namespace vandoria {

ENGINE_COPYABLE(PlayObjectSound);

using engine::Vector3;

void PlayObjectSound::Awake() {
    originalName = name();
    // The 7 is the length of "(Clone)", so a copy named "tree(Clone)" still looks for the clip
    // "tree".
    if (const auto at = originalName.find("(Clone)"); at != std::string::npos) originalName.erase(at, 7);
    audioSource = GetComponent<engine::AudioSource>();
    // The key uses the full name(), not originalName, and must stay the same as the key Touched
    // writes.
    if (engine::PlayerPrefs::GetInt(PREF_PREFIX + name()) == 1) incrementCoins = false;
}

void PlayObjectSound::OnMouseDown() {
    if (animationActive) return;
    animationActive = true;
    // Taken before the first growth step and only while no reaction runs, so a bulged size is
    // never kept as the rest size.
    restScale_ = transform()->localScale;
    StartCoroutine(Touched());
}

void PlayObjectSound::OnMessage(const std::string& message, const std::any&) {
    if (message == "DestroyCoin") DestroyCoin();
}

void PlayObjectSound::OnDisable() {
    if (!animationActive) return;
    transform()->localScale = restScale_;
    animationActive = false;
}

std::string PlayObjectSound::SoundPath() const {
    // A forced world wins over the current one; with neither, the world part of the path is empty.
    std::string world = forceAudioLoadFrom != WorldConstants::WORLD::None ? WorldConstants::NameOf(forceAudioLoadFrom)
                        : World::_instance                                ? World::_instance->nameWorld
                                                                          : std::string();
    return std::string(SOUNDS) + world + "/" + std::string(LanguageName(DataManager::lang)) + "/" + originalName;
}

engine::Routine PlayObjectSound::Touched() {
    if (audioSource && ViewManager::instance && !ViewManager::instance->buttonSounds.empty())
        audioSource->PlayOneShot(ViewManager::instance->buttonSounds.front());
    const Vector3 rest = restScale_;
    const Vector3 goal = rest * BULGE;
    while (Vector3(transform()->localScale).y < goal.y) {
        // A long frame stops at the goal instead of blowing the prop up.
        const Vector3 now = transform()->localScale;
        // The same amount is added to all three axes, but only y is measured. From y = 1 the goal
        // is 1.05: a 0.01 s frame adds 0.03, the next only the 0.02 that is left.
        transform()->localScale = now + Vector3::one() * std::min(GROW_SPEED * engine::Time::deltaTime(), goal.y - now.y);
        co_await engine::Wait::Frame();
    }
    if (CompanionWorldCore* core = RideZone::Companion()) {
        if (core->m_companionWorldAgent) core->m_companionWorldAgent->StopAgent();
        core->LookAtAxis(transform()->position());
    }
    if (incrementCoins) {
        // Paid once per instance. On a later tap coinAmount is already 1, so the payment and its
        // wait are skipped and only the saved mark is written again.
        if (coinAmount == 0) {
            if (WorldManager::instance) WorldManager::instance->PayCoinFromWorld();
            ++coinAmount;
            ShowCoin();
            co_await engine::Wait::Seconds(COIN_WAIT);
        }
        if (coinAmount > 0) {
            engine::PlayerPrefs::SetInt(PREF_PREFIX + name(), 1);
            engine::PlayerPrefs::Save();
        }
    }
    if (sounClipOnTouch) {
        if (audioSource) {
            audioSource->Stop();
            audioSource->clip = sounClipOnTouch;
            audioSource->Play();
        }
    } else {
        const std::string path = SoundPath();
        // Despite its name, lastLanguage holds the whole path, so a change of world also reloads
        // the clip. A failed path is kept too: later taps log it again without another load.
        if (path != lastLanguage) {
            soundClip = engine::LoadAudioClip(path);
            lastLanguage = path;
        }
        if (soundClip) {
            if (audioSource) {
                audioSource->Stop();
                audioSource->clip = soundClip;
                audioSource->Play();
            }
        } else {
            engine::Debug::Log("Touched() Sound not Found: " + path);
        }
    }
    co_await engine::Wait::Seconds(SOUND_WAIT);
    while (Vector3(transform()->localScale).y > rest.y) {
        const Vector3 now = transform()->localScale;
        transform()->localScale = now - Vector3::one() * std::min(SHRINK_SPEED * engine::Time::deltaTime(), now.y - rest.y);
        co_await engine::Wait::Frame();
    }
    // Clears the rounding left by the steps on x and z, which the loop does not measure.
    transform()->localScale = rest;
    co_await engine::Wait::Seconds(REST);
    animationActive = false;
}

void PlayObjectSound::ShowCoin() {
    engine::GameObject* c = TapPropTemplates::MakeFlyingCoin(COIN_TEMPLATE);
    if (!c) return;
    coin = c;
    engine::Transform* t = c->transform();
    t->SetPosition(transform()->position() + Vector3(0, 1, 0));
    c->SetActive(true);
    engine::Tween::Rotate(t, Vector3(0, 360, 0), COIN_TURN_TIME, engine::RotateMode::LocalAxisAdd)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(-1, engine::LoopType::Restart);
    // The tween can outlive the prop, so the callback holds a Ref and tests it before sending.
    engine::Ref<engine::GameObject> self(gameObject());
    engine::Tween::MoveY(t, t->position().y + COIN_RISE, COIN_RISE_TIME)
        ->SetEase(engine::Ease::Spring)
        ->OnComplete([self] {
            if (self) self->SendMessage("DestroyCoin");
        });
}

void PlayObjectSound::DestroyCoin() {
    if (!coin) return;
    engine::Tween::Scale(coin->transform(), Vector3::zero(), COIN_SHRINK_TIME)->SetEase(engine::Ease::Spring);
    // The delay is 0.1 s longer than the shrink, so the coin reaches zero size before it goes.
    engine::Destroy(coin.get(), COIN_LIFE_AFTER);
}

}  // namespace vandoria
