/*
 * Shows the egg count held in PlayerPrefs and trades it for coins. A redeem runs through
 * TouchRedeem and AddCoins, then ProccessCoinEaster once the server has answered; `canTouchRedeem`
 * is lowered for that time so that a second tap does nothing. Switching between the two views
 * rereads the count, so the texts match what is stored.
 */
#include "ui/seasons/UIWindowsSeasonEaster.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/endpoints/API_Child.h"
#include "backend/records/ChildCoinDTO.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/offline/InternetCheck.h"
#include "core/offline/OfflineLogs.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/topbar/UIMain.h"
#include "util/scene/GetOrAddComponent.h"

namespace vandoria {

using engine::Debug;
using engine::PlayerPrefs;

ENGINE_COPYABLE(UIWindowsSeasonEaster);

namespace {

UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}

}  // namespace

// The id in the key keeps a separate count for each child on the device.
std::string UIWindowsSeasonEaster::EggsKey() {
    return SEASON_EGGS + std::to_string(ChildrenManager::GetCurrentIDChild());
}

int UIWindowsSeasonEaster::EggsCount() { return PlayerPrefs::GetInt(EggsKey(), 0); }

void UIWindowsSeasonEaster::SetSizeUI() {
    // Runs before the width and height are read, so that any size it updates is the one used here.
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    const float width = DataManager::instance ? DataManager::instance->width : 0.0f;
    const float height = DataManager::instance ? DataManager::instance->height : 0.0f;
    wW = 0.7f * width;
    hW = 1.1f * wW;
    // On a wide screen 1.1 times 0.7 of the width runs off the bottom: the same shape, smaller.
    if (height > 0.0f && hW > 0.92f * height) {
        // On a 1920 x 1080 canvas the width rule gives 1344 x 1478.4; the height limit is 993.6,
        // so the window becomes about 903 x 993.6.
        hW = 0.92f * height;
        wW = hW / 1.1f;
    }
    if (rectWindows) rectWindows->SetSizeDelta({wW, hW});
}

void UIWindowsSeasonEaster::RefreshValueEggs() {
    const int eggs = EggsCount();
    if (textEggsCaptured) textEggsCaptured->text = std::to_string(eggs);
    if (textEggsCapturedV2) textEggsCapturedV2->text = std::to_string(eggs);
    // Five eggs at 3 coins each show 15, the same product that TouchRedeem sends.
    if (textEggsCoins) textEggsCoins->text = std::to_string(eggs * xEGG);
    if (textTitle) textTitle->text = DataManager::GetTextUI(TITLE);
    if (textInfo) textInfo->text = DataManager::GetTextUI(INFO);
}

void UIWindowsSeasonEaster::SetViewInitial() {
    if (view1) view1->SetActive(true);
    if (view2) view2->SetActive(false);
    RefreshValueEggs();
}

void UIWindowsSeasonEaster::SetViewRabbitRedeem() {
    if (view2) view2->SetActive(true);
    if (view1) view1->SetActive(false);
    RefreshValueEggs();
}

void UIWindowsSeasonEaster::TouchGotIt() { gameObject()->SetActive(false); }

void UIWindowsSeasonEaster::TouchExit() { gameObject()->SetActive(false); }

void UIWindowsSeasonEaster::TouchRedeem() {
    const int eggs = EggsCount();
    if (eggs <= 0 || !canTouchRedeem) return;
    AddCoins(eggs * xEGG);
    if (DataManager::instance) DataManager::instance->KWEvent("season_easter_redeem");
}

void UIWindowsSeasonEaster::AddCoins(int coins) {
    // Lowered before anything else; each early return below raises it again, or the redeem button
    // would stay dead.
    canTouchRedeem = false;
    if (!InternetCheck::CheckInternetFast()) {
        if (UICompanionMessage* banner = Banner()) banner->ShowNeedInternetMessage();
        canTouchRedeem = true;
        return;
    }
    // The player throughout: the student in school mode, else the child.
    const int childId = ChildrenManager::GetCurrentIDChild();
    // An id of 0 counts as no child: nothing is sent and the eggs stay.
    if (childId == 0 || !DataManager::instance) {
        canTouchRedeem = true;
        return;
    }
    Debug::Log("<coins><season> - BEGIN ADDED COINS " + std::to_string(coins));
    // The request runs on the store's object, so closing the window does not cut it off.
    auto& api = GetOrAddComponent<API_Child>(*DataManager::instance);
    engine::Ref<UIWindowsSeasonEaster> self(this);
    api.WFR(api.PUT_Add_Coins(ChildCoinDTO{childId, coins}), [self, childId, coins](int code) {
        // The window may be destroyed before the answer comes; the Ref then tests false and no
        // member is touched.
        if (!self) return;
        self->canTouchRedeem = true;
        // This code brings up the expired-session advice and closes the window, leaving eggs and
        // coins unchanged.
        if (code == 41) {
            if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
            self->gameObject()->SetActive(false);
            return;
        }
        if (code == 1) {
            Debug::Log("<coins><season> - ADDED COINS " + std::to_string(coins));
        } else {
            Debug::LogError("<coins><season> - ERROR - General");
            // Any other code is recorded in the offline log as coins won, and the call after this
            // branch still credits them locally.
            OfflineLogs::AddLogInCoinsWon(ChildCoinDTO{childId, coins});
        }
        self->ProccessCoinEaster(coins);
    });
}

void UIWindowsSeasonEaster::ProccessCoinEaster(int coins) {
    // The coins are added to the child before SaveZukaUserData, so the new total is there to be
    // saved, and the coin bar is refreshed only after that.
    PlayerPrefs::SetInt(EggsKey(), 0);
    if (ZukaChild* child = ChildrenManager::CurrentChild()) child->coins += coins;
    if (DataManager::instance) DataManager::instance->SaveZukaUserData();
    ChildrenManager::RefreshCurrentChild();
    if (ViewManager::instance)
        if (auto* bar = LinkOf<UIMain>(ViewManager::instance->uIMain); bar && bar->coinsIndicator)
            bar->coinsIndicator->RefreshCoins();
    if (UICompanionMessage* banner = Banner()) banner->ShowCongratsMessage();
    gameObject()->SetActive(false);
}

}  // namespace vandoria
