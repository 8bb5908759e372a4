#pragma once
// The stories' recorded voice review: every keyword, question, option and page of a story in
// one language, one at a time, with its clip played and its text shown; a keyword no page uses
// is marked "(not used)". Marked items gather in a report to copy.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace vandoria {

class StoryAudioTest : public engine::Behaviour {
public:
    struct KItem {
        std::string audioId;
        std::string text;
        bool hasProblem = false;
        KItem(std::string audioId, std::string text, bool hasProblem)
            : audioId(std::move(audioId)), text(std::move(text)), hasProblem(hasProblem) {}
    };

    static inline const std::string STORIES_FOLDER = "AssetBundle/Stories/";
    static inline const std::vector<std::string> LANGUAGES{"ES", "EN", "AR", "PT"};
    static inline const engine::Color PROBLEM{1, 0, 0, 1};
    static inline const engine::Color FINE{0, 0, 0, 1};

    engine::Ref<engine::Dropdown> storyDropdown, langDropdown;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Text> infoText, buttonText;
    engine::Ref<engine::Button> nextButton, prevButton, playButton;
    // Story id -> the items marked in it, stories in the order first marked.
    std::vector<std::pair<std::string, std::vector<KItem>>> report;
    std::vector<std::string> stories{"K_INTER_My_Pink_Skateboard", "K_INTRA_A_Day_Of_Bad_Mood",
                                     "K_MUS_First_Instrument",     "K_NAT_Extinction_Dinosaurs",
                                     "K_VIS_Trembling_Girl",       "PK_KIN_First_Olympics",
                                     "PK_LIN_First_Day_School",    "PK_MAT_Numbers_Cookies"};
    int audioIndex = 0;
    engine::Ref<engine::InputField> marking;  // holds the report's text
    std::vector<KItem> items;

    // Called before the first update: the drop-downs filled and wired, the buttons wired,
    // the first story loaded.
    void Start() override;
    std::string Story() const;
    std::string Language() const;
    // The story's script in the chosen language read again and its items rebuilt: keywords,
    // then each question's texts, then the pages; the first item loaded.
    void LoadStory();
    // Shows and plays the item at audioIndex.
    void LoadItem();
    void Next();
    void Prev();
    void Play();
    // The item on screen added to the report under its story.
    void Mark();
    void ReportCopy();
    void ClearReport();
    std::string ReportText() const;

private:
    void RefreshReport();
};

}  // namespace vandoria
