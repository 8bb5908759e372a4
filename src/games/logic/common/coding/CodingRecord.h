#pragma once
// What a sequence puzzle records for a run that ended at the portal or by a fall: the card,
// the level's concept and the result. A level won without a fall counts on the first card
// ("completed"); a fall or a win after falls on the second ("corrected"), except the first
// fall, which fails the first card.
#include <string>
#include <vector>

namespace vandoria {

struct CodingRecord {
    std::string card;
    std::string conceptSlug;
    bool correct = false;

    // The completed and corrected concepts of levels 1 to `levels`.
    static std::vector<std::string> CompletedConcepts(int levels);
    static std::vector<std::string> CorrectedConcepts(int levels);

    // `errors` counts the level's falls, this one included for a fall; `level` from 0.
    static CodingRecord Of(bool success, int errors, int level, const std::string& firstCard,
                           const std::string& secondCard);
};

// The coins picked on the board: paid into the host's extra coins at a win, lost at a fall.
struct CodingCoins {
    int coinsAcquired = 0;
    // The coins a won run pays; none are left after it.
    int Win() {
        const int paid = coinsAcquired;
        coinsAcquired = 0;
        return paid;
    }
    void Fall() { coinsAcquired = 0; }
};

}  // namespace vandoria
