/*
 * Reads back-end replies with the field-described reader, which returns an optional result instead
 * of filling a record passed in. One text is a whole login reply with a nested parent, child and
 * item; the other is a bare staff parent with a school. Both hold nulls or leave members out,
 * which must not fail the read.
 */
#include <gtest/gtest.h>

#include "backend/records/ZukaUser.h"
#include "util/json/NotSoSimpleJSON.h"

namespace vandoria {
namespace {

// The field-described reader on the back end's records.
TEST(NotSoSimpleJSON, ReadsALoginReply) {
    auto login = NotSoSimpleJSON::Parse<ParentLogin>(R"({
        "accessToken": "abc", "tokenType": "Bearer",
        "parent": {"parentId": 77, "email": "p@x.org", "accessLevel": null, "position": "teacher",
                   "yearOfBirth": null, "school": null, "confirmed": true,
                   "language": {"languageId": 1, "isoCode": "ES"},
                   "children": [{"childId": 5, "name": "Ana", "coins": 9,
                                 "items": [{"itemId": 7000000003, "itemCatalog": {"itemCatalogId": 6000000002}}]}]}})");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->accessToken, "abc");
    EXPECT_EQ(login->tokenType, "Bearer");
    EXPECT_EQ(login->parent.parentId, 77);
    EXPECT_EQ(login->parent.accessLevel, "");  // null reads as the empty text
    EXPECT_FALSE(login->parent.school);
    EXPECT_TRUE(login->parent.confirmed);
    EXPECT_EQ(login->parent.language.isoCode, "ES");
    ASSERT_EQ(login->parent.children.size(), 1u);
    ASSERT_EQ(login->parent.children[0].items.size(), 1u);
    // 7000000003 is beyond 2147483647, the largest 32-bit value, so this fails if the id passes
    // through a 32-bit integer on the way.
    EXPECT_EQ(login->parent.children[0].items[0].itemId, 7000000003LL);
    EXPECT_EQ(login->parent.children[0].items[0].itemCatalog.itemCatalogId, 6000000002LL);

    auto staff = NotSoSimpleJSON::Parse<Parent>(
        R"({"accessLevel": "admin", "school": {"schoolId": 3, "users": [{"schoolUserId": 8000000004}]}})");
    // Checks the result and its optional school together, because the lines below dereference
    // both.
    ASSERT_TRUE(staff && staff->school);
    EXPECT_EQ(staff->school->schoolId, 3);
    ASSERT_EQ(staff->school->users.size(), 1u);
    EXPECT_EQ(staff->school->users[0].schoolUserId, 8000000004LL);
}

}  // namespace
}  // namespace vandoria
