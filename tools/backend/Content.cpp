/*
 * Loads the files in a fixed order, each read only when the one before it succeeded, so `error`
 * describes the first failure. The lookups then scan the loaded arrays from the front and give the
 * first match. The intelligence lookups return pointers into those arrays, which hold only while
 * the Content lives and stays unchanged.
 */
#include "tools/backend/Content.h"

#include "engine/core/FileIO.h"

#include "tools/backend/JsonInput.h"

namespace backendserver {

namespace {

std::optional<Json> ReadArray(const std::string& path, std::string& error) {
    auto text = engine::ReadFile(path);
    if (!text) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    // ParseInput's limits apply here too, so a catalogue over 1 MiB or nested too deeply is
    // reported as not being an array.
    auto tree = ParseInput(*text);
    if (!tree || !tree->is_array()) {
        error = path + " is not a JSON array";
        return std::nullopt;
    }
    return tree;
}

}  // namespace

std::optional<Content> Content::Load(const std::string& folder, std::string& error) {
    Content c;
    auto languages = ReadArray(folder + "/languages.json", error);
    auto intelligences = languages ? ReadArray(folder + "/intelligences.json", error) : std::nullopt;
    auto types = intelligences ? ReadArray(folder + "/item-types.json", error) : std::nullopt;
    auto catalog = types ? ReadArray(folder + "/item-catalog.json", error) : std::nullopt;
    if (!catalog) return std::nullopt;
    auto season = engine::ReadFile(folder + "/zuka_season_file.json");
    // The parse is only a check: its tree is dropped and the text is kept just as it was read.
    if (!season || !ParseInput(*season)) {
        error = "cannot read the season file in " + folder;
        return std::nullopt;
    }
    c.languages = std::move(*languages);
    c.intelligences = std::move(*intelligences);
    c.itemTypes = std::move(*types);
    c.itemCatalog = std::move(*catalog);
    c.seasonFile = std::move(*season);
    return c;
}

Json Content::LanguageById(long long languageId) const {
    for (const auto& l : languages)
        if (Number(l, "languageId", -1) == languageId) return l;
    return Json::object();
}

const Json* Content::IntelligenceById(long long intelligenceId) const {
    for (const auto& i : intelligences)
        if (Number(i, "intelligenceId", -1) == intelligenceId) return &i;
    return nullptr;
}

const Json* Content::IntelligenceBySlug(const std::string& slug) const {
    for (const auto& i : intelligences)
        if (Text(i, "slug") == slug) return &i;
    return nullptr;
}

}  // namespace backendserver
