#pragma once
// The sample catalogues the server hands out, read once from its content folder:
// "languages.json", "intelligences.json", "item-types.json", "item-catalog.json" (arrays of
// the records the game reads) and "zuka_season_file.json" (the season file, served as is).
#include <optional>
#include <string>

#include "tools/backend/Store.h"

namespace backendserver {

struct Content {
    Json languages;
    Json intelligences;
    Json itemTypes;
    Json itemCatalog;
    std::string seasonFile;

    // The content of `folder`, or nothing with the reason in `error`.
    static std::optional<Content> Load(const std::string& folder, std::string& error);

    // The catalogue's language with that id (an empty object when there is none).
    Json LanguageById(long long languageId) const;
    // The base intelligence with that id or slug, or null.
    const Json* IntelligenceById(long long intelligenceId) const;
    const Json* IntelligenceBySlug(const std::string& slug) const;
};

}  // namespace backendserver
