#pragma once
// Builds the parents' section under the houses menu's canvas: the blue banner with its three
// tabs and close button, the progress, profiles and account sections, the profile form and
// the deletion confirmation; fills the menu's fields for them.
namespace vandoria {

class UIMenuHouses;

class ParentsSectionBuilder {
public:
    static void Build(UIMenuHouses& menu);
};

}  // namespace vandoria
