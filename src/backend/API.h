#pragma once
// Core of the REST client: connection settings, the token header, prepared requests,
// the waiting routines and the translation of their outcome into one result code.
//
// Style 1 (prepared request and waiting routine):
//     auto request = api->GET_Languages();
//     caller->StartCoroutine(api->WFR_GET_Languages(request, [](int code) { ... }));
// Style 2 (generic requests, routine on the API component):
//     api->GET_Generic<School>("/school/3", onSchool, [](std::int64_t status, std::string error) { ... });
//
// Result codes: 1 success (the reply is in its destination), 0 any other failure, 41 session
// over, 503 maintenance, plus the pass-through and sign-up codes of ResultMapping.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include "backend/BackendContext.h"
#include "backend/JsonHelper.h"
#include "backend/records/JsonRecord.h"
#include "backend/records/Language.h"
#include "backend/records/ZukaUser.h"

namespace vandoria {

// How a waiting routine turns the status of a failed request into its result code.
enum class ResultMapping {
    Session,      // 401 -> 41, 503 -> 503
    Maintenance,  // 503 -> 503
    PassThrough,  // 401, 404 and 503 unchanged (login, logout, password requests)
    SignUp,       // 406 -> 46, 422 -> 22, 503 -> 503 (sign-up credentials)
    Shared,       // 401, 403 -> 41; no 503 (API::WFR)
    Attempt,      // 401 -> 41; no 503 (concept attempts)
    Generic,      // every failure 41 but 503 -> 503 (API::WFR with a reply type)
};

class API : public engine::Behaviour {
public:
    static std::string DefaultUrlServer();

    // The connection settings, reset together (engine::StaticReset).
    struct State {
        std::string urlServer = DefaultUrlServer();
        bool disconnect = false;
        double requestTimeout = engine::WebRequest::DEFAULT_TIMEOUT;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }

    // Base URL of every request (scheme and host, no trailing "/"). Defaults to the
    // environment variable VANDORIA_API_URL, else a placeholder.
    static inline std::string& urlServer = state().urlServer;
    static inline const std::string CONTENT_TYPE = "Content-Type";
    static inline const std::string CONTENT_TYPE_JSON = "application/json";
    static inline const std::string AUTHORIZATION = "Authorization";
    // Developer switch read by the screens and services that may skip their call.
    static inline bool& disconnect = state().disconnect;
    // Time-out of every request, in seconds; running past it is a failure with no answer.
    static inline double& requestTimeout = state().requestTimeout;

    // The token header value of the context's account (Backend()): token type, a blank,
    // access token. Empty without an account.
    static std::string GetToken();

    // Result code of a failed request with HTTP `status` (0: no answer) under `mapping`.
    static int ResultCode(ResultMapping mapping, long status);
    // 1 for a successful request, else ResultCode of its status.
    static int ResultCode(ResultMapping mapping, const engine::WebRequest& request);

    // A request on urlServer + path (path begins with "/"): the body (if any) as raw UTF-8,
    // the "Content-Type" header, the token header when `withToken` and an account is
    // signed in, and the time-out. PUT, POST and DELETE forbid connection reuse (the transport
    // cannot send them twice by itself). Nothing is sent.
    static engine::WebRequestPtr NewRequest(engine::WebRequest::Method method, const std::string& path, bool withToken,
                                            const std::string& body = {});
    // The same with a record written as JSON (members in declared order).
    template <class R, std::enable_if_t<!std::is_convertible_v<const R&, std::string>, int> = 0>
    static engine::WebRequestPtr NewRequest(engine::WebRequest::Method method, const std::string& path, bool withToken,
                                            const R& record) {
        return NewRequest(method, path, withToken, ToJsonText(record));
    }

    // Reads a reply into its destination; false when the reply cannot be read.
    using Reader = std::function<bool(const std::string& reply)>;

    // The waiting routine every endpoint shares: sends the request and waits for it; on
    // failure logs "<tag> There was an error sending request: <error> <status>" and reports
    // the mapping's code; on success runs the reader (if any) and reports 1, or 0 when the
    // reader cannot read the reply. Start it on the calling component: when that component
    // is destroyed first, neither the reader nor the callback runs.
    static engine::Routine WaitForReply(engine::WebRequestPtr request, ResultMapping mapping, std::string tag,
                                        Reader reader, std::function<void(int)> callback);

    // Starts WFRC on this component; the callback gets 1 or the shared mapping's code.
    void WFR(engine::WebRequestPtr request, std::function<void(int)> callback);
    // Starts the generic WFRC on this component; the callback gets (1, the reply read as T)
    // or (the generic mapping's code, nothing); an unreadable reply gives (0, nothing).
    template <class T>
    void WFR(engine::WebRequestPtr request, std::function<void(int, std::optional<T>)> callback) {
        StartCoroutine(WFRC<T>(std::move(request), std::move(callback)));
    }
    static engine::Routine WFRC(engine::WebRequestPtr request, std::function<void(int)> callback);
    template <class T>
    static engine::Routine WFRC(engine::WebRequestPtr request, std::function<void(int, std::optional<T>)> callback) {
        co_await request->Send();
        std::optional<T> value;
        int code = ResultCode(ResultMapping::Generic, *request);
        if (code != 1) {
            LogRequestError("<api>", *request);
        } else if (value = ReadReply<T>(request->text()); !value) {
            LogUnreadableReply("<api>");
            code = 0;
        }
        if (callback) callback(code, code == 1 ? std::move(value) : std::nullopt);
    }

