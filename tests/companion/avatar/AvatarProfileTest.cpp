// Dressing the companion without the avatar's models: named places under its body.
#include "companion/avatar/AvatarProfile.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "backend/API.h"
#include "companion/avatar/AvatarSelectors.h"
#include "companion/world/AvatarAccessories.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/AvatarItem.h"
#include "core/progress/ChildProgressFiles.h"
#include "support/EngineFixture.h"
#include "ui/helpers/CentredRect.h"
#include "ui/helpers/ScreenCanvas.h"
#include "ui/support/ServicesFixture.h"

namespace {

using vandoria::AvatarProfile;

// Builds only the named objects, without meshes or materials, because dressing here is judged by
// the children found under "body".
class AvatarProfileTest : public testsupport::EngineTest {
protected:
    // The companion's shape: its model, "body_controller", "body".
    engine::GameObject* Avatar() {
        engine::GameObject* avatar = engine::GameObject::Create("Companion");
        engine::GameObject* model = engine::GameObject::Create("model", avatar->transform());
        engine::GameObject* controller = engine::GameObject::Create("body_controller", model->transform());
        // Kept in the fixture so that tests can count what hangs there; a second call to Avatar()
        // redirects it to the newer body.
        body = engine::GameObject::Create("body", controller->transform())->transform();
        return avatar;
    }
    engine::Transform* body = nullptr;
};

TEST_F(AvatarProfileTest, OneAccessoryIsWornOnceBesideTheSuitAndTheSuitReplacesIt) {
    engine::GameObject* avatar = Avatar();
    // The hook belongs to the class and not to one avatar, so the choice stays in force for later
    // calls until something sets it again.
    AvatarProfile::wearAccessory = AvatarProfile::WearWithoutModel;
    AvatarProfile::WearAccessory(avatar, "cc_accessory_body_hat_chef");
    AvatarProfile::WearAccessory(avatar, "cc_accessory_body_hat_chef");
    // Wearing the same id twice must leave one child, so a repeated call does not stack copies.
    EXPECT_EQ(body->childCount(), 1);
    EXPECT_TRUE(body->Find("cc_accessory_body_hat_chef(Clone)"));

    AvatarProfile::DressWithoutModels(avatar, vandoria::IntelligencesSuits::NATURALISTIC);
    EXPECT_FALSE(body->Find("cc_accessory_body_hat_chef(Clone)")) << "a suit takes off what was worn";
    // Equal counts mean that nothing but the suit's own pieces is left under the body.
    EXPECT_EQ(body->childCount(),
              static_cast<int>(AvatarProfile::SuitAccessories(vandoria::IntelligencesSuits::NATURALISTIC).size()));

    // No avatar, and then an avatar without the body chain. There is nothing to compare: the test
    // passes if both calls return.
    AvatarProfile::WearAccessory(nullptr, "cc_accessory_body_hat_chef");
    AvatarProfile::WearAccessory(engine::GameObject::Create("bare"), "cc_accessory_body_hat_chef");
}

}  // namespace

