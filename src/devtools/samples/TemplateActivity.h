#pragma once
#include <vector>

#include "activity/base/LearningActivity.h"

namespace vandoria {

// The template of a mini-game on the activity base, with the options '0' to '5': a bar of
// one round per option, the instruction "companion_draw_number", the shuffled options and
// the running timer; each new option logs "CONTINUE", or "FINISH ACTIVITY" once the bar is
// full. Its two immediate-mode buttons "Void 1" and "Void 2" do nothing.
class TemplateActivity : public LearningActivity {
public:
    static constexpr const char* INSTRUCTION = "companion_draw_number";

    std::vector<char16_t> options{u'0', u'1', u'2', u'3', u'4', u'5'};
    char16_t currentOption = 0;

    // Called before the first frame: the set-up above, then the first option.
    void Start() override;
    // Called every frame after the late hooks: the two buttons.
    void OnGUI() override;
    void NewOption();
};

}  // namespace vandoria
