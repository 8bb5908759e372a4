#pragma once
// The beach recycling activity: the child touches waste on the sand, the companion fetches
// it and raises it in front of the camera, and the child drags the floating copy into the
// container of its type. Four levels, 14 right drops in all.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "activity/base/LearningActivity.h"
#include "activity/host/CompanionVoice.h"
#include "ui/hints/UIHintVR.h"
#include "util/assets/VFS.h"

namespace vandoria {

class RecyclerCompanion;

class K5_LNK_RCL : public LearningActivity {
public:
    class RecycleLevel;
    class Trash;
    class Trash2D;
    class Container;
    class ContainerSet;
    class Displacer;

    struct ResidueDef {
        std::string name;        // object template
        std::string audio_name;  // the clip that names it
        std::string nameTrash;   // name less "recycling_": the concept slug
        engine::ObjectTemplatePtr prefab;
    };
    struct ResType {
        std::string name;
        std::vector<ResidueDef> residues;
        engine::MaterialPtr material;  // the container's
    };
    // A bounding sphere in an object's own space.
    struct Sphere {
        engine::Vector3 center;
        float radius = 0.0f;
    };

    // Shared by every game of the run: the level being played.
    struct State {
        int numLv = 0;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline int& numLv = state().numLv;

    static constexpr const char* CODE = "K5_LNK_RCL";
    static constexpr int ROUNDS = 14;
    static constexpr const char* SEA_CLIP = "Sounds/beach";  // on "BackgroundSounds"

    // Tuning.
    float comp_dis = 4.0f;
    float companion_front_dis = 1.0f;
    float touch_wave_distance = 1.0f;
    float residue_size = 1.0f;
    float r2d_size = 1.0f;
    float min_residue_distance = 1.0f;
    float residues_near = 4.0f;
    float residues_far = 10.0f;
    float cont_sep = 0.1f;
    float max_containers_horizontal_size = 0.4f;
    int max_separation_iterations = 10;
    float min_residue_hl_screen = 0.3f;
    float residue_highlight_delay = 2.5f;
    float residue_highlight_amount = 0.5f;
    float residue_highlight_time = 1.0f;
    engine::Color residue_highlight_color{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    std::vector<std::string> idSoundsProEnvironment{"companion_recycle_lets", "companion_recycle_care_environment"};

    // Game state.
    std::vector<ResType> types;
    std::vector<std::shared_ptr<RecycleLevel>> levels;
    bool hl_active = true;
    std::vector<engine::Ref<Trash>> residues;  // empty entry: touched
    int remainingResidues = 0;
    engine::Ref<Trash> target_trash;
    engine::Ref<Trash2D> tr_2d;
    engine::Ref<engine::GameObject> arp;  // arrow holder
    std::vector<engine::Ref<Container>> cons;
    std::string trashTypeIdCard;
    std::string trashNameSelected;
    int timesIncorrect = 0;
    engine::Vector3 orig_pos;
    VFS vfs;
    VFS builtIn;                           // the game's built-in folders, for what bundles cannot carry
    engine::Ref<engine::GameObject> row;   // the level's container row
    engine::Ref<engine::Collider> ground;  // the sand
    engine::Ref<engine::GameObject> backgroundSounds;
    engine::ObjectTemplatePtr containerPrefab, highlightPrefab, wavePrefab, arrowPrefab;
    engine::Ref<engine::Camera> cam;
    engine::Ref<Displacer> displacer;

    // Scene.
    engine::Ref<engine::GameObject> main;
    engine::Ref<RecyclerCompanion> comp;
    engine::Ref<engine::Behaviour> companionBehavior;  // a CompanionVoice
    engine::Ref<engine::GameObject> avatarProfile;
    engine::Ref<engine::GameObject> armRight;
    engine::Ref<engine::GameObject> container_parent;
    engine::Ref<engine::GameObject> trash_up;
    engine::Ref<engine::GameObject> transparent_plane;
    engine::Ref<engine::GameObject> lightIsland;
    engine::Ref<engine::AudioSource> correct_sound;
    engine::Ref<engine::AudioSource> incorrect_sound;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<UIHintVR> uiHintVR;

    K5_LNK_RCL();
    // Creation step: the banner white, the screen kept on.
    void Awake() override;
    // Set-up, in the twelve steps of the game.
    void Start() override;
    // Every frame: the camera follows the companion; the companion keeps clear of the
    // piece in the middle of the view.
    void Update() override;

    // Fetch chain.
    void OnTrashTouched(Trash* piece);
    void OnTrashReached();
    void OnTrashBring();
    void OnTrashReady();
    void OnTrashRaised();
    // Drops.
    void OnCorrectContainer();
    engine::Routine IncorrectContainer();
    engine::Routine CorrectContainer();

    void SetLevel(int id);
    // The drag hint's ends: the raised piece's float point and its container, on the screen.
    void PlaceHintTargets();
    void PlayCongratsSound();
    static const char* GetAchievementCardByTypeTrash(const std::string& type);
    void PrepareInstructions();
    void DisableCompanion();
    engine::Routine PlayHelpRecycle();
    engine::Routine PlayFindWaste();
    engine::Routine PlayCleanedBeach();
    template <class T>
    static void permut(std::vector<T>& list);

    // Generation.
    void SetResidueTypes(const std::vector<int>& elements, int nr, float ran);
    void MoveRes(int i, const engine::Vector3& P);
    void SeparateResidues();
    void UpdateResiduesY();
    static Sphere ComputeBS(engine::GameObject* object);

    // The companion's voice; null without one.
    CompanionVoice* Voice() const;
    // Length of a clip, 0 for none.
    static float Length(const engine::AudioClipPtr& clip);
    // The banner's text for `key` of the activities section: lines by `lines` (1 one line,
    // 2 two, 0 by length), shown for `seconds`.
    static void Banner(const std::string& text, int lines, float seconds);
    // A material of the locator, else of the built-in folders.
    engine::MaterialPtr GetMaterial(const std::string& name);
    engine::ShaderPtr GetShader(const std::string& name);
    std::string LangName() const;

private:
    engine::Routine SayInstruction(int index);
    engine::Routine EnvironmentMessage();
};

template <class T>
void K5_LNK_RCL::permut(std::vector<T>& list) {
    const int n = static_cast<int>(list.size());
    for (int k = 0; k < n; ++k) {
        const int a = engine::Random::Range(0, n);
        const int b = engine::Random::Range(0, n);
        std::swap(list[a], list[b]);
    }
}

}  // namespace vandoria
