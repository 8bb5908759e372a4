/*
 * Assembles the Easter window's object tree and hands the window component the parts it works
 * with. Create makes the canvas, the veil and the framed panel, then two views in the same area
 * under the banner, and stores the frame, the views and the changing texts in the component's
 * fields. Small helpers place pictures, labels and buttons as fractions of their parent. Later
 * siblings draw in front, so the order of creation is also the order of layers.
 */
#include "rewards/seasons/SeasonWindowsBuilder.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "ui/buttons/UIButtonSound.h"
#include "ui/helpers/CentredRect.h"
#include "ui/helpers/ScreenCanvas.h"
#include "ui/seasons/SeasonDecorations.h"
#include "ui/seasons/UIWindowsSeasonEaster.h"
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

// Over the top bar (6), the houses menu (7) and the pet selection (9), under the banners.
constexpr int WINDOW_ORDER = 10;
constexpr const char* PICTURES = SeasonDecorations::PICTURES;
const Color INK = Color::FromBytes(0x3A, 0x3A, 0x4A);
const Color GREY = Color::FromBytes(0x8B, 0x8B, 0x8B);
const Color GOLD_INK = Color::FromBytes(0xC9, 0x8A, 0x00);

// The corners are fractions of the parent, not units: the banner's (0.05, 0.78) to (0.95, 0.97)
// covers 90% of the face's width and 19% of its height.
RectTransform* Fill(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

// Touches are off by default, so decorative pictures do not catch touches meant for what lies
// under them. MakeButton turns them on.
Image* Picture(RectTransform* r, const std::string& sprite, bool touch = false) {
    auto* img = r->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(img, sprite);
    img->preserveAspect = true;
    img->raycastTarget = touch;
    return img;
}

Text* Label(RectTransform* r, int size, Color colour, const std::string& text = "") {
    auto* t = AddBoldLabel(r, size, colour, engine::TextAnchor::MiddleCenter, 18);
    t->text = text;
    return t;
}

// A picture button with the shared touch sound; `onTouch` runs on the window.
void MakeButton(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, const std::string& sprite,
                Ref<UIWindowsSeasonEaster> window, void (UIWindowsSeasonEaster::*onTouch)()) {
    RectTransform* r = Fill(name, parent, min, max);
    Image* image = Picture(r, sprite, true);
    auto* button = r->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = image;
    Ref<UIButtonSound> sound(r->gameObject()->AddComponent<UIButtonSound>());
    // Both references are tested at touch time, since either object may be gone by then. The
    // member pointer lets one helper serve TouchGotIt and TouchRedeem.
    button->onClick.AddListener([window, onTouch, sound] {
        if (sound) sound->PlaySoundTouchButton();
        if (window) (window.get()->*onTouch)();
    });
}

// An egg picture with its count beside it: "<picture> x 7".
Text* EggCount(RectTransform* row, Vector2 min, Vector2 max) {
    // The holder is split 40/20/40 between the egg, the "x" and the number. Only the number's
    // label is returned, because it is the one part the window has to change; it reads "0" until
    // then.
    RectTransform* holder = Fill("Eggs", row, min, max);
    Picture(Fill("Egg", holder, Vector2(0, 0), Vector2(0.4f, 1)), std::string(PICTURES) + "season_egg_1");
    Label(Fill("Times", holder, Vector2(0.4f, 0.1f), Vector2(0.6f, 0.9f)), 40, GREY, "x");
    return Label(Fill("TextEggs", holder, Vector2(0.6f, 0.1f), Vector2(1, 0.9f)), 64, INK, "0");
}

}  // namespace

