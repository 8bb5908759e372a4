// The pet screen's store and inventory: the store grid of cards, the item window and the
// not-enough-coins window, the purchase, the tabs, the inventory grid with its worn-items
// banner, and the use and removal of owned items.
#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "backend/API.h"
#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Item.h"
#include "core/catalogs/CatalogueFiles.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/pets/PetInventory.h"
#include "core/pets/PetItems.h"
#include "core/offline/InternetCheck.h"
#include "core/pets/PetNeeds.h"
#include "core/view/ViewManager.h"
#include "pet/scene/PetsManager.h"
#include "pet/store/PetStoreLayout.h"
#include "pet/store/UIItemInventory.h"
#include "pet/store/UIPetItemActived.h"
#include "pet/store/UIPetItemStore.h"
#include "pet/view/UIPetView.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/buttons/UICoinsIndicator.h"
#include "ui/hints/UIHandMove.h"
#include "ui/topbar/UIMain.h"
#include "util/scene/GetOrAddComponent.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {
// Sets the end state of a fade at once. The three values change together, so a view at alpha 0
// neither answers taps nor blocks them.
void Fade(CanvasGroup* cg, bool show) {
    if (!cg) return;
    cg->alpha = show ? 1.0f : 0.0f;
    cg->interactable = show;
    cg->blocksRaycasts = show;
}

void HideBanner() {
    if (ViewManager::instance)
        if (auto* banner = LinkOf<MessageBannerLink>(ViewManager::instance->bannerCompanion)) banner->HideMessageNow();
}

// Null when there is no ViewManager, so the result is tested before use.
UICompanionMessage* Banner() {
    return ViewManager::instance ? LinkOf<UICompanionMessage>(ViewManager::instance->bannerCompanion) : nullptr;
}

// Landscape stands in while there is no ViewManager, so the layouts still get an orientation to
// work from.
ORIENTATION_SCREEN Orientation() {
    return ViewManager::instance ? ViewManager::instance->GetOrientation() : ORIENTATION_SCREEN::landscape;
}

// Takes null because callers pass the result of a dynamic_cast, which is null when the transform
// is not a RectTransform.
void SetRect(RectTransform* rt, Vector2 size, Vector2 at) {
    if (!rt) return;
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
}

// The catalogue's items in store order: dog, cat, then shared.
std::vector<PetItem> StoreItems() {
    // The catalogue is loaded on first need, so the store can be built even if nothing has asked
    // for the catalogue before.
    if (!PetItems::petCatalog) DataManager::LoadPetCatalog();
    return PetItems::GetAllPetItems();
}
}  // namespace

SpritePtr UIPetView::ItemSprite(const std::string& id) {
    // An empty id would leave only pathSprite to load. Callers take a null sprite as a sign to
    // keep the picture they have.
    if (id.empty()) return nullptr;
    return BuiltInSprite::Load(pathSprite + id);
}

// ---- Store -----------------------------------------------------------------------------

void UIPetView::ShowPetStore() {
    if (!PetsManager::instance || !PetsManager::instance->petActiveInWorld) return;
    if (ViewManager::instance) ViewManager::instance->HideUIMain();
    if (handHintPutPet) handHintPutPet->HideHand();
    if (handHintStore) handHintStore->HideHand();
    EnableGyro(false);
    SetTabStoreSelected();
    HideBanner();
    // Built before the fade starts, so the cards are in place when the view appears. On later
    // openings the call returns early and the same cards are shown again, until CleanStoreView has
    // run.
    BuildStoreView();
    FadeView(cgPetStoreView.get(), fadeStore_, true);
    // The coins stay in sight over the store, under its windows.
    if (contTopRight) contTopRight->SetAsLastSibling();
    // The window moved last ends topmost, so the not-enough-coins window lies over the
    // confirmation when both share a parent.
    for (CanvasGroup* window : {cgWindowsConfirmation.get(), cgWindowsNotCoin.get()})
        if (window) window->transform()->SetAsLastSibling();
}

void UIPetView::HideStore() { FadeView(cgPetStoreView.get(), fadeStore_, false); }

