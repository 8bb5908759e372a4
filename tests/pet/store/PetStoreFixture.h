#pragma once
// The pet screen with the shop's catalogue of the local back end and a loopback that answers
// purchases and consumptions; the child has coins and the dog.
#include <optional>
#include <string>

#include "engine/core/FileIO.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

#include "backend/JsonHelper.h"
#include "core/children/ChildrenManager.h"
#include "core/pets/PetInventory.h"
#include "pet/items/PetObjectItem.h"
#include "pet/store/UIItemInventory.h"
#include "pet/store/UIPetItemStore.h"
#include "pet/support/PetFixture.h"

namespace pettest {

class PetStoreTest : public PetTest {
protected:
    PetStoreTest() {
        const auto text = engine::ReadFile(std::string(VANDORIA_SOURCE_RESOURCES) +
                                               "/../tools/backend/content/item-catalog.json");
        if (text) JsonHelper::TryFromJson(JsonHelper::WrapList(*text), PetInventory::itemCatalogs);
        EXPECT_EQ(PetInventory::itemCatalogs.size(), 15u) << "the local back end's catalogue";
        server.On("PUT", "/child/items", {200, "{}"});
        server.On("DELETE", "/child/items", {200, "{}"});
        server.On("POST", "/child/pets", {200, "{}"});
    }
    UIPetView* Open(int coins, float hungry = 50) {
        Random::InitState(3);
        ChildrenManager::CurrentChild()->coins = coins;
        GivePets("pet_dog_1", hungry, 60, 90);
        EXPECT_TRUE(OpenPetView("PetViewVR"));
        Seconds(0.3f);
        return PetsManager::instance->petView.get();
    }
    std::size_t Sent(const std::string& method, const std::string& path) const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.method == method && r.path == path;
        return n;
    }
    static UIPetItemStore* CardOf(UIPetView* view, const std::string& id) {
        for (auto& card : view->listUIItemsStore)
            if (card && card->itemCatalog.name == id) return card.get();
        return nullptr;
    }
    static int Owned(const std::string& id) {
        const ZukaItem* item = PetInventory::FoundItem(id);
        return item ? item->quantity : 0;
    }
    // The pet first stands where items appear: it strolls off after its idle time.
    void LetThePetStroll() { Seconds(6.0f); }
    // The item spawned before the camera, dragged by the mouse from where it is
    // seen, up, and let go.
    void Throw(const std::string& name) {
        Seconds(0.2f);
        GameObject* item = ItemInScene(name);
        ASSERT_NE(item, nullptr) << name << " in the scene";
        const auto at = ScreenTarget::RectOf(item);
        ASSERT_TRUE(at);
        // A visible part of it (the pet may stand before it).
        std::optional<Vector2> seen;
        for (int i = 0; i < 25 && !seen; ++i) {
            const Vector2 q(at->x + at->width * (0.1f + 0.2f * static_cast<float>(i % 5)),
                            at->y + at->height * (0.1f + 0.2f * static_cast<float>(i / 5)));
            RaycastHit hit;
            if (Physics::Raycast(Camera::main()->ScreenPointToRay(Vector3(q.x, q.y, 0.0f)), hit, 100.0f) &&
                hit.collider->gameObject() == item)
                seen = q;
        }
        ASSERT_TRUE(seen) << name << " is hidden";
        Vector2 p = *seen;
        InputSimulator::MoveMouse(p);
        Frames(1);
        InputSimulator::PressMouse(0);
        Frames(2);
        for (int i = 0; i < 12; ++i) {
            p = p + Vector2(0.0f, 12.0f);
            InputSimulator::MoveMouse(p);
            Frames(1);
        }
        InputSimulator::ReleaseMouse(0);
        Frames(2);
    }
    // The spawned item of the scene (the store's card bears the same name).
    static GameObject* ItemInScene(const std::string& name) {
        for (GameObject* g : ScreenTarget::FindAll(name))
            if (g->GetComponent<PetObjectItem>()) return g;
        return nullptr;
    }
    static bool Shown(const Ref<CanvasGroup>& cg) { return cg && cg->alpha >= 1.0f && cg->blocksRaycasts; }
};

}  // namespace pettest
