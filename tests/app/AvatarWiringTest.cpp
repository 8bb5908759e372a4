// The avatar as the application wires it: the games' suits and accessories and the world's
// customizer booth go through a companion model's avatar; a model without one gets named
// places.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "app/Wiring.h"
#include "companion/avatar/AvatarProfile.h"
#include "companion/world/AvatarAccessories.h"
#include "companion/world/CompanionWorldBuilder.h"
#include "companion/world/CompanionWorldCore.h"
#include "core/progress/ChildProgressFiles.h"
#include "parents/ParentsLinks.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/support/ServicesFixture.h"
#include "world/effectors/CustomizerAvatar.h"

namespace vandoria {
namespace {

class AvatarWiringTest : public uitest::ServicesTest {
protected:
    AvatarWiringTest() {
        engine::Debug::SetLogEnabled(false);
        WireSources();
        Boot();
        LogIn();
    }
};

TEST_F(AvatarWiringTest, GamesAndTheCustomizerDressTheCompanionThroughItsAvatar) {
    CompanionWorldCore* companion = BuildWorldCompanion(nullptr, 0);
    Frames(2);
    auto* profile = companion->GetComponent<AvatarProfile>();
    ASSERT_TRUE(profile && profile->initialized);
    const auto saved = ChildProgressFiles::LoadAvatarProfileData("9");
    ASSERT_TRUE(saved);
    // A game hands over the model's drawn part: its avatar above is found.
    engine::GameObject* drawn = companion->transform()->Find(CompanionWorldCore::BODY_NAME)->gameObject();

    AvatarProfile::SetIntelligenceSuit(drawn, IntelligencesSuits::MUSICAL);
    EXPECT_EQ(profile->avatarAccessories->getAccessoriesIds(),
              (std::vector<std::string>{"cc_accessory_body_guitar", "cc_accessory_body_hat"}));
    AvatarProfile::WearAccessory(companion->gameObject(), "music_companion_headphones");
    EXPECT_EQ(profile->avatarAccessories->getAccessoriesIds().back(), "music_companion_headphones");
    EXPECT_EQ(ChildProgressFiles::LoadAvatarProfileData("9"), saved) << "a game's dressing is not saved";

    ASSERT_TRUE(CustomizerAvatar::source);
    engine::Random::InitState(11);
    EXPECT_TRUE(CustomizerAvatar::source->RandomAvatar(companion->gameObject()));
    EXPECT_FALSE(profile->avatarAccessories->items.empty());
    EXPECT_EQ(ChildProgressFiles::LoadAvatarProfileData("9"), saved) << "a random look is not saved";

    // A model without an avatar: named places under its body, and no random look.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    engine::GameObject* model = engine::GameObject::Create("model", bare->transform());
    engine::GameObject* controller = engine::GameObject::Create("body_controller", model->transform());
    engine::Transform* body = engine::GameObject::Create("body", controller->transform())->transform();
    AvatarProfile::SetIntelligenceSuit(bare, IntelligencesSuits::LINGUISTIC);
    EXPECT_TRUE(body->Find("cc_accessory_body_book(Clone)"));
    EXPECT_FALSE(CustomizerAvatar::source->RandomAvatar(bare));
}

// A child picked in the parents' area: its saved look keeps what it wears and takes the
// child's colour.
TEST_F(AvatarWiringTest, AChildSelectedInTheMenuKeepsItsLookInItsColour) {
    engine::SceneManager::LoadScene("MenuHouses");
    ASSERT_TRUE(GoTo("MenuHouses"));
    auto* menu = engine::FindObjectOfType<UIMenuHouses>();
    ASSERT_TRUE(menu);
    AvatarProfileJSON worn{"#123456", "#F1C300", "#F7602C", {"cc_accessory_body_beret"}};
    ASSERT_TRUE(ChildProgressFiles::SaveAvatarProfileData("7", ToOrderedJson(worn)));
    DataManager::SetZukaChildSet("7");
    ChildrenManager::RefreshCurrentChild();
    ASSERT_TRUE(ParentsLinks::recolourMenuCompanion);
    ParentsLinks::recolourMenuCompanion(*menu, "00FF00");
    Frames(2);
    AvatarProfileJSON after;
    const auto json = ChildProgressFiles::LoadAvatarProfileData("7");
    ASSERT_TRUE(json && TryParseJson(json->dump(), after));
    EXPECT_EQ(after.bodyColor, "#00FF00");
    EXPECT_EQ(after.accesoriesIds, worn.accesoriesIds);
    EXPECT_FALSE(engine::GameObject::Find("MenuAvatar")) << "the passing avatar is gone";
}

}  // namespace
}  // namespace vandoria
