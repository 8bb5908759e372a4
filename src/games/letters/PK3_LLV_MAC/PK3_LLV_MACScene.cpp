/*
 * Builds the letter-monster scene in code: the camera, the table, the letter carousel, the two
 * hidden templates and the sounds, then hands references to them to one PK3_LLV_MAC component. Box
 * and Picture are the small helpers behind the hand-placed UI parts, and CardTemplate and
 * BarStarTemplate use them to make inactive models. Build keeps the object holding the game
 * inactive while it fills in the references and switches it on as its last step. The sizes and
 * views come from the constants in PK3_LLV_MACScene, so the layout and the camera positions are
 * tuned there.
 */
#include "games/letters/PK3_LLV_MAC/PK3_LLV_MACScene.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/RatioFitter.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "games/letters/PK3_LLV_MAC/MacTemplates.h"
#include "games/letters/PK3_LLV_MAC/PK3_LLV_MAC.h"
#include "ui/buttons/UIButtonSound.h"
#include "ui/helpers/UIInfiniteScrollSiblingsStarter.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

namespace {

constexpr const char* UI = "AssetBundle/PK3_LLV_MAC/ui/";

// Makes a rect from its anchors. With both anchors on one point, size is the real size; with the
// anchors apart, size is added to the stretched area, so a zero size fills exactly the anchored
// fraction of the parent.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchorMin, Vector2 anchorMax, Vector2 at,
                   Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    return rt;
}

// Adds the image and returns it, so that callers can go on to change it, for example to turn off
// raycastTarget. The tint is set after the sprite is applied.
Image* Picture(RectTransform* rt, const std::string& sprite, Color color = Color::white()) {
    auto* img = rt->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(img, UI + sprite);
    img->color = color;
    return img;
}

// One letter card: white rounded background with a shadow, an inner panel with an
// outline, the letter's picture, three stars under it.
GameObject* CardTemplate(Transform* parent, RectTransform* canvas) {
    // The width follows from the height: 320 * 0.8 = 256.
    const float h = PK3_LLV_MACScene::CARD_HEIGHT, w = h * PK3_LLV_MACScene::CARD_RATIO;
    RectTransform* card = Box("CardModel", parent, Vector2(0, 0.5f), Vector2(0, 0.5f), Vector2(0, 0), Vector2(w, h));
    // The model stays inactive while it is assembled and afterwards; a copy of it has to be
    // activated before it shows.
    card->gameObject()->SetActive(false);
    card->gameObject()->AddComponent<Canvas>();
    card->gameObject()->AddComponent<GraphicRaycaster>();  // its own drawing order takes its own taps
    card->gameObject()->AddComponent<CanvasGroup>();
    auto* fitter = card->gameObject()->AddComponent<AspectRatioFitter>();
    // Mode None keeps the fitter from resizing the card, so the 256 by 320 set above holds until
    // another mode is chosen through item->fitter.
    fitter->SetAspectMode(AspectRatioFitter::AspectMode::None);
    fitter->SetAspectRatio(PK3_LLV_MACScene::CARD_RATIO);
    Image* bg = Picture(card, "card", Color::FromBytes(0xEE, 0xEE, 0xEE));
    auto* shadow = card->gameObject()->AddComponent<Shadow>();
    // The shadow and the outline start fully transparent. Their visible colours are handed to the
    // card item below as shadowColor and outlineColor.
    shadow->effectColor = Color(0, 0, 0, 0);
    RectTransform* inner = Box("Internal", card, Vector2(0.06f, 0.2f), Vector2(0.94f, 0.95f), Vector2(0, 0),
                               Vector2(0, 0));
    Image* innerBg = Picture(inner, "card", Color::FromBytes(0xEE, 0xEE, 0xEE));
    // The inner panel, the icon and the stars ignore raycasts, so a tap anywhere on the card lands
    // on its background.
    innerBg->raycastTarget = false;
    auto* outline = inner->gameObject()->AddComponent<Outline>();
    outline->effectColor = Color(0, 0, 0, 0);
    RectTransform* icon =
        Box("Icon", inner, Vector2(0.08f, 0.06f), Vector2(0.92f, 0.94f), Vector2(0, 0), Vector2(0, 0));
    auto* iconImg = icon->gameObject()->AddComponent<Image>();
    iconImg->preserveAspect = true;
    iconImg->raycastTarget = false;
    // Added last, once the parts it refers to exist; the stars follow in the loop below.
    auto* item = card->gameObject()->AddComponent<MenuCardItem>();
    item->backgroundImage = bg;
    item->internalBackgroundImage = innerBg;
    item->internalOutline = outline;
    item->cardShadow = shadow;
    item->activeColor = Color::white();
    item->inactiveColor = Color::FromBytes(0xEE, 0xEE, 0xEE);
    item->outlineColor = Color::FromBytes(0xFF, 0x49, 0x53);
    item->shadowColor = Color(0, 0, 0, 0.35f);
    item->iconImage = iconImg;
    item->cvParent = canvas;
    item->fitter = fitter;
    // Pointers to the three star fields let the loop fill star1 to star3 by index.
    Ref<Image>* stars[3] = {&item->star1, &item->star2, &item->star3};
    for (int i = 0; i < 3; ++i) {
        // The star centres fall at 0.25, 0.5 and 0.75 of the card's width, a tenth of the way up
        // and below the inner panel, which begins at 0.2. Each star is 0.22 * 256, about 56 units,
        // and the centres are 64 apart, so they do not touch.
        RectTransform* s = Box("Star" + std::to_string(i + 1), card, Vector2(0.25f + 0.25f * i, 0.1f),
                               Vector2(0.25f + 0.25f * i, 0.1f), Vector2(0, 0), Vector2(0.22f * w, 0.22f * w));
        Image* img = Picture(s, "card_star", Color::FromBytes(0xC8, 0xC8, 0xC8));
        img->raycastTarget = false;
        *stars[i] = img;
    }
    return card->gameObject();
}

