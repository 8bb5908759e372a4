#include "games/logic/common/coding/CodingWorldCreator.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

#include "games/logic/common/coding/CodingRoute.h"

namespace vandoria {

ENGINE_COPYABLE(CodingWorldCreator);

using engine::Vector3;

void CodingWorldCreator::Awake() { cam = engine::Camera::main(); }

std::vector<std::string> CodingWorldCreator::GetLevelDirections(int level) const {
    std::vector<std::string> out;
    if (level < 0 || level >= static_cast<int>(levels.size())) return out;
    for (const std::string& m : CodingRoute::SplitMoves(levels[static_cast<size_t>(level)]))
        if (std::find(out.begin(), out.end(), m) == out.end()) out.push_back(m);
    return out;
}

engine::Routine CodingWorldCreator::LoadWorldDataByRoute(std::string route) {
    worldDataCreated = false;
    if (auto laid = CodingRoute::Generate(CodingRoute::SplitMoves(route))) {
        worldMatrix.clear();
        tilesInstanceSequence.clear();
        const auto& m = laid->worldMatrix;
        worldMatrix.assign(m.size(), std::vector<std::string>(m.empty() ? 0 : m[0].size()));
        for (const engine::Vector2& p : laid->tilesInstanceSequence) {
            const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
            AddMatrixTileValue(y, x, m[static_cast<size_t>(y)][static_cast<size_t>(x)]);
        }
        worldDataCreated = true;
        engine::Debug::Log("World Data Created");
        co_return;
    }
    engine::Debug::LogError("Route generation failed");
    engine::Debug::LogError("Please review the directions");
    engine::Debug::LogError("Trying to create world data again");
    co_await engine::Wait::Seconds(1.0f);
    engine::Debug::LogError("Creating World Data");
    StartCoroutine(LoadWorldDataByRoute(route));
}

void CodingWorldCreator::AddMatrixTileValue(int y, int x, const std::string& value) {
    worldMatrix[static_cast<size_t>(y)][static_cast<size_t>(x)] = value;
    tilesInstanceSequence.emplace_back(static_cast<float>(x), static_cast<float>(y));
}

void CodingWorldCreator::CameraCorners(const std::vector<std::vector<std::string>>& matrix, Vector3& low,
                                       Vector3& high) {
    const float r = static_cast<float>(matrix.size());
    low = Vector3(r, r, r);
    high = Vector3::zero();
    for (size_t i = 0; i < matrix.size(); ++i)
        for (size_t j = 0; j < matrix[i].size(); ++j) {
            const std::string& c = matrix[i][j];
            if (c != "1" && c != "2" && c != "3" && c != "4") continue;
            const float fi = static_cast<float>(i), fj = static_cast<float>(j);
            if (low.x + low.z > fi + fj)
                low = Vector3(fj, 0, fi);
            else if (high.x + high.z < fi + fj)
                high = Vector3(fj, 0, fi);
        }
}

void CodingWorldCreator::SetCameraPosition(Vector3 low, Vector3 high) {
    if (!cam) return;
    engine::Transform* t = cam->transform();
    t->SetPosition((low + high) * 0.5f - t->forward() * 10.0f);
    cam->orthographicSize = std::max(Vector3::Distance(low, high) + BASE_ASPECT / cam->aspect(), MIN_ORTHOGRAPHIC_SIZE);
}

}  // namespace vandoria
