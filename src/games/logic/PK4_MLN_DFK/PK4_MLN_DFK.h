#pragma once
// The kitchen: sixteen plates of ingredients on a circle about the viewpoint; the companion,
// in a chef's hat, asks for so many portions of one ingredient and the child drags them onto
// the marks of the table. A full table is counted aloud and, once the child faces the bowl,
// the portions fly into it. Two recipes of six requests.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "activity/base/LearningActivity.h"
#include "games/logic/PK4_MLN_DFK/Ingredient.h"
#include "games/logic/PK4_MLN_DFK/SpeechBubbleArrow.h"
#include "ui/effects/AnimateScaleUpDown.h"
#include "ui/hints/UIHintVR.h"
#include "util/assets/VFS.h"
#include "util/domains/Domain.h"
#include "util/orientation/OrientationMan.h"

namespace vandoria {

class PK4_MLN_DFK : public LearningActivity {
public:
    static constexpr const char* CODE = "PK4_MLN_DFK";
    static constexpr const char* INTRO = "companion_intro_help_me_prepare_food";
    static constexpr const char* PLACE = "companion_place_ingredients_table";
    static constexpr const char* CHEF_HAT = "cc_accessory_body_hat_chef";

    static constexpr const char* I_CHEESE = "cheese";
    static constexpr const char* I_TOMATO = "tmato";
    static constexpr const char* I_TOMATO_PASTE = "ptmato";
    static constexpr const char* I_EGG = "egg";
    static constexpr const char* I_AVOCADO = "avcdo";
    static constexpr const char* I_LETTUCE = "letcu";
    static constexpr const char* I_OLIVE = "olive";
    static constexpr const char* I_YEAST = "yeast";
    static constexpr const char* I_WATER = "water";
    static constexpr const char* I_FLOUR = "flour";
    static constexpr const char* I_VINEGAR = "vngar";
    static constexpr const char* I_OIL = "oil";
    static constexpr float DRAG_POP = 0.3f;
    static constexpr float DRAG_RANGE = 0.6f;
    static constexpr int IGNORE_RAYCAST = 2;
    static constexpr const char* U_CUP = "cup";
    static constexpr const char* U_SPOONFUL = "spoonful";
    static constexpr const char* U_GLASS = "glass";
    static constexpr const char* U_PORTION = "portion";

    using Option = KitchenOption;
    struct Level {
        std::vector<Option> options;
        std::string dish;
    };

    std::vector<Level> levels;
    float viewMinAngle = 30.0f;
    float circleRadius = 3.5f;
    engine::Vector3 circleCenter{0.0f, 0.56f, 0.0f};
    float zoomFoV = 28.0f;
    float zoomTime = 1.0f;
    int plateCount = 16;
    float tableSize = 1.6f;
    int numIng = 4;
    float gotoDuration = 1.0f;
    std::array<std::vector<std::pair<float, float>>, 5> tableArrangement;

    // Run-time state.
    int level = 0;
    Option currentOption;
    std::string rightIngredient;
    int shadowId = 0;
    std::vector<engine::Ref<engine::GameObject>> targets, objectsTable, plates, currentIngredients;
    bool evaluating = false;
    int igc = 0;
    bool displayedBarMsg = false;
    bool doneHintVR = false;
    float wB = 0.0f, hB = 0.0f;

    // Kitchen parts, found when it is made.
    engine::Ref<engine::GameObject> kitchen;
    engine::Ref<engine::Transform> tableTarget, ingredientTarget, bowlTarget, gyro;
    engine::Ref<Domain> bowlDomain;
    engine::Ref<engine::ParticleSystem> bowlTaraa;
    engine::Ref<OrientationMan> orientation;

    // Scene-supplied.
    engine::Ref<engine::GameObject> companionAvatar;
    engine::Ref<UIHintVR> uiHintVR;
    engine::Ref<SpeechBubbleArrow> arrow;
    engine::Ref<engine::RectTransform> bannerMsg, bannerMsgDummy, textBannerMsg;
    engine::Ref<engine::Text> textMsg;
    engine::Ref<engine::CanvasGroup> canvasGroupButtonNext, canvasGroupCheckmark, canvasGroupCheckmarkCircle;
    engine::Ref<AnimateScaleUpDown> animBannerMsg, animBannerMsgDummy, animCheckmarkBannerMsg, animCheckmark,
        animCheckmarkCircle;
    engine::Ref<engine::AudioSource> audioWrong, audioRight, audioGrab, audioSource, audioTaraa;
    engine::Ref<engine::RectTransform> numbersParent;
    engine::Ref<engine::GameObject> numberSticker;  // the sticker copied for each count
    engine::AudioClipPtr oneES;
    VFS vfs;

    PK4_MLN_DFK();

    void Start() override;
    void Update() override;

    // The Next button.
    void NextLevel();
    void TouchIngredientBubble();
    void PlayHelpMePrepareFood();
    void PlayNumberIngredient();
    void PlayNumberUnitIngredient();

    static std::string GetFinalIDIngredient(const Option& o);
    static std::string GetFinalIDUnit(const Option& o);
    static bool HaveUnit(const Option& o) { return !o.unit.empty(); }
    static std::string PrefabName(const Option& o);
    // The request's text: n and name on one line, or n, unit and name on two (reversed in
    // Arabic); the line count second.
    static std::pair<std::string, int> RequestText(const Option& o, bool arabic);
    // The level's options repeated by their counts over `plates` slots, then mixed.
    static std::vector<int> LayOut(const std::vector<Option>& options, int plates);

    const Level& currentLevel() const { return levels[static_cast<size_t>(level)]; }
    // The request being played (the one before indexOpt).
    int asked() const { return indexOpt; }
    // The bowl is faced: the view's yaw within viewMinAngle of 180.
    bool FacingBowl() const;
    // The view turns by a sensor or by the finger.
    bool ViewCanTurn() const;

    void SetNewLevel();
    void SetNewOption();
    // The banner's size from the screen's width (half on a tablet, else 60 %).
    void ResizeUIElements();
    void SetMsgBar(const std::string& msg, int typeLine);
    void ShowNextButton(bool show);
    void ShowCheckmarkCorrect(bool show);
    void ShowCheckmarkCircle(bool show);
    void ShowButtonAndCheckmark(bool show);
    void PlayCongratsSound();

    engine::Routine StartRoutine();
    engine::Routine DoPlayHelpMePrepareFood();
    engine::Routine DoPlayNumberIngredient();
    engine::Routine DoPlayNumberUnitIngredient();
    engine::Routine EvaluateIngredient(engine::Ref<Ingredient> ing);
    engine::Routine MoveIngredient2Bowl(engine::Ref<engine::GameObject> ob);
    engine::Routine LevelFinish();
    engine::Routine DisplayButtonAndCheckmark();
    // The dummy banner grows 0.3 s after the banner, the arrow riding on it.
    engine::Routine DisplayArrow();
    engine::Routine MoveObject(engine::Ref<engine::GameObject> ob, engine::Vector3 position);
    engine::Routine MoveObject(engine::Ref<engine::GameObject> ob, engine::Ref<engine::Transform> target);
    engine::Routine RotateObject(engine::Ref<engine::GameObject> ob, engine::Quaternion rotation, float dur);

private:
    bool OnGrab(Ingredient* ing);
    void SetCompanionChef();
    engine::AudioClipPtr Clip(const std::string& name);
    float Say(const engine::AudioClipPtr& clip);
    // The clip named by the number.
    engine::AudioClipPtr NumberAudio(int n);
    bool grabbing_ = false;
};

}  // namespace vandoria
