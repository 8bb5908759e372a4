/*
 * Builds the shared interface on the persistent view service. Start finds the service on its own
 * object and hands it to Attach, which adds the top bar, then creates the two banners in code and
 * finally attaches the maintenance window. Each banner builder makes an inactive root under the
 * canvas, adds its pictures and text, connects them to the message component, activates the root
 * and stores the component in the view service. Those stored pointers also tell Attach what exists
 * already, so calling it again does not build a second banner.
 */
#include "ui/SharedUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/banner/UINPCMessage.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/effects/Outline.h"
#include "ui/effects/Shadow.h"
#include "ui/topbar/TopBarBuilder.h"
#include "ui/windows/UIWindowsMaintenance.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(Outline);
ENGINE_COPYABLE(Shadow);
ENGINE_COPYABLE(SharedUI);

using namespace engine;

namespace {

constexpr float GROW_SECONDS = 0.3f;  // per unit of scale, both ways

// Both anchors get the same point, so the rectangle does not stretch with its parent and
// SetSizeDelta gives its real size. No size is set here: the caller or the banner's own layout
// must do it.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 pivot) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetPivot(pivot);
    return rt;
}

// The box hangs from the parent's centre, so the offset BannerText::SetTextRect applies later is
// measured from there. Best fit lets the text shrink or grow to the box chosen for its number of
// lines.
Text* Label(Transform* parent) {
    RectTransform* rt = Box("Text", parent, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    Text* t = rt->gameObject()->AddComponent<Text>();
    t->resizeTextForBestFit = true;
    t->raycastTarget = false;
    return t;
}

// Banners are built inactive so their settings are in place when they wake.
void BuildCompanionBanner(ViewManager& vm, Transform* canvas) {
    RectTransform* cont = Box("BannerCompanion", canvas, Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    GameObject* root = cont->gameObject();
    root->SetActive(false);
    auto* group = root->AddComponent<CanvasGroup>();
    // Anchor and pivot are the left middle, so xB is the distance from the container's left edge
    // to the banner's left end, and scaling keeps that end in place.
    RectTransform* banner = Box("Banner", cont, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    // The banner only speaks: touches go through it to what lies under (the exit button).
    auto* bannerImage = banner->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(bannerImage, "UI/Banner/banner");
    bannerImage->raycastTarget = false;
    banner->gameObject()->AddComponent<Shadow>();
    auto* anim = banner->gameObject()->AddComponent<AnimateScaleUpDown>();
    anim->fromZero = true;
    anim->secondsToTarget = GROW_SECONDS;
    anim->secondsToOrigin = GROW_SECONDS;
    Text* text = Label(banner);
    // The portrait rides on the banner's left end, so it grows and shrinks with it.
    RectTransform* circle = Box("CircleCompanion", banner, Vector2(0.0f, 0.5f), Vector2(0.5f, 0.5f));
    auto* portrait = circle->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(portrait, "UI/Banner/portrait_companion");
    portrait->raycastTarget = false;
    auto* message = root->AddComponent<UICompanionMessage>();
    message->contRect = cont;
    message->canvasGroup = group;
    message->anim = anim;
    message->circleCompanion = circle;
    message->bannerMessage = banner;
    message->textMessage = text;
    message->textRect = dynamic_cast<RectTransform*>(text->transform());
    // From here on the canvas group alone decides whether the banner is seen. The root becomes
    // active on the next line but stays hidden until ShowMessage turns the group on.
    ViewManager::TurnOffCanvasGroup(group);
    root->SetActive(true);
    vm.bannerCompanion = message;
}

void BuildNpcBanner(ViewManager& vm, Transform* canvas) {
    // Rests just below the bottom edge; the slide raises it into view.
    RectTransform* cont = Box("BannerNPC", canvas, Vector2(0.5f, 0.0f), Vector2(0.5f, 1.0f));
    GameObject* root = cont->gameObject();
    root->SetActive(false);
    auto* group = root->AddComponent<CanvasGroup>();
    RectTransform* panel = Box("Panel", cont, Vector2(0.0f, 0.5f), Vector2(0.0f, 0.5f));
    BuiltInSprite::Apply(panel->gameObject()->AddComponent<Image>(), "UI/Banner/banner");
    Text* text = Label(panel);
    // The citizen's portrait at the panel's left end, and the pointers under it.
    RectTransform* portrait = Box("Portrait", panel, Vector2(0.0f, 0.5f), Vector2(0.5f, 0.5f));
    // This size is fixed in canvas units, unlike the panel, which UINPCMessage sizes from the
    // canvas width.
    portrait->SetSizeDelta(Vector2(56, 56));
    auto* portraitImage = portrait->gameObject()->AddComponent<Image>();
    portraitImage->raycastTarget = false;
    BuiltInSprite::Apply(portraitImage, "UI/Banner/portrait_citizen");
    auto pointer = [panel](const char* name, float x) {
        // The pivot is the pointer's top centre and the anchor lies on the panel's bottom edge, so
        // the pointer hangs below the panel: x = 0 puts it at the left corner, x = 1 at the right
        // one.
        RectTransform* rt = Box(name, panel, Vector2(x, 0.0f), Vector2(0.5f, 1.0f));
        rt->SetSizeDelta(Vector2(20, 18));
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->raycastTarget = false;
        BuiltInSprite::Apply(image, "UI/Banner/triangle");
        return rt->gameObject();
    };
    // Both pointers are created active. UINPCMessage::ChangeTriangle, reached from its Start,
    // keeps the left one and switches the right one off.
    GameObject* left = pointer("TriangleLeft", 0.0f);
    GameObject* right = pointer("TriangleRight", 1.0f);
    auto* message = root->AddComponent<UINPCMessage>();
    message->contRect = cont;
    message->canvasGroup = group;
    message->bannerMessage = panel;
    message->textMessage = text;
    message->textRect = dynamic_cast<RectTransform*>(text->transform());
    message->triangleLeft = left;
    message->triangleRight = right;
    ViewManager::TurnOffCanvasGroup(group);
    root->SetActive(true);
    vm.bannerNPC = message;
}

}  // namespace

void SharedUI::Start() {
    auto* vm = gameObject()->GetComponent<ViewManager>();
    // Only the copy registered as the instance gets the shared pieces, so a duplicate view service
    // builds nothing here.
    if (vm && ViewManager::instance == vm) Attach(*vm);
}

void SharedUI::Attach(ViewManager& vm) {
    TopBarBuilder::AttachTo(vm);
    // The top bar is handled before this test, so a view service without the canvas skips only the
    // banners and the maintenance window.
    if (!vm.canvasGeneralElementsApp) return;
    Transform* canvas = vm.canvasGeneralElementsApp->transform();
    // Banners draw under the shared windows.
    if (!vm.bannerNPC) {
        BuildNpcBanner(vm, canvas);
        vm.bannerNPC->transform()->SetAsFirstSibling();
    }
    if (!vm.bannerCompanion) {
        BuildCompanionBanner(vm, canvas);
        // This runs after the citizen banner was moved to the front of the sibling list, so when
        // both are built here the order is companion, citizen, then the windows, and the companion
        // banner draws lowest.
        vm.bannerCompanion->transform()->SetAsFirstSibling();
    }
    UIWindowsMaintenance::AttachTo(vm);
}

}  // namespace vandoria
