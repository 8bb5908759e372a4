#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

#include "util/json/NewI18nData.h"

namespace vandoria {

// Developer component: prints the sections of the text table "I18N/nuvix_tt" when it starts.
class ParseJson : public engine::Behaviour {
public:
    static constexpr const char* TABLE = "I18N/nuvix_tt";

    NewI18nData listLoaded;                   // never filled
    std::optional<nlohmann::json> dicTextUI;  // the "textUI" piece when it reads as an object

    // Called before the first frame.
    void Start() override { LoadFile(); }

    // Logs, for each section, the text between the first "[" after its name and the next
    // "]"; reads the "textUI" piece into dicTextUI and logs its "ui_linguistic".
    void LoadFile();
    // Logs `data` as JSON text.
    void CreateFile(const nlohmann::json& data);
};

}  // namespace vandoria
