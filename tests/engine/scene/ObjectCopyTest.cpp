/*
 * Checks what Object::Instantiate does with a tree of objects. A copy gets its own components with
 * the original's settings, references inside the tree are turned to the copied parts, and
 * references to outside objects stay as they are. Running state, such as playback, velocity, focus
 * or a coroutine, is left behind. Each class needs a declared copy, through ENGINE_COPYABLE for
 * the classes here, and a tree holding an undeclared one yields null. The tests build a tree, copy
 * it, then look at both sides, since data shared by the two shows up as a change in the wrong one.
 */
#include "engine/scene/ObjectCopy.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleBuilder.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/input/PinchZoomCamera.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshModifier.h"
#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/video/VideoPlayer.h"

#include "support/UITestSupport.h"

namespace engine {
namespace {

// A game-side behaviour: a counter that the button inside its tree calls.
struct Counter : Behaviour {
    int taps = 0;
    // Points at a component inside the copied tree, so in a copy it must name the copied Text.
    Ref<Text> label;
    // Points above the copied tree, at the canvas, so a copy keeps the same target.
    Ref<GameObject> outside;
};
// Declares the copy that Instantiate needs for this class; without it a tree holding a Counter is
// refused, as happens with Undeclared.
ENGINE_COPYABLE(Counter);

// Must stay without ENGINE_COPYABLE, or the test of the refused copy would fail.
struct Undeclared : Behaviour {};

// Keeps the handle of a routine it runs.
struct Ticker : Behaviour {
    // Refers to a routine that belongs to this component, so a copy must start with an empty
    // handle; a carried-over one would refer to the original's routine.
    Coroutine running;
    int ticks = 0;
    // Never ends by itself: it counts once, then hands control back until the next frame. Without
    // the co_await the loop would never return to the player.
    Routine Tick() {
        while (true) {
            ++ticks;
            co_await Wait::Frame();
        }
    }
};
ENGINE_COPYABLE(Ticker);

class ObjectCopyTest : public uitest::UITest {
protected:
    // Canvas > Panel (Counter) > Label (Text), Ok (Button calling the panel's counter).
    GameObject* MakePanel() {
        canvas = uitest::MakeCanvas();
        RectTransform* panel = uitest::MakeBox("Panel", canvas->transform(), Vector2(200, 300), Vector2(300, 300));
        auto* counter = panel->gameObject()->AddComponent<Counter>();
        auto* label =
            uitest::MakeBox("Label", panel, Vector2(150, 250), Vector2(200, 40))->gameObject()->AddComponent<Text>();
        label->text = "seven";
        label->fontSize = 30;
        counter->label = label;
        counter->outside = canvas->gameObject();
        Button* ok = uitest::MakeButton("Ok", panel, Vector2(150, 100), Vector2(120, 80));
        // The listener keeps a Ref, which reads null once the counter is destroyed, hence the
        // check. The copy has to redirect this captured Ref as well, or the copied button would
        // raise the original's taps.
        ok->onClick.AddListener([target = Ref<Counter>(counter)] {
            if (target) ++target->taps;
        });
        Frames(1);
        return panel->gameObject();
    }
    void TapAt(Vector2 at) {
        Canvas::ForceUpdateCanvases();
        Tap(0, at);
    }
    Canvas* canvas = nullptr;
};

TEST_F(ObjectCopyTest, ACopiedButtonCallsTheCopyOfItsTarget) {
    GameObject* panel = MakePanel();
    GameObject* copy = Object::Instantiate(panel, canvas->transform());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "Panel(Clone)");
    auto* rt = static_cast<RectTransform*>(copy->transform());
    // The original was placed at x 200, so the copy stands 400 to its right and its button is hit
    // at 150 + 400 = 550. Left in place, the two would overlap and one tap point could not tell
    // them apart.
    rt->SetAnchoredPosition(Vector2(600, 300));  // beside the original
    Frames(1);

