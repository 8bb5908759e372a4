#pragma once
// The pet item catalogue loaded once from the built-in resources, and its look-ups.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"

#include "core/pets/PetCatalog.h"

namespace vandoria {

class PetItems {
public:
    // Most items read from the resource, and the largest effect an item may have.
    static constexpr std::size_t MAX_ITEMS = 1000;
    static constexpr float MAX_EFFECT = 100.0f;

    struct State {
        std::optional<PetCatalog> petCatalog;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // None until loaded, and when the resource is missing or unreadable.
    static inline std::optional<PetCatalog>& petCatalog = state().petCatalog;

    // Loads the resource at `path` when no catalogue is loaded. A missing resource, one that
    // does not read, or one with an item out of range (class, effect, empty or repeated id,
    // too many items) leaves none (logged). True when a catalogue is loaded afterwards.
    static bool LoadPetCatalog(const std::string& path);
    // The item `id` of the dog, cat or shared items, in that order; none when absent or
    // without a catalogue (logged).
    static std::optional<PetItem> GetPetItem(const std::string& id);
    // Dog, cat and shared items in catalogue order; empty without a catalogue (logged).
    static std::vector<PetItem> GetAllPetItems();
};

}  // namespace vandoria
