/*
 * Builds back-end requests, waits for their replies and turns each outcome into an int code for a
 * callback. NewRequest joins address, time-out and headers; WaitForReply sends the request, takes
 * its code from the mapping table and passes a successful body to a reader such as
 * DoParse_Language. Account and language list come from Backend() and may be null, which the code
 * here checks for. LoggableReply is separate from that path: it prepares a reply's text for the
 * log with secrets masked.
 */
#include "backend/API.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "engine/core/Ascii.h"
#include "engine/scene/ObjectCopy.h"

#include "backend/Endpoints.h"
#include "util/json/JsonLimits.h"

namespace vandoria {

ENGINE_COPYABLE(API);

namespace {

// Codes for 401, 403, 404, 406, 422, 503 and any other failure (no answer included).
struct MappingRow {
    int on401, on403, on404, on406, on422, on503, otherwise;
};

// ResultCode indexes this table with the enum's integer value, so the rows must keep the order of
// ResultMapping, and a new mapping needs a row at its own position.
constexpr MappingRow MAPPINGS[] = {
    /* Session     */ {41, 0, 0, 0, 0, 503, 0},
    /* Maintenance */ {0, 0, 0, 0, 0, 503, 0},
    /* PassThrough */ {401, 0, 404, 0, 0, 503, 0},
    /* SignUp      */ {0, 0, 0, 46, 22, 503, 0},
    /* Shared      */ {41, 41, 0, 0, 0, 0, 0},
    /* Attempt     */ {41, 0, 0, 0, 0, 0, 0},
    /* Generic     */ {41, 41, 41, 41, 41, 503, 41},
};

// Matches part of a name in any letter case, so "accessToken" and "tokenType" both count.
bool IsSecretName(const std::string& name) {
    for (std::string_view word : {"token", "password", "authorization"})
        if (engine::Ascii::FindIgnoreCase(name, word) != std::string_view::npos) return true;
    return false;
}

// `text` with every occurrence of `secret` replaced by "(set)".
std::string WithoutSecret(std::string text, const std::string& secret) {
    if (secret.empty()) return text;
    // The search resumes 5 characters on, the length of "(set)". Otherwise a secret such as "set"
    // would be found in its own replacement and the loop would never end.
    for (size_t at = text.find(secret); at != std::string::npos; at = text.find(secret, at + 5))
        text.replace(at, secret.size(), "(set)");
    return text;
}

// Masks members named like a secret and the current token's text anywhere. The tree was read
// within JsonLimits, so the depth of the recursion is bounded.
void MaskSecrets(nlohmann::ordered_json& node, const std::string& token) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            // Null stays visible, so the log still shows that a value was absent. An object or
            // array under a secret name is walked instead of replaced: {"token": {"accessToken":
            // "x"}} keeps its shape and only the inner value is masked.
            if (IsSecretName(it.key()) && !it.value().is_null() && !it.value().is_structured())
                it.value() = "(set)";
            else
                MaskSecrets(it.value(), token);
        }
    } else if (node.is_array()) {
        for (auto& element : node) MaskSecrets(element, token);
    } else if (node.is_string() && !token.empty()) {
        node = WithoutSecret(node.get<std::string>(), token);
    }
}

}  // namespace