    auto* copied = copy->GetComponent<Counter>();
    ASSERT_TRUE(copied);
    Text* copiedLabel = copy->transform()->Find("Label")->gameObject()->GetComponent<Text>();
    EXPECT_EQ(copied->label, copiedLabel) << "a reference inside the tree points into the copy";
    EXPECT_EQ(copiedLabel->text, "seven");
    EXPECT_EQ(copiedLabel->fontSize, 30);
    EXPECT_EQ(copied->outside, canvas->gameObject()) << "a reference outside the tree is kept";
    Button* copiedOk = copy->transform()->Find("Ok")->gameObject()->GetComponent<Button>();
    EXPECT_EQ(copiedOk->targetGraphic.get(), copiedOk->gameObject()->GetComponent<Image>());

    TapAt(Vector2(550, 250));  // the copy's button
    EXPECT_EQ(copied->taps, 1);
    EXPECT_EQ(panel->GetComponent<Counter>()->taps, 0);
    TapAt(Vector2(150, 250));  // the original's
    EXPECT_EQ(panel->GetComponent<Counter>()->taps, 1);
    EXPECT_EQ(copied->taps, 1);
}

TEST_F(ObjectCopyTest, AClassWithoutACopyFailsAtOnceNamingIt) {
    GameObject* panel = MakePanel();
    // One undeclared component on a child is enough to refuse the whole tree, though the rest of
    // the panel can be copied.
    GameObject::Create("Odd", panel->transform())->AddComponent<Undeclared>();
    Debug::Capture log;
    EXPECT_EQ(Object::Instantiate(panel, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("<Instantiate> engine::(anonymous namespace)::Undeclared declares no copy"));
    EXPECT_EQ(GameObject::Find("Panel(Clone)"), nullptr) << "nothing half made";
}

TEST_F(ObjectCopyTest, EveryDeclaredClassCopies) {
    canvas = uitest::MakeCanvas();
    const auto all = ObjectCopy::All();
    // The loop over all entries would pass with nothing to do if the registry were empty, so a few
    // basic classes are looked up by name first.
    for (const char* basic : {"Transform", "RectTransform", "Image", "Text", "Button", "Canvas", "Camera"}) {
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const ObjectCopy::Entry* e) { return e->name == basic; }))
            << basic;
    }
    for (const ObjectCopy::Entry* entry : all) {
        SCOPED_TRACE(entry->name);
        GameObject* original = GameObject::Create(entry->name, canvas->transform());
        // The entry itself puts the component on the object, so a newly declared class is tested
        // here without a change to this test.
        Component* made = entry->make(*original);
        ASSERT_TRUE(made);
        Frames(1);
        GameObject* copy = Object::Instantiate(original, canvas->transform());
        ASSERT_TRUE(copy);
        bool found = false;
        // typeid of the dereferenced component gives its actual class, so a base class or a
        // subclass in its place does not count.
        for (const auto& c : copy->components()) found |= std::type_index(typeid(*c)) == entry->type;
        EXPECT_TRUE(found);
        // Runs the copy for a frame while SCOPED_TRACE still names the entry, so a failure
        // reported in it carries the class name.
        Frames(1);
    }
}

