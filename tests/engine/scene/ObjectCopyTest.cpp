#include "engine/scene/ObjectCopy.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleBuilder.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"

#include "support/UITestSupport.h"

namespace engine {
namespace {

// A game-side behaviour: a counter that the button inside its tree calls.
struct Counter : Behaviour {
    int taps = 0;
    Ref<Text> label;
    Ref<GameObject> outside;
};
ENGINE_COPYABLE(Counter);

struct Undeclared : Behaviour {};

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
    GameObject::Create("Odd", panel->transform())->AddComponent<Undeclared>();
    Debug::Capture log;
    EXPECT_EQ(Object::Instantiate(panel, nullptr), nullptr);
    EXPECT_TRUE(log.Contains("<Instantiate> engine::(anonymous namespace)::Undeclared declares no copy"));
    EXPECT_EQ(GameObject::Find("Panel(Clone)"), nullptr) << "nothing half made";
}

TEST_F(ObjectCopyTest, EveryDeclaredClassCopies) {
    canvas = uitest::MakeCanvas();
    const auto all = ObjectCopy::All();
    for (const char* basic : {"Transform", "RectTransform", "Image", "Text", "Button", "Canvas", "Camera"}) {
        EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](const ObjectCopy::Entry* e) { return e->name == basic; }))
            << basic;
    }
    for (const ObjectCopy::Entry* entry : all) {
        SCOPED_TRACE(entry->name);
        GameObject* original = GameObject::Create(entry->name, canvas->transform());
        Component* made = entry->make(*original);
        ASSERT_TRUE(made);
        Frames(1);
        GameObject* copy = Object::Instantiate(original, canvas->transform());
        ASSERT_TRUE(copy);
        bool found = false;
        for (const auto& c : copy->components()) found |= std::type_index(typeid(*c)) == entry->type;
        EXPECT_TRUE(found);
        Frames(1);
    }
}

TEST_F(ObjectCopyTest, AnObjectMadeFromABundleTemplateCopies) {
    ObjectTemplates::Register("Card", [](const ObjectTemplate& t) {
        GameObject* go = GameObject::Create("Card");
        go->AddComponent<RectTransform>();
        go->AddComponent<Text>()->text = t.data.value("label", "");
        return go;
    });
    AssetBundleBuilder builder("cards");
    ASSERT_TRUE(
        builder.Add("assets/cards/Seven.prefab.json", AssetType::Template, R"({"prefab": "Card", "label": "7"})"));
    auto bundle = AssetBundle::LoadFromMemory(*builder.Build());
    ASSERT_TRUE(bundle);
    auto tmpl = bundle->LoadAsset<ObjectTemplate>("Seven");
    ASSERT_TRUE(tmpl);
    GameObject* made = ObjectTemplates::Instantiate(*tmpl);
    ASSERT_TRUE(made);
    GameObject* copy = Object::Instantiate(made, nullptr);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "Seven(Clone)");
    EXPECT_EQ(copy->GetComponent<Text>()->text, "7");
    EXPECT_TRUE(dynamic_cast<RectTransform*>(copy->transform()));
}

}  // namespace
}  // namespace engine
