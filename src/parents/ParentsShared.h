#pragma once
// Puts the parents' gate and the screen-time window on the persistent view service's canvas
// (ViewManager::uIParentsAccess, uIWindowsTimeLimitAdvice) with the gate's right and wrong
// sounds, and hands the houses menu of a new scene the gate's window and animator.
namespace vandoria {

class ParentsShared {
public:
    // Called after each scene load: builds what the view service lacks (nothing without
    // it or its canvas) and links the loaded houses menu.
    static void Ensure();
};

}  // namespace vandoria
