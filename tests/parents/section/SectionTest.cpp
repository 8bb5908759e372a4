// The parents' section as an adult uses it: its tabs, the progress bars and title, the layout
// by orientation and the deletion confirmation.
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/Screen.h"

#include "parents/section/UIWindowsConfirmationDelete.h"
#include "parents/support/ParentsFixture.h"
#include "parents/widgets/UIChildProfileField.h"
#include "parents/widgets/UIHouseBarProgress.h"

using namespace engine;
using namespace vandoria;

namespace {

// Adds only a lookup by key to the parents' fixture, so the tests below don't depend on the order
// of the bars in the section's list.
class SectionTest : public parentstest::ParentsTest {
protected:
    // Compares each bar's key in turn and gives null when none matches. The callers use the result
    // at once, so a key without a bar stops the test instead of failing one check.
    UIHouseBarProgress* Bar(UIHouseBarProgress::keysInte key) const {
        for (auto& bar : section->housesBarProgress)
            if (bar->key == key) return bar.get();
        return nullptr;
    }
};

// Each row sets a language and an account, then opens the gate, and the title is read after the
// gate is closed again. In the patterns, S stands for the school's title, which takes no name and
// does not change its order with the language.
TEST_F(SectionTest, TheProgressTitleByLanguageAndMode) {
    ToMenu();
    struct Row {
        LANGUAGE lang;
        std::string name;
        bool school;
        std::string expect;  // with T for the title text, N for the first name
    };
    const Row rows[] = {
        {LANGUAGE::EN, "Luis Alberto Perez Soto", false, "NT"},
        {LANGUAGE::ES, "Luis", false, "T N"},
        {LANGUAGE::PT, "Luis", false, "T N"},
        {LANGUAGE::AR, "Luis", false, "N T"},
        {LANGUAGE::EN, "Ana", true, "S"},
        {LANGUAGE::AR, "Ana", true, "S"},
    };
    for (const Row& row : rows) {
        DataManager::lang = row.lang;
        // A school's account: a school and an access level.
        Parent& parent = DataManager::instance->zukaUser.parent;
        parent.school = row.school ? std::optional<School>(School{}) : std::nullopt;
        // The school and the access level change together, before FromSchool runs, so that it
        // works on a whole account and not on a mix of two rows.
        parent.accessLevel = row.school ? "teacher" : "";
        DataManager::instance->FromSchool();
        DataManager::instance->zukaUser.parent.children[1].name = row.name;
        OpenGate();
        // The gate is closed before the next row, which has to open it again for its own title. At
        // 64 frames a second, 0.6 s is 38 frames.
        Tap(gate->buttonExit.get());
        RunSeconds(0.6f);
        std::string expect;
        // A name without a space makes find return npos, and substr then keeps it whole: "Luis"
        // stays "Luis", while "Luis Alberto Perez Soto" gives "Luis".
        const std::string first = row.name.substr(0, row.name.find(' '));
        // Any character other than T, N or S is copied as it is. "NT" therefore joins name and
        // title with nothing between them, while "T N" keeps its space.
        for (char c : row.expect)
            expect += c == 'T'   ? DataManager::GetTextUI("ui_part_progress_title")
                      : c == 'N' ? first
                      : c == 'S' ? DataManager::GetTextUI("ui_school_progress_title")
                                 : std::string(1, c);
        EXPECT_EQ(section->textTitleProgress->text, expect) << static_cast<int>(row.lang) << " " << row.name;
    }
    // No language keeps the title as it was.
    DataManager::instance->zukaUser.parent.school.reset();
    DataManager::instance->FromSchool();
    DataManager::lang = LANGUAGE::_null;
    // The last row left the school's title here. The account is now a parent's again, so a title
    // written on opening would differ from it. The text is read just before the opening, so only
    // the opening is measured.
    const std::string before = section->textTitleProgress->text;
    OpenGate();
    EXPECT_EQ(section->textTitleProgress->text, before);
}

// A tap runs two frames, so the alphas checked straight after it show that the canvases switch at
// once, without a fade.
TEST_F(SectionTest, ATabHidesTheOthersAndRestartsTheBars) {
    ToMenu();
    EnterSection();
    Tap(menu->tabProgress.get());
    EXPECT_TRUE(menu->enableTabProgress);
    EXPECT_EQ(section->canvasProgressSection->alpha, 1.0f);
    EXPECT_EQ(section->canvasProfilesSection->alpha, 0.0f);
    EXPECT_EQ(section->canvasAccountSection->alpha, 0.0f);
    EXPECT_EQ(menu->imgTabProgress->color, menu->greenTab);
    EXPECT_EQ(menu->imgTabProfile->color, menu->transparentTab);
    EXPECT_EQ(Reports("parent_section_progress"), 1);
    // Three seconds cover the slowest bar here: 45.6 at 30 points a second takes about 1.5 s, and
    // 100 at 70 takes about 1.4 s. The text drops the fraction, so 45.6 reads "45%".
    RunSeconds(3.0f);
    // Child 9's English progress: 45.6 % linguistic, 100 % mathematical, nothing else.
    EXPECT_EQ(Bar(UIHouseBarProgress::keysInte::LIN)->textProgress->text, "45%");
    EXPECT_EQ(Bar(UIHouseBarProgress::keysInte::MAT)->textProgress->text, "100%");
    EXPECT_EQ(Bar(UIHouseBarProgress::keysInte::MUS)->textProgress->text, "0%");
    EXPECT_FLOAT_EQ(Bar(UIHouseBarProgress::keysInte::MAT)->barProgress->fillAmount(), 1.0f);
    // Touching the chosen tab again does nothing; another tab and back restarts the bars.
    Tap(menu->tabProgress.get());
    // The count is still 1, so the second touch on the same tab sent no report.
    EXPECT_EQ(Reports("parent_section_progress"), 1);
    Tap(menu->tabAccount.get());
    EXPECT_EQ(section->canvasAccountSection->alpha, 1.0f);
    EXPECT_EQ(section->canvasProgressSection->alpha, 0.0f);
    Tap(menu->tabProgress.get());
    // Only the tap's frames have run since the restart, worth two or three points at 70 a second.
    // A bar that had not restarted would still stand at 100.
    EXPECT_LT(Bar(UIHouseBarProgress::keysInte::MAT)->currentAmount, 10.0f);
    RunSeconds(2.0f);
    EXPECT_EQ(Bar(UIHouseBarProgress::keysInte::MAT)->textProgress->text, "100%");
}

// The same four rows are measured in both orientations, with the gate opened again after the
// change of resolution.
TEST_F(SectionTest, ProgressRowsFormAGridInLandscapeAndAColumnInPortrait) {
    ToMenu();
    OpenGate();
    // These are copies of the landscape values. The portrait part compares the title space with
    // the first one, but reads the row height and gap afresh.
    const float s = section->spaceHeaderTitle, w = section->wRow, step = section->hRow + section->space;
    // The grid counts on a negative title space: y grows upwards, so a negative offset puts the
    // rows below the title.
    ASSERT_LT(s, 0.0f);
    // Two columns stand half a row's width to each side of the centre, and the second line is one
    // step lower. With w 200, s -40 and step 60 the places would be (-100, -52), (100, -52),
    // (-100, -112) and (100, -112).
    const Vector2 grid[] = {{-w / 2, 1.3f * s}, {w / 2, 1.3f * s}, {-w / 2, 1.3f * s - step}, {w / 2, 1.3f * s - step}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(section->rectRows[i]->anchoredPosition().x, grid[i].x) << i;
        EXPECT_FLOAT_EQ(section->rectRows[i]->anchoredPosition().y, grid[i].y) << i;
    }
    Tap(gate->buttonExit.get());
    RunSeconds(0.6f);
    Screen::SetResolution(600, 800);
    Frames(2);
    OpenGate();
    // The title bars keep their first size; the rows follow the new width.
    EXPECT_FLOAT_EQ(section->spaceHeaderTitle, s);
    // This canvas is 360 wide, so a row is 306 wide.
    EXPECT_FLOAT_EQ(section->wRow, ViewManager::canvasWidth * 0.85f);
    // In the column the first row stands at the title space itself, not at 1.3 times it, and each
    // later row is one height and gap lower.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(section->rectRows[i]->anchoredPosition().x, 0.0f) << i;
        EXPECT_FLOAT_EQ(section->rectRows[i]->anchoredPosition().y,
                        s - static_cast<float>(i) * (section->hRow + section->space))
            << i;
    }
}