// `running` is the view's own handle, such as fadeStore_, so a new fade stops just the earlier
// fade of the same view. Without that stop, two routines could pull the same alpha in opposite
// directions.
void UIPetView::FadeView(CanvasGroup* cg, Coroutine& running, bool show) {
    if (!cg) return;
    if (running) StopCoroutine(running);
    running = {};
    // A hidden view stays as it is, so closing one never shown holds no taps.
    if (!show && cg->alpha <= 0.0f) {
        Fade(cg, false);
        return;
    }
    // While fading, the view catches taps but its controls do not react, so a tap can neither
    // press a half-visible button nor reach what lies beneath. FadeViewOver sets the final values
    // through Fade.
    cg->interactable = false;
    cg->blocksRaycasts = true;
    running = StartCoroutine(FadeViewOver(Ref<CanvasGroup>(cg), show));
}

// From the current alpha, so a fade turned back midway goes on from where it was.
Routine UIPetView::FadeViewOver(Ref<CanvasGroup> cg, bool show) {
    const float target = show ? 1.0f : 0.0f;
    // The exact comparison ends the loop because the clamps below land on the target itself: from
    // 0.9 with a step of 0.3, min(1.0, 1.2) gives exactly 1.0.
    while (cg && cg->alpha != target) {
        co_await Wait::Frame();
        // The group may have been destroyed during the wait, so the reference is tested again
        // before its alpha is touched.
        if (!cg) co_return;
        const float step = Time::deltaTime() / VIEW_FADE_SECONDS;
        cg->alpha = show ? std::min(1.0f, cg->alpha + step) : std::max(0.0f, cg->alpha - step);
    }
    if (cg) Fade(cg.get(), show);
}

