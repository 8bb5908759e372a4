/*
 * Records the touched item as the current one, then asks PetsManager to create it unless its class
 * is OTHER, which is only recorded.
 */
#include "pet/bars/UIPetItemOption.h"

#include "engine/scene/ObjectCopy.h"

#include "pet/scene/PetsManager.h"
#include "pet/view/UIPetView.h"

namespace vandoria {

ENGINE_COPYABLE(UIPetItemOption);

void UIPetItemOption::TouchItemOption() {
    if (!hasPetItem) return;
    UIPetView::currentItem = petItem.id;
    if (petItem.classPetItem == ClassPetItem::OTHER) return;
    if (PetsManager::instance) PetsManager::instance->InstantiateItem(itemCatalog, petItem);
}

}  // namespace vandoria
