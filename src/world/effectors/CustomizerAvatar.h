#pragma once
// What the customizer booth asks of the avatar, which lives above the world: random body
// colours and accessories for the companion. Set by the avatar's side; nothing when unset.
namespace engine {
class GameObject;
}

namespace vandoria {

class CustomizerAvatar {
public:
    virtual ~CustomizerAvatar() = default;
    // Random hues and accessories on the companion's avatar profile; false when the
    // companion has no profile.
    virtual bool RandomAvatar(engine::GameObject* companion) = 0;

    static inline CustomizerAvatar* source = nullptr;
};

}  // namespace vandoria
