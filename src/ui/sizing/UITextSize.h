#pragma once
// Gives a best-fit text its size limits for a phone or a tablet (a diagonal above 6.5
// inches), once: it then removes itself.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UITextSize : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    int standardSize = 40;
    int tabletSize = 40;
    bool minSize = false;
    int standardPhoneMinSize = 10;
    int tabletMinSize = 10;
    bool debugIphoneX = false;  // skip the sizing
    // Declared for other device classes; not used by the sizing.
    int iphoneXSize = 40, iphoneXMinSize = 10, maxSize = 40, standardPhoneMaxSize = 40, tabletMaxSize = 40,
        iphoneXMaxSize = 40;

    // Called when the component exists: takes its text and applies the sizing.
    void Awake() override;
    // Each frame until it is gone: the sizing again.
    void Update() override;

private:
    void Apply();
};

}  // namespace vandoria
