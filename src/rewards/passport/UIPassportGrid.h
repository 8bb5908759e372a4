#pragma once
// The learning passport's content: two tabs (games and stories) over two scroll views. The
// games view holds one row per intelligence, headed by its banner, with one book per game
// of that intelligence; the stories view holds the catalogue's stories two books a row. A
// played book shows its intelligence's colour and its stars. The view service shows and
// hides the window and asks for the grids (PassportGridLink).
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

#include "core/Links.h"
#include "core/PassportHandlerInfo.h"
#include "rewards/passport/UIPassportTab.h"

namespace vandoria {

class UIPassportGrid : public engine::Behaviour, public PassportGridLink {
public:
    engine::Ref<engine::RectTransform> rectTopBanner;
    std::vector<engine::Ref<UIPassportTab>> tabs;  // in banner order
    // The templates: games row, stories row, intelligence banner, activity book, story book.
    engine::Ref<engine::GameObject> passportRowActivity, passportRowStory, passportBanner, passportBookActivity,
        passportBookStory;
    engine::Ref<engine::CanvasGroup> canvasGroupGames, canvasGroupStories;
    engine::Ref<engine::RectTransform> rectScrollTabGame, rectScrollTabStories;
    engine::Ref<engine::RectTransform> contentScrollTabGames, contentScrollTabStories;  // parents of the rows
    // The grid of that tab is built (createdActivitiesGrid, createdStoriesGrid).
    bool createdActivitiesGrid_ = false;
    bool createdStoriesGrid_ = false;
    engine::Ref<UIPassportTab> lastTabOpen;

    float wTB = 0, hTB = 0;  // top banner; wTB 0: not sized yet
    float wTab = 0, hTab = 0, xP = 0, sTab = 0;
    float wRA = 0, hRA = 0;  // games row; hRA 0: not sized yet
    float wBanner = 0, hBanner = 0, pBannerX = 0;
    float sizeBookActivity = 0, spaceBook = 0, pBookXActivity = 0;
    float wHS = 0, hRS = 0;  // stories row; hRS 0: not sized yet
    float sizeBookStory = 0, pBookXStory = 0;
    float pRAY = 0;
    std::string currentSlugInte;
    float dataPrimaryLanguage = 0, dataSecondaryLanguage = 0, completeness = 0;
    std::vector<PassportHandlerInfo> storiesToBuild;
    int indexStory = 0;

    // Called before the first update: neither grid is built.
    void Start() override;
    // Called every frame: a grid built while the window is hidden (the view service builds
    // the last tab's grid on every show or hide) is thrown away, so it is never kept with old
    // progress nor drawn behind the world.
    void LateUpdate() override;

    // PassportGridLink
    void SetUIParameterPassport() override;
    void BuildGridGames() override;
    void BuildGridStories() override;
    bool createdActivitiesGrid() const override { return createdActivitiesGrid_; }
    bool createdStoriesGrid() const override { return createdStoriesGrid_; }
    bool lastTabIsStories() const override;
    // The window closed, both grids thrown away.
    void HideWindowsPassport() override;

    // A window taller than the screen is cut to the screen's height.
    void FitWindowToScreen();
    void SetSizeTopBanner();
    void SetSizeTabsInBanner();
    void SetSizeRowActivity();
    // A view shown (alpha 1, touches on) or hidden.
    void ShowTabView(engine::CanvasGroup* view, bool show);
    // The back button: the window closed; during the world tutorial, its step 4.
    void TouchBack();

    // The completeness of a book over the account's two languages (the mean when both are
    // above 0, else the one that is); `log` writes which it took.
    float Completeness(const std::string& code, const std::string& inte, bool log);

private:
    void DestroyGrids();
    float WindowWidth() const;
    float WindowHeight() const;
};

}  // namespace vandoria
