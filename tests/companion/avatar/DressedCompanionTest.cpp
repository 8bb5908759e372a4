// The world's companion as its builder makes it, dressed through the avatar: the drawn model's
// own slots and materials, and a hat a person drags onto it that it still wears after a scene
// change and after a restart.
#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "companion/avatar/AvatarProfile.h"
#include "companion/avatar/AvatarSelectors.h"
#include "companion/world/AvatarAccessories.h"
#include "companion/world/AvatarBodyParts.h"
#include "companion/world/AvatarItem.h"
#include "companion/world/CompanionWorldBuilder.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/progress/ChildProgressFiles.h"
#include "ui/helpers/CentredRect.h"
#include "ui/helpers/ScreenCanvas.h"
#include "ui/support/ServicesFixture.h"

namespace dressedtest {

using namespace engine;
using namespace vandoria;

constexpr const char* kChefHat = "cc_accessory_body_hat_chef";
// Indexed by body part number, so the order must match the BodyParts values. Each name with
// "slot_" in front is the name expected of an object in the drawn model.
const char* const kSlotNames[BODY_PARTS_COUNT] = {
    "HEAD",      "EYES",       "EARS",      "MOUTH",      "NOSE",          "BODY",           "WAIST",     "CROTCH",
    "HAIR",      "LEFT_HAND",  "RIGHT_HAND", "LEFT_KNEE", "RIGHT_KNEE",    "LEFT_ANKLE",     "RIGHT_ANKLE", "LEFT_FOOT",
    "RIGHT_FOOT", "LEFT_SHOULDER", "RIGHT_SHOULDER", "LEGS", "LEG_LEFT", "LEG_RIGHT", "EXTERNAL"};

// Climbs the parents from t. The root counts as below itself, and a null t gives false.
bool Below(const Transform* t, const Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}

class DressedCompanionTest : public uitest::ServicesTest {
protected:
    DressedCompanionTest() {
        Boot();
        LogIn();
        // Only the room's builder is registered here; nothing is built until a test enters the
        // room.
        RegisterRoom();
    }
    // A room of the world: the camera before the companion's face and the hat's icon.
    static void RegisterRoom() {
        SceneRegistry::Register("DressingRoom", [](Scene) {
            GameObject* eye = GameObject::Create("Camera");
            eye->tag = "MainCamera";
            eye->transform()->localPosition = Vector3(0, 0.7f, 4);
            // The camera stands at z 4 and is turned half round, so it looks back along -z at the
            // companion near the origin.
            eye->transform()->localRotation = Quaternion::Euler(0, 180, 0);
            eye->AddComponent<Camera>();
            BuildWorldCompanion(nullptr, 0);
            RectTransform* canvas = CreateScreenCanvas("Dressing", 5);
            RectTransform* icon = CreateCentredRect("HatIcon", canvas, Vector2(-300, -200), Vector2(80, 80));
            icon->gameObject()->AddComponent<Image>();
            icon->gameObject()->AddComponent<ItemSelector>()->itemPrefab = AvatarItem::LoadById(kChefHat);
            // Switched on last, when the icon already has its image and its item.
            canvas->gameObject()->SetActive(true);
        });
    }
    static CompanionWorldCore* Companion() { return FindObjectOfType<CompanionWorldCore>(); }
    static AvatarProfile* Profile() {
        CompanionWorldCore* c = Companion();
        // Null when no companion is in the scene, so EnterRoom() can report a missing one instead
        // of crashing.
        return c ? c->GetComponent<AvatarProfile>() : nullptr;
    }
    void EnterRoom() {
        SceneManager::LoadScene("DressingRoom");
        ASSERT_TRUE(GoTo("DressingRoom"));
        // The profile loads its saved look over the first frames, so the flag is checked only
        // after these.
        Frames(3);
        ASSERT_TRUE(Profile());
        ASSERT_TRUE(Profile()->initialized);
    }
    void DragIconOntoCompanion() {
        RectTransform* icon = nullptr;
        // Keeps the last selector found, which is enough because the room holds a single icon.
        for (auto* s : FindObjectsOfType<ItemSelector>()) icon = static_cast<RectTransform*>(s->transform());
        ASSERT_TRUE(icon);
        const Vector2 from = icon->GetScreenRect().center();
        // Aims 0.6 above the companion's origin, so the finger meets the body rather than the
        // ground at its feet.
        const Vector3 at = Camera::main()->WorldToScreenPoint(Companion()->transform()->position() + Vector3(0, 0.6f, 0));
        const Vector2 to(at.x, at.y);
        InputSimulator::PressFinger(0, from);
        Frames(1);
        // Ten steps with a frame after each, so the drag is seen as movement. At i = 10 the finger
        // is on the target, where it is then released.
        for (int i = 1; i <= 10; ++i) {
            InputSimulator::MoveFinger(0, from + (to - from) * (i / 10.0f));
            Frames(1);
        }
        InputSimulator::ReleaseFinger(0, to);
        Frames(2);
    }
    static std::vector<std::string> SavedIds() {
        auto json = ChildProgressFiles::LoadAvatarProfileData("9");
        AvatarProfileJSON record;
        // An unreadable file looks the same as a look without accessories. Tests therefore compare
        // with a filled list, which neither case can match.
        if (!json || !TryParseJson(json->dump(), record)) return {};
        return record.accesoriesIds;
    }
};

TEST_F(DressedCompanionTest, TheDrawnModelGivesTheSlotsAndTheColouredMaterialsOfEachCopy) {
    EnterRoom();
    CompanionWorldCore* first = Companion();
    auto* parts = first->GetComponent<AvatarBodyParts>();
    Transform* drawn = first->transform()->Find(CompanionWorldCore::BODY_NAME);
    ASSERT_TRUE(drawn);
    // Goes through every part number, so a slot missing from the model, or one made up elsewhere,
    // is reported by its name.
    for (int i = 0; i < BODY_PARTS_COUNT; ++i) {
        SCOPED_TRACE(kSlotNames[i]);
        Transform* slot = parts->GetBodyPartParentTransform(i);
        ASSERT_TRUE(slot);
        EXPECT_TRUE(Below(slot, drawn)) << "the model's own point, not a made one";
        // The legs are the world's animated "legs".
        if (i != static_cast<int>(BodyParts::LEGS))
            EXPECT_EQ(slot->gameObject()->name, std::string("slot_") + kSlotNames[i]);
    }
    // The head above the feet, the right hand at +x.
    EXPECT_GT(parts->head->position().y, parts->leftFoot->position().y + 0.8f);
    // Measured in local space, so the companion's place and heading in the room have no influence.
    EXPECT_GT(static_cast<engine::Vector3>(parts->rightHand->localPosition).x, 0.3f);

    ASSERT_TRUE(parts->companionBodyMesh);
    // The "(Instance)" ending shows that the renderer has its own copy of the material. Painting
    // the shared one would recolour other companions too.
    EXPECT_EQ(parts->companionBodyMesh->sharedMaterial()->name, "cc_body (Instance)");
    ASSERT_FALSE(parts->skinMaterials.empty());
    ASSERT_FALSE(parts->extremitiesMaterials.empty());
    EXPECT_EQ(parts->skinMaterials.front()->name, "cc_body_arms (Instance)");
    EXPECT_EQ(parts->extremitiesMaterials.front()->name, "cc_body_hands (Instance)");
    // The saved body colour (the child's #0088FF) is what draws.
    EXPECT_EQ(parts->companionBodyMesh->sharedMaterial()->color(), Color::FromBytes(0x00, 0x88, 0xFF));

    // A second copy: painting one leaves the other as it was.
    CompanionWorldCore* second = BuildWorldCompanion(nullptr, 0);
    // The second companion needs frames of its own to load the saved look before its colours are
    // compared.
    Frames(2);
    auto* otherParts = second->GetComponent<AvatarBodyParts>();
    // Only the first copy is painted. The second must keep its blue body, and its skin must not
    // have turned red.
    parts->SetSkinColor(Color(1, 0, 0, 1));
    parts->SetBodyColor(Color(0, 1, 0, 1));
    EXPECT_EQ(otherParts->companionBodyMesh->sharedMaterial()->color(), Color::FromBytes(0x00, 0x88, 0xFF));
    EXPECT_NE(otherParts->skinMaterials.front()->color(), Color(1, 0, 0, 1));

    // A hat hangs from the head and hides the hair; its drawing sits on top of the head.
    first->GetComponent<AvatarAccessories>()->WearItem(AvatarItem::LoadById(kChefHat));
    // Exactly one child, so the hat hangs from the head slot itself and was put on once.
    ASSERT_EQ(parts->head->childCount(), 1);
    EXPECT_FALSE(parts->hair->gameObject()->activeSelf());
    Transform* puff = parts->head->GetChild(0)->Find("look/puff");
    ASSERT_TRUE(puff);
    // The companion's own height is taken off, so 1.32 is the puff's height above its origin. The
    // 0.05 leaves room for small movements of the animated model.
    EXPECT_NEAR(puff->position().y - first->transform()->position().y, 1.32f, 0.05f);
}

TEST_F(DressedCompanionTest, AHatDroppedOnTheCompanionIsWornAfterASceneChangeAndARestart) {
    EnterRoom();
    // Starts bare, so the hat found after the drag can only come from the drop.
    EXPECT_TRUE(Profile()->avatarAccessories->items.empty());
    DragIconOntoCompanion();
    EXPECT_EQ(Profile()->avatarAccessories->getAccessoriesIds(), std::vector<std::string>{kChefHat});
    EXPECT_EQ(SavedIds(), std::vector<std::string>{kChefHat});

    // Going through another scene removes this companion. The one met on the return is newly built
    // and has to read its look from the file.
    SceneManager::LoadScene("MenuHouses");
    ASSERT_TRUE(GoTo("MenuHouses"));
    EnterRoom();
    EXPECT_EQ(Profile()->avatarAccessories->getAccessoriesIds(), std::vector<std::string>{kChefHat});
    // One child on the head: loading the saved hat must not put it on twice.
    EXPECT_EQ(Profile()->avatarBodyParts->head->childCount(), 1);

    // After the restart the steps of a fresh start are repeated in order: scenes and room are
    // registered, then the services boot and the child logs in. The room can be entered only after
    // that, because the profile needs the logged in child to find the file.
    Restart();
    RegisterScenes();
    RegisterRoom();
    Boot();
    LogIn();
    EnterRoom();
    EXPECT_EQ(Profile()->avatarAccessories->getAccessoriesIds(), std::vector<std::string>{kChefHat});
    // The file must still hold the hat as well, so loading a look does not empty or double what
    // was saved.
    EXPECT_EQ(SavedIds(), std::vector<std::string>{kChefHat});
}

}  // namespace dressedtest
