#pragma once
// What the houses menu asks of the parents' gate and the parents' section, which live above
// this library and implement these interfaces, and the gate's two opening flags, kept here so
// that a house's touch can read them.
#include "engine/core/StaticReset.h"

namespace vandoria {

class UIMenuHouses;

// The purpose of one opening of the parents' gate.
enum class TYPE_ACCESS { PARENT_SECTION = 0, TIME_LIMI = 1 };

// The gate's opening flags; while either is set a touch on a house opens no world.
struct ParentsGateFlags {
    struct State {
        bool isOpeningParentArea = false;
        bool isOpeningTimeLimit = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline bool& isOpeningParentArea = state().isOpeningParentArea;
    static inline bool& isOpeningTimeLimit = state().isOpeningTimeLimit;
};

// The parents' gate window (UIParentsAccess), on ViewManager::uIParentsAccess.
class ParentsGateLink {
public:
    virtual ~ParentsGateLink() = default;
    // Opens the gate for `ta`; `mh` is the menu that asked, or null.
    virtual void DisplayAccess(TYPE_ACCESS ta, UIMenuHouses* mh) = 0;
};

// The parents' section (UIParentsSection), held by the menu as parentsSection.
class ParentsSectionLink {
public:
    virtual ~ParentsSectionLink() = default;
    virtual void ShowProgressSection(bool show) = 0;
    virtual void ShowProfilesSection(bool show) = 0;
    virtual void ShowAccountSection(bool show) = 0;
    // Hides the account help panel when it is fully shown.
    virtual void HideAccountHelpInfo() = 0;
    // The account help panel is fully shown (alpha 1).
    virtual bool AccountHelpInfoShown() const = 0;
};

}  // namespace vandoria
