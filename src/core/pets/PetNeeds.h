#pragma once
// The current child's active pet and its needs clock: while the application is open each
// need of a real pet falls by one point every 160 seconds, and the pets are then sent to the
// back end. The pets live in the account tree; the clock keeps only the active pet's type
// name and changes the pet in place.
#include <string>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/scene/Routine.h"

#include "backend/records/ZukaPet.h"
#include "core/Links.h"

namespace vandoria {

class PetNeeds {
public:
    static constexpr int TIME_CONSUME_HUNGRY = 160;
    static constexpr int TIME_CONSUME_SLEEP = 160;
    static constexpr int TIME_CONSUME_PLAY = 160;

    struct State {
        std::string currentPetSelected;
        int secondsHungry = 0;
        int secondsSleep = 0;
        int secondsPlay = 0;
        engine::Coroutine timeConsume;
        bool needRefresh = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    // The active pet's type name ("pet_dog_1"); empty without a pet.
    static inline std::string& currentPetSelected = state().currentPetSelected;
    static inline int& secondsHungry = state().secondsHungry;
    static inline int& secondsSleep = state().secondsSleep;
    static inline int& secondsPlay = state().secondsPlay;

    // The pets of the current student (school mode) or child; null without one.
    static std::vector<ZukaPet>* GetCurrentPetsChild();
    // The active pet inside those pets; null without one.
    static ZukaPet* currentZukaPet();
    // No pet, or a pet with id 0 and every need 0.
    static bool CurrenZukaPetIsNull();

    // Makes the first pet flagged active current and restarts the clock; with no pets the
    // selection empties and the clock stops.
    static void SetZukaPetActived();
    // Marks the pet of type `slug` as the only active one and saves the account. A slug that
    // names none of the pets changes nothing (false, logged): the child keeps an active pet.
    static bool SetNewZukaPetActived(const std::string& slug);
    // The pet view's choice: `petID` becomes the active pet and the pets are sent (skipped in
    // the disconnected developer mode); then the view, when given, shows the new pet. An id
    // that names none of the child's pets changes nothing (false).
    static bool ChangePet(const std::string& petID, PetViewLink* petView);
    // The two starter pets (dog, cat); the dog is active when `petSelected` names it.
    static std::vector<ZukaPet> GetZukaPetsInitials(const std::string& petSelected);
    // The type name of the first active pet of `pets`, else the current pet's.
    static std::string GetPetActived(const std::vector<ZukaPet>& pets);
    // An item for all pets, or for the kind of the current pet.
    static bool ItemEnableForPet(const std::string& nameItem);

    // Restarts the clock (on the children service) for a real pet outside the login scene.
    static void BeginTimePetCycle();
    static void StopConsumeTimePet();
    // One tick's review: a need whose count reached its time falls, and the pets are sent.
    static void ReviewTimesPetConsume();
    // The current pet's play falls by `value` (not below 0); the pets are sent.
    static void ConsumeWellness(int value);
    // Sends `pets` once the probe finds a connection; on success the reply's pets replace
    // the owner's and the account is saved. A failed send is not queued: the account file
    // keeps the change and the next send carries the whole list.
    static void CallUpdatePetsChild(int chilId, std::vector<ZukaPet> pets);

private:
    static engine::Routine RunTimeConsumeValuePet();
    static engine::Routine SendPets(int chilId, std::vector<ZukaPet> pets);
};

}  // namespace vandoria
