#include "ui/topbar/UIButtonLang.h"

#include "ui/topbar/UIMain.h"

namespace vandoria {

void UIButtonLang::SetLang() {
    if (uiMain) uiMain->SetLang(myLang);
}

}  // namespace vandoria
