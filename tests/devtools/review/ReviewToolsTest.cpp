// The two review tools on the scenes their builders make: the Arabic table beside the English
// one, its report, and the stories' voice items.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/core/FileIO.h"
#include "engine/platform/Application.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "core/text/ArabicShaper.h"
#include "devtools/DevScenes.h"
#include "devtools/review/ArabTestScene.h"
#include "devtools/review/StoryAudioTest.h"
#include "support/UITestSupport.h"

namespace devtoolstest {

using namespace engine;
using namespace vandoria;
namespace {

// Each test opens a review scene by name, finds its component there and drives it through its
// widgets or public fields. The constructor sets the window size and registers the scenes first,
// because Open can load just what has been registered.
class ReviewToolsTest : public uitest::UITest {
protected:
    ReviewToolsTest() {
        Screen::SetResolution(1280, 800);
        RegisterDevScenes();
    }
    void Open(const std::string& scene) {
        SceneManager::LoadScene(scene);
        Frames(2);
    }
    // This overload hides the base class's Tap, hence the qualified call. The touch goes to the
    // centre of the button's rectangle instead of calling its handler, so a button that is
    // switched off or off the screen fails the test.
    void Tap(Button* button) { UITest::Tap(0, button->GetComponent<RectTransform>()->GetScreenRect().center()); }
};

// Expected texts must be shaped with the tool's own choices, no diacritics and Western digits.
// Other options would break the comparison for entries that contain marks or numbers.
std::string Shaped(const std::string& arabic) {
    ArabicShaper::Options o;
    o.showDiacritics = false;
    o.hinduDigits = false;
    return ArabicShaper::Shape(arabic, o);
}

TEST_F(ReviewToolsTest, ArabicEntriesShowBesideTheirEnglishPairKeptInsideTheSection) {
    Open("ArabTestScene");
    auto* review = FindObjectOfType<ArabTestScene>();
    ASSERT_TRUE(review);
    ASSERT_EQ(review->all.size(), 6u);
    EXPECT_EQ(review->uiDropi18->options.at(0).text, "UI");
    EXPECT_EQ(review->uiDropi18->options.at(5).text, "Pet Catalog");
    // The binding refers into review->all, so key and arabic stay valid only while that list is
    // not replaced.
    const auto& [key, arabic] = review->all[0].entries.at(0);
    EXPECT_EQ(review->uiTextRef->text, "Ref: " + key);
    EXPECT_EQ(review->uiTextCurrent->text, "<color=grey>" + review->allEN[0].entries.at(0).second +
                                               "</color>\n<color=blue>" + Shaped(arabic) + "</color>");
    const std::string count = std::to_string(review->all[0].entries.size());
    EXPECT_EQ(review->uiTextPage->text, "1/" + count);
    // Stepping back from the first entry must stay there. If the tool wrapped round, the page
    // would read count/count.
    Tap(review->uiBtnPrev.get());
    EXPECT_EQ(review->uiTextPage->text, "1/" + count) << "kept at the first entry";
    Tap(review->uiBtnNext.get());
    EXPECT_EQ(review->uiTextPage->text, "2/" + count);

    // The last section, chosen from the drop-down, walked past its end.
    review->uiDropi18->SetValue(5);
    const size_t pets = review->all[5].entries.size();
    EXPECT_EQ(review->uiTextPage->text, "1/" + std::to_string(pets));
    // Two taps more than there are entries. With 10 entries, 9 of the 12 taps lead from 1/10 to
    // 10/10 and the last three must change nothing.
    for (size_t i = 0; i < pets + 2; ++i) Tap(review->uiBtnNext.get());
    EXPECT_EQ(review->uiTextPage->text, std::to_string(pets) + "/" + std::to_string(pets));
}

TEST_F(ReviewToolsTest, ShowPairsByPositionWithWesternDigitsAndAShorterEnglishSection) {
    Open("ArabTestScene");
    auto* review = FindObjectOfType<ArabTestScene>();
    ASSERT_TRUE(review);
    const std::string arabic3 = "\xD8\xA7\xD9\x84\xD9\x85\xD8\xB3\xD8\xAA\xD9\x88\xD9\x89 3";  // "level 3"
    const std::string marked = "\xD9\x86\xD9\x8E\xD8\xB9\xD9\x8E\xD9\x85";                     // with harakat
    // Both tables are replaced together because sections and entries are paired by index. The
    // Arabic section has three entries and the English one two, so the entry at index 2 has no
    // partner.
    review->all = {{"UI", {{"a", arabic3}, {"b", marked}, {"c", "x"}}}};
    review->allEN = {{"UI", {{"a", "Level 3"}, {"b", "Yes"}}}};
    // Called directly so that the tool shows section 0 from the lists just put in, starting at its
    // first entry.
    review->DropdownValueChanged(0);
    EXPECT_NE(review->uiTextCurrent->text.find("3"), std::string::npos) << "Western digits";
    EXPECT_EQ(review->uiTextCurrent->text.find("\xD9\xA3"), std::string::npos) << "no Arabic-Indic three";
    // The argument is a step, not an index: from 1/3, two calls with 1 end at 3/3.
    review->Show(1);
    EXPECT_EQ(review->uiTextCurrent->text.find("\xD9\x8E"), std::string::npos) << "no diacritics";
    review->Show(1);
    // A missing English entry leaves the grey part empty and the Arabic line still appears. The
    // lone "x" comes through the shaper unchanged.
    EXPECT_EQ(review->uiTextCurrent->text, "<color=grey></color>\n<color=blue>x</color>")
        << "no English entry at that position";
    EXPECT_EQ(review->uiTextRef->text, "Ref: c");
    EXPECT_EQ(review->uiTextPage->text, "3/3");
}

TEST_F(ReviewToolsTest, PendingTextsAreTheLatinOnes) {
    // One character outside the accepted set makes a whole text not pending, and the empty text
    // has none, so it counts as pending. The third case runs through the consecutive ASCII codes
    // 0x24 to 0x2B; the dash, 0x2D, lies outside that range and is refused.
    const struct {
        const char* text;
        bool pending;
    } cases[] = {
        {"Play again", true},
        {"Level 3, part 2. Go_on", true},
        {"$%&'()*+", true},
        {"tab\there\nnew line", true},
        {"", true},
        {"\xD9\x86\xD8\xB9\xD9\x85", false},  // Arabic
        {"Hola \xC2\xA1", false},             // an inverted exclamation mark
        {"a-b", false},                       // the dash only bounds the range
        {"why?", false},
        {"50/50", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ArabTestScene::IsPending(c.text), c.pending) << c.text;
}

TEST_F(ReviewToolsTest, ReportEscapesKeysAndTextsAndListsOnlyPendingsWhenAsked) {
    Open("ArabTestScene");
    auto* review = FindObjectOfType<ArabTestScene>();
    ASSERT_TRUE(review);
    // Between them the keys and texts hold the five characters that HTML needs escaped: <, >, &,
    // the double quote and the apostrophe. "Words" is empty on purpose, to show that a section
    // without entries still gets its rule.
    review->all = {{"UI", {{"<b>", "Tom & Jerry"}, {"q", "say \"hi\" 'now'"}, {"ui_yes", "\xD9\x86\xD8\xB9\xD9\x85"}}},
                   {"Words", {}}};
    // The time is passed in as text, so the heading can be compared exactly.
    const std::string full = review->BuildReport(ArabTestScene::REPORT_TYPE::Full, "2026-12-28 10:00:00");
    EXPECT_NE(full.find("<meta charset=\"UTF-8\">"), std::string::npos);
    EXPECT_NE(full.find("<h1>Generated 2026-12-28 10:00:00</h1>"), std::string::npos);
    EXPECT_NE(full.find("border-collapse: collapse"), std::string::npos);
    EXPECT_NE(full.find("padding: 4px"), std::string::npos);
    EXPECT_NE(full.find("<td width=\"50%\">&lt;b&gt;</td>"), std::string::npos);
    EXPECT_NE(full.find("Tom &amp; Jerry"), std::string::npos);
    EXPECT_NE(full.find("say &quot;hi&quot; &#39;now&#39;"), std::string::npos);
    // This holds as long as the report's own markup has no b element; a raw tag could then come
    // just from the unescaped key.
    EXPECT_EQ(full.find("<b>"), std::string::npos);
    // The report carries the Arabic bytes as they stand in the table, unshaped, with the direction
    // set on the cell. Shaping is for the on-screen text.
    EXPECT_NE(full.find("dir=\"rtl\" lang=\"ar\">\xD9\x86\xD8\xB9\xD9\x85"), std::string::npos);
    size_t rules = 0;
    for (size_t at = full.find("<hr/>"); at != std::string::npos; at = full.find("<hr/>", at + 1)) ++rules;
    EXPECT_EQ(rules, 2u) << "one rule per section";
    const std::string pendings = review->BuildReport(ArabTestScene::REPORT_TYPE::Pendings, "now");
    // The Arabic text of ui_yes is not pending, so its row is dropped, while the Latin text under
    // the first key keeps its row.
    EXPECT_EQ(pendings.find("ui_yes"), std::string::npos);
    EXPECT_NE(pendings.find("&lt;b&gt;"), std::string::npos);

    const std::string path = review->WriteReport(ArabTestScene::REPORT_TYPE::Pendings);
    EXPECT_EQ(path, Application::persistentDataPath() + "/i18_arabic_app_Pendings.html");
    // rfind with position 0 tests for a prefix. If the file is missing, value_or gives an empty
    // string and the check fails instead of reading an empty optional.
    EXPECT_EQ(ReadFile(path).value_or("").rfind("<!DOCTYPE html>", 0), 0u);
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(Application::openedURLs().empty());
    EXPECT_EQ(Application::openedURLs().back(), "file://" + path);
}

// A story of the fixture folder: a keyword no page says, every question form, two pages.
const char* SCRIPT = R"({
  "keywords": {"wheels": "Wheels", "moon": "moon"},
  "chapters": [
    {"pages": [{"title": true, "text": "My Skateboard", "id": "p0", "image": "i0"},
               {"text": "Four WHEELS roll.", "id": "p1", "image": "i1"}],
     "questions": [
       {"setid": 1, "type": "text", "data": {"text": "Simple?", "audioId": "q1",
         "options": [{"text": "Yes", "correct": true, "audioId": "q1_a"}, {"text": "No", "audioId": "q1_b"}]}},
       {"setid": 2, "type": "text", "data": {"text": "Multi?", "audioId": "q2",
         "options": [{"text": "A", "correct": true, "audioId": "q2_a"}, {"text": "B", "correct": true, "audioId": "q2_b"}]}},
       {"setid": 3, "type": "image", "data": {"random": false,
         "options": [{"imageId": "img", "correct": true, "audioId": "q3_a"}]}},
       {"setid": 4, "type": "ordering", "data": {
         "options": [{"text": "First", "audioId": "q4_1"}, {"text": "Then", "audioId": "q4_2"}]}}]},
    {"pages": [{"text": "The end.", "id": "p2", "image": "i2"}], "questions": []}]
})";

TEST_F(ReviewToolsTest, StoryItemsComeKeywordsFirstThenQuestionsThenPages) {
    const std::string root = data.path() + "/resources";
    const std::string folder = root + "/AssetBundle/Stories/K_INTER_My_Pink_Skateboard/Script";
    // The folder and file names must match what the tool looks up for its first story in English.
    // The script is written and the root set before the scene opens, so the tool finds them
    // whenever it loads.
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(WriteFileAtomic(folder + "/script_EN.json", SCRIPT));
    Resources::SetRoot(root);

    Open("StoryAudioTest");
    auto* review = FindObjectOfType<StoryAudioTest>();
    ASSERT_TRUE(review);
    EXPECT_EQ(review->storyDropdown->options.size(), 8u);
    review->langDropdown->SetValue(1);  // EN
    std::vector<std::string> order;
    for (const auto& item : review->items) order.push_back(item.audioId);
    // Keywords keep the order of the file: sorted by name, moon would come before wheels. A
    // question gives its own id and then its options' ids; the ordering question has no id of its
    // own, and the image question gives nothing although its option has one. Pages of both
    // chapters come last: 2 + 8 + 3 = 13 items.
    EXPECT_EQ(order, (std::vector<std::string>{"wheels", "moon", "q1", "q1_a", "q1_b", "q2", "q2_a", "q2_b", "q4_1",
                                               "q4_2", "p0", "p1", "p2"}));
    // The keyword "wheels" matches "WHEELS" on page p1, whereas "moon" stands on no page and is
    // marked as a problem.
    EXPECT_FALSE(review->items[0].hasProblem) << "found whatever its letter case";
    EXPECT_TRUE(review->items[1].hasProblem);
    EXPECT_EQ(review->infoText->text, "1/13 wheels");
    EXPECT_EQ(review->infoText->color, StoryAudioTest::FINE);
    EXPECT_FALSE(review->prevButton->interactable);

    Tap(review->nextButton.get());
    EXPECT_EQ(review->infoText->text, "2/13 moon (not used)");
    EXPECT_EQ(review->infoText->color, StoryAudioTest::PROBLEM);
    EXPECT_EQ(review->buttonText->text, "moon");
    EXPECT_EQ(review->buttonText->color, StoryAudioTest::PROBLEM);
    EXPECT_TRUE(review->prevButton->interactable);

    // The marked item goes into the report, which is copied and cleared.
    Tap(GameObject::Find("ButtonMark")->GetComponent<Button>());
    // The report has the story's name on the first line, then a line with id, tab and text for the
    // marked item. The field shows four spaces in place of the tab, but the clipboard must receive
    // the tab.
    const std::string expected = "K_INTER_My_Pink_Skateboard\nmoon\tmoon\n";
    EXPECT_EQ(review->ReportText(), expected);
    EXPECT_EQ(review->marking->text(), "K_INTER_My_Pink_Skateboard\nmoon    moon\n") << "shown in the field";
    Tap(GameObject::Find("ButtonCopy")->GetComponent<Button>());
    EXPECT_EQ(Clipboard::GetText(), expected);
    Tap(GameObject::Find("ButtonClear")->GetComponent<Button>());
    EXPECT_EQ(review->marking->text(), "");

    // From 2/13, eleven taps reach the last item and the other nine land on a button that is no
    // longer interactable.
    for (int i = 0; i < 20; ++i) Tap(review->nextButton.get());
    EXPECT_EQ(review->infoText->text, "13/13 p2");
    EXPECT_FALSE(review->nextButton->interactable);
}

}  // namespace
}  // namespace devtoolstest
