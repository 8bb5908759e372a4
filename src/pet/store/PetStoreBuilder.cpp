/*
 * Builds the widget tree of the store, the inventory and their windows in code and stores the
 * parts in fields of UIPetView, which drives them afterwards. Small helpers make rectangles,
 * images, labels and buttons, and the larger builders combine them. Cards, rows, slots and worn
 * entries are not made here but left in the view as factory functions that take a parent. The
 * button callbacks hold a Ref to their target and test it before calling. The order of creation
 * matters, because later siblings are drawn over earlier ones.
 */
#include "pet/store/PetStoreBuilder.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/Resources.h"
#include "engine/render/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/RatioFitter.h"

#include "pet/bars/UIPetItemOption.h"
#include "pet/store/PetPreviewStage.h"
#include "pet/store/UIItemInventory.h"
#include "pet/store/UIPetItemActived.h"
#include "pet/store/UIPetItemStore.h"
#include "pet/view/UIPetView.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/hints/UIHandMove.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria::PetStoreBuilder {

using namespace engine;

namespace {
const Color BLUE = Color::FromBytes(0x32, 0xCB, 0xF4);
const Color INK = Color::FromBytes(0x2A, 0x24, 0x40);
const Color SHADE = Color(0.0f, 0.0f, 0.0f, 0.45f);

// A rectangle of fixed size. Both anchors sit on one point, so the size delta is the size itself,
// and with the centred pivot `at` is the offset from that point to the middle of the box.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(at);
    return rt;
}

// Stretches over the whole parent. With the anchors in opposite corners the size delta is added to
// the parent's size, so an inset of 10 gives -20 and a 100 unit parent gets an 80 unit child with
// 10 units free on each side.
RectTransform* Fill(const std::string& name, Transform* parent, float inset = 0.0f) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    rt->SetSizeDelta(Vector2(-2.0f * inset, -2.0f * inset));
    rt->SetAnchoredPosition(Vector2());
    return rt;
}

// Adds the image that gives a rectangle its look. An empty sprite name skips the sprite and leaves
// the colour alone to show. Pass false for `touches` on decorations that lie over a button, or
// they would catch the press meant for it.
Image* Panel(RectTransform* rt, const std::string& sprite, Color colour = Color::white(), bool touches = true) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    if (!sprite.empty()) BuiltInSprite::Apply(image, sprite);
    image->color = colour;
    image->raycastTarget = touches;
    return image;
}

// The label spans the area between the two anchors, given as fractions of the parent, so it
// follows when the parent is resized. `size` is the upper bound of the best fit as well as the
// font size: long text shrinks from there down to 14. It takes no touches, so a press on the words
// reaches the button behind.
Text* Label(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, int size,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetSizeDelta(Vector2());
    rt->SetAnchoredPosition(Vector2());
    auto* text = rt->gameObject()->AddComponent<Text>();
    text->raycastTarget = false;
    text->fontSize = size;
    text->fontStyle = FontStyle::Bold;
    text->alignment = alignment;
    text->color = INK;
    text->resizeTextForBestFit = true;
    text->resizeTextMinSize = 14;
    text->resizeTextMaxSize = size;
    return text;
}

// Makes an object pressable, with `image` as the graphic that reacts. The image has to accept
// touches for presses to arrive. The callback is kept by the button and runs long after the
// builder has returned, so it must capture by value and never refer to the builder's locals.
template <class F>
Button* OnTap(GameObject* g, Image* image, F f) {
    auto* button = g->AddComponent<Button>();
    button->targetGraphic = image;
    button->onClick.AddListener(std::move(f));
    return button;
}

