// The space letters' rules as the child meets them, on the real scene opened from its
// portal: a small shell (54 letters) so a letter can be found with no other near it.
#include "games/letters/K_LLV_SPC/SpaceFixture.h"

namespace spacetest {
namespace {

// Checks aiming, dwell, pause, guide, word lists and leaving by steering the game as a player
// would and reading its state afterwards. Each test starts with OpenSmall. The aiming tests then
// choose a letter by its direction from the origin, turn the device there with TurnTo and let time
// pass in Hold, whose frames last 1/32 s. What the game made of it is read from its current
// letter, char_idx and next_letter, or from the host's attempts through Failures.
class SpaceRulesTest : public SpaceTest {
protected:
    void OpenSmall(LANGUAGE lang = LANGUAGE::ES) {
        Language(lang);
        Open();
        // An ASSERT inside Open returns from Open alone, so without this check a failed opening
        // would go on to a null game.
        if (HasFailure()) return;
        // Set before UntilAiming runs the frames after which the shell is there: 3 gives 54
        // letters, where the road's 5 gives 150.
        game->letter_count = 3;
        ASSERT_TRUE(UntilAiming());
    }
    // The angle between two directions, in degrees.
    static float Gap(const Vector3& a, const Vector3& b) { return Vector3::Angle(a, b); }
    Vector3 Dir(const SpaceLetter* l) const { return l->transform()->position().normalized(); }
    // A direction `degrees` from the letter with no other letter within `clear` degrees of it.
    bool Beside(SpaceLetter* l, float degrees, float clear, Vector3* out) const {
        const Vector3 u = Dir(l);
        // The turning axis must stand at a right angle to the letter's direction, or the result
        // would lie less than `degrees` away. For a letter straight above or below, the product
        // with up vanishes and the right vector takes its place.
        Vector3 side = Vector3::Cross(u, Vector3::up());
        if (side.sqrMagnitude() < 1e-4f) side = Vector3::right();
        // Twelve steps of 30 degrees go once round the letter, and the first free direction wins.
        // If none is free, the result is false and `out` stays as it was.
        for (int k = 0; k < 12; ++k) {
            const Vector3 axis = Quaternion::AngleAxis(30.0f * k, u) * side.normalized();
            const Vector3 d = Quaternion::AngleAxis(degrees, axis) * u;
            bool free = true;
            for (const auto& o : game->generated_letters)
                if (o && o.get() != l && Gap(d, Dir(o.get())) < clear) free = false;
            if (free) {
                *out = d;
                return true;
            }
        }
        return false;
    }
    int Failures() const {
        int n = 0;
        for (const auto& a : host->attempts) n += !a.success;
        return n;
    }
    // A letter that is not the one asked for, with none other within `clear` degrees.
    SpaceLetter* LoneWrong(float clear, SpaceLetter* besides = nullptr) const {
        const char16_t need = game->wordInSpace[static_cast<size_t>(game->char_idx)];
        for (const auto& l : game->generated_letters) {
            // Passing the first letter found as `besides` makes a second call return a different
            // one. It is only barred from being the answer and still counts as a neighbour below.
            if (!l || l->id == need || l.get() == besides) continue;
            bool lone = true;
            for (const auto& o : game->generated_letters)
                if (o && o != l && Gap(Dir(o.get()), Dir(l.get())) < clear) lone = false;
            if (lone) return l.get();
        }
        return nullptr;
    }
};

TEST_F(SpaceRulesTest, TheCircleTakesLettersWithinTwelvePointSevenTwoDegreesTheNearestWinning) {
    OpenSmall();
    // The circle's size is a share of the camera's field of view, so the limit in degrees is their
    // product. The cases of 12.5 and 13.0 degrees lie on either side of it.
    EXPECT_NEAR(game->circle_angle * game->cam->fieldOfView, 12.72f, 1e-4f);
    // Just inside and just outside the circle of a letter standing alone.
    SpaceLetter* lone = LoneWrong(30.0f);
    ASSERT_TRUE(lone) << "no letter stands alone";
    const struct {
        float degrees;
        bool aimed;
    } cases[] = {{12.5f, true}, {13.0f, false}, {0.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degrees);
        Vector3 d;
        // With no neighbour within 30 degrees of the letter, a direction 13 degrees off it is
        // still at least 17 from the others, beyond the 13.5 asked for. A miss can then only come
        // from the circle's edge, not from another letter winning.
        ASSERT_TRUE(Beside(lone, c.degrees, 13.5f, &d) || c.degrees == 0.0f);
        if (c.degrees == 0.0f) d = Dir(lone);
        TurnTo(d);
        Hold(2);
        EXPECT_EQ(game->current.get() == lone, c.aimed);
    }
    // Between two letters the one nearer the middle of the view wins.
    SpaceLetter *a = nullptr, *b = nullptr;
    // The first pair 4 to 20 degrees apart is kept, since `!a` stops later ones. The upper limit
    // keeps the nearer letter well inside the circle: 0.35 of 20 degrees is about 7.
    for (const auto& p : game->generated_letters)
        for (const auto& q : game->generated_letters)
            if (!a && p && q && p != q && Gap(Dir(p.get()), Dir(q.get())) < 20.0f &&
                Gap(Dir(p.get()), Dir(q.get())) > 4.0f) {
                a = p.get();
                b = q.get();
            }
    ASSERT_TRUE(a && b) << "no two letters near each other";
    for (const float t : {0.35f, 0.65f}) {
        const Vector3 d = Quaternion::Slerp(Quaternion::LookRotation(Dir(a)), Quaternion::LookRotation(Dir(b)), t) *
                          Vector3::forward();
        TurnTo(d);
        Hold(2);
        SpaceLetter* nearest = nullptr;
        float best = 180.0f;
        // The expected letter is searched for in the whole shell, as a third one could lie nearer
        // the aim than the pair. The check after it makes sure the winner is one of the two.
        for (const auto& l : game->generated_letters)
            if (l && Gap(d, Dir(l.get())) < best) best = Gap(d, Dir(l.get())), nearest = l.get();
        EXPECT_EQ(game->current.get(), nearest) << "at " << t;
        EXPECT_TRUE(nearest == a || nearest == b);
    }
}

TEST_F(SpaceRulesTest, AWrongLetterFailsOncePerAimAndAReAimRestartsTheDwell) {
    OpenSmall();
    // Fifteen degrees is more than the circle's 12.72, so an aim at the middle of either letter
    // holds no other, and turning to w2 takes the circle off w1.
    SpaceLetter* w1 = LoneWrong(15.0f);
    SpaceLetter* w2 = LoneWrong(15.0f, w1);
    ASSERT_TRUE(w1 && w2);
    TurnTo(Dir(w1));
    // The cast cuts 70.4 down to 70 frames, about 2.19 s, just over the two-second dwell.
    Hold(static_cast<int>(2.2f / kFrame));
    EXPECT_EQ(Failures(), 1) << "two seconds on a wrong letter fail once";
    Hold(static_cast<int>(2.2f / kFrame));
    EXPECT_EQ(Failures(), 1) << "staying on it fails no more";
    TurnTo(Dir(w2));
    Hold(static_cast<int>(1.0f / kFrame));
    TurnTo(Dir(w1));
    // 48 frames are 1.5 s, and the turn's six frames add less than 0.2 s, so the new dwell is
    // still short of two seconds. The 22 frames held next bring it to about 2.19 s.
    Hold(static_cast<int>(1.5f / kFrame));
    EXPECT_EQ(Failures(), 1) << "the dwell starts again on the way back";
    Hold(static_cast<int>(0.7f / kFrame));
    EXPECT_EQ(Failures(), 2) << "a new aim may fail once more";
    // Failures do not move the word on: its first letter is still the one asked for.
    EXPECT_EQ(game->char_idx, 0);
}

TEST_F(SpaceRulesTest, AfterARightLetterNothingIsTakenForThreeTenthsAndTheGuideHidesOnScreen) {
    OpenSmall();
    const char16_t need = game->wordInSpace[0];
    SpaceLetter* right = Letters(need).front();
    // Looking away: the guide points to it; once it is on screen, the guide hides.
    TurnTo(-Dir(right));
    Hold(2);
    EXPECT_TRUE(game->indicator->shown()) << "the guide hides while the letter is behind";
    TurnTo(Dir(right));
    Hold(2);
    EXPECT_FALSE(game->indicator->shown()) << "the guide shows while the letter is on screen";
    // 64 frames make two seconds. The half turn goes in steps of 30 degrees, so just its last
    // frame falls inside the circle; with the two frames held above, the dwell ends shortly before
    // this hold does. A longer hold could outlast the 0.3 s pause that is measured next.
    Hold(static_cast<int>(2.0f / kFrame));
    ASSERT_TRUE(right->taken);
    EXPECT_EQ(game->char_idx, 0);
    const float left = game->next_letter;
    EXPECT_GT(left, 0.0f);
    EXPECT_LE(left, 0.3f);
    // The pause runs out 0.3 s after the take; then the next letter is asked.
    const int frames = static_cast<int>(std::ceil(left / kFrame));
    Hold(frames - 1);
    EXPECT_EQ(game->char_idx, 0) << "the next letter came before the pause ended";
    Hold(1);
    EXPECT_EQ(game->char_idx, 1);
}

TEST_F(SpaceRulesTest, ArabicWordsAreSpokenAndWrittenInTheHelpText) {
    OpenSmall(LANGUAGE::AR);
    EXPECT_EQ(game->words.size(), 4u) << "Arabic level 1 holds four words";
    ASSERT_TRUE(game->word_audio->clip) << "no clip for " << game->CurrentWord()->id;
    EXPECT_EQ(game->word_audio->clip->name, "name_" + game->CurrentWord()->id);
    // The clip above belongs to the current word alone; this covers the rest of the level.
    for (const auto& w : game->words) EXPECT_TRUE(game->arabvfs.Get<AudioClip>("name_" + w.id)) << w.id;
    ASSERT_TRUE(game->arabHelp && game->arabHelp->gameObject()->activeSelf());
    EXPECT_EQ(game->arabHelp->fontSize, Mathf::RoundToInt(game->lettersCanvas->widthCanvas / 10.0f));
    // Each letter of the word has its letter in the shell, the filler none of theirs.
    for (char16_t c : game->wordInSpace) EXPECT_FALSE(Letters(c).empty());
}

TEST_F(SpaceRulesTest, TheWordsOfALevelDependOnTheLanguage) {
    OpenSmall();
    const struct {
        LANGUAGE lang;
        size_t level[4];
    } cases[] = {{LANGUAGE::ES, {6, 6, 6, 9}}, {LANGUAGE::EN, {5, 6, 6, 9}}, {LANGUAGE::PT, {5, 6, 6, 9}},
                 {LANGUAGE::AR, {4, 6, 6, 6}}};
    for (const auto& c : cases) {
        DataManager::lang = c.lang;
        // The open game keeps the lists it was given, so changing the language alone is not
        // enough: the lists are replaced before each level is built. Levels count from 0 here and
        // from 1 in the message.
        game->levels_words = SpaceWords::For(c.lang);
        for (int n = 0; n < 4; ++n) {
            game->BuildWordsLevel(n);
            EXPECT_EQ(game->words.size(), c.level[n]) << static_cast<int>(c.lang) << " level " << n + 1;
            // The word "nnandu" may appear in Spanish only; for Spanish the condition holds
            // whatever the word is.
            for (const auto& w : game->words) EXPECT_TRUE(c.lang == LANGUAGE::ES || w.id != "nnandu");
        }
    }
    // The language is static and outlives this test, so it goes back to the one OpenSmall set.
    DataManager::lang = LANGUAGE::ES;
}

TEST_F(SpaceRulesTest, LeavingThroughTheExitLetsTheScreenSleep) {
    OpenSmall();
    // Checked before leaving too, so that the false at the end shows a change made on the way out.
    EXPECT_TRUE(Screen::sleepTimeoutNever());
    Tap(host->canvasGroupButtonExit->GetComponent<Button>());
    ASSERT_TRUE(StepUntil([] { return Active() == "World"; })) << "not back in the world; " << Active();
    EXPECT_FALSE(Screen::sleepTimeoutNever());
}

}  // namespace
}  // namespace spacetest
