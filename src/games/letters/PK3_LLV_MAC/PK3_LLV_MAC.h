#pragma once
// The letter-monster game: the child picks a letter from a carousel of letter cards, then
// feeds a cookie monster the cookies that carry that letter, in three levels per letter
// (upper case, lower case, both mixed); each level won lights a star of the letter, kept in
// a plain star file per child and language. Four completed letters end the activity.
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

#include "activity/base/LearningActivity.h"
#include "games/letters/PK3_LLV_MAC/ColorBubblesParticles.h"
#include "games/letters/PK3_LLV_MAC/MenuCardItem.h"
#include "games/letters/PK3_LLV_MAC/MonsterOfCookies.h"
#include "games/letters/PK3_LLV_MAC/ProgressBarStar.h"
#include "games/letters/PK3_LLV_MAC/StarsAcquired.h"
#include "ui/buttons/UIButtonSound.h"
#include "ui/carousel/ScrollRectSnap.h"
#include "ui/effects/FadingUI.h"
#include "util/assets/VFS.h"
#include "widgets/camera/CameraOrthographicSizes.h"
#include "widgets/camera/CameraPositions.h"
#include "widgets/drag/Drag3DSimple.h"
#include "widgets/scene/ActionOnMouseEvents3D.h"

namespace vandoria {

class UICompanionMessage;

class PK3_LLV_MAC : public LearningActivity {
public:
    static constexpr const char* CODE = "PK3_LLV_MAC";
    static constexpr int LETTERS_TO_PLAY = 4;
    static constexpr int COOKIES_PER_LEVEL = 5;
    static constexpr int COOKIES_TO_EAT_BY_LEVEL = 2;
    static constexpr int LEVELS_BY_LETTER = 3;
    static constexpr int ROUNDS_BY_LETTER = 6;
    static constexpr float COOKIE_SCALE = 2.25f;
    static constexpr float COOKIES_MIN_DISTANCE = 1.5f;
    static constexpr const char* MONSTER_PREFAB = "Prefabs/phonetic_alphabet_monster_01";
    static constexpr const char* HINT_BUBBLE_PATH =
        "Character_cookie_monster_rig_wip_03:grp_RIG_cookie_monster/Character_cookie_monster_rig_wip_03:grp_joint/"
        "Character_cookie_monster_rig_wip_03:grp_scale_joint/Character_cookie_monster_rig_wip_03:jnt_COG_01/"
        "Character_cookie_monster_rig_wip_03:jnt_spine_01/HelpingBubble";
    enum class cards { UAC_IFMA = 0, UAC_IFM = 1 };

    std::string INFO_INTELLIGENCE_SIMULATE = CODE;
    VFS vfs;

    // Menu.
    std::vector<std::string> options;
    std::string letterSelected;
    int level = 1;
    int playedLetters = 0;
    std::vector<StarsAcquired> letterUnlockedStars;
    // The same records as the list, by letter (indices into letterUnlockedStars).
    std::map<std::string, size_t> letterUnlockedStarsHelper;
    engine::Ref<ScrollRectSnap> lettersMenu;
    engine::Ref<FadingUI> lettersMenuFading;
    std::vector<engine::Ref<MenuCardItem>> letterOptions;
    std::vector<engine::Ref<engine::CanvasGroup>> letterOptionsCVGroup;
    engine::Ref<engine::GameObject> cardModel;
    bool lettersMenuShown = true;
    engine::Ref<engine::Button> backBtn;
    engine::Ref<UIButtonSound> backBtnSound;
    engine::Ref<engine::Camera> cam;
    engine::Ref<CameraPositions> cameraPositions;
    engine::Ref<CameraOrthographicSizes> orthographicSizes;
    engine::Coroutine cameraZoom;
    engine::Ref<engine::GameObject> starModel;
    ProgressBarStar star1, star2, star3;
    engine::AudioClipPtr starSound;
    engine::Ref<engine::AudioSource> star1AudioSrc, star2AudioSrc, star3AudioSrc;
    engine::AudioClipPtr letterSelectedClip;

