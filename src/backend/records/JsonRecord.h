#pragma once
// JSON mapping of the back-end records (see README.md beside this file).
//
//     struct Pet { bool active = false; std::int64_t petId = 0; };
//     VANDORIA_JSON_RECORD(Pet, active, petId)
//
// gives `to_json` / `from_json` for every nlohmann basic_json (write with ordered_json so
// members come out in declared order) and the field description NotSoSimpleJSON uses.
//
// Writing: every listed field is written, in the order listed. float fields are written
// as their shortest decimal form (0.1f as 0.1). std::optional / std::shared_ptr fields are
// written as null when empty.
// Reading: a missing member or a JSON null keeps the field as it is (its default); members
// that name no field are ignored; a member of the wrong JSON type is an error.
// Callers read through TryParseJson, which never throws.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/json/JsonLimits.h"
#include "util/json/NotSoSimpleJSON.h"
#include "util/json/TypeTraits.h"

namespace vandoria {

namespace json_record {

using traits::IsOptional;
using traits::IsSharedPtr;

// The double nearest to the shortest decimal text of `f`, so 0.1f is written as 0.1.
inline double ShortestDouble(float f) {
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, f);
    if (ec != std::errc()) return static_cast<double>(f);
    double d = static_cast<double>(f);
    std::from_chars(buf, ptr, d);
    return d;
}

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::bool_constant<!std::is_same_v<E, bool>> {};  // not the bit list

// A number that must fit the field: integers within its range (reals truncated toward zero),
// reals finite in its type. Anything else throws, which fails the whole read.
template <class T, class J>
T CheckedNumber(const J& node) {
    if (!node.is_number()) throw std::invalid_argument("JSON number expected");
    if constexpr (std::is_integral_v<T>) {
        if (node.is_number_unsigned()) {
            const auto u = node.template get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                throw std::out_of_range("number too large");
            return static_cast<T>(u);
        }
        if (node.is_number_integer()) {
            const auto i = node.template get<std::int64_t>();
            if constexpr (std::is_signed_v<T>) {
                if (i < std::numeric_limits<T>::min() || i > std::numeric_limits<T>::max())
                    throw std::out_of_range("number out of range");
            } else {
                if (i < 0 || static_cast<std::uint64_t>(i) > std::numeric_limits<T>::max())
                    throw std::out_of_range("number out of range");
            }
            return static_cast<T>(i);
        }
        const double d = std::trunc(node.template get<double>());
        // The bounds as reals: the lower one is exact, the upper one is the first value past it.
        const double below = static_cast<double>(std::numeric_limits<T>::min());
        const double past = 2.0 * static_cast<double>(std::numeric_limits<T>::max() / 2 + 1);
        if (!(d >= below && d < past)) throw std::out_of_range("number out of range");
        return static_cast<T>(d);
    } else {
        const double d = node.template get<double>();
        if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            throw std::out_of_range("number out of range");
        return static_cast<T>(d);
    }
}

// Reads one value: numbers checked against their field, lists element by element, the rest
// through its own from_json.
template <class J, class T>
void ReadValue(const J& node, T& v) {
    if constexpr (std::is_same_v<T, bool>) {
        node.get_to(v);
    } else if constexpr (std::is_arithmetic_v<T>) {
        v = CheckedNumber<T>(node);
    } else if constexpr (IsVector<T>::value) {
        if (!node.is_array()) throw std::invalid_argument("JSON array expected");
        T out;
        out.reserve(node.size());
        for (const auto& item : node) {
            typename T::value_type e{};
            ReadValue(item, e);
            out.push_back(std::move(e));
        }
        v = std::move(out);
    } else {
        node.get_to(v);
    }
}

template <class J>
void RequireObject(const J& j, const char* type) {
    if (!j.is_object()) throw std::invalid_argument(std::string("JSON object expected for ") + type);
}

template <class J, class T>
void Write(J& j, const char* key, const T& v) {
    if constexpr (std::is_same_v<T, float>) {
        j[key] = ShortestDouble(v);
    } else if constexpr (IsOptional<T>::value || IsSharedPtr<T>::value) {
        if (v)
            j[key] = *v;
        else
            j[key] = nullptr;
    } else {
        j[key] = v;
    }
}

template <class J, class T>
void Read(const J& j, const char* key, T& v) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if constexpr (IsOptional<T>::value) {
        if (it->is_null()) {
            v.reset();
            return;
        }
        typename T::value_type tmp{};
        ReadValue(*it, tmp);
        v = std::move(tmp);
    } else if constexpr (IsSharedPtr<T>::value) {
        if (it->is_null()) {
            v.reset();
            return;
        }
        auto tmp = std::make_shared<typename T::element_type>();
        ReadValue(*it, *tmp);
        v = std::move(tmp);
    } else {
        if (it->is_null()) return;
        ReadValue(*it, v);
    }
}

}  // namespace json_record

#define VANDORIA_JSON_RECORD_TO(v1) ::vandoria::json_record::Write(vj_j, #v1, vj_t.v1);
#define VANDORIA_JSON_RECORD_FROM(v1) ::vandoria::json_record::Read(vj_j, #v1, vj_t.v1);
#define VANDORIA_JSON_RECORD(Type, ...)                                                                                \
    template <class BasicJsonType, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    void to_json(BasicJsonType& vj_j, const Type& vj_t) {                                                              \
        vj_j = BasicJsonType::object();                                                                                \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VANDORIA_JSON_RECORD_TO, __VA_ARGS__))                                \
    }                                                                                                                  \
    template <class BasicJsonType, std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJsonType>::value, int> = 0> \
    void from_json(const BasicJsonType& vj_j, Type& vj_t) {                                                            \
        ::vandoria::json_record::RequireObject(vj_j, #Type);                                                           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(VANDORIA_JSON_RECORD_FROM, __VA_ARGS__))                              \
    }                                                                                                                  \
    NOTSOSIMPLEJSON_FIELDS(Type, __VA_ARGS__)

// Reads `text` into `out`. False, with `out` unchanged, when the text is not JSON, crosses the
// bounds of JsonLimits (depth, members, size) or does not fit T (a number outside its field's
// range included). Never throws; the reason goes to `error` when given.
template <class T>
bool TryParseJson(const std::string& text, T& out, std::string* error = nullptr) noexcept {
    try {
        if (auto reason = JsonLimits::CheckText(text)) {
            if (error) *error = *reason;
            return false;
        }
        auto j = nlohmann::ordered_json::parse(text, nullptr, false);
        if (j.is_discarded()) return false;
        T tmp{};
        j.get_to(tmp);
        out = std::move(tmp);
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    } catch (...) {
        return false;
    }
}

// The record as an ordered JSON value (members in declared order).
template <class T>
nlohmann::ordered_json ToOrderedJson(const T& value) {
    nlohmann::ordered_json j = value;
    return j;
}

// The record as JSON text: compact, or indented by four blanks when `pretty`. Text that is
// not valid UTF-8 is written with replacement characters rather than failing.
template <class T>
std::string ToJsonText(const T& value, bool pretty = false) {
    return ToOrderedJson(value).dump(pretty ? 4 : -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace vandoria
