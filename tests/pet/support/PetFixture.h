#pragma once
// The pet scenes as the game builds them: the kept services, an account with child 9, the
// Loader, MenuHouses and the three pet scenes, and a loopback back end that answers the
// pets' sends and the connectivity probe. Taps go through the input simulator.
#include <string>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Analytics.h"
#include "engine/render/Camera.h"

#include "backend/API.h"
#include "core/offline/InternetCheck.h"
#include "core/pets/PetNeeds.h"
#include "pet/behaviour/PetObject.h"
#include "pet/scene/PetScenes.h"
#include "pet/scene/PetsManager.h"
#include "pet/view/UIPetView.h"
#include "support/LoopbackServer.h"
#include "ui/support/ServicesFixture.h"
#include "util/scene/ScreenTarget.h"

namespace pettest {

using namespace engine;
using namespace vandoria;

class PetTest : public uitest::ServicesTest {
protected:
    PetTest() {
        Application::SetPlatform(RuntimePlatform::LinuxPlayer);
        vandoria::PetScenes::Register();
        API::urlServer = server.baseUrl();
        InternetCheck::probeUrl = server.baseUrl() + "/probe";
        server.On("GET", "/probe", {204, ""});
        server.On("POST", "/child/pets", {500, ""});
        Boot();
        LogIn();
    }
    ~PetTest() override { WebRequest::Shutdown(); }

    // Child 9 gets the two starter pets, `active` the active one, with these needs.
    static ZukaPet& GivePets(const std::string& active, float hungry = 100, float play = 100, float sleep = 100) {
        ZukaChild* child = ChildrenManager::CurrentChild();
        child->pets = PetNeeds::GetZukaPetsInitials(active);
        PetNeeds::SetZukaPetActived();
        ZukaPet* pet = PetNeeds::currentZukaPet();
        pet->hungry = hungry;
        pet->play = play;
        pet->sleep = sleep;
        return *pet;
    }
    // Frames of 1/64 s; the loopback's answers are waited for between frames.
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 64.0f); ++i) {
            Frames(1);
            WebRequest::Poll(0);
            for (int w = 0; w < 400 && WebRequest::InFlight() > 0; ++w) WebRequest::Poll(5);
        }
    }
    // Opens the pet road's start scene and waits for the view it leads to.
    bool OpenPetView(const std::string& expected) {
        SceneManager::LoadScene("PetView");
        Frames(1);  // the scene shown before leaves at the end of the frame
        return StepUntil([&] { return Active() == expected && PetsManager::instance; }, 200);
    }
    // A finger down and up at a screen point.
    void TapAt(Vector2 at) {
        InputSimulator::PressFinger(0, at);
        Frames(2);
        InputSimulator::ReleaseFinger(0, at);
        Frames(2);
    }
    // A tap where the named object is seen; false when it is not on the screen.
    bool Tap(const std::string& path) {
        const auto at = ScreenTarget::CentreOf(path);
        if (!at) return false;
        TapAt(*at);
        return true;
    }
    // A tap on a control that opens or closes the store, the inventory or a window, and its fade.
    bool TapAndFade(const std::string& path) {
        if (!Tap(path)) return false;
        Seconds(UIPetView::VIEW_FADE_SECONDS + 0.1f);
        return true;
    }
    static Vector2 ScreenOf(Vector3 world) {
        const Vector3 p = Camera::main()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
    static PetObject* Pet() { return PetsManager::instance ? PetsManager::instance->petActiveInWorld.get() : nullptr; }
    static bool Reported(const std::string& name) {
        for (const auto& e : Analytics::events())
            if (e.name == name) return true;
        return false;
    }
    std::size_t PetSends() const {
        std::size_t n = 0;
        for (const auto& r : server.requests()) n += r.path == "/child/pets";
        return n;
    }

    testsupport::LoopbackServer server;
};

}  // namespace pettest
