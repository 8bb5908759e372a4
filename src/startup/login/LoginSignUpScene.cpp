/*
 * Builds the log-in and sign-up screen in code: one canvas object that carries the controller
 * components, and under it the views, pictures and buttons they drive. BuildLoginSignUpScene adds
 * the components first and passes them to the Build helpers, which create the rects and store
 * references in the components' fields. Touches come back the other way, through listeners that
 * call those components. Creation order matters twice: a later child of the canvas is drawn over
 * an earlier one, and a login view's index is the order in which it was pushed.
 */
#include "startup/login/LoginSignUpScene.h"

#include <cctype>
#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Player.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "companion/CompanionBehavior.h"
#include "companion/CompanionTemplate.h"
#include "companion/expressions/CompanionLoginExpressions.h"
#include "companion/voice/Speak.h"
#include "core/navigation/SceneNames.h"
#include "startup/forms/LsuInputs.h"
#include "startup/forms/UIBarLoginSignUp.h"
#include "startup/forms/UICloudMessages.h"
#include "startup/forms/UIPreviewActivities.h"
#include "startup/login/LandscapeHandler.h"
#include "startup/login/LsuApiCatalogues.h"
#include "startup/login/LsuApiLogin.h"
#include "startup/login/LsuApiPassword.h"
#include "startup/login/LsuApiUser.h"
#include "startup/login/LsuBar.h"
#include "startup/login/LsuCampaign.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuKeyboard.h"
#include "startup/login/LsuLanguage.h"
#include "startup/login/LsuLogin.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuRegister.h"
#include "startup/login/LsuSceneParts.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuUserData.h"
#include "startup/login/LsuView.h"
#include "startup/signup/SignUpViews.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIInputField.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

ENGINE_COPYABLE(LsuBar);

using namespace engine;