// A round button with an icon, e.g. the close cross.
RectTransform* RoundButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 at, float side,
                           const std::string& icon, Ref<UIPetView> view, void (UIPetView::*action)()) {
    RectTransform* rt = Box(name, parent, anchor, at, Vector2(side, side));
    Image* back = Panel(rt, "UI/TopBar/button_round");
    // The inset grows with the button: a side of 96 leaves about 17 units around an icon of about
    // 61.
    RectTransform* iconRect = Fill("Icon", rt, side * 0.18f);
    Panel(iconRect, icon, Color::white(), false);
    // The view's method is passed as a member pointer, so one helper serves different actions. The
    // Ref is tested at the time of the press, not when the button is built.
    OnTap(rt->gameObject(), back, [view, action] {
        if (view) (view.get()->*action)();
    });
    return rt;
}

// A wide button with a word and an icon.
RectTransform* WordButton(const std::string& name, Transform* parent, Vector2 at, Vector2 size, Color colour,
                          const std::string& icon, const std::string& word, Ref<UIPetView> view,
                          void (UIPetView::*action)()) {
    // Anchored to the middle of the parent's bottom edge. At (0, 50) with a height of 64 the
    // button covers 18 to 82 units above that edge.
    RectTransform* rt = Box(name, parent, Vector2(0.5f, 0.0f), at, size);
    Image* back = Panel(rt, "Pets/Pet Store/button_back", colour);
    if (!icon.empty()) {
        // Icon measures follow the button's height: at 64 the icon is 44.8 units wide with its
        // centre 38.4 from the left edge, which ends it at about 61, where the label begins on a
        // 200 unit button.
        RectTransform* i = Box("Icon", rt, Vector2(0.0f, 0.5f), Vector2(size.y * 0.6f, 0.0f),
                               Vector2(size.y * 0.7f, size.y * 0.7f));
        Panel(i, icon, Color::white(), false);
    }
    Text* t = Label("Text", rt, Vector2(0.3f, 0.1f), Vector2(0.95f, 0.9f), 28);
    t->text = word;
    t->color = Color::white();
    OnTap(rt->gameObject(), back, [view, action] {
        if (view) (view.get()->*action)();
    });
    return rt;
}

// The material of the pictures of cards out of reach.
std::shared_ptr<Material> GreyscaleMaterial() {
    // Each call makes a new material, so a caller that wants cards to share one must keep the
    // pointer and pass it on.
    auto m = std::make_shared<Material>("UIGreyscale", "UI/Greyscale");
    m->SetFloat("_Grayscale", 1.0f);
    return m;
}

// The card of an item: a white panel, the picture, the name and the price with a coin.
UIPetItemStore* Card(Transform* parent, Ref<UIPetView> view, bool tappable, std::shared_ptr<Material> grey) {
    // The size is only a starting value. The picture, name and price are anchored by fractions of
    // the card, so they keep their places when the card is resized or stretched.
    RectTransform* rt = Box("Card", parent, Vector2(0.5f, 0.5f), Vector2(), Vector2(200, 220));
    Image* back = Panel(rt, "Pets/UI/need_back");
    auto* card = rt->gameObject()->AddComponent<UIPetItemStore>();
    card->petView = view;
    card->matGreyscale = std::move(grey);
    RectTransform* picture = RectTransform::Create("ImageItem", rt);
    picture->SetAnchors(Vector2(0.15f, 0.34f), Vector2(0.85f, 0.92f));
    picture->SetSizeDelta(Vector2());
    // The parts laid over the card take no touches, which leaves the whole card as one press area
    // for the button on its back panel.
    card->imageItem = Panel(picture, "", Color::white(), false);
    card->imageItem->preserveAspect = true;
    card->nameItem = Label("NameItem", rt, Vector2(0.06f, 0.19f), Vector2(0.94f, 0.35f), 24);
    RectTransform* price = RectTransform::Create("Price", rt);
    price->SetAnchors(Vector2(0.2f, 0.04f), Vector2(0.8f, 0.19f));
    price->SetSizeDelta(Vector2());
    Panel(price, "UI/TopBar/coin_counter", Color::white(), false);
    // Centred 14 units inside the left end and 30 wide, the coin sticks out 1 unit past the
    // counter. The price text starts at 30 percent of the width to stay clear of it.
    RectTransform* coin = Box("IconCoin", price, Vector2(0.0f, 0.5f), Vector2(14, 0), Vector2(30, 30));
    Panel(coin, "UI/TopBar/icon_coin", Color::white(), false);
    card->priceItem = Label("PriceItem", price, Vector2(0.3f, 0.0f), Vector2(0.95f, 1.0f), 24);
    // The card inside the confirmation window is built with false here, as that window is already
    // what a press on a store card leads to.
    if (tappable) {
        Ref<UIPetItemStore> ref(card);
        OnTap(rt->gameObject(), back, [ref] {
            if (ref) ref->DisplayWindows();
        });
    }
    return card;
}

