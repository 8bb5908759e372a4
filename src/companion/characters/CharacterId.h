#pragma once
// The sea animal a character model stands for; the ocean game types its waste records by it.

namespace vandoria {

enum class CharacterId { crab = 0, fish = 1, octopus = 2, shark = 3, turtle = 4 };

}  // namespace vandoria
