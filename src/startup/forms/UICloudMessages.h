#pragma once
// The companion's speech cloud on the login and sign-up screens: a catalogue of messages,
// each shown from the UI texts and spoken from the clip of the same name.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

class CompanionBehavior;

class UICloudMessages : public engine::Behaviour {
public:
    enum class CloudMsgSignUp {
        sign_up_companion_welcome,
        sign_up_companion_firts_set_email_password,
        sign_up_companion_your_data_now_save,
        sign_up_companion_add_name_age,
        sign_up_companion_woohoo_nice_name,
        sign_up_companion_now_set_profile_child,
        sign_up_companion_choose_learning_goals_child,
        sign_up_companion_nice_selection_learning_goals,
        sign_up_companion_choose_nice_color,
        sign_up_companion_awesome_love_color,
        sign_up_companion_child_profile_ready,
        sign_up_companion_ok_we_are_ready,
        sign_up_companion_lets_start,
        sign_up_companion_account_ready_created,
        sign_up_companion_set_languages,
    };
    enum class CloudMsgLogin {
        login_using_account_data,
        login_awesome_lets_play,
        login_write_email_account_recover,
        login_done_review_email,
        login_set_up_new_password,
        login_done_now_can_log_in,
    };
    enum class CloudMsgGoals {
        goals_linguistic,
        goals_logical,
        goals_kinesthetic,
        goals_naturalist,
        goals_visual,
        goals_musical,
        goals_interpersonal,
        goals_intrapersonal,
    };
    enum class CloudMsgGeneral {
        general_need_internet_to_continue,
        general_was_a_error,
        general_incorrect_data_try_again,
        general_try_again,
    };

    static const std::string& Name(CloudMsgSignUp m);
    static const std::string& Name(CloudMsgLogin m);
    static const std::string& Name(CloudMsgGeneral m);
    static const std::string& Name(CloudMsgGoals m);

    static inline const std::string pathLS = "Companion/Sounds/LogIn SignUp/";
    static inline const std::string pathColours = "Companion/Sounds/Names Colours/";
    // Texts of fewer characters take one line.
    static constexpr std::size_t ONE_LINE_LIMIT = 26;

    struct State {
        float timeAudioMsg = 0.0f;  // length of the last message's clip, 0 without one
        std::string lastMsg;        // text key of the last catalogue message
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline float& timeAudioMsg = state().timeAudioMsg;
    static inline std::string& lastMsg = state().lastMsg;

    engine::Ref<CompanionBehavior> companionBehavior;
    engine::Ref<engine::Text> textCloud;
    engine::Ref<engine::RectTransform> rectBodyCloud, rectTextObject;
    engine::Ref<engine::Image> cloudBody, cloudArrow, imageLeft;
    engine::Color normalBlue = engine::Color::FromBytes(82, 151, 253);
    float wText = 0.0f, hText = 0.0f;

    void SetMsgSignUp(CloudMsgSignUp m) { Show(Name(m)); }
    void SetMsgLogin(CloudMsgLogin m) { Show(Name(m)); }
    void SetMsgGeneral(CloudMsgGeneral m) { Show(Name(m)); }
    // A goal's message with its icon on the left.
    void SetMsgGoal(CloudMsgGoals m, const engine::SpritePtr& icon);
    // A colour's word (its name in lower case, "light_red"), spoken from its own clip.
    void SetMsgColors(const std::string& id);
    // Shows the text of `key` again, without voice and without changing lastMsg.
    void SetLastTextMsg(const std::string& key);

    void SetColor(const engine::Color& c);
    void SetNormalColor() { SetColor(normalBlue); }

    void SetLinesByLeght(const std::string& text);
    void SetOneLine();
    void SetDobleLineSize();
    void SetDobleLineExtendGoal();
    void SetTextRect(float w, float h, float xOffset = 0.0f);

    // The text the cloud shows now.
    std::string text() const { return textCloud ? textCloud->text : std::string(); }

private:
    void Show(const std::string& name);
    void Speak(const std::string& path);
};

}  // namespace vandoria
