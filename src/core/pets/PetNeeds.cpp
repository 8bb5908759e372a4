/*
 * Tracks which pet of the current child is active and lowers its needs as time passes. The
 * selection is a type name, looked up in the child's list whenever the pet is needed. Selecting a
 * pet through SetZukaPetActived starts a coroutine on ChildrenManager that counts seconds; a need
 * that reaches its time falls, and the list is copied and sent by SendPets. That coroutine probes
 * the connection, posts the list and acts on the reply code, saving the account on success.
 */
#include "core/pets/PetNeeds.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "backend/endpoints/API_Pet.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/offline/InternetCheck.h"
#include "core/view/ViewManager.h"

using engine::Debug;

namespace vandoria {

namespace {

void SaveAccount() {
    if (DataManager::instance) DataManager::instance->SaveZukaUserData();
}

}  // namespace

// CurrentChild() already picks the owner; the school flag changes just the log text.
std::vector<ZukaPet>* PetNeeds::GetCurrentPetsChild() {
    ZukaChild* owner = ChildrenManager::CurrentChild();
    const bool school = DataManager::instance && DataManager::instance->FromSchool();
    Debug::LogWarning(std::string("<pet> = GetCurrentPetsChild() - ") + (school ? "SCHOOL: " : "CHILD: ") +
                      std::to_string(owner ? owner->pets.size() : 0));
    return owner ? &owner->pets : nullptr;
}

// Looked up by name on each call because a successful send replaces the owner in the account tree:
// a pointer kept across a send could point at a pet that is gone.
ZukaPet* PetNeeds::currentZukaPet() {
    ZukaChild* owner = ChildrenManager::CurrentChild();
    if (!owner || currentPetSelected.empty()) return nullptr;
    for (ZukaPet& pet : owner->pets)
        if (pet.petType.name == currentPetSelected) return &pet;
    return nullptr;
}

// The needs count here too: a pet with id 0 but hungry at 100 is still treated as a pet. The clock
// relies on this test before it starts and at each review.
bool PetNeeds::CurrenZukaPetIsNull() {
    const ZukaPet* pet = currentZukaPet();
    return !pet || (pet->petId == 0 && pet->hungry == 0 && pet->play == 0 && pet->sleep == 0);
}

void PetNeeds::SetZukaPetActived() {
    std::vector<ZukaPet>* pets = GetCurrentPetsChild();
    Debug::LogWarning("<pet> = SetZukaPetActived() " + std::to_string(pets ? pets->size() : 0));
    if (!pets || pets->empty()) {
        currentPetSelected.clear();
        StopConsumeTimePet();
        return;
    }
    // When pets exist but none is flagged active, the loop ends without a match and both the
    // selection and the clock stay as they were.
    for (const ZukaPet& pet : *pets) {
        if (!pet.active) continue;
        Debug::Log("<pet> - Pet actived found and set: " + pet.petType.name);
        currentPetSelected = pet.petType.name;
        BeginTimePetCycle();
        return;
    }
}

bool PetNeeds::SetNewZukaPetActived(const std::string& slug) {
    std::vector<ZukaPet>* pets = GetCurrentPetsChild();
    if (!pets) {
        Debug::LogError("<pet> - Pet not found, currentZukaPet NULL");
        return false;
    }
    Debug::LogWarning("<pet> = SetZukaPetActived() " + slug);
    // The slug is checked before the loop below touches a flag; otherwise an unknown slug would
    // clear the active flag on every pet.
    const bool known =
        std::any_of(pets->begin(), pets->end(), [&](const ZukaPet& p) { return p.petType.name == slug; });
    if (!known) {
        Debug::LogError("<pet> - no pet " + slug + ", the active pet stays");
        return false;
    }
    for (ZukaPet& pet : *pets) {
        // Assigning the comparison sets the chosen pet and clears the others in one pass.
        pet.active = pet.petType.name == slug;
        if (!pet.active) continue;
        Debug::Log("<pet> - Pet actived found and set: " + pet.petType.name);
        currentPetSelected = slug;
    }
    SaveAccount();
    return true;
}

bool PetNeeds::ChangePet(const std::string& petID, PetViewLink* petView) {
    Debug::Log("<pet> - ChangePet() " + petID);
    // In the disconnected mode `petID` is not checked and neither the flags nor the selection
    // change; just the view is updated.
    if (!API::disconnect) {
        if (!SetNewZukaPetActived(petID)) return false;
        std::vector<ZukaPet>* pets = GetCurrentPetsChild();
        // Sent after the flags were changed, so the copied list already carries the new active
        // pet.
        CallUpdatePetsChild(ChildrenManager::GetCurrentIDChild(), pets ? *pets : std::vector<ZukaPet>{});
    }
    if (petView) {
        petView->RefreshCheckmarksPetSelected();
        petView->ShowAvatarPetSelected();
        petView->InstantiatePet(petID);
    }
    return true;
}

std::vector<ZukaPet> PetNeeds::GetZukaPetsInitials(const std::string& petSelected) {
    Debug::LogWarning("<pet> = GetZukaPetsInitials() " + petSelected);
    // A name without "dog" makes the cat active, an empty one included, so exactly one of the two
    // starts active. "pet_dog_1" gives dog true and cat false.
    const bool dog = petSelected.find("dog") != std::string::npos;
    std::vector<ZukaPet> pets = {ZukaPet(dog, 1, ZukaPetType("pet_dog_1", 1), 100, 100, 100, {}),
                                 ZukaPet(!dog, 1, ZukaPetType("pet_cat_1", 2), 100, 100, 100, {})};
    Debug::Log(std::string("<pet> - DOG: ") + (pets[0].active ? "True" : "False"));
    Debug::Log(std::string("<pet> - CAT: ") + (pets[1].active ? "True" : "False"));
    return pets;
}

// The flags in `pets` come first; the current selection is used when none is set. The result is
// empty when there is no current pet either.
std::string PetNeeds::GetPetActived(const std::vector<ZukaPet>& pets) {
    for (const ZukaPet& pet : pets)
        if (pet.active) return pet.petType.name;
    const ZukaPet* current = currentZukaPet();
    return current ? current->petType.name : std::string();
}

// The kind is read from the names. With "pet_dog_1" selected, "pet_dog_house" is enabled; with
// "pet_cat_1" it is not. With no pet selected, an item passes through the "all" test alone.
bool PetNeeds::ItemEnableForPet(const std::string& nameItem) {
    auto has = [](const std::string& text, const char* part) { return text.find(part) != std::string::npos; };
    if (has(nameItem, "all")) return true;
    return (has(nameItem, "dog") && has(currentPetSelected, "dog")) ||
           (has(nameItem, "cat") && has(currentPetSelected, "cat"));
}

// Zeroes the counts as well, so a restarted clock begins a full interval. The handle is cleared
// even when there is no ChildrenManager to stop the coroutine.
void PetNeeds::StopConsumeTimePet() {
    secondsHungry = secondsSleep = secondsPlay = 0;
    State& s = state();
    if (s.timeConsume && ChildrenManager::instance) ChildrenManager::instance->StopCoroutine(s.timeConsume);
    s.timeConsume = {};
}

void PetNeeds::BeginTimePetCycle() {
    // Stopping first keeps a second call from leaving two clocks running, which would count each
    // second twice.
    StopConsumeTimePet();
    if (CurrenZukaPetIsNull() || !ChildrenManager::instance) return;
    if (engine::SceneManager::GetActiveScene().name() == "LoginSignUpAccount") return;
    state().timeConsume = ChildrenManager::instance->StartCoroutine(RunTimeConsumeValuePet());
}

// Runs until StopConsumeTimePet stops it. The counts live in the shared state, not in the
// coroutine, so stopping can reset them.
engine::Routine PetNeeds::RunTimeConsumeValuePet() {
    Debug::Log("<childrenmanager><pet> - RunTimeConsumeValuePet()");
    while (true) {
        co_await engine::Wait::Seconds(1.0f);
        ++secondsHungry;
        ++secondsSleep;
        ++secondsPlay;
        ReviewTimesPetConsume();
    }
}

void PetNeeds::ReviewTimesPetConsume() {
    if (API::disconnect) return;
    ZukaPet* pet = CurrenZukaPetIsNull() ? nullptr : currentZukaPet();
    if (!pet) return;
    State& s = state();
    // A need whose time has come falls through the given member function and its count starts
    // again. needRefresh gathers the results, so three needs due on the same tick cause one send,
    // not three.
    auto review = [&](int& seconds, int limit, void (ZukaPet::*consume)()) {
        if (seconds != limit) return;
        (pet->*consume)();
        seconds = 0;
        s.needRefresh = true;
    };
    review(secondsHungry, TIME_CONSUME_HUNGRY, &ZukaPet::ConsumeFood);
    review(secondsSleep, TIME_CONSUME_SLEEP, &ZukaPet::ConsumeEnergy);
    // ConsumePlay has another form that takes an amount, used by ConsumeWellness; the cast names
    // the one without arguments.
    review(secondsPlay, TIME_CONSUME_PLAY, static_cast<void (ZukaPet::*)()>(&ZukaPet::ConsumePlay));
    if (!s.needRefresh) return;
    Debug::LogWarning("<childrenmanager><pet> = ReviewTimesPetConsume() - CONSUME");
    s.needRefresh = false;
    std::vector<ZukaPet>* pets = GetCurrentPetsChild();
    CallUpdatePetsChild(ChildrenManager::GetCurrentIDChild(), pets ? *pets : std::vector<ZukaPet>{});
}

void PetNeeds::ConsumeWellness(int value) {
    Debug::Log("<childrenmanager><pet> - ConsumeWellness() " + std::to_string(value));
    if (ZukaPet* pet = currentZukaPet()) pet->ConsumePlay(static_cast<float>(value));
    std::vector<ZukaPet>* pets = GetCurrentPetsChild();
    CallUpdatePetsChild(ChildrenManager::GetCurrentIDChild(), pets ? *pets : std::vector<ZukaPet>{});
}

// `pets` is taken by value and moved on: the coroutine outlives this call, so it must own its list
// and not refer to the account tree.
void PetNeeds::CallUpdatePetsChild(int chilId, std::vector<ZukaPet> pets) {
    Debug::Log("<childrenmanager><pet> = CallUpdatePetsChildByConsume()");
    if (API::disconnect || !ChildrenManager::instance) return;
    ChildrenManager::instance->StartCoroutine(SendPets(chilId, std::move(pets)));
}

engine::Routine PetNeeds::SendPets(int chilId, std::vector<ZukaPet> pets) {
    // `online` and `code` live in the coroutine's frame, which stays alive while it waits, so the
    // callbacks may write to them by reference.
    bool online = false;
    co_await InternetCheck::CheckInternet(true, [&online](bool result) { online = result; });
    // The instance is tested again because it may have gone while the probe was waiting.
    if (!online || !ChildrenManager::instance) co_return;
    auto* api = ChildrenManager::instance->GetComponent<API_Pet>();
    // The API component is created on first use and found again by later sends.
    if (!api) api = ChildrenManager::instance->gameObject()->AddComponent<API_Pet>();
    int code = 0;
    co_await api->WFR_POST_Pets(api->POST_Pets(chilId, pets), [&code](int c) { code = c; });
    switch (code) {
        case 1: SaveAccount(); break;  // the reply's child replaced the owner in the account tree
        case 41:
            if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
            break;
        case 503:
            if (ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
            break;
        default: Debug::LogError("<childrenmanager> - ERROR - General"); break;
    }
}

}  // namespace vandoria
