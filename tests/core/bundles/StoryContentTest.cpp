// The picture stories shipped with the game: every script follows the script rules the
// story player relies on, and every picture and clip it names is where the player's
// built-in locations look (the bundle folders are the same files).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Ascii.h"

using engine::Resources;
using nlohmann::json;

namespace {

// Walks eight stories in four languages and collects the places where a script breaks a rule or
// names a picture or clip that can't be found. Check does the walking: ReadJson gives it the
// script, its two lambdas send each name through FoundIn, and each violation becomes one line of
// text, so the first test can list many faults in one run. The page texts are gathered on the way
// and searched last, when the keywords are matched against them. The other two tests pin the exact
// shape of one story, and the shared pictures, clips, bundle names and companion texts.
const std::vector<std::string> STORIES = {
    "K_NAT_Extinction_Dinosaurs", "PK_LIN_First_Day_School", "PK_MAT_Numbers_Cookies",     "PK_KIN_First_Olympics",
    "K_MUS_First_Instrument",     "K_VIS_Trembling_Girl",    "K_INTER_My_Pink_Skateboard", "K_INTRA_A_Day_Of_Bad_Mood"};
const std::vector<std::string> LANGS = {"ES", "EN", "AR", "PT"};
const std::vector<std::string> COMPANION_KEYS = {
    "companion_story_question_image", "companion_story_question_try_again", "companion_story_question_missing_options",
    "companion_story_question_ordering", "companion_story_question_ordering_2"};
constexpr size_t MAX_ORDERING_EVENTS = 6;  // the ordering screen's slots

// A file that can't be loaded and one that doesn't parse both come back as a discarded value,
// because the last argument of parse turns exceptions off. Callers recognise either by is_object
// being false.
json ReadJson(const std::string& path) {
    auto text = Resources::LoadText(path);
    if (!text) return json(json::value_t::discarded);
    return json::parse(text->text, nullptr, false);
}

// Found in one of the locations, in the player's search order.
bool FoundIn(const std::vector<std::string>& locations, const std::string& name) {
    for (const auto& location : locations)
        if (Resources::Resolve(location + name)) return true;
    return false;
}

std::string Str(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Bytes from 0x80 up belong to multi-byte UTF-8 characters, and each counts as a letter. So in
// "día" the "a" has a letter before it and is no word of its own, though the scan goes byte by
// byte.
bool IsLetterByte(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }

// Whether `word` stands as a whole word somewhere in `text` (both lower-cased ASCII); in
// Arabic any occurrence counts, as no Arabic character is a letter to the link rule.
bool LinkableIn(const std::string& text, const std::string& word, bool arabic) {
    // Going on from p + 1 lets a later occurrence succeed after one inside a longer word fails.
    // For "cat" in "concat cat", the hit at 3 has an "n" before it and is refused; the one at 7
    // has a blank before it and the end of the text after it, and is accepted.
    for (size_t p = text.find(word); p != std::string::npos; p = text.find(word, p + 1)) {
        if (arabic) return true;
        const bool before = p > 0 && IsLetterByte(static_cast<unsigned char>(text[p - 1]));
        const size_t end = p + word.size();
        const bool after = end < text.size() && IsLetterByte(static_cast<unsigned char>(text[end]));
        if (!before && !after) return true;
    }
    return false;
}

// The rule violations of one script, each a line; empty when it is sound.
std::vector<std::string> Check(const std::string& id, const std::string& lang) {
    std::vector<std::string> bad;
    const json script = ReadJson("AssetBundle/Stories/" + id + "/Script/script_" + lang);
    if (!script.is_object()) return {"no script"};
    // The order matters beyond the search: the title-page check below picks the language's folder
    // by its index, 1. A folder put in before it would make that check look in the wrong place.
    const std::vector<std::string> images = {
        "AssetBundle/StoriesCommon/Images/", "AssetBundle/Stories/" + id + "/" + lang + "/Images/",
        "AssetBundle/Stories/" + id + "/Images/Story/", "AssetBundle/Stories/" + id + "/Images/Keywords/"};
    const std::vector<std::string> sounds = {"AssetBundle/Stories/" + id + "/" + lang + "/Sounds/",
                                             "AssetBundle/Numbers/Sounds/" + lang + "/",
                                             "AssetBundle/StoriesCommon/Sounds/" + lang + "/"};
    // An empty name is reported without a lookup, since joined to a folder it would ask for the
    // bare folder. The walk goes on after a miss, so several can be reported together.
    auto clip = [&](const std::string& name) {
        if (name.empty() || !FoundIn(sounds, name)) bad.push_back("clip missing: '" + name + "'");
    };
    auto picture = [&](const std::string& name) {
        if (name.empty() || !FoundIn(images, name)) bad.push_back("picture missing: '" + name + "'");
    };

    const json& chapters = script.value("chapters", json::array());
    if (!chapters.is_array() || chapters.size() < 2) bad.push_back("fewer than two chapters");
    std::string allText;
    for (size_t c = 0; c < chapters.size(); ++c) {
        const json& ch = chapters[c];
        const json& pages = ch.value("pages", json::array());
        if (!pages.is_array() || pages.empty()) bad.push_back("chapter " + std::to_string(c) + " has no pages");
        for (const auto& p : pages) {
            const std::string pid = Str(p, "id"), text = Str(p, "text");
            if (text.empty()) bad.push_back("page '" + pid + "' has no text");
            // The line break keeps the last word of one page from running into the first of the
            // next, and IsLetterByte doesn't take it for a letter. The text is lowered because the
            // keyword search is exact and keywords must be lower case.
            allText += engine::Ascii::ToLower(text) + "\n";
            clip(pid);
            // A title page's picture is read from the language's folder only.
            if (p.value("title", false) && !FoundIn({images[1]}, Str(p, "image")))
                bad.push_back("title picture missing on '" + pid + "'");
            // The id stands in only when the image key is absent. A key that holds no text gives
            // an empty name, which is reported.
            picture(p.contains("image") ? Str(p, "image") : pid);
        }
        const json& questions = ch.value("questions", json::array());
        if (c + 1 < chapters.size() && questions.empty())
            bad.push_back("chapter " + std::to_string(c) + " before the ending has no question");
        if (c + 1 == chapters.size() && !questions.empty()) bad.push_back("the ending has questions");
        for (const auto& q : questions) {
            // A question without a setid passes, as the default is the integer 0; a text, a null
            // or a fraction such as 1.5 does not.
            if (!q.value("setid", json(0)).is_number_integer()) bad.push_back("setid is no integer");
            const std::string type = Str(q, "type");
            const json& data = q.value("data", json::object());
            // Without a type the question has the legacy form: its options are an object whose
            // keys are clip names, and the answer must be one of those keys. The text and ordering
            // forms keep an array under data instead.
            if (type.empty()) {
                clip(Str(q, "id"));
                const json& options = q.value("options", json::object());
                if (!options.is_object() || options.empty()) bad.push_back("legacy question without options");
                if (!options.contains(Str(q, "answer"))) bad.push_back("legacy answer names no option");
                for (const auto& [key, value] : options.items()) clip(key);
            } else if (type == "text") {
                clip(Str(data, "audioId"));
                const json& options = data.value("options", json::array());
                if (options.empty()) bad.push_back("text question without options");
                bool right = false;
                for (size_t i = 0; i < options.size(); ++i) {
                    const auto& o = options[i];
                    right = right || o.value("correct", false);
                    if (Str(o, "text").empty()) bad.push_back("option without text");
                    clip(Str(o, "audioId"));
                }
                if (!right) bad.push_back("text question without a right option");
            } else if (type == "ordering") {
                const json& options = data.value("options", json::array());
                if (options.size() < 2 || options.size() > MAX_ORDERING_EVENTS)
                    bad.push_back("ordering question with " + std::to_string(options.size()) + " events");
                for (size_t i = 0; i < options.size(); ++i) {
                    clip(Str(options[i], "audioId"));
                    // Cards count from 1 while i starts at 0, so four events ask for the clips "1"
                    // to "4".
                    clip(std::to_string(i + 1));  // the card's number
                }
            } else if (type != "image") {
                bad.push_back("question type '" + type + "'");
            }
        }
    }

    const json& keywords = script.value("keywords", json::object());
    if (!keywords.is_object() || keywords.size() < 3) bad.push_back("fewer than three keywords");
    std::vector<std::string> words;
    for (const auto& [key, value] : keywords.items())
        words.push_back(value.is_string() ? value.get<std::string>() : "");
    for (const auto& [key, value] : keywords.items()) {
        // The star marks the key and is no part of the clip and picture name: "*egg" looks for
        // "egg". A key that is only "*" stays as it is, since cutting it would leave nothing.
        const std::string kid = key.size() > 1 && key[0] == '*' ? key.substr(1) : key;
        clip(kid);
        picture(kid);
        const std::string word = value.is_string() ? value.get<std::string>() : "";
        // The word must come through ToLower unchanged, because the page text was lowered and a
        // capital would find no match in it.
        if (word.empty() || engine::Ascii::ToLower(word) != word) bad.push_back("keyword '" + kid + "' not lower case");
        // A keyword holding a shorter one is never linked (the shorter one is marked first).
        bool holds = false;
        // With "egg" and "dinosaur egg" listed, for example, the longer one holds "egg" and is
        // excused from the page search, while "egg" itself must still be found. The test other !=
        // word keeps a word from excusing itself.
        for (const auto& other : words) holds = holds || (other != word && word.find(other) != std::string::npos);
        if (!holds && !LinkableIn(allText, word, lang == "AR"))
            bad.push_back("keyword '" + word + "' is on no page as a word");
    }
    return bad;
}

}  // namespace

TEST(StoryContent, EveryScriptFollowsTheRulesAndFindsItsPicturesAndClips) {
    for (const auto& id : STORIES)
        for (const auto& lang : LANGS) {
            const auto bad = Check(id, lang);
            std::string lines;
            for (const auto& b : bad) lines += "\n  " + b;
            EXPECT_TRUE(bad.empty()) << id << " " << lang << ":" << lines;
        }
}

// The dinosaur story carries every form of question and keyword the player knows.
TEST(StoryContent, TheDinosaurStoryHasEveryForm) {
    for (const auto& lang : LANGS) {
        SCOPED_TRACE(lang);
        const json script = ReadJson("AssetBundle/Stories/K_NAT_Extinction_Dinosaurs/Script/script_" + lang);
        ASSERT_TRUE(script.is_object());
        const json& chapters = script["chapters"];
        // Chapters are indexed up to 2 below, so a wrong count has to end the test here.
        ASSERT_EQ(chapters.size(), 3u);
        EXPECT_EQ(chapters[0]["pages"].size(), 4u);
        EXPECT_TRUE(chapters[0]["pages"][0].value("title", false));
        EXPECT_EQ(chapters[1]["pages"].size(), 3u);
        EXPECT_EQ(chapters[2]["pages"].size(), 1u);

        std::set<std::string> forms;
        for (const auto& ch : {chapters[0], chapters[1]})
            for (const auto& q : ch["questions"]) {
                const std::string type = Str(q, "type");
                if (type.empty()) forms.insert("legacy");
                if (type == "ordering" && q["data"]["options"].size() == 4) forms.insert("ordering4");
                if (type == "text") {
                    // Each true adds 1, so right ends as the number of right options: exactly one
                    // makes the question "simple", another count "multi".
                    int right = 0;
                    bool allOfThem = false;
                    for (const auto& o : q["data"]["options"]) {
                        right += o.value("correct", false);
                        allOfThem = allOfThem || Str(o, "audioId") == "with_all_the_previous_ones";
                    }
                    forms.insert(right == 1 ? "simple" : "multi");
                    if (allOfThem) forms.insert("all");
                }
            }
        EXPECT_EQ(forms, (std::set<std::string>{"all", "legacy", "multi", "ordering4", "simple"}));
        // Finds how many questions share a setid: ids 1, 1 and 2 would give a largest group of 2.
        // Questions without a setid fall together under 0.
        std::multiset<int> firstSets;
        for (const auto& q : chapters[0]["questions"]) firstSets.insert(q.value("setid", 0));
        size_t largestSet = 0;
        for (int set : firstSets) largestSet = std::max(largestSet, firstSets.count(set));
        EXPECT_EQ(largestSet, 2u);

        const json& keywords = script["keywords"];
        EXPECT_EQ(keywords.size(), 5u);
        int hidden = 0, twoWords = 0;
        for (const auto& [key, value] : keywords.items()) {
            hidden += key[0] == '*';
            const std::string word = value.get<std::string>();
            if (word.find(' ') == std::string::npos) continue;
            // Only keywords with a blank reach this loop. "dinosaur egg" beside "egg" would add
            // one, so a total of 1 means a single pair in which one keyword holds another, the
            // case Check excuses from its page search.
            for (const auto& [k2, other] : keywords.items())
                twoWords += k2 != key && word.find(other.get<std::string>()) != std::string::npos;
        }
        EXPECT_EQ(hidden, 1);
        EXPECT_EQ(twoWords, 1);
        // One keyword has a picture of its own for one page.
        EXPECT_TRUE(Resources::Resolve("AssetBundle/Stories/K_NAT_Extinction_Dinosaurs/Images/Keywords/dinosaur_p3"));
    }
}

TEST(StoryContent, SharedPicturesClipsTextsAndBundlesAreThere) {
    for (const char* key : {"INTER", "VIS", "INTRA", "KIN", "MUS", "LIN", "NAT", "MAT"})
        for (const char* n : {"_1", "_2"})
            EXPECT_TRUE(Resources::Resolve(std::string("AssetBundle/StoriesCommon/Images/") + key + n)) << key << n;
    EXPECT_TRUE(Resources::Resolve("dummySound"));
    EXPECT_TRUE(Resources::Resolve("Sounds/Story/page_turn"));
    EXPECT_TRUE(Resources::Resolve("Sounds/Story/bubble"));

    const json info = ReadJson("AssetBundleInfo/Linux/assetBundleInfo");
    // A set holds a name once, so the counts below are 1 or 0: they tell whether a bundle is
    // listed, not how many rows list it.
    std::set<std::string> keys;
    for (const auto& row : info.value("items", json::array())) keys.insert(Str(row, "assetBundle"));
    auto bundle = [&](const std::string& key) { EXPECT_EQ(keys.count(key), 1u) << key; };
    bundle("stories/common/all");
    EXPECT_EQ(keys.count("stories/s01/all"), 0u);
    for (const auto& lang : LANGS) {
        const std::string lower = engine::Ascii::ToLower(lang);
        bundle("stories/common/" + lower);
        bundle("sounds/letters/" + lower);
        bundle("sounds/numbers/" + lower);
        for (const auto& id : STORIES) {
            bundle("stories/" + engine::Ascii::ToLower(id) + "/" + lower);
            bundle("stories/" + engine::Ascii::ToLower(id) + "/all");
        }
        for (const char* letter : {"A", "B", "C", "D"})
            EXPECT_TRUE(Resources::Resolve("AssetBundle/Letters/Sounds/" + lang + "/" + letter)) << lang << letter;
        // These are the clips Check asks for as card numbers, covered up to MAX_ORDERING_EVENTS
        // whether or not a story has that many events.
        for (int n = 1; n <= 6; ++n)
            EXPECT_TRUE(Resources::Resolve("AssetBundle/Numbers/Sounds/" + lang + "/" + std::to_string(n)))
                << lang << n;
        const json table = ReadJson("I18N/nuvix_" + lower);
        for (const auto& key : COMPANION_KEYS) {
            EXPECT_TRUE(Resources::Resolve("AssetBundle/StoriesCommon/Sounds/" + lang + "/" + key)) << lang << key;
            const json& companion = table["textCompanion"][0];
            EXPECT_FALSE(Str(companion, key.c_str()).empty()) << lang << key;
        }
    }
}