std::string API::DefaultUrlServer() {
    const char* fromEnv = std::getenv("VANDORIA_API_URL");
    // A variable that is set but empty counts as unset. Trailing slashes are dropped because
    // NewRequest appends the path directly to this address.
    std::string url = fromEnv && *fromEnv ? fromEnv : "https://api.vandoria.example";
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

// Empty without an account, which makes NewRequest leave the authorization header out.
std::string API::GetToken() {
    const ZukaUser* account = Backend().Account();
    if (!account) return {};
    return account->token.tokenType + " " + account->token.accessToken;
}

int API::ResultCode(ResultMapping mapping, long status) {
    const MappingRow& row = MAPPINGS[static_cast<int>(mapping)];
    switch (status) {
        case 401: return row.on401;
        case 403: return row.on403;
        case 404: return row.on404;
        case 406: return row.on406;
        case 422: return row.on422;
        case 503: return row.on503;
        default: return row.otherwise;
    }
}

int API::ResultCode(ResultMapping mapping, const engine::WebRequest& request) {
    if (request.result() == engine::WebRequest::Result::Success) return 1;
    // A connection error (time-out included) has no status: an answer never came.
    long status = request.result() == engine::WebRequest::Result::ProtocolError ? request.responseCode() : 0;
    // Status 0 matches no case and takes the row's last column: a time-out gives 41 under Generic
    // but 0 under Session.
    return ResultCode(mapping, status);
}

engine::WebRequestPtr API::NewRequest(engine::WebRequest::Method method, const std::string& path, bool withToken,
                                      const std::string& body) {
    auto request = std::make_shared<engine::WebRequest>(method, urlServer + path);
    request->uploadData = body;
    request->timeout = requestTimeout;
    // A write goes on a connection of its own, so the transport never sends it twice.
    request->forbidReuse = method != engine::WebRequest::Method::Get;
    request->SetRequestHeader(CONTENT_TYPE, CONTENT_TYPE_JSON);
    if (withToken) {
        std::string token = GetToken();
        if (!token.empty()) request->SetRequestHeader(AUTHORIZATION, token);
    }
    return request;
}

// The parameters are taken by value because the coroutine uses them after its suspension, when a
// caller's references could be gone. The reader runs only on success, and its refusal turns code 1
// into 0. The callback comes last and gets failures too.
engine::Routine API::WaitForReply(engine::WebRequestPtr request, ResultMapping mapping, std::string tag, Reader reader,
                                  std::function<void(int)> callback) {
    co_await request->Send();
    int code = ResultCode(mapping, *request);
    if (request->result() != engine::WebRequest::Result::Success) {
        LogRequestError(tag, *request);
    } else if (reader && !reader(request->text())) {
        LogUnreadableReply(tag);
        code = 0;
    }
    if (callback) callback(code);
}

void API::WFR(engine::WebRequestPtr request, std::function<void(int)> callback) {
    StartCoroutine(WFRC(std::move(request), std::move(callback)));
}

// Without a reader the body is never looked at, so a successful answer gives 1 whatever it
// contains.
engine::Routine API::WFRC(engine::WebRequestPtr request, std::function<void(int)> callback) {
    return WaitForReply(std::move(request), ResultMapping::Shared, "<api>", nullptr, std::move(callback));
}

engine::WebRequestPtr API::GET_Languages() const {
    return NewRequest(engine::WebRequest::Method::Get, Endpoints::LANGUAGE, true);
}

engine::Routine API::WFR_GET_Languages(engine::WebRequestPtr request, std::function<void(int)> callback) const {
    return WaitForReply(std::move(request), ResultMapping::Session, "<api><languages>", &API::DoParse_Language,
                        std::move(callback));
}

bool API::DoParse_Language(const std::string& reply) {
    std::vector<Language> languages;
    if (!JsonHelper::TryFromJson(JsonHelper::WrapList(reply), languages)) return false;
    engine::Debug::Log("<languages> - Languages count: " + std::to_string(languages.size()));
    // Assigned only after the whole reply was read, so an unreadable one leaves the old list in
    // place. With no destination the reply still counts as read.
    if (auto* destination = Backend().Languages()) *destination = std::move(languages);
    return true;
}

// Gives 0 for whatever is not a whole number within int's range: 2.0 gives 2, while 2.5,
// 3000000000 and "7" give 0. A caller can't tell these from a real 0.
int API::GetIntValue(const nlohmann::ordered_json& node) {
    constexpr auto lowest = std::numeric_limits<int>::min();
    constexpr auto highest = std::numeric_limits<int>::max();
    // Must come before the signed test, which is also true for unsigned numbers. Read as signed,
    // 18446744073709551615 would wrap to -1 and pass the range check.
    if (node.is_number_unsigned()) {
        const auto value = node.get<std::uint64_t>();
        return value <= static_cast<std::uint64_t>(highest) ? static_cast<int>(value) : 0;
    }
    if (node.is_number_integer()) {
        const auto value = node.get<std::int64_t>();
        return value >= lowest && value <= highest ? static_cast<int>(value) : 0;
    }
    if (node.is_number_float()) {
        // Only a float that is a whole number inside int's range (2.0, 1e3) counts.
        const double value = node.get<double>();
        // The range is checked before the cast, as converting a double that int can't hold is
        // undefined behaviour.
        if (std::isfinite(value) && value == std::trunc(value) && value >= lowest && value <= highest)
            return static_cast<int>(value);
    }
    return 0;
}

std::string API::LoggableReply(const std::string& reply) {
    const ZukaUser* account = Backend().Account();
    const std::string token = account ? account->token.accessToken : std::string();
    auto hidden = [&] { return "(" + std::to_string(reply.size()) + " bytes)"; };
    if (auto reason = JsonLimits::CheckText(reply)) {
        // Not JSON, or too deep or large to walk: keep it out of the log when it may carry a
        // secret or is not plain text.
        if (*reason != "not JSON" || IsSecretName(reply)) return hidden();
        return WithoutSecret(reply, token);
    }
    // Parsing runs with exceptions off, so a failure shows up as a discarded tree.
    auto tree = nlohmann::ordered_json::parse(reply, nullptr, false);
    if (tree.is_discarded()) return hidden();
    MaskSecrets(tree, token);
    // Member names too.
    return WithoutSecret(tree.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace), token);
}

// Logs the error text and status but not the reply's body.
void API::LogRequestError(const std::string& tag, const engine::WebRequest& request) {
    engine::Debug::LogError(tag + " There was an error sending request: " + request.error() + " " +
                            std::to_string(request.responseCode()));
}

void API::LogUnreadableReply(const std::string& tag) { engine::Debug::LogError(tag + " Cannot read the reply"); }

}  // namespace vandoria
