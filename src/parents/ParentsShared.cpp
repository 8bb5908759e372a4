/*
 * Builds three windows in code on the view service's canvas, all starting closed: the screen-time
 * advice, the parents' gate and the country selector. Ensure is the way in; it calls a builder for
 * a slot that is still empty, so it can run again without making duplicates. A builder creates the
 * rectangles, attaches the window's component, fills that component's fields and writes it into
 * the slot last. Button callbacks hold a Ref to the component and call into it. The houses menu is
 * linked at the end, once the gate exists.
 */
#include "parents/ParentsShared.h"

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"

#include "core/view/ViewManager.h"
#include "parents/ParentsUiKit.h"
#include "parents/country/UIWindowsCountrySelector.h"
#include "parents/gate/UIParentAccessMatrix.h"
#include "parents/gate/UIParentAccessMatrixButton.h"
#include "parents/gate/UIParentsAccess.h"
#include "parents/gate/UIWindowsTimeLimitAdvice.h"
#include "ui/houses/UIMenuHouses.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;
using namespace parentsui;

namespace {

const Color SHADE(0.0f, 0.0f, 0.0f, 0.45f);
const Color PANEL = Color::white();
const Color CONTINUE = Color::FromBytes(22, 204, 144);
const Color EXIT = Color::FromBytes(139, 139, 139);
const Color OPTION = Color::FromBytes(232, 239, 250);

// Makes a controller with one layer, one Idle state and no transitions. The bool touch_incorrect
// can be set on it, but it leads to no other state.
AnimatorControllerPtr GateAnimator() {
    auto controller = std::make_shared<AnimatorController>();
    controller->name = "WindowsAccessParent";
    AnimatorControllerParameter touch;
    touch.name = "touch_incorrect";
    touch.type = AnimatorControllerParameterType::Bool;
    controller->parameters.push_back(touch);
    AnimatorControllerLayer layer;
    AnimatorState idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    controller->layers.push_back(layer);
    return controller;
}

// A full-screen shade that stops touches beneath while its group blocks them, with a white
// panel in the middle.
RectTransform* Shade(const std::string& name, Transform* canvas, CanvasGroup** group) {
    RectTransform* root = Stretch(name, canvas, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    Fill(root, SHADE, true);
    *group = ClosedGroup(root);
    RectTransform* panel = Box("Windows", root, Vector2(0.5f, 0.5f), Vector2(), Vector2(300, 240));
    Fill(panel, PANEL, true);
    // The panel is returned and the root is not, so callers reach the root through
    // panel->parent(). The group goes out through the pointer argument, which is written without a
    // check and must not be null.
    return panel;
}

// The component goes on the shade's root, while the visible parts hang from the panel with anchors
// as fractions of its 300 by 240. The clock, from 0.4 to 0.6 and 0.62 to 0.95, is therefore 60
// wide and about 79 high.
void BuildTimeLimitWindow(ViewManager& vm, Transform* canvas) {
    CanvasGroup* group = nullptr;
    RectTransform* panel = Shade("WindowsTimeLimitAdvice", canvas, &group);
    auto* window = panel->parent()->gameObject()->AddComponent<UIWindowsTimeLimitAdvice>();
    window->canvasWindowsTimeLimit = group;
    window->windowsAccessTimeLimit = panel;
    Fill(Stretch("ImgClock", panel, Vector2(0.4f, 0.62f), Vector2(0.6f, 0.95f)), Color::FromBytes(247, 206, 13))
        ->sprite = BuiltInSprite::Load("Parents/Pictures/clock");
    window->textTitle = Label(Stretch("Title", panel, Vector2(0.05f, 0.45f), Vector2(0.95f, 0.6f)));
    window->textDesc = Label(Stretch("Desc", panel, Vector2(0.05f, 0.27f), Vector2(0.95f, 0.45f)));
    // The callback outlives this function, so it holds a Ref and tests it: a touch after the
    // window is gone does nothing.
    Ref<UIWindowsTimeLimitAdvice> ref(window);
    RectTransform* button = Stretch("ButtonContinue", panel, Vector2(0.25f, 0.05f), Vector2(0.75f, 0.22f));
    MakeButton(button, CONTINUE, [ref] {
        if (ref) ref->TouchButtonContinue();
    });
    window->textContinue = Label(button);
    vm.uIWindowsTimeLimitAdvice = window;
}

// A rectangle hanging from the top centre of `parent`, placed and sized by the window.
RectTransform* Top(const std::string& name, Transform* parent) {
    RectTransform* rt = Box(name, parent, Vector2(0.5f, 1.0f), Vector2(), Vector2(100, 30));
    // Box leaves the pivot in the centre. Moved to the top edge, a y of -40 puts the rectangle's
    // top 40 below the parent's top whatever its height.
    rt->SetPivot(Vector2(0.5f, 1.0f));
    return rt;
}

// The closed group sits on the root, above both backdrop and panel, so the two appear and vanish
// together. Title, description, dropdown and button get a placeholder size of 100 by 30 from Top.
void BuildCountrySelector(ViewManager& vm, Transform* canvas) {
    RectTransform* root = Stretch("WindowsCountrySelector", canvas, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    auto* window = root->gameObject()->AddComponent<UIWindowsCountrySelector>();
    window->canvasGroup = ClosedGroup(root);
    Ref<UIWindowsCountrySelector> ref(window);
    // The backdrop is beside the window, so a touch on the window does not reach it.
    RectTransform* backdrop = Stretch("Backdrop", root, Vector2(0.0f, 0.0f), Vector2(1.0f, 1.0f));
    MakeButton(backdrop, SHADE, [ref] {
        if (ref) ref->TouchContainer();
    });
    RectTransform* panel = Box("Windows", root, Vector2(0.5f, 0.5f), Vector2(), Vector2(300, 300));
    Fill(panel, PANEL, true);
    window->rectWindows = panel;
    window->textTitle = Top("Title", panel);
    window->labelTitle = Label(window->textTitle.get());
    window->labelTitle->color = Color::FromBytes(40, 40, 40);
    window->textDescription = Top("Description", panel);
    window->labelDescription = Label(window->textDescription.get());
    window->labelDescription->color = Color::FromBytes(90, 90, 90);
    window->textDropdown = Top("CountryDropdown", panel);
    // The image takes raycasts so that the dropdown on the same object can be touched; its caption
    // does not.
    Fill(window->textDropdown.get(), OPTION, true);
    // This dropdown gets a caption and a listener here. The list of countries is a separate
    // rectangle, built further down and handed to the window.
    auto* dropdown = window->textDropdown->gameObject()->AddComponent<Dropdown>();
    dropdown->captionText = Label(window->textDropdown.get());
    dropdown->captionText->color = Color::FromBytes(40, 40, 40);
    dropdown->onValueChanged.AddListener([ref](int index) {
        if (ref) ref->DropdownChangeIndex(index);
    });
    window->dropdown = dropdown;
    window->button = Top("CountryContinue", panel);
    Button* next = MakeButton(window->button.get(), window->grey, [ref] {
        if (ref) ref->TouchButtonContinue();
    });
    // MakeButton puts the image it adds into targetGraphic, so the cast gets that same image back
    // for the window to recolour.
    window->buttonContinue = dynamic_cast<Image*>(next->targetGraphic.get());
    window->labelContinue = Label(window->button.get());
    window->labelContinue->color = Color::FromBytes(40, 40, 40);
    // The open list, over the rest of the window.
    RectTransform* list = Top("CountryList", panel);
    Fill(list, Color::FromBytes(200, 208, 220), true);
    // The list is both the mask and the scroll viewport, so the content is clipped to the same
    // rectangle it scrolls in.
    list->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = Box("Content", list, Vector2(0.5f, 1.0f), Vector2(), Vector2(100, 30));
    // With the pivot at the top, content that grows taller extends downwards and its first entry
    // stays in place.
    content->SetPivot(Vector2(0.5f, 1.0f));
    auto* scroll = list->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = list;
    scroll->horizontal = false;
    // Clamped movement without inertia stops the list at its ends and as soon as the drag ends.
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->inertia = false;
    window->listPanel = list;
    window->listContent = content;
    // Starts inactive apart from the window's group, so opening the window does not open the list
    // with it.
    list->gameObject()->SetActive(false);
    vm.uIWindowsCountrySelector = window;
}

// Gate and matrix refer to each other: the gate is on the shade's root, the matrix on the panel.
// The animator is on the panel too, so it acts on the panel and not on the shade.
void BuildGate(ViewManager& vm, Transform* canvas) {
    CanvasGroup* group = nullptr;
    RectTransform* panel = Shade("WindowsAccessParent", canvas, &group);
    GameObject* root = panel->parent()->gameObject();
    auto* gate = root->AddComponent<UIParentsAccess>();
    auto* matrix = panel->gameObject()->AddComponent<UIParentAccessMatrix>();
    gate->canvasWindowsAccessParent = group;
    gate->windowsAccessParent = panel;
    gate->uIParentAccessMatrix = matrix;
    matrix->uIParentsAccess = gate;
    auto* animator = panel->gameObject()->AddComponent<Animator>();
    animator->SetController(GateAnimator());
    gate->animWindowsAccess = animator;
    gate->imgParent = BuiltInSprite::Load("Parents/Pictures/parent");
    gate->imgClock = BuiltInSprite::Load("Parents/Pictures/clock");
    gate->imgWindows =
        Fill(Stretch("ImgWindows", panel, Vector2(0.42f, 0.8f), Vector2(0.58f, 0.97f)), gate->parentTint);
    gate->imgWindows->sprite = gate->imgParent;
    // The rectangle is 48 by about 41 on the 300 by 240 panel; keeping the aspect stops the
    // picture from being stretched to fill it.
    gate->imgWindows->preserveAspect = true;
    gate->textTitleWindowsAccess = Label(Stretch("Title", panel, Vector2(0.05f, 0.7f), Vector2(0.95f, 0.8f)));
    gate->textDescWindowsAccess = Label(Stretch("Desc", panel, Vector2(0.05f, 0.6f), Vector2(0.95f, 0.7f)));
    // Nine options in three rows under the question, on a soft face so each reads as a key.
    for (int i = 0; i < 9; ++i) {
        // Options run left to right, then down. Option 5 has column 2 and row 1, so it spans 0.68
        // to 0.92 across and 0.22 to 0.38 up; the last row starts at 0.03, just above the panel's
        // bottom edge.
        const float col = static_cast<float>(i % 3), row = static_cast<float>(i / 3);
        const Vector2 min(0.08f + col * 0.3f, 0.41f - row * 0.19f);
        const Vector2 max(min.x + 0.24f, min.y + 0.16f);
        RectTransform* rt = Stretch("Option" + std::to_string(i), panel, min, max);
        auto* option = rt->gameObject()->AddComponent<UIParentAccessMatrixButton>();
        option->normalButton = OPTION;
        option->imgButton = Fill(rt, option->normalButton, true);
        option->textOption = Label(rt);
        option->matrix = matrix;
        // The options are stored in creation order, so an index here matches the number in the
        // object's name and the place in the grid.
        matrix->options.emplace_back(option);
    }
    // Centred 24 in from the top right corner and 44 across, the button ends 2 short of both
    // edges.
    RectTransform* exit = Box("ButtonExit", panel, Vector2(1.0f, 1.0f), Vector2(-24, -24), Vector2(44, 44));
    Ref<UIParentsAccess> ref(gate);
    MakeButton(exit, EXIT, [ref] {
        if (ref) ref->HideAccessParent();
    });
    Label(exit, "X");
    gate->buttonExit = exit->gameObject();
    vm.uIParentsAccess = gate;
}

}  // namespace

void ParentsShared::Ensure() {
    ViewManager* vm = ViewManager::instance;
    // Without the view service or its canvas there is nowhere to build, and the menu is not linked
    // either.
    if (!vm || !vm->canvasGeneralElementsApp) return;
    Transform* canvas = vm->canvasGeneralElementsApp->transform();
    // The gate draws over the screen-time window.
    if (!vm->uIWindowsTimeLimitAdvice) BuildTimeLimitWindow(*vm, canvas);
    if (!vm->uIParentsAccess) BuildGate(*vm, canvas);
    if (!vm->uIWindowsCountrySelector) BuildCountrySelector(*vm, canvas);
    if (!vm->audioSource) {
        auto* source = vm->gameObject()->AddComponent<AudioSource>();
        // The source serves for sounds played on demand, so it must not start by itself.
        source->playOnAwake = false;
        vm->audioSource = source;
    }
    // A clip slot that is still empty is loaded again at the next call.
    if (!vm->correctClip) vm->correctClip = LoadAudioClip("Parents/Sounds/correct");
    if (!vm->wrongClip) vm->wrongClip = LoadAudioClip("Parents/Sounds/wrong");
    // The slot has a more general type than the gate. If it holds something else, the menu is left
    // as it was.
    auto* gate = dynamic_cast<UIParentsAccess*>(vm->uIParentsAccess.get());
    if (!gate) return;
    if (GameObject* menuObject = GameObject::Find("Canvas"))
        if (auto* menu = menuObject->GetComponent<UIMenuHouses>()) {
            // Set on each call, even when nothing was built, because a newly loaded scene brings
            // its own menu.
            menu->parentsGateWindow = gate->canvasWindowsAccessParent;
            menu->animWindowsAccess = gate->animWindowsAccess;
        }
}

}  // namespace vandoria
