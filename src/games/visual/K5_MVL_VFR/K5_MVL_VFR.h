#pragma once
// The find-by-criteria activity: five objects float around the camera, icons show the
// stage's criteria (a shape, then also a colour and a pattern) and the child turns the
// device to hold the matching object in the middle of the view for two seconds. Four levels
// of three stages. A plain scene component that calls the activity host itself.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "ui/hints/UIHintVR.h"
#include "util/assets/VFS.h"

namespace vandoria {

class K5_MVL_VFR : public engine::Behaviour {
public:
    class ObjectSpace;

    enum class shapes {
        CUBE,
        RECTANGLE,
        TRIANGLE,
        CIRCLE,
        SPHERE,
        CYLINDER,
        OVAL,
        STAR,
        STAIR,
        PYRAMID,
        PEOPLE,
        TREE,
        LEAF,
        WAVES,
        SPIRAL,
        ANIMAL,
        LIGHT
    };
    enum class cards { UAC_REF, UAC_REC, UAC_REP };
    // The colour indices: the view manager's strong colours in this order.
    static constexpr int greenTurquoiseStrong = 0, greenStrong = 1, redStrong = 2, blueStrong = 3, yellowStrong = 4,
                         pinkStrong = 5, violetStrong = 6;
    static constexpr int COLOURS = 7;
    static constexpr int NO_COLOUR = -2;   // keeps its own look; never matches a colour
    static constexpr int ANY_COLOUR = -1;  // recoloured at random

    struct Level {
        std::vector<std::string> shapes;
        bool color = false;
        bool pattern = false;
    };
    struct Obj {
        std::string loc;  // model asset
        std::string id;
        std::vector<std::string> shapes;
        std::string pattern;
        int colorId = NO_COLOUR;
        std::vector<std::string> materialName;  // recoloured materials; none: the first renderer's
    };

    static constexpr const char* CODE = "K5_MVL_VFR";
    static constexpr int STEPS_BY_LEVEL = 3;
    static constexpr int ROUNDS = 12;
    static constexpr float AIM = 0.95f;   // a dot product above it aims
    static constexpr float DWELL = 2.0f;  // seconds aimed at before the choice

    // Tables.
    std::vector<Level> levels;
    std::vector<Obj> objects;
    std::vector<std::string> colorConcepts{"GreenTurquoise", "Green", "Red", "Blue", "Yellow", "Pink", "Violet"};
    std::vector<std::string> colorAudios{"green", "green", "red", "blue", "yellow", "pink", "violeta"};

    // Generator settings.
    int fillerObjects = 5;
    float minDis = 1.8f;
    float maxDis = 2.0f;
    engine::AudioClipPtr bubbleAudioClip;
    std::vector<engine::AudioClipPtr> waterSplashClips;  // the water cube's two splashes
    engine::Ref<engine::GameObject> waterSplash;          // its splash template

    // Game flow.
    int currentLevel = 0;
    int stepsByLevel = 0;
    bool playing = true;
    std::vector<engine::Ref<ObjectSpace>> current;
    std::string correctShape;
    int correctColor = -1;
    std::string correctPattern;
    std::string currentShape, currentColor, currentPattern;
    engine::Ref<ObjectSpace> selo;
    float timew = 0.0f;
    engine::Ref<engine::GameObject> highlight;
    engine::Ref<engine::Animator> indicatorAnim;
    std::vector<engine::Ref<engine::GameObject>> icons;  // shape, colour, pattern
    engine::Color startGray = engine::Color::white();
    float iconsSeparation = 0.1f;
    engine::Ref<engine::GameObject> canvasObject;  // the asset "Canvas"

    // Scene.
    engine::Ref<engine::Camera> cam;  // turned by the device
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> correctAudio;
    engine::Ref<engine::AudioSource> wrongAudio;
    engine::Ref<UIHintVR> uiHintVR;
    std::vector<engine::Color> strongColors;  // the view manager's, else its defaults

    VFS vfs, modelsVfs, soundVfs, soundColorVfs;

    K5_MVL_VFR();
    // Called when the scene object is created: the banner white, the screen kept on.
    void Awake() override;
    // Called before the first frame: locators, host, canvas and the first stage.
    void Start() override;
    // Every frame: the highlight faces the camera; aiming and choosing while playing.
    void Update() override;

    // The next stage, or the finish view after the last.
    void NewStep();
    // Builds the stage of `shape`; `color` and `txt` are the level's colour and pattern flags.
    void GenerateStage(const std::string& shape, bool color, bool txt);
    // Scores one choice on each criterion the stage asks for.
    void AttemptRegister(bool success);
    // The companion says the message: banner and clip, for the clip's length + 2 s.
    engine::Routine PlayMessage(std::string id);
    // Developer listing of every concept the table can yield.
    void PrintList() const;

    // The judgement of an object against the stage's criteria.
    bool Matches(const ObjectSpace& o) const;
    // The 26 directions around the camera, z slowest, then y, then x.
    static std::vector<engine::Vector3> Directions();
    engine::Color StrongColor(int index) const;
    std::string LangName() const;

private:
    engine::Routine RightRoutine(engine::Ref<ObjectSpace> o);
    engine::Routine WrongRoutine(engine::Ref<ObjectSpace> o);
    void SetIndicator(int state);
    void Unhighlight();
    // One floating object of table entry `e`, or null when its model is missing or empty.
    ObjectSpace* MakeObject(const Obj& e, bool target);
    void ShowIcons();
};

}  // namespace vandoria
