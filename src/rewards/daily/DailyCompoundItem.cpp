/*
 * Fills a reward slot from its record, skipping an unlinked picture or text; an amount of 5 reads
 * "+5".
 */
#include "rewards/daily/DailyCompoundItem.h"

#include <string>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(DailyCompoundItem);

void DailyCompoundItem::SetInfo(const DailyCompoundItemObject& item) {
    if (imageItem) imageItem->sprite = item.spr;
    if (textQuantity) textQuantity->text = "+" + std::to_string(item.amount);
}

}  // namespace vandoria
