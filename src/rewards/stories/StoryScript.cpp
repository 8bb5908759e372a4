/*
 * Turns the text of a story script into records the player can use, in three steps run by Load.
 * Read parses the text, and the Parse methods of the keyword list and the questions deal with the
 * forms a plain field mapping can't express. Check then refuses a script that breaks one of the
 * player's rules, and Derive changes the accepted script in place, adding the picture question,
 * numbers, question sets and keyword order. There is no shared state: everything travels in the
 * Script, and a failure is passed on as a reason in text.
 */
#include "rewards/stories/StoryScript.h"

#include <algorithm>

#include "engine/core/Debug.h"

#include "util/text/UnicodeText.h"
#include "util/text/Utf16.h"

namespace vandoria {

using Node = NotSoSimpleJSON::Node;

namespace {

template <class T>
T Body(const Node& json) {
    // A missing or unreadable "data" gives an empty T, so the question still gets its record and
    // parsing goes on.
    auto it = json.find("data");
    if (it == json.end()) return T{};
    return NotSoSimpleJSON::Parse<T>(*it).value_or(T{});
}

}  // namespace

// Replaces the present content of the list. Anything but a JSON object leaves it empty and still
// succeeds, so a script may go without keywords.
bool StoryScript::WordList::Parse(const Node& json, std::string&) {
    clear();
    if (!json.is_object()) return true;
    for (auto it = json.begin(); it != json.end(); ++it) {
        Word w;
        w.id = it.key();
        w.word = NotSoSimpleJSON::AsText(it.value());
        // The key "*sun" is stored as id "sun" with descriptive false, while "sun" keeps the
        // default true.
        if (!w.id.empty() && w.id[0] == '*') {
            w.id.erase(0, 1);
            w.descriptive = false;
        }
        push_back(std::move(w));
    }
    return true;
}

// Fills `data` and settles `type`, which the rest of the code relies on. In the JSON only "text",
// "image" and "ordering" are accepted, or no type at all for the older flat form. "simple" and
// "multi" are results of the reading, and finding them in the text is an error. Without a "setid"
// the question stays in set 0.
bool StoryScript::Question2::Parse(const Node& json, std::string& error) {
    if (auto it = json.find("setid"); it != json.end()) setid = NotSoSimpleJSON::AsInt(*it);
    if (auto it = json.find("type"); it != json.end()) type = NotSoSimpleJSON::AsText(*it);
    if (type.empty()) {
        engine::Debug::LogWarning("<story> - Question uses a deprecated format");
        TextQuestion q;
        // In the flat form "answer" holds the key of the right option. When it is missing or names
        // no option, none is marked correct and Check later refuses the question.
        const std::string answer = json.contains("answer") ? NotSoSimpleJSON::AsText(json["answer"]) : std::string();
        if (auto it = json.find("id"); it != json.end()) q.audioId = NotSoSimpleJSON::AsText(*it);
        if (auto it = json.find("text"); it != json.end()) q.text = NotSoSimpleJSON::AsText(*it);
        if (auto it = json.find("options"); it != json.end() && it->is_object()) {
            for (auto o = it->begin(); o != it->end(); ++o) {
                TextQuestion::Option option;
                option.audioId = o.key();
                option.text = NotSoSimpleJSON::AsText(o.value());
                option.correct = o.key() == answer;
                q.options.push_back(std::move(option));
            }
        }
        data = std::move(q);
        type = "simple";
    } else if (type == "text") {
        TextQuestion q = Body<TextQuestion>(json);
        // Counted before `q` is moved into `data`. Exactly one right option makes the question
        // "simple"; any other count, 0 included, makes it "multi".
        const auto right = std::ranges::count_if(q.options, [](const auto& o) { return o.correct; });
        type = right == 1 ? "simple" : "multi";
        data = std::move(q);
    } else if (type == "image") {
        data = Body<ImageQuestion>(json);
    } else if (type == "ordering") {
        data = Body<OrderingQuestion>(json);
    } else {
        error = "error parsing file, type unsuported: " + type;
        return false;
    }
    return true;
}

int StoryScript::Length(const std::string& s) { return static_cast<int>(Utf16::Length(s)); }

std::optional<StoryScript::Script> StoryScript::Read(const std::string& text, std::string* error) {
    std::string why;
    std::optional<Script> s = NotSoSimpleJSON::Parse<Script>(text, &why);
    // `error` is written only on failure, with a general reason when the parser gave none.
    if (!s && error) *error = why.empty() ? "not a story script" : why;
    return s;
}

// Expects a script that Derive has not touched yet: it reckons with the picture question that is
// still to be added. Stops at the first broken rule and returns its reason, with chapters numbered
// from 0.
std::optional<std::string> StoryScript::Check(const Script& s, const LoadOptions& options) {
    const int L = static_cast<int>(s.chapters.size());
    if (L == 0) return std::string("the script has no chapters");
    if (options.addImageQuestion && L < 2) return std::string("the picture question needs a chapter before the ending");
    for (int c = 0; c < L; ++c) {
        const Chapter& ch = s.chapters[c];
        const std::string where = "chapter " + std::to_string(c);
        if (ch.pages.empty()) return where + " has no pages";
        // The picture question goes to the last chapter but one, so that chapter may come without
        // questions of its own. With 4 chapters, chapter 2 is excused this way, chapter 3 is the
        // ending and needs none, and chapters 0 and 1 must have at least one.
        const bool appended = options.addImageQuestion && c == L - 2;
        if (c < L - 1 && ch.questions.empty() && !appended) return where + " has no questions";
        for (const Question2& q : ch.questions) {
            // Index 0 is the empty alternative of the variant, the state of a question no branch
            // of Parse has filled.
            if (q.data.index() == 0) return where + " has a question that is not a record";
            if (q.type == "simple") {
                const TextQuestion* t = q.text();
                if (!t || std::ranges::none_of(t->options, [](const auto& o) { return o.correct; }))
                    return where + " has a question whose answer names no option";
            } else if (q.type == "ordering") {
                const OrderingQuestion* o = q.ordering();
                const int n = o ? static_cast<int>(o->options.size()) : 0;
                // A list that fills the slots exactly passes: with 6 slots, 6 events are accepted
                // and 7 refused.
                if (n > options.orderingSlots)
                    return where + " orders " + std::to_string(n) + " events, more than the " +
                           std::to_string(options.orderingSlots) + " slots";
            }
        }
    }
    return std::nullopt;
}

// To be run once per script, since each run with the picture question enabled appends another one.
// The order of steps matters: the picture question must be in place before the numbering and
// grouping, or it would have no number and belong to no set.
StoryScript::Derived StoryScript::Derive(Script& s, const LoadOptions& options) {
    Derived d;
    // 1. The positions start at 0 (the player's own state).
    // 2. The picture question closes the chapter before the ending.
    const int L = static_cast<int>(s.chapters.size());
    // The test on L also keeps the index L - 2 from going below 0.
    if (options.addImageQuestion && L >= 2) {
        Question2 q;
        q.type = "image";
        q.setid = IMAGE_SET_ID;
        ImageQuestion body;
        body.random = true;
        q.data = std::move(body);
        s.chapters[L - 2].questions.push_back(std::move(q));
    }
    // 3. The longest page and the page count.
    for (const Chapter& ch : s.chapters) {
        for (const Page& p : ch.pages) d.maxtTextLength = std::max(d.maxtTextLength, Length(p.text));
        d.totalPages += static_cast<int>(ch.pages.size());
    }
    // 4. Sets by first appearance within a chapter; numbers across the whole script.
    int number = 0;
    // Numbers run on from chapter to chapter, while sets start afresh in each. If chapter 0 has
    // set ids 3, 5, 3, its questions get 0, 1, 2 and its sets hold {0, 2} and {1}; the first
    // question of chapter 1 gets 3.
    for (Chapter& ch : s.chapters) {
        ch.questionSets.clear();
        std::vector<int> ids;
        for (Question2& q : ch.questions) {
            // Must come before the question is put in a set, because the sets hold copies and a
            // later change here would not reach them.
            q.index = number++;
            auto at = std::ranges::find(ids, q.setid);
            if (at == ids.end()) {
                ids.push_back(q.setid);
                ch.questionSets.emplace_back();
                ch.questionSets.back().push_back(q);
            } else {
                // `ids` and `questionSets` grow together, so a position in one is the position in
                // the other.
                ch.questionSets[at - ids.begin()].push_back(q);
            }
        }
    }
    // 5. Keywords lower-cased, shortest first.
    for (Word& w : s.keywords) w.word = UnicodeText::ToLower(w.word);
    // Sorted after the lower-casing, which can change a word's length. The stable sort keeps words
    // of equal length in script order.
    std::ranges::stable_sort(s.keywords, [](const Word& a, const Word& b) { return Length(a.word) < Length(b.word); });
    // 6. Room for the font sizing.
    d.maxtTextLength += options.textLengthSafetyThreshold;
    return d;
}

// Check comes before Derive, so a refused script is never altered. `derived` is written only on
// success and `error` only on failure; either may be null.
std::optional<StoryScript::Script> StoryScript::Load(const std::string& text, const LoadOptions& options,
                                                     std::string* error, Derived* derived) {
    std::optional<Script> s = Read(text, error);
    if (!s) return std::nullopt;
    if (std::optional<std::string> why = Check(*s, options)) {
        if (error) *error = *why;
        return std::nullopt;
    }
    Derived d = Derive(*s, options);
    if (derived) *derived = d;
    return s;
}

}  // namespace vandoria
