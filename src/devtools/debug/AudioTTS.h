#pragma once
// Downloads one spoken sentence from the text-to-speech endpoint (a setting), saves the answer
// as "TESTING.wav" in the data folder and plays it at pitch 1.5 when the engine can decode it.
#include <string>

#include "engine/core/StaticReset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace vandoria {

class AudioTTS : public engine::Behaviour {
public:
    struct State {
        // The endpoint's URL (scheme, host and path, no query); empty: none configured.
        std::string endpoint;
    };
    static State& state() { return engine::StaticReset::Of<State>(); }
    static inline std::string& endpoint = state().endpoint;

    static inline const std::string TEXT = "\xC2\xA1Hola! \xC2\xA1soy el companion!.";
    static inline const std::string LANGUAGE = "Es-es";
    static inline const std::string FILE_NAME = "TESTING.wav";
    static constexpr float PITCH = 1.5f;

    // The request's URL: the endpoint with ie, total, idx, textlen, client, q and tl.
    static std::string RequestUrl();

    // Called before the first update: the download starts.
    void Start() override;
    engine::Routine Download();
};

}  // namespace vandoria
