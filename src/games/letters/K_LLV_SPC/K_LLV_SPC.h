#pragma once
// Space letters: the child stands inside a shell of floating letters and spells words by
// turning the device (or dragging a finger): keeping the aiming circle on the word's next
// letter for 2 s takes it. Found letters are linked in order, the bar at the bottom fills,
// an arrow at the edge points to the next letter when it is out of view. Four levels of
// three words, one bar step a word.
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "games/letters/K_LLV_SPC/Fadstroy.h"
#include "games/letters/K_LLV_SPC/SpaceGuide.h"
#include "games/letters/K_LLV_SPC/SpaceLetter.h"
#include "games/letters/K_LLV_SPC/SpaceLetterCard.h"
#include "games/letters/K_LLV_SPC/SpaceLetterNames.h"
#include "games/letters/K_LLV_SPC/SpaceLettersCanvas.h"
#include "ui/hints/UIHintVR.h"
#include "util/assets/VFS.h"

namespace vandoria {

class K_LLV_SPC : public LearningActivity {
public:
    static constexpr const char* CODE = "K_LLV_SPC";
    static constexpr const char* CARD = "UAC_RWWS";
    enum class cards { UAC_RWWS = 0 };
    static constexpr int numWordsPerLevel = 3;
    static constexpr int LEVELS = 4;
    static constexpr const char* INSTRUCTIONS[2] = {"companion_intro_help_me_find_letters_space",
                                                   "companion_connect_letters_in_orders"};

    struct Word {
        std::string id;       // the key, "sun"
        std::string unicode;  // the code of the key's first character
        std::string text;     // the word spelled, in lower case
    };

    // ---- words ----
    std::array<std::vector<std::string>, LEVELS> levels_words;
    int levelId = 0;
    std::vector<Word> words;
    int word_id = 0;
    std::u16string wordInSpace;  // the letters to match, accents plain
    int char_idx = 0;

    // ---- the shell and the aim ----
    std::vector<engine::Ref<SpaceLetter>> generated_letters;
    std::vector<engine::Vector3> letter_directions;  // of each letter from the centre, as placed
    std::vector<engine::Ref<SpaceLetterCard>> letters_card;
    engine::Ref<SpaceLetter> current, last;
    float circle_angle = 0.212f;
    float think_time = 2.0f;
    float remttime = 0.0f;
    float next_letter_delay = 0.3f;
    float next_letter = 0.0f;
    bool wo = false;
    bool beginActivity = false;
    bool closing = false;
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Transform> mySpace, rectCam, rectSpace;
    std::vector<engine::Ref<Fadstroy>> caps;
    VFS vfs, arabvfs;

    // ---- shell settings ----
    int letter_count = 10;
    float min_dis = 11.0f, max_dis = 15.0f;
    float jitter = 1.0f;
    float max_rot = 1.0f;
    std::array<float, LEVELS> rangeRotY{0.7f, 0.8f, 0.9f, 1.0f};

    // ---- the canvas, found by name when the game starts ----
    engine::Ref<engine::GameObject> canvasUI;
    engine::Ref<SpaceLettersCanvas> lettersCanvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<SpaceGuide> indicator;
    engine::Ref<engine::Image> letter_view, circle_image;
    engine::Ref<engine::Animator> circle_animator, letters_backg;
    engine::Ref<engine::RectTransform> letterBarBackground, letterBar, containerBarBackRect, cardWinner;
    engine::Ref<engine::Text> arabHelp;

    // ---- templates and sound sources ----
    engine::ObjectTemplatePtr link, letter_capsule, explosion, letter_card_prov;
    engine::Ref<engine::AudioSource> right_audio, wrong_audio, word_audio, nameLetterInSpace, audioSource;
    engine::Ref<UIHintVR> uiHintVR;

    // Called when created: the white banner; the screen never sleeps while it runs.
    void Awake() override;
    // Called before the first frame: locators, words, host, templates, canvas, instructions.
    void Start() override;
    // Every frame: the pause after a letter, the aim, the dwell and the guide arrow.
    void Update() override;

    void PrepareInstructions();
    void BuildWordsLevel(int n);
    void SetWord(const Word& w);
    void ReviewCard(const std::string& key);
    void ResetAll();
    void ClearWord();
    void PlayCongratsSound();
    static std::string ToUpperFirtsLetter(const std::string& word);

    // The level's shell: 6 x letter_count^2 letters, the words' letters first.
    void GenerateSpace();
    // A letter of the shell for character `c` of a word (Arabic "." is the filler).
    engine::Ref<SpaceLetter> GetLetter(char16_t c);
    // The bar card of character `c`.
    engine::Ref<SpaceLetterCard> GetImageLetterCard(char16_t c);

    // The word being played, or null.
    const Word* CurrentWord() const;
    // Whether the instruction routines, a word's close or the level's change run.
    bool busy() const { return closing || !beginActivity; }

private:
    engine::Routine PlayHelpMeFindLetters();
    engine::Routine PlayConnectLettersInOrders();
    engine::Routine SetWordsCoroutine();
    engine::Routine CloseWord();
    void FindCanvasPieces();
    void LayOutBar(int n);
    void TakeLetter(SpaceLetter* letter);
    void ShowLetterToFind(int index);
    engine::AudioClipPtr wordClip_;
    std::vector<engine::AudioClipPtr> instructions_;
    std::set<std::string> wordCodes_;  // the codes of the word letters of the shell
    std::map<std::string, engine::AudioClipPtr> clips_;
    std::map<std::string, engine::ObjectTemplatePtr> templates_;
};

}  // namespace vandoria
