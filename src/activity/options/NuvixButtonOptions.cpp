/*
 * Builds the fixed table that gives each round option button its card, colour, icon, clip and
 * sprite bundle. The first call creates it and later calls return the same read-only entries by
 * reference. Each declared option has one row, so a new option needs a row here before it can be
 * found.
 */
#include "activity/options/NuvixButtonOptions.h"

#include "activity/options/NuvixButtonShape.h"

namespace vandoria {

const std::map<ButtonOptions, std::shared_ptr<const NuvixUIButton>>& NuvixButtonOptions::buttonOptions() {
    // A local static is initialised once, even with concurrent first calls, and lives until the
    // program ends, so the returned reference stays valid.
    static const auto catalogue = [] {
        // Looked up once and shared by all rows; at() throws if the shape has no entry.
        const std::string circle = NuvixButtonShape::buttonShape().at(NuvixButtonShape::shape::CIRCLE);
        auto entry = [&](const char* card, const char* color, const char* icon, const char* clip, const char* bundle) {
            return std::make_shared<const NuvixUIButton>(card, color, circle, icon, clip, bundle);
        };
        using B = ButtonOptions;
        return std::map<ButtonOptions, std::shared_ptr<const NuvixUIButton>>{
            {B::UMBRELLA_BUTTON_OPTION,
             entry("UAC_RPCE", "#33D9A4FF", "icon_context_umbrella", "umbrella", "sprites/icons/umbrella")},
            {B::COAT_BUTTON_OPTION,
             entry("UAC_RPCE", "#39D9FDFF", "icon_context_shirt", "coat", "sprites/icons/shirt")},
            {B::BOOTS_BUTTON_OPTION,
             entry("UAC_RPCE", "#FD8687FF", "icon_context_boot", "boots", "sprites/icons/boot")},
            {B::BOOK_BUTTON_OPTION, entry("UAC_RPE", "#F1C300FF", "icon_context_book", "books", "sprites/icons/book")},
            {B::KITCHEN_BUTTON_OPTION,
             entry("UAC_RPE", "#39D9FDFF", "icon_context_kitchen", "cutlery", "sprites/icons/kitchen")},
            {B::LIFESAVER_BUTTON_OPTION,
             entry("UAC_RPE", "#FD8687FF", "icon_context_lifesaver", "lifeguard", "sprites/icons/lifesaver")},
        };
    }();
    return catalogue;
}

}  // namespace vandoria
