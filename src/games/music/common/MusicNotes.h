#pragma once
#include <string>

namespace vandoria {

// What a xylophone bar means for the cards: its labels, its clip and its card.
struct MusicNotes {
    std::string keyES;
    std::string keyEN;
    std::string keyAudioName;
    std::string idAC;
};

}  // namespace vandoria
