// Dressing the companion without the avatar's models: named places under its body.
#include "companion/avatar/AvatarProfile.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include "support/EngineFixture.h"

namespace {

using vandoria::AvatarProfile;

class AvatarProfileTest : public testsupport::EngineTest {
protected:
    // The companion's shape: its model, "body_controller", "body".
    engine::GameObject* Avatar() {
        engine::GameObject* avatar = engine::GameObject::Create("Companion");
        engine::GameObject* model = engine::GameObject::Create("model", avatar->transform());
        engine::GameObject* controller = engine::GameObject::Create("body_controller", model->transform());
        body = engine::GameObject::Create("body", controller->transform())->transform();
        return avatar;
    }
    engine::Transform* body = nullptr;
};

TEST_F(AvatarProfileTest, OneAccessoryIsWornOnceBesideTheSuitAndTheSuitReplacesIt) {
    engine::GameObject* avatar = Avatar();
    AvatarProfile::wearAccessory = AvatarProfile::WearWithoutModel;
    AvatarProfile::WearAccessory(avatar, "cc_accessory_body_hat_chef");
    AvatarProfile::WearAccessory(avatar, "cc_accessory_body_hat_chef");
    EXPECT_EQ(body->childCount(), 1);
    EXPECT_TRUE(body->Find("cc_accessory_body_hat_chef(Clone)"));

    AvatarProfile::DressWithoutModels(avatar, vandoria::IntelligencesSuits::NATURALISTIC);
    EXPECT_FALSE(body->Find("cc_accessory_body_hat_chef(Clone)")) << "a suit takes off what was worn";
    EXPECT_EQ(body->childCount(), static_cast<int>(AvatarProfile::SuitAccessories(
                                      vandoria::IntelligencesSuits::NATURALISTIC).size()));

    AvatarProfile::WearAccessory(nullptr, "cc_accessory_body_hat_chef");
    AvatarProfile::WearAccessory(engine::GameObject::Create("bare"), "cc_accessory_body_hat_chef");
}

}  // namespace
