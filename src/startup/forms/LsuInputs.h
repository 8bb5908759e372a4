#pragma once
// The validators of the login and sign-up forms, called from the fields' change events.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include "ui/helpers/UIInputField.h"

namespace vandoria {

class LsuInputs : public engine::Behaviour {
public:
    // Longest address the e-mail check reads; longer ones are refused.
    static constexpr std::size_t MAX_EMAIL_LENGTH = 254;
    static constexpr std::size_t MIN_PASSWORD_LENGTH = 8;

    std::vector<engine::Ref<engine::RectTransform>> rectInputFields, rectAdvicesOneLine, rectAdvicesTwoLine;

    // Sizes the fields (w, h), the one-line advices (w, hAdvice) and the two-line ones.
    void Init(float wInputField, float hInputField, float hAdvice);

    // More than one character.
    static void ReviewFieldTypeName(UIInputField& input);
    static void ReviewFieldEmail(UIInputField& input);
    // At least MIN_PASSWORD_LENGTH characters.
    static void ReviewFieldPassword(UIInputField& input);
    // The text is made of addresses only, at least one (local part, "@", dotted domain).
    static bool ReviewEmailExpression(const std::string& email);
    // A confirmation field against its first field.
    static void ReviewEmailCompare(UIInputField& from, UIInputField& to);
    static void CleanInputField(UIInputField& input);

    // Characters (code points) of a UTF-8 text.
    static std::size_t Length(const std::string& text);

private:
    static void Mark(UIInputField& input, bool ok);
};

}  // namespace vandoria
