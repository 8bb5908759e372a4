/*
 * Hands the choice's language to the top bar; without one, does nothing.
 */
#include "ui/topbar/UIButtonLang.h"

#include "engine/scene/ObjectCopy.h"

#include "ui/topbar/UIMain.h"

namespace vandoria {

ENGINE_COPYABLE(UIButtonLang);

void UIButtonLang::SetLang() {
    if (uiMain) uiMain->SetLang(myLang);
}

}  // namespace vandoria
