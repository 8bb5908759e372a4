/*
 * Fetches a spoken sentence in a coroutine begun by Start, writes the received bytes to the data
 * folder, then decodes those same bytes and plays them. Each step needs the one before it: a
 * failure is logged and ends the coroutine.
 */
#include "devtools/debug/AudioTTS.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(AudioTTS);

std::string AudioTTS::RequestUrl() {
    // TEXT holds spaces and non-ASCII bytes, so it must be escaped to fit in a query.
    return endpoint + "?ie=UTF-8&total=1&idx=0&textlen=32&client=tw-ob&q=" + WebRequest::EscapeURL(TEXT) +
           "&tl=" + LANGUAGE;
}

void AudioTTS::Start() { StartCoroutine(Download()); }

Routine AudioTTS::Download() {
    if (endpoint.empty()) {
        Debug::LogError("[AudioTTS] no text-to-speech endpoint set");
        co_return;
    }
    auto request = WebRequest::Get(RequestUrl());
    request->SetRequestHeader("Accept", "audio/mpeg");
    co_await request->Send();
    // An error page is no clip: HTTP errors are reported like network ones.
    if (request->result() != WebRequest::Result::Success) {
        Debug::LogError("[AudioTTS] " + request->error());
        co_return;
    }
    const std::string bytes(request->text());
    const std::string folder = Application::persistentDataPath();
    std::string error;
    // Saving comes before decoding, so the file is there to inspect even when the sound can't be
    // played.
    if (!WriteFileAtomic(folder + "/" + FILE_NAME, bytes, &error)) {
        Debug::LogError("[AudioTTS] not saved: " + error);
        co_return;
    }
    Debug::Log("Saved to: " + folder);
    AudioClipPtr clip = DecodeAudioClip("TESTING", bytes);
    // The MP3 decoder is tried only if the general one returns no clip; of the two, only it fills
    // in error.
    if (!clip) clip = Mp3Decoder::Decode("TESTING", bytes, &error);
    if (!clip) {
        Debug::LogWarning("[AudioTTS] the answer is no sound the engine can play: " + error);
        co_return;
    }
    auto* source = GetComponent<AudioSource>();
    // An AudioSource already on the object is reused, and its clip and pitch are overwritten.
    if (!source) source = gameObject()->AddComponent<AudioSource>();
    source->clip = clip;
    source->pitch = PITCH;
    source->Play();
}

}  // namespace vandoria
