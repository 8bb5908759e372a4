#pragma once
// The child's badge in the top bar: the circle in the avatar colour, the name bar with the
// shortened name, the course in school mode, and the room left for the coins counter.
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/view/NuvixColor.h"

namespace vandoria {

class UIAvatarWorldView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> backgroundColor;  // carries the circle's image
    std::shared_ptr<NuvixColor> color;
    engine::Ref<engine::RectTransform> nameBar;
    engine::Ref<engine::RectTransform> textName;
    engine::Ref<engine::RectTransform> coinsContainer;
    engine::Ref<engine::Text> textNameChildren;
    engine::Ref<engine::Text> textNameCourse;

    float LETTER_SIZE = 5.0f;
    float CIRCLE_SIZE_SPACE = 30.0f;
    float WIDTH_BUTTON_LANG = 35.0f;
    float MARGIN_RIGHT = 25.0f;
    float MARGIN_LEFT = 5.0f;
    bool touch = false;
    float widthNameBar = 0.0f;
    float myScale = 0.0f, scaleSecundary = 0.0f;
    float NAME_BAR_SPACE = 0.0f, BUTTON_LANG_SPACE = 0.0f, REST_SPACE = 0.0f, SIZE_CONTAINER = 0.0f;

    void SetNameChildren(const std::string& name);
    void SetNameCourseStudent(const std::string& course_name);
    void SetAvatarColorBackground(const std::string& colorId);
    // Places the coins container after the badge for the top bar's mode and scale.
    void ResizeCoinsContainer();
    void ResizeSizeNameBar();
    static std::string GetNameShort(const std::string& name);
    // The name as shown: shortened; on a phone, a long one keeps only its longer words.
    static std::string NameShown(const std::string& name, bool tablet);
    void AvatarTouch() {}
};

}  // namespace vandoria
