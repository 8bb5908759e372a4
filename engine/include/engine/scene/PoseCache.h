#pragma once
// While one is open on a thread, that thread's world matrices, inverses and rotations of
// transforms are worked out once each and reused (a parent's serves all its children).
// Any pose write, new parent or destroyed transform forgets them all. For passes that read
// many poses and move little: hit tests, visibility, drawing. Results are the same as without.
#include <unordered_map>

#include <glm/mat4x4.hpp>

#include "engine/math/Math.h"

namespace engine {

class Transform;

class PoseCache {
public:
    // An inner one while another is open on the thread leaves the outer one in charge.
    PoseCache();
    ~PoseCache();
    PoseCache(const PoseCache&) = delete;
    PoseCache& operator=(const PoseCache&) = delete;

    // The open one of this thread, or nullptr.
    static PoseCache* Current();
    // Forgets what the open one of this thread holds (a pose or the hierarchy changed).
    static void Forget();

private:
    friend class Transform;
    // A value and the generation it was worked out in; older ones are forgotten.
    template <class V>
    struct Kept {
        unsigned generation = 0;
        V value;
    };
    template <class V>
    using Table = std::unordered_map<const Transform*, Kept<V>>;
    template <class V>
    const V* Find(const Table<V>& table, const Transform* t) const {
        auto it = table.find(t);
        return it != table.end() && it->second.generation == generation_ ? &it->second.value : nullptr;
    }
    template <class V>
    void Keep(Table<V>& table, const Transform* t, const V& v) {
        table[t] = Kept<V>{generation_, v};
    }

    Table<glm::mat4> toWorld_;
    Table<glm::mat4> toLocal_;
    Table<Quaternion> rotations_;
    unsigned generation_ = 0;
    bool owner_ = false;
};

}  // namespace engine