void UIPetView::BuildStoreView() {
    if (handHintStore && handHintStore->showed) handHintStore->HideHand();
    // The cards are built once and kept. CleanStoreView clears this flag; without that, a changed
    // catalogue would not reach the grid.
    if (doneStoreView) return;
    doneStoreView = true;
    if (viewport && scrollView) viewport->SetAnchors(scrollView->anchorMin(), scrollView->anchorMax());
    if (listPetItemStore) listPetItemStore->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    const float w = ViewManager::canvasWidth, h = ViewManager::canvasHeight;
    ViewManager* vm = ViewManager::instance;
    // The values now in use go in as `last`, and the answer then replaces them. The card height is
    // not passed in; it is just taken from the result.
    PetStoreLayout last;
    last.columns = numColumns;
    last.wBanner = wBanner;
    last.hBanner = hBanner;
    last.wWindows = wWindows;
    last.wTab = wTab;
    const PetStoreLayout l = PetStoreLayout::For(Orientation(), isTablet, vm && vm->IsTV(), w, h, last);
    // At least one column, because numColumns divides both the row count and the card width below.
    numColumns = std::max(1, l.columns);
    wBanner = l.wBanner;
    hBanner = l.hBanner;
    wWindows = l.wWindows;
    wTab = l.wTab;
    hCard = l.hCard;
    // The other sizes follow from wTab and wWindows. With wTab 200 the tabs are 100 high, the
    // store tab sits at x 40 and the inventory tab, 240 wide, at x 280; with wWindows 400 the
    // windows are 520 high.
    hTabNormal = wTab / 2.0f;
    spaceTopInit = hTabNormal;
    hWindows = 1.3f * wWindows;
    if (bannerBlue) bannerBlue->SetSizeDelta(Vector2(w, hBanner));
    if (tabStore) {
        tabStore->SetSizeDelta(Vector2(wTab, hTabNormal));
        tabStore->SetAnchoredPosition(Vector2(0.2f * wTab, tabStore->anchoredPosition().y));
    }
    if (tabInventory) {
        tabInventory->SetSizeDelta(Vector2(1.2f * wTab, hTabNormal));
        tabInventory->SetAnchoredPosition(Vector2(1.4f * wTab, tabInventory->anchoredPosition().y));
    }
    if (windowsItemConfimation) windowsItemConfimation->SetSizeDelta(Vector2(wWindows, hWindows));
    if (windowsNotCoin) windowsNotCoin->SetSizeDelta(Vector2(wWindows, hWindows));

    const std::vector<PetItem> items = StoreItems();
    const int n = static_cast<int>(items.size());
    // Rounds up so that a part-filled row still counts: 7 items in 3 columns give (7 + 2) / 3 = 3
    // rows, and no items give 0.
    numRows = (n + numColumns - 1) / numColumns;
    widthRectContent = 0.75f * w;
    // The content holds the rows plus one spaceTopInit above and one below: 3 rows of 200 with a
    // space of 50 make 700.
    if (listPetItemStore)
        listPetItemStore->SetSizeDelta(
            Vector2(widthRectContent, static_cast<float>(numRows) * hCard + 2.0f * spaceTopInit));
    indexColumn = 0;
    indexRow = 0;
    uiRow = nullptr;
    const float cardW = widthRectContent / static_cast<float>(numColumns);
    // Gives the parent for the next card and opens a new row when the column is back at 0. Row 1,
    // with cards 200 high and a top space of 50, lies at y -250. If no row could be made, the list
    // itself is the parent.
    auto nextSlot = [&]() -> Transform* {
        if (indexColumn == 0) {
            uiRow = rowContainer ? rowContainer(listPetItemStore.get()) : nullptr;
            if (uiRow) {
                uiRow->gameObject()->name = "Row_" + std::to_string(indexRow);
                SetRect(uiRow.get(), Vector2(widthRectContent, hCard),
                        Vector2(0.0f, -(hCard * static_cast<float>(indexRow) + spaceTopInit)));
            }
        }
        Transform* parent = uiRow ? static_cast<Transform*>(uiRow.get()) : listPetItemStore.get();
        return parent;
    };
    // Centres a card in its column, then moves on to the next slot. With a width of 900 and 3
    // columns, cardW is 300 and the centres are -300, 0 and 300; after column 2 the index returns
    // to 0 and the row goes up by one. Call it after nextSlot, which reads the same two indices.
    auto placed = [&](RectTransform* rt) {
        SetRect(rt, Vector2(0.9f * cardW, 0.92f * hCard),
                Vector2((static_cast<float>(indexColumn) + 0.5f) * cardW - 0.5f * widthRectContent, 0.0f));
        if (++indexColumn >= numColumns) {
            indexColumn = 0;
            ++indexRow;
        }
    };
    // The shop's entries by name, looked up once per card.
    std::unordered_map<std::string, const ZukaItemCatalog*> entries;
    entries.reserve(PetInventory::itemCatalogs.size());
    // The map points into itemCatalogs, so that vector must not change while the cards are built.
    // If a name occurs twice, emplace keeps the first entry.
    for (const ZukaItemCatalog& entry : PetInventory::itemCatalogs) entries.emplace(entry.name, &entry);
    for (const PetItem& item : items) {
        Transform* parent = nextSlot();
        UIPetItemStore* card = uiPetItemStore ? uiPetItemStore(parent) : nullptr;
        if (!card) continue;
        card->gameObject()->name = item.id;
        const auto found = entries.find(item.id);
        if (found != entries.end())
            SetInfoItem(*found->second, card, false);
        else {
            // Not on sale yet (no price known): shown, but not to be bought.
            Debug::LogWarning("<pet><store> - no catalogue entry for " + item.id);
            // This card stays out of the three price lists, so RefreshEnableItemsStore cannot make
            // it buyable later, however many coins the child has. It needs petView all the same,
            // since its button opens a window through it.
            card->petView = this;
            if (card->nameItem) card->nameItem->text = DataManager::GetTextPetCatalog(item.id);
            card->SetImage(item.id);
            card->DisableToBuyItem();
        }
        placed(dynamic_cast<RectTransform*>(card->transform()));
    }
    // The fillers complete the last row: 3 rows of 3 with 7 items leave 2. They go through the
    // same nextSlot and placed steps, so they carry on where the cards stopped.
    const int fillers = numRows * numColumns - n;
    for (int i = 0; i < fillers; ++i) {
        Transform* parent = nextSlot();
        RectTransform* filler = uiPetItemStoreFill ? uiPetItemStoreFill(parent) : nullptr;
        if (filler) placed(filler);
    }
}

void UIPetView::CleanStoreView() {
    // Walks a copy of the child list, so the loop does not depend on what Destroy does to the list
    // itself.
    if (listPetItemStore && listPetItemStore->childCount() > 0)
        for (Transform* child : std::vector<Transform*>(listPetItemStore->children())) Destroy(child->gameObject());
    // The three lists share one index per card and must be emptied together, or a price would be
    // matched with the wrong card.
    listUIItemsStore.clear();
    listPricesItemsStore.clear();
    listEnabledItemsStore.clear();
    doneStoreView = false;
}

