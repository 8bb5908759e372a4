/*
 * Builds the calendar window out of nested rects and hands the parts that change later to the
 * components that drive them. Small helpers make the faces, pictures, labels, marks and pulses;
 * SingleCard and ChestCard combine them, and Build lays out the cards, wires the buttons and
 * creates the object that holds timer and manager. Later siblings are drawn over earlier ones, so
 * the order of creation is also the order of layers. Build adds new parts on each call and is
 * meant to run once per window, while AttachGiftButton skips a button it has already dressed.
 */
#include "rewards/daily/DailyRewardsBuilder.h"

#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "rewards/daily/DailyCompoundItem.h"
#include "rewards/daily/DailyRewardDayCardCompound.h"
#include "rewards/daily/DailyRewardDayCardSingle.h"
#include "rewards/daily/DailyRewardsManager.h"
#include "rewards/daily/DailyRewardsTimer.h"
#include "rewards/daily/UIButtonGifDailyReward.h"
#include "rewards/daily/UICanvasDailyReward.h"
#include "ui/effects/AnimateScalePopUp.h"
#include "ui/helpers/CentredRect.h"
#include "ui/houses/UIMenuHouses.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Ref;
using engine::Text;
using engine::Vector2;

namespace {

constexpr const char* PICTURES = "DailyRewards/Images/";
constexpr const char* SOUNDS = "DailyRewards/Sounds/";

const Color INK = Color::FromBytes(0x3A, 0x3A, 0x4A);
const Color GREY = Color::FromBytes(0x8B, 0x8B, 0x8B);
const Color BANNER = Color::FromBytes(0xFF, 0x8A, 0x3D);
const Color CLEAR(1, 1, 1, 0);

// min and max are fractions of the parent, measured from its lower left corner: (0.2, 0.2) to
// (0.8, 0.8) is the middle three fifths. The layout therefore follows the parent's size.
RectTransform* Fill(const std::string& name, RectTransform* parent, Vector2 min = Vector2(0, 0),
                    Vector2 max = Vector2(1, 1)) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

// A rounded face with a darker outline around it; the face is returned.
engine::RoundedImage* Outlined(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, Color face,
                               Color outline, float radius, float border) {
    // The edge is the larger rect and the face is its child, inset by border on all four sides.
    // Adding border to the outer radius keeps the rim equally wide round the corners: 18 and 4
    // give an outer radius of 22.
    RectTransform* edge = Fill(name + "Outline", parent, min, max);
    AddRoundedPanel(edge, outline, radius + border);
    RectTransform* inner = Fill(name, edge);
    inner->SetOffsetMin(Vector2(border, border));
    inner->SetOffsetMax(Vector2(-border, -border));
    return AddRoundedPanel(inner, face, radius);
}

Image* Picture(RectTransform* r, const std::string& sprite) {
    auto* img = r->gameObject()->AddComponent<Image>();
    // Callers pass an empty name where the sprite is set afterwards, as for the day pictures,
    // which change with the cycle.
    if (!sprite.empty()) BuiltInSprite::Apply(img, sprite);
    img->preserveAspect = true;
    // Pictures are decoration and must not catch touches: the loader, for one, lies over the claim
    // button.
    img->raycastTarget = false;
    return img;
}

Text* Label(RectTransform* r, int size, Color colour, const std::string& text = "") {
    auto* t = AddBoldLabel(r, size, colour, engine::TextAnchor::MiddleCenter, 10);
    t->text = text;
    return t;
}

// The claimed mark: the card veiled in white with a green tick.
GameObject* ClaimedMark(RectTransform* card) {
    RectTransform* mark = Fill("Claimed", card);
    AddRoundedPanel(mark, Color(1, 1, 1, 0.55f), 18.0f);
    Picture(Fill("Tick", mark, Vector2(0.2f, 0.2f), Vector2(0.8f, 0.8f)), std::string(PICTURES) + "tick");
    mark->gameObject()->SetActive(false);
    return mark->gameObject();
}

AnimateScalePopUp* Pulse(GameObject* card) {
    auto* anim = card->AddComponent<AnimateScalePopUp>();
    // A slow breath: about a second up and a second down.
    anim->scale = 1.07f;
    anim->secondsCicle = 14.0f;
    // Off from the start; SetPopUp turns it on when the day can be claimed.
    anim->SetEnabled(false);
    return anim;
}

DailyRewardDayCardSingle* SingleCard(RectTransform* container, int day, Vector2 min, Vector2 max) {
    RectTransform* root = Fill("Day" + std::to_string(day), container, min, max);
    // The component is added first because its own default colours paint the parts below.
    auto* card = root->gameObject()->AddComponent<DailyRewardDayCardSingle>();
    // Outlined returns the inner face, so a change of status recolours that and leaves the grey
    // rim as it is.
    card->imageBackgroud = Outlined("Face", root, Vector2(0, 0), Vector2(1, 1), card->arena, GREY, 18.0f, 4.0f);
    card->textDayName = Label(Fill("DayName", root, Vector2(0.06f, 0.74f), Vector2(0.94f, 0.95f)), 30, card->blue);
    card->imageItem = Picture(Fill("Item", root, Vector2(0.2f, 0.27f), Vector2(0.8f, 0.74f)), "");
    card->textQuantity = Label(Fill("Quantity", root, Vector2(0.06f, 0.05f), Vector2(0.94f, 0.27f)), 30, card->yellow);
    // Made after the other parts so that its veil covers the name, picture and quantity.
    card->selectedMode = ClaimedMark(root);
    card->anim = Pulse(root->gameObject());
    return card;
}

DailyRewardDayCardCompound* ChestCard(RectTransform* container, Vector2 min, Vector2 max) {
    RectTransform* root = Fill("Day7", container, min, max);
    auto* card = root->gameObject()->AddComponent<DailyRewardDayCardCompound>();
    card->imageBackgroud = Outlined("Face", root, Vector2(0, 0), Vector2(1, 1), card->arena, GREY, 22.0f, 4.0f);
    card->textDayName = Label(Fill("DayName", root, Vector2(0.04f, 0.74f), Vector2(0.96f, 0.96f)), 34, card->blue);
    card->imgsChests = {BuiltInSprite::Load(std::string(PICTURES) + "chest_closed"),
                        BuiltInSprite::Load(std::string(PICTURES) + "chest_open")};
    card->imageChest = Picture(Fill("Chest", root, Vector2(0.3f, 0.06f), Vector2(0.7f, 0.76f)), "");
    card->imageChest->sprite = card->imgsChests[0];
    RectTransform* row = Fill("Items", root, Vector2(0.05f, 0.04f), Vector2(0.95f, 0.76f));
    for (int i = 0; i < 3; ++i) {
        // Each slot is a third of the row with 0.02 cut from both sides: for i = 1 it runs from
        // about 0.353 to 0.647. The slots are stored in this order, which is how SetInfoDay
        // matches them to the rewards.
        RectTransform* slot = Fill("Item" + std::to_string(i + 1), row, Vector2(i / 3.0f + 0.02f, 0.0f),
                                   Vector2((i + 1) / 3.0f - 0.02f, 1.0f));
        auto* item = slot->gameObject()->AddComponent<DailyCompoundItem>();
        item->imageItem = Picture(Fill("Picture", slot, Vector2(0.1f, 0.3f), Vector2(0.9f, 1.0f)), "");
        item->textQuantity = Label(Fill("Quantity", slot, Vector2(0.0f, 0.0f), Vector2(1.0f, 0.3f)), 30, card->yellow);
        card->compundedItems.emplace_back(item);
    }
    card->itemsModule = row->gameObject();
    row->gameObject()->SetActive(false);
    card->selectedMode = ClaimedMark(root);
    card->anim = Pulse(root->gameObject());
    return card;
}

}  // namespace

