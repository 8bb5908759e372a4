/*
 * Cuts bracketed pieces out of a text table by plain text search, logs them, and keeps one of them
 * as parsed JSON. Only the "textUI" piece goes through a limit check and a parser. A missing table
 * ends the load before the stored object is touched, while a piece that fails either step leaves
 * it empty.
 */
#include "util/json/ParseJson.h"

#include "engine/assets/Resources.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "util/json/JsonLimits.h"

namespace vandoria {

ENGINE_COPYABLE(ParseJson);

namespace {

constexpr const char* kSections[] = {"textUI",    "textCompanion",      "textActivities",
                                     "textWords", "textNameCharacters", "textPetsCatalog"};

// What stands between the first "[" after the first `name` (any case) and the next "]".
std::string Piece(const std::string& text, const std::string& name) {
    const size_t at = engine::Ascii::FindIgnoreCase(text, name);
    if (at == std::string::npos) return {};
    const size_t open = text.find('[', at);
    if (open == std::string::npos) return {};
    const size_t close = text.find(']', open + 1);
    // Without a closing bracket the rest of the text is returned. For "x[ab]", open is 1 and close
    // is 4, so two characters are taken from index 2.
    return text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
}

}  // namespace

void ParseJson::LoadFile() {
    auto table = engine::Resources::LoadText(TABLE);
    if (!table) {
        engine::Debug::LogError(std::string("ParseJson: no text table ") + TABLE);
        return;
    }
    for (const char* section : kSections) engine::Debug::Log(Piece(table->text, section));

    const std::string ui = Piece(table->text, "textUI");
    // Emptied first, so a repeated load that fails does not keep the previous object.
    dicTextUI.reset();
    if (!JsonLimits::CheckText(ui)) {
        // With exceptions off, malformed text gives a discarded value, which is not an object and
        // so is not stored.
        auto json = nlohmann::json::parse(ui, nullptr, false);
        if (json.is_object()) dicTextUI = std::move(json);
    }
    const nlohmann::json* value = nullptr;
    if (dicTextUI) {
        auto it = dicTextUI->find("ui_linguistic");
        if (it != dicTextUI->end()) value = &*it;
    }
    // A string is shown without quotes. Other values are dumped with the replace handler, because
    // the default one throws on invalid UTF-8.
    const std::string shown = !value ? std::string("(none)")
                              : value->is_string()
                                  ? value->get<std::string>()
                                  : value->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    engine::Debug::Log("dict['ui_linguistic']: " + shown);
}

void ParseJson::CreateFile(const nlohmann::json& data) {
    engine::Debug::Log(data.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace vandoria
