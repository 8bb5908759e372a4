/*
 * Turns a message identifier into a text key and uses that key both to look up the cloud's text
 * and as the clip's name in the folder of the current language. Catalogue messages meet in Show,
 * which records the key, writes the text, picks a layout by its length and has Speak start the
 * voice; goals and colours take their own way to the same Speak. The last key and clip length are
 * static, so all clouds share them.
 */
#include "startup/forms/UICloudMessages.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "companion/CompanionBehavior.h"
#include "core/data/DataManager.h"
#include "startup/forms/LsuInputs.h"

namespace vandoria {

ENGINE_COPYABLE(UICloudMessages);

namespace {
// The entries stand in the order of the CloudMsgSignUp enumerators, because Name uses the
// enumerator's value as the index. Adding a message in just one of the two places would shift
// those after it. The spelling is part of both the text key and the clip path, so it can't be
// corrected here alone.
const std::array<std::string, 15> kSignUp = {
    "sign_up_companion_welcome",
    "sign_up_companion_firts_set_email_password",
    "sign_up_companion_your_data_now_save",
    "sign_up_companion_add_name_age",
    "sign_up_companion_woohoo_nice_name",
    "sign_up_companion_now_set_profile_child",
    "sign_up_companion_choose_learning_goals_child",
    "sign_up_companion_nice_selection_learning_goals",
    "sign_up_companion_choose_nice_color",
    "sign_up_companion_awesome_love_color",
    "sign_up_companion_child_profile_ready",
    "sign_up_companion_ok_we_are_ready",
    "sign_up_companion_lets_start",
    "sign_up_companion_account_ready_created",
    "sign_up_companion_set_languages",
};
const std::array<std::string, 6> kLogin = {
    "login_using_account_data", "login_awesome_lets_play",   "login_write_email_account_recover",
    "login_done_review_email",  "login_set_up_new_password", "login_done_now_can_log_in",
};
const std::array<std::string, 8> kGoals = {
    "goals_linguistic", "goals_logical", "goals_kinesthetic",   "goals_naturalist",
    "goals_visual",     "goals_musical", "goals_interpersonal", "goals_intrapersonal",
};
const std::array<std::string, 4> kGeneral = {
    "general_need_internet_to_continue",
    "general_was_a_error",
    "general_incorrect_data_try_again",
    "general_try_again",
};
}  // namespace

// at() throws std::out_of_range for a value outside the table instead of reading past its end.
const std::string& UICloudMessages::Name(CloudMsgSignUp m) { return kSignUp.at(static_cast<std::size_t>(m)); }
const std::string& UICloudMessages::Name(CloudMsgLogin m) { return kLogin.at(static_cast<std::size_t>(m)); }
const std::string& UICloudMessages::Name(CloudMsgGeneral m) { return kGeneral.at(static_cast<std::size_t>(m)); }
const std::string& UICloudMessages::Name(CloudMsgGoals m) { return kGoals.at(static_cast<std::size_t>(m)); }

namespace {
std::string LangFolder() { return std::string(LanguageName(DataManager::lang)) + "/"; }
}  // namespace

void UICloudMessages::SetMsgGoal(CloudMsgGoals m, const engine::SpritePtr& icon) {
    const std::string& name = Name(m);
    lastMsg = name;
    if (textCloud) textCloud->text = DataManager::GetTextUI(name);
    if (imageLeft) imageLeft->sprite = icon;
    // A goal takes this layout whatever the length of its text, since it is the one that shows the
    // icon.
    SetDobleLineExtendGoal();
    Speak(pathLS + LangFolder() + name);
}

// lastMsg is left alone, so it still names the catalogue message that came before the colour.
void UICloudMessages::SetMsgColors(const std::string& id) {
    const std::string text = DataManager::GetTextWords(id);
    if (textCloud) textCloud->text = text;
    SetLinesByLeght(text);
    Speak(pathColours + LangFolder() + id);
}

void UICloudMessages::Show(const std::string& name) {
    lastMsg = name;
    const std::string text = DataManager::GetTextUI(name);
    if (textCloud) textCloud->text = text;
    SetLinesByLeght(text);
    Speak(pathLS + LangFolder() + name);
}

void UICloudMessages::Speak(const std::string& path) {
    if (companionBehavior) companionBehavior->Silence();
    engine::AudioClipPtr clip = engine::LoadAudioClip(path);
    if (!clip) {
        engine::Debug::LogError(" - NULL " + path);
        // Without a clip the length becomes 0, so that nobody reading it waits for the length of
        // the previous message.
        timeAudioMsg = 0.0f;
        return;
    }
    if (companionBehavior) companionBehavior->Say(clip);
    timeAudioMsg = clip->length;
}

void UICloudMessages::SetLastTextMsg(const std::string& key) {
    const std::string text = DataManager::GetTextUI(key);
    if (textCloud) textCloud->text = text;
    SetLinesByLeght(text);
}

void UICloudMessages::SetColor(const engine::Color& c) {
    if (cloudBody) cloudBody->color = c;
    if (cloudArrow) cloudArrow->color = c;
}

void UICloudMessages::SetLinesByLeght(const std::string& text) {
    // With the limit at 26, a text of length 25 takes one line and one of 26 takes two.
    if (LsuInputs::Length(text) < ONE_LINE_LIMIT)
        SetOneLine();
    else
        SetDobleLineSize();
}

void UICloudMessages::SetTextRect(float w, float h, float xOffset) {
    wText = w;
    hText = h;
    if (!rectTextObject) return;
    rectTextObject->SetSizeDelta({w, h});
    rectTextObject->SetAnchoredPosition({xOffset, 0.0f});
}

namespace {
engine::Vector2 BodySize(const engine::Ref<engine::RectTransform>& body) {
    // A missing body counts as 0 by 0, so the layouts still run and give the text an empty area.
    if (!body) return {0.0f, 0.0f};
    const engine::Rect r = body->rect();
    return {r.width, r.height};
}
}  // namespace

void UICloudMessages::SetOneLine() {
    if (imageLeft) imageLeft->gameObject()->SetActive(false);
    const engine::Vector2 s = BodySize(rectBodyCloud);
    // A body of 400 by 100 gives a text area of 360 by 40; the double line makes it 360 by 77.
    SetTextRect(0.90f * s.x, 0.40f * s.y);
}

void UICloudMessages::SetDobleLineSize() {
    if (imageLeft) imageLeft->gameObject()->SetActive(false);
    const engine::Vector2 s = BodySize(rectBodyCloud);
    SetTextRect(0.90f * s.x, 0.77f * s.y);
}

void UICloudMessages::SetDobleLineExtendGoal() {
    if (imageLeft) imageLeft->gameObject()->SetActive(true);
    const engine::Vector2 s = BodySize(rectBodyCloud);
    // On a body 400 wide the text is 340 wide and sits 20 to the right, which leaves room for the
    // icon.
    SetTextRect(0.85f * s.x, 0.77f * s.y, 0.05f * s.x);
}

}  // namespace vandoria