namespace {

using lsuparts::AddText;
using lsuparts::AddView;
using lsuparts::Placed;

// The corners are shares of the parent, so {0.02, 0.9} to {0.12, 0.97} covers a tenth of its
// width. No listener is attached here; the caller adds one to the returned button.
Button* AddButton(const std::string& name, Transform* parent, Vector2 min, Vector2 max, const std::string& label,
                  const std::string& sprite = "UI/Panels/button_blue") {
    RectTransform* rect = RectTransform::CreateFilling(name, parent, min, max);
    BuiltInSprite::Apply(rect->gameObject()->AddComponent<Image>(), sprite);
    Button* b = rect->gameObject()->AddComponent<Button>();
    AddText("Label", rect, {0, 0}, {1, 1}, label);
    return b;
}

// Builds a pill button together with the UIButtonContinue that holds its parts. The caption goes
// out through label, which may be null when the caller has no use for it.
UIButtonContinue* AddContinue(const std::string& name, Transform* parent, Vector2 min, Vector2 max, Text** label) {
    RectTransform* rect = Placed(name, parent, min, max);
    Image* banner = rect->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(banner, "UI/Panels/pill_white");  // tinted by the button's state
    Button* b = rect->gameObject()->AddComponent<Button>();
    auto* c = rect->gameObject()->AddComponent<UIButtonContinue>();
    c->buttonContinue = b;
    c->imgBanner = banner;
    // The arrow at the right end, and the loading picture that takes its place during a request.
    c->arrow = UIButtonContinue::AddIcon(rect, "Arrow", "UI/Houses/arrow_play", {0.82f, 0.2f}, {0.95f, 0.8f});
    // The loader has exactly the arrow's rectangle, so the two can be swapped without anything
    // moving; it starts hidden and leaves the arrow showing.
    c->loader = UIButtonContinue::AddIcon(rect, "Loader", "Pets/UI/loader", {0.82f, 0.2f}, {0.95f, 0.8f});
    c->loader->SetActive(false);
    Text* t = AddText("Label", rect, {0.05f, 0}, {0.8f, 1});
    if (label) *label = t;
    return c;
}

// Field is the state component to add, UIInputField or UIInputFieldPassword, while password
// separately selects the content type of the InputField. A call has to keep the two in agreement,
// since nothing here derives one from the other.
template <class Field>
Field* AddInput(const std::string& name, Transform* parent, Vector2 min, Vector2 max, bool password) {
    RectTransform* rect = Placed(name, parent, min, max);
    Image* border = rect->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(border, "UI/Login/border");  // tinted by the field's state
    InputField* input = rect->gameObject()->AddComponent<InputField>();
    // The text stops at 0.85 of the width, which leaves the strip from 0.88 to 0.98 free for the
    // marks.
    input->textComponent = AddText("Text", rect, {0.05f, 0}, {0.85f, 1});
    input->SetContentType(password ? InputField::ContentType::Password : InputField::ContentType::EmailAddress);
    input->characterLimit = 254;
    Field* f = rect->gameObject()->AddComponent<Field>();
    f->field = input;
    f->imgBorder = border;
    // Checkmark and X lie on the same rectangle, as they stand for opposite results and are not
    // meant to show together.
    f->checkmark = RectTransform::CreateFilling("Checkmark", rect, {0.88f, 0.2f}, {0.98f, 0.8f})->gameObject();
    f->fail = RectTransform::CreateFilling("X", rect, {0.88f, 0.2f}, {0.98f, 0.8f})->gameObject();
    // Set last, when the input, the border and both marks are assigned, so the starting state can
    // reach them.
    f->SetIncompletedMode();
    return f;
}

template <class T>
T* On(GameObject* obj) {
    return obj->AddComponent<T>();
}

// Creates the five login views and wires their controls. The order of the pushes into viewsLogin
// gives the numbers 0 to 4 used in the comments below, so a view inserted in between would
// renumber those after it. The entry view goes into the sign-up's list as well, because both modes
// begin there.
void BuildLoginViews(LsuLogin& login, LsuRegister& reg, Transform* views) {
    // 0: the entry view, shared by both modes.
    CanvasGroup* entry = AddView("ViewEntry", views);
    // Both corners are the same point, the top centre of the view, so they give this button a
    // place but no extent, unlike the sign-up button, which spans 0.434 to 0.566 of the width.
    RectTransform* logInRect = Placed("ButtonLogin", entry->gameObject()->transform(), {0.5f, 1.0f}, {0.5f, 1.0f});
    BuiltInSprite::Apply(logInRect->gameObject()->AddComponent<Image>(), "UI/Panels/button_green");
    Button* logIn = logInRect->gameObject()->AddComponent<Button>();
    AddText("Label", logInRect, {0, 0}, {1, 1}, "Log in");
    // The listener captures a Ref and tests it before the call, so a touch that arrives after the
    // login component is gone does nothing. The listeners below follow the same pattern.
    logIn->onClick.AddListener([l = Ref<LsuLogin>(&login)] {
        if (l) l->TouchButtonLogin(false);
    });
    Button* create =
        AddButton("ButtonCreateAccount", entry->gameObject()->transform(), {0.434f, 0.5f}, {0.566f, 0.545f}, "Sign up");
    create->onClick.AddListener([r = Ref<LsuRegister>(&reg)] {
        if (r) r->TouchButtonUnderstood();
    });
    login.rectButtonLogin = static_cast<RectTransform*>(logIn->gameObject()->transform());
    login.viewsLogin.push_back(entry);
    reg.viewsSignUpParent.push_back(entry);

    // 1: the login form.
    CanvasGroup* form = AddView("ViewLoginForm", views);
    Transform* f = form->gameObject()->transform();
    login.inputLoginEmail = AddInput<UIInputField>("InputEmail", f, {0.3f, 0.5f}, {0.7f, 0.56f}, false);
    login.inputLoginPassword = AddInput<UIInputFieldPassword>("InputPassword", f, {0.3f, 0.42f}, {0.7f, 0.48f}, true);
    // The review runs on each change of the text, not on leaving the field, so the form can follow
    // the typing.
    login.inputLoginEmail->field->onValueChanged.AddListener([l = Ref<LsuLogin>(&login)](const std::string&) {
        if (l) l->ReviewLoginEmail();
    });
    login.inputLoginPassword->field->onValueChanged.AddListener([l = Ref<LsuLogin>(&login)](const std::string&) {
        if (l) l->ReviewLoginPassword();
    });
    // AddContinue hands the caption out as a raw pointer, so a local receives it before it is
    // stored. This is the one continue button whose caption is kept; the others pass null.
    Text* label = nullptr;
    login.buttonContinueLogIn = AddContinue("ButtonLogIn", f, {0.3f, 0.3f}, {0.7f, 0.37f}, &label);
    login.textButtonContinueLogin = label;
    login.buttonContinueLogIn->buttonContinue->onClick.AddListener([l = Ref<LsuLogin>(&login)] {
        if (l) l->TouchButtonLoginAccount();
    });
    // Mind the capital letter: rectButtonLogIn is the button that submits this form, while
    // rectButtonLogin is the one on the entry view.
    login.rectButtonLogIn = static_cast<RectTransform*>(login.buttonContinueLogIn->gameObject()->transform());
    AddButton("ForgotPassword", f, {0.3f, 0.22f}, {0.7f, 0.27f}, "?")->onClick.AddListener([l = Ref<LsuLogin>(&login)] {
        if (l) l->TouchForgetPassword();
    });
    login.viewsLogin.push_back(form);

    // 2: the recovery e-mail.
    CanvasGroup* recover = AddView("ViewRecover", views);
    Transform* r = recover->gameObject()->transform();
    login.inputLoginEmailRecover = AddInput<UIInputField>("InputEmailRecover", r, {0.3f, 0.5f}, {0.7f, 0.56f}, false);
    login.inputLoginEmailRecover->field->onValueChanged.AddListener([l = Ref<LsuLogin>(&login)](const std::string&) {
        if (l) l->ReviewLoginEmailRecover();
    });
    login.buttonContinueSend = AddContinue("ButtonSend", r, {0.3f, 0.3f}, {0.7f, 0.37f}, nullptr);
    login.buttonContinueSend->buttonContinue->onClick.AddListener([l = Ref<LsuLogin>(&login)] {
        if (l) l->TouchButtonLoginSendEmailRecover();
    });
    login.rectButtonSend = static_cast<RectTransform*>(login.buttonContinueSend->gameObject()->transform());
    login.viewsLogin.push_back(recover);

    // 3: check your mail.
    CanvasGroup* check = AddView("ViewCheckMail", views);
    Transform* c = check->gameObject()->transform();
    // Circle and checkmark have a CanvasGroup each, so they can be faded independently. The view
    // has no button or listener of its own.
    login.canvasGroupCheckmarkCircle = RectTransform::CreateFilling("Circle", c, {0.4f, 0.4f}, {0.6f, 0.6f})
                                           ->gameObject()
                                           ->AddComponent<CanvasGroup>();
    login.canvasGroupCheckmark = RectTransform::CreateFilling("Checkmark", c, {0.45f, 0.45f}, {0.55f, 0.55f})
                                     ->gameObject()
                                     ->AddComponent<CanvasGroup>();
    login.textCountryName = AddText("CountryName", c, {0.3f, 0.25f}, {0.7f, 0.32f});
    login.viewsLogin.push_back(check);

    // 4: the new password.
    CanvasGroup* fresh = AddView("ViewNewPassword", views);
    Transform* n = fresh->gameObject()->transform();
    // The two fields report to different handlers, ReviewLoginPasswordOne and
    // ReviewLoginPasswordTwo, so the login component can tell which of them changed.
    login.inputLoginNewPasswordOne =
        AddInput<UIInputFieldPassword>("InputNewPasswordOne", n, {0.3f, 0.5f}, {0.7f, 0.56f}, true);
    login.inputLoginNewPasswordTwo =
        AddInput<UIInputFieldPassword>("InputNewPasswordTwo", n, {0.3f, 0.42f}, {0.7f, 0.48f}, true);
    login.inputLoginNewPasswordOne->field->onValueChanged.AddListener([l = Ref<LsuLogin>(&login)](const std::string&) {
        if (l) l->ReviewLoginPasswordOne();
    });
    login.inputLoginNewPasswordTwo->field->onValueChanged.AddListener([l = Ref<LsuLogin>(&login)](const std::string&) {
        if (l) l->ReviewLoginPasswordTwo();
    });
    login.buttonContinuePassword = AddContinue("ButtonUpdatePassword", n, {0.3f, 0.3f}, {0.7f, 0.37f}, nullptr);
    login.buttonContinuePassword->buttonContinue->onClick.AddListener([l = Ref<LsuLogin>(&login)] {
        if (l) l->TouchButtonLoginUpdatePassword();
    });
    login.rectButtonUpdatePassword =
        static_cast<RectTransform*>(login.buttonContinuePassword->gameObject()->transform());
    login.viewsLogin.push_back(fresh);

    // By now the entry view is already in viewsSignUpParent, so whatever the sign-up adds to that
    // list comes after it.
    BuildSignUpViews(reg, views);
}

const Color kSky(0.53f, 0.75f, 0.92f, 1.0f);
// Shared by the camera and by StageFor. The aim is worked out from this angle, so a camera with
// another field of view would show the companion's feet away from the chosen point.
constexpr float kCompanionFieldOfView = 40.0f;

// The large companion's container sits at its camera and looks at one point of the screen,
// so the companion's places along its forward axis (the sign-up's moves change their height
// and depth) all show there: left of the forms, below the cloud's tail, in landscape; in the
// lower left corner, smaller, in portrait. The point is the companion's feet.
struct CompanionStage {
    Quaternion aim;
    float scale = 1.0f;
};
// Turns a screen share into a direction. At 1600 x 1000 the aspect is 1.6 and t is about 0.364, so
// feet at (0.11, 0.42) give (-0.78 * 0.364 * 1.6, -0.16 * 0.364, 1), or about (-0.454, -0.058, 1):
// left of the centre and slightly below it.
CompanionStage StageFor(int width, int height) {
    // A height of zero would divide by zero, so it is treated as a landscape screen of aspect 1.6.
    // A square screen, with aspect 1, counts as landscape too.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.6f;
    const bool portrait = aspect < 1.0f;
    const Vector2 feet = portrait ? Vector2(0.12f, 0.2f) : Vector2(0.11f, 0.42f);  // screen shares
    // Half the height of what the camera sees one unit ahead. Doubling a share and subtracting 1
    // maps 0..1 to -1..1 around the centre, and the aspect widens the horizontal part.
    const float t = std::tan(kCompanionFieldOfView * 0.5f * Mathf::Deg2Rad);
    const Vector3 towards((2.0f * feet.x - 1.0f) * t * aspect, (2.0f * feet.y - 1.0f) * t, 1.0f);
    return {Quaternion::LookRotation(towards), portrait ? 0.45f : 0.8f};
}

// Creates the camera, light, large companion, corner portrait and message cloud, and stores in
// companion and cloud what those components need. The large companion and the cloud are left
// inactive, the portrait active.
void BuildCompanion(LsuCompanion& companion, LsuCloud& cloud, Transform* canvas) {
    // The large companion stands in front of its own camera, which clears to the scene's sky
    // and which the forms' canvas draws over.
    GameObject* eye = GameObject::Create("CompanionCamera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = kSky;
    camera->fieldOfView = kCompanionFieldOfView;
    GameObject* sun = GameObject::Create("CompanionLight");
    sun->transform()->SetEulerAngles(Vector3(40, -20, 0));
    sun->AddComponent<Light>()->intensity = 1.0f;
    const auto look = CompanionTemplate::Load("Companion/Templates/Companion");
    // The screen size is read once, here; aim and scale are fixed from it and are not recomputed
    // by this code if the screen turns later.
    const CompanionStage stage = StageFor(Screen::width(), Screen::height());
    GameObject* container = GameObject::Create("CompanionContainer");
    // The container is only turned, not moved. Like the camera it stays where Create puts it, and
    // the aim holds because the two share that position.
    container->transform()->SetRotation(stage.aim);
    // Without a template an empty object takes the model's place, so the components below still
    // have an object to sit on and the companion's fields are filled. Both cases end up with the
    // same name.
    GameObject* model = look ? look->Instantiate(container) : GameObject::Create("CompanionLogin", container);
    model->name = "CompanionLogin";
    // With x and y at zero the model stands on the container's forward axis, so the 5.4 sets its
    // distance and leaves its feet on the aimed point.
    model->transform()->localPosition = Vector3(0.0f, 0.0f, 5.4f);
    model->transform()->localScale = Vector3::one() * stage.scale;
    model->transform()->SetLocalEulerAngles({0.0f, -180.0f, 0.0f});  // facing the parent
    // A template may bring its own Animator, Speak or CompanionBehavior. Each is looked up first
    // and added only if absent, so the model does not get a second one.
    auto* animator = model->GetComponent<Animator>();
    if (!animator) animator = model->AddComponent<Animator>();
    animator->SetController(AnimatorController::Load("Companion/Animator/CompanionLoginController"));
    if (!model->GetComponent<Speak>()) {
        auto* speak = model->AddComponent<Speak>();
        speak->audioToSpeak = model->AddComponent<AudioSource>();
        speak->audioToSpeak->playOnAwake = false;
    }
    companion.companionBehavior = model->GetComponent<CompanionBehavior>();
    if (!companion.companionBehavior) companion.companionBehavior = model->AddComponent<CompanionBehavior>();
    companion.companionExpressions = model->AddComponent<CompanionLoginExpressions>();
    companion.companion = model;
    // Hidden at the end of its set-up, so the model is not seen until something activates it.
    model->SetActive(false);
    // The small one in the entry view's corner: its portrait.
    RectTransform* corner = RectTransform::CreateFilling("CompanionCorner", canvas, {0.01f, 0.13f}, {0.11f, 0.28f});
    auto* portrait = corner->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(portrait, "UI/Banner/portrait_companion");
    portrait->preserveAspect = true;
    // The portrait is created after the views and so lies over them; as a raycast target it would
    // take touches meant for what is beneath. The cloud's picture is switched off for the same
    // reason.
    portrait->raycastTarget = false;
    companion.companionCorner = corner->gameObject();

    RectTransform* body = RectTransform::CreateFilling("Cloud", canvas, {0.3f, 0.7f}, {0.7f, 0.85f});
    auto* messages = body->gameObject()->AddComponent<UICloudMessages>();
    messages->cloudBody = body->gameObject()->AddComponent<Image>();
    BuiltInSprite::Apply(messages->cloudBody.get(), "UI/Panels/cloud");
    messages->cloudBody->raycastTarget = false;
    messages->rectBodyCloud = body;
    // Centred on the cloud's body, above its tail.
    messages->textCloud = AddText("Text", body, {0.05f, 0.18f}, {0.95f, 0.9f});
    messages->rectTextObject = static_cast<RectTransform*>(messages->textCloud->gameObject()->transform());
    // The reason the cloud is built after the model: companionBehavior has to be assigned before
    // it can be passed on here.
    messages->companionBehavior = companion.companionBehavior;
    cloud.cloud = messages;
    cloud.cloudObject = body->gameObject();
    // The positioning component sits on the canvas object rather than on the cloud, so it does not
    // go inactive with the cloud, which starts hidden below.
    cloud.cloudPosition = canvas->gameObject()->AddComponent<UIPositionObject>();
    cloud.cloudPosition->rect = body;
    body->gameObject()->SetActive(false);
}

std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which a byte
    // above 127 becomes where char is signed.
    for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return s;
}

// The four circles of each orientation, one animator each; the layout picks a set.
void BuildCircles(LsuUiElements& ui, Transform* canvas) {
    auto controller = AnimatorController::Load("UI/Login/LoginCircleController");
    // The three arrays go together by index: entry i pairs a colour with its portrait and its
    // landscape reference. A change of order in one of them must be made in the others, or a
    // circle is stored under the wrong field.
    const std::string colours[4] = {"Red", "Yellow", "Purple", "Green"};
    Ref<GameObject>* portrait[4] = {&ui.crp, &ui.cyp, &ui.cpp, &ui.cgp};
    Ref<GameObject>* landscape[4] = {&ui.crl, &ui.cyl, &ui.cpl, &ui.cgl};
    for (int i = 0; i < 4; ++i)
        for (auto [set, suffix] : {std::pair{portrait, "P"}, std::pair{landscape, "L"}}) {
            // Left edges fall at 0.05, 0.30, 0.55 and 0.80, and with a width of 0.15 the last
            // circle ends at 0.95. The portrait and landscape circles of a colour get the same
            // rectangle here.
            const float x = 0.05f + 0.25f * static_cast<float>(i);
            RectTransform* rect =
                RectTransform::CreateFilling("Circle" + colours[i] + suffix, canvas, {x, 0.0f}, {x + 0.15f, 0.12f});
            GameObject* c = rect->gameObject();
            // The picture rides on a child, which the animator's clips move from its place.
            auto* image =
                RectTransform::CreateFilling("Disc", rect, {0, 0}, {1, 1})->gameObject()->AddComponent<Image>();
            image->raycastTarget = false;
            image->preserveAspect = true;
            // The file names are in lower case, so "Red" loads circle_red, while the object keeps
            // the capital, as in CircleRedP.
            BuiltInSprite::Apply(image, "UI/Login/circle_" + Lower(colours[i]));
            c->AddComponent<Animator>()->SetController(controller);
            *set[i] = c;
        }
}

// The preview wall: six scrolling columns of the activity pictures and the white cover.
UIPreviewActivities* BuildPreviewWall(RectTransform* container) {
    auto* wall = container->gameObject()->AddComponent<UIPreviewActivities>();
    // A picture that does not load is left out, so the wall's list holds no empty sprites and can
    // be shorter than the folder.
    for (const std::string& path : Resources::List("UI/Login/Previews"))
        if (SpritePtr s = BuiltInSprite::Load(path)) wall->sprites.push_back(s);
    for (int i = 0; i < 6; ++i) {
        // Column i starts at i/6 of the width, so column 2 covers 0.333 to 0.5 and the six fill
        // the container without gaps.
        const float x = static_cast<float>(i) / 6.0f;
        RectTransform* rect =
            RectTransform::CreateFilling("Column" + std::to_string(i), container, {x, 0.0f}, {x + 1.0f / 6.0f, 1.0f});
        auto* column = rect->gameObject()->AddComponent<UIPreviewActivitiesColum>();
        column->column = rect;
        column->previewsToShow = 5;
        // Even and odd columns get different speeds and offsets, 8 and 0 against 12 and 50, so
        // neighbouring columns do not scroll in step.
        column->speedColumn = i % 2 == 0 ? 8.0f : 12.0f;
        column->difference = i % 2 == 0 ? 0.0f : 50.0f;
        wall->columns.push_back(column);
    }
    // Created after the columns, so it covers them. It starts fully transparent, and raising the
    // group's alpha fades the wall to white; neither the image nor the group takes touches.
    RectTransform* white = RectTransform::CreateFilling("White", container, {0, 0}, {1, 1});
    white->gameObject()->AddComponent<Image>()->raycastTarget = false;
    wall->whiteImage = white->gameObject()->AddComponent<CanvasGroup>();
    wall->whiteImage->alpha = 0.0f;
    wall->whiteImage->blocksRaycasts = false;
    return wall;
}

}  // namespace

