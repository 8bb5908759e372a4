#pragma once
// The ten houses of the houses menu by index, and the wrap of an index into 0..9.
#include <array>
#include <string>

namespace vandoria {

struct HouseKeys {
    static constexpr int COUNT = 10;
    static constexpr int COMPANION = 8;
    static constexpr int PET = 9;
    static inline const std::array<std::string, COUNT> keys = {"LIN", "MAT",   "KIN",   "NAT",       "VIS",
                                                               "MUS", "INTRA", "INTER", "COMPANION", "PET"};
    // The key of house `index`; empty outside 0..9.
    static std::string KeyOf(int index) { return index >= 0 && index < COUNT ? keys[index] : std::string(); }
    static int Wrap(int index) { return ((index % COUNT) + COUNT) % COUNT; }
};

}  // namespace vandoria
