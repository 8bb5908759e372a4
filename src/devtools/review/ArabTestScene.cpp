/*
 * Pages through the Arabic and English text tables side by side and can export the Arabic one as
 * an HTML page. Start reads both tables into section lists of the same length and order, so one
 * index picks the matching section in each. The drop-down sets that index and goes back to the
 * first entry; the buttons move the entry index through Show, which redraws from the stored
 * indexes. The report uses the texts as read from the table, not the shaped form drawn on screen.
 */
#include "devtools/review/ArabTestScene.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <regex>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/platform/Application.h"
#include "engine/scene/ObjectCopy.h"

#include "core/text/ArabicShaper.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(ArabTestScene);

namespace {

// The table's file section behind each name the review shows.
const std::pair<const char*, const char*> SECTIONS[] = {
    {"UI", "textUI"},       {"Companion", "textCompanion"},           {"Activities", "textActivities"},
    {"Words", "textWords"}, {"Name Character", "textNameCharacters"}, {"Pet Catalog", "textPetsCatalog"},
};

std::string Now() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&t, &local);
    char out[32];
    // The format gives 19 characters plus the terminator, well within the 32 bytes.
    std::strftime(out, sizeof out, "%Y-%m-%d %H:%M:%S", &local);
    return out;
}

}  // namespace

std::string ArabTestScene::ReportTypeName(REPORT_TYPE type) {
    switch (type) {
        case REPORT_TYPE::Full: return "Full";
        case REPORT_TYPE::Pendings: return "Pendings";
        default: return "None";
    }
}

// Returns one section per row of SECTIONS whatever the file holds. A missing or malformed table is
// logged and gives six empty sections, so the drop-down and the indexes still line up.
std::vector<ArabTestScene::Section> ArabTestScene::ReadSections(const std::string& table) {
    std::vector<Section> out;
    auto file = Resources::LoadText("I18N/" + table);
    // The ordered type keeps the file's key order, on which pairing the languages by position
    // rests. With exceptions turned off, malformed JSON gives a value that fails is_object()
    // instead of throwing.
    const auto json = file ? nlohmann::ordered_json::parse(file->text, nullptr, false) : nlohmann::ordered_json();
    if (!file || !json.is_object()) Debug::LogError("[ArabTestScene] text table not readable: " + table);
    for (const auto& [name, key] : SECTIONS) {
        Section section{name, {}};
        if (json.is_object() && json.contains(key)) {
            // The section is an array whose first object holds the texts.
            const auto& holder = json[key];
            // An empty array or a section written as a plain object falls back to the holder
            // itself; the is_object() check then takes the object and passes over the empty array.
            const auto* texts = holder.is_array() && !holder.empty() ? &holder[0] : &holder;
            if (texts->is_object())
                for (const auto& [k, v] : texts->items())
                    if (v.is_string()) section.entries.emplace_back(k, v.get<std::string>());
        }
        out.push_back(std::move(section));
    }
    return out;
}

void ArabTestScene::Awake() {
    // The listeners capture this Ref rather than the raw pointer and test it before each call.
    Ref<ArabTestScene> self(this);
    if (uiBtnPrev)
        uiBtnPrev->onClick.AddListener([self] {
            if (self) self->Show(-1);
        });
    if (uiBtnNext)
        uiBtnNext->onClick.AddListener([self] {
            if (self) self->Show(1);
        });
    if (uiDropi18)
        uiDropi18->onValueChanged.AddListener([self](int v) {
            if (self) self->DropdownValueChanged(v);
        });
}

void ArabTestScene::Start() {
    all = ReadSections(ARABIC_TABLE);
    allEN = ReadSections(ENGLISH_TABLE);
    if (uiDropi18) {
        uiDropi18->ClearOptions();
        std::vector<std::string> names;
        for (const Section& s : all) names.push_back(s.name);
        uiDropi18->AddOptions(names);
        // Set without notifying because the direct call below does the first refresh, which also
        // has to happen when there is no drop-down.
        uiDropi18->SetValueWithoutNotify(0);
    }
    DropdownValueChanged(0);
    if (reportToExport != REPORT_TYPE::None) WriteReport(reportToExport);
}

