/*
 * Sizes the form's fields and advices and checks what is typed into them. Each single-field check
 * ends in Mark, which keeps the field's `ready` flag and its look in step; ReviewEmailCompare sets
 * both itself, because it works on two fields.
 */
#include "startup/forms/LsuInputs.h"

#include <regex>

#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(LsuInputs);

namespace {
const std::regex& AddressPattern() {
    // Static, so the pattern is compiled once, on first use.
    static const std::regex pattern(R"(\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)");
    return pattern;
}

void Size(const std::vector<engine::Ref<engine::RectTransform>>& rects, float w, float h) {
    for (const auto& r : rects)
        if (r) r->SetSizeDelta({w, h});
}
}  // namespace

void LsuInputs::Init(float wInputField, float hInputField, float hAdvice) {
    Size(rectInputFields, wInputField, hInputField);
    Size(rectAdvicesOneLine, wInputField, hAdvice);
    Size(rectAdvicesTwoLine, wInputField, 2 * hAdvice);
}

std::size_t LsuInputs::Length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void LsuInputs::Mark(UIInputField& input, bool ok) {
    input.ready = ok;
    if (ok)
        input.SetValidateMode();
    else
        input.SetIncompletedMode();
}

void LsuInputs::ReviewFieldTypeName(UIInputField& input) { Mark(input, Length(input.text()) > 1); }

void LsuInputs::ReviewFieldEmail(UIInputField& input) { Mark(input, ReviewEmailExpression(input.text())); }

void LsuInputs::ReviewFieldPassword(UIInputField& input) { Mark(input, Length(input.text()) >= MIN_PASSWORD_LENGTH); }

bool LsuInputs::ReviewEmailExpression(const std::string& email) {
    // The limit counts bytes and comes before the regex, which bounds the text it has to scan.
    if (email.empty() || email.size() > MAX_EMAIL_LENGTH) return false;
    const std::string rest = std::regex_replace(email, AddressPattern(), "");
    return rest.empty() && std::regex_search(email, AddressPattern());
}

void LsuInputs::ReviewEmailCompare(UIInputField& from, UIInputField& to) {
    if (from.text() != to.text()) {
        // While `to` is empty there is nothing to compare, so `from` keeps its state.
        if (!to.text().empty()) {
            from.ready = false;
            from.SetIncompletedMode();
        }
    } else if (from.ready || to.ready) {
        from.ready = to.ready = true;
        from.SetValidateMode();
        to.SetValidateMode();
    }
}

void LsuInputs::CleanInputField(UIInputField& input) {
    input.SetText("");
    input.SetIncompletedMode();
}

}  // namespace vandoria
