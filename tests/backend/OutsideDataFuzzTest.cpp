// Every reader of data from outside, fed damaged and hostile variants of good inputs from a
// fixed seed. They may refuse anything; they must never crash, hang or leave half a record.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "backend/API.h"
#include "backend/JsonHelper.h"
#include "backend/SafeLog.h"
#include "backend/records/Records.h"
#include "support/EngineFixture.h"
#include "util/json/NotSoSimpleJSON.h"

namespace vandoria {
namespace {

// Valid inputs, one per shape that the readers expect. The last one, index 3, has the "v" list
// form of SafeLog and is also the source of the binary log below, so its position matters.
const std::vector<std::string> kSeeds = {
    R"({"parent":{"parentId":11,"email":"a@b.c","children":[{"childId":1,"name":"Ana","items":[]}],)"
    R"("school":null},"token":{"accessToken":"t","tokenType":"Bearer"}})",
    R"([{"languageId":1,"name":"Spanish","isoCode":"ES"},{"languageId":2,"isoCode":"EN"}])",
    R"({"parentAchievementCard":{"parentAchievementCard":null,"achievementCardId":2},"completeness":0.5})",
    R"({"v":[{"childId":5000000000,"coins":5},{"childId":1,"coins":-4}]})",
};

// One damaged variant of `text`.
std::string Mutate(std::string text, std::mt19937& rng) {
    const char* const pieces[] = {"[",     "]", "{",    "}",   "\"",   ",",         ":",
                                  "1e309", "-", "null", "\\u", "\xff", "9999999999"};
    const int edits = 1 + static_cast<int>(rng() % 6);
    // An edit may cut the text down to nothing, and the remaining edits are then skipped.
    for (int e = 0; e < edits && !text.empty(); ++e) {
        // The position may equal the size: insert then appends, and erase removes nothing. One
        // step further would make both throw std::out_of_range.
        const size_t at = rng() % (text.size() + 1);
        switch (rng() % 5) {
            case 0: text.insert(at, pieces[rng() % std::size(pieces)]); break;
            case 1: text.erase(at, 1 + rng() % 4); break;
            case 2: text.resize(at); break;
            // A run of up to 400 opening brackets makes deep nesting that is not closed.
            case 3: text.insert(at, std::string(1 + rng() % 400, rng() % 2 ? '[' : '{')); break;
            // Repeats the first 64 bytes at most, which can give duplicate keys or a second
            // document inside the first.
            default: text.insert(at, text.substr(0, std::min<size_t>(text.size(), 64))); break;
        }
    }
    return text;
}

TEST(OutsideDataFuzzTest, ReadersRefuseDamagedInputSafely) {
    std::mt19937 rng(20261227);
    testsupport::TempDir dir;
    const std::string file = dir.path() + "/log.bin";
    SafeLog<ChildCoinDTO> cbor(file, FMT_BINARY), text(dir.path() + "/log.json", FMT_JSON);
    for (int i = 0; i < 1500; ++i) {
        const std::string input = Mutate(kSeeds[rng() % kSeeds.size()], rng);
        // Names the input in a failure message, cut to 80 bytes because mutation can make it long.
        SCOPED_TRACE(input.substr(0, 80));

        ZukaUser user;
        // A marker value: a refused parse has to leave the record exactly as it was. Accepted
        // variants are not checked further, since some mutations are still valid.
        user.parent.email = "kept";
        if (!TryParseJson(input, user)) EXPECT_EQ(user.parent.email, "kept");
        ZukaAchievementCard card;
        TryParseJson(input, card);
        // The results from here on are dropped, because returning normally is all that is asked of
        // these readers.
        NotSoSimpleJSON::Parse<ZukaUser>(input);
        NotSoSimpleJSON::Parse<std::vector<Language>>(input);
        JsonHelper::FromJson<Language>(JsonHelper::WrapList(input));
        API::LoggableReply(input);

        // Writing files is slow, so one round in ten does it, 150 of the 1500.
        if (i % 10 == 0) {
            // The binary log: damaged CBOR of a good list.
            const auto good = nlohmann::json::to_cbor(nlohmann::json::parse(kSeeds[3]));
            std::string bytes(good.begin(), good.end());
            bytes = Mutate(bytes, rng);
            // The temporary stream is destroyed at the end of the statement, which flushes and
            // closes the file before Load opens it.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
            cbor.Load();
            std::ofstream(dir.path() + "/log.json", std::ios::trunc) << input;
            text.Load();
        }
    }
}

}  // namespace
}  // namespace vandoria
