/*
 * Checks that SharedUI, added beside a ViewManager, fills in its two banners and maintenance
 * window, that a scene change hides the banners, and that a second Attach changes nothing. The
 * fixture sets up the scene registry afresh and empties it afterwards, because it is shared
 * between tests.
 */
#include "ui/SharedUI.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "support/EngineFixture.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/banner/UINPCMessage.h"
#include "ui/windows/UIWindowsMaintenance.h"

using namespace engine;
using namespace vandoria;

namespace {

class SharedUITest : public testsupport::EngineTest {
protected:
    SharedUITest() {
        SceneRegistry::Clear();
        RegisterBuildList();
    }
    ~SharedUITest() override {
        // Dropped here because the base class's destructor runs only after this body, when the
        // registry would already be empty.
        player.reset();
        SceneRegistry::Clear();
    }
};

TEST_F(SharedUITest, TheViewServiceGetsBannersAndTheMaintenanceComponent) {
    GameObject* go = GameObject::Create("ViewManager");
    auto* vm = go->AddComponent<ViewManager>();
    go->AddComponent<SharedUI>();
    // The banner's width is set when it starts, so the check on wB needs these frames.
    Frames(2);
    auto* companion = dynamic_cast<UICompanionMessage*>(vm->bannerCompanion.get());
    auto* npc = dynamic_cast<UINPCMessage*>(vm->bannerNPC.get());
    ASSERT_TRUE(companion);
    ASSERT_TRUE(npc);
    EXPECT_GT(companion->wB, 0.0f);  // laid out when it started
    EXPECT_TRUE(vm->uIWindowsMaintenance->gameObject()->GetComponent<UIWindowsMaintenance>());

    // A scene change hides a banner that shows.
    companion->SetOneLine("hello");
    companion->ShowMessage(0.0f);
    npc->ShowMessage(0.0f);
    Frames(2);
    EXPECT_TRUE(companion->msgDisplayed);
    // No frames follow before the checks: the banners must be hidden within this call, without a
    // fade.
    vm->LoadScene(SCENE::MenuHouses);
    EXPECT_FALSE(companion->msgDisplayed);
    EXPECT_FALSE(npc->msgDisplayed);
    EXPECT_EQ(companion->canvasGroup->alpha, 0.0f);

    // Attaching again builds nothing twice.
    SharedUI::Attach(*vm);
    EXPECT_EQ(vm->bannerCompanion.get(), companion);
    EXPECT_EQ(FindObjectsOfType<UICompanionMessage>().size(), 1u);
}

}  // namespace