    // Generic requests: the routine runs on this component; on success the reply read as T
    // goes to onSuccess, on failure the HTTP status (0 when no answer came) and the error
    // text go to onError. A reply that cannot be read as T goes to onError with status 0.
    using ErrorCallback = std::function<void(std::int64_t status, std::string error)>;
    template <class T>
    void GET_Generic(std::string path, std::function<void(T)> onSuccess, ErrorCallback onError) {
        engine::Debug::Log("<api> GET Generic: " + path);
        StartCoroutine(GET_Generic_CRT<T>(std::move(path), std::move(onSuccess), std::move(onError)));
    }
    template <class T>
    void POST_Generic(std::string path, std::string body, std::function<void(T)> onSuccess, ErrorCallback onError) {
        StartCoroutine(POST_Generic_CRT<T>(std::move(path), std::move(body), std::move(onSuccess), std::move(onError)));
    }
    template <class T>
    void PUT_Generic(std::string path, std::string body, std::function<void(T)> onSuccess, ErrorCallback onError) {
        StartCoroutine(PUT_Generic_CRT<T>(std::move(path), std::move(body), std::move(onSuccess), std::move(onError)));
    }
    template <class T>
    void DELETE_Generic(std::string path, std::string body, std::function<void(T)> onSuccess, ErrorCallback onError) {
        StartCoroutine(
            DELETE_Generic_CRT<T>(std::move(path), std::move(body), std::move(onSuccess), std::move(onError)));
    }

    template <class T>
    static engine::Routine GET_Generic_CRT(std::string path, std::function<void(T)> onSuccess, ErrorCallback onError) {
        return GenericRoutine<T>(NewRequest(engine::WebRequest::Method::Get, path, true), std::move(onSuccess),
                                 std::move(onError));
    }
    template <class T>
    static engine::Routine POST_Generic_CRT(std::string path, std::string body, std::function<void(T)> onSuccess,
                                            ErrorCallback onError) {
        return SendGeneric<T>(engine::WebRequest::Method::Post, "POST", path, body, std::move(onSuccess),
                              std::move(onError));
    }
    template <class T>
    static engine::Routine PUT_Generic_CRT(std::string path, std::string body, std::function<void(T)> onSuccess,
                                           ErrorCallback onError) {
        return SendGeneric<T>(engine::WebRequest::Method::Put, "PUT", path, body, std::move(onSuccess),
                              std::move(onError));
    }
    template <class T>
    static engine::Routine DELETE_Generic_CRT(std::string path, std::string body, std::function<void(T)> onSuccess,
                                              ErrorCallback onError) {
        return SendGeneric<T>(engine::WebRequest::Method::Delete, "DELETE", path, body, std::move(onSuccess),
                              std::move(onError));
    }

    // GET "/language" with the token header.
    engine::WebRequestPtr GET_Languages() const;
    // Sends it; on success DoParse_Language with the reply; session mapping.
    engine::Routine WFR_GET_Languages(engine::WebRequestPtr request, std::function<void(int)> callback) const;
    // Replaces the context's language list with the reply's languages, in reply order; false
    // (list unchanged) when the reply is not a readable list.
    static bool DoParse_Language(const std::string& reply);

    // Value helpers.
    static bool GetBoolValue(const std::string& text) { return text == "true"; }
    static std::string GetStringValue(const std::string& text) { return text == "null" ? std::string() : text; }
    // The node as an int; 0 for a value that is not an integer (a string, null, 2.5) or lies
    // outside int's range.
    static int GetIntValue(const nlohmann::ordered_json& node);
    static std::string GetJSONResponse(const engine::WebRequest& request) { return request.text(); }

    // Reads a reply as T: JSON read into a record (nothing when it does not fit); a text
    // reply type gets the reply itself.
    template <class T>
    static std::optional<T> ReadReply(const std::string& reply) {
        if constexpr (std::is_same_v<T, std::string>) {
            return reply;
        } else {
            T value{};
            if (!TryParseJson(reply, value)) return std::nullopt;
            return value;
        }
    }

    // The reply text as it may be logged: values of members whose name holds "token",
    // "password" or "authorization", and the current token's text anywhere, are replaced by
    // "(set)". A reply too deep or large to walk (JsonLimits) is logged as its size only.
    static std::string LoggableReply(const std::string& reply);
    static void LogRequestError(const std::string& tag, const engine::WebRequest& request);
    static void LogUnreadableReply(const std::string& tag);

private:
    template <class T>
    static engine::Routine SendGeneric(engine::WebRequest::Method method, const char* verb, const std::string& path,
                                       const std::string& body, std::function<void(T)> onSuccess,
                                       ErrorCallback onError) {
        auto request = NewRequest(method, path, true, body);
        engine::Debug::Log(std::string("<api> - Sending ") + verb + " " + request->url);
        return GenericRoutine<T>(std::move(request), std::move(onSuccess), std::move(onError));
    }

    template <class T>
    static engine::Routine GenericRoutine(engine::WebRequestPtr request, std::function<void(T)> onSuccess,
                                          ErrorCallback onError) {
        co_await request->Send();
        if (request->result() != engine::WebRequest::Result::Success) {
            LogRequestError("<api>", *request);
            if (onError) onError(static_cast<std::int64_t>(request->responseCode()), request->error());
            co_return;
        }
        if (engine::Debug::Listening())
            engine::Debug::Log("<api> - Received response: " + LoggableReply(request->text()));
        std::optional<T> value = ReadReply<T>(request->text());
        if (!value) {
            LogUnreadableReply("<api>");
            if (onError) onError(0, "Unreadable reply");
            co_return;
        }
        if (onSuccess) onSuccess(std::move(*value));
    }
};

}  // namespace vandoria
