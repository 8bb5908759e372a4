/*
 * Builds the decoration objects in code and wires them to their season components. The builders do
 * not look at the season: they attach a component and a provisional picture, and the component's
 * Start later picks the picture or destroys the object. AddElements hands its images over through
 * `imagesElements`, the list that SeasonElementsCanvasUI repaints.
 */
#include "ui/seasons/SeasonDecorations.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "ui/seasons/SeasonElementBannerUI.h"
#include "ui/seasons/SeasonElementUI.h"
#include "ui/seasons/SeasonElementsCanvasUI.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria::SeasonDecorations {

using engine::RectTransform;
using engine::Vector2;

namespace {
engine::SpritePtr Picture(const std::string& name) { return BuiltInSprite::Load(std::string(PICTURES) + name); }
}  // namespace

SeasonElementBannerUI* AddBanner(RectTransform* r) {
    auto* image = r->gameObject()->AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    auto* banner = r->gameObject()->AddComponent<SeasonElementBannerUI>();
    banner->banner = image;
    banner->spriteEaster = Picture("season_banner_easter");
    banner->spriteXmas = Picture("season_banner_xmas");
    // A first picture until Start runs; at Christmas SetImagesElements replaces it.
    image->sprite = banner->spriteEaster;
    return banner;
}

SeasonElementsCanvasUI* AddElements(RectTransform* parent, const std::vector<Vector2>& at, float size) {
    RectTransform* holder = RectTransform::CreateFilling("SeasonElements", parent, Vector2(0, 0), Vector2(1, 1));
    auto* elements = holder->gameObject()->AddComponent<SeasonElementsCanvasUI>();
    for (int i = 1; i <= 3; ++i) elements->spritesEaster.push_back(Picture("season_egg_" + std::to_string(i)));
    int n = 0;
    for (const Vector2& p : at) {
        RectTransform* r = RectTransform::Create("SeasonElement" + std::to_string(++n), holder);
        // Equal anchors pin the element to a point, so the size delta is its full size: for size
        // 100, 80 wide and 100 tall.
        r->SetAnchors(p, p);
        r->SetPivot(Vector2(0.5f, 0.5f));
        r->SetSizeDelta(Vector2(size * 0.8f, size));
        r->SetAnchoredPosition(Vector2());
        auto* image = r->gameObject()->AddComponent<engine::Image>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        // front() needs a non-empty list, which the loop above ensures with its three entries.
        image->sprite = elements->spritesEaster.front();
        r->gameObject()->AddComponent<SeasonElementUI>();
        elements->imagesElements.emplace_back(image);
    }
    return elements;
}

}  // namespace vandoria::SeasonDecorations