TEST_F(SectionTest, TheDeletionConfirmationAsksByModeAndASecondOpeningClosesIt) {
    ToMenu();
    EnterSection();
    // Child 7 (row 0) is not playing: it has a delete button.
    UIChildProfileField* row = section->profiles[0].get();
    // The button must be showing before the tap, since the tap goes to a screen position and not
    // to the object.
    ASSERT_TRUE(row->buttonEliminate->activeInHierarchy());
    Tap(row->buttonEliminate.get());
    RunSeconds(0.6f);
    EXPECT_TRUE(section->displayedWDC);
    EXPECT_EQ(section->canvasGroupContainerDeleteChild->alpha, 1.0f);
    EXPECT_EQ(section->textDeleteDesc->text, DataManager::GetTextUI("ui_confirmation_delete_child"));
    // The touched button is remembered by its row's index, here 0 for the first profile.
    EXPECT_EQ(section->fieldButtonTouch, 0);
    // The no button: the same toggle closes it.
    Tap(section->windowsDeleteChild->Find("ButtonNo"));
    RunSeconds(0.6f);
    EXPECT_FALSE(section->displayedWDC);
    EXPECT_EQ(section->canvasGroupContainerDeleteChild->alpha, 0.0f);

    // Only the student's text uses this name, on a second line and followed by a question mark.
    section->studentOld.name = "Rita";
    const std::pair<UIParentsSection::ModeDelete, std::string> modes[] = {
        {UIParentsSection::ModeDelete::STUDENT, DataManager::GetTextUI("ui_confirmation_delete_child_2") + "\nRita?"},
        {UIParentsSection::ModeDelete::CHILD, DataManager::GetTextUI("ui_confirmation_delete_child")},
    };
    for (const auto& [mode, text] : modes) {
        // The mode is static, so it can be set without opening the window; the text changes only
        // when ReviewTextDeletedWindows runs.
        UIParentsSection::modeDelete = mode;
        section->ReviewTextDeletedWindows();
        EXPECT_EQ(section->textDeleteDesc->text, text);
    }
}

}  // namespace

