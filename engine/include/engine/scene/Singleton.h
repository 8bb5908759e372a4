#pragma once
#include "engine/scene/GameObject.h"

namespace engine {

// The persistent-service pattern: the first copy keeps `instance` and survives scene
// changes; a later copy (brought by another scene) destroys its object.
//
//   class DataManager : public engine::PersistentSingleton<DataManager> {
//       void Awake() override { if (!ClaimInstance()) return; ... }
//   };
template <class T>
class PersistentSingleton : public Behaviour {
public:
    static inline T* instance = nullptr;

protected:
    // Call first in Awake; false means this copy is a duplicate and is being destroyed.
    bool ClaimInstance() {
        if (instance && instance != static_cast<T*>(this)) {
            Destroy(gameObject());
            return false;
        }
        instance = static_cast<T*>(this);
        owner_ = this;
        DontDestroyOnLoad(gameObject());
        return true;
    }
    // Call from OnDestroy (the destructor also clears it).
    void ReleaseInstance() {
        if (owner_ == this) {
            instance = nullptr;
            owner_ = nullptr;
        }
    }
    ~PersistentSingleton() override { ReleaseInstance(); }

private:
    static inline const void* owner_ = nullptr;
};

// A per-scene singleton: `instance` is the live copy, cleared when it is destroyed.
template <class T>
class SceneSingleton : public Behaviour {
public:
    static inline T* instance = nullptr;

protected:
    void ClaimInstance() {
        instance = static_cast<T*>(this);
        owner_ = this;
    }
    ~SceneSingleton() override {
        if (owner_ == this) {
            instance = nullptr;
            owner_ = nullptr;
        }
    }

private:
    static inline const void* owner_ = nullptr;
};

}  // namespace engine
