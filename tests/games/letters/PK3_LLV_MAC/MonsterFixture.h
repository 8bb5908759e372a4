#pragma once
// The letter-monster game on its real scene, opened as its portal does (the Loader's bundle
// road), and played as a person does: a tap on the centred letter card, cookies pressed,
// carried over the monster's mouth and let go, through the input simulator at the screen
// points the camera shows them at.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/FileIO.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

#include "core/bundles/BundleAssets.h"
#include "core/data/DataManager.h"
#include "core/text/TextTable.h"
#include "games/letters/PK3_LLV_MAC/PK3_LLV_MAC.h"
#include "games/letters/PK3_LLV_MAC/PK3_LLV_MACScene.h"
#include "support/activity/ActivityRoadFixture.h"
#include "ui/SharedUI.h"

namespace letterstest {

using namespace engine;
using namespace vandoria;

class MonsterTest : public activitysupport::ActivityRoadTest {
protected:
    MonsterTest() {
        Screen::SetResolution(1280, 800);
        Random::InitState(11);
        VFS::bundleSource = BundleAsset;
        SharedUI::Attach(*vm);  // the companion banner
        SceneRegistry::Register(PK3_LLV_MAC::CODE, [this](engine::Scene s) {
            PK3_LLV_MACScene::Build(s);
            if (change) change(*FindObjectOfType<PK3_LLV_MAC>());
        });
    }

    void Language(LANGUAGE lang) {
        dm->debugLanguage = lang;
        PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, std::string(LanguageName(lang)));
        DataManager::lang = lang;
        DataManager::LoadI18NText(TextTable::FileNameFor(lang));
    }

    // One frame without waiting on the network.
    void Tick() { player->Tick(1.0f / 16.0f); }
    bool TickUntil(const std::function<bool()>& done, float seconds = 30.0f) {
        for (int i = 0; i < static_cast<int>(seconds * 16); ++i) {
            if (done()) return true;
            Tick();
        }
        return done();
    }
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 16 + 0.5f); ++i) Tick();
    }

    // The game from its portal through the Loader, with its cards in the carousel.
    PK3_LLV_MAC* Open() {
        if (FindObjectOfType<PK3_LLV_MAC>()) {  // played again: back to the world first
            SceneManager::LoadScene(SceneName(SCENE::World));
            Frames(2);
        }
        game = Ref<PK3_LLV_MAC>(OpenGame<PK3_LLV_MAC>(PK3_LLV_MAC::CODE));
        if (!game) return nullptr;
        const size_t n = game->options.size();
        EXPECT_TRUE(TickUntil([&] { return game->letterOptions.size() == n && game->lettersMenu->GetSelectedItem(); }))
            << "no cards";
        Run(0.5f);
        return game.get();
    }

    Vector2 ScreenOf(Vector3 world) const {
        const Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return Vector2(s.x, s.y);
    }
    MenuCardItem* Card(const std::string& id) const {
        for (auto& c : game->letterOptions)
            if (c && c->itemId == id) return c.get();
        return nullptr;
    }
    MenuCardItem* Centred() const {
        ScrollRectSnapItem* item = game->lettersMenu->GetSelectedItem();
        return item ? item->GetComponent<MenuCardItem>() : nullptr;
    }
    // A finger's tap on the centred card, then the letter's round laid out.
    void ChooseCentredLetter() {
        MenuCardItem* card = Centred();
        ASSERT_TRUE(card) << "no card in the middle";
        const std::string letter = card->itemId;
        Tap(card->GetComponent<RectTransform>()->GetScreenRect().center());
        ASSERT_EQ(game->letterSelected, letter) << "the tap chose no letter";
        UntilCookies();
    }
    // Waits until the round's five cookies can be dragged.
    void UntilCookies() {
        ASSERT_TRUE(TickUntil([&] {
            const auto live = game->LiveCookies();
            if (live.size() != PK3_LLV_MAC::COOKIES_PER_LEVEL || game->monsterIsEating) return false;
            for (Drag3DSimple* c : live)
                if (!c->enabled()) return false;
            return true;
        })) << "no cookies; level " << game->level;
    }
    Drag3DSimple* CookieOf(bool right) const {
        for (Drag3DSimple* c : game->LiveCookies())
            if ((game->OptionOfText(c->id) == game->letterSelected) == right) return c;
        return nullptr;
    }
    Vector3 Mouth() const { return game->insideMouthPosition->position(); }
    // A finger from the cookie to the world point `to`, lifted there.
    void DropAt(Drag3DSimple* cookie, Vector3 to) {
        ASSERT_TRUE(cookie) << "no cookie to drag";
        const Vector2 from = ScreenOf(cookie->transform()->position());
        const Vector2 end = ScreenOf(to);
        InputSimulator::PressFinger(0, from);
        Tick();
        for (int i = 1; i <= 6; ++i) {
            InputSimulator::MoveFinger(0, from + (end - from) * (i / 6.0f));
            Tick();
        }
        InputSimulator::ReleaseFinger(0, end);
        Tick();
    }
    // Feeds a right cookie and waits for what follows it: the next round's cookies, the
    // next letter's, or the finish.
    void FeedRight() {
        const int eaten = game->cookiesEatenOnLevel, lvl = game->level, letters = game->playedLetters;
        DropAt(CookieOf(true), Mouth());
        ASSERT_TRUE(game->monsterIsEating) << "the monster did not take the cookie";
        ASSERT_TRUE(TickUntil([&] { return !game || !game->monsterIsEating; })) << "still eating";
        if (!game || ActivityManager::activityFinished) return;
        if (game->playedLetters != letters || game->level != lvl || game->cookiesEatenOnLevel != eaten + 1 ||
            lvl < 3)
            UntilCookies();
    }
    std::string StarsText() const {
        return engine::ReadFile(game->StarsFilePath()).value_or("");
    }

    std::function<void(PK3_LLV_MAC&)> change;
    Ref<PK3_LLV_MAC> game;
};

}  // namespace letterstest
