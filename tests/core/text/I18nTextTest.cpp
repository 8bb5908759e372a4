/*
 * Checks that a label with an I18nText component shows the text for its key and catches up after
 * the language changes. The labels get no call from the tests: they read the shared DataManager
 * state as frames run, so each check comes after some simulated time.
 */
#include "core/text/I18nText.h"

#include <gtest/gtest.h>

#include "engine/ui/Text.h"

#include "core/data/DataManager.h"
#include "support/EngineFixture.h"

using namespace vandoria;

namespace {

class I18nTextTest : public testsupport::EngineTest {
protected:
    I18nTextTest() {
        // The stored language has to be in place before the DataManager starts, since that is
        // where it takes EN from.
        engine::PlayerPrefs::SetString("USER_LANG_IN_USE", "EN");
        engine::GameObject::Create("DataManager")->AddComponent<DataManager>();
        Frames(2);
    }
    ~I18nTextTest() override { player.reset(); }
    engine::Text* MakeLabel(const std::string& key, bool upper) {
        auto* go = engine::GameObject::Create("label");
        auto* t = go->AddComponent<engine::Text>();
        auto* i = go->AddComponent<I18nText>();
        i->key = key;
        i->uppercase = upper;
        return t;
    }
};

TEST_F(I18nTextTest, ShowsTheTextAndFollowsALanguageChange) {
    ASSERT_EQ(DataManager::lang, LANGUAGE::EN);
    auto* label = MakeLabel("general_was_a_error", false);
    auto* upper = MakeLabel("general_was_a_error", true);
    Frames(1);
    EXPECT_EQ(label->text, "Oops, there was an error. Please try again.");
    EXPECT_EQ(upper->text, "OOPS, THERE WAS AN ERROR. PLEASE TRY AGAIN.");
    DataManager::SetES();
    // The labels do not change at once; 1.1 s gives them time to notice the new language.
    player->RunFor(1.1f);
    EXPECT_EQ(label->text, "Ups, hubo un error. Inténtalo de nuevo.");
    EXPECT_EQ(upper->text, "UPS, HUBO UN ERROR. INTÉNTALO DE NUEVO.");
}

TEST_F(I18nTextTest, AChangeSeenWhileTheTableLoadsIsAppliedOnceItHasLoaded) {
    auto* label = MakeLabel("general_was_a_error", false);
    Frames(1);
    const std::string english = label->text;
    // The language changes while its table is still loading.
    DataManager::isTextAppReady = false;
    // Setting the field directly, instead of calling SetES, changes the language without loading
    // its table.
    DataManager::lang = LANGUAGE::ES;
    player->RunFor(2.1f);
    EXPECT_EQ(label->text, english);
    // The change is over two seconds old by now. A label that had ticked it off while the table
    // was not ready would stay in English.
    DataManager::instance->LoadI18NText("nuvix_es");
    ASSERT_TRUE(DataManager::isTextAppReady);
    player->RunFor(1.1f);
    EXPECT_EQ(label->text, "Ups, hubo un error. Inténtalo de nuevo.");
}

TEST_F(I18nTextTest, MissingKeyShowsTheMarker) {
    auto* label = MakeLabel("no_such_key", false);
    Frames(1);
    EXPECT_EQ(label->text, "<NF [no_such_key on lang EN (ui)]>");
}

}  // namespace
