#pragma once
// A story's book in the passport grid: the downloaded story cover, the intelligence's icon
// and name, and its stars; a played one sends the world to the story's portal.
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include "core/PassportHandlerInfo.h"
#include "rewards/passport/UIPassportBookCover.h"

namespace vandoria {

class UIPassportBookStory : public UIPassportBookCover {
public:
    PassportHandlerInfo infoHandler;
    engine::Ref<engine::GameObject> coverPlayed, coverEmpty;
    engine::Ref<engine::Image> iconIntelligence;
    engine::Ref<engine::Text> nameIntelligence;
    bool generateInGrid = false;

    void EnableBookUnplayed();
    void EnableBookPlayed();
    void SetIconIntelligence(const std::string& key);
    // The book's button: a played grid book (after the world tutorial) reports the event and
    // sends the world to the story's portal.
    void TouchBook();
};

}  // namespace vandoria