namespace {

class SectionFrameTest : public parentstest::ParentsTest {};

// The panel is opened twice, since each way of closing it needs an open one: first the close
// button, then a tab.
TEST_F(SectionFrameTest, TheHelpPanelIsClosedFirstByTheCloseButtonAndByAnyTabTouch) {
    ToMenu();
    EnterSection();
    Tap(menu->tabAccount.get());
    RectTransform* help = section->buttonsHelps.at(0).get();
    Tap(help);
    EXPECT_EQ(section->canvasAccountHelpInfo->alpha, 1.0f);
    EXPECT_EQ(Reports("parent_section_help_info"), 1);
    // The close button hides only the panel; a second one closes the section.
    Tap(menu->bannerBlue->Find("ButtonClose"));
    EXPECT_EQ(section->canvasAccountHelpInfo->alpha, 0.0f);
    // The area is still open, so the first touch went to the panel alone.
    EXPECT_TRUE(UIMenuHouses::parentsAreaOpened);
    Tap(help);
    Tap(menu->tabProfile.get());
    EXPECT_EQ(section->canvasAccountHelpInfo->alpha, 0.0f);
    Tap(menu->bannerBlue->Find("ButtonClose"));
    // Closing takes time, so the two flags are read half a second later.
    RunSeconds(0.5f);
    EXPECT_FALSE(UIMenuHouses::parentsAreaOpened);
    EXPECT_FALSE(UIParentsAccess::isOpeningParentArea);
}

TEST_F(SectionFrameTest, TheBannerAndTabsFollowTheWidthAndTheBannerHeightIsKept) {
    ToMenu();
    OpenGate();
    // A desktop landscape canvas 480 wide: tabs 9 % of it, 1.98 times wider than high.
    EXPECT_FLOAT_EQ(menu->wTab, 480.0f * 9.0f / 100.0f);
    EXPECT_FLOAT_EQ(menu->hTab, menu->wTab / 1.98f);
    // Kept as a copy, because the static is read again after the turn to portrait.
    const float banner = UIMenuHouses::hBannerBlue;
    EXPECT_FLOAT_EQ(banner, menu->hTab * 0.9f);
    // Neighbouring tabs are 1.1 widths apart, the middle one at 0.
    EXPECT_FLOAT_EQ(menu->tabProfile->anchoredPosition().x, -1.1f * menu->wTab);
    EXPECT_FLOAT_EQ(menu->tabProgress->anchoredPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(menu->tabAccount->anchoredPosition().x, 1.1f * menu->wTab);
    Tap(gate->buttonExit.get());
    RunSeconds(0.6f);
    // Portrait, 360 wide: 30 % and over 1.9; the banner's height stays.
    Screen::SetResolution(600, 800);
    Frames(2);
    OpenGate();
    // 360 gives tabs 108 wide and about 56.8 high. A banner worked out again from them would be
    // about 51.2, so the check against the first height tells the two cases apart.
    EXPECT_FLOAT_EQ(menu->wTab, 360.0f * 30.0f / 100.0f);
    EXPECT_FLOAT_EQ(menu->hTab, menu->wTab / 1.9f);
    EXPECT_FLOAT_EQ(UIMenuHouses::hBannerBlue, banner);
    EXPECT_FLOAT_EQ(menu->bannerBlue->sizeDelta().x, 360.0f);
    EXPECT_FLOAT_EQ(menu->tabAccount->sizeDelta().y, menu->hTab);
}

}  // namespace
