// AINPC's recordings: admission (at most maxThreads loads), fetch or cache, decoding, and the
// voice job on the worker pool.
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/audio/Mp3Decoder.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"

#include "companion/citizens/AINPC.h"
#include "companion/citizens/voice/AsyncExec.h"

namespace vandoria {

namespace {

using engine::Debug;

// A phrase key or language name that can name a file and a URL path segment safely.
bool SafeName(const std::string& s) {
    // Takes 1 to 128 characters: letters, digits, '_', '-' and '.'. A slash is refused, and so are
    // two dots in a row, as in "a..b". The unsigned char cast is needed because std::isalnum is
    // undefined for negative values.
    if (s.empty() || s.size() > 128 || s == "." || s == "..") return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return s.find("..") == std::string::npos;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Frees the load slot and the being-loaded mark unless a hand-over did: a load that ends
// without one (a job's error, a citizen destroyed mid-load) must not keep them.
struct LoadSlot {
    std::shared_ptr<AINPC::PhraseContainer> container;
    std::string lang;
    // Shared with the two callbacks of LoadAudio, so whichever of callback or destructor comes
    // first gives the slot back and the others do nothing.
    std::shared_ptr<bool> handedOver = std::make_shared<bool>(false);
    LoadSlot(std::shared_ptr<AINPC::PhraseContainer> c, std::string l) : container(std::move(c)), lang(std::move(l)) {}
    // A copy would run the destructor twice and lower the counter twice for one load.
    LoadSlot(const LoadSlot&) = delete;
    LoadSlot& operator=(const LoadSlot&) = delete;
    ~LoadSlot() {
        if (*handedOver) return;
        --AINPC::counter;
        auto it = container->clips.find(lang);
        // Only a null entry is the being-loaded mark; a finished clip stays in the map.
        if (it != container->clips.end() && !it->second) container->clips.erase(it);
        Debug::LogWarning("<npc> - not loaded " + std::to_string(AINPC::counter) + " remaining");
    }
};

}  // namespace

std::string AINPC::CacheFolder() { return engine::Application::persistentDataPath() + "/Resources/"; }

// Admits one recording for the shared container. When all slots are taken it waits a frame and
// ends without queueing anything, so the caller has to ask again.
engine::Routine AINPC::LoadAudio(std::shared_ptr<PhraseContainer> phraseContainer, std::string lang) {
    if (counter >= maxThreads) {
        co_await engine::Wait::Frame();
        co_return;
    }
    // Another citizen of the personality admitted it first.
    if (!phraseContainer || !phraseContainer->phrase || phraseContainer->clips.contains(lang)) co_return;
    // Nothing suspends between the limit check and this line, so two routines on the main thread
    // cannot both take the last slot.
    ++counter;
    Debug::Log("<npc> = LoadAudio() - Loading for [" + gameObject()->name + "] " + std::to_string(counter) + " audios");
    // The null entry makes contains(lang) true for other citizens sharing the container. The slot
    // guard is built after the count and the mark, since its destructor undoes both.
    phraseContainer->clips[lang] = nullptr;
    LoadSlot slot(phraseContainer, lang);

    std::shared_ptr<bool> handed = slot.handedOver;
    std::shared_ptr<PhraseContainer> container = phraseContainer;
    auto cb = [handed, container, lang](engine::AudioClipPtr clip) {
        if (*handed) return;
        *handed = true;
        container->clips[lang] = std::move(clip);
        --counter;
        Debug::Log("<npc> - loaded " + std::to_string(counter) + " remaining");
    };
    // Erasing the entry, instead of leaving it null, lets a later call try this language again.
    auto onerror = [handed, container, lang] {
        if (*handed) return;
        *handed = true;
        --counter;
        container->clips.erase(lang);
        Debug::LogWarning("<npc> - not loaded " + std::to_string(counter) + " remaining");
    };
    co_await LoadAudio(phraseContainer->phrase->phrase, lang, {}, voiceParameters.formantShift,
                       voiceParameters.roughnessOctave, voiceParameters.roughness, cb, onerror);
}

// Turns a phrase key into a processed clip: download if not cached, read the cached file, decode,
// run the voice job, then call cb. The parameters are taken by value so that they live in the
// coroutine across its waits.
engine::Routine AINPC::LoadAudio(std::string phrase, std::string lang, std::string /*txt*/, float formantVar,
                                 float octaveGrow, float octaveScale, std::function<void(engine::AudioClipPtr)> cb,
                                 std::function<void()> onerror) {
    EnsureStatics();
    if (!SafeName(phrase) || !SafeName(lang)) {
        Debug::LogWarning("<npc> - refused recording name " + phrase + "_" + lang);
        if (onerror) onerror();
        co_return;
    }
    const std::string folder = CacheFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The cache name keeps lang as given while the URL has it in upper case: "hello" and "en" give
    // hello_en.mp3 here and EN/hello.mp3 there.
    const std::string path = folder + phrase + "_" + lang + ".mp3";

    if (!std::filesystem::exists(path, ec)) {
        auto request = engine::WebRequest::Get(soundsFolderURL + Upper(lang) + "/" + phrase + ".mp3");
        request->maxReplyBytes = MAX_RECORDING_BYTES;
        // The built-in folder of a local run is itself a file:// URL.
        request->allowFileUrls = soundsFolderURL.rfind("file://", 0) == 0;
        co_await request->Send();
        if (request->result() != engine::WebRequest::Result::Success) {
            Debug::Log(request->error());
            if (onerror) onerror();
            co_return;
        }
        std::string error;
        if (!engine::WriteFileAtomic(path, request->text(), &error)) {
            Debug::LogWarning("<npc> - not saved: " + error);
            if (onerror) onerror();
            co_return;
        }
        Debug::Log("<npc> - Saved to: " + engine::Application::persistentDataPath());
    }

    // A fresh download is read back from disk too, so new and cached recordings take the same path
    // from here on.
    auto local = engine::WebRequest::Get("file://" + path);
    local->allowFileUrls = true;
    local->maxReplyBytes = MAX_RECORDING_BYTES;
    co_await local->Send();
    if (local->result() != engine::WebRequest::Result::Success) {
        Debug::Log(local->error());
        if (onerror) onerror();
        co_return;
    }
    std::string decodeError;
    engine::AudioClipPtr clip = engine::Mp3Decoder::Decode(phrase, local->text(), &decodeError);
    if (!clip || clip->samples == 0) {
        Debug::LogWarning("error with already downloaded audio " + decodeError);
        // Without the removal, the next attempt would find the same undecodable file and never
        // download it again.
        std::filesystem::remove(path, ec);
        if (onerror) onerror();
        co_return;
    }

    VoiceParams params;
    params.formantVar = formantVar;
    params.octaveGrow = octaveGrow;
    params.octaveScale = octaveScale;
    // One float for each sample of each channel. The job works on this copy, and the clip itself
    // is written only in the completion, after the worker has finished.
    params.data = std::make_shared<std::vector<float>>(static_cast<size_t>(clip->samples) * clip->channels);
    clip->GetData(*params.data, 0);
    auto completed = std::make_shared<bool>(false);
    std::function<VoiceParams(VoiceParams)> job = voiceJob ? voiceJob : &VoiceParams::Process;
    std::function<void(VoiceParams)> completion = [clip, cb, completed](VoiceParams done) {
        *completed = true;
        // A job that returns no data leaves the clip with its decoded, unprocessed sound.
        if (done.data) clip->SetData(*done.data, 0);
        if (cb) cb(clip);
    };
    co_await AsyncExec(job, params, completion);
    // The job failed: its error was logged by the routine that raised it.
    if (!*completed && onerror) onerror();
}

}  // namespace vandoria
