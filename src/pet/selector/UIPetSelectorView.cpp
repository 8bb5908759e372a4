/*
 * Takes the child from the spoken request to the pet scene. Continue stores the pets locally, then
 * starts a coroutine that checks the connection, posts the pets and passes the reply code to
 * Result. Result then opens the scene, shows an error or opens a notice window. The sending flag
 * spans this whole path and turns away further presses; it is cleared when an attempt ends without
 * success and stays set once the scene is to change.
 */
#include "pet/selector/UIPetSelectorView.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "backend/API.h"
#include "backend/endpoints/API_Pet.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/offline/InternetCheck.h"
#include "core/pets/PetNeeds.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/houses/UIMenuHousesButtonPlay.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(UIPetSelectorView);

namespace {
// May be null, for instance when there is no ViewManager, so callers test the result before using
// it.
UICompanionMessage* Banner() {
    return ViewManager::instance ? LinkOf<UICompanionMessage>(ViewManager::instance->bannerCompanion) : nullptr;
}
}  // namespace

void UIPetSelectorView::Start() {
    UICompanionMessage* banner = Banner();
    if (banner) {
        banner->SetBannerBlue();
        banner->ResizeUIElements();
        banner->PutInTop();
    }
    const std::string lang(LanguageName(DataManager::lang));
    AudioClipPtr clip = LoadAudioClip("Companion/Sounds/Instructions/" + lang + "/" + VOICE);
    // Without a clip for the current language the written request is skipped as well.
    if (!clip) return;
    if (audio) {
        audio->clip = clip;
        audio->Play();
    }
    Debug::Log(std::string("<pet> - the companion asks: ") + VOICE);
    if (banner) {
        // The text key is the clip's name, so the written and the spoken request share one
        // identifier.
        banner->SetOneLine(DataManager::GetTextCompanion(VOICE));
        banner->ShowMessage(0.0f);
    }
}

void UIPetSelectorView::TouchButtonContinue() {
    if (sending) {
        Debug::Log("<pet> - continue ignored: the pets are on their way");
        return;
    }
    // An empty choice means that no pet has been picked yet, and the dog is taken.
    if (PetNeeds::currentPetSelected.empty()) PetNeeds::currentPetSelected = "pet_dog_1";
    std::vector<ZukaPet>* pets = PetNeeds::GetCurrentPetsChild();
    if (!pets) {
        Debug::LogError("<pet> - no current child for the first pet");
        return;
    }
    // The list is filled in place through the pointer, and only when it is empty. A press after a
    // failed send therefore posts the pets already stored instead of adding more.
    if (pets->empty()) *pets = PetNeeds::GetZukaPetsInitials(PetNeeds::currentPetSelected);
    // In school mode the stored school keeps the student's new pets too.
    if (DataManager::instance && DataManager::instance->FromSchool())
        if (Student* student = ChildrenManager::currentStudent()) ChildrenManager::SetStudentInSchool(*student);
    PetNeeds::SetZukaPetActived();
    // The save comes before the connection check, so the choice does not depend on the send
    // succeeding.
    if (DataManager::instance) DataManager::instance->SaveZukaUserData();
    // Must be set before the coroutine starts: Send can clear the flag, and setting it afterwards
    // could overwrite that and block later presses.
    sending = true;
    if (buttonContinue) buttonContinue->EnableLoader(true);
    StartCoroutine(Send());
}

Routine UIPetSelectorView::Send() {
    bool online = false;
    // The callback writes to a local of this coroutine, which stays alive across the wait. If no
    // result is delivered, the value stays false and counts as offline.
    co_await InternetCheck::CheckInternet(true, [&online](bool result) { online = result; });
    if (!online) {
        if (buttonContinue) buttonContinue->EnableLoader(false);
        if (UICompanionMessage* banner = Banner()) banner->ShowNeedInternetMessage();
        sending = false;
        co_return;
    }
    if (API::disconnect) {
        sending = false;
        co_return;
    }
    auto* api = GetComponent<API_Pet>();
    // The component stays on the window, so a later attempt finds it again instead of adding
    // another.
    if (!api) api = gameObject()->AddComponent<API_Pet>();
    std::vector<ZukaPet> pets;
    if (std::vector<ZukaPet>* owned = PetNeeds::GetCurrentPetsChild()) pets = *owned;
    WebRequestPtr request = api->POST_Pets(ChildrenManager::GetCurrentIDChild(), pets);
    // Zero is also the error code in Result, so a request that never reports a code ends in the
    // error message.
    int code = 0;
    co_await api->WFR_POST_Pets(std::move(request), [&code](int c) { code = c; });
    Result(code);
}

void UIPetSelectorView::Result(int code) {
    if (buttonContinue) buttonContinue->EnableLoader(false);
    // Cleared before the switch, so that the success case can set it again.
    sending = false;
    ViewManager* vm = ViewManager::instance;
    switch (code) {
        case 0:
            if (UICompanionMessage* banner = Banner()) banner->ShowErrorMessage();
            break;
        case 1:
            // The reply's child (or student) replaced the current one in the account tree.
            if (DataManager::instance) DataManager::instance->SaveZukaUserData();
            if (UICompanionMessage* banner = Banner()) banner->HideMessageNow();
            sending = true;  // the scene changes: no second send
            if (vm) vm->LoadScene(SCENE::PetView);
            break;
        case 41:
            if (vm) vm->ShowWindowAdviceExpiredSession(true);
            break;
        case 503:
            if (vm) vm->ShowWindowMaintenance(true);
            break;
        // Other codes show nothing, but the button is already usable again for another try.
        default: break;
    }
}

void UIPetSelectorView::TouchButtonExit() {
    // The menu is reset only when the window lies over the houses scene; in other scenes the
    // lookup of the canvas is skipped.
    if (SceneManager::GetActiveScene().name() == SceneName(SCENE::MenuHouses))
        if (GameObject* canvas = GameObject::Find("Canvas"))
            if (auto* menu = canvas->GetComponent<UIMenuHouses>()) {
                if (menu->uIMenuHousesButtonPlay) menu->uIMenuHousesButtonPlay->ResetWhitePanel();
                menu->ShowCloud();
            }
    if (ViewManager::instance) ViewManager::instance->ShowUIMain();
    if (UICompanionMessage* banner = Banner()) banner->HideMessageNow();
    // The view sits on the window's root canvas, so this removes the portraits and buttons with
    // it.
    Destroy(gameObject());
}

}  // namespace vandoria
