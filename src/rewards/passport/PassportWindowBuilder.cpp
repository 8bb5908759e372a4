/*
 * Builds the passport window and the travel page in code, and wires the parts into the components
 * that run them. Attach fills the window once with a grid: two scrolling tab views, a top banner
 * with tabs and back arrow, and hidden templates for rows, banners and books. It also registers
 * BuildTravelView, which makes the full-screen booklet page when that template is asked for. Both
 * share the helpers, so a book looks alike in the grid and on the page. Siblings are drawn in
 * creation order, which makes the order of the calls part of the look.
 */
#include "rewards/passport/PassportWindowBuilder.h"

#include <functional>
#include <string>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/RatioFitter.h"

#include "activity/finish/widgets/UIPassportBookActivity.h"
#include "core/view/ViewManager.h"
#include "rewards/passport/UIPassportBannerTitle.h"
#include "rewards/passport/UIPassportBookStory.h"
#include "rewards/passport/UIPassportBookTravelView.h"
#include "rewards/passport/UIPassportConsumed.h"
#include "rewards/passport/UIPassportGrid.h"
#include "rewards/passport/UIPassportRowActivities.h"
#include "rewards/passport/UIPassportTab.h"
#include "ui/helpers/CentredRect.h"
#include "ui/helpers/ScreenCanvas.h"
#include "ui/images/UIImageDownload.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::RectTransform;
using engine::Ref;
using engine::RoundedImage;
using engine::Text;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* STAR_SHAPE = "Activity/Finish/star_shape";
constexpr const char* STAR_FILL = "Activity/Finish/star_fill";
constexpr const char* BACK_ARROW = "UI/TopBar/icon_back_arrow";
constexpr const char* SOUNDS = "Passports/Sounds/";
constexpr const char* PICTURES = "Passports/";

const Color INK(0.23f, 0.23f, 0.29f, 1.0f);
const Color GREY(0.545f, 0.545f, 0.545f, 1.0f);
const Color PAPER(1.0f, 0.98f, 0.93f, 1.0f);
const Color BLANK(0.9f, 0.9f, 0.9f, 1.0f);
const Color SKY(0.196f, 0.796f, 0.957f, 1.0f);
const Color NAVY(0.16f, 0.27f, 0.55f, 1.0f);
// Fully transparent, yet still an image: the touch and scroll surfaces need a graphic to receive
// the pointer.
const Color CLEAR(1, 1, 1, 0);

RectTransform* Fill(const std::string& name, RectTransform* parent, Vector2 min = Vector2(0, 0),
                    Vector2 max = Vector2(1, 1)) {
    return RectTransform::CreateFilling(name, parent, min, max);
}

// A rounded panel with a darker outline under it (the outline drawn first).
RoundedImage* Outlined(const std::string& name, RectTransform* parent, Vector2 min, Vector2 max, Color colour,
                       Color outline, float radius, float border) {
    // The larger radius keeps the two curves parallel: a face of radius 14 with a border of 4 sits
    // in an outline of radius 18.
    RectTransform* edge = Fill(name + "Outline", parent, min, max);
    AddRoundedPanel(edge, outline, radius + border);
    RectTransform* face = Fill(name, edge);
    face->SetOffsetMin(Vector2(border, border));
    face->SetOffsetMax(Vector2(-border, -border));
    // The face is returned, not the outline; the face's parent is the outline's object, which
    // BookLook relies on.
    return AddRoundedPanel(face, colour, radius);
}

Image* Picture(RectTransform* r, const std::string& sprite, Color colour = Color::white()) {
    auto* img = r->gameObject()->AddComponent<Image>();
    // An empty name leaves the image without a sprite, for slots whose picture is not known yet.
    if (!sprite.empty()) BuiltInSprite::Apply(img, sprite);
    img->preserveAspect = true;
    img->color = colour;
    // Decorations let touches through to the button or scroll surface beneath them.
    img->raycastTarget = false;
    return img;
}

