#pragma once
// The two covers of the stamped passport page: an activity's (its portal icon) and a
// story's (the downloaded cover, with the intelligence's icon and name). Neither is touched.
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"

#include "rewards/passport/UIPassportBookCover.h"

namespace vandoria {

class UIPassportBookActivityTravelView : public UIPassportBookCover {
public:
    // The sprite as the icon; none hides the icon.
    void SetIconActivity(const std::shared_ptr<engine::Sprite>& sprite);
};

class UIPassportBookStoryTravelView : public UIPassportBookCover {
public:
    engine::Ref<engine::Image> iconIntelligence;
    engine::Ref<engine::Text> nameIntelligence;

    void SetIconIntelligence(const std::string& key);
    // Loads the story's cover into the icon.
    void SetIconActivity(const std::string& idStory) { LoadStoryCover(idStory); }
};

}  // namespace vandoria
