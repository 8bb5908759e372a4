#pragma once
// Whether the pointer is over the interface, so world touches under a button are ignored.
namespace vandoria {

struct InputUtils {
    // On phones the first touch (false without one); elsewhere the mouse, pressed or not.
    static bool IsPointerOverGameObject();
    static bool IsPointerOverUIElement() { return IsPointerOverGameObject(); }
};

}  // namespace vandoria
