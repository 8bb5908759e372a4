/*
 * Checks the catalogue that maps an activity code to its achievement cards, and the question
 * counts looked up from it. Some tests call GetCardsInfoActivity with a code and inspect the
 * returned list; others set the static ActivityManager::activityToPlay and ask GetTotalQuestions
 * for one card id. The last test walks the whole catalogue text and checks rules that hold for
 * every entry. The expected values come from the catalogue's content, so an edit there can require
 * an edit here.
 */
#include "activity/cards/AchievementCardInfo.h"

#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"

#include "activity/cards/ACUnique.h"
#include "activity/host/ActivityManager.h"

using namespace vandoria;

namespace {

class AchievementCardInfoTest : public ::testing::Test {};

TEST_F(AchievementCardInfoTest, SeveralTopLevelEntriesKeepTheirOrder) {
    auto cards = AchievementCardInfo::GetCardsInfoActivity("K5_LVN_DCC");
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 5u);
    std::vector<std::string> ids;
    for (const CardInfo& c : *cards) ids.push_back(c.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"CAC_CCIO", "CAC_ITCP", "CAC_ITCS", "UAC_IAC_BROWN", "UAC_IAC_BLACK"}));
    const CardInfo& general = (*cards)[0];
    EXPECT_EQ(general.type, "C");
    EXPECT_TRUE(general.generalCard);
    EXPECT_EQ(general.questionsInCard, 2);
    EXPECT_EQ(general.onlyIdCards,
              (std::vector<std::string>{"CAC_ITCP", "CAC_ITCS", "UAC_IAC_BROWN", "UAC_IAC_BLACK"}));
    // This general card names other top-level cards by id in onlyIdCards; participantCards is for
    // members defined inside the card, as in CAC_ITCP below.
    EXPECT_TRUE(general.participantCards.empty());
    const CardInfo& itcp = (*cards)[1];
    EXPECT_FALSE(itcp.generalCard);
    EXPECT_EQ(itcp.questionsInCard, 3);
    ASSERT_EQ(itcp.participantCards.size(), 3u);
    EXPECT_EQ(itcp.participantCards[2].id, "UAC_IAC_RED");
    EXPECT_EQ(itcp.participantCards[2].type, "U");
    EXPECT_EQ((*cards)[3].type, "U");
    EXPECT_EQ((*cards)[3].questionsInCard, 1);
}

// The 26 participants are UAC_SPIA to UAC_SPIZ in alphabetical order, with one question each,
// which matches the card's count of 26.
TEST_F(AchievementCardInfoTest, LetterSeriesExpandsToOneCardPerLetter) {
    auto cards = AchievementCardInfo::GetCardsInfoActivity("PK3_GME_SPI");
    ASSERT_TRUE(cards);
    ASSERT_EQ(cards->size(), 1u);
    const CardInfo& moil = (*cards)[0];
    EXPECT_EQ(moil.id, "CAC_MOIL");
    EXPECT_TRUE(moil.generalCard);
    EXPECT_EQ(moil.questionsInCard, 26);
    ASSERT_EQ(moil.participantCards.size(), 26u);
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(moil.participantCards[i].id, std::string("UAC_SPI") + char('A' + i));
        EXPECT_EQ(moil.participantCards[i].questionsInCard, 1);
    }
}

TEST_F(AchievementCardInfoTest, QuestionCountsFollowTheActivityBeingPlayed) {
    struct Case {
        const char* activity;
        const char* card;
        int questions;
    };
    const Case cases[] = {
        {"S2G8_LIE_INC", "UAC_RPIS", 29},  //
        {"K5_LVN_DCC", "UAC_IAC_RED", 1},  // a participant of a composed card
        {"K5_LVN_DCC", "CAC_CCIO", 2},     // the explicit count of a composed card
        {"K5_GME_CMP", "UAC_CCMP", 14},    //
        {"K6_LIA_PEM", "UAC_TDASE", 8},    // another activity: the list is rebuilt
        {"K_MUS_First_Instrument", "UAC_K_MUS_First_Instrument", 19},
        {"K6_LNL_AEC", "UAD_RACMA", 2},
    };
    for (const Case& c : cases) {
        // GetTotalQuestions takes no activity argument and depends on this static, so it has to be
        // set before each lookup. The rows for K5_LVN_DCC share one activity and the others switch
        // it, so a list kept from the former activity would miss the card and give 0.
        ActivityManager::activityToPlay = c.activity;
        EXPECT_EQ(AchievementCardInfo::GetTotalQuestions(c.card), c.questions) << c.activity << " " << c.card;
    }
    ActivityManager::activityToPlay = "K6_LIA_PEM";
    // The constructor does the lookup itself, so activityToPlay must name the right activity
    // before a card is built.
    EXPECT_EQ(ACUnique("UAC_TDE").totalQuestionsCard, 6) << "a new card takes its count from the catalogue";

    engine::Debug::Capture log;
    EXPECT_EQ(AchievementCardInfo::GetTotalQuestions("UAC_NOPE"), 0);
    EXPECT_TRUE(log.Contains("<ac> - Card [UAC_NOPE] not found, review set"));
    EXPECT_EQ(ACUnique("UAC_NOPE").totalQuestionsCard, 0);
}

