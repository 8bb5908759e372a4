#pragma once
// Template painting, a free game: the child picks a blank page, a picture, or a folder of
// pictures (a fairy tale of seven, five artworks) and paints over it with a tool bar of
// brushes, an eraser, a colour strip, a size slider and a camera that saves the painting to
// the gallery. The game's back button leads from the painting to the selectors and, from
// the first selector, out. The first picture chosen in a run of the application records
// the card "UAC_PMCP" once.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"

#include "activity/base/LearningActivity.h"
#include "games/visual/K5_GME_PMC/TemplateTypes.h"
#include "util/assets/VFS.h"

namespace vandoria {

namespace K5_GME_PMC_Scripts {
class BrushDrawer;
class ColorSelector;
class ToolBar;
class UITemplateDrawOption;
class UITemplateDrawOptionFolder;
}  // namespace K5_GME_PMC_Scripts

class K5_GME_PMC : public LearningActivity {
public:
    enum class cards { UAC_PMCP = 0 };

    struct TemplateInfo {
        std::string idImg;
        TypeTemplateOption type = TypeTemplateOption::NEW;
        FolderDrawOption folderOption = FolderDrawOption::NA;
        int numOptionsFolder = 0;
        TemplateInfo(TypeTemplateOption t, std::string id) : idImg(std::move(id)), type(t) {}
        TemplateInfo(TypeTemplateOption t, std::string id, FolderDrawOption f, int n)
            : idImg(std::move(id)), type(t), folderOption(f), numOptionsFolder(n) {}
    };

    static constexpr const char* CODE = "K5_GME_PMC";
    static constexpr const char* CARD = "UAC_PMCP";
    static inline const std::string LABEL_PAINTED = "masterpiece_painted";
    static constexpr const char* folder = "AssetBundle/K5_GME_PMC/";
    static constexpr const char* CHOOSE = "companion_choose_template_or_start_scrath";
    static constexpr const char* LETS_PAINT = "companion_lets_paint";
    static constexpr float SIZE_START = 0.8333333f;

    // Set by the first chosen picture; kept while the application runs.
    struct State {
        bool played = false;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline bool& played = state().played;

    std::vector<TemplateInfo> templateInfoInitial, templateRedCap, templateMasterpieces;
    int indexCanvas = 0;
    engine::Ref<K5_GME_PMC_Scripts::UITemplateDrawOptionFolder> folderSelected;
    engine::Ref<K5_GME_PMC_Scripts::UITemplateDrawOption> tdo;
    float currentPosYInitial = 0.0f;
    float wRow = 0.0f, hRow = 0.0f, wOpt = 0.0f, hOpt = 0.0f;
    float minBase = 0.5f;
    VFS vfs;

    // Scene.
    engine::Ref<engine::RectTransform> drawingCanvas;
    engine::Ref<K5_GME_PMC_Scripts::BrushDrawer> drawer;
    engine::Ref<engine::RawImage> rawImageTemplate;
    engine::Ref<engine::Button> buttonBack;
    engine::Ref<engine::AudioSource> audioSource, audioTakePhoto;
    engine::Ref<engine::CanvasGroup> canvasGroupSelector, canvasGroupFolder;
    engine::Ref<engine::RectTransform> contentInitial, contentFolder;
    engine::ObjectTemplatePtr rowSelector, templateNew, templateSingle, templateFolder;
    // Made at set-up.
    engine::Ref<K5_GME_PMC_Scripts::ToolBar> toolBar;
    engine::Ref<K5_GME_PMC_Scripts::ColorSelector> colorSelector;
    engine::Ref<engine::Slider> sizeSelector;

    K5_GME_PMC();
    // Called when the scene object is created: the banner white.
    void Awake() override;
    // Set-up when the scene starts: the host, the locator, the first selector, the clips,
    // the tools; the first instruction.
    void Start() override;
    // Every frame: the brush size from the size slider.
    void Update() override;

    void CreateInitialSelector();
    void CreateFolderOptionSelector();
    void SetSizeAndPosition(K5_GME_PMC_Scripts::UITemplateDrawOption* option);
    void SetInfoTemplate(K5_GME_PMC_Scripts::UITemplateDrawOption* option, const TemplateInfo& entry);
    void ShowTemplateSelector(engine::CanvasGroup* group, bool show);
    void SetCurrentTemplate(const engine::Texture2DPtr& texture);
    void GoBackSelector();
    void TakePicture();
    void PrepareInstructions();
    engine::Routine PlayChooseTemplate();
    engine::Routine PlayLetsPaint();

    void SetTool(const std::string& name);
    void UnsetTool(const std::string& name);
    void Undo();
    void Redo();

    // The picture of `path` ("Images/..."), or null.
    engine::Texture2DPtr Picture(const std::string& path);

private:
    engine::Routine TakePictureCR();
    // The rows of `entries` under `content` from `top`, options of `single` for pictures.
    void BuildRows(engine::RectTransform* content, const std::vector<TemplateInfo>& entries, float top, bool inFolder);
    engine::GameObject* MakeOption(engine::RectTransform* row, const TemplateInfo& entry, bool inFolder);
    void MakeTools();
};

}  // namespace vandoria