UICanvasDailyReward* DailyRewardsBuilder::Build(UIMenuHouses& menu) {
    GameObject* window = menu.canvasDailyRewards.get();
    // Without a window nothing is built, and no manager or timer is created either.
    if (!window) return nullptr;
    auto* root = dynamic_cast<RectTransform*>(window->transform());
    root->SetAnchors(Vector2(0, 0), Vector2(1, 1));
    root->SetOffsetMin(Vector2());
    root->SetOffsetMax(Vector2());
    // A veil over the menu that takes the touches meant for the houses.
    auto* veil = window->AddComponent<Image>();
    veil->color = Color(0.1f, 0.12f, 0.2f, 0.75f);
    auto* canvas = window->AddComponent<UICanvasDailyReward>();

    RectTransform* banner = CreateCentredRect("Banner", root, Vector2(), Vector2(600, 100));
    AddRoundedPanel(banner, BANNER, 40.0f);
    Label(Fill("Title", banner, Vector2(0.05f, 0.1f), Vector2(0.95f, 0.9f)), 44, Color::white(),
          DataManager::GetTextUI("ui_daily_rewards_title"));
    canvas->rectBanner = banner;

    RectTransform* line = CreateCentredRect("TextLine", root, Vector2(), Vector2(600, 30));
    Label(Fill("Text", line), 28, Color::white(), DataManager::GetTextUI("ui_daily_rewards_text"));
    canvas->rectTextLine = line;

    RectTransform* days = CreateCentredRect("ContainerDays", root, Vector2(), Vector2(600, 600));
    AddRoundedPanel(days, Color::white(), 28.0f);
    for (int d = 0; d < 6; ++d) {
        const int col = d % 3, row = d / 3;
        // Cards are 0.29 wide and high on a step of 0.31, filled from the top left. Day 5 has d =
        // 4, so column 1 and row 1, and covers 0.35 to 0.64 across and 0.34 to 0.63 up. The second
        // row ends at 0.34, just above the chest card's top edge at 0.32.
        const Vector2 min(0.04f + col * 0.31f, 0.96f - (row + 1) * 0.31f);
        canvas->cardsSingle.emplace_back(SingleCard(days, d + 1, min, min + Vector2(0.29f, 0.29f)));
    }
    canvas->cardCompound = ChestCard(days, Vector2(0.04f, 0.04f), Vector2(0.96f, 0.32f));
    canvas->rectContainerDays = days;

    RectTransform* claim = CreateCentredRect("ButtonClaim", root, Vector2(), Vector2(300, 80));
    canvas->imgBackgroudButton = AddRoundedPanel(claim, canvas->grey, 40.0f, true);
    auto* button = claim->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = canvas->imgBackgroudButton;
    // The manager is looked up at each click: it is created only further down, and it may be gone
    // by the time of a click.
    button->onClick.AddListener([] {
        if (DailyRewardsManager::instance) DailyRewardsManager::instance->Claim();
    });
    canvas->buttonClaim = button;
    RectTransform* claimText = Fill("Text", claim, Vector2(0.05f, 0.1f), Vector2(0.95f, 0.9f));
    Label(claimText, 40, Color::white(), DataManager::GetTextUI("ui_claim"));
    canvas->textClaim = claimText->gameObject();
    RectTransform* loader = Fill("Loader", claim, Vector2(0.4f, 0.1f), Vector2(0.6f, 0.9f));
    Picture(loader, "Pets/UI/loader");
    loader->gameObject()->SetActive(false);
    canvas->loader = loader->gameObject();
    canvas->rectButton = claim;

    RectTransform* close =
        CreateAnchoredRect("ButtonClose", root, Vector2(1, 1), Vector2(72, 72), Vector2(-20, -20), Vector2(1, 1));
    auto* closeImage = close->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(closeImage, std::string(PICTURES) + "button_close");
    closeImage->preserveAspect = true;
    auto* closeButton = close->gameObject()->AddComponent<engine::Button>();
    closeButton->targetGraphic = closeImage;
    // The listener keeps a Ref rather than the bare pointer, so that it can test whether the
    // window still exists.
    Ref<UICanvasDailyReward> windowRef(canvas);
    closeButton->onClick.AddListener([windowRef] {
        if (windowRef) windowRef->HideSectionDailyReward();
    });

    auto* audio = window->AddComponent<engine::AudioSource>();
    audio->playOnAwake = false;
    canvas->audioSourceDaily = audio;
    canvas->prize_clip_1 = engine::LoadAudioClip(std::string(SOUNDS) + "prize_1");
    canvas->prize_clip_2 = engine::LoadAudioClip(std::string(SOUNDS) + "prize_2");
    canvas->chestOpened = engine::LoadAudioClip(std::string(SOUNDS) + "chest_open");

    // The calendar's state lives beside the window, awake while the window is closed.
    GameObject* holder = GameObject::Create("DailyRewards");
    // The timer has to be there before the manager, whose Awake looks for it on this same object.
    holder->AddComponent<DailyRewardsTimer>();
    auto* manager = holder->AddComponent<DailyRewardsManager>();
    // Awake does not need the window; the manager first uses it when Start loads the calendar.
    manager->m_uICanvasDailyReward = canvas;
    return canvas;
}

