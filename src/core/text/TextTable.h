#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/text/LanguageCode.h"

namespace vandoria {

// Which table a text widget reads from.
enum class TYPE_I18nText : int {
    UI = 0,
    Companion = 1,
    Activities = 2,
    Words = 3,
    NamesCharacters = 4,
    PetCatalog = 5
};

// The text tables of one language, loaded from the built-in resource "I18N/nuvix_<code>":
// one JSON-shaped text with the sections textUI, textCompanion, textActivities, textWords,
// textNameCharacters and textPetsCatalog (the six tables) and textUCountriesName (country names),
// each written as the section name followed by a bracketed object of key to text.
//
// Lookups never fail: a missing key or table gives the marker
// "<NF [" + key + " on lang " + code + " (" + type + ")]>", and Arabic results are shaped for
// display.
class TextTable {
public:
    using Dic = std::unordered_map<std::string, std::string>;
    // Reads a resource's text by its path; nullopt when there is none.
    using Reader = std::function<std::optional<std::string>(const std::string&)>;

    static constexpr const char* NAME_FILE_I18N = "nuvix_";
    static constexpr const char* I18N_FOLDER = "I18N/";

    // Reads the built-in resources (engine::Resources) unless another reader is given.
    TextTable();
    explicit TextTable(Reader reader);

    // "nuvix_" + lower-case code of `lang` ("nuvix_es").
    static std::string FileNameFor(LANGUAGE lang);

    // Loads the six tables of "I18N/" + nameFile. Nothing happens for an empty name or for the
    // name whose tables are loaded. A missing or empty resource keeps the previous tables, leaves
    // isTextAppReady() false and is tried again on the next call.
    void LoadI18NText(const std::string& nameFile);
    // Loads the country names of "I18N/" + nameFile, once per name.
    void LoadI18NTextCountriesName(const std::string& nameFile);

    // False while a load is running and after a failed one.
    bool isTextAppReady() const { return isTextAppReady_; }
    const std::string& lastNameFile() const { return lastNameFile_; }
    const std::string& lastLangCountryNameFile() const { return lastLangCountryNameFile_; }
    bool HasCountryTable() const { return dicTextCountriesName.has_value(); }

    // The text of `key` in the table, for the interface language `lang`.
    std::string GetTextUI(const std::string& key, LANGUAGE lang) const;
    std::string GetTextCompanion(const std::string& key, LANGUAGE lang) const;
    std::string GetTextActivities(const std::string& key, LANGUAGE lang) const;
    std::string GetTextWords(const std::string& key, LANGUAGE lang) const;
    std::string GetTextNameCharacter(const std::string& key, LANGUAGE lang) const;
    std::string GetTextPetCatalog(const std::string& key, LANGUAGE lang) const;
    // The lookup of one widget type (UI ... PetCatalog).
    std::string GetText(TYPE_I18nText type, const std::string& key, LANGUAGE lang) const;
    // Lookup in `table` (null when not loaded) with the type label of the marker.
    std::string GetTextAny(const std::optional<Dic>& table, const std::string& key, std::string_view type,
                           LANGUAGE lang) const;
    // Country name of `key`, or "<NF [" + key + "]>"; never shaped. The caller loads the table
    // first (LoadI18NTextCountriesName) when HasCountryTable() is false.
    std::string GetTextCountryName(const std::string& key) const;
    // Copies of the six tables keyed "UI", "Companion", "Activities", "Words", "Name Character"
    // and "Pet Catalog" (a table not loaded is empty).
    std::map<std::string, Dic> GetTextAll() const;

    // `str` shaped for right-to-left display when `lang` is AR, else unchanged.
    static std::string GetArabicString(std::string_view str, LANGUAGE lang);
    // The marker of a missing key.
    static std::string MissingMarker(const std::string& key, LANGUAGE lang, std::string_view type);
    // The object of one section of a resource, when it is an object of key to text.
    static std::optional<Dic> ParseSection(std::string_view resource, std::string_view sectionName);

    std::optional<Dic> dicTextUI;
    std::optional<Dic> dicTextCompanion;
    std::optional<Dic> dicTextActivities;
    std::optional<Dic> dicTextWords;
    std::optional<Dic> dicTextNameCharacter;
    std::optional<Dic> dicTextPetCatalog;
    std::optional<Dic> dicTextCountriesName;

private:
    Reader reader_;
    std::string lastNameFile_;
    std::string lastLangCountryNameFile_;
    bool isTextAppReady_ = false;
};

}  // namespace vandoria
