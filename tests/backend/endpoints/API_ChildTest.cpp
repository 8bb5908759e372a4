#include "backend/endpoints/API_Child.h"

#include <gtest/gtest.h>

#include "engine/core/Debug.h"

using namespace vandoria;

namespace {

struct Case {
    const char* label;
    const char* reply;
    std::vector<int> ids;
};

TEST(API_ChildTest, ChildrenParseOfLoginAndParentReplies) {
    const Case cases[] = {
        {"normal",
         R"({"accessToken":"t","tokenType":"Bearer","parent":{"parentId":7,"children":[{"childId":30,"name":"Ana"},{"childId":5,"name":"Luz"}],"email":"a@b.c"}})",
         {30, 5}},
        {"top level, other case", R"({"Children":[{"childId":1}],"parentId":2})", {1}},
        {"empty", R"({"parent":{"children":[]}})", {}},
        {"missing", R"({"parent":{"email":"a@b.c"}})", {}},
        {"no objects", R"({"children":[1,2]})", {}},
        {"not json", "<html>", {}},
        // A school listed after the children, with a nested "children" of its own and "}]"
        // after the parent's list: the parent's children are read, the school's are not.
        {"school",
         R"({"parent":{"children":[{"childId":9}],"school":{"levels":[{"courses":[{"children":[{"childId":99}]}]}]}}})",
         {9}},
    };
    for (const auto& c : cases) {
        API_Child::childrenParse = {ZukaChild{}};
        API_Child::DoParse_Children_From_Parent(c.reply);
        std::vector<int> ids;
        for (auto& ch : API_Child::childrenParse) ids.push_back(ch.childId);
        EXPECT_EQ(ids, c.ids) << c.label;
    }
}

TEST(API_ChildTest, EmptyListNeverLogsTheReply) {
    engine::Debug::Capture cap;
    API_Child::DoParse_Children_From_Parent(R"({"accessToken":"secret-token","parent":{"children":[]}})");
    EXPECT_TRUE(API_Child::childrenParse.empty());
    EXPECT_TRUE(cap.Contains("JSON - DO PARSE - Children empty"));
    EXPECT_FALSE(cap.Contains("secret-token"));
}

}  // namespace
