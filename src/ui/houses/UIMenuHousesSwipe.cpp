/*
 * Turns the carousel by moving this object's transform along x while the houses are laid out ahead
 * of it. Step handles a swipe by one house and MoveToHouseTouch a touched house. Both update the
 * index, start the tween, set what the centre house opens, slide the old and new centre houses and
 * fill the side ahead. indexSwipe wraps round, but the x positions keep growing or shrinking:
 * initPosCamera is the centre aimed at and currentPosCenter the working value for placing houses.
 * RestCheck lifts the lock on swipes once the transform stands still.
 */
#include "ui/houses/UIMenuHousesSwipe.h"

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

#include "core/data/DataManager.h"
#include "core/pets/PetNeeds.h"
#include "core/progress/ChildProgressFiles.h"
#include "core/view/ViewManager.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/houses/UIMenuHousesAboveText.h"
#include "ui/houses/UIMenuHousesButtonPlay.h"
#include "ui/houses/UIMenuHousesCircle.h"
#include "ui/houses/UIMenuHousesContainer.h"

namespace vandoria {

ENGINE_COPYABLE(UIMenuHousesSwipe);

using engine::Debug;

engine::GameObject* UIMenuHousesSwipe::House(int index) const {
    // An index out of range gives null, as an empty slot does, so callers test the result and pass
    // over that house.
    if (index < 0 || index >= static_cast<int>(housesContainer.size())) return nullptr;
    return housesContainer[index].get();
}

void UIMenuHousesSwipe::Start() {
    initPosCamera = 0.0f;
    lastPosCamera = transform()->position();
    if (uIMenuHouses) uIMenuHouses->SetCameraPerspective();
    if (camera && ViewManager::instance) {
        // Off the desktop, an orientation other than landscape keeps the camera position it
        // already has.
        if (ViewManager::IsDesktop())
            camera->transform()->localPosition = {0.0f, 0.2f, 0.08f};
        else if (ViewManager::instance->GetOrientation() == ORIENTATION_SCREEN::landscape)
            camera->transform()->localPosition = {0.0f, 0.5f, 0.08f};
    }
    // Comes before the key is set: petEnable decides whether the pet house opens the pet scene or
    // the selector.
    Set3DPetSelected();
    // A key already held by the menu means the centre house is known, so the saved index is not
    // read over it.
    if (!uIMenuHouses || uIMenuHouses->slugSwipe.empty()) {
        PrepareIndexSwipe();
        SetKeyIntelligence(indexSwipe);
    }
    if (uIMenuHouses) uIMenuHouses->SetParametersCloud();
    SetHouseByIndex();
    StartCoroutine(RestCheck());
}

engine::Routine UIMenuHousesSwipe::RestCheck() {
    while (true) {
        co_await engine::Wait::Seconds(0.1f);
        const engine::Vector3 at = transform()->position();
        const engine::Vector3 d(at - lastPosCamera);
        // The limit is a squared distance: less than 0.00001 units of movement between two checks
        // counts as standing still.
        if (d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f) {
            movingCamera = false;
            if (blocker) blocker->SetEnabled(false);
        }
        lastPosCamera = at;
    }
}

void UIMenuHousesSwipe::PrepareIndexSwipe() {
    // Until onboarding is completed the carousel starts at house 0; after that it starts at the
    // house last opened, wrapped into range.
    indexSwipe = DataManager::OnboardingCompleted()
                     ? HouseKeys::Wrap(engine::PlayerPrefs::GetInt(DataManager::INDEX_WORLD_OPEN, 0))
                     : 0;
    indexColor = indexSwipe;
}

void UIMenuHousesSwipe::SetKeyIntelligence(int num) {
    // The same key goes to the menu's slugSwipe, so this has to run before the cloud is written.
    // An empty key leaves the button and the world to load as they were.
    keyHouseSwipe = HouseKeys::KeyOf(num);
    if (uIMenuHouses) uIMenuHouses->slugSwipe = keyHouseSwipe;
    if (keyHouseSwipe == "COMPANION") {
        if (uIMenuHousesButtonPlay) uIMenuHousesButtonPlay->nextStepToLoad = UIMenuHousesButtonPlay::TO_LOAD::Companion;
        ShowButtonPlay(false);
        if (uIMenuHouses && uIMenuHouses->textAdvices) uIMenuHouses->textAdvices->text.clear();
    } else if (keyHouseSwipe == "PET") {
        ReviewPetEnable();
        if (uIMenuHouses && uIMenuHouses->textAdvices) uIMenuHouses->textAdvices->text.clear();
        ShowButtonPlay(true);
    } else if (!keyHouseSwipe.empty()) {
        if (uIMenuHousesButtonPlay) uIMenuHousesButtonPlay->nextStepToLoad = UIMenuHousesButtonPlay::TO_LOAD::World;
        // An intelligence without a world file stores an empty worldToLoad, so the previous
        // house's world does not linger.
        const std::string world = ChildProgressFiles::GetFileWorldByIntelligence(keyHouseSwipe).value_or("");
        if (DataManager::instance) {
            DataManager::instance->worldToLoad = world;
            DataManager::instance->keyWorld = keyHouseSwipe;
        }
        ShowButtonPlay(true);
    }
}

void UIMenuHousesSwipe::ShowButtonPlay(bool s) {
    if (!uIMenuHousesButtonPlay) return;
    uIMenuHousesButtonPlay->gameObject()->SetActive(s);
    uIMenuHousesButtonPlay->RefreshTextButton();
}

void UIMenuHousesSwipe::ReviewPetEnable() {
    // Called both when the pet changes and when the centre house does, so it must leave the
    // destination alone while another house is in the centre.
    if (keyHouseSwipe != "PET" || !uIMenuHousesButtonPlay) return;
    uIMenuHousesButtonPlay->nextStepToLoad =
        petEnable ? UIMenuHousesButtonPlay::TO_LOAD::PetView : UIMenuHousesButtonPlay::TO_LOAD::Selector;
}

void UIMenuHousesSwipe::Set3DPetSelected() {
    const std::string& currentPetSelected = PetNeeds::currentPetSelected;
    Debug::Log("<menuhouseswipe><pet> = Set3DPetSelected() " + currentPetSelected);
    if (currentPetSelected.empty()) {
        Debug::Log("<menuhouseswipe><pet>  - This child not have pet selected for the moment.");
        petEnable = false;
        if (containerPets) containerPets->SetActive(true);
        if (petDog) petDog->SetActive(false);
        if (petCat) petCat->SetActive(false);
    } else {
        // A key that matches neither model still counts as a selected pet: the group of pets is
        // hidden and both models stay off.
        petEnable = true;
        if (containerPets) containerPets->SetActive(false);
        if (petDog) petDog->SetActive(currentPetSelected == "pet_dog_1");
        if (petCat) petCat->SetActive(currentPetSelected == "pet_cat_1");
    }
    ReviewPetEnable();
}

void UIMenuHousesSwipe::ChangeColor(engine::Color color) {
    if (engine::Camera* main = engine::Camera::main()) main->backgroundColor = color;
}

engine::Color UIMenuHousesSwipe::Background() const {
    const engine::Camera* main = engine::Camera::main();
    return main ? main->backgroundColor : engine::Color::white();
}

bool UIMenuHousesSwipe::RightHouse(int index, int destiny) const {
    engine::GameObject* a = House(index);
    engine::GameObject* b = House(destiny);
    if (!a || !b) return false;
    // Compares where the houses stand now, not their indices: after wrapping, house 0 may stand to
    // the right of the last one. A missing house or an equal x gives false, which callers take as
    // left.
    return a->transform()->position().x < b->transform()->position().x;
}

void UIMenuHousesSwipe::PlaceHouse(int index, float x) {
    engine::GameObject* house = House(index);
    if (!house) return;
    // Moves the house without touching its container's recorded resting place; that is taken anew
    // when the house next goes to the front.
    house->transform()->localPosition = {x, 0.0f, housePosZ};
    if (!house->activeSelf()) house->SetActive(true);
}

void UIMenuHousesSwipe::EnableLeftHouses() {
    for (int i = 1; i <= housesBySide; ++i)
        PlaceHouse(HouseKeys::Wrap(indexSwipe - i), currentPosCenter - static_cast<float>(i) * spaceBetweenHouses);
    // Leaves the working centre one spacing further on, so callers set currentPosCenter again
    // before the next layout. With centre 8 and spacing 4, the houses go to 4, 0 and so on, and
    // the centre ends at 4.
    currentPosCenter -= spaceBetweenHouses;
}

void UIMenuHousesSwipe::EnableRightHouses() {
    for (int i = 1; i <= housesBySide; ++i)
        PlaceHouse(HouseKeys::Wrap(indexSwipe + i), currentPosCenter + static_cast<float>(i) * spaceBetweenHouses);
    currentPosCenter += spaceBetweenHouses;
}

void UIMenuHousesSwipe::SetHouseByIndex() {
    // The centre house is placed before AnimateHouses runs, since moving it to the front records
    // this spot as its resting place.
    PlaceHouse(indexSwipe, currentPosCenter);
    if (uIMenuHouses) uIMenuHouses->SetTextCloud(indexSwipe);
    // Both sides around x = 0.
    const float centre = currentPosCenter;
    EnableLeftHouses();
    // Undoes the shift made by EnableLeftHouses; otherwise the right side would be laid out one
    // spacing too far left.
    currentPosCenter = centre;
    EnableRightHouses();
    currentPosCenter = centre;
    ChangeColor(intelligencesColor[HouseKeys::Wrap(indexColor)]);
    AnimateHouses("<menuhouseswipe> - AnimateHousesRight()");
    if (aboveText) aboveText->Show();
}

void UIMenuHousesSwipe::AnimateHouses(const char* log) {
    Debug::Log(log);
    for (int i = 0; i < static_cast<int>(housesContainer.size()); ++i) {
        engine::GameObject* house = House(i);
        if (!house || i == indexSwipe || !house->activeInHierarchy()) continue;
        auto* c = house->GetComponent<UIMenuHousesContainer>();
        // Only a house that is in front goes back. Another one may hold an old resting place and
        // would slide away from the slot PlaceHouse gave it.
        if (!c || !c->inFront) continue;
        if (c->circle) c->circle->HideCircles();
        c->MoveToBack();
    }
    if (engine::GameObject* centre = House(indexSwipe))
        if (auto* c = centre->GetComponent<UIMenuHousesContainer>()) {
            if (c->circle) c->circle->DisplayCircles();
            c->MoveToFront();
        }
    if (uIMenuHouses) uIMenuHouses->SetTextCloud(indexSwipe);
}

void UIMenuHousesSwipe::ReviewIndexs() {
    // Going past either end lands on the opposite end: a step left from 0 gives
    // INTELLIGENCE_ENABLE - 1.
    if (indexSwipe > INTELLIGENCE_ENABLE - 1) indexSwipe = 0;
    if (indexSwipe < 0) indexSwipe = INTELLIGENCE_ENABLE - 1;
    indexColor = indexSwipe;
}

void UIMenuHousesSwipe::TweenTo(float dx) {
    // Movement and colour share one duration and easing, so the background reaches the new house's
    // colour as the movement ends. Callers must have set cameraBgColor and indexColor by now.
    const float duration = swipeSpeed * engine::Time::deltaTime();
    engine::Transform* rig = transform();
    engine::Tween::MoveX(rig, rig->position().x + dx, duration)->SetEase(engine::Ease::InOutQuad);
    const engine::Color from = cameraBgColor;
    const engine::Color to = intelligencesColor[HouseKeys::Wrap(indexColor)];
    engine::Tween::To<float>([] { return 0.0f; },
                             [this, from, to](const float& k) { ChangeColor(engine::Color::Lerp(from, to, k)); }, 1.0f,
                             duration)
        ->SetEase(engine::Ease::InOutQuad)
        ->SetTarget(this)
        ->OnComplete([this, to] { ChangeColor(to); });
}

void UIMenuHousesSwipe::MoveRight() { Step(+1); }

void UIMenuHousesSwipe::MoveLeft() { Step(-1); }

void UIMenuHousesSwipe::Step(int direction) {
    if (!DataManager::OnboardingCompleted()) return;
    // Comes before the movement check, so a swipe ends the drag hint even when the carousel is
    // still turning and the move itself is refused.
    if (DataManager::HINT_DRAG_HUB_APP == 0 && DataManager::HINT_TOUCH_HUB_APP == 1) {
        if (uIMenuHouses && uIMenuHouses->handDragHub) uIMenuHouses->handDragHub->HideHand();
        DataManager::SetHintDragHub(1);
    }
    // The tween test covers the time the movement runs; movingCamera holds on until RestCheck has
    // seen the transform at rest.
    if (engine::Tween::IsTweening(transform()) || movingCamera) return;
    Debug::Log(direction > 0 ? "- Move Right: " + std::to_string(indexSwipe + 1)
                             : "- Move Left: " + std::to_string(indexSwipe - 1));
    if (aboveText) aboveText->Hide(false);
    movingCamera = true;
    if (blocker) blocker->SetEnabled(true);
    cameraBgColor = Background();
    initPosCamera += static_cast<float>(direction) * spaceBetweenHouses;
    currentPosCenter = initPosCamera;
    indexSwipe += direction;
    indexColor += direction;
    // Wraps the indices before the tween and the key use them. From the last house a step right
    // gives index 0, while the centre's x still goes one spacing further right.
    ReviewIndexs();
    TweenTo(static_cast<float>(direction) * spaceBetweenHouses);
    SetKeyIntelligence(indexSwipe);
    AnimateHouses(direction > 0 ? "<menuhouseswipe> - AnimateHousesRight()" : "<menuhouseswipe> - AnimateHousesLeft()");
    // Fills only the side ahead, so the house just left can slide back undisturbed.
    if (direction > 0)
        EnableRightHouses();
    else
        EnableLeftHouses();
}

void UIMenuHousesSwipe::MoveToHouseTouch(int i) {
    if (DataManager::ONBOARDING_COMPLETED_APP == 0) return;
    i = HouseKeys::Wrap(i);
    ReviewIndexs();
    const int from = indexSwipe;
    const bool right = RightHouse(indexSwipe, i);
    if (right) {
        // Counts houses in the direction of travel, across the wrap if needed: with ten houses,
        // going right from 9 to 1 gives 1 - 9 + 10 = 2.
        posToMove = i - indexSwipe + (i < indexSwipe ? INTELLIGENCE_ENABLE : 0);
        Debug::LogWarning("<house> - Move Right " + std::to_string(posToMove) + " position(s) from " +
                          std::to_string(from) + " to " + std::to_string(i));
    } else {
        posToMove = indexSwipe - i + (indexSwipe < i ? INTELLIGENCE_ENABLE : 0);
        Debug::LogWarning("<house> - Move Left " + std::to_string(posToMove) + " position(s) from " +
                          std::to_string(from) + " to " + std::to_string(i));
    }
    const float dx = (right ? 1.0f : -1.0f) * static_cast<float>(posToMove) * spaceBetweenHouses;
    movingCamera = true;
    cameraBgColor = Background();
    // Adds the same distance as the tween, so the layout centre and the transform agree once the
    // movement ends.
    initPosCamera += dx;
    // Set before TweenTo, which picks the target colour by indexColor.
    indexSwipe = indexColor = i;
    TweenTo(dx);
    currentPosCenter = initPosCamera;
    // The centre's key first, so the cloud and the percentage are those of the new house.
    SetKeyIntelligence(indexSwipe);
    AnimateHouses(right ? "<menuhouseswipe> - AnimateHousesRight()" : "<menuhouseswipe> - AnimateHousesLeft()");
    if (right)
        EnableRightHouses();
    else
        EnableLeftHouses();
}

}  // namespace vandoria
