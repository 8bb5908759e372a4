#pragma once
// The builder of the scene MenuHouses: the ring of ten houses on the camera rig, the menu's
// canvas "Canvas" with its cloud, advice, percentage, hint hands and play button.
namespace vandoria {

void RegisterMenuHousesScene();

}  // namespace vandoria
