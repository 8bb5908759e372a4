// The party's question and answer tables.
#include "games/social/K6_LIA_PEM/K6_LIA_PEM.h"

namespace vandoria {

// Fills the answer ids offered by each question; the row number is the question index, so row 4
// belongs to the candy sharing question. Each id must be spelled as in Answers(), or its icon and
// clip come back empty.
K6_LIA_PEM::K6_LIA_PEM() {
    BUTTON_ANSWER_IDS = {{
        {"ashamed_yes", "ashamed_no"},
        {"ashamed_forget_ask_parents_help", "ashamed_forget_play_with_children", "ashamed_forget_dont_play"},
        {"new_friends_do_greet", "new_friends_do_nothing", "new_friends_do_smile_and_play"},
        {"upset_wait_turn", "upset_leave_and_dont_play", "upset_enjoy_moment"},
        {"ignore_child", "share_candies", "i_dont_know"},
        {"try_new_flavors", "dont_taste", "dont_eat"},
    }};
    // Row by row a subset of the ids above, so the two tables have to change together. Row 0
    // accepts both answers, while rows 4 and 5 accept a single one.
    BUTTON_ANSWER_IDS_CORRECT = {{
        {"ashamed_yes", "ashamed_no"},
        {"ashamed_forget_ask_parents_help", "ashamed_forget_play_with_children"},
        {"new_friends_do_greet", "new_friends_do_smile_and_play"},
        {"upset_wait_turn", "upset_enjoy_moment"},
        {"share_candies"},
        {"try_new_flavors"},
    }};
}

// One row per answer id: the id, its cards, its icon and its voice clip. The two plain yes and no
// answers have no icon. A clip name ending in an underscore is unfinished, and ButtonClipName adds
// the pronoun.
const std::vector<K6_LIA_PEM::Answer>& K6_LIA_PEM::Answers() {
    using c = cards;
    // Built once, on the first call, and kept until the program ends, so the pointers AnswerOf
    // returns into it stay valid.
    static const std::vector<Answer> table = {
        {"ashamed_yes", {c::UAC_TDASE}, "", "yes"},
        {"ashamed_no", {c::UAC_TDASE}, "", "no"},
        {"ashamed_forget_ask_parents_help",
         {c::UAC_TDASE},
         "icon_intra_talk_parents",
         "companion_the_party_ask_my_parents_for_help"},
        {"ashamed_forget_play_with_children",
         {c::UAC_TDASE},
         "icon_intra_share_others",
         "companion_the_party_play_with_other_children"},
        {"ashamed_forget_dont_play",
         {c::UAC_TDASE},
         "icon_intra_dont_share",
         "companion_the_party_dont_play_and_lose_fun"},
        {"new_friends_do_greet",
         {c::UAC_TDASE, c::UAC_ASEE},
         "icon_intra_say_hi",
         "companion_the_party_say_hi_and_introduce_myself"},
        {"new_friends_do_nothing",
         {c::UAC_TDASE, c::UAC_ASEE},
         "icon_intra_dont_say_hi",
         "companion_the_party_dont_say_hi"},
        {"new_friends_do_smile_and_play",
         {c::UAC_TDASE, c::UAC_ASEE},
         "icon_intra_happy",
         "companion_the_party_smile_and_play"},
        {"upset_wait_turn", {c::UAC_ASEE}, "icon_intra_wait_turn", "companion_the_party_wait_turn"},
        {"upset_leave_and_dont_play", {c::UAC_ASEE}, "icon_intra_get_out", "companion_the_party_leave_and_dont_play"},
        {"upset_enjoy_moment", {c::UAC_ASEE}, "icon_intra_celebrate_happy", "companion_the_party_enjoy_the_moment"},
        {"ignore_child", {c::UAC_TDE}, "icon_intra_dont_say_hi", "companion_the_party_ignore_child"},
        {"share_candies", {c::UAC_TDE}, "icon_intra_share_candies", "companion_the_party_share_candies_with_"},
        {"i_dont_know", {c::UAC_TDE}, "icon_intra_confused", "companion_the_party_dont_know_what_to_do"},
        {"try_new_flavors", {c::UAC_TDE}, "icon_intra_try_new_flavor", "companion_the_party_try_new_flavors"},
        {"dont_taste", {c::UAC_TDE}, "icon_intra_dont_try_anything", "companion_the_party_dont_taste_cake"},
        {"dont_eat", {c::UAC_TDE}, "icon_intra_disgust", "companion_the_party_dont_eat_cake"},
    };
    return table;
}

// Linear search where the first match wins, so a duplicated id would hide the later row. An
// unknown id gives null, which callers must check.
const K6_LIA_PEM::Answer* K6_LIA_PEM::AnswerOf(const std::string& id) {
    for (const Answer& a : Answers())
        if (id == a.id) return &a;
    return nullptr;
}

// An empty result has two meanings: the id is unknown, or the answer has no icon, as with
// "ashamed_yes".
std::string K6_LIA_PEM::GetIconSpriteId(const std::string& buttonRefId) {
    const Answer* a = AnswerOf(buttonRefId);
    return a ? a->icon : "";
}

// The active state of the cryingChildGenre object decides. If it is missing or inactive the result
// is "him".
std::string K6_LIA_PEM::ChildPronoun() const {
    return cryingChildGenre && cryingChildGenre->activeSelf() ? "her" : "him";
}

// For "share_candies" the stored name ends in "with_", so with an active cryingChildGenre the
// result ends in "with_her".
std::string K6_LIA_PEM::ButtonClipName(const std::string& id) const {
    const Answer* a = AnswerOf(id);
    if (!a) return "";
    std::string name = a->clip;
    // The empty check must come first, because back() on an empty string is undefined.
    if (!name.empty() && name.back() == '_') name += ChildPronoun();
    return name;
}

}  // namespace vandoria
