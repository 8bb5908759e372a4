// The letter-monster game's table: the cookies of each level, the drops (right and wrong on
// the monster, on another cookie, on the empty table, while the monster eats), the cards the
// attempts go to, the layout that cannot fit, the monster's idle reactions and the bubbles.
#include <set>

#include "engine/fx/ParticleSystem.h"
#include "engine/render/TextMesh.h"

#include "activity/host/AudioManager.h"
#include "core/text/ArabChars.h"
#include "games/letters/PK3_LLV_MAC/MonsterFixture.h"
#include "ui/helpers/StringUtils.h"
#include "util/text/UnicodeText.h"

namespace letterstest {
namespace {

// Looks for a playing source that holds the wrong-answer clip. It also gives false when there is
// no manager or no clip, so a "not playing" check means something only beside one that finds it
// playing.
bool WrongSoundPlays() {
    AudioManager* a = AudioManager::instance;
    // Without the clip check, a missing clip would compare equal to the empty clip of a source.
    if (!a || !a->wrongClip) return false;
    for (auto& s : a->audioSources)
        if (s && s->clip == a->wrongClip && s->isPlaying()) return true;
    return false;
}

TEST_F(MonsterTest, EachLevelLaysOutItsCookiesInItsCasesAndFonts) {
    struct Case {
        int level, eaten;
        size_t ofTheLetter;
        const char* font;  // of the chosen letter's cookie, "" for both
    };
    // Level 2 is entered with one cookie already eaten, so its second layout is covered too. Level
    // 3 has two cookies of the letter, one in each case, so no single font can be named for it.
    const Case cases[] = {{1, 0, 1, "DejaVuSans-Bold"}, {2, 1, 1, "DejaVuSerif-BoldItalic"}, {3, 0, 2, ""}};
    Language(LANGUAGE::EN);
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The case is copied into the function, which is stored in the fixture and runs later,
        // while Open() builds the scene.
        change = [c](PK3_LLV_MAC& g) {
            g.level = c.level;
            g.cookiesEatenOnLevel = c.eaten;
        };
        ASSERT_TRUE(Open());
        ChooseCentredLetter();
        std::vector<Drag3DSimple*> mine;
        // OptionOfText leads from a cookie's text to its menu letter, so both "A" and "a" are
        // found here.
        for (Drag3DSimple* k : game->LiveCookies())
            if (game->OptionOfText(k->id) == "A") mine.push_back(k);
        ASSERT_EQ(mine.size(), c.ofTheLetter);
        auto font = [](Drag3DSimple* k) { return k->GetComponentInChildren<TextMesh>()->fontName; };
        if (c.level < 3) {
            EXPECT_EQ(mine[0]->id, c.level == 1 ? "A" : "a");
            EXPECT_EQ(font(mine[0]), c.font);
        } else {
            // Which of the two comes first is not fixed, so they are compared with each other
            // rather than with set values.
            EXPECT_NE(mine[0]->id, mine[1]->id) << "one in each case";
            EXPECT_NE(font(mine[0]), font(mine[1])) << "in different fonts";
        }
        // Cookies lie 1.5 apart, in the area, and grow before they can be dragged.
        const auto all = game->LiveCookies();
        // Each pair is measured once, ten pairs for five cookies, and only across x and y: depth
        // does not count towards the distance.
        for (size_t i = 0; i < all.size(); ++i)
            for (size_t j = i + 1; j < all.size(); ++j) {
                const Vector3 a = all[i]->transform()->position(), b = all[j]->transform()->position();
                EXPECT_GE(std::hypot(a.x - b.x, a.y - b.y), PK3_LLV_MAC::COOKIES_MIN_DISTANCE);
            }
        EXPECT_FLOAT_EQ(all[0]->transform()->localScale.x, PK3_LLV_MAC::COOKIE_SCALE);
    }
}

// One round on the mixed level, with drops in a fixed order. Attempts are counted from the number
// before the first drop, so each step relies on the steps above it.
TEST_F(MonsterTest, DropsOnTheMonsterOnACookieOnTheTableAndWhileItEats) {
    Language(LANGUAGE::EN);
    // Level 3 has two right cookies; the second is needed at the end, to be dropped while the
    // monster eats the first.
    change = [](PK3_LLV_MAC& g) { g.level = 3; };
    ASSERT_TRUE(Open());
    ChooseCentredLetter();
    Drag3DSimple* wrong = CookieOf(false);
    const size_t before = host->attempts.size();

    // On the empty table (one hit, the cookie itself): nothing, it stays there.
    const Vector3 empty(-6.5f, -4.0f, 0);
    DropAt(wrong, empty);
    EXPECT_EQ(host->attempts.size(), before);
    const Vector3 left = wrong->transform()->position();
    EXPECT_NEAR(left.x, empty.x, 0.05f);
    EXPECT_NEAR(left.y, empty.y, 0.05f);

    // On another cookie: a failure, silent; it glides to a free place.
    Drag3DSimple* other = nullptr;
    // Takes the last cookie that is not the dragged one. It may be of the chosen letter or not:
    // the drop is a failure either way.
    for (Drag3DSimple* k : game->LiveCookies())
        if (k != wrong) other = k;
    DropAt(wrong, other->transform()->position());
    ASSERT_EQ(host->attempts.size(), before + 1);
    EXPECT_FALSE(host->attempts.back().success);
    // On the mixed level the card is the chosen letter's in the dropped cookie's case.
    EXPECT_EQ(host->attempts.back().achievementCardSlug,
              UnicodeText::ToUpper(wrong->id) == wrong->id ? "UAC_IFMAA" : "UAC_IFMA");
    EXPECT_FALSE(WrongSoundPlays());
    // Gives the glide time to end before distances are measured. The 1.4 below leaves a little
    // room under the 1.5 used for laying out.
    Run(1.0f);
    for (Drag3DSimple* k : game->LiveCookies())
        if (k != wrong)
            EXPECT_GE(Vector3::Distance(k->transform()->position(), wrong->transform()->position()), 1.4f);

    // On the monster: a failure with the wrong sound, then the monster's anger.
    DropAt(wrong, Mouth());
    ASSERT_EQ(host->attempts.size(), before + 2);
    EXPECT_FALSE(host->attempts.back().success);
    // Asked straight after the drop, while the clip still plays; the anger is looked for half a
    // second later, once the animator has reached it.
    EXPECT_TRUE(WrongSoundPlays());
    Run(0.5f);
    EXPECT_TRUE(game->monsterOfCookies->animtr->GetCurrentAnimatorStateInfo(0).IsName("monster_of_letters_angry"));
    Run(2.0f);

    // The right one: eaten. The other right one, dropped meanwhile: a silent failure.
    DropAt(CookieOf(true), Mouth());
    ASSERT_TRUE(game->monsterIsEating);
    // Three attempts by now: the drop on a cookie, the wrong one on the monster and this right
    // one. The drop on the empty table added none.
    ASSERT_EQ(host->attempts.size(), before + 3);
    EXPECT_TRUE(host->attempts.back().success);
    Run(1.5f);
    Drag3DSimple* second = nullptr;
    // The enabled test passes over a cookie that can no longer be dragged, such as the one being
    // eaten.
    for (Drag3DSimple* k : game->LiveCookies())
        if (game->OptionOfText(k->id) == "A" && k->enabled()) second = k;
    ASSERT_TRUE(second) << "the other cookie of the letter stays on the mixed level";
    DropAt(second, Mouth());
    ASSERT_EQ(host->attempts.size(), before + 4);
    EXPECT_FALSE(host->attempts.back().success);
    EXPECT_FALSE(WrongSoundPlays());
    // The refused cookie adds an attempt but no progress: the count stays at the one eaten before.
    EXPECT_EQ(game->cookiesEatenOnLevel, 1);
    Run(1.0f);
    EXPECT_GT(Vector3::Distance(second->transform()->position(), Mouth()), 1.0f) << "moved away";
}

// Calls the scoring directly, without choosing a letter or dragging, so only the step from a value
// to its card is tested.
TEST_F(MonsterTest, AnswersGoToTheCardOfTheLettersCase) {
    struct Case {
        LANGUAGE lang;
        const char* value;
        const char* card;
    };
    // Upper case has one more "A" before the letter: "B" goes to UAC_IFMAB, "b" to UAC_IFMB. "Ñ"
    // is written NN in the card's name, but the concept keeps the letter itself.
    const Case cases[] = {{LANGUAGE::ES, "B", "UAC_IFMAB"},
                          {LANGUAGE::ES, "b", "UAC_IFMB"},
                          {LANGUAGE::ES, "Ñ", "UAC_IFMANN"},
                          {LANGUAGE::ES, "ñ", "UAC_IFMNN"}};
    Language(LANGUAGE::ES);
    ASSERT_TRUE(Open());
    for (const Case& c : cases) {
        game->RegisterAC(c.value, true);
        EXPECT_EQ(host->attempts.back().achievementCardSlug, c.card) << c.value;
        EXPECT_EQ(host->attempts.back().conceptSlug, c.value);
    }
    // In Arabic every level scores the letter's Latin look-alike: Ba on "b".
    Language(LANGUAGE::AR);
    ASSERT_TRUE(Open());
    game->letterSelected = "u0628";
    // In the Latin alphabets level 1 scores the upper-case card; here levels 1 and 3 must both
    // give the lower-case one.
    for (int level : {1, 3}) {
        game->level = level;
        game->RegisterValueByLevel(false);
        EXPECT_EQ(host->attempts.back().achievementCardSlug, "UAC_IFMB");
        EXPECT_EQ(host->attempts.back().conceptSlug, "b");
    }
}

TEST_F(MonsterTest, InArabicTheCookiesShowTheLettersAndAFeedScoresItsLookAlike) {
    Language(LANGUAGE::AR);
    ASSERT_TRUE(Open());
    ChooseCentredLetter();
    const std::string code = game->letterSelected;
    // A search from the end limited to position 0 succeeds only if the text begins with "u", the
    // form of the Arabic ids.
    ASSERT_EQ(code.rfind("u", 0), 0u) << code;
    Drag3DSimple* right = CookieOf(true);
    ASSERT_TRUE(right);
    EXPECT_EQ(right->id, StringUtils::GetCharFromUnicode(code)) << "the letter itself, not its code";
    const size_t before = host->attempts.size();
    DropAt(right, Mouth());
    ASSERT_TRUE(game->monsterIsEating);
    ASSERT_EQ(host->attempts.size(), before + 1);
    EXPECT_TRUE(host->attempts.back().success);
    // A letter without a look-alike becomes "?", so the comparison below fails instead of reading
    // an empty value.
    const std::string alike = ArabChars::GetAlphabetSimilarID(code).value_or("?");
    EXPECT_EQ(host->attempts.back().conceptSlug, alike);
}

TEST_F(MonsterTest, ALayoutThatCannotFitStartsAgainUntilItDoes) {
    Language(LANGUAGE::EN);
    ASSERT_TRUE(Open());
    engine::Debug::Capture log;
    // Taps directly instead of through ChooseCentredLetter, which would wait for five cookies that
    // cannot come while the window is narrow.
    Tap(Centred()->GetComponent<RectTransform>()->GetScreenRect().center());
    ASSERT_EQ(game->letterSelected, "A");
    // The window turns too narrow for five cookies 1.5 apart before they are laid out.
    Screen::SetResolution(60, 800);
    // One message shows that a layout was given up, the second that another was started after it.
    ASSERT_TRUE(TickUntil([&] { return log.Count("Too much attemps to create the cookies") >= 2; }, 20));
    EXPECT_LT(game->LiveCookies().size(), PK3_LLV_MAC::COOKIES_PER_LEVEL) << "no full layout";
    Screen::SetResolution(1280, 800);
    // With the width restored and no new tap, the game must reach a full layout by its own
    // retries.
    UntilCookies();
}

TEST_F(MonsterTest, TheMonsterReactsOnItsOwnOnlyAfterItsFirstReaction) {
    Language(LANGUAGE::EN);
    ASSERT_TRUE(Open());
    ChooseCentredLetter();
    MonsterOfCookies* m = game->monsterOfCookies.get();
    std::set<std::string> states;
    // 400 frames of 1/16 s, 25 seconds of play. The set gathers what each frame showed, so a
    // single reaction anywhere adds "other" and fails the comparison.
    for (int i = 0; i < 16 * 25; ++i) {
        Tick();
        states.insert(m->animtr->GetCurrentAnimatorStateInfo(0).IsName("monster_of_letters_idle") ? "idle" : "other");
    }
    EXPECT_EQ(states, std::set<std::string>{"idle"}) << "an idle reaction before any";
    EXPECT_EQ(m->audioSource->clip, m->idleClip);
    // Eating is the first reaction; after it the same 25 seconds must bring a burp or a hungry
    // sound, and the loop stops at the first.
    FeedRight();
    bool reacted = false;
    for (int i = 0; i < 16 * 25 && !reacted; ++i) {
        Tick();
        reacted = m->audioSource->clip == m->burpClips[0] || m->audioSource->clip == m->hungryClips[0];
    }
    EXPECT_TRUE(reacted) << "no burp or hunger after eating";
}

class BubblesTest : public testsupport::EngineTest {};

TEST_F(BubblesTest, EachBubbleIsSizedOnceWithinItsBounds) {
    GameObject* g = GameObject::Create("Bubbles");
    auto* p = g->AddComponent<engine::ParticleSystem>();
    // Nothing may be emitted before EnableEmission, so that the component has read the base size
    // of 1 by the time the first bubble appears.
    p->main.playOnAwake = false;
    p->main.startLifetime = 3.0f;
    p->main.startSize = 1.0f;
    p->emission.rateOverTime = 40.0f;
    auto* b = g->AddComponent<ColorBubblesParticles>();
    b->particleColors = {Color(1, 0, 0, 1), Color(0, 0, 1, 1)};
    Frames(1);
    EXPECT_FLOAT_EQ(b->startSizeBase, 1.0f);
    b->EnableEmission();
    Frames(32);
    // With emission off no new bubble joins, and two more frames let the last ones get their size
    // before the list is taken.
    p->emission.enabled = false;  // the last ones sized too
    Frames(2);
    std::vector<engine::Particle> first;
    p->GetParticles(first);
    ASSERT_GT(first.size(), 5u);
    for (const auto& q : first) {
        // The base size of 1 may vary by half either way, so sizes run from 0.5 to 1.5.
        EXPECT_GE(q.startSize, 0.5f);
        EXPECT_LE(q.startSize, 1.5f);
        EXPECT_TRUE(q.color == Color(1, 0, 0, 1) || q.color == Color(0, 0, 1, 1));
    }
    Frames(8);
    std::vector<engine::Particle> later;
    p->GetParticles(later);
    // Comparing by index works because none is born after emission stops and a life of 3 s
    // outlasts these few frames. A bubble sized a second time would show a different value here.
    for (size_t i = 0; i < first.size() && i < later.size(); ++i)
        EXPECT_FLOAT_EQ(later[i].startSize, first[i].startSize) << "sized again";
}

}  // namespace
}  // namespace letterstest