Text* Label(RectTransform* r, int size, Color colour, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    return AddBoldLabel(r, size, colour, align, 10);
}

// Three star slots along the bottom of `parent`, each "Shape" with a "Filling", hidden.
std::vector<Ref<GameObject>> Stars(RectTransform* parent, Vector2 min, Vector2 max) {
    RectTransform* row = Fill("Stars", parent, min, max);
    std::vector<Ref<GameObject>> stars;
    for (int i = 0; i < 3; ++i) {
        // Each slot is a third of the row less 0.02 at either side: the second runs from about
        // 0.353 to 0.647.
        RectTransform* star = Fill("Star" + std::to_string(i + 1), row, Vector2(i / 3.0f + 0.02f, 0.0f),
                                   Vector2((i + 1) / 3.0f - 0.02f, 1.0f));
        RectTransform* shape = Fill("Shape", star);
        Picture(shape, STAR_SHAPE);
        RectTransform* filling = Fill("Filling", shape);
        Picture(filling, STAR_FILL, Color(1, 0.8823529f, 0.3921569f, 1));
        star->gameObject()->SetActive(false);
        // The star's own root is handed out, so switching one object shows or hides shape and
        // filling together.
        stars.emplace_back(star->gameObject());
    }
    return stars;
}

// The book's look: a blank cover, and a played one (tinted cover, spine, icon).
struct BookParts {
    RoundedImage* cover = nullptr;
    Image* icon = nullptr;
    GameObject* played = nullptr;
    GameObject* empty = nullptr;
    RectTransform* face = nullptr;
};

BookParts BookLook(RectTransform* root, Vector2 min, Vector2 max, float radius, const std::string& emptyIcon = "") {
    BookParts p;
    RoundedImage* blank = Outlined("CoverEmpty", root, min, max, BLANK, GREY, radius, 4.0f);
    // Takes the outline, the parent of the returned face, so that hiding the blank cover leaves no
    // empty border behind.
    p.empty = blank->transform()->parent()->gameObject();
    // A faint picture says there is a book still to win.
    if (!emptyIcon.empty())
        Picture(Fill("Hint", blank->rectTransform(), Vector2(0.25f, 0.3f), Vector2(0.75f, 0.7f)), emptyIcon,
                Color(1, 1, 1, 0.45f));
    // Starts with the played look shown; a caller that gets both objects must switch them as a
    // pair or the two covers overlap.
    p.empty->SetActive(false);
    RectTransform* playedRoot = Fill("CoverPlayed", root, min, max);
    p.played = playedRoot->gameObject();
    p.cover = Outlined("Cover", playedRoot, Vector2(0, 0), Vector2(1, 1), Color::white(), Color(0, 0, 0, 0.35f), radius,
                       4.0f);
    // Made after the cover so that it darkens the cover's left 12 percent; callers keep their main
    // icons right of it, from 0.2 on.
    RectTransform* spine = Fill("Spine", playedRoot, Vector2(0.0f, 0.0f), Vector2(0.12f, 1.0f));
    AddRoundedPanel(spine, Color(0, 0, 0, 0.18f), radius);
    // Anything placed on this root goes with the played look; anything placed on the book's own
    // root stays with either look.
    p.face = playedRoot;
    return p;
}

