/*
 * Loads a language resource through an exchangeable reader, cuts it into sections and answers key
 * lookups from the resulting maps. LoadI18NText has to succeed before the six table lookups can
 * find anything, and the country names have a load of their own. The typed getters all go through
 * GetTextAny, which adds the missing-key marker and the Arabic shaping. The maps hold the texts as
 * read; shaping happens on each lookup.
 */
#include "core/text/TextTable.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"

#include "core/text/ArabicShaper.h"

namespace vandoria {

// Delegates to the other constructor with a reader that turns a missing asset into nullopt, the
// form the loaders test for.
TextTable::TextTable()
    : TextTable([](const std::string& path) -> std::optional<std::string> {
          auto asset = engine::Resources::LoadText(path);
          if (!asset) return std::nullopt;
          return asset->text;
      }) {}

TextTable::TextTable(Reader reader) : reader_(std::move(reader)) {}

std::string TextTable::FileNameFor(LANGUAGE lang) { return NAME_FILE_I18N + LanguageLowerName(lang); }

std::optional<TextTable::Dic> TextTable::ParseSection(std::string_view resource, std::string_view sectionName) {
    // The first match anywhere counts, in either case, so a section's name must not occur earlier
    // in the resource, not even inside a text.
    size_t at = engine::Ascii::FindIgnoreCase(resource, sectionName);
    if (at == std::string_view::npos) return std::nullopt;
    std::string_view rest = resource.substr(at);
    // The section's object lies between its first "[" and the next bracket of either kind.
    size_t open = rest.find_first_of("[]");
    if (open == std::string_view::npos) return std::nullopt;
    // In `textUI [{"k":"v"}]` open is 7 and close is 17, so the piece is the 9 characters of the
    // object. Texts must hold no square brackets, as one would end the piece early. Without a
    // closing bracket the piece runs to the end of the resource.
    size_t close = rest.find_first_of("[]", open + 1);
    std::string_view piece =
        rest.substr(open + 1, close == std::string_view::npos ? std::string_view::npos : close - open - 1);
    // With exceptions switched off, bad JSON gives a discarded value, which the object test below
    // turns into nullopt.
    auto json = nlohmann::json::parse(piece, nullptr, false);
    if (!json.is_object()) return std::nullopt;
    Dic table;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // One value that is not a string rejects the whole section, so a table is either complete
        // or absent.
        if (!it.value().is_string()) return std::nullopt;
        table[it.key()] = it.value().get<std::string>();
    }
    return table;
}

void TextTable::LoadI18NText(const std::string& nameFile) {
    if (nameFile.empty()) return;
    if (nameFile == lastNameFile_) {
        // Its tables are the ones loaded (a failed load of another name may have cleared the flag).
        isTextAppReady_ = true;
        return;
    }
    isTextAppReady_ = false;
    auto text = reader_(I18N_FOLDER + nameFile);
    if (!text || text->empty()) {
        engine::Debug::LogError("<data><language> = LoadI18NText() - File not found " + nameFile);
        return;
    }
    // Each section is replaced on its own. One that is missing or malformed becomes null instead
    // of keeping the previous language's table, and the file still counts as loaded.
    dicTextUI = ParseSection(*text, "textUI");
    dicTextCompanion = ParseSection(*text, "textCompanion");
    dicTextActivities = ParseSection(*text, "textActivities");
    dicTextWords = ParseSection(*text, "textWords");
    dicTextNameCharacter = ParseSection(*text, "textNameCharacters");
    dicTextPetCatalog = ParseSection(*text, "textPetsCatalog");
    isTextAppReady_ = true;
    // Recorded only after a successful read, so the early return above can't hide a failed name.
    lastNameFile_ = nameFile;
}

void TextTable::LoadI18NTextCountriesName(const std::string& nameFile) {
    engine::Debug::Log("<language><i18n> = LoadI18NTextCountriesName() " + nameFile);
    // Compared with a name of its own, so loading the six tables from a file does not stop the
    // country names from being read from it.
    if (nameFile.empty() || nameFile == lastLangCountryNameFile_) return;
    auto text = reader_(I18N_FOLDER + nameFile);
    if (!text || text->empty()) {
        engine::Debug::LogError("<data><language> = LoadI18NText() - File not found " + nameFile);
        return;
    }
    dicTextCountriesName = ParseSection(*text, "textUCountriesName");
    isTextAppReady_ = true;
    lastLangCountryNameFile_ = nameFile;
}