// Fills both the grid cards and the card inside the item window. With inWindow set, the text
// sizing is left alone and the card is not added to the price lists.
void UIPetView::SetInfoItem(const ZukaItemCatalog& item, UIPetItemStore* card, bool inWindow) {
    if (!card) return;
    card->petView = this;
    card->itemCatalog = item;
    if (card->nameItem) {
        card->nameItem->text = DataManager::GetTextPetCatalog(item.name);
        if (!inWindow) {
            card->nameItem->resizeTextForBestFit = true;
            // Large enough for a child's eyes: up to 24 units on tablets, 20 on phones.
            card->nameItem->resizeTextMaxSize = isTablet ? 24 : 20;
            // Keeps the smallest text size from exceeding the largest: a minimum of 30 with a
            // maximum of 20 becomes 20.
            card->nameItem->resizeTextMinSize = std::min(card->nameItem->resizeTextMinSize, card->nameItem->resizeTextMaxSize);
        }
    }
    const int price = static_cast<int>(item.price);
    if (card->priceItem) card->priceItem->text = std::to_string(price);
    card->SetImage(item.name);
    // Has to run before the lists are filled, because the stored flag is read from the card's
    // enableToBuy.
    HaveCoinsToBuy(card, price);
    if (!inWindow) {
        listUIItemsStore.emplace_back(card);
        listPricesItemsStore.push_back(price);
        listEnabledItemsStore.push_back(card->enableToBuy ? 1 : 0);
    }
}

void UIPetView::HaveCoinsToBuy(UIPetItemStore* card, int price) {
    // While disconnected the card keeps the state it has, since the coins are not compared with
    // the price.
    if (API::disconnect || !card) return;
    const ZukaChild* child = ChildrenManager::CurrentChild();
    const long long coins = child ? child->coins : 0;
    // Having exactly the price is enough: 50 coins buy an item of 50. Without a current child the
    // coins count as 0, so an item with a price above 0 turns grey.
    if (coins < price)
        card->DisableToBuyItem();
    else
        card->EnableToBuyItem();
}

// Brings the grid up to date after the coins change, without rebuilding it. Prices come from the
// lists, not from the cards.
void UIPetView::RefreshEnableItemsStore() {
    if (API::disconnect) return;
    const ZukaChild* child = ChildrenManager::CurrentChild();
    const long long coins = child ? child->coins : 0;
    // The shortest length bounds the loop, so an index is valid in all three lists.
    const std::size_t n = std::min({listUIItemsStore.size(), listPricesItemsStore.size(), listEnabledItemsStore.size()});
    for (std::size_t i = 0; i < n; ++i) {
        const char buyable = coins >= listPricesItemsStore[i] ? 1 : 0;
        // Just the cards whose state flips are touched. If coins fall from 100 to 60, a card of 80
        // turns grey, while cards of 50 and 120 are skipped.
        if (buyable == listEnabledItemsStore[i]) continue;
        listEnabledItemsStore[i] = buyable;
        if (UIPetItemStore* card = listUIItemsStore[i].get()) {
            if (buyable)
                card->EnableToBuyItem();
            else
                card->DisableToBuyItem();
        }
    }
}

// ---- Windows ---------------------------------------------------------------------------

void UIPetView::SetInfoItemInExampleWindows(const ZukaItemCatalog& item) {
    // Passing true keeps the window's card out of the grid's lists; otherwise each opening would
    // add another entry there.
    SetInfoItem(item, uIPetItemWindowsConfirmation.get(), true);
    if (textDescriptionItem) textDescriptionItem->text = DataManager::GetTextPetCatalog(item.name + "_desc");
    // The purchase, the use and the removal all act on this selection, so it must be set before
    // one of the window's buttons is pressed.
    itemCatalogSelected = item;
}

namespace {
// Switches on the given button and switches off the other three, so the window offers one action
// at a time. A null `on` leaves all four off.
void OneButton(UIPetView& v, GameObject* on) {
    for (GameObject* b : {v.buttonBuy.get(), v.buttonUse.get(), v.buttonRemove.get(), v.buttonOK.get()})
        if (b) b->SetActive(b == on);
}
}  // namespace