// Creates three layers under one root: the card list, the inventory and the header. The inventory
// is a child of the store view with a canvas group of its own, so it can be shown and hidden while
// the store stays up.
void BuildStoreView(UIPetView* v, RectTransform* root) {
    Ref<UIPetView> view(v);
    RectTransform* store = Fill("PetStoreView", root);
    v->cgPetStoreView = store->gameObject()->AddComponent<CanvasGroup>();
    Panel(store, "", Color::FromBytes(0xEA, 0xF8, 0xFF));

    // The scroll area of cards below the header.
    RectTransform* scroll = RectTransform::Create("ScrollView", store);
    // The top edge of 0.86 is also the header's bottom edge, so the two must be changed together
    // or the list would slide under the header or leave a gap.
    scroll->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.86f));
    scroll->SetSizeDelta(Vector2());
    v->scrollView = scroll;
    RectTransform* viewport = Fill("Viewport", scroll);
    // The mask needs a graphic to define its shape, though the graphic itself is not shown. It
    // also accepts touches, so a drag that starts between two cards still scrolls.
    Panel(viewport, "", Color(1, 1, 1, 0.01f));
    viewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    v->viewport = viewport;
    RectTransform* content = RectTransform::Create("ListPetItemStore", viewport);
    // Hung from the middle of the top edge with its pivot at the top, the content grows downwards
    // as its height increases. No size is set here, so it has to be given when the list is filled.
    content->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    content->SetPivot(Vector2(0.5f, 1.0f));
    v->listPetItemStore = content;
    auto* scrollRect = scroll->gameObject()->AddComponent<ScrollRect>();
    scrollRect->content = content;
    scrollRect->viewport = viewport;
    scrollRect->horizontal = false;

    // Rows hang from the top centre like the content that holds them, so a row's vertical offset
    // is measured from the top down. The function makes an empty row and leaves its size and
    // position to the caller.
    v->rowContainer = [](Transform* parent) -> RectTransform* {
        RectTransform* row = RectTransform::Create("Row", parent);
        row->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
        row->SetPivot(Vector2(0.5f, 1.0f));
        return row;
    };
    // The material is created once, when this function is stored, and then shared by the cards it
    // makes. The result is null if the view no longer exists.
    v->uiPetItemStore = [view, grey = GreyscaleMaterial()](Transform* parent) -> UIPetItemStore* {
        return view ? Card(parent, view, true, grey) : nullptr;
    };
    v->uiPetItemStoreFill = [](Transform* parent) -> RectTransform* {
        // Starts at the same size as a real card but is paler, has no item component and takes no
        // touches, so it can hold a place in a row without reacting.
        RectTransform* rt = Box("CardFill", parent, Vector2(0.5f, 0.5f), Vector2(), Vector2(200, 220));
        Panel(rt, "Pets/UI/need_back", Color(1, 1, 1, 0.45f), false);
        return rt;
    };

    // The inventory above the cards, under the header.
    RectTransform* inventory = Fill("PetInventoryView", store);
    v->cgPetInventoryView = inventory->gameObject()->AddComponent<CanvasGroup>();
    Panel(inventory, "", Color::FromBytes(0xEA, 0xF8, 0xFF));
    RectTransform* worn = Box("ListPetItemActives", inventory, Vector2(0.1f, 0.72f), Vector2(), Vector2(100, 60));
    // The pivot on the left edge keeps the strip's start in place, so a change of width extends it
    // to the right.
    worn->SetPivot(Vector2(0.0f, 0.5f));
    v->listPetItemActives = worn;
    // The pet, drawn by the preview stage's camera, in a white frame in the band above the grid.
    RectTransform* frameArea = RectTransform::Create("PetPreviewArea", inventory);
    // This band lies between the top of the grid at 0.58 and the bottom of the header at 0.86.
    // Moving one of those edges means moving this one too.
    frameArea->SetAnchors(Vector2(0.0f, 0.59f), Vector2(1.0f, 0.855f));
    frameArea->SetSizeDelta(Vector2());
    frameArea->SetAnchoredPosition(Vector2());
    RectTransform* frame = RectTransform::Create("PetPreviewFrame", frameArea);
    // Keeps the frame at the largest square that fits: an area of 800 by 300 gives a frame of 300
    // by 300. The preview picture is square as well, so it is not distorted.
    auto* fitter = frame->gameObject()->AddComponent<AspectRatioFitter>();
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::FitInParent);
    fitter->SetAspectRatio(1.0f);
    Panel(frame, "Pets/UI/need_back", Color::white(), false);
    // The inset of 6 leaves a rim of the frame visible around the picture. The call also sets the
    // view's hot spot and preview stage.
    PetPreviewStage::Build(v, Fill("PetPreviewSpot", frame, 6.0f));
    RectTransform* invScroll = RectTransform::Create("InventoryScroll", inventory);
    invScroll->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.58f));
    invScroll->SetSizeDelta(Vector2());
    RectTransform* invViewport = Fill("Viewport", invScroll);
    Panel(invViewport, "", Color(1, 1, 1, 0.01f));
    invViewport->gameObject()->AddComponent<Mask>()->showMaskGraphic = false;
    RectTransform* invContent = RectTransform::Create("ContentListItemsInv", invViewport);
    invContent->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
    invContent->SetPivot(Vector2(0.5f, 1.0f));
    v->contentListItemsInv = invContent;
    auto* invScrollRect = invScroll->gameObject()->AddComponent<ScrollRect>();
    invScrollRect->content = invContent;
    invScrollRect->viewport = invViewport;
    invScrollRect->horizontal = false;
    // Builds a slot with the parts for every mode at once: picture, plus, ring and badge. SetMode
    // later switches them, so a slot can change its role without being rebuilt. The round back is
    // in none of the modes' lists, so it stays visible and carries the button.
    v->uiItemInvObj = [view](Transform* parent) -> UIItemInventory* {
        RectTransform* rt = Box("Item", parent, Vector2(0.5f, 0.5f), Vector2(), Vector2(100, 100));
        Image* circle = Panel(rt, "Pets/UI/need_back");
        auto* slot = rt->gameObject()->AddComponent<UIItemInventory>();
        slot->circleImage = circle;
        slot->petView = view;
        // The insets of 10, 22 and 30 make the picture 80, the plus 56 and the ring 40 units wide
        // in a 100 unit slot, so the plus extends beyond the ring when both are shown.
        RectTransform* picture = Fill("ImageItem", rt, 10.0f);
        slot->imageItem = Panel(picture, "", Color::white(), false);
        slot->imageItem->preserveAspect = true;
        RectTransform* plus = Fill("PlusSymbol", rt, 22.0f);
        Panel(plus, "Pets/Pet Store/plus", Color::white(), false);
        slot->plusSymbol = plus->gameObject();
        RectTransform* empty = Fill("EmptyCircle", rt, 30.0f);
        Panel(empty, "Pets/UI/ring", Color::FromBytes(0xC8, 0xD6, 0xDE), false);
        slot->emptyCircle = empty->gameObject();
        // Size and position are provisional; SetQuantity replaces both when it gets a count to
        // show.
        RectTransform* badge = Box("BarQuantity", rt, Vector2(0.0f, 0.0f), Vector2(), Vector2(30, 30));
        Panel(badge, "Pets/Pet Store/badge", Color::white(), false);
        slot->barQuantity = badge;
        slot->textQuantity = Label("TextQuantity", badge, Vector2(0, 0), Vector2(1, 1), 22);
        slot->textQuantity->color = Color::white();
        slot->animateTouch = rt->gameObject()->AddComponent<AnimateScaleUpDown>();
        // A pressed slot grows to 1.15 times its size, and the slot's own coroutine brings it
        // back.
        slot->animateTouch->scaleSizeTarget = 1.15f;
        Ref<UIItemInventory> ref(slot);
        OnTap(rt->gameObject(), circle, [ref] {
            if (ref) ref->TouchUIItem();
        });
        // Has to come after the parts are linked, since SetMode skips unset references and would
        // leave those parts visible.
        slot->SetMode(UIItemInventory::modeUIItem::MODE_EMPTY);
        return slot;
    };
    // An entry starts without a catalogue record, and its touch handler ignores presses until
    // hasCatalog is set, so whoever calls this must fill in both.
    v->uiPetItemActived = [view](Transform* parent) -> UIPetItemActived* {
        RectTransform* rt = Box("Worn", parent, Vector2(0.0f, 0.5f), Vector2(), Vector2(60, 60));
        Image* back = Panel(rt, "Pets/UI/need_back");
        auto* entry = rt->gameObject()->AddComponent<UIPetItemActived>();
        entry->petView = view;
        entry->imageItem = Panel(Fill("ImageItem", rt, 6.0f), "", Color::white(), false);
        Ref<UIPetItemActived> ref(entry);
        OnTap(rt->gameObject(), back, [ref] {
            if (ref) ref->TouchItemActived();
        });
        return entry;
    };

    // The blue header with the two tabs and the close button, drawn over both views.
    RectTransform* header = RectTransform::Create("StoreHeader", store);
    header->SetAnchors(Vector2(0.0f, 0.86f), Vector2(1.0f, 1.0f));
    header->SetSizeDelta(Vector2());
    RectTransform* blue = Box("BannerBlue", header, Vector2(0.5f, 1.0f), Vector2(), Vector2(1280, 60));
    // With the pivot on the top edge the banner stays attached to the top of the header, and a new
    // height moves its lower edge only. The view gets the reference, as the right size depends on
    // the canvas.
    blue->SetPivot(Vector2(0.5f, 1.0f));
    Panel(blue, "", BLUE, false);
    v->bannerBlue = blue;
    RectTransform* line = RectTransform::Create("LineBlueBottom", header);
    // Stretched along the header's bottom edge: the width follows the header, and the 8 is the
    // full height.
    line->SetAnchors(Vector2(0.0f, 0.0f), Vector2(1.0f, 0.0f));
    line->SetSizeDelta(Vector2(0.0f, 8.0f));
    Panel(line, "", BLUE, false);
    v->lineBlueBottom = line;
    // Builds one tab and writes its rectangle and image straight into the view's fields through
    // the two reference parameters. Capturing by reference is fine for this helper, as it is
    // called only inside this function. The press callback inside outlives it and therefore copies
    // the view reference and the action.
    auto tab = [&](const std::string& name, const std::string& icon, Ref<RectTransform>& rect, Ref<Image>& image,
                   void (UIPetView::*action)()) {
        // Both tabs start in the same place at the header's lower left corner, so they overlap
        // until they are laid out through the stored rectangles.
        RectTransform* rt = Box(name, header, Vector2(0.0f, 0.0f), Vector2(), Vector2(128, 64));
        rt->SetPivot(Vector2(0.0f, 0.0f));
        image = Panel(rt, "Pets/Pet Store/tab_back");
        Panel(Box("Icon", rt, Vector2(0.5f, 0.5f), Vector2(), Vector2(52, 52)), icon, Color::white(), false);
        OnTap(rt->gameObject(), image.get(), [view, action] {
            if (view) (view.get()->*action)();
        });
        rect = rt;
    };
    tab("TabStore", "Pets/Pet Store/icon_store", v->tabStore, v->imgTabStore, &UIPetView::TouchTabStore);
    tab("TabInventory", "Pets/Pet Store/icon_inventory", v->tabInventory, v->imgTabInventory,
        &UIPetView::TouchTabInventory);
    // Left of the coins, which stay in sight over the store.
    RoundButton("ButtonCloseStore", header, Vector2(1.0f, 0.5f), Vector2(-230, 0), 72, "Pets/Pet Store/icon_close", view,
                &UIPetView::CloseViewsStoreInventory);
    // Both views start hidden. An alpha of 0 makes a group invisible but does not stop it catching
    // touches, so blocksRaycasts and interactable are turned off too; showing a view means
    // restoring all three.
    v->cgPetInventoryView->alpha = 0.0f;
    v->cgPetInventoryView->blocksRaycasts = false;
    v->cgPetInventoryView->interactable = false;
    v->cgPetStoreView->alpha = 0.0f;
    v->cgPetStoreView->blocksRaycasts = false;
    v->cgPetStoreView->interactable = false;
}

