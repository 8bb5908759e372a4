/*
 * Takes the query part of the launch link apart into decoded key and value pairs. Start and each
 * focus change pass the stored launchUrl to ProcessDeepLink, which refuses empty or overlong
 * links, cuts out the query and leaves the splitting to ParseQuery and the unescaping to Decode.
 * Neither of these two callers uses the returned pairs; for them the log lines are the result.
 */
#include "core/deeplinks/DeepLinkHandler.h"

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(DeepLinkHandler);

void DeepLinkHandler::Start() { ProcessDeepLink(launchUrl); }

void DeepLinkHandler::OnApplicationFocus(bool focused) {
    Debug::Log(std::string("<deeplink> Focus. ") + (focused ? "True" : "False"));
    ProcessDeepLink(launchUrl);
}

std::string DeepLinkHandler::Decode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            // Both digits must lie inside the text, so a cut-off "%4" at the end is copied as it
            // stands. "%41" gives 4 * 16 + 1 = 65, the letter A.
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && engine::Ascii::HexValue(text[i + 1]) >= 0 &&
                   engine::Ascii::HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(engine::Ascii::HexValue(text[i + 1]) * 16 + engine::Ascii::HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

DeepLinkHandler::Parameters DeepLinkHandler::ParseQuery(const std::string& query) {
    Parameters parameters;
    std::size_t start = 0;
    // After the last pair start is size + 1, which ends the loop. Empty pieces, as in "a=1&&b=2",
    // are skipped and do not count towards the limit.
    while (start <= query.size() && parameters.size() < MAX_PARAMETERS) {
        std::size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        if (!pair.empty()) {
            const std::size_t eq = pair.find('=');
            if (eq == std::string::npos) {
                parameters.emplace_back(Decode(pair), std::string());
            } else {
                // The cut is at the first "=", so "a=b=c" gives the value "b=c". Decoding comes
                // after the cutting, so an escaped "&" or "=" stays part of its key or value.
                parameters.emplace_back(Decode(pair.substr(0, eq)), Decode(pair.substr(eq + 1)));
            }
        }
        start = end + 1;
    }
    return parameters;
}

DeepLinkHandler::Parameters DeepLinkHandler::ProcessDeepLink(const std::string& url) {
    if (url.empty()) {
        Debug::LogError("<deeplink> No link data");
        return {};
    }
    if (url.size() > MAX_LINK_BYTES) {
        Debug::LogError("<deeplink> Link too long, ignored: " + std::to_string(url.size()) + " bytes");
        return {};
    }
    const std::size_t question = url.find('?');
    // The query may hold secrets: the log gets the address only.
    Debug::Log("<deeplink> DeepLinkHandler - Open App from Link " + url.substr(0, question) +
               (question == std::string::npos ? "" : "?(query)"));
    if (question == std::string::npos) return {};
    // A second "?" ends the query: "x?a=1?b=2" yields "a=1".
    const std::size_t next = url.find('?', question + 1);
    const std::string query =
        url.substr(question + 1, next == std::string::npos ? std::string::npos : next - question - 1);
    Parameters parameters = ParseQuery(query);
    for (const auto& [key, value] : parameters)
        Debug::Log("<deeplink> Key: " + key + " => Value: " + (value.empty() ? "" : "(set)"));
    return parameters;
}

}  // namespace vandoria
