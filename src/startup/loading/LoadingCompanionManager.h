#pragma once
// Shows one loading-screen scenery per loading screen, in turn: every template of
// "UI/Loading/LoadingEvents" (in listing order), the next index kept in "loading_order".
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/scene/Component.h"

namespace vandoria {

class LoadingCompanionManager : public engine::Behaviour {
public:
    static constexpr const char* FOLDER = "UI/Loading/LoadingEvents";
    static constexpr const char* PREF_ORDER = "loading_order";
    // The builder of the scenery templates ("prefab" member).
    static constexpr const char* BUILDER = "loading_scenery";

    std::vector<engine::ObjectTemplatePtr> events;

    // Registers the scenery builder with the current player (once).
    static void RegisterTemplates();
    // The readable templates of a folder, in listing order; unreadable ones are logged and left out.
    static std::vector<engine::ObjectTemplatePtr> LoadEvents(const std::string& folder);

    void Awake() override;
};

}  // namespace vandoria
