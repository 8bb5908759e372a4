/*
 * Pressing a worn item makes it the current one and opens the confirmation window in remove mode;
 * without a catalogue record nothing happens.
 */
#include "pet/store/UIPetItemActived.h"

#include "engine/scene/ObjectCopy.h"

#include "pet/view/UIPetView.h"

namespace vandoria {

ENGINE_COPYABLE(UIPetItemActived);

void UIPetItemActived::TouchItemActived() {
    if (!petView || !hasCatalog) return;
    UIPetView::currentItem = itemCatalog.name;
    petView->SetWindowsModeRemove();
    petView->SetInfoItemInExampleWindows(itemCatalog);
    petView->ShowWindowsConfirmation();
}

}  // namespace vandoria
