#pragma once
// Builds the account tab's content, its help panel's links and the logout and account-deletion
// questions of the parents' section.
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

class UIParentsSection;

class AccountSectionBuilder {
public:
    // `content` is the tab's scrolled content, `help` the help panel, `root` the section's
    // root (the questions cover it whole).
    static void Build(UIParentsSection& s, engine::RectTransform* content, engine::RectTransform* help,
                      engine::Transform* root);
};

}  // namespace vandoria