// Each class's settings set away from their defaults on the original reach the copy, and
// what the original was doing (playing, dragging, editing, a path) does not.
TEST_F(ObjectCopyTest, ACopyKeepsEachComponentsSettingsButNotItsRunningState) {
    // Two trees are built: Props holds the scene components at the root, and Form holds the
    // controls, which stay under the canvas.
    canvas = uitest::MakeCanvas();
    GameObject* root = GameObject::Create("Props");
    auto add = [&](const std::string& name) { return GameObject::Create(name, root->transform()); };
    auto clip = std::make_shared<AudioClip>();
    clip->name = "ding";
    clip->frequency = 8000;
    clip->channels = 1;
    clip->samples = 80000;
    // 80000 samples at 8000 per second last 10 s, far longer than the few frames run here, so the
    // original is still playing when it is checked.
    clip->length = 10;

    auto* audio = add("audio")->AddComponent<AudioSource>();
    audio->clip = clip;
    audio->volume = 0.3f;
    audio->pitch = 1.5f;
    audio->loop = true;
    // Has to be off, or the copy could start by itself on waking and the check that it is stopped
    // would fail.
    audio->playOnAwake = false;
    audio->spatialBlend = 1;
    audio->maxDistance = 40;
    audio->rolloffMode = AudioRolloffMode::Linear;
    audio->Play();
    auto* body = add("body")->AddComponent<Rigidbody>();
    body->mass = 3;
    body->useGravity = false;
    body->constraints = RigidbodyConstraints::FreezeRotation;
    body->SetVelocity({0, 0, 4});
    auto* box = body->gameObject()->AddComponent<BoxCollider>();
    box->size = {2, 3, 4};
    box->center = {0, 1, 0};
    box->isTrigger = true;
    auto* sphere = add("sphere")->AddComponent<SphereCollider>();
    sphere->radius = 2;
    auto* capsule = add("capsule")->AddComponent<CapsuleCollider>();
    capsule->height = 5;
    capsule->direction = 2;
    auto* meshCol = add("mesh")->AddComponent<MeshCollider>();
    // The mesh is an asset, so the copy is expected to hold the same one and not a duplicate.
    meshCol->sharedMesh = Mesh::Box();
    meshCol->convex = false;
    auto* body2D = add("body2D")->AddComponent<Rigidbody2D>();
    body2D->gravityScale = 0.5f;
    body2D->SetBodyType(RigidbodyType2D::Kinematic);
    auto* circle = body2D->gameObject()->AddComponent<CircleCollider2D>();
    circle->radius = 0.75f;
    auto* particles = add("sparks")->AddComponent<ParticleSystem>();
    particles->main.startSize = 0.2f;
    particles->main.playOnAwake = false;
    particles->emission.rateOverTime = 40;
    particles->randomSeed = 9;
    particles->Play();
    auto* light = add("light")->AddComponent<Light>();
    light->type = Light::Type::Point;
    light->range = 3;
    auto* agent = add("agent")->AddComponent<NavMeshAgent>();
    agent->speed = 7;
    agent->stoppingDistance = 0.5f;
    agent->avoidancePriority = 10;
    auto* obstacle = add("obstacle")->AddComponent<NavMeshObstacle>();
    obstacle->carving = true;
    obstacle->size = {1, 2, 1};
    auto* surface = add("surface")->AddComponent<NavMeshSurface>();
    surface->agentRadius = 0.25f;
    surface->voxelSize = 0.1f;
    auto* modifier = surface->gameObject()->AddComponent<NavMeshModifier>();
    modifier->overrideArea = true;
    modifier->area = 3;
    auto* animator = add("animator")->AddComponent<Animator>();
    animator->speed = 2;
    auto video = add("video")->AddComponent<VideoPlayer>();
    video->isLooping = true;
    video->playbackSpeed = 0.5f;
    auto* pinch = add("pinch")->AddComponent<PinchZoomCamera>();
    pinch->maxFieldOfView = 70;
    auto* renderer = add("renderer")->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(std::make_shared<Material>("paint"));
    renderer->sortingOrder = 4;
    renderer->material()->SetColor(Color::red());
    auto* ticker = add("ticker")->AddComponent<Ticker>();
    ticker->running = ticker->StartCoroutine(ticker->Tick());

    // The controls, under the canvas.
    Transform* ui = uitest::MakeBox("Form", canvas->transform(), Vector2(400, 300), Vector2(400, 300));
    auto* dropdown =
        uitest::MakeBox("dropdown", ui, Vector2(100, 100), Vector2(100, 30))->gameObject()->AddComponent<Dropdown>();
    dropdown->AddOptions(std::vector<std::string>{"one", "two", "three"});
    // 2 is the index of the third option, so the options go in first.
    dropdown->SetValue(2);
    dropdown->interactable = false;
    auto* field =
        uitest::MakeBox("field", ui, Vector2(100, 150), Vector2(100, 30))->gameObject()->AddComponent<InputField>();
    field->characterLimit = 5;
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // "123" fits both the limit of 5 characters and the integer content type, so neither setting
    // can alter the text before it is compared.
    field->SetText("123");
    field->ActivateInputField();
    auto* scroll =
        uitest::MakeBox("scroll", ui, Vector2(200, 100), Vector2(100, 100))->gameObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    scroll->decelerationRate = 0.5f;
    GameObject* groupObject = uitest::MakeBox("group", ui, Vector2(300, 100), Vector2(100, 100))->gameObject();
    auto* group = groupObject->AddComponent<ToggleGroup>();
    group->allowSwitchOff = true;
    auto* member = uitest::MakeBox("member", groupObject->transform(), Vector2(300, 100), Vector2(40, 40))
                       ->gameObject()
                       ->AddComponent<Toggle>();
    // A reference between two objects of the same tree, so the copied toggle must end up in the
    // copied group and not in this one.
    member->SetGroup(group);
    auto* trigger =
        uitest::MakeBox("trigger", ui, Vector2(300, 200), Vector2(40, 40))->gameObject()->AddComponent<EventTrigger>();
    int fired = 0;
    trigger->Add(EventTrigger::EventTriggerType::PointerDown, [&fired](PointerEventData&) { ++fired; });
    auto* element =
        uitest::MakeBox("element", ui, Vector2(100, 250), Vector2(40, 40))->gameObject()->AddComponent<LayoutElement>();
    element->SetPreferredWidth(120);
    element->SetLayoutPriority(3);
    element->ignoreLayout = true;
    // Lets the components run before the copy is taken, so there is live state that could wrongly
    // come along.
    Frames(2);

    GameObject* props = Object::Instantiate(root, nullptr);
    GameObject* form = Object::Instantiate(ui->gameObject(), canvas->transform());
    ASSERT_TRUE(props);
    ASSERT_TRUE(form);
    // The name must exist below tree, as the result of Find is used at once. The grandchild
    // "member" is reached through "group".
    auto in = [](GameObject* tree, const std::string& name) { return tree->transform()->Find(name)->gameObject(); };

    auto* a = in(props, "audio")->GetComponent<AudioSource>();
    EXPECT_EQ(a->clip, clip);
    // Exact comparison works for 0.3f because the value is copied, not computed.
    EXPECT_EQ(a->volume, 0.3f);
    EXPECT_EQ(a->pitch, 1.5f);
    EXPECT_TRUE(a->loop);
    EXPECT_EQ(a->spatialBlend, 1.0f);
    EXPECT_EQ(a->maxDistance, 40.0f);
    EXPECT_EQ(a->rolloffMode, AudioRolloffMode::Linear);
    EXPECT_FALSE(a->isPlaying()) << "the copy starts stopped";
    EXPECT_TRUE(audio->isPlaying());
    auto* b = in(props, "body")->GetComponent<Rigidbody>();
    EXPECT_EQ(b->mass, 3.0f);
    EXPECT_FALSE(b->useGravity);
    EXPECT_EQ(b->constraints, RigidbodyConstraints::FreezeRotation);
    EXPECT_EQ(b->velocity(), Vector3::zero());
    auto* bx = in(props, "body")->GetComponent<BoxCollider>();
    EXPECT_EQ(bx->size, Vector3(2, 3, 4));
    EXPECT_EQ(bx->center, Vector3(0, 1, 0));
    EXPECT_TRUE(bx->isTrigger);
    EXPECT_EQ(in(props, "sphere")->GetComponent<SphereCollider>()->radius, 2.0f);
    EXPECT_EQ(in(props, "capsule")->GetComponent<CapsuleCollider>()->direction, 2);
    EXPECT_EQ(in(props, "capsule")->GetComponent<CapsuleCollider>()->height, 5.0f);
    EXPECT_EQ(in(props, "mesh")->GetComponent<MeshCollider>()->sharedMesh, meshCol->sharedMesh);
    EXPECT_FALSE(in(props, "mesh")->GetComponent<MeshCollider>()->convex);
    auto* b2 = in(props, "body2D")->GetComponent<Rigidbody2D>();
    EXPECT_EQ(b2->gravityScale, 0.5f);
    EXPECT_EQ(b2->bodyType(), RigidbodyType2D::Kinematic);
    // Not set directly above: it has to follow from the Kinematic body type.
    EXPECT_TRUE(b2->isKinematic);
    EXPECT_EQ(in(props, "body2D")->GetComponent<CircleCollider2D>()->radius, 0.75f);
    auto* ps = in(props, "sparks")->GetComponent<ParticleSystem>();
    EXPECT_EQ(ps->main.startSize, 0.2f);
    EXPECT_EQ(ps->emission.rateOverTime, 40.0f);
    EXPECT_EQ(ps->randomSeed, 9u);
    EXPECT_TRUE(ps->isStopped());
    EXPECT_TRUE(particles->isPlaying());
    EXPECT_EQ(in(props, "light")->GetComponent<Light>()->type, Light::Type::Point);
    EXPECT_EQ(in(props, "light")->GetComponent<Light>()->range, 3.0f);
    auto* ag = in(props, "agent")->GetComponent<NavMeshAgent>();
    EXPECT_EQ(ag->speed, 7.0f);
    EXPECT_EQ(ag->stoppingDistance, 0.5f);
    EXPECT_EQ(ag->avoidancePriority, 10);
    EXPECT_FALSE(ag->hasPath());
    EXPECT_TRUE(in(props, "obstacle")->GetComponent<NavMeshObstacle>()->carving);
    EXPECT_EQ(in(props, "obstacle")->GetComponent<NavMeshObstacle>()->size, Vector3(1, 2, 1));
    EXPECT_EQ(in(props, "surface")->GetComponent<NavMeshSurface>()->agentRadius, 0.25f);
    EXPECT_EQ(in(props, "surface")->GetComponent<NavMeshSurface>()->voxelSize, 0.1f);
    EXPECT_FALSE(in(props, "surface")->GetComponent<NavMeshSurface>()->hasData());
    EXPECT_EQ(in(props, "surface")->GetComponent<NavMeshModifier>()->area, 3);
    EXPECT_EQ(in(props, "animator")->GetComponent<Animator>()->speed, 2.0f);
    EXPECT_TRUE(in(props, "video")->GetComponent<VideoPlayer>()->isLooping);
    EXPECT_EQ(in(props, "video")->GetComponent<VideoPlayer>()->playbackSpeed, 0.5f);
    EXPECT_EQ(in(props, "pinch")->GetComponent<PinchZoomCamera>()->maxFieldOfView, 70.0f);
    auto* mr = in(props, "renderer")->GetComponent<MeshRenderer>();
    EXPECT_EQ(mr->sortingOrder, 4);
    EXPECT_EQ(mr->material()->color(), Color::red());
    // Recolours the copy and then reads the original back, which would turn blue if both renderers
    // held one Material.
    mr->material()->SetColor(Color::blue());
    EXPECT_EQ(renderer->material()->color(), Color::red()) << "the copy's material is its own";
    auto* tk = in(props, "ticker")->GetComponent<Ticker>();
    EXPECT_FALSE(tk->running) << "the original's routine is not the copy's";

    auto* dd = in(form, "dropdown")->GetComponent<Dropdown>();
    EXPECT_EQ(dd->options.size(), 3u);
    EXPECT_EQ(dd->value(), 2);
    EXPECT_FALSE(dd->interactable);
    auto* f = in(form, "field")->GetComponent<InputField>();
    EXPECT_EQ(f->text(), "123");
    EXPECT_EQ(f->characterLimit, 5);
    EXPECT_EQ(f->contentType(), InputField::ContentType::IntegerNumber);
    EXPECT_FALSE(f->isFocused()) << "the copy is not being edited";
    EXPECT_TRUE(field->isFocused());
    auto* sr = in(form, "scroll")->GetComponent<ScrollRect>();
    EXPECT_FALSE(sr->horizontal);
    EXPECT_EQ(sr->movementType, ScrollRect::MovementType::Clamped);
    EXPECT_EQ(sr->decelerationRate, 0.5f);
    auto* g = in(form, "group")->GetComponent<ToggleGroup>();
    EXPECT_TRUE(g->allowSwitchOff);
    auto* m = in(form, "group")->transform()->Find("member")->gameObject()->GetComponent<Toggle>();
    EXPECT_EQ(m->group(), g);
    Frames(1);
    // ASSERT stops on a wrong count, so element 0 is read only when it exists. A copy that joined
    // the original's group would give counts of 0 and 2 instead of 1 and 1.
    ASSERT_EQ(g->toggles().size(), 1u) << "only the copied toggle";
    EXPECT_EQ(g->toggles()[0].get(), m);
    ASSERT_EQ(group->toggles().size(), 1u);
    EXPECT_EQ(group->toggles()[0].get(), member);
    EXPECT_EQ(in(form, "trigger")->GetComponent<EventTrigger>()->triggers.size(), 1u);
    auto* le = in(form, "element")->GetComponent<LayoutElement>();
    EXPECT_EQ(le->preferredWidth(), 120.0f);
    EXPECT_EQ(le->layoutPriority(), 3);
    EXPECT_TRUE(le->ignoreLayout);
    Frames(3);
    // The routine could reach at most 3 ticks before the copy, one at its start and one in each of
    // two frames. Four more frames have run since, so a higher count proves that copying did not
    // stop it.
    EXPECT_GT(ticker->ticks, 3);
    EXPECT_TRUE(ticker->running.IsRunning()) << "the original's routine runs on";
}

