#pragma once
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Component.h"

#include "util/json/TypeTraits.h"

// Describes a record's public fields to NotSoSimpleJSON. Place it in the record's
// namespace, after the record:
//
//     NOTSOSIMPLEJSON_FIELDS(Pet, active, petId, hungry)
//
// It defines `NotSoSimpleJSONFields(Pet&, visit)`, found by argument-dependent lookup,
// which calls `visit("active", pet.active)` and so on for every listed field. Fields
// not listed are not mapped (they play the part of non-public fields). A derived record
// lists its base's fields too.
#define NOTSOSIMPLEJSON_FIELD(v1) nssj_visit(#v1, nssj_self.v1);
#define NOTSOSIMPLEJSON_FIELDS(Type, ...)                                             \
    template <class NssjVisitor>                                                      \
    void NotSoSimpleJSONFields(Type& nssj_self, NssjVisitor&& nssj_visit) {           \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(NOTSOSIMPLEJSON_FIELD, __VA_ARGS__)) \
    }

namespace vandoria {

// Fills typed records from a JSON tree by field name.
//
// Supported target types: std::string, bool, every integer type (64-bit ones read as
// 64-bit), float, double, std::vector<E> (arrays and lists), std::map / std::unordered_map
// (dictionaries), std::optional<T> and std::shared_ptr<T> (nullable values), records
// described with NOTSOSIMPLEJSON_FIELDS, and records deriving from IParseable.
//
// "Null" at one level (a node of the wrong shape for an array, dictionary or record)
// becomes an empty optional or pointer when the target can hold one, else the target
// type's default value; mapping goes on for the other members. The tree is an
// ordered_json, so objects keep the order of their members.
//
// It may also sit on a scene object: when it starts it logs what "[1,2,3]" maps to as an
// integer array.
class NotSoSimpleJSON : public engine::Behaviour {
public:
    using Node = nlohmann::ordered_json;

    // Called before the first frame.
    void Start() override;

    // A record that reads itself from its own node. Returning false aborts the whole
    // mapping: the outermost Parse then yields nothing and reports `error`.
    class IParseable {
    public:
        virtual ~IParseable() = default;
        virtual bool Parse(const Node& json, std::string& error) = 0;
    };

    // Reads `s` with the tree reader and maps it to T. Nothing when the text is not JSON,
    // when the top level has the wrong shape, or when an IParseable record failed (its
    // error text goes to `error` when given).
    template <class T>
    static std::optional<T> Parse(const std::string& s, std::string* error = nullptr) {
        std::optional<Node> tree = ReadTree(s);
        if (!tree) {
            if (error) *error = "unreadable JSON text";
            return std::nullopt;
        }
        return Parse<T>(*tree, error);
    }

    template <class T>
    static std::optional<T> Parse(const char* s, std::string* error = nullptr) {
        return Parse<T>(std::string(s ? s : ""), error);
    }

    // Maps an already read node to T.
    template <class T>
    static std::optional<T> Parse(const Node& json, std::string* error = nullptr) {
        Context ctx;
        std::optional<T> result = Map<T>(json, ctx);
        if (ctx.failed) {
            if (error) *error = ctx.error;
            return std::nullopt;
        }
        return result;
    }

    // The tree reader: nothing when the text is not JSON or crosses the bounds of JsonLimits
    // (depth, members of one object, size). Never throws.
    static std::optional<Node> ReadTree(const std::string& s);

    // Leaf conversions, as the tree reader's accessors give them.
    // Text: strings as they are, numbers in decimal, "true"/"false", the empty text for null (as the record mapper),
    // the empty text for objects and arrays.
    static std::string AsText(const Node& node);
    // True for true, a non-zero number or the text "true" (any case).
    static bool AsBool(const Node& node);
    // Integers: numbers truncated toward zero and clamped to the range; texts holding a
    // number are read; true is 1; anything else is 0.
    static std::int32_t AsInt(const Node& node);
    static std::int64_t AsLong(const Node& node);
    // Reals: numbers; texts holding a number; true is 1; anything else is 0.
    static float AsFloat(const Node& node);
    static double AsDouble(const Node& node);

private:
    struct Context {
        bool failed = false;
        std::string error;
    };

