/*
 * Pins the relative paths under which game data is stored. Fixed names are constants, while
 * per-child paths are built from the child's id, a language and an intelligence key, all starting
 * with the id as folder. Stored files are found again by these names, so a changed expectation
 * here means that existing files are no longer found.
 */
#include "core/files/FileCatalog.h"

#include <gtest/gtest.h>

namespace vandoria {
namespace {

TEST(FileCatalog, EveryFileName) {
    using F = FileCatalog;
    // Holds std::string because several paths are built on the fly; a view would point into a
    // temporary that is already gone.
    struct Case {
        std::string actual, expected;
    } cases[] = {
        {F::ZUKA_USER_DATA, "zuka_user_data.json"},
        {F::SCHOOL_DATA, "vandoria_school_data.json"},
        {F::LOGS_COINS, "zuka_user_logs_coins.json"},
        {F::LOGS_ATTEMPTS, "zuka_user_logs_attempts.json"},
        {F::INTELLIGENCES_DATA, "zuka_intelligences_data.json"},
        {F::LANGUAGES_DATA, "zuka_languages_data.json"},
        {F::INVENTORY_DATA, "zuka_inventory_data.json"},
        {F::SEASON_FILE, "zuka_season_file.json"},
        {F::IntelligencesChildFile("12", "PT"), "12/Intelligences/intelligences_data_pt.json"},
        {F::ActivitiesFolder("12", LANGUAGE::AR), "12/Activities/AR/"},
        {*F::IntelligenceFile("12", LANGUAGE::ES, "lin"), "12/Activities/ES/lin_data_12.json"},
        {F::CardsFile("12", LANGUAGE::EN, "PK3_LLK_DRP"), "12/Activities/EN/cards_PK3_LLK_DRP.json"},
        {F::AvatarProfileFile("12"), "12/avatar_profile_12.json"},
        {F::WorldSystemFile("12"), "12/world_data_12.json"},
        {F::CoinsWorldFile("12", "LIN"), "12/Coins/coins_world_lin.json"},
        {F::EggsWorldFile("12", "NAT"), "12/Eggs/egg_world_nat.json"},
        {F::StarsFile("12", LANGUAGE::ES), "12/pk3_llv_mac__stars_12_ES.json"},
    };
    // Letter case depends on the path: "PT" becomes pt in the child's intelligences file and "LIN"
    // becomes lin for coins, but language folders stay upper case and the cards key is kept as
    // given.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FileCatalog, IntelligencePrefixes) {
    // The prefix is the key in lower case, whichever case it came in, except for mat, whose files
    // start with log.
    struct Case {
        const char* key;
        const char* name;
    } cases[] = {{"lin", "lin_data_12.json"},     {"mat", "log_data_12.json"},    {"NAT", "nat_data_12.json"},
                 {"KIN", "kin_data_12.json"},     {"VIS", "vis_data_12.json"},    {"MUS", "mus_data_12.json"},
                 {"INTER", "inter_data_12.json"}, {"intra", "intra_data_12.json"}};
    for (const auto& c : cases) EXPECT_EQ(FileCatalog::GetNameFileIntelligence(c.key, "12"), c.name);
    // An unknown key gives an empty optional, and IntelligenceFile passes that on, so callers must
    // check before they dereference a path.
    EXPECT_FALSE(FileCatalog::GetNameFileIntelligence("XYZ", "12"));
    EXPECT_FALSE(FileCatalog::IntelligenceFile("12", LANGUAGE::ES, "XYZ"));
}

}  // namespace
}  // namespace vandoria