GameObject* ActivityBookTemplate(RectTransform* parent) {
    RectTransform* root = CreateAnchoredRect("BookActivity", parent, Vector2(0, 0.5f), Vector2(200, 200), Vector2());
    GameObject* go = root->gameObject();
    // The button's touch area is the whole root, not just the drawn cover, which takes up only
    // part of it.
    auto* touch = go->AddComponent<Image>();
    touch->color = CLEAR;
    auto* book = go->AddComponent<UIPassportBookActivity>();
    book->canvasGroup = go->AddComponent<engine::CanvasGroup>();
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = touch;
    BookParts p = BookLook(root, Vector2(0.12f, 0.04f), Vector2(0.88f, 0.96f), 14.0f, STAR_SHAPE);
    book->coverBackground = p.cover;
    book->coverPlayed = p.played;
    book->coverEmpty = p.empty;
    RectTransform* icon = Fill("Icon", p.face, Vector2(0.2f, 0.36f), Vector2(0.92f, 0.92f));
    book->icon = Picture(icon, "");
    // On the root and made after the covers, so the stars are drawn over whichever look is
    // showing.
    book->stars = Stars(root, Vector2(0.18f, 0.06f), Vector2(0.86f, 0.3f));
    book->starsSound = engine::LoadAudioClip(std::string(SOUNDS) + "star");
    return go;
}

GameObject* StoryBookTemplate(RectTransform* parent) {
    RectTransform* root = CreateAnchoredRect("BookStory", parent, Vector2(0.5f, 0.5f), Vector2(300, 300), Vector2());
    GameObject* go = root->gameObject();
    auto* touch = go->AddComponent<Image>();
    touch->color = CLEAR;
    auto* book = go->AddComponent<UIPassportBookStory>();
    auto* button = go->AddComponent<engine::Button>();
    button->targetGraphic = touch;
    // Leaves the lowest 16 percent free for the name, which takes up to 0.14.
    BookParts p = BookLook(root, Vector2(0.14f, 0.16f), Vector2(0.86f, 0.98f), 18.0f,
                           std::string(PICTURES) + "story_cover_blank");
    book->coverBackground = p.cover;
    book->coverPlayed = p.played;
    book->coverEmpty = p.empty;
    RectTransform* icon = Fill("Icon", p.face, Vector2(0.2f, 0.32f), Vector2(0.92f, 0.94f));
    // The blank cover fills the slot from the start, since the downloader attached below is given
    // this same image.
    book->icon = Picture(icon, std::string(PICTURES) + "story_cover_blank");
    auto* download = icon->gameObject()->AddComponent<UIImageDownload>();
    download->imageView = book->icon;
    book->iconIntelligence = Picture(Fill("IconIntelligence", p.face, Vector2(0.02f, 0.8f), Vector2(0.22f, 0.98f)), "");
    // Parented to the root, so the name stays readable when the played cover is hidden.
    book->nameIntelligence = Label(Fill("NameIntelligence", root, Vector2(0.1f, 0.0f), Vector2(0.9f, 0.14f)), 22, INK);
    // Unlike an activity book's, these stars sit on the played face and vanish with it.
    book->stars = Stars(p.face, Vector2(0.24f, 0.04f), Vector2(0.9f, 0.28f));
    return go;
}

GameObject* BannerTemplate(RectTransform* parent) {
    // Corner and pivot are both top-left, so a position set later is that of the banner's top-left
    // corner.
    RectTransform* root = CreateAnchoredRect("Banner", parent, Vector2(0, 1), Vector2(360, 60), Vector2(), Vector2(0, 1));
    auto* banner = root->gameObject()->AddComponent<UIPassportBannerTitle>();
    AddRoundedPanel(root, Color(0.93f, 0.95f, 0.98f, 1.0f), 30.0f);
    RectTransform* icon = Fill("Icon", root, Vector2(0.03f, 0.1f), Vector2(0.17f, 0.9f));
    banner->icon = Picture(icon, "");
    banner->name =
        Label(Fill("Name", root, Vector2(0.19f, 0.1f), Vector2(0.97f, 0.9f)), 30, INK, engine::TextAnchor::MiddleLeft);
    return root->gameObject();
}

