/*
 * Gathers a land's tiles into typed lists and hands them to LandMapWriter. SetTilesLand has to run
 * before CreateLandMap unless the lists are already filled, since CreateLandMap reads just what
 * they hold.
 */
#include "world/file/LandMapCreator.h"

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "world/file/LandMapWriter.h"

namespace vandoria {

ENGINE_COPYABLE(LandMapCreator);

namespace {
template <class T>
void Append(std::vector<T*>& out, const engine::GameObject* root) {
    for (T* t : root->GetComponentsInChildren<T>(true)) out.push_back(t);
}
}  // namespace

// List order matters: the writer builds record ids from each tile's index. Found tiles go after
// those already listed.
void LandMapCreator::SetTilesLand() {
    engine::Debug::Log("- SetTilesLand");
    const engine::GameObject* root = gameObject();
    Append(tilesBasic, root);
    Append(tilesCorner, root);
    Append(tilesStaircase, root);
    Append(tilesBridge, root);
    Append(tilesWater, root);
    Append(tilesVehicle, root);
    Append(tilesEarth, root);
    Append(tilesHouse, root);
    Append(tilesEffector, root);
    Append(tilesPortal, root);
    Append(tilesLinguistic, root);
    Append(tilesSaveMaterial, root);
}

WorldObjects::LandMapJSON LandMapCreator::CreateLandMap(const WorldObjects::CoordinateJSON& cord) const {
    auto land =
        LandMapWriter::Land(landID, GetIntFromBoolean(enableByDefault), cord, tilesBasic, tilesCorner, tilesStaircase,
                            tilesBridge, tilesWater, tilesVehicle, tilesHouse, tilesEarth, tilesEffector, tilesPortal);
    // Linguistic decorations are the one decoration kind this class collects, so the other
    // decoration lists stay empty in the record.
    LandMapWriter::SetDecoLin(land, &tilesLinguistic);
    return land;
}

}  // namespace vandoria