void ArabTestScene::DropdownValueChanged(int value) {
    // With six sections, 9 becomes 5 and -1 becomes 0. The inner max keeps the upper bound at 0
    // for an empty list, since clamp needs a low bound no greater than the high one.
    current = std::clamp(value, 0, std::max(0, static_cast<int>(all.size()) - 1));
    currentEN = current;
    currentIndex = 0;
    Show(0);
}

void ArabTestScene::Show(int dir) {
    static const Section kEmpty;
    const Section& ar = current < static_cast<int>(all.size()) ? all[current] : kEmpty;
    const Section& en = currentEN < static_cast<int>(allEN.size()) ? allEN[currentEN] : kEmpty;
    const int count = static_cast<int>(ar.entries.size());
    // Stops at the ends instead of wrapping: with 10 entries, index 9 plus 1 stays 9. A `dir` of 0
    // redraws the same entry.
    currentIndex = std::clamp(currentIndex + dir, 0, std::max(0, count - 1));
    if (count == 0) {
        if (uiTextCurrent) uiTextCurrent->text = "";
        if (uiTextRef) uiTextRef->text = "Ref: ";
        if (uiTextPage) uiTextPage->text = "0/0";
        return;
    }
    const auto& [key, arabic] = ar.entries[static_cast<size_t>(currentIndex)];
    // Paired by position; a shorter English section has nothing at the end.
    const std::string english =
        currentIndex < static_cast<int>(en.entries.size()) ? en.entries[static_cast<size_t>(currentIndex)].second : "";
    ArabicShaper::Options shaping;
    shaping.showDiacritics = false;
    shaping.hinduDigits = false;
    if (uiTextCurrent)
        uiTextCurrent->text =
            "<color=grey>" + english + "</color>\n<color=blue>" + ArabicShaper::Shape(arabic, shaping) + "</color>";
    if (uiTextRef) uiTextRef->text = "Ref: " + key;
    if (uiTextPage) uiTextPage->text = std::to_string(currentIndex + 1) + "/" + std::to_string(count);
}

bool ArabTestScene::IsPending(const std::string& text) {
    static const std::regex pattern(PENDING_PATTERN);
    // The whole text has to match, so a single character outside the set makes it not pending:
    // "Hello, 5" is listed, "Hello!" is not. An empty text matches and is listed too.
    return std::regex_match(text, pattern);
}

std::string ArabTestScene::EscapeHtml(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    // Each input byte is handled once, so the ampersand of an entity just written is not escaped
    // again. The bytes of multi-byte UTF-8 letters match no case and pass through whole.
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// Takes the time as text instead of reading the clock, so the same sections and heading give the
// same page. A section whose rows are all filtered out still gets its empty table.
std::string ArabTestScene::BuildReport(REPORT_TYPE type, const std::string& generated) const {
    std::string html =
        "<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"UTF-8\">\n<style>\n"
        "body { font-size: 16px; }\n"
        "tr { background-color: #ffffff; }\n"
        "tr:hover { background-color: #ffff00; }\n"
        "table { border-collapse: collapse; }\n"
        "td { padding: 4px; }\n"
        "</style>\n</head>\n<body>\n";
    html += "<h1>Generated " + EscapeHtml(generated) + "</h1>\n";
    for (const Section& section : all) {
        html += "<hr/>\n<table border=\"1\" width=\"100%\">\n";
        for (const auto& [key, text] : section.entries) {
            if (type == REPORT_TYPE::Pendings && !IsPending(text)) continue;
            html += "<tr><td width=\"50%\">" + EscapeHtml(key) + "</td><td width=\"50%\" dir=\"rtl\" lang=\"ar\">" +
                    EscapeHtml(text) + "</td></tr>\n";
        }
        html += "</table>\n";
    }
    html += "</body>\n</html>\n";
    return html;
}

std::string ArabTestScene::WriteReport(REPORT_TYPE type) const {
    const std::string path = Application::persistentDataPath() + "/i18_arabic_app_" + ReportTypeName(type) + ".html";
    std::string error;
    // The page is opened only after the write succeeds, so a failure returns early with an empty
    // path.
    if (!WriteFileAtomic(path, BuildReport(type, Now()), &error)) {
        Debug::LogError("[ArabTestScene] report not written: " + error);
        return {};
    }
    Application::OpenURL("file://" + path);
    return path;
}

}  // namespace vandoria
