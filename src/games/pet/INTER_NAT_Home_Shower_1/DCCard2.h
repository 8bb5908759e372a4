#pragma once
// A picture card of the bath: the first tap speaks its word, a second tap (once the voice
// is silent) answers; a right card shows its check mark, a wrong one its cross for 1 s.
#include <string>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace vandoria {

class DCCard2 : public engine::Behaviour {
public:
    std::string id;
    engine::Ref<engine::GameObject> checkmark, wrongmark;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> tx;
    bool correct = false;
    bool touched = false;
    engine::Ref<engine::Button> m_button;
    std::string AC;

    void Set(const std::string& i, const std::string& t, const engine::SpritePtr& s, bool c, const std::string& ac);
    void OnClick();
    void RestoreMarks();
    // The button takes taps exactly while the bath's cards are not blocked.
    void FixedUpdate() override;

private:
    engine::Routine RestoreLater();
};

}  // namespace vandoria
