#pragma once
// The space letters on their real scene, opened through the Loader's bundle road like its
// portal does, played as a person with a gyroscope does: the device is turned (its attitude
// and rotation rate given frame by frame) until the aiming circle sits on a letter, and held
// there.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Utf.h"
#include "engine/input/InputSimulator.h"
#include "engine/math/Random.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

#include "core/bundles/BundleAssets.h"
#include "core/text/TextTable.h"
#include "games/letters/K_LLV_SPC/K_LLV_SPC.h"
#include "games/letters/K_LLV_SPC/K_LLV_SPCScene.h"
#include "games/letters/K_LLV_SPC/SpaceWords.h"
#include "support/activity/ActivityRoadFixture.h"

namespace spacetest {

using namespace engine;
using namespace vandoria;

class SpaceTest : public activitysupport::ActivityRoadTest {
protected:
    static constexpr uint32_t SEED = 7;
    static constexpr float kFrame = 1.0f / 32.0f;  // a frame while the device is turned or held
    SpaceTest() {
        Screen::SetResolution(1280, 800);
        SceneRegistry::Register(K_LLV_SPC::CODE, K_LLV_SPCScene::Build);
        Random::InitState(SEED);
        VFS::bundleSource = BundleAsset;
        Platform::SetSupportsGyroscope(true);
        Platform::SetSupportsCompass(true);
    }

    // The child's language, its texts loaded.
    void Language(LANGUAGE lang) {
        dm->debugLanguage = lang;
        PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, std::string(LanguageName(lang)));
        DataManager::lang = lang;
        DataManager::LoadI18NText(TextTable::FileNameFor(lang));
    }
    void Open() {
        game = OpenGame<K_LLV_SPC>(K_LLV_SPC::CODE);
        ASSERT_TRUE(game);
        aim_ = View()->rotation();
    }
    Transform* View() const { return game->transform(); }

    // One frame with the device held at the view `aim` (a hair's wobble about the vertical,
    // as a hand never holds still): the attitude the gyroscope driver turns into it and the
    // rate that turns the view there.
    void Held(const Quaternion& aim) {
        wobble_ = -wobble_;
        const Quaternion q = aim * Quaternion::Euler(0.0f, wobble_, 0.0f);
        InputSimulator::SetGyroAttitude(Quaternion::Inverse(Quaternion::Euler(90, 180, 0)) * q *
                                        Quaternion::Inverse(Quaternion::Euler(0, 0, 180)));
        const Vector3 e = Quaternion(Quaternion::Inverse(View()->rotation()) * q).eulerAngles();
        InputSimulator::SetGyroRotationRateUnbiased(Vector3(-e.x, -e.y, e.z));
        WebRequest::Poll(0);
        player->Tick(kFrame);
    }
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) Held(aim_);
    }
    // Turns the device in `frames` steps until the view looks along `d`.
    void TurnTo(const Vector3& d, int frames = 6) {
        const Quaternion from = aim_;
        Vector3 up = Vector3::up();
        if (std::abs(Vector3::Dot(d.normalized(), up)) > 0.99f) up = Vector3::forward();
        const Quaternion to = Quaternion::LookRotation(d, up);
        for (int i = 1; i <= frames; ++i) Held(Quaternion::Slerp(from, to, static_cast<float>(i) / frames));
        aim_ = to;
    }
    // Holds the device until `done`, at most `frames` frames.
    bool HoldUntil(const std::function<bool()>& done, int frames) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Held(aim_);
        }
        return done();
    }

    // The shell's letters of character `c` not yet taken, nearest to the view first.
    std::vector<SpaceLetter*> Letters(char16_t c) const {
        std::vector<SpaceLetter*> out;
        for (const auto& l : game->generated_letters)
            if (l && l->id == c && !l->taken) out.push_back(l.get());
        const Vector3 d = View()->forward();
        std::sort(out.begin(), out.end(), [&](SpaceLetter* a, SpaceLetter* b) {
            return Vector3::Dot(d, a->transform()->position().normalized()) >
                   Vector3::Dot(d, b->transform()->position().normalized());
        });
        return out;
    }
    // Waits for a word to find letters in.
    bool UntilAiming() {
        return HoldUntil([&] { return !game->busy() && game->CurrentWord() && game->next_letter <= 0.0f; }, 32 * 20);
    }
    // Aims at the word's next letter and holds the device on it until it is taken.
    void TakeNext() {
        ASSERT_TRUE(UntilAiming()) << "no word to spell";
        const int index = game->char_idx;
        const char16_t need = game->wordInSpace[static_cast<size_t>(index)];
        std::vector<SpaceLetter*> candidates = Letters(need);
        ASSERT_FALSE(candidates.empty()) << "no letter " << Utf::ToUtf8(std::u16string(1, need)) << " in the shell";
        for (SpaceLetter* l : candidates) {
            TurnTo(l->transform()->position(), 6);
            Hold(1);
            if (game->current.get() == l) break;
        }
        if (dwell > 0.0f) game->think_time = dwell;
        ASSERT_TRUE(HoldUntil([&] { return game->char_idx > index || game->busy(); }, 32 * 3))
            << "the letter was not taken";
    }
    // Spells the word on screen, letter by letter.
    void SpellWord() {
        ASSERT_TRUE(UntilAiming());
        const int word = game->word_id, level = game->levelId;
        while (game->word_id == word && game->levelId == level && !HasFailure()) {
            TakeNext();
            if (game->busy()) break;
        }
    }

    Ref<K_LLV_SPC> game;
    float dwell = 0.0f;  // a shorter dwell for the road (0: the game's)

private:
    Quaternion aim_;
    float wobble_ = 0.01f;
};

}  // namespace spacetest
