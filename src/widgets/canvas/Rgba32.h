#pragma once
#include <cstdint>

namespace vandoria {

// One canvas pixel: 8 bits per channel, in the order r, g, b, a.
struct Rgba32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba32&) const = default;
};

}  // namespace vandoria