// A bar star: its frame (with a fader) and the star inside, "Image".
GameObject* BarStarTemplate(Transform* parent) {
    RectTransform* frame = Box("StarModel", parent, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f), Vector2(0, 0),
                               Vector2(40, 40));
    frame->gameObject()->SetActive(false);
    Picture(frame, "bar_star_frame", Color(1, 1, 1, 0.25f))->raycastTarget = false;
    frame->gameObject()->AddComponent<CanvasGroup>();
    frame->gameObject()->AddComponent<FadingUI>();
    // The star sits inside its frame with a 15 percent margin on every side. It is a separate
    // child, so it can be recoloured without changing the frame.
    RectTransform* star = Box("Image", frame, Vector2(0.15f, 0.15f), Vector2(0.85f, 0.85f), Vector2(0, 0),
                              Vector2(0, 0));
    Picture(star, "card_star", Color(0, 0, 0, 0.25f))->raycastTarget = false;
    return frame->gameObject();
}

}  // namespace

void PK3_LLV_MACScene::Build(Scene) {
    MacTemplates::Register();
    ActivityScene parts = ActivitySceneBuilder::Build();
    Camera* camera = parts.camera.get();
    camera->orthographic = true;
    camera->orthographicSize = CAMERA_SIZE;
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color::FromBytes(0xCF, 0xEF, 0xFB);
    // The two views are 13 units apart in height and the camera sees 5 units up and down: the
    // table view covers y from -6 to 4 and the menu view from 7 to 17, so neither shows in the
    // other.
    camera->transform()->SetPosition(MENU_VIEW);
    auto* music = camera->gameObject()->AddComponent<AudioSource>();
    music->loop = true;
    music->volume = 0.4f;
    auto* positions = camera->gameObject()->AddComponent<CameraPositions>();
    // The order matters: index 0 is the table and index 1 the menu. The sizes list below has the
    // same order, and sizeIndex 1 matches the menu start.
    positions->positions = {TABLE_VIEW, MENU_VIEW};
    positions->cameraPosition = CAMERA_POSITION::CAMERA_POSITION_2;  // the game starts on the menu
    auto* sizes = camera->gameObject()->AddComponent<CameraOrthographicSizes>();
    // Both views use the same size, so moving between them does not zoom.
    sizes->sizes = {CAMERA_SIZE, CAMERA_SIZE};
    sizes->sizeIndex = 1;

    GameObject* holder = GameObject::Create(PK3_LLV_MAC::CODE);
    holder->SetActive(false);  // its references first, then its creation step
    auto* g = holder->AddComponent<PK3_LLV_MAC>();
    ActivitySceneBuilder::Attach(*g, parts);
    g->cam = camera;
    g->cameraPositions = positions;
    g->orthographicSizes = sizes;
    g->audioSource = music;
    g->banner = parts.banner;

    // The table: the world, the cookie area above the monster.
    GameObject* world = GameObject::Create("World");
    g->world = world->transform();
    GameObject* area = GameObject::Create("CookiesSpace", world->transform());
    area->transform()->SetPosition(COOKIES_AREA);
    // The scale of this empty object is the size of the cookie area. The width of 10 is only a
    // starting value, since CalculateCookiesSpaceBounds replaces it from the screen width; the
    // height stays, which gives y from 1.1 to 3.1 around the centre at 2.1.
    area->transform()->localScale = Vector3(10.0f, COOKIES_AREA_HEIGHT, 1.0f);
    g->cookiesSpace = area->transform();
    // CreateCookies picks between these two fonts by round, and at random on level 3.
    g->normalCookieFont = "DejaVuSans-Bold";
    g->calligraphyCookieFont = "DejaVuSerif-BoldItalic";

    // The letter menu: a carousel across the middle of the screen, faded out until it starts.
    Transform* canvas = parts.canvasRect.get();
    RectTransform* menu = RectTransform::CreateFilling("LettersMenu", canvas, Vector2(0, 0.2f), Vector2(1, 0.85f));
    menu->gameObject()->AddComponent<Image>()->color = Color(1, 1, 1, 0);  // takes drags between cards
    menu->gameObject()->AddComponent<CanvasGroup>();
    auto* fading = menu->gameObject()->AddComponent<FadingUI>();
    fading->initAlpha = 0.0f;
    auto* scroll = menu->gameObject()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    RectTransform* content = RectTransform::Create("Content", menu);
    content->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
    // Pivot and anchors lie on the left edge, so the strip grows to the right as the size fitter
    // widens it for more cards.
    content->SetPivot(Vector2(0, 0.5f));
    content->SetSizeDelta(Vector2(0, CARD_HEIGHT));
    content->SetAnchoredPosition(Vector2(0, 0));
    auto* layout = content->gameObject()->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = CARD_SPACING;
    // The layout only places the cards in a row. It neither sizes nor stretches them, so each
    // keeps the size it got from the template.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->childAlignment = TextAnchor::MiddleLeft;
    content->gameObject()->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    scroll->content = content;
    auto* snap = menu->gameObject()->AddComponent<ScrollRectSnap>();
    snap->itemMaxScale = 1.25f;
    snap->SetEnabled(false);  // on once the cards exist
    auto* starter = menu->gameObject()->AddComponent<UIInfiniteScrollSiblingsStarter>();
    starter->initByUser = true;
    starter->canvas = parts.canvasRect;
    starter->scrollRect = scroll;
    g->lettersMenu = snap;
    g->lettersMenuFading = fading;
    // The model hangs under the canvas and not under Content, so it never takes a place in the
    // carousel's row.
    g->cardModel = CardTemplate(canvas, parts.canvasRect.get());

    // The back button, top left: an arrow on a white disc.
    RectTransform* back = Box("BackButton", canvas, Vector2(0, 1), Vector2(0, 1), Vector2(70, -64), Vector2(96, 96));
    Picture(back, "back_button");
    auto* button = back->gameObject()->AddComponent<Button>();
    // The source stays silent until something plays it.
    back->gameObject()->AddComponent<AudioSource>()->playOnAwake = false;
    back->gameObject()->AddComponent<UIButtonSound>();
    g->backBtn = button;

    // The bar-star template and the three star sounds.
    g->starModel = BarStarTemplate(holder->transform());
    Ref<AudioSource>* sources[3] = {&g->star1AudioSrc, &g->star2AudioSrc, &g->star3AudioSrc};
    for (int i = 0; i < 3; ++i) {
        GameObject* s = GameObject::Create("StarSound" + std::to_string(i + 1), holder->transform());
        auto* src = s->AddComponent<AudioSource>();
        src->playOnAwake = false;
        *sources[i] = src;
    }
    // Must stay last: switching the holder on lets the game component start, and by then the
    // references set above have to be in place.
    holder->SetActive(true);
}

}  // namespace vandoria
