/*
 * Runs a painting activity: a two-column selector of templates, a second one for a folder's
 * contents, and a painting screen with tools, undo and a screenshot. Start sets up file access,
 * builds the first selector, loads the clips and makes the tools, then plays the prompt. The tool
 * bar's callbacks lead to SetTool and UnsetTool, which change the drawer's canvas or open a
 * slider, while Update turns the size slider into the drawer's baseSize. Both selectors are built
 * by BuildRows from the shared sizes wRow, hRow, wOpt and hOpt. indexCanvas holds how deep the
 * user is, and GoBackSelector steps it down.
 */
#include "games/visual/K5_GME_PMC/K5_GME_PMC.h"

#include <cmath>
#include <cstdio>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/math/Math.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Text.h"

#include "activity/coins/Coins.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/visual/K5_GME_PMC/BrushDrawer.h"
#include "games/visual/K5_GME_PMC/ColorSelector.h"
#include "games/visual/K5_GME_PMC/ToolBar.h"
#include "games/visual/K5_GME_PMC/UITemplateDrawOption.h"
#include "games/visual/K5_GME_PMC/UITemplateDrawOptionFolder.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(K5_GME_PMC);

using namespace K5_GME_PMC_Scripts;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

namespace {

// The order matters: the first screen takes entry 0 as the folder's picture and entry 4 as a
// single drawing, while the masterpieces folder lists them all.
const std::vector<std::string> ARTWORKS = {"template_artwork_hokusai_great_wave",
                                           "template_artwork_vangogh_starry_night",
                                           "template_artwork_monet_water_lilies", "template_artwork_klimt_tree_of_life",
                                           "template_artwork_mondrian_composition"};

// "yyyy-MM-dd_HH-mm-ss" on the local clock.
std::string Stamp() {
    const engine::LocalDateTime t = engine::LocalClock::Now();
    // A four-digit year gives 19 characters and the terminator, which fits; snprintf cuts anything
    // longer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d_%02d-%02d-%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

// A tool made from the content goes under the painting screen at the place its template
// gives relative to its anchors (not keeping its world placement).
void Adopt(GameObject* go, GameObject* screen) {
    auto* rt = go->GetComponent<RectTransform>();
    // Read before the change of parent and written back after it, so the move cannot shift the
    // tool.
    const Vector2 at = rt ? rt->anchoredPosition() : Vector2(0, 0);
    LearningActivity::SetParent(go, screen, false);
    if (rt) rt->SetAnchoredPosition(at);
}

}  // namespace

K5_GME_PMC::K5_GME_PMC() {
    // The counts 5 and 7 are the lengths of the two lists filled below, so a template added to a
    // list needs its count changed here too. Four entries fill two rows without a filler.
    templateInfoInitial = {
        TemplateInfo(TypeTemplateOption::NEW, ""),
        TemplateInfo(TypeTemplateOption::FOLDER_DRAW, ARTWORKS[0], FolderDrawOption::MASTERPIECES, 5),
        TemplateInfo(TypeTemplateOption::FOLDER_DRAW, "template_redcap_basket", FolderDrawOption::REDCAP, 7),
        TemplateInfo(TypeTemplateOption::SINGLE_DRAW, ARTWORKS[4]),
    };
    for (const char* id : {"template_redcap_basket", "template_redcap_grandma", "template_redcap_mother_giving",
                           "template_redcap_mother_kiss", "template_redcap_wolf_shaken_woodcutter",
                           "template_redcap_wolf_sleeping", "template_redcap_woodcutter"})
        templateRedCap.emplace_back(TypeTemplateOption::SINGLE_DRAW, id);
    for (const std::string& id : ARTWORKS) templateMasterpieces.emplace_back(TypeTemplateOption::SINGLE_DRAW, id);
}

void K5_GME_PMC::Awake() {
    LearningActivity::Awake();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
}

void K5_GME_PMC::Start() {
    LearningActivity::Start();
    ActivityManager* host = ActivityManager::instance;
    // Without a host the attempt and timer calls are skipped and the painting still starts.
    if (host) {
        ActivityManager::isGame = true;
        host->DisplayButtonExitFirst();
        ActivityManager::activityIntelligence = "VIS";
        host->LoadInfoIntelligenceSimulate(CODE, true);
        host->InitAttemps(CODE, true);
    }
    const std::string lang = LangName();
    // PrepareInstructions and MakeTools load through vfs, so its roots must be set before they
    // run. With bundles the language is part of the first root; with loose files it is part of the
    // sound folder.
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS(folder, std::string(folder) + "prefabs/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    CreateInitialSelector();
    PrepareInstructions();
    MakeTools();
    // Started after PrepareInstructions, because the prompt plays the first clip of the list made
    // there.
    StartCoroutine(PlayChooseTemplate());
    if (host) {
        host->ShowButtonExit(false);
        host->PlayTimer();
    }
}

engine::Texture2DPtr K5_GME_PMC::Picture(const std::string& path) { return vfs.Get<engine::Texture2D>(path); }

void K5_GME_PMC::MakeTools() {
    if (!drawingCanvas) return;
    // BrushDrawer::Init replaces the whole canvas object, so it has to come before a tool or the
    // colour strip writes brush values or a pen colour to it. Its later calls return at once.
    if (drawer) drawer->Init();
    GameObject* screen = drawingCanvas->gameObject();
    if (auto t = vfs.Get<engine::ObjectTemplate>("toolBar")) {
        if (GameObject* bar = engine::ObjectTemplates::Instantiate(*t)) {
            Adopt(bar, screen);
            toolBar = bar->AddComponent<ToolBar>();
            // The callbacks are set before toolBar->Init, so a selection made during it would
            // reach SetTool. They capture this, so the bar must not call them once this activity
            // is gone.
            toolBar->onToolSelect = [this](const std::string& n) { SetTool(n); };
            toolBar->onToolUnselect = [this](const std::string& n) { UnsetTool(n); };
            auto* barRect = bar->GetComponent<RectTransform>();
            auto* ownRect = GetComponent<RectTransform>();
            if (!ownRect) ownRect = drawingCanvas.get();
            if (barRect && ownRect) {
                const float own = ownRect->rect().width, width = barRect->rect().width;
                // Only a bar wider than its space is scaled: 1000 in a space of 800 gets 0.8 on
                // each axis. A zero width, as before a layout, leaves the scale alone.
                if (own > 0 && width > own) {
                    const float s = own / width;
                    bar->transform()->localScale = Vector3(s, s, s);
                }
            }
            toolBar->Init();
        }
    }
    if (auto t = vfs.Get<engine::ObjectTemplate>("ColorSelector")) {
        if (GameObject* strip = engine::ObjectTemplates::Instantiate(*t)) {
            Adopt(strip, screen);
            colorSelector = strip->AddComponent<ColorSelector>();
            // Set before Init, which picks a colour at once and writes it to this drawer's pen;
            // the pen thus has the strip's colour before the palette is first opened.
            colorSelector->drawer = drawer;
            colorSelector->Init();
            strip->SetActive(false);
        }
    }
    if (auto t = vfs.Get<engine::ObjectTemplate>("WidthSelector")) {
        if (GameObject* width = engine::ObjectTemplates::Instantiate(*t)) {
            Adopt(width, screen);
            sizeSelector = width->GetComponent<engine::Slider>();
            width->SetActive(false);
            // The slider's object is hidden, yet Update goes on reading its value, so this start
            // size holds before the size tool is ever opened.
            if (sizeSelector) sizeSelector->SetValue(SIZE_START);
        }
    }
    const std::pair<const char*, const char*> arrows[] = {{"undoButton", "UI/icon_paint_2d_button_arrow_left_undo"},
                                                          {"redoButton", "UI/icon_paint_2d_button_arrow_right_redo"}};
    for (const auto& [name, sprite] : arrows)
        if (engine::Transform* b = SceneUtils::GetObject(drawingCanvas.get(), name))
            if (auto* image = b->gameObject()->GetComponent<engine::Image>())
                image->sprite = vfs.Get<engine::Sprite>(sprite);
}

void K5_GME_PMC::Update() {
    if (!sizeSelector || !drawer) return;
    // The slider runs in reverse: value 0 gives 2.0 and value 1 gives minBase. With minBase 0.1
    // the middle gives 0.1 + 1.9 x 0.5 = 1.05. The drawer uses the result at its next press, so a
    // stroke under way keeps its width.
    drawer->baseSize = minBase + (2.0f - minBase) * engine::Mathf::Clamp01(1.0f - sizeSelector->value());
}

// Selectors.

void K5_GME_PMC::SetSizeAndPosition(UITemplateDrawOption* option) {
    // wOpt and hOpt are those of the selector being built, so they must be set before BuildRows is
    // called.
    if (auto* rt = option ? option->GetComponent<RectTransform>() : nullptr) rt->SetSizeDelta(Vector2(wOpt, hOpt));
}

void K5_GME_PMC::SetInfoTemplate(UITemplateDrawOption* option, const TemplateInfo& entry) {
    if (!option) return;
    option->mainScript = this;
    option->type = entry.type;
    if (entry.type != TypeTemplateOption::NEW) option->idImage = entry.idImg;
}

// Copies the template that fits the entry's type into the row, then fills in its option. Returns
// null when that template is not set or cannot be copied, and BuildRows then leaves the cell
// empty. tdo is left pointing at the last option made.
GameObject* K5_GME_PMC::MakeOption(RectTransform* row, const TemplateInfo& entry, bool inFolder) {
    const engine::ObjectTemplatePtr& t = entry.type == TypeTemplateOption::NEW           ? templateNew
                                         : entry.type == TypeTemplateOption::SINGLE_DRAW ? templateSingle
                                                                                         : templateFolder;
    if (!t) return nullptr;
    GameObject* go = engine::ObjectTemplates::Instantiate(*t);
    if (!go) return nullptr;
    SetParent(go, row->gameObject(), false);
    auto* option = go->GetComponent<UITemplateDrawOption>();
    if (!option) option = go->AddComponent<UITemplateDrawOption>();
    tdo = option;
    SetSizeAndPosition(option);
    // The type, picture id and mainScript are set before the picture calls below, so the option
    // has them when those run.
    SetInfoTemplate(option, entry);
    if (entry.type == TypeTemplateOption::SINGLE_DRAW) {
        // A drawing inside a folder takes the folder kind from folderSelected, not from its entry,
        // whose folderOption is not set for single drawings.
        if (inFolder && folderSelected)
            option->SetTemplateSingleFromFolder(folderSelected->folder);
        else
            option->SetTemplateSingle();
    } else if (entry.type == TypeTemplateOption::FOLDER_DRAW) {
        auto* f = go->GetComponent<UITemplateDrawOptionFolder>();
        if (!f) f = go->AddComponent<UITemplateDrawOptionFolder>();
        f->folder = entry.folderOption;
        f->numOptions = entry.numOptionsFolder;
        option->SetTemplateSingleFromFolder(entry.folderOption);
        const bool art = entry.folderOption == FolderDrawOption::MASTERPIECES;
        if (f->textBarName)
            f->textBarName->text = DataManager::GetTextActivities(art ? "folder_name_templates_masterpieces"
                                                                      : "folder_name_templates_redcap");
        f->SetColorBar(art ? "#EB6E69" : "#A483FB");
    }
    return go;
}

// Lays the entries out two to a row, from the top of content downwards. top is the y of the first
// row, zero or negative, and currentPosYInitial goes down by hRow after each row. Nothing is built
// without content or a row template.
void K5_GME_PMC::BuildRows(RectTransform* content, const std::vector<TemplateInfo>& entries, float top, bool inFolder) {
    if (!content || !rowSelector) return;
    const int n = static_cast<int>(entries.size());
    // Rounded up, so an odd count gets a last row with one filler: 7 entries make 4 rows, 4
    // entries make 2.
    const int numRows = (n + 1) / 2;
    engine::Debug::Log("<ui> - wRow: " + std::to_string(wRow) + " hRow: " + std::to_string(hRow));
    engine::Debug::Log("<ui> - numRows: " + std::to_string(numRows));
    // Subtracting the negative top adds the upper margin to the height: 4 rows of 200 with top
    // -100 need 900.
    content->SetSizeDelta(Vector2(content->sizeDelta().x, numRows * hRow - top));
    currentPosYInitial = top;
    for (int r = 0; r < numRows; ++r) {
        GameObject* rowObject = engine::ObjectTemplates::Instantiate(*rowSelector);
        if (!rowObject) return;
        SetParent(rowObject, content->gameObject(), false);
        rowObject->name = "row_" + std::to_string(r);
        auto* row = rowObject->GetComponent<RectTransform>();
        // Anchors and pivot sit at the top centre, so y is the distance from the content's upper
        // edge, negative downwards, and does not depend on the content's height.
        row->SetAnchors(Vector2(0.5f, 1.0f), Vector2(0.5f, 1.0f));
        row->SetPivot(Vector2(0.5f, 1.0f));
        row->SetSizeDelta(Vector2(wRow, hRow));
        row->SetAnchoredPosition(Vector2(0, currentPosYInitial));
        for (int slot = 0; slot < 2; ++slot) {
            const int i = r * 2 + slot;
            GameObject* go = i < n ? MakeOption(row, entries[i], inFolder)
                                   : MakeOption(row, TemplateInfo(TypeTemplateOption::NEW, ""), inFolder);
            if (!go) continue;
            if (auto* rt = go->GetComponent<RectTransform>()) {
                rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
                // Cell centres lie a quarter of the row from its middle: in a row 1000 wide, at
                // -250 and 250. Options 400 wide then leave 100 between them and 50 at each side.
                rt->SetAnchoredPosition(Vector2((slot == 0 ? -0.25f : 0.25f) * wRow, 0));
            }
            if (i >= n) {  // the filler keeps the row's layout and is neither seen nor touched
                auto* group = go->GetComponent<engine::CanvasGroup>();
                if (!group) group = go->AddComponent<engine::CanvasGroup>();
                group->alpha = 0.0f;
                group->interactable = false;
                group->blocksRaycasts = false;
                go->name = "filler";
            }
        }
        currentPosYInitial -= hRow;
    }
}

// Sizes everything from the stored screen width, so without a DataManager all the sizes are 0.
void K5_GME_PMC::CreateInitialSelector() {
    DataManager* store = DataManager::instance;
    float W = store ? store->width : 0.0f, H = store ? store->height : 0.0f;
    // A TV uses about half the width, less a tenth of the height: 1920 x 1080 gives 960 - 108 =
    // 852.
    if (ViewManager::instance && ViewManager::instance->IsTV()) W = W * 0.5f - H / 10.0f;
    engine::Debug::Log("<ui> w: " + std::to_string(W));
    // These four must be set before BuildRows, which reads them along with MakeOption. A width of
    // 1000 gives rows 650 high and options of 400 x 585.
    wRow = W;
    hRow = 0.65f * W;
    wOpt = 0.40f * W;
    hOpt = 0.9f * hRow;
    BuildRows(contentInitial.get(), templateInfoInitial, -0.2f * H, false);
}

void K5_GME_PMC::CreateFolderOptionSelector() {
    engine::Debug::Log(">> CreateFolderOptionSelector()");
    if (!contentFolder) return;
    // With no folder selected the choice falls to the second list.
    const bool art = folderSelected && folderSelected->folder == FolderDrawOption::MASTERPIECES;
    const std::vector<TemplateInfo>& entries = art ? templateMasterpieces : templateRedCap;
    // Rows of a folder opened earlier are switched off first; the new rows start at the same top
    // and would otherwise lie over them.
    for (int i = 0; i < contentFolder->childCount(); ++i) contentFolder->GetChild(i)->gameObject()->SetActive(false);
    // Here the width is the content's own, not the screen's, and it overwrites the sizes left by
    // the first selector. Rows already built keep theirs, as they were given their sizes when
    // made.
    const float W = contentFolder->rect().width;
    const float H = DataManager::instance ? DataManager::instance->height : 0.0f;
    wRow = W;
    hRow = 0.65f * W;
    wOpt = 0.40f * W;
    hOpt = 0.9f * hRow;
    BuildRows(contentFolder.get(), entries, -0.05f * H, true);
}

// A hidden group stays active and keeps its rows; only its alpha and input change. Raycasts go off
// too, or the unseen group would still catch presses meant for what lies beneath it.
void K5_GME_PMC::ShowTemplateSelector(engine::CanvasGroup* group, bool show) {
    if (!group) return;
    group->alpha = show ? 1.0f : 0.0f;
    group->interactable = show;
    group->blocksRaycasts = show;
}

void K5_GME_PMC::SetCurrentTemplate(const engine::Texture2DPtr& texture) {
    // Cleared before the new picture is shown, so paint and undo states from the last template do
    // not carry over.
    if (drawer) drawer->Clear();
    if (rawImageTemplate) {
        rawImageTemplate->texture = texture;
        FitPicture(rawImageTemplate.get());
    }
    // Only the first template chosen counts as an attempt with its coins; later choices just clear
    // the canvas and change the picture. The flag is set before the host is checked, so a first
    // choice without a host uses it up as well.
    if (played) return;
    played = true;
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    if (host->coins) host->coins->coinsTotalWon = 5;
    host->SetOptionInCard(true, CARD, LABEL_PAINTED, false);
    host->AddAttempt(CARD, LABEL_PAINTED, true);
}

// Goes one level back: from 2 to the folder, from 1 to the first selector with its prompt again,
// and from 0 out of the activity. One group is shown as the other is hidden, so the two never take
// presses together after a step back.
void K5_GME_PMC::GoBackSelector() {
    engine::Debug::Log("- GoBackSelector() " + std::to_string(indexCanvas));
    if (indexCanvas == 0) {
        if (ActivityManager::instance)
            ActivityManager::instance->CloseActivity(ActivityManager::CLOSE_ACTIVITY::IN_ACTIVITY);
        return;
    }
    indexCanvas -= 1;
    if (indexCanvas == 1) {
        ShowTemplateSelector(canvasGroupFolder.get(), true);
        ShowTemplateSelector(canvasGroupSelector.get(), false);
    } else if (indexCanvas == 0) {
        ShowTemplateSelector(canvasGroupSelector.get(), true);
        ShowTemplateSelector(canvasGroupFolder.get(), false);
        StartCoroutine(PlayChooseTemplate());
    }
}

// Clips.

void K5_GME_PMC::PrepareInstructions() {
    // The order is relied on: PlayChooseTemplate reads entry 0 and PlayLetsPaint entry 1.
    instructionsCompanion = {vfs.Get<engine::AudioClip>(CHOOSE), vfs.Get<engine::AudioClip>(LETS_PAINT)};
}

engine::Routine K5_GME_PMC::PlayChooseTemplate() {
    const engine::AudioClipPtr clip = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
    if (audioSource) {
        // Set even when null, so the source does not keep the clip of an earlier prompt; Play is
        // then skipped.
        audioSource->clip = clip;
        if (clip) audioSource->Play();
    }
    if (!clip) engine::Debug::Log("NULL");
    if (UICompanionMessage* banner = TheBanner()) {
        // The clip's name is the key of the banner text. The constant stands in when no clip was
        // loaded, so the banner still has a key to look up.
        banner->SetDobleLineSize(DataManager::GetTextActivities(clip ? clip->name : std::string(CHOOSE)));
        banner->ShowMessage(0.0f);
    }
    co_await engine::Wait::Seconds(Length(clip));
}

engine::Routine K5_GME_PMC::PlayLetsPaint() {
    const engine::AudioClipPtr clip = instructionsCompanion.size() > 1 ? instructionsCompanion[1] : nullptr;
    if (audioSource) {
        audioSource->clip = clip;
        if (clip) audioSource->Play();
    }
    if (!clip) engine::Debug::Log("NULL");
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetOneLine(DataManager::GetTextActivities(clip ? clip->name : std::string(LETS_PAINT)));
        // The banner is given one second more than the clip lasts, so a clip of 3 seconds passes
        // 4.
        banner->ShowMessage(Length(clip) + 1.0f);
    }
    co_await engine::Wait::Seconds(Length(clip));
}

// Tools.

void K5_GME_PMC::SetTool(const std::string& name) {
    // Without a drawer the brush tools match no branch and do nothing, while the palette, size and
    // camera tools still work.
    DCanvas* canvas = drawer ? &drawer->drawingCanvas : nullptr;
    if (name == "regular" && canvas) {
        // minBase is the smallest factor the size slider can give. On a canvas 1010 wide, penSize
        // 0.03 then runs from 3 pixels (factor 0.1) to 60 (factor 2).
        minBase = 0.1f;
        canvas->brushNoise = 0.0f;
        drawer->Init();
        drawer->penSize = 0.03f;
        canvas->brushFade = 0.0001f;
    } else if (name == "wide" && canvas) {
        minBase = 0.1f;
        canvas->brushNoise = 0.0f;
        drawer->penSize = 0.05f;
        canvas->brushFade = 0.0001f;
    } else if (name == "pencil" && canvas) {
        // The thin pencil needs a higher floor: 0.005 x 1010 x 0.5 = 2.5, cut to 2 pixels, whereas
        // a factor of 0.1 would give 0.5, cut to 0.
        minBase = 0.5f;
        canvas->brushNoise = 1.0f;
        canvas->brushFade = 0.0f;
        drawer->penSize = 0.005f;
    } else if (name == "eraser" && canvas) {
        // Stays on until UnsetTool("eraser"); the other brush branches do not reset it, so the bar
        // has to report the unselect when the tool changes.
        canvas->eraserMode = true;
        canvas->brushNoise = 0.0f;
        drawer->penSize = 0.03f;
        canvas->brushFade = 0.0f;
    } else if (name == "palette") {
        if (colorSelector) colorSelector->gameObject()->SetActive(true);
    } else if (name == "size") {
        if (sizeSelector) sizeSelector->gameObject()->SetActive(true);
    } else if (name == "camera") {
        TakePicture();
    }
}

// Undoes only what would otherwise stay on: an open slider or the eraser mode. Brush sizes, noise
// and fade remain until another brush tool sets its own.
void K5_GME_PMC::UnsetTool(const std::string& name) {
    if (name == "palette") {
        // The strip's Update stops with its object, so the pen keeps the last colour picked.
        if (colorSelector) colorSelector->gameObject()->SetActive(false);
    } else if (name == "size") {
        if (sizeSelector) sizeSelector->gameObject()->SetActive(false);
    } else if (name == "eraser") {
        if (drawer) drawer->drawingCanvas.eraserMode = false;
    }
}

void K5_GME_PMC::Undo() {
    if (!drawer) return;
    drawer->drawingCanvas.Undo();
    // Shows the changed canvas at once instead of at the drawer's next Update.
    drawer->UpdateTexture();
}

void K5_GME_PMC::Redo() {
    if (!drawer) return;
    drawer->drawingCanvas.Redo();
    drawer->UpdateTexture();
}

void K5_GME_PMC::TakePicture() {
    engine::Debug::Log(" - TakePicture()");
    StartCoroutine(TakePictureCR());
}

engine::Routine K5_GME_PMC::TakePictureCR() {
    // The lock is held for about a second, half before the shot and half after it.
    if (toolBar) toolBar->locked = true;
    co_await engine::Wait::Seconds(0.5f);
    if (audioTakePhoto) audioTakePhoto->Play();
    engine::Gallery::SaveScreenshot("corvane_draw_" + Stamp(), "Corvane", "png");
    co_await engine::Wait::Seconds(0.5f);
    if (toolBar) {
        // Unlocked first, so the bar is not asked to change tools while it is still locked. Going
        // back also means the camera does not stay the selected tool.
        toolBar->locked = false;
        toolBar->GoPrevTool();
    }
}

}  // namespace vandoria