TEST_F(AchievementCardInfoTest, UnknownCodesHaveNoCards) {
    // The match is exact: a real code in lower case, one cut short by a letter and an empty text
    // are all refused. The capture is made anew for each code so that Count sees that code's
    // message alone.
    for (const char* code : {"k5_lvn_dcc", "K5_LVN_DC", "PET_CHALLENGE_FEED", "", "Story"}) {
        engine::Debug::Capture log;
        EXPECT_FALSE(AchievementCardInfo::GetCardsInfoActivity(code)) << code;
        EXPECT_EQ(log.Count("<ac> - AC NOT FOUND"), 1u) << code;
    }
    engine::Debug::Capture log;
    ActivityManager::activityToPlay = "PET_CHALLENGE_FEED";
    EXPECT_EQ(AchievementCardInfo::GetTotalQuestions("UAC_A"), 0);
    // The failed lookup must also empty the shared list; cards of an activity set earlier could
    // otherwise be found under this one.
    EXPECT_TRUE(AchievementCardInfo::cardsInfo.empty());
}

TEST_F(AchievementCardInfoTest, EveryCodeOfTheCatalogueReads) {
    auto file = engine::Resources::LoadText(AchievementCardInfo::CATALOGUE_PATH);
    ASSERT_TRUE(file);
    std::istringstream in(file->text);
    std::set<std::string> codes;
    int withGeneral = 0;
    const std::set<std::string> stories = {"K_INTER_My_Pink_Skateboard", "K_INTRA_A_Day_Of_Bad_Mood",
                                           "K_MUS_First_Instrument",     "K_NAT_Extinction_Dinosaurs",
                                           "K_VIS_Trembling_Girl",       "PK_KIN_First_Olympics",
                                           "PK_LIN_First_Day_School",    "PK_MAT_Numbers_Cookies"};
    engine::Debug::Capture log;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The code is the text before the first space and bar. On a line without them find gives
        // npos, so the whole line would be taken as the code.
        const std::string code = line.substr(0, line.find(" |"));
        EXPECT_TRUE(codes.insert(code).second) << "listed twice: " << code;
        auto cards = AchievementCardInfo::GetCardsInfoActivity(code);
        ASSERT_TRUE(cards) << code;
        int generals = 0;
        for (const CardInfo& c : *cards) {
            EXPECT_TRUE(c.type == "U" || c.type == "C") << c.id;
            // A bool adds 0 or 1, so this counts the general cards of one code; with more than one
            // it would be unclear which card carries the activity's progress.
            generals += c.generalCard;
            for (const CardInfo& p : c.participantCards) EXPECT_EQ(p.type, "U") << p.id;
        }
        EXPECT_LE(generals, 1) << code;
        withGeneral += generals;
        if (stories.count(code)) {
            ASSERT_EQ(cards->size(), 1u) << code;
            EXPECT_EQ((*cards)[0].id, "UAC_" + code) << "a story has one unique card";
        }
    }
    EXPECT_EQ(codes.size(), 60u);
    EXPECT_EQ(withGeneral, 52) << "every code but the eight stories";
    EXPECT_FALSE(log.Contains("unreadable"));
    auto cnb = AchievementCardInfo::GetCardsInfoActivity("K6_MLV_CNB");
    ASSERT_TRUE(cnb && cnb->size() == 1u);
    EXPECT_TRUE((*cnb)[0].generalCard) << "its only card carries the activity's progress";
    EXPECT_EQ((*cnb)[0].questionsInCard, 9);
    auto mac = AchievementCardInfo::GetCardsInfoActivity("PK3_LLV_MAC");
    ASSERT_TRUE(mac);
    EXPECT_EQ((*mac)[0].participantCards.size(), 54u);
}

}  // namespace
