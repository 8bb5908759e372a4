// The animals game's questions: how many animals, the number buttons, the banner's words in
// Spanish and Arabic, and the buttons' clips.
#include <filesystem>
#include <map>
#include <set>

#include "engine/assets/Resources.h"

#include "games/logic/PK3_MLN_SN5/HerdFixture.h"
#include "support/EngineFixture.h"

namespace herdtest {
namespace {

// Draws 120 questions per level by calling NewLevel directly, since playing a round shows too few
// to meet each count. The fixture's fixed seed makes the draws repeatable.
TEST_F(HerdTest, EveryQuestionShowsTheAskedCountAmongOthersAndOneRightButton) {
    Open();
    ASSERT_TRUE(game);
    UntilButtons();
    // The animals shown for each count, per level.
    const std::map<std::pair<int, int>, std::set<int>> allowed{{{0, 1}, {2, 3}}, {{0, 2}, {3}},    {{0, 3}, {4}},
                                                               {{1, 0}, {4, 5}}, {{1, 1}, {4, 5}}, {{1, 2}, {4, 5}},
                                                               {{1, 3}, {4, 5}}, {{1, 4}, {5}},    {{1, 5}, {6}}};
    // Level and asked count of each question drawn, compared with the table at the end.
    std::set<std::pair<int, int>> seen;
    for (int level = 0; level < 2; ++level) {
        game->levelid = level;
        for (int i = 0; i < 120; ++i) {
            // Ends what the previous question still has running, so that it cannot carry on into
            // the one drawn next.
            game->StopAllCoroutines();
            game->NewLevel();
            const int asked = PK3_MLN_SN5::nchoosed;
            seen.insert({level, asked});
            auto it = allowed.find({level, asked});
            // Must stop the test here, as the lines below read through the iterator.
            ASSERT_NE(it, allowed.end()) << "level " << level << " asked " << asked;
            EXPECT_TRUE(it->second.count(game->nanimals))
                << "level " << level << " asked " << asked << " shown " << game->nanimals;
            EXPECT_EQ(static_cast<int>(game->currentAnimals.size()), game->nanimals);
            EXPECT_EQ(OfAskedSpecies(), asked);
            int right = 0;
            for (auto& o : game->options) {
                // A true flag adds one, so the sum is the number of right buttons.
                right += o->correct;
                if (o->correct) EXPECT_EQ(o->text->text, std::to_string(asked));
            }
            EXPECT_EQ(right, 1) << "asked " << asked;
            Step();  // the last question's animals go
        }
    }
    // Pairs outside the table have already stopped the test, so equal sizes mean that all nine
    // came up: three at level 0 and six at level 1.
    EXPECT_EQ(seen.size(), allowed.size()) << "a count never came";
}

TEST_F(HerdTest, SpanishAsksInTheFeminineForNamesEndingInA) {
    struct Case {
        LANGUAGE lang;
        std::string word, modifier;
    };
    // Jirafas shows that a plural counts as ending in a, and the English and Portuguese rows that
    // the ending matters in Spanish only.
    const Case cases[] = {{LANGUAGE::ES, "Gallina", "_f"},
                          {LANGUAGE::ES, "Jirafas", "_f"},
                          {LANGUAGE::ES, "Lobo", ""},
                          {LANGUAGE::EN, "Gallina", ""},
                          {LANGUAGE::PT, "Girafa", ""}};
    // LangModifier is static and reads the shared language, so it can be tried before a game is
    // open.
    for (const Case& c : cases) {
        DataManager::lang = c.lang;
        EXPECT_EQ(PK3_MLN_SN5::LangModifier(c.word), c.modifier) << c.word;
    }
    // The loop leaves the language at Portuguese, and the game has to open in Spanish.
    DataManager::lang = LANGUAGE::ES;
    Open();
    ASSERT_TRUE(game);
    UntilButtons();
    // Only the chosen species is changed by hand; QuestionText builds its words from it without a
    // new question being drawn.
    game->choosed = 1;  // the chicken
    EXPECT_EQ(game->QuestionText(), "¿Cuántas gallinas hay?");
    game->choosed = 0;  // the wolf
    EXPECT_EQ(game->QuestionText(), "¿Cuántos lobos hay?");
}

TEST_F(HerdTest, ATouchedAnimalSaysItsName) {
    Open();
    ASSERT_TRUE(game);
    UntilButtons();
    GameObject* animal = game->currentAnimals.front().get();
    auto* click = animal->GetComponent<PK3_MLN_SN5::AnimalClick>();
    ASSERT_TRUE(click && click->clip);
    EXPECT_EQ(click->clip->name, "name_" + animal->name);
    // A second component on the same animal would answer the touch as well.
    EXPECT_EQ(animal->GetComponents<PK3_MLN_SN5::AnimalClick>().size(), 1u);
    // Aims at the middle of the visible body, as the animal's own origin need not lie on it.
    const Bounds b = SceneUtils::ComputeBounds(animal->transform());
    const Vector3 s = Camera::main()->WorldToScreenPoint(b.center);
    InputSimulator::PressFinger(0, Vector2(s.x, s.y));
    // The game needs a frame with the finger down before the release, or the touch could pass
    // unnoticed.
    Step();
    InputSimulator::ReleaseFinger(0);
    Step();
    EXPECT_TRUE(click->audioSource->isPlaying());
}

// A copy of the resources (a folder of links) with one more clip in a folder.
void MirrorWith(const std::filesystem::path& from, const std::filesystem::path& to, const std::filesystem::path& added,
                const std::filesystem::path& source) {
    namespace fs = std::filesystem;
    // A real folder, so that the added clip is not written through a link into the original
    // resources.
    fs::create_directories(to);
    for (const auto& e : fs::directory_iterator(from)) {
        const fs::path rel = e.path().filename();
        // Descends only while more names follow. The folders on the way must already exist in
        // from, otherwise the walk never reaches the place and nothing is added.
        if (rel == *added.begin() && std::next(added.begin()) != added.end()) {
            fs::path rest;
            for (auto it = std::next(added.begin()); it != added.end(); ++it) rest /= *it;
            MirrorWith(e.path(), to / rel, rest, source);
        } else {
            fs::create_symlink(e.path(), to / rel);
        }
    }
    // True only in the innermost call, where added is down to the file name. The name must be new
    // there, because copy_file fails on an existing target.
    if (std::next(added.begin()) == added.end()) fs::copy_file(source, to / added);
}

TEST_F(HerdTest, InArabicTheWordsSwapAndButtonsSpeakUnderTheirDigitOrTheirDecimalName) {
    DataManager::lang = LANGUAGE::AR;
    dm->LoadI18NText("nuvix_ar");
    // Built in: one clip filed under the Arabic-Indic three.
    testsupport::TempDir folder;
    // Kept before SetRoot changes it, since both the mirror and the source clip need the original
    // root.
    const std::string root = Resources::root();
    MirrorWith(root, folder.path(), "AssetBundle/Sounds/Value Words/AR/\u0663.wav",
               root + "/AssetBundle/Sounds/Value Words/AR/3.wav");
    Resources::SetRoot(folder.path());
    if (ABManager::instance) Destroy(ABManager::instance->gameObject());
    Step();
    SceneManager::LoadScene(PK3_MLN_SN5::CODE);
    Frames(2);
    game = Herd();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->vfs.useAB);
    UntilButtons();
    const std::string question = game->QuestionText();
    // Drawn left to right in visual order, "are there?" comes first and "how many" last.
    const std::string areThere = DataManager::GetTextActivities("companion_are_there");
    const std::string howMany = DataManager::GetTextActivities("companion_how_many");
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // the prefix.
    EXPECT_EQ(question.rfind(areThere + " ", 0), 0u) << question;
    EXPECT_EQ(question.substr(question.size() - howMany.size()), howMany) << question;
    const std::string arabic[] = {"\u0660", "\u0661", "\u0662", "\u0663", "\u0664", "\u0665"};
    for (size_t i = 0; i < game->options.size(); ++i) {
        OptionTextual* o = game->options[i].get();
        const int value = game->ValueOf(o);
        // Guards the lookup below, which has six digits for the values 0 to 5.
        ASSERT_TRUE(value >= 0 && value <= 5);
        EXPECT_EQ(o->text->text, arabic[value]);
        ASSERT_TRUE(o->audioClip) << "button " << value << " is mute";
        // The mirror holds both names for three, so this also shows that the Arabic-Indic one is
        // preferred; the other values fall back to their decimal names.
        EXPECT_EQ(o->audioClip->name, value == 3 ? "\u0663" : std::to_string(value));
    }
}

}  // namespace
}  // namespace herdtest
