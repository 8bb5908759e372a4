/*
 * Checks the start-up forms' input rules at two levels. The email expression is tried on plain
 * strings, while the field reviews run on real UIInputField objects, where a verdict shows in the
 * ready flag, the mode and the checkmark. The comparison of an address with its confirmation works
 * on two such fields and can withdraw a verdict given earlier.
 */
#include "startup/forms/LsuInputs.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"

#include "support/EngineFixture.h"

namespace vandoria {
namespace {

TEST(LsuInputsTest, EmailAddressesAreTheWholeText) {
    struct Row {
        const char* text;
        bool valid;
    };
    const Row rows[] = {
        {"ana@mail.com", true},
        {"ana.maria+kids@mail.school.org", true},
        {"o'neil@mail.co", true},
        {"ana@mail.school.edu.ar", true},
        {"ana@mail", false},            // no dot after the at sign
        {"ana@mail.com hello", false},  // a blank and a word are left over
        {"ana@mail.com,bo@mail.com", false},
        {"ana@mail.combo@mail.com", false},
        {"", false},
        {"@mail.com", false},
        {"ana@.com", false},
        {"ana..b@mail.com", false},
    };
    for (const Row& row : rows) EXPECT_EQ(LsuInputs::ReviewEmailExpression(row.text), row.valid) << row.text;
    // Very long texts are refused without being matched.
    EXPECT_FALSE(LsuInputs::ReviewEmailExpression(std::string(300, 'a') + "@mail.com"));
}

class LsuFieldsTest : public testsupport::EngineTest {
protected:
    // The input field and the checkmark are attached before SetText, so the wrapper is complete
    // when it first receives text.
    UIInputField* Field(const std::string& text) {
        auto* obj = engine::GameObject::Create("field");
        auto* f = obj->AddComponent<UIInputField>();
        f->field = obj->AddComponent<engine::InputField>();
        f->checkmark = engine::GameObject::Create("check");
        f->SetText(text);
        return f;
    }
};

TEST_F(LsuFieldsTest, NamesAndPasswordsHaveTheirLengths) {
    struct Row {
        void (*review)(UIInputField&);
        const char* text;
        bool ready;
    };
    // Names need 2 characters and passwords 8, counted as characters: "Ñ" is 2 bytes and seven "ñ"
    // are 14, yet both are too short.
    const Row rows[] = {
        {&LsuInputs::ReviewFieldTypeName, "Al", true},        {&LsuInputs::ReviewFieldTypeName, "A", false},
        {&LsuInputs::ReviewFieldTypeName, "Ñ", false},        {&LsuInputs::ReviewFieldPassword, "12345678", true},
        {&LsuInputs::ReviewFieldPassword, "1234567", false},  {&LsuInputs::ReviewFieldPassword, "ñññññññ", false},
        {&LsuInputs::ReviewFieldEmail, "ana@mail.com", true}, {&LsuInputs::ReviewFieldEmail, "ana", false},
    };
    for (const Row& row : rows) {
        UIInputField* f = Field(row.text);
        row.review(*f);
        EXPECT_EQ(f->ready, row.ready) << row.text;
        EXPECT_EQ(f->mode(), row.ready ? UIInputField::Mode::Valid : UIInputField::Mode::Incomplete) << row.text;
        EXPECT_EQ(f->checkmark->activeSelf(), row.ready);
    }
}

TEST_F(LsuFieldsTest, ConfirmationFieldsCompare) {
    UIInputField* from = Field("ana@mail.com");
    UIInputField* to = Field("");
    // Made valid by hand, so that the call with an empty confirmation has a state it could wrongly
    // clear.
    from->ready = true;
    from->SetValidateMode();
    LsuInputs::ReviewEmailCompare(*from, *to);  // empty confirmation: nothing changes
    EXPECT_TRUE(from->ready);
    EXPECT_FALSE(to->ready);
    // One letter short of the first address, so a near match must still count as different.
    to->SetText("ana@mail.co");
    LsuInputs::ReviewEmailCompare(*from, *to);
    EXPECT_FALSE(from->ready);
    EXPECT_EQ(from->mode(), UIInputField::Mode::Incomplete);
    to->SetText("ana@mail.com");
    // Only the confirmation is marked ready by hand. The mismatch lowered the first field, so the
    // comparison itself has to raise it again.
    to->ready = true;
    LsuInputs::ReviewEmailCompare(*from, *to);
    EXPECT_TRUE(from->ready && to->ready);
    EXPECT_EQ(from->mode(), UIInputField::Mode::Valid);
    LsuInputs::CleanInputField(*to);
    EXPECT_TRUE(to->text().empty());
    EXPECT_EQ(to->mode(), UIInputField::Mode::Incomplete);
}

}  // namespace
}  // namespace vandoria
