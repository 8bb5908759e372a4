#pragma once
// Joining models of one class: nine animated models stand in two columns, each once on the
// left and once on the right, and the child draws a line from a model to its twin. Six levels
// of 2, 2, 3, 3, 4 and 4 pairs; from the third level the models may come turned or tinted,
// in the last two also as silhouettes or blurred.
#include <array>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "activity/base/LearningActivity.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/assets/VFS.h"
#include "widgets/relations/DynamicRelation.h"
#include "widgets/relations/DynamicRelationRecords.h"

namespace vandoria {

class PK3_MLV_ROS : public LearningActivity {
public:
    static constexpr const char* CODE = "PK3_MLV_ROS";
    static constexpr int LEVELS = 6;
    static constexpr const char* BLUR_LAYER = "CamEffects";

    enum class cards { UAC_EESL = 0, UAC_EESA = 1 };
    enum class namesSimilarity { BY_LITERALITY = 0, BY_ABSTRACTION = 1 };

    // The pairs of the level on screen, shared like the widget's own records.
    struct State {
        std::vector<DynamicRelations::RelationPair> currentOption;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::vector<DynamicRelations::RelationPair>& currentOption = state().currentOption;
    static inline int levels = LEVELS;

    std::vector<DynamicRelations::DynamicRelationWorldObject> options;
    std::array<std::vector<DynamicRelations::RelationPair>, LEVELS> optionsByLevel;
    std::array<DynamicRelations::DynamicRelationComplexity, LEVELS> levelsComplexity{{
        {0, 0, 0, 0}, {0, 0, 0, 0}, {40, 40, 0, 0}, {40, 40, 0, 0}, {80, 60, 40, 40}, {80, 60, 40, 40}}};
    std::array<DynamicRelations::VerticalPadding, LEVELS> paddingByLevel{{{0.425f, 0.325f},
                                                                          {0.425f, 0.325f},
                                                                          {0.325f, 0.2f},
                                                                          {0.325f, 0.2f},
                                                                          {0.275f, 0.15f},
                                                                          {0.275f, 0.15f}}};
    static constexpr std::array<int, LEVELS> PAIRS_BY_LEVEL{2, 2, 3, 3, 4, 4};
    int level = 0;

    // Scene.
    engine::Ref<DynamicRelations::DynamicRelation> dynamicRelation;
    engine::Ref<engine::AudioSource> audioSource, successAudioSource;
    engine::AudioClipPtr wrongClip;
    engine::ShaderPtr blurShader;  // no blur program here: left unset
    engine::Ref<engine::GameObject> cameraBlurPostEffect;
    engine::ObjectTemplatePtr blurPrefab;
    engine::Ref<engine::Transform> container3DObjs;
    std::vector<engine::Ref<engine::GameObject>> blurredQuads;
    engine::Ref<UICompanionMessage> banner;
    VFS vfs;

    PK3_MLV_ROS();

    // Called when the game object is created: the blur camera and the banner.
    void Awake() override;
    // Called before the first update: the start sequence, ending in the intro routine.
    void Start() override;

    // The pairs of every level from successive shuffles of the nine models.
    void InitOptions();
    int CountTotalOptions() const;
    // The widget's callbacks, old blur panels away, and panels for models on the blur layer.
    void SetupDynamic();
    void PrepareInstructions();
    void SetNewOption();
    void NextOption() { SetNewOption(); }
    void CreateNewDynamic();
    void SetTextIntruction();
    // The concept of a card slug; empty for any other slug.
    static std::string GetNameOptionByAC(const std::string& id);
    void PlayWrongSound();
    void PlaySuccessSound();
    void PlayCongratsSound();

    // The game's part of the widget's three callbacks.
    void OnConnected();
    void OnError();
    void OnCompleted();

private:
    engine::Routine PlayIntro();
    engine::Routine PlayHelpMeConnectSimilar();
    engine::Routine PlaySuccessAndCongrats();
    engine::Routine ShowFinishView();
    // The card slug of the pairs on screen.
    std::string CurrentCard() const;
    void Record(bool ok);
    void DestroyBlurredQuads();
    // A blur panel under `parent`, kept in blurredQuads.
    engine::GameObject* MakeBlurPanel(engine::Transform* parent);
    // The hint hand drags from the first pair's left point to its twin.
    void AimHandAtFirstPair();
    bool finishing_ = false;
};

}  // namespace vandoria