// The child's saved look on a companion model: created from the child's colour, saved on
// each change, read back in the order worn.
namespace profiletest {

using namespace engine;
using namespace vandoria;

// Works as a logged in child whose look is stored under id "9", so a test can compare the model
// with the file behind it.
class AvatarProfileFileTest : public uitest::ServicesTest {
protected:
    AvatarProfileFileTest() {
        Boot();
        LogIn();
    }
    AvatarProfile* Model() {
        GameObject* model = GameObject::Create("Companion");
        auto* parts = model->AddComponent<AvatarBodyParts>();
        // Slots and body mesh are in place before the profile is added, since the profile paints
        // and dresses them when it loads.
        parts->CreateMissingSlots();
        auto* mesh = GameObject::Create("body", model->transform())->AddComponent<MeshRenderer>();
        mesh->sharedMaterials = {std::make_shared<Material>("cc_body")};
        parts->companionBodyMesh = mesh;
        auto* profile = model->AddComponent<AvatarProfile>();
        // The load happens during this frame, so callers receive a profile that has already read
        // or created its file.
        Frames(1);
        return profile;
    }
    static std::optional<AvatarProfileJSON> File() {
        auto json = ChildProgressFiles::LoadAvatarProfileData("9");
        AvatarProfileJSON record;
        // A missing file and one that does not parse both give nullopt, so a test needing the file
        // must check the result before using it.
        if (!json || !TryParseJson(json->dump(), record)) return std::nullopt;
        return record;
    }
    // Members are built before the constructor's body runs, so the capture already covers Boot()
    // and LogIn().
    Debug::Capture log;
};

TEST_F(AvatarProfileFileTest, AFirstLoadSavesTheChildsColourAndChangesComeBackInOrder) {
    AvatarProfile* first = Model();
    // Nothing wrote a look before this point, so the file can only come from the first load.
    ASSERT_TRUE(File());
    EXPECT_EQ(File()->bodyColor, "#0088FF");
    EXPECT_EQ(File()->skinColor, "#F1C300");
    EXPECT_EQ(File()->extremitiesColor, "#F7602C");
    first->PutItem(AvatarItem::LoadById("cc_accessory_body_hat"));
    first->PutItem(AvatarItem::LoadById("cc_accessory_body_eyeglass_linguistic"));
    const std::vector<std::string> worn = {"cc_accessory_body_hat", "cc_accessory_body_eyeglass_linguistic"};
    EXPECT_EQ(File()->accesoriesIds, worn);

    // A fresh model shares no objects with the first, so its look has to come from the file.
    AvatarProfile* second = Model();
    EXPECT_EQ(second->avatarAccessories->getAccessoriesIds(), worn);
    EXPECT_EQ(second->avatarBodyParts->companionBodyMesh->sharedMaterial()->GetColor("_BaseColor"),
              Color::FromBytes(0x00, 0x88, 0xFF));

    // A suit is not saved; the plain look takes everything off.
    second->SetIntelligenceSuit(IntelligencesSuits::INTRAPERSONAL);
    // The model is bare while the file still lists both pieces. Saving on a suit change would lose
    // the child's own choice.
    EXPECT_TRUE(second->avatarAccessories->items.empty());
    EXPECT_EQ(File()->accesoriesIds, worn);
}

TEST_F(AvatarProfileFileTest, AnUnknownIdIsSkippedAndTheRestIsWorn) {
    // The unknown id stands first, so a load that gave up there would also lose the beret behind
    // it.
    AvatarProfileJSON record{"#123456", "#F1C300", "#F7602C", {"cc_accessory_gone", "cc_accessory_body_beret"}};
    ASSERT_TRUE(ChildProgressFiles::SaveAvatarProfileData("9", ToOrderedJson(record)));
    AvatarProfile* profile = Model();
    EXPECT_EQ(profile->avatarAccessories->getAccessoriesIds(), std::vector<std::string>{"cc_accessory_body_beret"});
    // The file no longer lists the unknown id after the load, while the body colour stored with it
    // is kept.
    EXPECT_EQ(File()->accesoriesIds, std::vector<std::string>{"cc_accessory_body_beret"});
    EXPECT_EQ(File()->bodyColor, "#123456");
    EXPECT_TRUE(log.Contains("unknown accessory cc_accessory_gone"));
}

TEST_F(AvatarProfileFileTest, WithTheBackEndSwitchedOffTheLoadEndsWithoutAFile) {
    // Must be set before Model(), because the load already runs in there.
    API::disconnect = true;
    AvatarProfile* profile = Model();
    // The load must count as finished even without a record, otherwise whoever waits for the flag
    // would wait forever.
    EXPECT_TRUE(profile->initialized);
    EXPECT_FALSE(File());
    EXPECT_EQ(log.Count("NULL avatarProfileJSON"), 1u) << "created once, not again and again";
}

// A person drags a hat icon onto the companion: it is worn and saved; dropped beside it,
// nothing changes; the icon goes back to its place either way.
TEST_F(AvatarProfileFileTest, AnIconDroppedOnTheCompanionDressesIt) {
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->tag = "MainCamera";
    // The camera stands 5 units in front of the companion at the same height, so the companion
    // appears in the middle of the view.
    cameraObject->transform()->localPosition = Vector3(0, 1, -5);
    Camera* camera = cameraObject->AddComponent<Camera>();
    AvatarProfile* profile = Model();
    GameObject* companion = profile->gameObject();
    companion->tag = "COMPANION";
    companion->transform()->localPosition = Vector3(0, 1, 0);
    // Kinematic, so gravity does not pull the companion away from the point the drag aims at.
    companion->AddComponent<Rigidbody>()->isKinematic = true;
    companion->AddComponent<BoxCollider>();

    RectTransform* canvas = CreateScreenCanvas("Dressing", 5);
    RectTransform* icon = CreateCentredRect("HatIcon", canvas, Vector2(-300, -200), Vector2(80, 80));
    icon->gameObject()->AddComponent<Image>();
    auto* selector = icon->gameObject()->AddComponent<ItemSelector>();
    selector->itemPrefab = AvatarItem::LoadById("cc_accessory_body_hat");
    // Shown only after the selector has its item, and given two frames before its place on screen
    // is read.
    canvas->gameObject()->SetActive(true);
    Frames(2);
    const Vector2 from = icon->GetScreenRect().center();
    const Vector3 home = icon->position();

    // Moves the finger as a person would: press, ten equal steps with a frame after each, release.
    // The fifth step is at from + (to - from) * 0.5 and the tenth lands on the target. Each frame
    // lets the UI see the new position, and the two at the end let the drop take effect.
    const auto drag = [&](Vector2 to) {
        InputSimulator::PressFinger(0, from);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            InputSimulator::MoveFinger(0, from + (to - from) * (i / 10.0f));
            Frames(1);
        }
        InputSimulator::ReleaseFinger(0, to);
        Frames(2);
    };
    const Vector3 onScreen = camera->WorldToScreenPoint(Vector3(0, 1, 0));
    // 200 pixels to the side at the same height, so only the horizontal miss decides. It comes
    // first, while nothing is worn yet.
    drag(Vector2(onScreen.x + 200, onScreen.y));
    EXPECT_TRUE(profile->avatarAccessories->items.empty()) << "dropped beside the companion";
    EXPECT_EQ(icon->position(), home);

