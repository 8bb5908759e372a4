/*
 * Checks JSON text or CBOR bytes against size, depth and member limits by running the parser with
 * a handler that only counts. The public functions differ in input format and default limits and
 * share Check, which refuses oversized input before parsing. The handler returns false to stop the
 * parser and leaves the cause in reason, which Check hands back.
 */
#include "util/json/JsonLimits.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace vandoria {

namespace {

using Json = nlohmann::json;

// Walks the input without building anything and stops at the first bound crossed.
class LimitSax : public nlohmann::json_sax<Json> {
public:
    // Keeps a reference, so the limits must outlive the handler; Check holds both for the whole
    // run.
    explicit LimitSax(const JsonLimits& limits) : limits_(limits) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    // Counts keys as they are met, so a repeated key counts again. The last counter belongs to the
    // object being read, since inner containers have removed theirs by then. With the defaults,
    // the 10000th key of an object passes and the 10001st stops the parse.
    bool key(string_t&) override {
        if (++total_ > limits_.maxTotalMembers)
            return Stop("more than " + std::to_string(limits_.maxTotalMembers) + " members in all");
        if (++members_.back() <= limits_.maxMembers) return true;
        return Stop("an object with more than " + std::to_string(limits_.maxMembers) + " members");
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // Keeps a reason that is already set, so a crossed limit is not reported as a syntax
        // error.
        if (reason.empty()) reason = "not JSON";
        return false;
    }

    std::string reason;

private:
    // The test comes before the push, so with maxDepth 128 the 128th nested container opens and
    // the 129th is refused. Arrays get a counter as well, which stays 0, so that Close can pop one
    // entry for either kind.
    bool Open() {
        if (members_.size() >= limits_.maxDepth)
            return Stop("nested deeper than " + std::to_string(limits_.maxDepth) + " levels");
        members_.push_back(0);
        return true;
    }
    bool Close() {
        members_.pop_back();
        return true;
    }
    bool Stop(std::string why) {
        reason = std::move(why);
        return false;
    }

    const JsonLimits& limits_;
    std::vector<size_t> members_;  // one per open container
    size_t total_ = 0;             // members of every object so far
};

template <class Run>
std::optional<std::string> Check(std::string_view input, const JsonLimits& limits, Run run) {
    if (input.size() > limits.maxBytes) return "larger than " + std::to_string(limits.maxBytes) + " bytes";
    LimitSax sax(limits);
    bool ok = false;
    try {
        ok = run(sax);
    } catch (const std::exception&) {
        ok = false;
    }
    if (ok) return std::nullopt;
    return sax.reason.empty() ? std::string("not JSON") : sax.reason;
}

}  // namespace

std::optional<std::string> JsonLimits::CheckText(std::string_view text) { return CheckText(text, JsonLimits{}); }

std::optional<std::string> JsonLimits::CheckCbor(std::string_view bytes) { return CheckCbor(bytes, JsonLimits{}); }

std::optional<std::string> JsonLimits::CheckText(std::string_view text, const JsonLimits& limits) {
    return Check(text, limits, [&](LimitSax& sax) { return Json::sax_parse(text, &sax); });
}

std::optional<std::string> JsonLimits::CheckCbor(std::string_view bytes, const JsonLimits& limits) {
    return Check(bytes, limits, [&](LimitSax& sax) {
        // The last argument asks for strict reading: bytes left over after the first value make
        // the input invalid.
        return Json::sax_parse(bytes.begin(), bytes.end(), &sax, Json::input_format_t::cbor, true);
    });
}

}  // namespace vandoria
