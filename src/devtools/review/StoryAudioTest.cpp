/*
 * Flattens one story's script in one language into a list of items and steps through it, showing
 * and playing each. Start wires the widgets and calls LoadStory, which rebuilds the list and hands
 * over to LoadItem; that updates the texts and buttons and plays the clip. Next and Prev move
 * audioIndex and call LoadItem again. Marked items are copied into a report grouped by story,
 * which stays as it is when another story or language is loaded.
 */
#include "devtools/review/StoryAudioTest.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/ObjectCopy.h"

#include "rewards/stories/StoryScript.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(StoryAudioTest);

void StoryAudioTest::Start() {
    Ref<StoryAudioTest> self(this);
    // Shared by both drop-downs. The index passed in is ignored because LoadStory asks Story() and
    // Language(), which read the current values themselves.
    auto reload = [self](int) {
        if (self) self->LoadStory();
    };
    if (storyDropdown) {
        storyDropdown->ClearOptions();
        storyDropdown->AddOptions(stories);
        storyDropdown->onValueChanged.AddListener(reload);
    }
    if (langDropdown) {
        // Options the scene has already added are kept; adding them again would show each language
        // twice.
        if (langDropdown->options.empty()) langDropdown->AddOptions(LANGUAGES);
        langDropdown->onValueChanged.AddListener(reload);
    }
    if (nextButton)
        nextButton->onClick.AddListener([self] {
            if (self) self->Next();
        });
    if (prevButton)
        prevButton->onClick.AddListener([self] {
            if (self) self->Prev();
        });
    if (playButton)
        playButton->onClick.AddListener([self] {
            if (self) self->Play();
        });
    LoadStory();
}

// Without a drop-down this is the first story. An index outside the list gives an empty name
// instead of reading past the end.
std::string StoryAudioTest::Story() const {
    const int i = storyDropdown ? storyDropdown->value() : 0;
    return i >= 0 && i < static_cast<int>(stories.size()) ? stories[static_cast<size_t>(i)] : std::string();
}

// Comes from the option's text, so the labels in the drop-down are also the language part of the
// script and sound paths.
std::string StoryAudioTest::Language() const {
    if (!langDropdown || langDropdown->options.empty()) return LANGUAGES.front();
    const int i = std::clamp(langDropdown->value(), 0, static_cast<int>(langDropdown->options.size()) - 1);
    return langDropdown->options[static_cast<size_t>(i)].text;
}

void StoryAudioTest::LoadStory() {
    // Index and list are reset before anything can fail, so an unreadable script leaves an empty
    // list and LoadItem shows "0/0".
    audioIndex = 0;
    items.clear();
    const std::string path = STORIES_FOLDER + Story() + "/Script/script_" + Language();
    auto file = Resources::LoadText(path);
    // Logged as it stands when the file is absent; otherwise StoryScript::Read is given the string
    // for its own message.
    std::string error = "missing";
    std::optional<StoryScript::Script> script = file ? StoryScript::Read(file->text, &error) : std::nullopt;
    if (!script) {
        Debug::LogError("[StoryAudioTest] " + path + ": " + error);
        LoadItem();
        return;
    }
    // All the page texts are joined and lowered once, so each keyword can be looked up in the
    // whole story regardless of case.
    std::string pages;
    for (const auto& chapter : script->chapters)
        for (const auto& page : chapter.pages) pages += page.text + "\n";
    pages = UnicodeText::ToLower(pages);
    // A plain substring search: "cat" also counts as used where a page has "catalog". The flag is
    // set only when the word is found nowhere.
    for (const auto& word : script->keywords)
        items.emplace_back(word.id, word.word, pages.find(UnicodeText::ToLower(word.word)) == std::string::npos);
    for (const auto& chapter : script->chapters) {
        for (const auto& question : chapter.questions) {
            if (question.type == "simple" || question.type == "multi") {
                if (const auto* q = question.text()) {
                    items.emplace_back(q->audioId, q->text, false);
                    for (const auto& option : q->options) items.emplace_back(option.audioId, option.text, false);
                }
            } else if (question.type == "ordering") {
                // An ordering question adds its options but no item for the question itself,
                // unlike the simple and multi types above.
                if (const auto* q = question.ordering())
                    for (const auto& option : q->options) items.emplace_back(option.audioId, option.text, false);
            }
        }
    }
    for (const auto& chapter : script->chapters)
        for (const auto& page : chapter.pages) items.emplace_back(page.id, page.text, false);
    LoadItem();
}

