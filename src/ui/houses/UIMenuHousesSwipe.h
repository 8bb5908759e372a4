#pragma once
// The houses carousel: the ring of ten houses on the camera rig. A step moves the rig one
// house spacing with an eased tween, tints the background with the centre house's colour,
// lays out the side houses, brings the centre house forward and tells the menu and the
// play button which house is in the centre; the centre intelligence's world is the one the
// data store's worldToLoad names.
#include <array>
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

#include "ui/houses/HouseKeys.h"

namespace vandoria {

class UIMenuHouses;
class UIMenuHousesButtonPlay;
class UIMenuHousesAboveText;

class UIMenuHousesSwipe : public engine::Behaviour {
public:
    static constexpr int INTELLIGENCE_ENABLE = HouseKeys::COUNT;

    struct State {
        int indexSwipe = 0;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The centre house; taken again from INDEX_WORLD_OPEN at each start of the menu.
    static inline int& indexSwipe = state().indexSwipe;

    engine::Ref<UIMenuHouses> uIMenuHouses;
    engine::Ref<UIMenuHousesButtonPlay> uIMenuHousesButtonPlay;
    engine::Ref<UIMenuHousesAboveText> aboveText;
    engine::Ref<engine::Camera> camera;
    float swipeSpeed = 16.0f;  // a step lasts swipeSpeed x the frame time
    int indexColor = 0;
    engine::Color cameraBgColor;
    std::array<engine::Color, HouseKeys::COUNT> intelligencesColor{};
    engine::Ref<engine::Image> blocker;
    float initPosCamera = 0.0f;
    float currentPosCenter = 0.0f;
    int housesBySide = 3;
    float housePosZ = 6.0f;
    engine::Vector3 lastPosCamera;
    bool movingCamera = false;
    int posToMove = 0;
    float spaceBetweenHouses = 2.0f;
    std::vector<engine::Ref<engine::GameObject>> housesContainer;  // index order
    std::string keyHouseSwipe;
    engine::Ref<engine::GameObject> petCat, petDog, containerPets;
    bool petEnable = false;

    // Called before the first update: the start sequence.
    void Start() override;

    void MoveRight();
    void MoveLeft();
    void MoveToHouseTouch(int i);
    void PrepareIndexSwipe();
    void SetKeyIntelligence(int num);
    void Set3DPetSelected();
    void ShowButtonPlay(bool s);
    void ReviewPetEnable();
    // Sets the main camera's background (the colour tween's update).
    void ChangeColor(engine::Color color);
    // The main camera's background now; white without a camera.
    engine::Color Background() const;
    // House `index` stands left of house `destiny`.
    bool RightHouse(int index, int destiny) const;
    void SetHouseByIndex();

private:
    void Step(int direction);
    void ReviewIndexs();
    void AnimateHouses(const char* log);
    void EnableLeftHouses();
    void EnableRightHouses();
    void PlaceHouse(int index, float x);
    void TweenTo(float dx);
    engine::Routine RestCheck();
    engine::GameObject* House(int index) const;
};

}  // namespace vandoria
