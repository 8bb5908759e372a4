#pragma once
// The records of a story script (one JSON text per language) and what is derived from it
// when it is loaded: the question sets, the question numbers, the keyword order and the
// longest page. `Story` names them as its nested types.
//
//   std::string error;
//   std::optional<StoryScript::Script> s = StoryScript::Load(text, {}, &error);
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "util/json/NotSoSimpleJSON.h"

namespace vandoria {

struct StoryScript {
    // Common base of every option: the name of its voice clip.
    struct OptionBase {
        std::string audioId;
    };
    // The all-of-the-above answer, always placed last.
    static constexpr const char* ALL_PREVIOUS = "with_all_the_previous_ones";
    static constexpr int IMAGE_SET_ID = 666;

    struct TextQuestion {
        struct Option : OptionBase {
            std::string text;
            bool correct = false;
        };
        std::string text;
        std::string audioId;
        std::vector<Option> options;
    };
    struct ImageQuestion {
        struct Option : OptionBase {
            std::string imageId;
            bool correct = false;
        };
        bool random = false;
        std::vector<Option> options;
    };
    struct OrderingQuestion {
        struct Option : OptionBase {
            std::string text;
        };
        std::vector<Option> options;  // in the true order of events
    };

    // One question of a chapter; reads itself ("setid", "type", "data" or the legacy form).
    struct Question2 : NotSoSimpleJSON::IParseable {
        int setid = 0;
        // After reading: "simple", "multi", "image" or "ordering".
        std::string type;
        std::variant<std::monostate, TextQuestion, ImageQuestion, OrderingQuestion> data;
        int index = 0;  // the question's number, set at load

        bool Parse(const NotSoSimpleJSON::Node& json, std::string& error) override;

        TextQuestion* text() { return std::get_if<TextQuestion>(&data); }
        const TextQuestion* text() const { return std::get_if<TextQuestion>(&data); }
        ImageQuestion* image() { return std::get_if<ImageQuestion>(&data); }
        const ImageQuestion* image() const { return std::get_if<ImageQuestion>(&data); }
        OrderingQuestion* ordering() { return std::get_if<OrderingQuestion>(&data); }
        const OrderingQuestion* ordering() const { return std::get_if<OrderingQuestion>(&data); }
    };

    struct Page {
        bool title = false;
        std::string text;
        std::string id;
        std::string image;
    };

    struct Chapter {
        std::vector<Page> pages;
        std::vector<Question2> questions;
        // Built at load: the questions grouped by set id, sets in order of first appearance.
        std::vector<std::vector<Question2>> questionSets;
    };

    struct Word {
        std::string id;
        std::string word;
        bool descriptive = true;
    };

    // The keywords, read from a JSON object: id -> word; an id starting with "*" loses it and
    // is not descriptive.
    struct WordList : std::vector<Word>, NotSoSimpleJSON::IParseable {
        bool Parse(const NotSoSimpleJSON::Node& json, std::string& error) override;
    };

    struct Script {
        std::vector<Chapter> chapters;
        WordList keywords;
    };

    struct LoadOptions {
        bool addImageQuestion = true;
        int textLengthSafetyThreshold = 40;
        // The event slots of the ordering screen; an ordering question may not list more.
        int orderingSlots = 6;
    };

    // What the derivations give beside the script.
    struct Derived {
        int maxtTextLength = 0;
        int totalPages = 0;
    };

    // Reads and checks the script and makes the derivations; nothing (with the reason in
    // `error`) when the text is not a script the player can play through.
    static std::optional<Script> Load(const std::string& text, const LoadOptions& options, std::string* error = nullptr,
                                      Derived* derived = nullptr);

    // The reading alone: the records as the text gives them.
    static std::optional<Script> Read(const std::string& text, std::string* error = nullptr);
    // Why the player could not play `s` through, or nothing when it can.
    static std::optional<std::string> Check(const Script& s, const LoadOptions& options);
    // The six derivations, in order.
    static Derived Derive(Script& s, const LoadOptions& options);
    // Characters as the text counts them (UTF-16 units).
    static int Length(const std::string& s);
};

NOTSOSIMPLEJSON_FIELDS(StoryScript::TextQuestion::Option, audioId, text, correct)
NOTSOSIMPLEJSON_FIELDS(StoryScript::TextQuestion, text, audioId, options)
NOTSOSIMPLEJSON_FIELDS(StoryScript::ImageQuestion::Option, audioId, imageId, correct)
NOTSOSIMPLEJSON_FIELDS(StoryScript::ImageQuestion, random, options)
NOTSOSIMPLEJSON_FIELDS(StoryScript::OrderingQuestion::Option, audioId, text)
NOTSOSIMPLEJSON_FIELDS(StoryScript::OrderingQuestion, options)
NOTSOSIMPLEJSON_FIELDS(StoryScript::Page, title, text, id, image)
NOTSOSIMPLEJSON_FIELDS(StoryScript::Chapter, pages, questions)
NOTSOSIMPLEJSON_FIELDS(StoryScript::Script, chapters, keywords)

}  // namespace vandoria