void StoryAudioTest::LoadItem() {
    const int count = static_cast<int>(items.size());
    if (count == 0) {
        if (infoText) infoText->text = "0/0";
        if (buttonText) buttonText->text = "";
        if (nextButton) nextButton->interactable = false;
        if (prevButton) prevButton->interactable = false;
        return;
    }
    audioIndex = std::clamp(audioIndex, 0, count - 1);
    const KItem& item = items[static_cast<size_t>(audioIndex)];
    const Color colour = item.hasProblem ? PROBLEM : FINE;
    if (infoText) {
        infoText->text = std::to_string(audioIndex + 1) + "/" + std::to_string(count) + " " + item.audioId +
                         (item.hasProblem ? " (not used)" : "");
        infoText->color = colour;
    }
    if (buttonText) {
        buttonText->text = item.text;
        buttonText->color = colour;
    }
    // With 3 items, index 0 enables next alone, index 1 both buttons and index 2 previous alone.
    if (nextButton) nextButton->interactable = audioIndex < count - 1;
    if (prevButton) prevButton->interactable = audioIndex > 0;
    Play();
}

// Runs on each item load and again from the play button. The path joins story, language and audio
// id, so it follows whatever the drop-downs hold at that moment.
void StoryAudioTest::Play() {
    if (items.empty() || !audioSource) return;
    const KItem& item = items[static_cast<size_t>(audioIndex)];
    const std::string path = STORIES_FOLDER + Story() + "/" + Language() + "/Sounds/" + item.audioId;
    AudioClipPtr clip = LoadAudioClip(path);
    if (!clip) {
        Debug::LogWarning("[StoryAudioTest] no clip " + path);
        // Stops the previous item's clip, which would otherwise go on sounding under the new
        // item's text.
        audioSource->Stop();
        return;
    }
    audioSource->clip = clip;
    audioSource->Play();
}

void StoryAudioTest::Next() {
    // Also covers an empty list, where 0 + 1 >= 0 returns before the index moves.
    if (audioIndex + 1 >= static_cast<int>(items.size())) return;
    ++audioIndex;
    LoadItem();
}

void StoryAudioTest::Prev() {
    if (audioIndex <= 0) return;
    --audioIndex;
    LoadItem();
}

void StoryAudioTest::Mark() {
    if (items.empty()) return;
    const std::string story = Story();
    // The report is a vector searched by name, not a map, which keeps the stories in the order
    // they were first marked.
    auto it = std::find_if(report.begin(), report.end(), [&](const auto& r) { return r.first == story; });
    if (it == report.end()) it = report.insert(report.end(), {story, {}});
    // Stored as a copy, so it outlasts the items.clear() of the next load. Marking the same item
    // twice lists it twice.
    it->second.push_back(items[static_cast<size_t>(audioIndex)]);
    RefreshReport();
}

// Gives a line with the story's name, then one line per marked item with its audio id, a tab and
// its text.
std::string StoryAudioTest::ReportText() const {
    std::string out;
    for (const auto& [story, marked] : report) {
        out += story + "\n";
        for (const KItem& item : marked) out += item.audioId + "\t" + item.text + "\n";
    }
    return out;
}

void StoryAudioTest::RefreshReport() {
    if (!marking) return;
    // The field keeps no tabs: it shows each as spaces.
    std::string shown;
    for (char c : ReportText()) shown += c == '\t' ? std::string("    ") : std::string(1, c);
    marking->SetTextWithoutNotify(shown);
}

void StoryAudioTest::ReportCopy() {
    // The report itself: the field shows it but drops the tabs.
    const std::string text = ReportText();
    Clipboard::SetText(text);
}

void StoryAudioTest::ClearReport() {
    // Drops the marks of every story, not just the one on screen.
    report.clear();
    RefreshReport();
}

}  // namespace vandoria
