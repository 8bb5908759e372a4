/*
 * Supplies the non-template half of the mapper: ReadTree turns text into a tree, KeyNode does the
 * same for dictionary keys, and the As functions convert single nodes to basic types. The Map
 * template in the header calls them for each leaf. The conversions accept every node type and give
 * an empty, false or zero value where nothing fits, so a mistyped leaf does not stop the mapping.
 */
#include "util/json/NotSoSimpleJSON.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "util/json/JsonLimits.h"

namespace vandoria {

ENGINE_COPYABLE(NotSoSimpleJSON);

namespace {

using Node = NotSoSimpleJSON::Node;

// A whole text read as a number, or nothing.
std::optional<double> TextAsNumber(const std::string& s) {
    double v = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    // The whole text must be used up: "1e3" gives 1000, while "12px", " 12" and "+5" give nothing.
    if (ec != std::errc() || ptr != last || s.empty()) return std::nullopt;
    return v;
}

std::optional<std::int64_t> TextAsInteger(const std::string& s) {
    std::int64_t v = 0;
    const char* first = s.data();
    const char* last = s.data() + s.size();
    auto [ptr, ec] = std::from_chars(first, last, v);
    if (ec != std::errc() || ptr != last || s.empty()) return std::nullopt;
    return v;
}

// A real truncated toward zero and clamped to the 64-bit range (NaN gives 0).
std::int64_t RealToLong(double d) {
    if (std::isnan(d)) return 0;
    // As a double this constant rounds up to 2^63, one past the largest integer, so equality has
    // to be caught too: casting that value would be undefined.
    if (d >= 9223372036854775807.0) return std::numeric_limits<std::int64_t>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);
}

}  // namespace

void NotSoSimpleJSON::Start() {
    std::string shown = "null";
    if (auto numbers = Parse<std::vector<int>>("[1,2,3]")) {
        shown = "[";
        for (size_t i = 0; i < numbers->size(); ++i) shown += (i ? "," : "") + std::to_string((*numbers)[i]);
        shown += "]";
    }
    engine::Debug::Log("NotSoSimpleJSON: [1,2,3] as int[] = " + shown);
}

std::optional<NotSoSimpleJSON::Node> NotSoSimpleJSON::ReadTree(const std::string& s) {
    // CheckText returns a reason when it refuses, so a value here means failure. It has to run
    // before the parse, which would otherwise build a tree of any depth or size.
    if (JsonLimits::CheckText(s)) return std::nullopt;
    Node tree = Node::parse(s, nullptr, false);
    if (tree.is_discarded()) return std::nullopt;
    return tree;
}

// Lets dictionaries have keys that are not text: the member name "12" becomes the number 12 and
// can fill an integer key, while a name such as abc is not JSON and is wrapped as text.
NotSoSimpleJSON::Node NotSoSimpleJSON::KeyNode(const std::string& name) {
    std::optional<Node> tree = ReadTree(name);
    if (tree) return *tree;
    return Node(name);
}

std::string NotSoSimpleJSON::AsText(const Node& node) {
    switch (node.type()) {
        case Node::value_t::string: return node.get_ref<const std::string&>();
        case Node::value_t::boolean: return node.get<bool>() ? "true" : "false";
        // As the record mapper reads it: a null text is the empty text.
        case Node::value_t::null: return "";
        // dump writes a number in its JSON form, so 42 gives "42" and 1.5 gives "1.5".
        case Node::value_t::number_integer:
        case Node::value_t::number_unsigned:
        case Node::value_t::number_float: return node.dump();
        default: return "";
    }
}

bool NotSoSimpleJSON::AsBool(const Node& node) {
    switch (node.type()) {
        case Node::value_t::boolean: return node.get<bool>();
        case Node::value_t::number_integer: return node.get<std::int64_t>() != 0;
        case Node::value_t::number_unsigned: return node.get<std::uint64_t>() != 0;
        case Node::value_t::number_float: return node.get<double>() != 0.0;
        case Node::value_t::string: {
            // Only the word counts, so the text "1" is false although the number 1 is true.
            return engine::Ascii::EqualsIgnoreCase(node.get<std::string>(), "true");
        }
        default: return false;
    }
}

std::int64_t NotSoSimpleJSON::AsLong(const Node& node) {
    switch (node.type()) {
        case Node::value_t::number_integer: return node.get<std::int64_t>();
        case Node::value_t::number_unsigned: {
            std::uint64_t u = node.get<std::uint64_t>();
            // Values above the signed maximum are capped, since the cast below would turn them
            // negative.
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return std::numeric_limits<std::int64_t>::max();
            return static_cast<std::int64_t>(u);
        }
        case Node::value_t::number_float: return RealToLong(node.get<double>());
        case Node::value_t::boolean: return node.get<bool>() ? 1 : 0;
        case Node::value_t::string: {
            const std::string& s = node.get_ref<const std::string&>();
            // The integer reading goes first because a double loses digits above 2^53. "12.9"
            // fails it, is read as a real and gives 12; an integer text too large for 64 bits also
            // falls through and is clamped.
            if (auto i = TextAsInteger(s)) return *i;
            if (auto d = TextAsNumber(s)) return RealToLong(*d);
            return 0;
        }
        default: return 0;
    }
}

// Narrows by clamping, not by cutting off bits: 3000000000 gives 2147483647.
std::int32_t NotSoSimpleJSON::AsInt(const Node& node) {
    std::int64_t v = AsLong(node);
    v = std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    return static_cast<std::int32_t>(v);
}

double NotSoSimpleJSON::AsDouble(const Node& node) {
    switch (node.type()) {
        case Node::value_t::number_integer:
        case Node::value_t::number_unsigned:
        case Node::value_t::number_float: return node.get<double>();
        case Node::value_t::boolean: return node.get<bool>() ? 1.0 : 0.0;
        // A text outside the range of a double, such as "1e999", counts as unreadable and gives 0.
        case Node::value_t::string: return TextAsNumber(node.get_ref<const std::string&>()).value_or(0.0);
        default: return 0.0;
    }
}

float NotSoSimpleJSON::AsFloat(const Node& node) { return static_cast<float>(AsDouble(node)); }

}  // namespace vandoria