void DailyRewardsBuilder::AttachGiftButton(ViewManager& view, GameObject* button) {
    // A second call for the same button stops here, so it gets no second component or glow.
    if (!button || button->GetComponent<UIButtonGifDailyReward>()) return;
    auto* gift = button->AddComponent<UIButtonGifDailyReward>();
    gift->backgroud = button->GetComponent<Image>();
    // The colour the button has at this moment is kept as its normal one, so attach it before
    // anything recolours it.
    if (gift->backgroud) gift->colorNormal = gift->backgroud->color;
    // The glow sits behind the button, one sibling before it.
    auto* rect = dynamic_cast<RectTransform*>(button->transform());
    if (rect && rect->parent()) {
        RectTransform* glow = RectTransform::Create("GlowDailyRewards", rect->parent());
        glow->SetAnchors(rect->anchorMin(), rect->anchorMax());
        glow->SetPivot(rect->pivot());
        glow->SetAnchoredPosition(rect->anchoredPosition());
        // Anchors, pivot and position are the button's own, so only the size differs: with a
        // centred pivot a 100 by 100 button gets a 112 by 112 glow, which shows 6 units on each
        // side.
        glow->SetSizeDelta(rect->sizeDelta() + Vector2(12, 12));
        AddRoundedPanel(glow, Color(1.0f, 0.93f, 0.35f, 0.85f), rect->sizeDelta().x);
        // Taking the button's index moves the button up by one: a button at 3 goes to 4 and the
        // glow stands at 3.
        glow->SetSiblingIndex(rect->GetSiblingIndex());
        glow->gameObject()->SetActive(false);
        gift->shadow = glow->gameObject();
    }
    view.buttonGifDailyReward = gift;
}

}  // namespace vandoria