// Adds the components first, since the helpers need them to store references in, then creates the
// canvas children from back to front: wall, circles, views, portrait, cloud, bar, buttons and
// blocker. Moving a block changes what covers what.
void BuildLoginSignUpScene(Scene) {
    AwakeBatch batch(Player::Current());  // the fields are set before the components wake
    RectTransform* canvas = RectTransform::Create("Canvas");
    GameObject* hubObject = canvas->gameObject();
    hubObject->AddComponent<CanvasScaler>();
    hubObject->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
    hubObject->AddComponent<GraphicRaycaster>();
    CanvasGroup* mainGroup = hubObject->AddComponent<CanvasGroup>();

    // The request components sit on the hub's first child.
    GameObject* api = GameObject::Create("Api", hubObject);
    // Api is the first object created under the canvas, and that alone makes it the first child; a
    // rect created before it would take its place.
    On<LsuApiBaseItems>(api);
    On<LsuApiIntelligences>(api);
    On<LsuApiLanguage>(api);
    On<LsuApiLogin>(api);
    On<LsuApiPassword>(api);
    On<LsuApiSchool>(api);
    On<LsuApiUser>(api);

    // The components kept in a variable are those whose fields are filled further down; the ones
    // added without a variable get nothing set here.
    auto* ui = On<LsuUiElements>(hubObject);
    auto* bar = On<LsuBar>(hubObject);
    auto* cloud = On<LsuCloud>(hubObject);
    On<LsuCampaign>(hubObject);
    auto* companion = On<LsuCompanion>(hubObject);
    auto* inputs = On<LsuInputs>(hubObject);
    On<LsuKeyboard>(hubObject);
    On<LandscapeHandler>(hubObject);  // its element groups are set per device
    On<LsuLanguage>(hubObject);
    auto* login = On<LsuLogin>(hubObject);
    auto* reg = On<LsuRegister>(hubObject);
    On<LsuUserData>(hubObject);
    auto* view = On<LsuView>(hubObject);

    ui->mainCanvas = canvas;
    ui->mainCanvasGroup = mainGroup;
    // The whole canvas starts invisible. Nothing in this function raises the alpha again, so it
    // has to be done through mainCanvasGroup.
    mainGroup->alpha = 0.0f;
    // The wall lies under the views and is clipped to its own area: its columns scroll up
    // past the top and would otherwise be drawn over the whole window.
    RectTransform* previews = RectTransform::CreateFilling("Previews", canvas, {0, 0.3f}, {1, 1});
    previews->gameObject()->AddComponent<RectMask2D>();
    ui->containerPreviews = previews->gameObject()->AddComponent<CanvasGroup>();
    ui->uIPreviewActivities = BuildPreviewWall(previews);
    // The circles under the views too.
    BuildCircles(*ui, canvas);
    RectTransform* container = RectTransform::CreateFilling("ContainerView", canvas, {0, 0}, {1, 1});
    ui->containerView = container;
    BuildLoginViews(*login, *reg, container);
    // Needs the fields BuildLoginViews has just created, as the pointers are used without a test.
    // The casts give the list a single element type, because the password fields are of a derived
    // class.
    for (UIInputField* f :
         {login->inputLoginEmail.get(), static_cast<UIInputField*>(login->inputLoginPassword.get()),
          login->inputLoginEmailRecover.get(), static_cast<UIInputField*>(login->inputLoginNewPasswordOne.get()),
          static_cast<UIInputField*>(login->inputLoginNewPasswordTwo.get())})
        inputs->rectInputFields.push_back(static_cast<RectTransform*>(f->gameObject()->transform()));
    BuildCompanion(*companion, *cloud, canvas);

    RectTransform* barRange = RectTransform::CreateFilling("ProgressBar", canvas, {0.3f, 0.9f}, {0.7f, 0.93f});
    bar->cgBarProgress = barRange->gameObject()->AddComponent<CanvasGroup>();
    auto* progress = barRange->gameObject()->AddComponent<UIBarLoginSignUp>();
    progress->rectBarRange = barRange;
    // Both horizontal anchors are at 0, so the fill follows the bar's height but has no width of
    // its own, and the bar starts empty.
    progress->rectBarToFill = RectTransform::CreateFilling("Fill", barRange, {0, 0}, {0, 1});
    progress->rectBarToFill->SetPivot({0.0f, 0.5f});  // grows right from the bar's left end
    BuiltInSprite::Apply(barRange->gameObject()->AddComponent<Image>(), "Activity/Bar/bar_range");
    BuiltInSprite::Apply(progress->rectBarToFill->gameObject()->AddComponent<Image>(), "Activity/Bar/bar_fill");
    progress->textIndicator = AddText("Percent", barRange, {0.75f, 0}, {1, 1});
    progress->textIndicator->horizontalOverflow = HorizontalWrapMode::Overflow;  // one line on a narrow bar
    bar->barProgress = progress;

    Button* back = AddButton("ButtonBack", canvas, {0.02f, 0.9f}, {0.12f, 0.97f}, "<", "UI/Panels/pill_white");
    back->onClick.AddListener([v = Ref<LsuView>(view)] {
        if (v) v->TouchButtonBack();
    });
    view->buttonBack = back->gameObject();
    // No listener is attached here, unlike on the continue buttons of the login views; the view
    // component receives the button and its parts.
    view->buttonContinue = AddContinue("ButtonContinue", canvas, {0.3f, 0.05f}, {0.7f, 0.12f}, nullptr);

    // Last, so it lies over everything: catches every touch while a request runs.
    Image* blocker =
        RectTransform::CreateFilling("Blocker", canvas, {0, 0}, {1, 1})->gameObject()->AddComponent<Image>();
    // Fully transparent, so it hides nothing. With raycastTarget off, touches reach the controls
    // beneath; switching it on is what blocks the screen.
    blocker->color = Color(0, 0, 0, 0);
    blocker->raycastTarget = false;
    ui->blocker = blocker;

    // Added after the fields of the other hub components have been filled.
    On<LsuManager>(hubObject);
}

// Builds nothing itself: it files the build function under the scene's number and name, so it has
// to run before that scene is requested.
void RegisterLoginSignUpScene() {
    SceneRegistry::Register(static_cast<int>(SCENE::LoginSignUpAccount), SceneName(SCENE::LoginSignUpAccount),
                            BuildLoginSignUpScene);
}

}  // namespace vandoria