// Makes a hidden dialog: a dark layer over the whole root with a 300 by 390 panel in its centre.
// The group sits on the dark layer, so both fade together, and once shown the layer catches
// touches beside the panel. The group is returned and the panel handed out through `windowOut`.
CanvasGroup* Window(const std::string& name, RectTransform* root, Ref<RectTransform>& windowOut) {
    RectTransform* shade = Fill(name, root);
    Panel(shade, "", SHADE);
    auto* cg = shade->gameObject()->AddComponent<CanvasGroup>();
    cg->alpha = 0.0f;
    cg->blocksRaycasts = false;
    cg->interactable = false;
    RectTransform* window = Box("Window", shade, Vector2(0.5f, 0.5f), Vector2(), Vector2(300, 390));
    Panel(window, "Pets/UI/need_back");
    windowOut = window;
    return cg;
}

// Fills the two dialogs. Both come from Window, so they start hidden, and `window` is a local that
// is copied into the view once it is set.
void BuildWindows(UIPetView* v, RectTransform* root) {
    Ref<UIPetView> view(v);
    Ref<RectTransform> window;
    v->cgWindowsConfirmation = Window("WindowsConfirmation", root, window);
    v->windowsItemConfimation = window;
    RectTransform* cardSpot = RectTransform::Create("CardSpot", window.get());
    cardSpot->SetAnchors(Vector2(0.2f, 0.45f), Vector2(0.8f, 0.95f));
    cardSpot->SetSizeDelta(Vector2());
    UIPetItemStore* card = Card(cardSpot, view, false, GreyscaleMaterial());
    // Card gives a fixed size around a centre anchor, so the card is stretched here to fill its
    // spot: 60 percent of 300 by half of 390 is 180 by 195. If the transform were not a
    // RectTransform, the card would just keep its own size.
    if (auto* rt = dynamic_cast<RectTransform*>(card->transform())) {
        rt->SetAnchors(Vector2(0, 0), Vector2(1, 1));
        rt->SetSizeDelta(Vector2());
    }
    v->uIPetItemWindowsConfirmation = card;
    v->textDescriptionItem = Label("TextDescription", window.get(), Vector2(0.08f, 0.24f), Vector2(0.92f, 0.44f), 22);
    const Vector2 buttonSize(200, 64);
    const Color green = Color::FromBytes(0x2F, 0xB5, 0x5A);
    // The buy, use, remove and OK buttons occupy the same place. The view gets each as a game
    // object so that it can activate the one that suits the item; with several active, the last
    // one made would cover the others.
    v->buttonBuy = WordButton("ButtonBuy", window.get(), Vector2(0, 50), buttonSize, green, "UI/TopBar/icon_coin", "",
                              view, &UIPetView::BuyPetItem)
                       ->gameObject();
    v->buttonUse = WordButton("ButtonUse", window.get(), Vector2(0, 50), buttonSize, green, "Pets/Pet Store/icon_use",
                              "", view, &UIPetView::UseItemInventory)
                       ->gameObject();
    v->buttonRemove = WordButton("ButtonRemove", window.get(), Vector2(0, 50), buttonSize,
                                 Color::FromBytes(0xFF, 0x64, 0x53), "Pets/Pet Store/icon_remove", "", view,
                                 &UIPetView::RemoveItemInventory)
                          ->gameObject();
    v->buttonOK = WordButton("ButtonOK", window.get(), Vector2(0, 50), buttonSize, BLUE, "Pets/UI/checkmark", "", view,
                             &UIPetView::ItemOK)
                      ->gameObject();
    // Centred 8 units inside the corner with a side of 64, the cross sticks out 24 units past the
    // top and right edges of the window.
    RoundButton("ButtonCloseWindow", window.get(), Vector2(1.0f, 1.0f), Vector2(-8, -8), 64, "Pets/Pet Store/icon_close",
                view, &UIPetView::HideWindowsConfirmation);

    Ref<RectTransform> notCoin;
    v->cgWindowsNotCoin = Window("WindowsNotCoin", root, notCoin);
    v->windowsNotCoin = notCoin;
    // Centred at 65 percent of the window's height, the picture stays clear of the button, which
    // ends 82 units above the bottom.
    RectTransform* coins = Box("IconNoCoins", notCoin.get(), Vector2(0.5f, 0.65f), Vector2(), Vector2(140, 140));
    Panel(coins, "Pets/Pet Store/no_coins", Color::white(), false);
    WordButton("ButtonPlayToGetCoin", notCoin.get(), Vector2(0, 50), buttonSize, green, "Pets/Pet Store/icon_play_games",
               "", view, &UIPetView::PlayToGetCoin);
    RoundButton("ButtonCloseNotCoin", notCoin.get(), Vector2(1.0f, 1.0f), Vector2(-8, -8), 64,
                "Pets/Pet Store/icon_close", view, &UIPetView::HideWindowsNotCoin);
}
}  // namespace