std::string TextTable::MissingMarker(const std::string& key, LANGUAGE lang, std::string_view type) {
    // Key "ok" in EN with type "ui" gives "<NF [ok on lang EN (ui)]>".
    return "<NF [" + key + " on lang " + std::string(LanguageName(lang)) + " (" + std::string(type) + ")]>";
}

std::string TextTable::GetArabicString(std::string_view str, LANGUAGE lang) {
    if (lang == LANGUAGE::AR) return ArabicShaper::Shape(str);
    return std::string(str);
}

// `lang` does not choose the texts: these come from whichever file was loaded last. It only labels
// the marker and the log and decides on shaping.
std::string TextTable::GetTextAny(const std::optional<Dic>& table, const std::string& key, std::string_view type,
                                  LANGUAGE lang) const {
    std::string marker = MissingMarker(key, lang, type);
    if (!table) {
        engine::Debug::LogError("<text> GetTextAny() - DIC NULL " + key + " " + std::string(LanguageName(lang)));
        // This marker goes back unshaped, while the one for a key missing from a loaded table
        // passes through GetArabicString below.
        return marker;
    }
    auto it = table->find(key);
    // Binds to the marker or to the stored text without copying either; the copy is made by
    // GetArabicString.
    const std::string& result = it == table->end() ? marker : it->second;
    return GetArabicString(result, lang);
}

std::string TextTable::GetTextUI(const std::string& key, LANGUAGE lang) const {
    return GetTextAny(dicTextUI, key, "ui", lang);
}
std::string TextTable::GetTextCompanion(const std::string& key, LANGUAGE lang) const {
    return GetTextAny(dicTextCompanion, key, "companion", lang);
}
std::string TextTable::GetTextActivities(const std::string& key, LANGUAGE lang) const {
    return GetTextAny(dicTextActivities, key, "activities", lang);
}
std::string TextTable::GetTextWords(const std::string& key, LANGUAGE lang) const {
    return GetTextAny(dicTextWords, key, "words", lang);
}
std::string TextTable::GetTextNameCharacter(const std::string& key, LANGUAGE lang) const {
    return GetTextAny(dicTextNameCharacter, key, "name_char", lang);
}
std::string TextTable::GetTextPetCatalog(const std::string& key, LANGUAGE lang) const {
    return GetTextAny(dicTextPetCatalog, key, "pet", lang);
}

std::string TextTable::GetText(TYPE_I18nText type, const std::string& key, LANGUAGE lang) const {
    switch (type) {
        case TYPE_I18nText::UI: return GetTextUI(key, lang);
        case TYPE_I18nText::Companion: return GetTextCompanion(key, lang);
        case TYPE_I18nText::Activities: return GetTextActivities(key, lang);
        case TYPE_I18nText::Words: return GetTextWords(key, lang);
        case TYPE_I18nText::NamesCharacters: return GetTextNameCharacter(key, lang);
        case TYPE_I18nText::PetCatalog: return GetTextPetCatalog(key, lang);
    }
    // Reached only by a value outside the enumerators.
    return MissingMarker(key, lang, "ui");
}

std::string TextTable::GetTextCountryName(const std::string& key) const {
    if (dicTextCountriesName) {
        auto it = dicTextCountriesName->find(key);
        if (it != dicTextCountriesName->end()) return it->second;
    }
    return "<NF [" + key + "]>";
}

std::map<std::string, TextTable::Dic> TextTable::GetTextAll() const {
    // A table that is not loaded looks the same as an empty one to the caller. The texts are
    // copied unshaped.
    auto copy = [](const std::optional<Dic>& d) { return d ? *d : Dic{}; };
    return {{"UI", copy(dicTextUI)},
            {"Companion", copy(dicTextCompanion)},
            {"Activities", copy(dicTextActivities)},
            {"Words", copy(dicTextWords)},
            {"Name Character", copy(dicTextNameCharacter)},
            {"Pet Catalog", copy(dicTextPetCatalog)}};
}

}  // namespace vandoria
