#pragma once
// Counting the animals: a few 3D animals of two or more species stand in a rectangle; the
// companion asks how many of one species there are, the number buttons come one after the
// other saying their numbers, and the child touches the right one. Two levels of three
// questions; touching an animal says its name.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "activity/base/LearningActivity.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/options/OptionTextual.h"
#include "util/assets/VFS.h"
#include "util/domains/BoxDomain.h"
#include "util/math/MathUtils.h"

namespace vandoria {

class PK3_MLN_SN5 : public LearningActivity {
public:
    static constexpr const char* CODE = "PK3_MLN_SN5";
    static constexpr int QUESTIONS_PER_LEVEL = 3;
    class AnimalClick;
    enum class cards { UAC_RCN };

    // The count asked for, read by the number buttons' recorder.
    struct State {
        int nchoosed = 0;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline int& nchoosed = state().nchoosed;

    std::vector<std::string> animals{"wolf", "chicken", "crab", "elephant", "giraffe", "tiger", "jaguar"};
    MathUtils::RandomSequenceGenerator animalIndexGenerator;
    MathUtils::RandomSequenceGenerator animalNumberGen;
    int levelid = 0;
    int optionid = 0;
    int minAnimals = 0, maxAnimals = 0;
    int choosed = 0;
    int nanimals = 0;
    std::vector<engine::Ref<engine::GameObject>> currentAnimals;
    // Per number of animals: the slots (x, y) in units of the rectangle's size, then the size factor.
    std::array<std::vector<float>, 7> arrangement{{
        {1.0f},
        {0, 0, 1.0f},
        {0.5f, 0, -0.5f, 0, 1.0f},
        {0.5f, -0.5f, -0.5f, -0.5f, 0, 0.5f, 1.0f},
        {0.5f, -0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f, 1.0f},
        {0.5f, -0.5f, -0.5f, -0.5f, 0, 0, 0.5f, 0.5f, -0.5f, 0.5f, 0.7f},
        {0.56f, -0.5f, 0, -0.5f, -0.56f, -0.5f, 0.56f, 0.5f, 0, 0.5f, -0.56f, 0.5f, 0.7f},
    }};
    float scaleFactor = 1.4f;
    float animalRotY = 30.0f;
    int questionsShown = 0;  // questions built so far

    // Scene.
    engine::Ref<BoxDomain> domain;
    std::vector<engine::Ref<OptionTextual>> options;
    engine::Ref<engine::Camera> camera;
    std::vector<engine::Color> backgroundColors;
    int backgColorId = 0;
    engine::Ref<engine::AudioSource> audioSource, rightAudio, wrongAudio;
    engine::Ref<UICompanionMessage> banner;
    VFS vfs;

    // "_f" when the language is ES and `word` ends in "a" or "as"; otherwise "".
    static std::string LangModifier(const std::string& word);

    // Called when the game object is created: the banner white.
    void Awake() override;
    // Called before the first update: the start sequence, ending in the intro routine.
    void Start() override;

    void NewLevel();
    void NewOption();
    // A new animal of species i, carrying its name clip.
    engine::GameObject* GetAnimalPrefab(int i);
    // The banner's question for the species on screen.
    std::string QuestionText() const;
    // The clip of a number button: under the text it shows, else under its decimal name.
    engine::AudioClipPtr NumberClip(const std::string& shown, int value);
    // The value a number button stands for.
    int ValueOf(const OptionTextual* button) const;

private:
    engine::Routine PlayHowManyAnimals();
    engine::Routine ShowOptionCR();
    engine::Routine DisplayAnimals();
    engine::Routine PlayAudioCR(engine::AudioClipPtr clip);
    engine::Routine PlayLater(engine::AudioClipPtr clip, float delay);
    engine::Routine GoNextOptionCR();
    // The selection check of a number button: sounds and the next question on a right one.
    bool AnswerStep(OptionTextual* button);
    void SetButtonsEnabled(bool on);
    std::vector<int> values_;  // per button, the number it stands for
    engine::AudioClipPtr instruction_;
};

}  // namespace vandoria
