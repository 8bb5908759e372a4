/*
 * Registers the sample scenes by name, each with a function that builds its content in code.
 * RegisterSampleScenes only stores these builders through Add; objects come into being when the
 * registry runs one. Most builders start from SampleGround, hang their widgets on the returned
 * canvas with the small helpers Box, Label, Shape and RoundButton, and then add the sample's
 * component and fill in its references. The portal world is the exception and makes its own
 * camera, light and ground.
 */
#include "devtools/samples/SampleScenes.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"
#include "engine/ui/Text.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "devtools/samples/Activity_Animals.h"
#include "devtools/samples/Activity_TEST.h"
#include "devtools/samples/AnswerWidgetsSample.h"
#include "devtools/samples/DomainSamplerTest.h"
#include "devtools/samples/EmptySamples.h"
#include "devtools/samples/GpuDrawing.h"
#include "devtools/samples/RoundOptionsSample.h"
#include "devtools/samples/SampleGround.h"
#include "devtools/samples/SampleLayout.h"
#include "devtools/samples/SampleMotion.h"
#include "devtools/samples/SamplePortal.h"
#include "devtools/samples/SampleSensorsDrags.h"
#include "devtools/samples/SelectionTestOptions.h"
#include "devtools/samples/TemplateActivity.h"
#include "devtools/samples/TestAchievementCard.h"
#include "devtools/samples/TestAudioDynamic.h"
#include "devtools/samples/TestAudioProperties.h"
#include "devtools/samples/TestBezierPath.h"
#include "devtools/samples/TestFreeTracingDynmamic.h"
#include "devtools/samples/TestOpenActivity.h"
#include "devtools/samples/TestScrappingDynamic.h"
#include "devtools/samples/TestTracingDynmamic.h"
#include "util/domains/BoxDomain.h"
#include "util/images/BuiltInSprite.h"
#include "util/scene/PartsTemplate.h"

