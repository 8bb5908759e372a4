#pragma once
// What the grid's story book and the travel view's two covers share: a cover tinted by the
// intelligence, an icon, and three star slots (each "Shape" with a "Filling").
#include <array>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace vandoria {

class UIPassportBookCover : public engine::Behaviour {
public:
    engine::Ref<engine::Image> coverBackground;
    engine::Ref<engine::Image> icon;                     // a story cover's icon also carries a UIImageDownload
    std::vector<engine::Ref<engine::GameObject>> stars;  // three slots, left to right
    std::vector<engine::Ref<engine::Image>> starsShape;
    std::vector<engine::Ref<engine::Image>> starsFilling;
    std::array<engine::Color, 2> activeStarColor{engine::Color(1, 0.8823529f, 0.3921569f, 0),
                                                 engine::Color(1, 0.8823529f, 0.3921569f, 1)};
    std::array<engine::Color, 2> inactiveStarColor{engine::Color(0, 0, 0, 0), engine::Color(0, 0, 0, 0.03125f)};
    bool inititialized = false;

    // Called before the first update: finds the stars' images.
    void Start() override;
    // Slots 1..count shown in opaque gold, the others hidden (`code` only names the book in
    // the log).
    void ShowUnlockedStars(int count, const std::string& code = "");
    void SetColorCoverByIntelligence(const std::string& key);
    // The cover of a story (`idStory`) from the passport covers' host, cached under its
    // file name: "<id>_<language>_cover.png".
    void LoadStoryCover(const std::string& idStory);
    // The file name of a story's cover in the current language.
    static std::string StoryCoverFile(const std::string& idStory);
};

}  // namespace vandoria
