#pragma once
// Counting in the grid: a small 3D grid of boxes fills with copies of one object, one box
// every half second, and the child touches the number card that shows how many there are.
// Touching a box counts it aloud. Eight options, two from each of four levels.
#include <array>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

#include "activity/rounds/RoundFlow.h"

namespace vandoria {

class MatrixObject;

class PK3_MLN_SN10 : public RoundFlow {
public:
    static constexpr const char* CODE = "PK3_MLN_SN10";
    static constexpr const char* CARD_TEMPLATE = "Prefabs/Cards 2D/NumberCard";
    static constexpr int OPTIONS_BY_LVS = 2;
    static constexpr int PERCENT_BORDER_INS = 2;
    static constexpr int LEVELS = 4;

    enum class cards { UAC_RNC };
    struct Opt {
        int value = 0;
        int lv = 0;
    };
    struct Matrix {
        int nr = 1;
        int nc = 1;
    };

    // Shared by the cards, the boxes and the game: what the option on screen touched.
    struct State {
        engine::Ref<engine::GameObject> cardTouched;
        engine::Ref<engine::GameObject> container;
        engine::Ref<engine::RectTransform> conRectTransform;
        bool createdGame = false;
        float borderSizeIns = 0.0f;
        float imgSize = 0.0f;
        int countChildren = 0;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline engine::Ref<engine::GameObject>& cardTouched = state().cardTouched;
    static inline engine::Ref<engine::GameObject>& container = state().container;
    static inline engine::Ref<engine::RectTransform>& conRectTransform = state().conRectTransform;
    static inline bool& createdGame = state().createdGame;
    static inline float& borderSizeIns = state().borderSizeIns;
    static inline float& imgSize = state().imgSize;
    static inline int& countChildren = state().countChildren;

    std::array<std::vector<Opt>, LEVELS> options;
    std::vector<Opt> optionToDisplay;
    int currentOption = 0;
    std::vector<std::string> objects{"elephant", "jaguar", "unicorn", "zeppelin", "bbask",
                                     "bfoot",    "bamfo",  "crab",    "wolf",     "chicken"};
    int indexObject = 0;
    std::string currentObject;
    std::array<Matrix, LEVELS> levelsMatrix{{{1, 2}, {2, 2}, {3, 3}, {3, 3}}};
    int numRows = 0, numColumns = 0;
    std::vector<std::vector<engine::Ref<engine::GameObject>>> matrixOptions;
    // The number clips "1" to "10": slot n - 1 holds number n's clip, null when missing.
    std::vector<engine::AudioClipPtr> clipsNumbers;
    int timesIncorrect = 0;
    int level = 0;  // of the option on screen

    // Scene.
    engine::Ref<MatrixObject> matrixObjects;
    engine::ObjectTemplatePtr circularCheck;
    engine::Ref<engine::RectTransform> uiSpecialContainer;

    PK3_MLN_SN10();

    // A new instance of the model idObj + "/Models/" + idObj, its collider switched off.
    engine::GameObject* GetObject(const std::string& idObj);
    // A new number card from its built-in template, with its card behaviour.
    engine::GameObject* GetCard();
    // Number n on the card: colour, name, label, clip, check mark, and its two press entries.
    void AddInfoToCard(engine::GameObject* card, int n);
    // Lays the cards of the option on screen out in the container for the level.
    void PutOptionsInContainer(int lv);
    // The clip of number n (1 to 10), null (logged) when missing.
    engine::AudioClipPtr NumberClip(int n) const;
    // Starts the answer routine; kept for a card that binds it, no caller here.
    void CardOptionTouched();
    // The card of the option on screen showing n, or null.
    engine::GameObject* CardOf(int n) const;

    // Called when the game object is created: its locations and the banner colour.
    void Awake() override;

protected:
    void PrepareOptions() override;
    void LoadClips() override;
    void ShuffleMaterial() override;
    void ClearOption() override;
    void BuildOption(int index) override;
    bool HintAllowedAt(int index) const override;
    void ShowRightFeedback() override;
    void ShowWrongFeedback() override;
    engine::Routine QuestionRoutine() override;

private:
    // The option choice: two different positions of each level, in level order.
    void PrepareOptionToDisplay();
    // Judges the card touched last.
    void TouchCard();
    engine::Routine BuildObjects();
};

}  // namespace vandoria