void UIPetView::SetWindowsModeBuy() { OneButton(*this, buttonBuy.get()); }
void UIPetView::SetWindowsModeUse() { OneButton(*this, buttonUse.get()); }
void UIPetView::SetWindowsModeRemove() { OneButton(*this, buttonRemove.get()); }
void UIPetView::SetWindowsModeOK() { OneButton(*this, buttonOK.get()); }
void UIPetView::ShowWindowsConfirmation() { FadeView(cgWindowsConfirmation.get(), fadeConfirmation_, true); }
void UIPetView::HideWindowsConfirmation() { FadeView(cgWindowsConfirmation.get(), fadeConfirmation_, false); }
void UIPetView::ShowWindowsNotCoin() { FadeView(cgWindowsNotCoin.get(), fadeNotCoin_, true); }
void UIPetView::HideWindowsNotCoin() { FadeView(cgWindowsNotCoin.get(), fadeNotCoin_, false); }

// ---- Purchase --------------------------------------------------------------------------

void UIPetView::BuyPetItem() {
    // A second press before the answer would buy and charge twice.
    if (buyingItem || !itemCatalogSelected) return;
    // Set before the routine starts, so it already holds when the next press comes. CallBuyItem
    // clears it both when there is no child and once the answer is in.
    buyingItem = true;
    // The routine gets its own copy of the item, so selecting another one during the wait changes
    // neither the price taken nor the item added.
    StartCoroutine(CallBuyItem(*itemCatalogSelected));
}

Routine UIPetView::CallBuyItem(ZukaItemCatalog item) {
    ZukaChild* child = ChildrenManager::CurrentChild();
    if (!child) {
        buyingItem = false;
        co_return;
    }
    API_Child& api = GetOrAddComponent<API_Child>(*this);
    // Starts at 0, so a request that ends without reporting a code is treated as a failure and not
    // as a purchase.
    int code = 0;
    co_await API::WFRC(api.PUT_Buy_Item(*child, item), [&code](int c) { code = c; });
    // Cleared before the code is examined, so every outcome below lets the child try again.
    buyingItem = false;
    // An expired session has its own window and leaves the confirmation open; other failures close
    // the confirmation and show the internet message.
    if (code == 41) {
        if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
        co_return;
    }
    if (code != 1) {
        HideWindowsConfirmation();
        if (UICompanionMessage* banner = Banner()) banner->ShowNeedInternetMessage();
        co_return;
    }
    if (buyItemEffect && audioSource) audioSource->PlayOneShot(buyItemEffect);
    // The same cast as in SetInfoItem, so the coins taken here match the price shown on the card.
    const int price = static_cast<int>(item.price);
    // The host's coins; a pet scene opened without the host pays through its own.
    Coins* coins = ActivityManager::instance ? ActivityManager::instance->coins.get() : nullptr;
    if (!coins) coins = &GetOrAddComponent<Coins>(*this);
    // The coins go first. The banner, the top bar and the cards are refreshed after it, so that
    // they do not show the amount from before the purchase.
    coins->RemoveCoins(price);
    HideWindowsConfirmation();
    SetCoinsInBanner();
    if (ViewManager::instance)
        if (UIMain* bar = LinkOf<UIMain>(ViewManager::instance->uIMain); bar && bar->coinsIndicator)
            bar->coinsIndicator->RefreshCoins();
    RefreshEnableItemsStore();
    // Reached just for code 1, so a refused or failed request adds nothing to the inventory and
    // takes no coins here.
    PetInventory::AddItemInventory(item.name, item.quantity);
    if (DataManager::instance) DataManager::instance->LogEvent("pet_view", "item_buyed", item.name + "_" + std::to_string(price));
}

Routine UIPetView::FetchItemCatalogue() {
    bool online = false;
    co_await InternetCheck::CheckInternet(true, [&online](bool r) { online = r; });
    if (!online) co_return;
    API_Item& api = GetOrAddComponent<API_Item>(*this);
    int code = 0;
    co_await api.WFR_GET_ItemCatalogList(api.GET_ItemCatalogList(), [&code](int c) { code = c; });
    // A failed or empty answer leaves the present catalogue, the saved file and the built store as
    // they are.
    if (code != 1 || API_Item::itemCatalogListParse.empty()) co_return;
    PetInventory::itemCatalogs = API_Item::itemCatalogListParse;
    CatalogueFiles::SaveInfoBaseItemsData(API_Item::itemCatalogListParse);
    // A store built meanwhile (shown or fading) is built again with the prices.
    const bool shown = cgPetStoreView && cgPetStoreView->blocksRaycasts;
    // Cleaned even when the store is hidden: doneStoreView is then false, and the next
    // ShowPetStore builds the cards from the new catalogue. The new list must already be in
    // itemCatalogs, since BuildStoreView reads it.
    CleanStoreView();
    if (shown) BuildStoreView();
}

