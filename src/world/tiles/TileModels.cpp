#include "world/tiles/TileModels.h"

#include <map>
#include <memory>

#include "engine/assets/Resources.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Player.h"

namespace vandoria {

namespace {

// The models read so far, by resource path (a missing one as null, so it is asked for once).
struct ModelCache : engine::PlayerService {
    std::map<std::string, std::shared_ptr<engine::Model>> models;
};

std::shared_ptr<engine::Model> ModelAt(const std::string& path) {
    engine::Player* player = engine::Player::TryCurrent();
    if (!player) return engine::LoadModel(path);
    auto& cache = player->Service<ModelCache>().models;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, engine::LoadModel(path)).first;
    return it->second;
}

// A clear material for a hidden box; tints keep its alpha.
engine::MaterialPtr HiddenMaterial() {
    auto m = std::make_shared<engine::Material>("HiddenBox");
    m->SetColor(engine::Color(1, 1, 1, 0));
    m->renderQueue = 3000;
    return m;
}

void SetLayer(engine::Transform* t, int layer) {
    t->gameObject()->layer = layer;
    for (engine::Transform* c : t->children()) SetLayer(c, layer);
}

}  // namespace

bool TileModels::Dress(engine::GameObject* root, const nlohmann::json& data) {
    auto it = data.find("model");
    if (it == data.end() || !it->is_string()) return false;
    auto model = ModelAt(it->get<std::string>());
    if (!model) return false;
    engine::GameObject* drawn = model->Instantiate(root->transform());
    SetLayer(drawn->transform(), root->layer);
    // Only drawn: the walkable surfaces stay the template's boxes.
    drawn->AddComponent<engine::NavMeshModifier>()->ignoreFromBuild = true;
    // The box is not seen (a clear, blended material: a renderer without one is drawn white)
    // but still baked into the walkable surface.
    if (data.value("modelOnly", false))
        if (auto* box = root->GetComponent<engine::MeshRenderer>()) box->sharedMaterials = {HiddenMaterial()};
    return true;
}

}  // namespace vandoria
