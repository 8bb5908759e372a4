#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "backend/records/JsonRecord.h"

namespace vandoria {

// Reads and writes bare JSON arrays through a wrapper object {"Items": [...]}.
class JsonHelper {
public:
    template <class T>
    struct Wrapper {
        std::vector<T> Items;

        template <class J, std::enable_if_t<::nlohmann::detail::is_basic_json<J>::value, int> = 0>
        friend void to_json(J& j, const Wrapper& w) {
            j = J::object();
            json_record::Write(j, "Items", w.Items);
        }
        template <class J, std::enable_if_t<::nlohmann::detail::is_basic_json<J>::value, int> = 0>
        friend void from_json(const J& j, Wrapper& w) {
            json_record::RequireObject(j, "Wrapper");
            json_record::Read(j, "Items", w.Items);
        }
        template <class V>
        friend void NotSoSimpleJSONFields(Wrapper& w, V&& visit) {
            visit("Items", w.Items);
        }
    };

    // The `Items` of a wrapper text; empty when the text is not a readable wrapper.
    template <class T>
    static std::vector<T> FromJson(const std::string& json) {
        std::vector<T> items;
        TryFromJson(json, items);
        return items;
    }

    // The same, telling a readable wrapper (true) from bad text (false, `items` unchanged).
    template <class T>
    static bool TryFromJson(const std::string& json, std::vector<T>& items) {
        Wrapper<T> w;
        if (!TryParseJson(json, w)) return false;
        items = std::move(w.Items);
        return true;
    }

    // A wrapper holding `array`, compact or indented.
    template <class T>
    static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        nlohmann::ordered_json j = nlohmann::ordered_json::object();
        json_record::Write(j, "Items", array);
        return j.dump(prettyPrint ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    }

    // A reply holding a bare JSON array, wrapped for FromJson as {"Items": reply}, built as a
    // JSON value (the reply cannot add members of its own). A reply that is not readable JSON
    // gives a text FromJson refuses.
    static std::string WrapList(const std::string& reply);
};

}  // namespace vandoria
