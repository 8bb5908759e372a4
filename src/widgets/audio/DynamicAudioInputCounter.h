#pragma once
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

namespace vandoria {

// An on-screen count of recognised sounds: a number and a ring per sound (a red one for a
// wrong sound). The ring templates carry their own expanding, fading behaviour.
class DynamicAudioInputCounter : public engine::Behaviour {
public:
    int maxRings = 4;  // not read
    engine::Ref<engine::GameObject> ringsParent;
    engine::Ref<engine::GameObject> ring;
    engine::Ref<engine::GameObject> redRing;
    engine::Ref<engine::Text> number;
    int count = 0;
    std::vector<engine::Ref<engine::RoundedImage>> rings;  // not read

    DynamicAudioInputCounter& operator=(const DynamicAudioInputCounter& o);

    // Counts one sound and shows a ring under ringsParent.
    void Add();
    // Plays "wrong" on the counter's animator and shows a red ring.
    void Wrong();
    void ResetCount() { count = 0; }

    // Called before the first update: the count starts at 0.
    void Start() override { count = 0; }
    // Called every frame: the number shows the count.
    void Update() override;

private:
    void Show(engine::GameObject* templ);
};

}  // namespace vandoria