TEST_F(ObjectCopyTest, AnObjectMadeFromABundleTemplateCopies) {
    // The factory is found by the "prefab" field of the template, and the rest of the JSON reaches
    // it as data; a missing "label" gives an empty text.
    ObjectTemplates::Register("Card", [](const ObjectTemplate& t) {
        GameObject* go = GameObject::Create("Card");
        // Gives the object a RectTransform in place of the plain Transform, which the last check
        // looks for in the copy.
        go->AddComponent<RectTransform>();
        go->AddComponent<Text>()->text = t.data.value("label", "");
        return go;
    });
    AssetBundleBuilder builder("cards");
    ASSERT_TRUE(
        builder.Add("assets/cards/Seven.prefab.json", AssetType::Template, R"({"prefab": "Card", "label": "7"})"));
    auto bundle = AssetBundle::LoadFromMemory(*builder.Build());
    ASSERT_TRUE(bundle);
    // The asset is loaded by its bare name, without the folder and the .prefab.json ending it was
    // added with.
    auto tmpl = bundle->LoadAsset<ObjectTemplate>("Seven");
    ASSERT_TRUE(tmpl);
    GameObject* made = ObjectTemplates::Instantiate(*tmpl);
    ASSERT_TRUE(made);
    GameObject* copy = Object::Instantiate(made, nullptr);
    ASSERT_TRUE(copy);
    // The factory called the object "Card", but instantiating the template names it after the
    // asset, and copying adds "(Clone)" to that.
    EXPECT_EQ(copy->name, "Seven(Clone)");
    EXPECT_EQ(copy->GetComponent<Text>()->text, "7");
    EXPECT_TRUE(dynamic_cast<RectTransform*>(copy->transform()));
}

}  // namespace
}  // namespace engine