// A scroll area with a clear touch surface, clipped to its rectangle, and its content.
engine::ScrollRect* Scroll(RectTransform* area, RectTransform* content, bool horizontal) {
    auto* surface = area->gameObject()->AddComponent<Image>();
    surface->color = CLEAR;
    area->gameObject()->AddComponent<engine::RectMask2D>();
    auto* scroll = area->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = horizontal;
    // Exactly one axis moves, so a sideways row inside a vertical tab view never scrolls its own
    // content up or down.
    scroll->vertical = !horizontal;
    scroll->movementType = engine::ScrollRect::MovementType::Clamped;
    return scroll;
}

GameObject* RowActivityTemplate(RectTransform* parent) {
    // Anchored at the content's top-left corner: the banner's local position counts from it.
    RectTransform* root = CreateAnchoredRect("RowActivity", parent, Vector2(0, 1), Vector2(600, 300), Vector2(), Vector2(0, 1));
    auto* row = root->gameObject()->AddComponent<UIPassportRowActivities>();
    // The top fifth stays free: at the template's height of 300 that is 60, the height of the
    // banner template.
    RectTransform* area = Fill("ScrollBooks", root, Vector2(0.0f, 0.0f), Vector2(1.0f, 0.8f));
    // Pivoted on the left edge, so a wider content grows to the right and the first book stays in
    // place.
    RectTransform* content =
        CreateAnchoredRect("ContentBooks", area, Vector2(0, 0.5f), Vector2(600, 200), Vector2(), Vector2(0, 0.5f));
    Scroll(area, content, true);
    row->rectScrollBooks = area;
    row->contentScrollBooks = content;
    return root->gameObject();
}

GameObject* RowStoryTemplate(RectTransform* parent) {
    return CreateAnchoredRect("RowStory", parent, Vector2(0, 1), Vector2(600, 300), Vector2(), Vector2(0, 1))->gameObject();
}

// One tab: a rounded background with a picture that says what it holds.
UIPassportTab* Tab(const std::string& name, RectTransform* banner, UIPassportGrid* grid, UIPassportTab::CASE_TAB kind,
                   const std::string& sprite) {
    RectTransform* r = CreateAnchoredRect(name, banner, Vector2(0, 0.5f), Vector2(120, 50), Vector2(), Vector2(0, 0.5f));
    RoundedImage* bg = AddRoundedPanel(r, Color::white(), 16.0f, true);
    auto* tab = r->gameObject()->AddComponent<UIPassportTab>();
    tab->backgroundTab = bg;
    tab->colorSelected = Color::white();
    tab->colorNormal = Color(0.55f, 0.78f, 0.93f, 1.0f);
    tab->uiPassportGrid = grid;
    tab->caseTab = kind;
    Picture(Fill("Icon", r, Vector2(0.3f, 0.12f), Vector2(0.7f, 0.88f)), sprite);
    auto* button = r->gameObject()->AddComponent<engine::Button>();
    button->targetGraphic = bg;
    // The listener keeps a Ref and tests it, so a click with no tab behind it does nothing.
    Ref<UIPassportTab> target(tab);
    button->onClick.AddListener([target] {
        if (target) target->TouchTab();
    });
    return tab;
}

// A tab view: its canvas group, the scroll area (anchored at the bottom) and its content.
void TabView(const std::string& name, RectTransform* root, Ref<engine::CanvasGroup>& group, Ref<RectTransform>& area,
             Ref<RectTransform>& content) {
    // Anchored and pivoted at the bottom, so changing the height moves only the top edge, towards
    // the banner.
    RectTransform* a = CreateAnchoredRect(name, root, Vector2(0.5f, 0), Vector2(600, 600), Vector2(), Vector2(0.5f, 0));
    group = a->gameObject()->AddComponent<engine::CanvasGroup>();
    // Hangs from the area's top: added rows lengthen it downwards and the view opens at the first
    // one.
    RectTransform* c = CreateAnchoredRect("Content", a, Vector2(0.5f, 1), Vector2(600, 600), Vector2(), Vector2(0.5f, 1));
    Scroll(a, c, false);
    area = a;
    content = c;
}

