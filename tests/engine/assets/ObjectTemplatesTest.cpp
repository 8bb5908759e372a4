/*
 * Tests the registry that turns an ObjectTemplate into a GameObject through a builder function
 * registered under a name. Instantiate picks the builder by the template's "prefab" member, or by
 * the template's name without one, then names the result after the template and parents it if
 * asked. The registry is shared static state, emptied by Clear or a Restart.
 */
#include "engine/assets/ObjectTemplates.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"

#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ObjectTemplatesTest : public testsupport::EngineTest {};

// The default is an empty object rather than null JSON, because value() in the builder throws on
// anything that is not an object.
ObjectTemplate Template(const std::string& name, nlohmann::json data = nlohmann::json::object()) {
    return ObjectTemplate{name, std::move(data)};
}

TEST_F(ObjectTemplatesTest, BuildsByThePrefabMemberOrTheNameAndNamesAndParentsTheCopy) {
    int built = 0;
    // The builder holds a reference to the local counter, so it may only run during this test.
    ASSERT_TRUE(ObjectTemplates::Register("crate", [&](const ObjectTemplate& t) {
        ++built;
        GameObject* go = GameObject::Create("made");
        go->transform()->SetPosition(Vector3(1, 2, 3));
        go->tag = t.data.value("tag", std::string("Untagged"));
        return go;
    }));
    EXPECT_TRUE(ObjectTemplates::Has("crate"));
    EXPECT_FALSE(ObjectTemplates::Has("barrel"));

    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition(Vector3(10, 0, 0));
    GameObject* a = ObjectTemplates::Instantiate(Template("crate"), parent->transform());
    GameObject* b = ObjectTemplates::Instantiate(Template("big_crate", {{"prefab", "crate"}, {"tag", "Box"}}));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(built, 2);
    EXPECT_EQ(a->name, "crate");
    EXPECT_EQ(b->name, "big_crate");
    EXPECT_EQ(b->tag, "Box");
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    // Keeping the local position instead would put the copy at (11, 2, 3), since the parent stands
    // at (10, 0, 0).
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3)) << "the world pose stays";
    EXPECT_EQ(b->transform()->parent(), nullptr);
}

TEST_F(ObjectTemplatesTest, UnknownOrRefusedBuildsGiveNoObjectAndTheFirstBuilderStays) {
    EXPECT_EQ(ObjectTemplates::Instantiate(Template("ghost")), nullptr);
    ASSERT_TRUE(ObjectTemplates::Register("none", [](const ObjectTemplate&) { return nullptr; }));
    EXPECT_EQ(ObjectTemplates::Instantiate(Template("none")), nullptr);
    // The second builder would return an object, so the null result that follows shows the refused
    // registration replaced nothing.
    EXPECT_FALSE(ObjectTemplates::Register("none", [](const ObjectTemplate&) { return GameObject::Create(); }));
    EXPECT_EQ(ObjectTemplates::Instantiate(Template("none")), nullptr);
    EXPECT_FALSE(ObjectTemplates::Register("", [](const ObjectTemplate&) { return GameObject::Create(); }));
    ObjectTemplates::Clear();
    EXPECT_FALSE(ObjectTemplates::Has("none"));
}

TEST_F(ObjectTemplatesTest, ANewPlayerStartsWithNoBuilders) {
    ASSERT_TRUE(ObjectTemplates::Register("crate", [](const ObjectTemplate&) { return GameObject::Create(); }));
    Restart();
    EXPECT_FALSE(ObjectTemplates::Has("crate"));
}

}  // namespace
