#pragma once
// Reads the link the application was opened with and writes its query parameters to the
// log, their values masked: a link may carry a password-recovery token.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"

namespace vandoria {

class DeepLinkHandler : public engine::Behaviour {
public:
    // Longest link read, and most parameters taken from it; longer links are refused.
    static constexpr std::size_t MAX_LINK_BYTES = 4096;
    static constexpr std::size_t MAX_PARAMETERS = 32;

    using Parameters = std::vector<std::pair<std::string, std::string>>;

    // Read and cleared by the login scene. launchUrl is the link of the launch, set by the
    // platform layer; empty when the application was not opened from a link.
    struct State {
        bool needReview = false;
        bool needViewLogin = false;
        std::string tokenRecovery;
        bool isChangingPassword = false;
        std::string launchUrl;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline bool& needReview = state().needReview;
    static inline bool& needViewLogin = state().needViewLogin;
    static inline std::string& tokenRecovery = state().tokenRecovery;
    static inline bool& isChangingPassword = state().isChangingPassword;
    static inline std::string& launchUrl = state().launchUrl;

    // Called before the first update: the launch link is read.
    void Start() override;
    // Called when the application gains or loses focus: logged, and the launch link read.
    void OnApplicationFocus(bool focused) override;

    // Logs the link (without its query) and each parameter's key, and returns the
    // parameters, decoded, in order. Empty for no link, a link without "?", or one longer
    // than MAX_LINK_BYTES (logged).
    static Parameters ProcessDeepLink(const std::string& url);
    // "&"-separated key=value pairs, percent-decoded ("+" a blank); a broken escape stays
    // as it is. At most MAX_PARAMETERS pairs.
    static Parameters ParseQuery(const std::string& query);
    static std::string Decode(const std::string& text);
};

}  // namespace vandoria