// Gives BuildTravelView the signature that Register expects; the template argument plays no part.
GameObject* BuildTravel(const engine::ObjectTemplate&) { return PassportWindowBuilder::BuildTravelView(); }

}  // namespace

UIPassportGrid* PassportWindowBuilder::Attach(ViewManager& view) {
    // Comes before the window is looked up, so the travel page can be made even when there is no
    // window; the check keeps a second Attach from registering it again.
    if (!engine::ObjectTemplates::Has(PassportTravelViewLink::PASSPORT_TRAVEL_VIEW))
        engine::ObjectTemplates::Register(PassportTravelViewLink::PASSPORT_TRAVEL_VIEW, BuildTravel);
    RectTransform* window = view.windowsPassport.get();
    if (!window) return nullptr;
    // A second call gets the grid already there instead of stacking another one over it.
    if (auto* grid = window->gameObject()->GetComponentInChildren<UIPassportGrid>(true)) return grid;

    RectTransform* root = Fill("PassportGrid", window);
    auto* grid = root->gameObject()->AddComponent<UIPassportGrid>();
    TabView("ScrollGames", root, grid->canvasGroupGames, grid->rectScrollTabGame, grid->contentScrollTabGames);
    TabView("ScrollStories", root, grid->canvasGroupStories, grid->rectScrollTabStories, grid->contentScrollTabStories);

    // Made after the tab views, so it is drawn over rows that reach under it.
    RectTransform* banner = CreateAnchoredRect("TopBanner", root, Vector2(0.5f, 1), Vector2(600, 80), Vector2(), Vector2(0.5f, 1));
    AddRoundedPanel(banner, SKY, 24.0f);
    grid->rectTopBanner = banner;
    grid->tabs.emplace_back(
        Tab("TabGames", banner, grid, UIPassportTab::CASE_TAB::GAMES, std::string(PICTURES) + "tab_games"));
    grid->tabs.emplace_back(
        Tab("TabStories", banner, grid, UIPassportTab::CASE_TAB::STORIES, std::string(PICTURES) + "tab_stories"));
    // lastTabOpen, the tabs' colours and the visible view must agree: all three start on games.
    grid->lastTabOpen = grid->tabs.front();
    grid->tabs.back()->SetUnselected();
    grid->tabs.front()->SetSelected();
    grid->ShowTabView(grid->canvasGroupStories.get(), false);

    // One inactive parent hides all five templates while each keeps its own active flag, so a copy
    // placed under a visible parent shows without being switched on.
    RectTransform* templates = Fill("Templates", root);
    grid->passportRowActivity = RowActivityTemplate(templates);
    grid->passportRowStory = RowStoryTemplate(templates);
    grid->passportBanner = BannerTemplate(templates);
    grid->passportBookActivity = ActivityBookTemplate(templates);
    grid->passportBookStory = StoryBookTemplate(templates);
    templates->gameObject()->SetActive(false);

    // The window's button is the grid's back arrow, at the banner's left.
    if (engine::Button* back = view.buttonWindowsPassport.get()) {
        // Drops whatever the button did before, so a press only reaches the grid.
        back->onClick.RemoveAllListeners();
        Ref<UIPassportGrid> target(grid);
        back->onClick.AddListener([target] {
            if (target) target->TouchBack();
        });
        if (auto* r = dynamic_cast<RectTransform*>(back->transform())) {
            // Reparented first because the anchors, pivot and position set next are relative to
            // the new parent; passing false skips keeping the old place on screen.
            r->SetParent(banner, false);
            r->SetAnchors(Vector2(0, 0.5f), Vector2(0, 0.5f));
            r->SetPivot(Vector2(0, 0.5f));
            r->SetSizeDelta(Vector2(64, 64));
            r->SetAnchoredPosition(Vector2(12, 0));
            // The arrow replaces any caption the button had; the captions are hidden, not
            // destroyed.
            for (auto* label : back->gameObject()->GetComponentsInChildren<Text>(true))
                label->gameObject()->SetActive(false);
            Picture(Fill("Arrow", r, Vector2(0.2f, 0.2f), Vector2(0.8f, 0.8f)), BACK_ARROW);
        }
    }
    return grid;
}