UIWindowsSeasonEaster* SeasonWindowsBuilder::Create(engine::Transform* parent) {
    RectTransform* root = CreateScreenCanvas(NAME, WINDOW_ORDER, parent);
    auto* window = root->gameObject()->AddComponent<UIWindowsSeasonEaster>();
    Ref<UIWindowsSeasonEaster> ref(window);

    // Made before the frame so that it lies behind it. Both are centred, so the veil reaches (6000
    // - 560) / 2 = 2720 units past the frame on the left and on the right.
    RectTransform* veil = CreateCentredRect("Veil", root, Vector2(), Vector2(6000, 6000));
    auto* veilImage = veil->gameObject()->AddComponent<Image>();
    veilImage->color = Color(0, 0, 0, 0.45f);

    RectTransform* frame = CreateCentredRect("Window", root, Vector2(), Vector2(560, 616));
    window->rectWindows = frame;
    AddRoundedPanel(frame, GREY, 40.0f, true);
    // The face is inset by 6 units on each side, which leaves the grey panel visible as a border:
    // 560 by 616 becomes 548 by 604. The corner value drops by the same 6, from 40 to 34, so the
    // border keeps its width around the corners.
    RectTransform* face = Fill("Face", frame, Vector2(0, 0), Vector2(1, 1));
    face->SetOffsetMin(Vector2(6, 6));
    face->SetOffsetMax(Vector2(-6, -6));
    AddRoundedPanel(face, Color::white(), 34.0f);

    // The banner starts at 0.78 of the face's height and the views end at 0.77, so they cannot
    // overlap; the gap is about 6 units.
    SeasonDecorations::AddBanner(Fill("Banner", face, Vector2(0.05f, 0.78f), Vector2(0.95f, 0.97f)));

    // The hunt explained: the eggs found so far, what each is worth, got it.
    RectTransform* v1 = Fill("ViewInitial", face, Vector2(0, 0), Vector2(1, 0.77f));
    window->view1 = v1->gameObject();
    // The title and the info text start empty; the window component has to fill them through these
    // fields.
    window->textTitle = Label(Fill("Title", v1, Vector2(0.06f, 0.8f), Vector2(0.94f, 0.98f)), 44, INK);
    window->textEggsCaptured = EggCount(v1, Vector2(0.3f, 0.46f), Vector2(0.7f, 0.78f));
    window->textInfo = Label(Fill("Info", v1, Vector2(0.06f, 0.27f), Vector2(0.94f, 0.45f)), 30, INK);
    MakeButton("ButtonGotIt", v1, Vector2(0.28f, 0.04f), Vector2(0.72f, 0.24f), std::string(PICTURES) + "button_got_it",
               ref, &UIWindowsSeasonEaster::TouchGotIt);

    // The rabbit caught: the eggs and their coins, redeem.
    RectTransform* v2 = Fill("ViewRedeem", face, Vector2(0, 0), Vector2(1, 0.77f));
    window->view2 = v2->gameObject();
    Picture(Fill("Rabbit", v2, Vector2(0.3f, 0.6f), Vector2(0.7f, 0.99f)), std::string(PICTURES) + "season_rabbit");
    // The row is about 504 units wide (0.92 of 548). The eggs take 0.44 of it (222), the equals
    // sign 0.10 (50) and the coins 0.46 (232), so changing one share means moving its neighbours'
    // edges too.
    RectTransform* row = Fill("Exchange", v2, Vector2(0.04f, 0.3f), Vector2(0.96f, 0.58f));
    window->textEggsCapturedV2 = EggCount(row, Vector2(0, 0), Vector2(0.44f, 1));
    Label(Fill("Equals", row, Vector2(0.44f, 0.1f), Vector2(0.54f, 0.9f)), 56, GREY, "=");
    RectTransform* coins = Fill("Coins", row, Vector2(0.54f, 0), Vector2(1, 1));
    Picture(Fill("Coin", coins, Vector2(0, 0), Vector2(0.45f, 1)), "Pets/Pet Store/Images/coins");
    window->textEggsCoins = Label(Fill("TextCoins", coins, Vector2(0.45f, 0.1f), Vector2(1, 0.9f)), 64, GOLD_INK, "0");
    MakeButton("ButtonRedeem", v2, Vector2(0.28f, 0.04f), Vector2(0.72f, 0.26f),
               std::string(PICTURES) + "button_redeem", ref, &UIWindowsSeasonEaster::TouchRedeem);

    // A child of the frame rather than of a view, so it stays whichever view is shown. It has a
    // fixed size of 72 by 72, so it is built here and not with MakeButton, which sizes by
    // fractions.
    RectTransform* exit =
        CreateAnchoredRect("ButtonExit", frame, Vector2(1, 1), Vector2(72, 72), Vector2(12, 12), Vector2(1, 1));
    auto* exitImage = exit->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(exitImage, "DailyRewards/Images/button_close");
    exitImage->preserveAspect = true;
    auto* exitButton = exit->gameObject()->AddComponent<engine::Button>();
    exitButton->targetGraphic = exitImage;
    exitButton->onClick.AddListener([ref] {
        if (ref) ref->TouchExit();
    });

    // Eggs on either side of the window, tilting and turning.
    SeasonDecorations::AddElements(frame, {{-0.06f, 0.2f}, {-0.04f, 0.62f}, {1.06f, 0.3f}, {1.04f, 0.72f}}, 110.0f);
    // Both views fill the same area, so one has to be off; the window starts on the explanation.
    v2->gameObject()->SetActive(false);
    return window;
}

}  // namespace vandoria