    template <class T>
    using IsVector = traits::IsVector<T>;
    template <class T>
    using IsOptional = traits::IsOptional<T>;
    template <class T>
    using IsSharedPtr = traits::IsSharedPtr<T>;
    template <class T>
    using IsMap = traits::IsMap<T>;

    struct ProbeVisitor {
        template <class F>
        void operator()(const char*, F&) const {}
    };
    template <class T>
    static constexpr bool HasFields = requires(T& t) {
        NotSoSimpleJSONFields(t, ProbeVisitor{});
    };

    template <class T>
    static constexpr bool AlwaysFalse = false;

    // A dictionary key: the member name read as JSON text; a bare word stays a text.
    static Node KeyNode(const std::string& name);

    template <class T>
    static T OrDefault(std::optional<T>&& v) {
        return v ? std::move(*v) : T{};
    }

    template <class T>
    static std::optional<T> Map(const Node& node, Context& ctx) {
        if constexpr (IsOptional<T>::value) {
            auto inner = Map<typename T::value_type>(node, ctx);
            return T(std::move(inner));
        } else if constexpr (IsSharedPtr<T>::value) {
            using E = typename T::element_type;
            auto inner = Map<E>(node, ctx);
            return inner ? std::make_shared<E>(std::move(*inner)) : T{};
        } else if constexpr (IsVector<T>::value) {
            if (!node.is_array()) return std::nullopt;
            T out;
            out.reserve(node.size());
            for (const Node& item : node) {
                auto e = Map<typename T::value_type>(item, ctx);
                if (ctx.failed) return std::nullopt;
                out.push_back(OrDefault(std::move(e)));
            }
            return out;
        } else if constexpr (std::is_same_v<T, std::string>) {
            return AsText(node);
        } else if constexpr (std::is_same_v<T, bool>) {
            return AsBool(node);
        } else if constexpr (std::is_integral_v<T>) {
            if constexpr (sizeof(T) <= sizeof(std::int32_t) && std::is_signed_v<T>) {
                std::int32_t v = AsInt(node);
                v = std::max<std::int32_t>(v, std::numeric_limits<T>::min());
                v = std::min<std::int32_t>(v, std::numeric_limits<T>::max());
                return static_cast<T>(v);
            } else {
                return static_cast<T>(AsLong(node));
            }
        } else if constexpr (std::is_same_v<T, float>) {
            return AsFloat(node);
        } else if constexpr (std::is_same_v<T, double>) {
            return AsDouble(node);
        } else if constexpr (IsMap<T>::value) {
            if (!node.is_object()) return std::nullopt;
            T out;
            for (auto it = node.begin(); it != node.end(); ++it) {
                auto k = Map<typename T::key_type>(KeyNode(it.key()), ctx);
                if (ctx.failed) return std::nullopt;
                auto v = Map<typename T::mapped_type>(it.value(), ctx);
                if (ctx.failed) return std::nullopt;
                out.insert_or_assign(OrDefault(std::move(k)), OrDefault(std::move(v)));
            }
            return out;
        } else if constexpr (std::is_base_of_v<IParseable, T>) {
            if (!node.is_object()) return std::nullopt;
            T obj{};
            std::string error;
            if (!static_cast<IParseable&>(obj).Parse(node, error)) {
                ctx.failed = true;
                ctx.error = std::move(error);
                return std::nullopt;
            }
            return obj;
        } else if constexpr (HasFields<T>) {
            if (!node.is_object()) return std::nullopt;
            T obj{};
            NotSoSimpleJSONFields(obj, [&](const char* name, auto& field) {
                if (ctx.failed) return;
                auto it = node.find(name);
                if (it == node.end()) return;
                using F = std::remove_reference_t<decltype(field)>;
                auto v = Map<F>(*it, ctx);
                if (ctx.failed) return;
                field = OrDefault(std::move(v));
            });
            if (ctx.failed) return std::nullopt;
            return obj;
        } else {
            static_assert(AlwaysFalse<T>, "NotSoSimpleJSON: describe this type with NOTSOSIMPLEJSON_FIELDS");
        }
    }
};

}  // namespace vandoria