void UIPetView::PlayToGetCoin() {
    HideWindowsNotCoin();
    ActivityManager* am = ActivityManager::instance;
    if (!am) return;
    std::vector<std::string> played = am->GetListActivitiesPlayed();
    std::string code;
    if (!played.empty()) {
        // Picks at random among the activities already played. The index relies on Range leaving
        // out its upper bound: with 4 played it must be 0 to 3.
        code = played[static_cast<std::size_t>(Random::Range(0, static_cast<int>(played.size())))];
    } else {
        // Before the first world there is no world manager: the application names the
        // world; without one, the first intelligence of the catalogue.
        std::string key = sources().currentWorldKey ? sources().currentWorldKey() : std::string();
        // An empty or unknown key falls back on the first entry. If pkActivities is empty the key
        // stays as it is, the search below finds nothing and no activity is started.
        if ((key.empty() || am->pkActivities.find(key) == am->pkActivities.end()) && !am->pkActivities.empty())
            key = am->pkActivities.begin()->first;
        auto it = am->pkActivities.find(key);
        if (it != am->pkActivities.end() && !it->second.empty())
            code = it->second[static_cast<std::size_t>(Random::Range(0, static_cast<int>(it->second.size())))];
    }
    if (code.empty()) return;
    // Must be set before the loader is called, because no activity is passed in that call.
    ActivityManager::activityToPlay = code;
    if (ViewManager::instance) ViewManager::instance->CallLoaderActivity();
}

// ---- Tabs ------------------------------------------------------------------------------

void UIPetView::TouchTabStore() {
    // A second tap on the open tab does nothing, so it neither starts another fade nor logs the
    // screen again.
    if (currentTab == inTab::inStore && enableTabStore) return;
    SetTabStoreSelected();
    HideInventory();
}

void UIPetView::TouchTabInventory() {
    if (currentTab == inTab::inInventory && enableTabInventory) return;
    SetTabInventorySelected();
    ShowPetInventory();
}

void UIPetView::ResetTabs() { SetTabStoreSelected(); }

namespace {
void Select(UIPetView& v, bool store) {
    Image* on = store ? v.imgTabStore.get() : v.imgTabInventory.get();
    Image* off = store ? v.imgTabInventory.get() : v.imgTabStore.get();
    RectTransform* tab = store ? v.tabStore.get() : v.tabInventory.get();
    RectTransform* other = store ? v.tabInventory.get() : v.tabStore.get();
    if (on) on->color = v.greenTab;
    // The line goes to the end first and the chosen tab after it, so among siblings the chosen tab
    // is drawn over the line and the line over the other tab. Swapping the two steps would draw
    // the line across the chosen tab.
    if (v.lineBlueBottom) v.lineBlueBottom->SetAsLastSibling();
    if (tab) {
        tab->SetAsLastSibling();
        tab->localScale = Vector3(1.2f, 1.2f, 1.2f);
    }
    if (other) other->localScale = Vector3(1.0f, 1.0f, 1.0f);
    if (off) off->color = v.transparentTab;
    // The coin banner belongs to the store tab and is hidden while the inventory is chosen.
    if (v.bannerCoin) v.bannerCoin->gameObject()->SetActive(store);
    v.enableTabStore = store;
    v.enableTabInventory = !store;
    if (DataManager::instance) DataManager::instance->LogScreen(store ? "pet_view_store" : "pet_view_inventory");
}
}  // namespace

void UIPetView::SetTabStoreSelected() {
    currentTab = inTab::inStore;
    Select(*this, true);
}

void UIPetView::SetTabInventorySelected() {
    currentTab = inTab::inInventory;
    Select(*this, false);
}

// ---- Inventory -------------------------------------------------------------------------

void UIPetView::ShowPetInventory() {
    if (!PetsManager::instance || !PetsManager::instance->petActiveInWorld) return;
    // The camera light, the preview object and the preview screen are switched here and switched
    // back in HideInventory. A change to one of them needs its counterpart there.
    if (lightARCamera) lightARCamera->SetEnabled(false);
    if (previewPetObj) previewPetObj->SetActive(true);
    PetsManager::instance->PreviewScreen(petPreviewHotSpot.get());
    HideBanner();
    BuildInventoryView();
    FadeView(cgPetInventoryView.get(), fadeInventory_, true);
}

