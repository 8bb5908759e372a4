#pragma once

namespace vandoria {

// What a piece of waste in the sea is made of; it chooses the piece's hit sounds.
enum class WasteType { GLASS = 0, PLASTIC = 1, METAL = 2 };

}  // namespace vandoria