    drag(Vector2(onScreen.x, onScreen.y));
    EXPECT_EQ(profile->avatarAccessories->getAccessoriesIds(), std::vector<std::string>{"cc_accessory_body_hat"});
    EXPECT_EQ(File()->accesoriesIds, std::vector<std::string>{"cc_accessory_body_hat"});
    EXPECT_EQ(icon->position(), home) << "the icon is back in its place";
}

// The customiser's random look: painted and dressed on the model and stored device-wide, the
// child's file untouched; the stored look comes back on another model. Stored hues apply
// only with a body hue above 0.
TEST_F(AvatarProfileFileTest, ARandomLookIsDeviceWideAndColoursNeedABodyHue) {
    // A fixed seed makes the random look the same on every run.
    Random::InitState(4);
    AvatarProfile* first = Model();
    // The whole record is kept, so a change to any field would show in the comparison.
    const auto before = ChildProgressFiles::LoadAvatarProfileData("9");
    first->RandomAvatar();
    EXPECT_FALSE(first->avatarAccessories->items.empty());
    EXPECT_EQ(ChildProgressFiles::LoadAvatarProfileData("9"), before) << "the file is not touched";
    EXPECT_EQ(File()->skinColor, "#F1C300");

    AvatarProfile* second = Model();
    // Cleared first, because the model has already loaded the child's file. What it wears
    // afterwards comes from LoadAvatar().
    second->avatarAccessories->RemoveAllItems();
    second->LoadAvatar();
    EXPECT_EQ(second->avatarAccessories->getAccessoriesIds(), first->avatarAccessories->getAccessoriesIds());

    Material* body = second->avatarBodyParts->companionBodyMesh->sharedMaterial().get();
    // Red serves as a marker: it stays if LoadColors() applies nothing and goes once a hue of 0.5
    // is applied.
    body->SetColor("_BaseColor", Color(1, 0, 0, 1));
    PlayerPrefs::SetFloat("AVATAR_COLOR_BODY", 0.0f);
    second->avatarBodyParts->LoadColors();
    EXPECT_EQ(body->GetColor("_BaseColor"), Color(1, 0, 0, 1)) << "a body hue of 0 applies nothing";
    PlayerPrefs::SetFloat("AVATAR_COLOR_BODY", 0.5f);
    second->avatarBodyParts->LoadColors();
    EXPECT_NE(body->GetColor("_BaseColor"), Color(1, 0, 0, 1));
}

TEST(AvatarProfileHex, ChannelsAreClampedAndRounded) {
    // 1.2 is clamped to 1 and gives FF, -0.1 gives 00, and 0.5 * 255 = 127.5 rounds up to 128,
    // which is 80. The alpha of 0.3 does not appear.
    EXPECT_EQ(AvatarProfile::Hex(Color(1.2f, -0.1f, 0.5f, 0.3f)), "#FF0080");
    EXPECT_EQ(AvatarProfile::Hex(AvatarProfile::BODY_COLOR), "#1EC169");
}

}  // namespace profiletest
