/*
 * Checks a speech cloud that shows a message, sizes its text area and has the companion say the
 * matching clip. The SetMsg calls take an enum value or a colour id, whose name serves as the key
 * of the text, the name of the clip and the value kept in lastMsg. lastMsg, timeAudioMsg and the
 * language are static, so they are shared by all clouds and set again by each test that depends on
 * them. The sound itself starts in later frames, which is why the tests run two frames before they
 * look at the clip.
 */
#include "startup/forms/UICloudMessages.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include "companion/CompanionBehavior.h"
#include "companion/voice/Speak.h"
#include "core/data/DataManager.h"
#include "core/text/TextTable.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class UICloudMessagesTest : public testsupport::EngineTest {
protected:
    UICloudMessagesTest() {
        // English is set before the components exist; tests that need another language change it
        // afterwards.
        DataManager::lang = LANGUAGE::EN;
        auto* body = engine::RectTransform::Create("cloud");
        body->SetSizeDelta({300.0f, 100.0f});
        cloud = body->gameObject()->AddComponent<UICloudMessages>();
        cloud->rectBodyCloud = body;
        cloud->rectTextObject = engine::RectTransform::Create("text", body);
        cloud->textCloud = cloud->rectTextObject->gameObject()->AddComponent<engine::Text>();
        auto* model = engine::GameObject::Create("companion");
        speak = model->AddComponent<Speak>();
        // Speak and CompanionBehavior sit on the same object, and the audio source is wired by
        // hand, so the tests can read the chosen clip from speak->audioToSpeak.
        speak->audioToSpeak = model->AddComponent<engine::AudioSource>();
        cloud->companionBehavior = model->AddComponent<CompanionBehavior>();
        Frames(1);
    }
    UICloudMessages* cloud = nullptr;
    Speak* speak = nullptr;
};

TEST_F(UICloudMessagesTest, TextsUpTo25CharactersTakeOneLine) {
    // 25 is the last length that fits one line: 26 characters raise the height from 40 to 77. The
    // width stays 270 in a cloud 300 wide.
    cloud->SetLinesByLeght(std::string(25, 'a'));
    EXPECT_FLOAT_EQ(cloud->hText, 40.0f);
    EXPECT_FLOAT_EQ(cloud->wText, 270.0f);
    cloud->SetLinesByLeght(std::string(26, 'a'));
    EXPECT_FLOAT_EQ(cloud->hText, 77.0f);
    // Each ñ takes two bytes in UTF-8, so counting bytes would give 50 and a second line.
    cloud->SetLinesByLeght("ñññññññññññññññññññññññññ");  // 25 characters, 50 bytes
    EXPECT_FLOAT_EQ(cloud->hText, 40.0f);
}

TEST_F(UICloudMessagesTest, AMessageShowsItsTextAndSaysOnlyTheLatestClip) {
    cloud->SetMsgLogin(UICloudMessages::CloudMsgLogin::login_write_email_account_recover);
    EXPECT_EQ(cloud->text(), DataManager::GetTextUI("login_write_email_account_recover"));
    EXPECT_EQ(UICloudMessages::lastMsg, "login_write_email_account_recover");
    EXPECT_GT(UICloudMessages::timeAudioMsg, 1.0f);
    Frames(2);
    EXPECT_TRUE(cloud->companionBehavior->IsSpeaking());
    // The first clip lasts over a second and only two frames have passed, so this message arrives
    // while the companion is still speaking and must replace it.
    cloud->SetMsgGeneral(UICloudMessages::CloudMsgGeneral::general_try_again);
    Frames(2);
    ASSERT_TRUE(speak->audioToSpeak->clip);
    EXPECT_EQ(speak->audioToSpeak->clip->name, "general_try_again");
    // Shown again without voice, the last message is kept.
    cloud->SetLastTextMsg("ui_loading");
    // SetLastTextMsg changes the visible text alone; lastMsg still names the message that was
    // spoken.
    EXPECT_EQ(UICloudMessages::lastMsg, "general_try_again");
    EXPECT_EQ(cloud->text(), DataManager::GetTextUI("ui_loading"));
}

TEST_F(UICloudMessagesTest, AGoalShowsItsIconBesideTheText) {
    // The icon is optional: the fixture leaves it out, and only this test wires one.
    cloud->imageLeft =
        engine::RectTransform::Create("icon", cloud->rectBodyCloud.get())->gameObject()->AddComponent<engine::Image>();
    auto icon = std::make_shared<engine::Sprite>();
    cloud->SetMsgGoal(UICloudMessages::CloudMsgGoals::goals_musical, icon);
    EXPECT_EQ(UICloudMessages::lastMsg, "goals_musical");
    EXPECT_EQ(cloud->imageLeft->sprite, icon);
    EXPECT_TRUE(cloud->imageLeft->gameObject()->activeSelf());
    // The icon takes 15 units from the usual 270, and the text moves right by the same 15.
    EXPECT_FLOAT_EQ(cloud->wText, 255.0f);
    EXPECT_FLOAT_EQ(cloud->rectTextObject->anchoredPosition().x, 15.0f);
    // The next plain message hides the icon again.
    cloud->SetMsgLogin(UICloudMessages::CloudMsgLogin::login_done_review_email);
    EXPECT_FALSE(cloud->imageLeft->gameObject()->activeSelf());
}

TEST_F(UICloudMessagesTest, NamingAColourSaysItsClipInEachLanguage) {
    for (LANGUAGE lang : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::AR, LANGUAGE::PT}) {
        DataManager::lang = lang;
        // The ids are the same in all languages, even "violeta"; only the clip and the written
        // name change with the language.
        for (const char* id : {"red", "violeta", "light_pink", "dark_blue"}) {
            cloud->SetMsgColors(id);
            EXPECT_GT(UICloudMessages::timeAudioMsg, 0.2f) << id;
            Frames(2);
            ASSERT_TRUE(speak->audioToSpeak->clip) << id;
            EXPECT_EQ(speak->audioToSpeak->clip->name, id);
        }
    }
    // The cloud's text: each name is in the words of every table.
    for (LANGUAGE lang : {LANGUAGE::ES, LANGUAGE::EN, LANGUAGE::AR, LANGUAGE::PT}) {
        TextTable table;
        table.LoadI18NText(TextTable::FileNameFor(lang));
        // Searching backwards from position 0 can only match at the start, so npos means the text
        // does not begin with the "<NF" mark.
        for (const char* id : {"red", "violeta", "light_pink", "dark_blue"})
            EXPECT_EQ(table.GetTextWords(id, lang).rfind("<NF", 0), std::string::npos) << id;
    }
    TextTable english;
    english.LoadI18NText(TextTable::FileNameFor(LANGUAGE::EN));
    EXPECT_EQ(english.GetTextWords("dark_blue", LANGUAGE::EN), "dark blue");
}

TEST_F(UICloudMessagesTest, AMessageWithoutClipWaitsNothing) {
    DataManager::lang = LANGUAGE::_null;  // no clips for it
    cloud->SetMsgSignUp(UICloudMessages::CloudMsgSignUp::sign_up_companion_lets_start);
    // A caller that waits for timeAudioMsg goes on at once when there is no clip, although the
    // message still counts as the last one.
    EXPECT_EQ(UICloudMessages::timeAudioMsg, 0.0f);
    EXPECT_EQ(UICloudMessages::lastMsg, "sign_up_companion_lets_start");
}

}  // namespace
}  // namespace vandoria
