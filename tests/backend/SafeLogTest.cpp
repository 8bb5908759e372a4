/*
 * Runs SafeLog against real files in a temporary folder, for the JSON and the binary form alike.
 * Records go out through Save or AddEntry and come back through Load, which answers a missing,
 * damaged or foreign file with an empty list. Tests of the first group run once per format through
 * GetParam, and those under the SafeLogFile alias pick their format themselves. Several tests
 * write or read the file directly, to set up damage or to see the exact bytes.
 */
#include "backend/SafeLog.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

#include "backend/records/ChildCoinDTO.h"
#include "backend/records/ZukaConceptAttempt.h"

namespace vandoria {
namespace {

namespace fs = std::filesystem;

// Gives each test its own folder and log path, and removes the folder afterwards. The file keeps
// its .json name in the binary runs too, so the format comes from the parameter and not from the
// extension.
class SafeLogTest : public ::testing::TestWithParam<SafeLogType> {
protected:
    SafeLogTest() {
        std::random_device rd;
        // The two random numbers keep apart the folders of tests that run at the same time.
        dir = fs::temp_directory_path() / ("vandoria-safelog-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        path = (dir / "zuka_user_logs_coins.json").string();
    }
    ~SafeLogTest() override {
        // With an error code, remove_all reports a failure without throwing a filesystem error,
        // which would end the program if it left a destructor.
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string ReadFile() const {
        // Binary mode keeps line endings and zero bytes as they are on disk, which the exact
        // comparisons rely on.
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    void WriteFile(const std::string& bytes) const {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // Only the log file itself is in the folder: no temporary file is left behind.
    void ExpectOnlyTheLogFile() const {
        int count = 0;
        for (const auto& e : fs::directory_iterator(dir)) {
            ++count;
            EXPECT_EQ(e.path().string(), path);
        }
        EXPECT_EQ(count, 1);
    }

    fs::path dir;
    std::string path;
};

TEST_P(SafeLogTest, SaveLoadAddAndClear) {
    SafeLog<ChildCoinDTO> log(path, GetParam());
    EXPECT_TRUE(log.Load().empty());  // no file yet

    ASSERT_TRUE(log.Save({{5000000000LL, 5}, {2, 3}}));
    ASSERT_TRUE(log.AddEntry({3, -9000000000LL}));
    ExpectOnlyTheLogFile();

    engine::Debug::Capture capture;
    // A second object on the same path shows that the entries come from the file and not from
    // something the first object remembers.
    std::vector<ChildCoinDTO> list = SafeLog<ChildCoinDTO>(path, GetParam()).Load();
    EXPECT_TRUE(capture.Contains("list: 3 elements"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].childId, 5000000000LL);
    EXPECT_EQ(list[1].coins, 3);
    EXPECT_EQ(list[2].coins, -9000000000LL);

    ASSERT_TRUE(log.Clear());
    EXPECT_TRUE(log.Load().empty());
    // Clear keeps the file and leaves an empty list in it: the folder must still hold exactly one
    // entry.
    ExpectOnlyTheLogFile();
}

TEST_P(SafeLogTest, UnreadableFileGivesAnEmptyList) {
    SafeLog<ChildCoinDTO> log(path, GetParam());
    // The third text needs its explicit length of 9, since its second byte is zero and would end
    // an ordinary C string. The fourth is well-formed JSON whose childId has the wrong type.
    for (const std::string& bytes : {std::string(""), std::string("{\"v\": ["), std::string("\xff\x00garbage", 9),
                                     std::string(R"({"v": [{"childId": "x"}]})")}) {
        WriteFile(bytes);
        EXPECT_TRUE(log.Load().empty());
    }
    // The other form of the same list is unreadable too.
    SafeLog<ChildCoinDTO> other(path, GetParam() == FMT_JSON ? FMT_BINARY : FMT_JSON);
    // Replaces the file at the same path with a valid list in the format that log does not read.
    ASSERT_TRUE(other.Save({{1, 2}}));
    EXPECT_TRUE(log.Load().empty());
}

TEST_P(SafeLogTest, DeepOrHugeFilesGiveAnEmptyList) {
    SafeLog<ChildCoinDTO> log(path, GetParam());
    std::string deep;
    if (GetParam() == FMT_JSON) {
        deep = "{\"v\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
    } else {
        // In CBOR, a1 opens a map with one pair, 61 a text of one byte, here the key v, and each
        // 81 an array of one element. The zero byte added next is the integer inside the innermost
        // array, so the file is complete and only its depth is unusual.
        deep = "\xa1\x61v" + std::string(100000, '\x81');  // {"v": [[[...
        deep.push_back('\0');
    }
    WriteFile(deep);
    EXPECT_TRUE(log.Load().empty());
    EXPECT_TRUE(log.AddEntry({1, 2}));  // the next entry starts a new list
    ASSERT_EQ(log.Load().size(), 1u);
}

TEST_P(SafeLogTest, SaveIntoAMissingFolderFails) {
    // The folder is not created by the test, nor by Save, so there is nowhere to write.
    SafeLog<ChildCoinDTO> log((dir / "missing" / "f.json").string(), GetParam());
    EXPECT_FALSE(log.Save({{1, 2}}));
    EXPECT_FALSE(log.AddEntry({1, 2}));
    EXPECT_TRUE(log.Load().empty());
}

INSTANTIATE_TEST_SUITE_P(Formats, SafeLogTest, ::testing::Values(FMT_JSON, FMT_BINARY),
                         [](const auto& info) { return SafeLogTypeName(info.param); });

using SafeLogFile = SafeLogTest;

// The alias is needed because GoogleTest does not allow TEST_P and TEST_F under the same suite
// name. These tests have no parameter, so they must not call GetParam.
TEST_F(SafeLogFile, JsonFormIsAnIndentedListS) {
    SafeLog<ChildCoinDTO> log(path, FMT_JSON);
    ASSERT_TRUE(log.Save({{1, 2}}));
    EXPECT_EQ(ReadFile(),
              "{\n    \"v\": [\n        {\n            \"childId\": 1,\n            \"coins\": 2\n        }\n    ]\n}");

    // Unknown keys, in an entry or beside the list, are skipped without losing the entry.
    WriteFile(R"({"v":[{"childId":4,"coins":5,"unknown":1}],"other":[]})");
    std::vector<ChildCoinDTO> list = log.Load();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].coins, 5);

    SafeLog<ChildCoinDTO>::ListS l(list);
    EXPECT_EQ(l.Get().size(), 1u);
}

TEST_F(SafeLogFile, UnsupportedFormatFailsAndKeepsTheFile) {
    SafeLog<ChildCoinDTO> good(path, FMT_JSON);
    ASSERT_TRUE(good.Save({{1, 2}}));
    std::string before = ReadFile();

    // The value 7 is neither of the two formats. Save and Clear must refuse it before they open
    // the file for writing, or the good list would be lost.
    SafeLog<ChildCoinDTO> log(path, static_cast<SafeLogType>(7));
    engine::Debug::Capture capture;
    EXPECT_FALSE(log.Save({{3, 4}}));
    EXPECT_FALSE(log.Clear());
    EXPECT_TRUE(capture.Contains("format unsupported 7"));
    EXPECT_TRUE(log.Load().empty());
    EXPECT_EQ(ReadFile(), before);
}

TEST_F(SafeLogFile, AttemptRecordsKeepTheirNestedChild) {
    SafeLog<ZukaConceptAttemptDTO> log(path, FMT_JSON);
    ZukaChild child;
    child.childId = 42;
    child.name = "Ana";
    // Zeroed fields mean January and midnight. tm_year counts from 1900, so 124 is 2024, which
    // gives the date expected below.
    std::tm t{};
    t.tm_year = 124;
    t.tm_mday = 1;
    ASSERT_TRUE(log.AddEntry(ZukaConceptAttemptDTO(child, "PK3_LLK_DRP", "EN",
                                                   {ZukaConceptAttempt("UAC_1", "answer0", true)}, 30, 2, t, true)));
    std::vector<ZukaConceptAttemptDTO> list = log.Load();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].child.childId, 42);
    // Of the child, the id comes back but the name does not, although it was set to "Ana" above.
    EXPECT_EQ(list[0].child.name, "");
    EXPECT_EQ(list[0].date, "2024-01-01 00:00:00");
    ASSERT_EQ(list[0].conceptAttempts.size(), 1u);
    EXPECT_TRUE(list[0].conceptAttempts[0].success);
}

}  // namespace
}  // namespace vandoria