// Has no check for a pet, so the scene is put back in any case. CloseViewsStoreInventory relies on
// this and calls it whichever tab is open.
void UIPetView::HideInventory() {
    if (lightARCamera) lightARCamera->SetEnabled(true);
    if (previewPetObj) previewPetObj->SetActive(false);
    if (PetsManager::instance) PetsManager::instance->PreviewScreen(nullptr);
    FadeView(cgPetInventoryView.get(), fadeInventory_, false);
}

void UIPetView::BuildInventoryView() {
    if (listPetItemActives) listPetItemActives->SetAnchoredPosition(Vector2(0.0f, 0.0f));
    if (contentListItemsInv)
        for (Transform* row : contentListItemsInv->children()) row->gameObject()->SetActive(false);
    const float w = ViewManager::canvasWidth;
    const float c = 0.8f * w;
    PetInventoryLayout last;
    last.rowHeight = hRowContainer;
    last.badgeHeight = sizeBar;
    const PetInventoryLayout l = PetInventoryLayout::For(Orientation(), isTablet, w, last);
    // These sizes outlive the build: BuildBannerItemsRefresh reads sizeItem and hRowContainer,
    // also when it is called on its own after an item is used or removed.
    hRowContainer = l.rowHeight;
    sizeItem = l.rowHeight;
    sizeBar = l.badgeHeight;
    std::vector<ZukaItem> owned;
    if (const std::vector<ZukaItem>* items = PetInventory::Items()) owned = *items;
    // Counts the owned items across all rows, so it is declared outside the row loop, as is
    // plusPlaced.
    std::size_t next = 0;
    bool plusPlaced = false;
    for (int r = 0; r < l.rows; ++r) {
        uiRowInv = rowContainer ? rowContainer(contentListItemsInv.get()) : nullptr;
        if (!uiRowInv) break;
        uiRowInv->gameObject()->name = "Row_" + std::to_string(r);
        SetRect(uiRowInv.get(), Vector2(c, hRowContainer),
                Vector2(0.0f, -hRowContainer / 2.0f - static_cast<float>(r) * hRowContainer));
        // Slots side by side, `spacing` apart, centred in the row.
        const float step = (c - l.spacing * static_cast<float>(l.perRow - 1)) / static_cast<float>(l.perRow);
        for (int col = 0; col < l.perRow; ++col) {
            UIItemInventory* slot = uiItemInvObj ? uiItemInvObj(uiRowInv.get()) : nullptr;
            // A slot that could not be made is skipped before `next` moves on, so the item goes to
            // the following slot.
            if (!slot) continue;
            slot->gameObject()->name = "Item_" + std::to_string(col);
            slot->petView = this;
            const float side = 0.92f * std::min(step, hRowContainer);
            // With c 800, 4 slots and a spacing of 20, step is (800 - 60) / 4 = 185. The first
            // centre is -400 + 102.5 - 10 = -307.5, which puts the left edge of that slot's space
            // at -400, the edge of the row.
            SetRect(dynamic_cast<RectTransform*>(slot->transform()), Vector2(side, side),
                    Vector2(-0.5f * c + (static_cast<float>(col) + 0.5f) * (step + l.spacing) - 0.5f * l.spacing, 0.0f));
            // Items come first, then a single plus, then empty slots: 5 owned items in 2 rows of 4
            // fill slots 0 to 4, slot 5 is the plus, and 6 and 7 stay empty.
            if (next < owned.size()) {
                const ZukaItem& item = owned[next++];
                slot->SetMode(UIItemInventory::modeUIItem::MODE_ITEM);
                if (slot->imageItem)
                    if (SpritePtr s = ItemSprite(item.itemCatalog.name)) slot->imageItem->sprite = s;
                // The catalogue's own entry is preferred; the record that came with the owned item
                // is used when the catalogue does not know the name.
                const ZukaItemCatalog* entry = PetInventory::FoundZukaItemCatalogFromInfoBase(item.itemCatalog.name);
                slot->itemCatalog = entry ? *entry : item.itemCatalog;
                if (auto petItem = PetItems::GetPetItem(item.itemCatalog.name)) slot->petItem = *petItem;
                slot->SetQuantity(std::to_string(item.quantity), sizeBar);
            } else if (!plusPlaced) {
                plusPlaced = true;
                slot->SetMode(UIItemInventory::modeUIItem::MODE_PLUS);
            } else {
                slot->SetMode(UIItemInventory::modeUIItem::MODE_EMPTY);
            }
        }
    }
    // Leaves one and a half row heights beyond the rows: 4 rows of 200 give a height of 1100.
    if (contentListItemsInv && l.rows > 0)
        SetRect(contentListItemsInv.get(), Vector2(c, (static_cast<float>(l.rows) + 1.5f) * hRowContainer),
                Vector2(0.0f, 0.0f));
    BuildBannerItemsRefresh();
}