    // Table.
    int cookiesEatenOnLevel = 0;
    std::optional<std::array<engine::Ref<Drag3DSimple>, COOKIES_PER_LEVEL>> cookies;
    std::array<engine::ObjectTemplatePtr, 3> cookiesPrefabs;
    engine::Ref<engine::Transform> cookiesSpace;
    engine::Ref<engine::Transform> world;
    std::string normalCookieFont, calligraphyCookieFont;
    engine::Ref<MonsterOfCookies> monsterOfCookies;
    engine::Ref<engine::Transform> insideMouthPosition;
    std::array<engine::Ref<ColorBubblesParticles>, 2> colorBubblesParticles;
    engine::Ref<ColorBubblesParticles> crumbParticles;
    engine::Ref<engine::AudioSource> bubblesAudioSrc;
    engine::AudioClipPtr bubblesFx;
    engine::Ref<engine::Transform> letterHintButton;
    engine::Ref<ActionOnMouseEvents3D> hintButton;
    engine::Ref<engine::AudioSource> hintButtonAudioSrc;
    bool scalling = false;
    engine::Ref<engine::AudioSource> audioSource;
    bool startedLetter = false;
    engine::Coroutine startLetterCrt;
    bool monsterIsEating = false;
    engine::Ref<UICompanionMessage> banner;

    // The 27 letters "A" to "Z" with "Ñ" after "N".
    PK3_LLV_MAC();
    // Called when the scene is created: the white banner, the black bar out of sight.
    void Awake() override;
    // Called before the first frame: the start sequence.
    void Start() override;
    // Called when the scene ends: the round bar as the host had it.
    void OnDestroy() override;

    // Menu and stars.
    void LoadStarsAcquiredProgress();
    void SaveStarsAcquiredProgress(const std::string& letterID, int starIndex);
    std::string StarsFilePath() const;
    void SetCardLoadedStars(MenuCardItem* menuCardItem, const std::string& id);
    void ShowLettersMenu(bool interactable);
    void HideLettersMenu(ScrollRectSnapItem* menuItemSelected);
    engine::Routine ZoomInCamera();
    engine::Routine ZoomOutCamera();
    void CreateStarsOnProgressBar();
    void ResetStars();
    engine::Routine ActivateStar(ProgressBarStar* progressBarStar);
    engine::Routine AnimateStarsAcquired(std::string letterID);
    engine::Routine AnimateNextLetterTransition(std::string letterCompleted);
    void SetBackButton();
    void OnBackButtonPressed();
    engine::Routine CreateCardOptions();
    static std::string CardPictureName(const std::string& option);

    // Table.
    void CreateMonsterOfCookies();
    void LoadResources();
    void InitBackgroundSound();
    engine::Routine PlayIntro();
    engine::Routine ShowCompanionBanner(engine::AudioClipPtr clip, std::string message, float duration,
                                        bool showInTop);
    engine::Routine StartLetter();
    void NextLetter(const std::string& letterCompleted);
    void NextLetterLevel();
    engine::Routine CreateCookies();
    void CalculateCookiesSpaceBounds();
    engine::Vector3 GetEmptySpace();
    engine::Routine DestroyCookies(engine::Ref<Drag3DSimple> eatingCookie);
    void DestroyCookiesInmediate(Drag3DSimple* eatingCookie);
    engine::Routine ScaleUpCookie(engine::Ref<engine::Transform> cookieTransform, engine::Ref<Drag3DSimple> dragScr);
    engine::Routine ScaleDownCookie(engine::Ref<engine::Transform> cookieTransform);
    void ValidateIfCookieIsOnMonsterMouth(Drag3DSimple* droppedCookie);
    engine::Routine AnimateMonsterEatingCookie(engine::Ref<Drag3DSimple> droppedCookie);
    engine::Routine AnimateWrongCookie(engine::Ref<Drag3DSimple> cookie, bool playWrongSound);
    engine::Routine CreateCrumbs();
    engine::Routine PlayCongratsSound();
    // On the mixed level the card is the one of the dropped cookie's case (`droppedText`).
    void RegisterValueByLevel(bool correct, const std::string& droppedText = "");
    void RegisterAC(const std::string& value, bool correct);
    engine::AudioClipPtr GetPhonetic(const std::string& letter);
    void PlayCurrentLetterPhoneticSound();
    engine::Routine ShowHintButton();
    engine::Routine HideHintButton();
    engine::Routine HintButtonPopUp();

    // The cookies of the round that still exist.
    std::vector<Drag3DSimple*> LiveCookies() const;
    // The letter of a cookie's text as the options list writes it (upper case, the Arabic
    // code), for its sound and for matching.
    std::string OptionOfText(const std::string& text) const;

private:
    MenuCardItem* SelectedCard() const;
    ProgressBarStar* BarStar(int index);
    engine::Vector3 RandomPointInSpace() const;
    void PlayOn(engine::AudioSource* src, const engine::AudioClipPtr& clip);
    engine::Routine MoveCamera(int from, int to);
    std::vector<engine::Ref<engine::GameObject>> barStarObjects;
    engine::Ref<FadingUI> barFillFader;
};

}  // namespace vandoria
