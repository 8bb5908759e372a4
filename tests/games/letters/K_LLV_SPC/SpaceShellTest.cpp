// The shell the space letters build and its pieces: the letters of a level, the names of
// letters and cards, the link between two letters and the fade of capsules and links.
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include "games/letters/K_LLV_SPC/Fadstroy.h"
#include "games/letters/K_LLV_SPC/LetterLink.h"
#include "games/letters/K_LLV_SPC/SpaceFixture.h"
#include "games/letters/K_LLV_SPC/SpaceLetterNames.h"

namespace spacetest {
namespace {

// Compares the shell with the words it was built from, then tries the naming rules and the small
// pieces by themselves. The two shell tests open the game at its full size, wait for a word with
// UntilAiming and match letters by count or by code. The names test calls SpaceLetterNames without
// a scene, and the link and fade tests work on bare objects. Count leaves out characters that do
// not occur, so a lookup with at throws for them unless count is asked first.
std::map<char16_t, int> Count(const std::u16string& s) {
    std::map<char16_t, int> m;
    for (char16_t c : s) ++m[c];
    return m;
}

TEST_F(SpaceTest, AShellHoldsSixHundredLettersTheWordsFirstAndNoZAsFiller) {
    Open();
    ASSERT_TRUE(UntilAiming());
    ASSERT_EQ(game->generated_letters.size(), 600u);
    std::u16string wordLetters;
    // Shell letters carry plain ids, so "á" in a word stands in the shell as "a". The words go
    // through Plain first, or their accented letters would seem to be missing.
    for (const auto& w : game->words)
        for (char16_t c : Utf::ToUtf16(w.text)) wordLetters += SpaceLetterNames::Plain(c);
    std::u16string shell;
    for (const auto& l : game->generated_letters) shell += l->id;
    const auto inWords = Count(wordLetters), inShell = Count(shell);
    // At least as many, not exactly as many: filler may repeat a word's letter. A letter wholly
    // absent from the shell makes at throw, which fails the test as well.
    for (const auto& [c, n] : inWords) EXPECT_GE(inShell.at(c), n) << "a word letter is missing";
    // Here the numbers must be equal: each z in the shell has to come from a word, and with no z
    // in the words there may be none at all.
    EXPECT_EQ(inShell.count(u'z') ? inShell.at(u'z') : 0, inWords.count(u'z') ? inWords.at(u'z') : 0)
        << "z is never filler";
    for (const auto& l : game->generated_letters) {
        const float d = l->transform()->position().magnitude();
        // The distance is taken from the origin, with a small margin at both ends for float
        // rounding.
        EXPECT_GE(d, game->min_dis - 1e-3f);
        EXPECT_LE(d, game->max_dis + 1e-3f);
    }
}

TEST_F(SpaceTest, ArabicFillerNeverRepeatsTheCodeOfAWordLetter) {
    // The language comes before Open, so that the game starts with the Arabic words.
    Language(LANGUAGE::AR);
    Open();
    ASSERT_TRUE(UntilAiming());
    std::set<std::string> wordCodes;
    for (const auto& w : game->words)
        for (char16_t c : Utf::ToUtf16(w.text)) wordCodes.insert(SpaceLetterNames::Code(c));
    int filler = 0;
    for (const auto& l : game->generated_letters) {
        // All filler shares one id, so the id cannot tell which character a filler letter shows.
        // Its object's name can: "letter_u0633" gives "u0633", the part after the first
        // underscore.
        if (l->id != SpaceLetterNames::ARABIC_FILLER) continue;
        ++filler;
        const std::string name = l->gameObject()->name;  // "letter_<code>"
        EXPECT_EQ(wordCodes.count(name.substr(name.find('_') + 1)), 0u) << name;
    }
    // Repeated letters count each time, so the words take 12 places and filler the other 588.
    EXPECT_EQ(filler + 12, 600) << "the four words hold twelve letters";
}

TEST(SpaceLetterNamesTest, LettersAndCardsAreNamedByLanguageAndCharacter) {
    const struct {
        LANGUAGE lang;
        char16_t c;
        const char* templateName;
        char16_t id;
        const char* clip;
        const char* outline;
        const char* filled;
    } cases[] = {
        {LANGUAGE::EN, u's', "letter_s", u's', "s", "letter_challenge_03_outline_s", "letter_challenge_03_fill_s"},
        {LANGUAGE::EN, u'u', "letter_u", u'u', "u", "letter_challenge_03_outline_u", "letter_challenge_03_fill_u"},
        {LANGUAGE::ES, u'á', "letter_a", u'a', "a", "letter_challenge_03_outline_aa", "letter_challenge_03_fill_aa"},
        {LANGUAGE::ES, u'ú', "letter_u", u'u', "u", "letter_challenge_03_outline_uu", "letter_challenge_03_fill_uu"},
        {LANGUAGE::ES, u'ñ', "letter_nn", u'ñ', "nn", "letter_challenge_03_outline_nn", "letter_challenge_03_fill_nn"},
        {LANGUAGE::PT, u'ã', "letter_pt_ac", u'ã', "ã", "letter_challenge_03_outline_pt_ac",
         "letter_challenge_03_fill_pt_ac"},
        {LANGUAGE::PT, u'õ', "letter_pt_oc", u'õ', "õ", "letter_challenge_03_outline_pt_oc",
         "letter_challenge_03_fill_pt_oc"},
        {LANGUAGE::PT, u'ç', "letter_pt_cc", u'ç', "ç", "letter_challenge_03_outline_pt_cc",
         "letter_challenge_03_fill_pt_cc"},
        {LANGUAGE::PT, u'ô', "letter_pt_op", u'ô', "ô", "letter_challenge_03_outline_pt_op",
         "letter_challenge_03_fill_pt_op"},
        {LANGUAGE::PT, u'ê', "letter_pt_ep", u'ê', "ê", "letter_challenge_03_outline_pt_ep",
         "letter_challenge_03_fill_pt_ep"},
        {LANGUAGE::AR, u'ب', "letter_u0628", u'ب', "audio_u0628", "outline_u0628", "filled_u0628"},
    };
    // The shell and the cards treat accents differently. Spanish "á" shares the template, id and
    // clip of "a" in the shell, while its card has its own "aa" pictures. Spanish "ñ" and the
    // Portuguese letters listed keep their own id in both.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateName);
        const auto shell = SpaceLetterNames::ForShell(c.lang, c.c);
        EXPECT_EQ(shell.templateName, c.templateName);
        EXPECT_EQ(shell.id, c.id);
        EXPECT_EQ(shell.clip, c.clip);
        const auto card = SpaceLetterNames::ForCard(c.lang, c.c);
        EXPECT_EQ(card.outline, c.outline);
        EXPECT_EQ(card.filled, c.filled);
    }
    // For filler the third argument picks the letter that is seen, while id and clip still follow
    // the character passed: "." is U+002E, hence "audio_u002E".
    const auto filler = SpaceLetterNames::ForShell(LANGUAGE::AR, u'.', "u0633");
    EXPECT_EQ(filler.templateName, "letter_u0633");
    EXPECT_EQ(filler.id, u'.');
    EXPECT_EQ(filler.clip, "audio_u002E");
}

class SpacePiecesTest : public testsupport::EngineTest {};

TEST_F(SpacePiecesTest, ALinkTwoApartStretchesItsTailAndPutsItsHeadHalfWay) {
    GameObject* go = GameObject::Create("LetterLink");
    GameObject* tail = GameObject::Create("tail", go->transform());
    GameObject* head = GameObject::Create("head", go->transform());
    auto* link = go->AddComponent<LetterLink>();
    // The points differ by 2 along z alone, which makes the numbers easy to follow: the tail's y
    // scale is 100 times that length, 200, and the head sits at half of it, z = 1.
    const Vector3 A(1, 2, 3), B(1, 2, 5);
    link->SetPoints(A, B);
    EXPECT_EQ(go->transform()->position(), A);
    EXPECT_LT(Vector3::Angle(go->transform()->forward(), B - A), 0.01f);
    EXPECT_EQ(static_cast<Vector3>(tail->transform()->localScale), Vector3(2, 200, 2));
    EXPECT_EQ(static_cast<Vector3>(head->transform()->localPosition), Vector3(0, 0, 1));
    EXPECT_EQ(static_cast<Vector3>(head->transform()->localScale), Vector3(8, 24, 8));
}

TEST_F(SpacePiecesTest, AFadingPieceIsHalfSeenHalfWayAndGoneAtTheEnd) {
    GameObject* go = GameObject::Create("capsule");
    go->AddComponent<MeshFilter>();
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("capsule");
    material->SetColor(Color(0.2f, 0.6f, 1.0f, 1.0f));
    renderer->sharedMaterials = {material};
    auto* fade = go->AddComponent<Fadstroy>();
    // A Ref turns false once its object is destroyed, which the raw pointer could not show.
    Ref<GameObject> ref(go);
    Frames(1);
    fade->Kill(1.0f);
    // 32 frames are half of the one-second fade, at 64 frames a second. The 33 further on make 65,
    // one more than the full second, so the object must be gone by then.
    Frames(32);
    const Color c = renderer->material()->color();
    EXPECT_NEAR(c.a, 0.5f, 1e-4f);
    // Alpha is set to 1 on the copy so that only red, green and blue are compared: the fade must
    // leave them exactly as they were.
    EXPECT_EQ(Color(c.r, c.g, c.b, 1.0f), Color(0.2f, 0.6f, 1.0f, 1.0f));
    Frames(33);
    EXPECT_FALSE(ref) << "still there after its fade";
}

}  // namespace
}  // namespace spacetest