void UIPetView::BuildBannerItemsRefresh() {
    if (!listPetItemActives) return;
    for (Transform* entry : listPetItemActives->children()) entry->gameObject()->SetActive(false);
    // With sizeItem 100 an icon is 80 wide, and the centres run 40, 145, 250, each 80 + 25 after
    // the last. Three worn items give a list width of 40 + 300 = 340.
    const float s = sizeItem;
    const float a = 0.8f * s;
    float x = a / 2.0f;
    // Stays empty while disconnected or without a current pet, so the banner then shows no items.
    std::vector<std::string> worn;
    if (!API::disconnect)
        if (const ZukaPet* pet = PetNeeds::currentZukaPet()) worn = pet->activeItems;
    listPetItemActives->SetSizeDelta(
        Vector2(a / 2.0f + s * static_cast<float>(worn.size()), isTablet ? 0.75f * hRowContainer : hRowContainer));
    for (const std::string& id : worn) {
        UIPetItemActived* entry = uiPetItemActived ? uiPetItemActived(listPetItemActives.get()) : nullptr;
        // Skipped before x moves on, so an entry that could not be made leaves no gap.
        if (!entry) continue;
        entry->gameObject()->name = id;
        entry->petView = this;
        if (entry->imageItem)
            if (SpritePtr sprite = ItemSprite(id)) entry->imageItem->sprite = sprite;
        const ZukaItemCatalog* catalog = PetInventory::FoundZukaItemCatalogFromInfoBase(id);
        // Tells the entry whether itemCatalog was filled from the catalogue or still holds what it
        // had before.
        entry->hasCatalog = catalog != nullptr;
        if (catalog) entry->itemCatalog = *catalog;
        if (auto petItem = PetItems::GetPetItem(id)) entry->petItem = *petItem;
        SetRect(dynamic_cast<RectTransform*>(entry->transform()), Vector2(a, a), Vector2(x, 0.0f));
        x += a + 0.25f * s;
    }
}

void UIPetView::UseItemInventory() {
    HideWindowsConfirmation();
    if (!itemCatalogSelected) return;
    // A copy, so the rest of the method does not depend on the selection while the views are
    // closed and rebuilt.
    const ZukaItemCatalog item = *itemCatalogSelected;
    if (item.consumable) {
        // A consumable is used in the scene, so both views close; it is not added to the worn
        // items. Other items join the pet's active list and the inventory stays open.
        CloseViewsStoreInventory();
    } else if (ZukaPet* pet = PetNeeds::currentZukaPet()) {
        pet->AddItemActived(item.name);
        BuildBannerItemsRefresh();
    }
    // Both kinds of item are placed in the scene, provided PetItems knows the name.
    if (PetsManager::instance)
        if (auto petItem = PetItems::GetPetItem(item.name)) PetsManager::instance->InstantiateItem(item, *petItem);
    if (DataManager::instance) DataManager::instance->SaveZukaUserData();
}

void UIPetView::RemoveItemInventory() {
    // The name must leave the pet's active list before the banner is rebuilt, because the banner
    // is drawn from that list.
    if (itemCatalogSelected)
        if (ZukaPet* pet = PetNeeds::currentZukaPet()) pet->RemoveItemActived(itemCatalogSelected->name);
    BuildBannerItemsRefresh();
    HideWindowsConfirmation();
    if (DataManager::instance) DataManager::instance->SaveZukaUserData();
}

void UIPetView::ItemOK() { HideWindowsConfirmation(); }

void UIPetView::CloseViewsStoreInventory() {
    // Undoes what opening the store and the inventory changed: the gyro comes back on, the store
    // tab is chosen for the next opening, and HideInventory restores the light and the preview.
    EnableGyro(true);
    SetTabStoreSelected();
    HideInventory();
    HideStore();
    isShowingTopUI = false;
    ShowTopUI(true);
}

}  // namespace vandoria