// Runs once the view exists and fills its fields, so the view's own code can rely on them only
// afterwards. The store button is made first because the hand needs it as its target.
void Build(UIPetView* v, RectTransform* root) {
    Ref<UIPetView> view(v);
    // The store button, on the right below the coins (the top bar keeps the bottom right).
    RectTransform* store = RoundButton("ButtonStore", root, Vector2(1.0f, 0.5f), Vector2(-70, 40), 96,
                                       "Pets/Pet Store/icon_store", view, &UIPetView::ShowPetStore);
    // The hand that points at the store when the child owns nothing for a need.
    RectTransform* area = Box("HandHintStore", root, Vector2(0.5f, 0.5f), Vector2(), Vector2(400, 300));
    RectTransform* hand = Box("Hand", area, Vector2(0.5f, 0.5f), Vector2(), Vector2(64, 64));
    auto* handImage = hand->gameObject()->AddComponent<Image>();
    // The hand lies over the button it points at, so it must let touches through.
    handImage->raycastTarget = false;
    auto* move = area->gameObject()->AddComponent<UIHandMove>();
    move->interaction = UIHandMove::MODE_INTERACTION::TOUCH;
    move->startHidden = true;
    move->handToMove = hand;
    move->handImage = handImage;
    // Both targets are the same button, so the hint marks a single spot rather than a path between
    // two.
    move->finalTargetHand = store;
    move->firstTargetHand = store;
    v->handHintStore = move;
    // The views come after the button and the hand and so cover them, and the dialogs come last to
    // lie over the views.
    BuildStoreView(v, root);
    BuildWindows(v, root);
    // The view's clip is replaced only if loading succeeds; otherwise the field keeps what it had.
    if (AudioClipPtr clip = LoadAudioClip("Pets/Sounds/effect_item_buy")) v->buyItemEffect = clip;
}

}  // namespace vandoria::PetStoreBuilder