GameObject* PassportWindowBuilder::BuildTravelView() {
    RectTransform* canvas = CreateScreenCanvas(PassportTravelViewLink::PASSPORT_TRAVEL_VIEW, 40);
    GameObject* go = canvas->gameObject();
    auto* page = go->AddComponent<UIPassportConsumed>();
    go->AddComponent<engine::AudioSource>()->playOnAwake = false;
    page->stampClip = engine::LoadAudioClip(std::string(SOUNDS) + "stamp");
    // A bigger booklet than the tables' default: the page is read by children.
    page->anchorMin = {Vector2(0.5f, -0.5f), Vector2(0.5f, 0.16f)};
    // Both places are 0.45 of the screen high, so going from one to the other keeps the size. The
    // first ends at -0.05, wholly below the screen; the second spans 0.16 to 0.61.
    page->anchorMax = {Vector2(0.5f, -0.05f), Vector2(0.5f, 0.61f)};

    // The backdrop is wider than any screen, so it still covers it once narrowed by the
    // camera's aspect; it takes every touch while shown.
    RectTransform* backdrop = CreateAnchoredRect("Background", canvas, Vector2(0.5f, 0.5f), Vector2(6000, 6000), Vector2());
    AddRoundedPanel(backdrop, Color(0.1f, 0.14f, 0.3f, 0.85f), 0.0f, true);
    page->background = backdrop;

    // Backdrop, glow, shadow and booklet are made in this order so that each is drawn over the one
    // before.
    RectTransform* glow = CreateAnchoredRect("Glow", canvas, Vector2(0.5f, 0.4f), Vector2(300, 300), Vector2());
    auto* glowImage = AddRoundedPanel(glow, Color(1.0f, 0.93f, 0.6f, 0.55f), 0.0f);
    glowImage->round = true;
    page->bgGlow = glow;

    RectTransform* shadow = CreateAnchoredRect("Shadow", canvas, Vector2(0.5f, 0.12f), Vector2(360, 40), Vector2());
    auto* shadowImage = AddRoundedPanel(shadow, Color(0, 0, 0, 0), 0.0f);
    shadowImage->round = true;
    auto* fitter = shadow->gameObject()->AddComponent<engine::AspectRatioFitter>();
    fitter->aspectMode = engine::AspectRatioFitter::AspectMode::HeightControlsWidth;
    // The height decides the width: 40 high gives 480 wide, whatever width the rectangle was
    // created with.
    fitter->SetAspectRatio(12.0f);
    page->shadow = shadow;

    // The booklet: each half is a page whose paper starts at the hinge (pivots[1].x of its
    // width from its left edge); closed, the cover and both pages lie on the right half.
    const float dpi = engine::Screen::dpi() > 0 ? engine::Screen::dpi() : 96.0f;
    // Turns pixels into units of 96 per inch: 2160 pixels at 192 dpi become 1080, so a page is
    // 0.45 of that, 486. An unknown dpi counts as 96, which also keeps the divisor above zero.
    const float screenHeight = static_cast<float>(engine::Screen::height()) * 96.0f / dpi;
    const float pageHeight = (page->anchorMax[1].y - page->anchorMin[1].y) * screenHeight;
    const float hinge = page->pivots[1].x;
    RectTransform* book = RectTransform::Create("PassportBook", canvas);
    book->SetAnchors(page->anchorMin[0], page->anchorMax[0]);
    // Each half is this width over two, and its paper takes the part from the hinge on, so the
    // paper comes out 1.2 times as wide as high: 583.2 for a height of 486. The hinge must stay
    // below 1. The height comes from the anchors, hence the 0.
    book->SetSizeDelta(Vector2(2.0f * pageHeight * 1.2f / (1.0f - hinge), 0));
    page->passportBook = book;
    const Vector2 paperMin(hinge, 0.0f), paperMax(1.0f, 1.0f);

    RectTransform* right = Fill("RightPages", book, Vector2(0.5f, 0.0f), Vector2(1.0f, 1.0f));
    Outlined("Paper", right, paperMin, paperMax, PAPER, GREY, 16.0f, 4.0f);
    page->rightPages = right;
    RectTransform* sheet = Fill("Page", right, Vector2(hinge + 0.07f, 0.06f), Vector2(0.96f, 0.94f));
    // Places are fractions of the sheet; the text column ends at 0.6 so that it clears the covers,
    // which start at 0.62.
    auto line = [&](const std::string& name, float x0, float y0, float x1, float y1, int size, Color colour) {
        return Label(Fill(name, sheet, Vector2(x0, y0), Vector2(x1, y1)), size, colour, engine::TextAnchor::MiddleLeft);
    };
    page->nameLbl = line("NameLbl", 0.0f, 0.88f, 0.6f, 1.0f, 18, GREY);
    page->nameVal = line("NameVal", 0.0f, 0.74f, 0.6f, 0.88f, 34, INK);
    page->birthdayLbl = line("BirthdayLbl", 0.0f, 0.64f, 0.6f, 0.74f, 18, GREY);
    page->birthdayVal = line("BirthdayVal", 0.0f, 0.52f, 0.6f, 0.64f, 30, INK);
    page->typeVal = line("TypeVal", 0.0f, 0.42f, 0.6f, 0.52f, 18, GREY);
    page->activityVal = line("ActivityVal", 0.0f, 0.3f, 0.6f, 0.42f, 28, NAVY);
    page->dateVal = line("DateVal", 0.0f, 0.0f, 0.4f, 0.12f, 22, INK);

    // The touched book's cover, at the page's right.
    RectTransform* covers = Fill("Covers", sheet, Vector2(0.62f, 0.3f), Vector2(1.0f, 1.0f));
    // Both covers fill the same rectangle, so the page receives each root separately to be able to
    // show one without the other.
    RectTransform* activityRoot = Fill("CoverActivity", covers);
    auto* activityCover = activityRoot->gameObject()->AddComponent<UIPassportBookActivityTravelView>();
    BookParts a = BookLook(activityRoot, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f), 12.0f);
    activityCover->coverBackground = a.cover;
    activityCover->icon = Picture(Fill("Icon", a.face, Vector2(0.2f, 0.34f), Vector2(0.92f, 0.94f)), "");
    activityCover->stars = Stars(a.face, Vector2(0.16f, 0.04f), Vector2(0.92f, 0.3f));
    page->coverActivity = activityRoot->gameObject();
    page->infoCoverActivity = activityCover;

    RectTransform* storyRoot = Fill("CoverStory", covers);
    auto* storyCover = storyRoot->gameObject()->AddComponent<UIPassportBookStoryTravelView>();
    BookParts s = BookLook(storyRoot, Vector2(0.0f, 0.14f), Vector2(1.0f, 1.0f), 12.0f);
    storyCover->coverBackground = s.cover;
    RectTransform* storyIcon = Fill("Icon", s.face, Vector2(0.2f, 0.32f), Vector2(0.92f, 0.94f));
    storyCover->icon = Picture(storyIcon, std::string(PICTURES) + "story_cover_blank");
    storyIcon->gameObject()->AddComponent<UIImageDownload>()->imageView = storyCover->icon;
    storyCover->iconIntelligence =
        Picture(Fill("IconIntelligence", s.face, Vector2(0.02f, 0.8f), Vector2(0.24f, 0.98f)), "");
    storyCover->nameIntelligence =
        Label(Fill("NameIntelligence", storyRoot, Vector2(0, 0), Vector2(1, 0.13f)), 16, INK);
    storyCover->stars = Stars(s.face, Vector2(0.2f, 0.04f), Vector2(0.92f, 0.28f));
    page->coverStory = storyRoot->gameObject();
    page->infoCoverStory = storyCover;

    // The seal, stamped last at the page's foot.
    RectTransform* seal = Fill("ApprovedSeal", sheet, Vector2(0.42f, 0.02f), Vector2(0.98f, 0.26f));
    // Transparent from the start but active, at the second of the page's scales, so the finished
    // page opens without its approval showing.
    seal->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
    seal->localScale = page->scales[1];
    Outlined("Ring", seal, Vector2(0, 0), Vector2(1, 1), Color(0.92f, 1.0f, 0.95f, 1.0f),
             Color(0.0f, 0.62f, 0.4f, 1.0f), 18.0f, 6.0f);
    page->approvedVal = Label(Fill("ApprovedVal", seal, Vector2(0.06f, 0.1f), Vector2(0.94f, 0.9f)), 30,
                              Color(0.0f, 0.55f, 0.36f, 1.0f));
    page->approvedSeal = seal;

    // The left page turns over from under the cover to lie left of the hinge: the child's
    // avatar colour is its picture.
    RectTransform* left = Fill("LeftPages", book, Vector2(0.5f, 0.0f), Vector2(1.0f, 1.0f));
    Outlined("Paper", left, Vector2(hinge + 0.04f, 0.0f), paperMax, PAPER, GREY, 16.0f, 4.0f);
    // Taken from the page's height in canvas units, so the frame is a true square, and the
    // portrait a circle, whatever the booklet's width.
    const float face = 0.62f * pageHeight;
    // Centred halfway between the hinge and the outer edge: a hinge at 0.1 would put it at 0.55.
    RectTransform* frameRect =
        CreateAnchoredRect("AvatarFrame", left, Vector2((1.0f + hinge) / 2.0f, 0.55f), Vector2(face, face), Vector2());
    AddRoundedPanel(frameRect, Color(0.85f, 0.85f, 0.85f, 1.0f), 0.0f)->round = true;
    RectTransform* avatarRect = Fill("Avatar", frameRect);
    // An inset of 6 on every side leaves the grey frame showing as a ring.
    avatarRect->SetOffsetMin(Vector2(6, 6));
    avatarRect->SetOffsetMax(Vector2(-6, -6));
    RoundedImage* avatar = AddRoundedPanel(avatarRect, Color::white(), 0.0f);
    avatar->round = true;
    page->avatar = avatar;
    // A smiling face on the avatar's colour, as on the companion's portraits.
    for (float x : {0.34f, 0.66f})
        AddRoundedPanel(Fill("Eye", avatarRect, Vector2(x - 0.06f, 0.55f), Vector2(x + 0.06f, 0.67f)), INK, 0.0f)->round = true;
    AddRoundedPanel(Fill("Mouth", avatarRect, Vector2(0.36f, 0.2f), Vector2(0.64f, 0.4f)), INK, 0.0f)->round = true;
    page->leftPages = left;

    // Last among the booklet's children, so the cover hides both pages while it is closed; right,
    // left, cover is the drawing order from back to front.
    RectTransform* front = Fill("Cover", book, Vector2(0.5f, 0.0f), Vector2(1.0f, 1.0f));
    Outlined("Leather", front, paperMin, paperMax, NAVY, Color(0.08f, 0.13f, 0.3f, 1.0f), 16.0f, 5.0f);
    RoundedImage* emblem = AddRoundedPanel(Fill("Emblem", front, Vector2(hinge + 0.22f, 0.3f), Vector2(0.84f, 0.8f)),
                                 Color(1.0f, 0.85f, 0.35f, 1.0f), 0.0f);
    emblem->round = true;
    page->cover = front;

    page->cam = engine::Camera::main();
    go->SetActive(true);
    return go;
}

}  // namespace vandoria
