/*
 * Looks a phrase's key up in the DataManager text section that its from field selects, giving an
 * empty string for other values.
 */
#include "companion/citizens/NPC_Phrase.h"

#include "core/data/DataManager.h"

namespace vandoria {

std::string NPC_Phrase::GetText() const {
    switch (from) {
        case PHARSES_FROM::textCompanion: return DataManager::GetTextCompanion(phrase);
        case PHARSES_FROM::textActivities: return DataManager::GetTextActivities(phrase);
        case PHARSES_FROM::textWords: return DataManager::GetTextWords(phrase);
    }
    return {};
}

}  // namespace vandoria
