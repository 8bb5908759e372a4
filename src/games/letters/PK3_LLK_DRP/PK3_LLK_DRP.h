#pragma once
// The over-and-under game: in a room with a table, a bed, a chair and a shelf, the camera
// flies to one of them each round, a few toys stand on one of its platforms and the
// companion asks to put a named toy over or under it; the child drags that toy to the
// other platform. Eight rounds, two from each of four levels; the next round starts by
// itself a second after a right drop.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "games/letters/PK3_LLK_DRP/DragToArea.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "util/assets/VFS.h"
#include "util/layout/TransformKeyPoints.h"

namespace vandoria {

class PK3_LLK_DRP : public LearningActivity {
public:
    static constexpr const char* CODE = "PK3_LLK_DRP";
    static constexpr const char* ROOM = "RoomLLKDRP";
    static constexpr int OPTIONS_BY_LVS = 2;
    static constexpr int LEVELS = 4;
    static constexpr const char* LOC_T_1 = "T_1";
    static constexpr const char* LOC_T_2 = "T_2";
    static constexpr const char* LOC_C_1 = "C_1";
    static constexpr const char* LOC_C_2 = "C_2";
    static constexpr const char* LOC_B_1 = "B_1";
    static constexpr const char* LOC_B_2 = "B_2";
    static constexpr const char* LOC_S_1 = "S_1";
    static constexpr const char* LOC_S_2 = "S_2";
    static constexpr const char* LOC_S_3 = "S_3";
    static constexpr const char* LOC_S_TG = "S_TG";

    // The card prefix is the name of its value 0.
    enum class cards { UAC_UOSP = 0 };
    static constexpr const char* CARD_PREFIX = "UAC_UOSP";

    struct Place {
        std::string view;                  // the camera's key point
        std::vector<std::string> objects;  // the candidate toys
        int n = 0;                         // toys shown in a round
        std::string reference;             // the furniture's word; empty on the shelf
    };
    struct Option {
        std::string targetPlatform, originPlatform;
        std::string desc;  // "over" or "under"
        const Place* place = nullptr;
    };
    static const Place pTable, pBed, pShelf, pChair;
    static const std::vector<std::string> allObjectNames;

    struct State {
        std::string idCard;  // the round's concept: "AB" over, "E" under
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& idCard = state().idCard;

    // ---- state ----
    std::array<std::vector<Option>, LEVELS> options;
    std::vector<Option> optionToDisplay;
    std::string currentOption, currentObjectToMove, currentObjectReference;
    std::vector<engine::Ref<DragToArea>> activeObjects;
    engine::Ref<engine::GameObject> activeTarget;
    int result = 0;  // 1 "companion_place", 0 "companion_help_me_place"
    engine::Coroutine coInstruction;
    bool runningCoroutinePlay = false;
    bool roundSolved = false;  // from the right drop to the next round
    int level = 0;             // the target's marker shows below 2
    engine::Ref<engine::GameObject> room;
    VFS prefabVfs, soundVfs;

    // ---- the scene's parts ----
    engine::MaterialPtr outlineMaterial, actualMaterial;
    engine::Color outlineColor{1.0f, 0.92f, 0.2f, 0.35f};
    engine::Ref<engine::Animator> highLightAnimator;
    engine::Ref<engine::AudioSource> grabSound, putSound, correctSound, wrongSound, audioSource;
    engine::Ref<TransformKeyPoints> cameraControl;
    engine::Ref<engine::CanvasGroup> canvasGroupCheckmark, canvasGroupCheckmarkCircle;
    engine::Ref<AnimateScaleUpDown> animCheckmark, animCheckmarkCircle;
    engine::Ref<engine::Text> textPosition;
    engine::Ref<engine::RectTransform> rectArrow;
    // The arrow's pictures: the UI draws unturned, so under shows its own picture.
    engine::SpritePtr arrowOver, arrowUnder;
    engine::Ref<AnimateScaleUpDown> animBarPosition;
    engine::Ref<UICompanionMessage> banner;

    PK3_LLK_DRP();

    void Awake() override;
    void Start() override;
    void Update() override;

    void PrepareOptionToDisplay();
    void PrepareInstructions();
    void SetNewOption();
    void SetIdAchievementCard();

    // n different indices in [0, m), in draw order: each starts at a random index and moves
    // on by one (back to 0 after m - 1) while it equals one already chosen. n is cut to m.
    static std::vector<int> GetRandomSelection(int m, int n);
    // A new array of the n elements of `a` at GetRandomSelection(size of a, n), in that
    // order; `a` is left as it was.
    template <class T>
    static std::vector<T> GetRandomSubArray(const std::vector<T>& a, int n) {
        std::vector<T> out;
        for (int i : GetRandomSelection(static_cast<int>(a.size()), n)) out.push_back(a[static_cast<size_t>(i)]);
        return out;
    }

    // The object of that name below the room, depth first; null without one.
    engine::GameObject* GetObject(const std::string& name) const;
    DragToArea* Toy(const std::string& name) const;

    engine::Routine PlayHelpMeOrderRoom();
    engine::Routine PlayHelpMePlaceES();
    engine::Routine PlayHelpMePlaceEN();
    engine::Routine PlayHelpMePlaceAR();
    engine::Routine PlayHelpMePlacePT();
    void SetTextIntructionES();
    void SetTextIntructionEN();
    void SetTextIntructionAR();

    void SetSoundObject(const std::string& n);
    void PlayNameObject(const std::string& n);
    void PlayNameObject();
    void PlayPosition();

    void ChangeElementsBarPostion();
    void DisplayBarPosition();
    void HideBarPosition();

    void ShowCheckmarkCorrect(bool show);
    void ShowCheckmarkCircle(bool show);
    void ShowCheckmark(bool show);

    void WrongAnswer();
    void RightAnswer();
    engine::Routine DisplayCheckmark();
    engine::Routine CallSetNewOption();
    engine::Routine HideHand();
    void PlayCongratsSound();
    void SetTextCongrats(const std::string& n);

    // The instruction clip at `index`; null when empty or absent in this language.
    engine::AudioClipPtr Instruction(size_t index) const;
    // The sentence's clip before the reference in Spanish: 11 "of_the", 10 "of_del", or -1.
    int SpanishOfClip() const;
    // Whether the toy's written name ends in a lower-case a.
    static bool NameEndsInA(const std::string& toy);

private:
    void StartInstruction();
    void ReportAnswer(bool right);
    // Puts the clip on the voice and plays it; its length (0 without one).
    float Speak(const engine::AudioClipPtr& clip, const std::string& what);
    engine::Routine PlayHelpMePlaceOther();
    void ShowSentence(const std::string& text);
    static std::string WrittenName(const std::string& key);
};

}  // namespace vandoria