namespace vandoria {

using namespace engine;

namespace {

const Color kGrey(0.545f, 0.545f, 0.545f, 1);

// Both anchors sit on the same point, so the box does not stretch with its parent and `size` is
// its real size. The position is left as RectTransform::Create set it.
RectTransform* Box(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(anchor, anchor);
    rt->SetSizeDelta(size);
    return rt;
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 size, const std::string& text,
            int fontSize = 28) {
    RectTransform* rt = Box(name, parent, anchor, size);
    auto* t = rt->gameObject()->AddComponent<Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->fontStyle = FontStyle::Bold;
    t->alignment = TextAnchor::MiddleCenter;
    t->color = Color(0.35f, 0.35f, 0.35f, 1);
    // Labels are for reading only and let taps through to what lies beneath.
    t->raycastTarget = false;
    return t;
}

// A flat mesh object of one colour, in the world.
GameObject* Shape(const std::string& name, Transform* parent, PrimitiveMeshes::Kind kind, Color colour,
                  const std::string& shader = "Unlit/Color") {
    GameObject* go = GameObject::Create(name, parent);
    go->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Make(kind);
    // Every shape gets a material of its own, so recolouring one does not touch the others.
    auto m = std::make_shared<Material>(name, shader);
    m->SetColor(colour);
    go->AddComponent<MeshRenderer>()->sharedMaterials = {m};
    return go;
}

// A white round button of `size` with a grey outline, at an anchor of the canvas.
Button* RoundButton(const std::string& name, Transform* parent, Vector2 anchor, float size) {
    RectTransform* rt = Box(name, parent, anchor, Vector2(size, size));
    auto* face = rt->gameObject()->AddComponent<RoundedImage>();
    face->color = Color::white();
    RectTransform* ring = Box("Outline", rt, Vector2(0.5f, 0.5f), Vector2(size, size));
    auto* outline = ring->gameObject()->AddComponent<RoundedImage>();
    outline->color = kGrey;
    // The line grows with the button: a size of 120 gives an outline of 6.
    outline->borderWidth = size / 20;
    // The ring lies over the face and is as large, so it must not catch the taps; the face below
    // is the button's target.
    outline->raycastTarget = false;
    auto* b = rt->gameObject()->AddComponent<Button>();
    b->targetGraphic = face;
    return b;
}

void BuildAnimals() {
    ActivityScene parts = SampleGround();
    DynamicSelection* selection = DynamicSelection::Create(parts.canvasRect.get(), Vector2(900, 500));
    // The activity sits on the selection's own object and gets its reference here, as in
    // BuildSelection.
    selection->gameObject()->AddComponent<Activity_Animals>()->selection = selection;
}

void BuildActivityTest() {
    ActivityScene parts = SampleGround();
    // Done while the scene is built, so the builder is in place before a press of "Put Object Cam"
    // asks for the object.
    PartsTemplate::Register();  // the dancing number's builder
    auto* game = GameObject::Create("Activity_TEST")->AddComponent<Activity_TEST>();
    // Without a camera `camLoader` stays unset, which PutObjectCam tests for.
    if (parts.camera) game->camLoader = parts.camera->gameObject()->AddComponent<CameraObject3DLoader>();
}

void BuildTemplate() {
    ActivityScene parts = SampleGround();
    auto* game = GameObject::Create("TemplateActivity")->AddComponent<TemplateActivity>();
    ActivitySceneBuilder::Attach(*game, parts);
}

void BuildDomainSampler() {
    SampleGround();
    GameObject* go = GameObject::Create("DomainSamplerTest");
    go->transform()->SetPosition(Vector3(0, 1, 6));
    // The domain shares the object with the sampler, which finds it there by itself because its
    // `domain` is left unset.
    go->AddComponent<BoxDomain>()->size = Vector3(3.5f, 2.0f, 1.0f);
    GameObject* tmpl = Shape("Ball", nullptr, PrimitiveMeshes::Kind::Sphere, Color(0.0f, 0.835f, 0.576f, 1));
    tmpl->transform()->localScale = Vector3(0.3f, 0.3f, 0.3f);
    // The template itself stays hidden; DomainSamplerTest::Start switches on the copies it makes
    // from it.
    tmpl->SetActive(false);
    go->AddComponent<DomainSamplerTest>()->tmpl = tmpl;
}

void BuildSelection() {
    ActivityScene parts = SampleGround();
    DynamicSelection* selection = DynamicSelection::Create(parts.canvasRect.get(), Vector2(900, 500));
    selection->gameObject()->AddComponent<SelectionTestOptions>()->selection = selection;
}

void BuildAudioDynamic() {
    ActivityScene parts = SampleGround();
    GameObject* ears = GameObject::Create("DynamicAudio");
    ears->AddComponent<AudioSource>()->playOnAwake = false;
    auto* audio = ears->AddComponent<DynamicAudio>();
    GameObject* cube = Shape("Cube", nullptr, PrimitiveMeshes::Kind::Cube, Color(0.91f, 0.243f, 0.992f, 1));
    cube->transform()->SetPosition(Vector3(0, 0.5f, 6));
    auto* test = cube->AddComponent<TestAudioDynamic>();
    test->dynamicAudio = audio;
    Button* toggle = RoundButton("ButtonListening", parts.canvasRect.get(), Vector2(0.5f, 0.12f), 120);
    // The listener keeps a Ref and tests it, so a tap after the component has gone does nothing.
    Ref<TestAudioDynamic> self(test);
    toggle->onClick.AddListener([self] {
        if (self) self->ToggleInput();
    });
}

// The background figure that floats round a tracing widget.
TracingBackgroundAnimator* Background() {
    GameObject* go = GameObject::Create("TracingBackground");
    go->transform()->SetPosition(Vector3(0, -0.4f, 0));
    auto* animator = go->AddComponent<TracingBackgroundAnimator>();
    animator->initRadius = 3.2f;
    // A factory instead of a finished object: each call makes a new disc under the parent it is
    // given.
    animator->circleTemplate = [](Transform* parent) {
        GameObject* disc = Shape("Circle", parent, PrimitiveMeshes::Kind::Sphere, Color(1.0f, 0.78f, 0.18f, 1));
        // A sphere squeezed along z to a sixteenth of its width, which looks like a flat disc from
        // the front.
        disc->transform()->localScale = Vector3(0.8f, 0.8f, 0.05f);
        return disc;
    };
    return animator;
}

// An empty box in the middle of the canvas for a tracing or scrapping widget; callers pass the
// widget's own size, so both cover the same area.
RectTransform* Holder(const ActivityScene& parts, Vector2 size) {
    return Box("Holder", parts.canvasRect.get(), Vector2(0.5f, 0.5f), size);
}

// A tracing widget's pen, hand and start marker as the letter games set them.
void LikeTheGames(DynamicTracing& tracing) {
    tracing.penThickness = 0.02f;
    tracing.maxError = 0.12f;
    tracing.colorStroke = Color(0.16f, 0.32f, 0.9f, 1.0f);
    // The hand and the start marker are optional parts of the widget, and each is styled only if
    // it is there.
    if (tracing.exampleHand) {
        tracing.exampleHand->SetSizeDelta(Vector2(110, 110));
        // The point the hand is placed by lies 47% across and 92% up its picture, near the top
        // edge, instead of in the middle. At 110 units that is about 52 from the left and 101 from
        // the bottom.
        tracing.exampleHand->SetPivot(Vector2(0.47f, 0.92f));
        BuiltInSprite::Apply(tracing.exampleHand->gameObject()->GetComponent<Image>(), "UI/Hints/hand");
    }
    if (tracing.drawIndicator) {
        tracing.drawIndicator->SetSizeDelta(Vector2(64, 64));
        BuiltInSprite::Apply(tracing.drawIndicator->gameObject()->GetComponent<Image>(),
                             "AssetBundle/Letters/UI/start_dot");
    }
}

// Returns the test component so that BuildTracingLetterA can set its files on an otherwise equal
// scene.
TestTracingDynmamic* BuildTracing() {
    ActivityScene parts = SampleGround();
    DynamicTracing* tracing = DynamicTracing::Create(Holder(parts, {520, 520}), Vector2(520, 520));
    LikeTheGames(*tracing);
    auto* test = GameObject::Create("TestTracingDynmamic")->AddComponent<TestTracingDynmamic>();
    test->tracing = tracing;
    test->backgroundAnimator = Background();
    return test;
}

// The same on the two strokes of the lower-case "a" and the template drawn from them.
void BuildTracingLetterA() {
    TestTracingDynmamic* test = BuildTracing();
    // Left at their defaults in the plain tracing scene; only this variant names a path and a
    // template.
    test->pathFile = "Patterns/Letters/a_lower";
    test->templateImage = "Patterns/Templates/a";
}

void BuildFreeTracing() {
    ActivityScene parts = SampleGround();
    DynamicFreeTracing* tracing = DynamicFreeTracing::Create(Holder(parts, {520, 520}), Vector2(520, 520));
    LikeTheGames(*tracing);
    auto* test = GameObject::Create("TestFreeTracingDynmamic")->AddComponent<TestFreeTracingDynmamic>();
    test->tracing = tracing;
    test->backgroundAnimator = Background();
}

void BuildScrapping() {
    ActivityScene parts = SampleGround();
    DynamicScrapping* scrapping = DynamicScrapping::Create(Holder(parts, {520, 520}), Vector2(520, 520));
    GameObject::Create("TestScrappingDynamic")->AddComponent<TestScrappingDynamic>()->scrapping = scrapping;
}

void BuildBezier() {
    ActivityScene parts = SampleGround();
    // The path's unit square is 100 units across, shown four times larger.
    RectTransform* area = Box("PathArea", parts.canvasRect.get(), Vector2(0.5f, 0.5f), Vector2(100, 100));
    // With the pivot in the lower left corner the area grows up and to the right from its
    // position. Scaled by 4 its 100 units become 400, so starting at -200 it runs from -200 to 200
    // and is centred on the canvas.
    area->SetPivot(Vector2(0, 0));
    area->SetAnchoredPosition(Vector2(-200, -200));
    area->localScale = Vector3(4, 4, 1);
    // Anchored to the area's lower left corner, the origin of the path's square. It takes on the
    // parent's scale, so its 16 units appear as 64.
    RectTransform* dot = Box("Dot", area, Vector2(0, 0), Vector2(16, 16));
    auto* image = dot->gameObject()->AddComponent<RoundedImage>();
    image->color = Color(1.0f, 0.294f, 0.0f, 1);
    image->raycastTarget = false;
    auto* test = GameObject::Create("TestBezierPath")->AddComponent<TestBezierPath>();
    test->o = dot->gameObject();
}

void BuildGpuDrawing() {
    SampleGround();
    // Needs a shader that shows a texture, unlike the default of Shape, because GpuDrawing::Start
    // puts its render texture on this material.
    GameObject* quad = Shape("ttest", nullptr, PrimitiveMeshes::Kind::Quad, Color::white(), "Unlit/Texture");
    quad->transform()->SetPosition(Vector3(0, 1, 6));
    // Square, like the 256 × 256 texture, so the star is not stretched.
    quad->transform()->localScale = Vector3(4, 4, 1);
    auto* drawing = GameObject::Create("GpuDrawing")->AddComponent<GpuDrawing>();
    drawing->ttest = quad->GetComponent<MeshRenderer>();
}

void BuildAudioProperties() {
    ActivityScene parts = SampleGround();
    GameObject* go = GameObject::Create("TestAudioProperties");
    go->AddComponent<AudioSource>()->playOnAwake = false;
    auto* bench = go->AddComponent<TestAudioProperties>();
    Transform* canvas = parts.canvasRect.get();
    // Captures by reference, which is fine here because the lambda is called only inside this
    // function, while `canvas` is alive.
    auto bar = [&](const std::string& name, float y, Color colour) {
        RectTransform* rt = Box(name, canvas, Vector2(0.1f, y), Vector2(0, 24));
        // The bar starts with width 0 and its pivot on the left edge, so any width given to it
        // later extends to the right from a fixed start.
        rt->SetPivot(Vector2(0, 0.5f));
        auto* image = rt->gameObject()->AddComponent<Image>();
        image->color = colour;
        image->raycastTarget = false;
        return rt;
    };
    bench->energyBar = bar("Energy", 0.9f, Color(0.196f, 0.796f, 0.957f, 1));
    bench->noiseBar = bar("Noise", 0.85f, kGrey);
    bench->countsText = Label("Counts", canvas, Vector2(0.5f, 0.75f), Vector2(800, 48), "whistles 0   claps 0", 32);
    bench->utteranceText = Label("Utterance", canvas, Vector2(0.5f, 0.68f), Vector2(900, 40), "", 26);
    GameObject* strip = Shape("Spectrum", nullptr, PrimitiveMeshes::Kind::Quad, Color(0.91f, 0.243f, 0.992f, 1));
    strip->transform()->SetPosition(Vector3(0, -0.5f, 6));
    strip->transform()->localScale = Vector3(4, 1.2f, 1);
    // The bench gets the filter, which holds the mesh, not the renderer that draws it.
    bench->spectrumStrip = strip->GetComponent<MeshFilter>();
}

void BuildAnswerWidgets() {
    ActivityScene parts = SampleGround();
    // The canvas has to be handed over here, before the first frame, or AnswerWidgetsSample::Start
    // builds nothing.
    GameObject::Create("AnswerWidgetsSample")->AddComponent<AnswerWidgetsSample>()->canvas = parts.canvasRect;
}

// A small world of sand seen from above and in front, a row of portals on it, one for each
// of SamplePortal::codes: a coloured pad under an arch, its code written over it. A tap on
// the portal opens its game.
void BuildSamplePortals() {
    GameObject* view = GameObject::Create("Main Camera");
    view->tag = "MainCamera";
    view->transform()->localPosition = Vector3(0, 7, -9);
    // Looks 35 degrees down from a height of 7. The centre of the view meets the ground about 10
    // units ahead (7 / tan 35°), near z = 1, just behind the middle of the portals at z = 0.
    view->transform()->SetEulerAngles(Vector3(35, 0, 0));
    auto* camera = view->AddComponent<Camera>();
    camera->clearFlags = Camera::ClearFlags::SolidColor;
    camera->backgroundColor = Color(0.62f, 0.84f, 0.96f, 1);  // the sky
    camera->fieldOfView = 45.0f;
    GameObject* sun = GameObject::Create("Light");
    sun->transform()->SetEulerAngles(Vector3(50, -30, 0));
    sun->AddComponent<Light>()->intensity = 1.0f;
    // Darker than the calm sand of the 2D samples: lit, that one shows white.
    GameObject* ground = Shape("Ground", nullptr, PrimitiveMeshes::Kind::Plane, Color(0.86f, 0.72f, 0.48f, 1), "Standard");
    ground->transform()->localScale = Vector3(8, 1, 8);
    const Color pads[] = {Color(0.0f, 0.835f, 0.576f, 1), Color(0.91f, 0.243f, 0.992f, 1),
                          Color(1.0f, 0.294f, 0.0f, 1)};
    const Color arch(0.35f, 0.27f, 0.55f, 1);
    // The list is a static that can be changed; it is read when the scene is built, so an earlier
    // change alters the portals.
    const auto& codes = SamplePortal::codes;
    for (size_t i = 0; i < codes.size(); ++i) {
        // Centres the row on x = 0 with 3.5 units between portals: three codes give -3.5, 0 and
        // 3.5, four would give -5.25, -1.75, 1.75 and 5.25.
        const float x = (static_cast<float>(i) - (static_cast<float>(codes.size()) - 1) * 0.5f) * 3.5f;
        GameObject* portal = GameObject::Create("Portal_" + codes[i]);
        portal->transform()->localPosition = Vector3(x, 0, 0);
        // The pad colours repeat after three, so a longer list of codes stays within the array.
        GameObject* pad = Shape("Pad", portal->transform(), PrimitiveMeshes::Kind::Cylinder, pads[i % 3], "Standard");
        pad->transform()->localScale = Vector3(2.2f, 0.08f, 2.2f);
        pad->transform()->localPosition = Vector3(0, 0.08f, 0);
        for (float side : {-1.0f, 1.0f}) {
            GameObject* post = Shape("Post", portal->transform(), PrimitiveMeshes::Kind::Capsule, arch, "Standard");
            post->transform()->localScale = Vector3(0.3f, 1.1f, 0.3f);
            post->transform()->localPosition = Vector3(side * 1.0f, 1.1f, 0.6f);
        }
        GameObject* top = Shape("Top", portal->transform(), PrimitiveMeshes::Kind::Cube, arch, "Standard");
        top->transform()->localScale = Vector3(2.4f, 0.3f, 0.3f);
        top->transform()->localPosition = Vector3(0, 2.2f, 0.6f);
        // The shapes carry no colliders, so this single box on the portal's root takes the taps
        // for the whole figure, on the same object as the SamplePortal that answers them. It
        // reaches from y = -0.05 to 2.45, which leaves the centre of the label at 2.9 above it.
        auto* box = portal->AddComponent<BoxCollider>();
        box->center = Vector3(0, 1.2f, 0.3f);
        box->size = Vector3(2.4f, 2.5f, 2.2f);
        GameObject* label = GameObject::Create("Label", portal->transform());
        label->transform()->localPosition = Vector3(0, 2.9f, 0.6f);
        auto* text = label->AddComponent<TextMesh>();
        text->text = codes[i];
        text->anchor = TextMesh::Anchor::MiddleCenter;
        text->characterSize = 0.12f;
        text->color = arch;
        // An empty code would make the portal refuse to open.
        portal->AddComponent<SamplePortal>()->code = codes[i];
    }
}

// A name already in the registry is left alone, so the first registration wins and running
// RegisterSampleScenes again changes nothing. The wrapper drops the Scene argument that the
// registry passes, because the builders take none.
void Add(const char* name, std::function<void()> build) {
    if (!SceneRegistry::Has(name)) SceneRegistry::Register(name, [build = std::move(build)](Scene) { build(); });
}

}  // namespace

void RegisterSampleScenes() {
    Add("Activity_Animals", BuildAnimals);
    Add("Activity_TEST", BuildActivityTest);
    Add("TemplateActivity", BuildTemplate);
    // Scenes that need just one component on the plain ground are written out here instead of
    // having a builder of their own.
    Add("LearningActivityScriptSetup", [] {
        SampleGround();
        GameObject::Create("LearningActivityScriptSetup")->AddComponent<LearningActivityScriptSetup>();
    });
    Add("TestCompression", [] {
        SampleGround();
        GameObject::Create("TestCompression")->AddComponent<TestCompression>();
    });
    Add("TestAchievementCard", [] {
        SampleGround();
        GameObject::Create("TestAchievementCard")->AddComponent<TestAchievementCard>();
    });
    Add("TestOpenActivity", [] {
        SampleGround();
        GameObject::Create("TestOpenActivity")->AddComponent<TestOpenActivity>();
    });
    Add("DomainSamplerTest", BuildDomainSampler);
    Add("SelectionTestOptions", BuildSelection);
    Add("TestAudioDynamic", BuildAudioDynamic);
    // The returned component is of use only to BuildTracingLetterA and is dropped here.
    Add("TestTracingDynmamic", [] { BuildTracing(); });
    Add("TestTracingLetterA", BuildTracingLetterA);
    Add("TestFreeTracingDynmamic", BuildFreeTracing);
    Add("TestScrappingDynamic", BuildScrapping);
    Add("TestBezierPath", BuildBezier);
    Add("GpuDrawing", BuildGpuDrawing);
    Add("TestAudioProperties", BuildAudioProperties);
    Add("SampleLayout", BuildSampleLayout);
    Add("SampleMotion", BuildSampleMotion);
    Add("SampleSensorsDrags", SampleSensorsDrags::Build);
    // SampleGround is called inside the lambda, so the ground is made when the scene is built and
    // not at registration.
    Add("TestRoundOptions", [] { BuildRoundOptionsSample(SampleGround()); });
    Add("AnswerWidgetsSample", BuildAnswerWidgets);
    Add("SamplePortals", BuildSamplePortals);
}

}  // namespace vandoria
