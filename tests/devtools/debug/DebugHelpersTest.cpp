// The debug helpers as a developer uses them: the speed button pressed, the component lister's
// button pressed, the bundle-id listing written twice, the speech download against a loopback
// endpoint.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/FileIO.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/ui/ImmediateGui.h"

#include "core/bundles/ABManager.h"
#include "devtools/debug/AudioTTS.h"
#include "devtools/debug/CreateBundleTextIds.h"
#include "devtools/debug/Demo.h"
#include "devtools/debug/PrintAllComponents.h"
#include "devtools/debug/TimeScalerForDebug.h"
#include "support/LoopbackServer.h"
#include "support/UITestSupport.h"

namespace devtoolstest {

using namespace engine;
using namespace vandoria;
namespace {

// The query of a recorded request's path, decoded.
std::map<std::string, std::string> QueryOf(const std::string& path) {
    std::map<std::string, std::string> out;
    const size_t q = path.find('?');
    // A path without a query gives an empty map, so a size check on the result fails cleanly
    // instead of reading garbage.
    if (q == std::string::npos) return out;
    auto decode = [](const std::string& s) {
        std::string d;
        for (size_t i = 0; i < s.size(); ++i) {
            // An escape needs two more characters after the percent sign, hence the i + 2 bound.
            // "%C2" becomes the single byte 0xC2 and i skips its digits, while a percent sign too
            // close to the end is copied as it is.
            if (s[i] == '%' && i + 2 < s.size()) {
                d += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
                i += 2;
            } else {
                d += s[i] == '+' ? ' ' : s[i];
            }
        }
        return d;
    };
    std::string rest = path.substr(q + 1);
    size_t start = 0;
    // The bound includes rest.size() so that a trailing ampersand ends normally: for "a=1&" the
    // second round starts at 4, finds an empty pair without an equals sign, and breaks.
    while (start <= rest.size()) {
        const size_t amp = rest.find('&', start);
        const std::string pair = rest.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        const size_t eq = pair.find('=');
        // The pair is split before it is decoded, so an escaped "%26" or "%3D" inside a value is
        // not taken for a separator. A pair without an equals sign is dropped, and a repeated key
        // keeps its last value.
        if (eq != std::string::npos) out[decode(pair.substr(0, eq))] = decode(pair.substr(eq + 1));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return out;
}

// Shared by the helper tests: the log is captured for the life of each test, and Tap and Step
// drive the input, the network and the frames.
class DebugHelpersTest : public uitest::UITest {
protected:
    // Presses the middle of the button's screen rectangle. This overload hides the inherited Tap,
    // so tests that press a bare position call UITest::Tap by its full name.
    void Tap(Button* button) { UITest::Tap(0, button->GetComponent<RectTransform>()->GetScreenRect().center()); }
    // The network is polled before the frame runs, so an answer that has arrived is there for
    // components updated in that frame.
    void Step() {
        WebRequest::Poll(10);
        Frames(1);
    }
    Debug::Capture log;
};

TEST_F(DebugHelpersTest, SpeedButtonStepsOneToTenAndBackToOne) {
    // The time scale belongs to the engine and not to the scaler, and the scaler takes its first
    // step from it, so it must be set before Create.
    Time::SetTimeScale(1.0f);
    Canvas* canvas = uitest::MakeCanvas();
    TimeScalerForDebug* scaler = TimeScalerForDebug::Create(canvas->transform());
    Frames(1);
    EXPECT_EQ(scaler->m_textInfo->text, "1x Speed.");
    std::string seen;
    // Nine presses climb from 2 to 10 and the tenth wraps to 1. The engine's scale is compared
    // after each press, so the label cannot run ahead of the real speed.
    for (int press = 1; press <= 10; ++press) {
        Tap(scaler->m_button.get());
        seen += std::to_string(scaler->currentTime) + " ";
        EXPECT_EQ(Time::timeScale(), static_cast<float>(scaler->currentTime));
    }
    EXPECT_EQ(seen, "2 3 4 5 6 7 8 9 10 1 ");
    EXPECT_EQ(scaler->m_textInfo->text, "1x Speed.");
}

TEST_F(DebugHelpersTest, SpeedStartsFromTheEngineScaleRoundedHalfToEven) {
    Canvas* canvas = uitest::MakeCanvas();
    // 2.5 lies exactly between two steps: half to even gives 2, where rounding halves up would
    // give 3.
    Time::SetTimeScale(2.5f);
    TimeScalerForDebug* scaler = TimeScalerForDebug::Create(canvas->transform());
    Frames(1);
    EXPECT_EQ(scaler->m_textInfo->text, "2x Speed.");
}

TEST_F(DebugHelpersTest, ComponentButtonSitsTopLeftAndLogsEachTypeOnce) {
    // Two objects carry the same component type, so the single "comp: AudioSource" line expected
    // below shows that types are logged, not instances.
    GameObject::Create("A")->AddComponent<AudioSource>();
    GameObject::Create("B")->AddComponent<AudioSource>();
    auto* lister = GameObject::Create("Lister")->AddComponent<PrintAllComponents>();
    Frames(1);
    const auto& controls = ImmediateGui::Current().controls();
    ASSERT_EQ(controls.size(), 1u);
    EXPECT_EQ(controls[0].text, "Comp Prt");
    EXPECT_EQ(controls[0].screen, Rect(10, Screen::height() - 70.0f - 30, 50, 30)) << "70 pixels from the top";
    // Screen y grows upwards, so the button spans from height - 100 to height - 70. Its middle is
    // x = 10 + 25 = 35 and y = height - 100 + 15 = height - 85.
    UITest::Tap(0, Vector2(35, Screen::height() - 85.0f));
    EXPECT_EQ(log.Count("comp: AudioSource"), 1u);
    EXPECT_EQ(log.Count("comp: PrintAllComponents"), 1u);
    // The count is taken before Print() is called again, so lines logged by that call cannot enter
    // it.
    const size_t logged = log.Count("comp: ");
    EXPECT_EQ(logged, lister->Print().size()) << "one line per type";
}

TEST_F(DebugHelpersTest, BundleIdListingIsReplacedWholeByAShorterOne) {
    auto* writer = GameObject::Create("Ids")->AddComponent<CreateBundleTextIds>();
    writer->directoryPath = "Sounds/Effects";
    writer->bundleName = "sounds/effects";
    // One frame is enough for the component to write its listing by itself; Write() is called by
    // hand only for the second listing.
    Frames(1);
    const std::string first = ReadFile(writer->Path()).value_or("");
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.rfind("  - version: 0\n    bundle: sounds/effects/", 0), 0u) << first;
    EXPECT_NE(first.find("\n    variant: \n"), std::string::npos);
    EXPECT_EQ(writer->Path(), Application::persistentDataPath() + "/bundleids_to_array_index");

    // A folder with no clips: the file holds nothing of the old listing.
    writer->directoryPath = "Nothing/Here";
    ASSERT_TRUE(writer->Write());
    // The fallback "?" tells a missing file from an empty one: the file must still exist and hold
    // nothing.
    EXPECT_EQ(ReadFile(writer->Path()).value_or("?"), "");
}

TEST_F(DebugHelpersTest, DemoListsTheClipsThenTheSpritesOfItsTwoBundles) {
    auto* ab = GameObject::Create("ABManager")->AddComponent<ABManager>();
    // The assets go straight into readyAssets under the two bundle names, so the demo finds them
    // as already loaded and no download is needed.
    ab->readyAssets["pk4_llk_dflu/sounds/en"] = {Asset(AudioClip::Create("letter_a", 100, 1, 8000)),
                                                 Asset(AudioClip::Create("letter_b", 100, 1, 8000))};
    ab->readyAssets["sprites/letters/outline/upper"] = {Asset(Sprite::Create("A", 1, 1))};
    // Cleared after the setup, so the exact list compared below holds only what is logged from
    // here on.
    log.Clear();
    GameObject::Create("Demo")->AddComponent<Demo>();
    Frames(1);
    std::vector<std::string> lines;
    for (const auto& e : log.entries())
        if (e.type == LogType::Log) lines.push_back(e.message);
    EXPECT_EQ(lines, (std::vector<std::string>{"letter_a", "letter_b", "A"}));
}

TEST_F(DebugHelpersTest, DemoWithoutBundlesSaysSo) {
    GameObject::Create("Demo")->AddComponent<Demo>();
    Frames(1);
    EXPECT_TRUE(log.Contains("[Demo] no bundle manager"));
}

class AudioTTSTest : public DebugHelpersTest {
protected:
    // The server member is constructed before this body runs, so its address is known. The
    // endpoint is static and outlives a test; setting it here undoes the dead address the last
    // test leaves behind.
    AudioTTSTest() { AudioTTS::endpoint = server.baseUrl() + "/tts"; }
    AudioTTS* Run() {
        auto* go = GameObject::Create("TTS");
        auto* tts = go->AddComponent<AudioTTS>();
        // The answer must be registered with On before this is called. Up to 200 steps wait for
        // the request to reach the server, then 20 more give the component time to receive, save
        // and play the answer.
        for (int i = 0; i < 200 && !server.lastRequest(); ++i) Step();
        for (int i = 0; i < 20; ++i) Step();
        return tts;
    }
    std::string Saved() const { return ReadFile(Application::persistentDataPath() + "/TESTING.wav").value_or(""); }
    // A second of 8 kHz mono 16-bit silence.
    static std::string Wav() {
        const int samples = 8000;
        std::string out = "RIFF";
        auto u32 = [&](uint32_t v) {
            // WAV numbers are stored lowest byte first: 36 + 16000 = 16036 is 0x3EA4 and is
            // written as A4 3E 00 00.
            for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
        };
        auto u16 = [&](uint16_t v) {
            out += static_cast<char>(v & 0xff);
            out += static_cast<char>(v >> 8);
        };
        // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format
        // chunk, 8 for the data header, then two bytes per sample.
        u32(36 + samples * 2);
        out += "WAVEfmt ";
        // In order: format chunk length, PCM, one channel, 8000 samples a second, 8000 * 2 = 16000
        // bytes a second, 2 bytes per sample frame, 16 bits per sample.
        u32(16), u16(1), u16(1), u32(8000), u32(16000), u16(2), u16(16);
        out += "data";
        u32(samples * 2);
        out += std::string(samples * 2, '\0');
        return out;
    }
    testsupport::LoopbackServer server;
};

TEST_F(AudioTTSTest, AsksOnceWithTheQueryKeysSavesTheAnswerAndPlaysItFaster) {
    server.On("GET", "/tts", testsupport::CannedResponse(200, Wav(), "audio/mpeg"));
    AudioTTS* tts = Run();
    // Run keeps stepping after the first request, so a component that asked again during those
    // frames would be caught here.
    ASSERT_EQ(server.requests().size(), 1u);
    const auto sent = QueryOf(server.requests()[0].path);
    // The exact count together with the value checks below rules out extra keys. The bytes C2 A1
    // are the UTF-8 form of the inverted exclamation mark, so the text must survive escaping byte
    // for byte.
    EXPECT_EQ(sent.size(), 7u);
    const std::map<std::string, std::string> query{
        {"ie", "UTF-8"},   {"total", "1"},      {"idx", "0"},
        {"textlen", "32"}, {"client", "tw-ob"}, {"q", "\xC2\xA1Hola! \xC2\xA1soy el companion!."},
        {"tl", "Es-es"}};
    for (const auto& [key, value] : query) EXPECT_EQ(sent.count(key) ? sent.at(key) : "(none)", value) << key;
    EXPECT_EQ(server.requests()[0].path.rfind("/tts?", 0), 0u);
    EXPECT_EQ(Saved(), Wav());
    EXPECT_TRUE(log.Contains("Saved to: " + Application::persistentDataPath()));
    auto* source = tts->GetComponent<AudioSource>();
    ASSERT_TRUE(source && source->clip);
    EXPECT_FLOAT_EQ(source->pitch, 1.5f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTTSTest, AnAnswerThatIsNoSoundIsKeptButNotPlayed) {
    // The status is 200, so this answer counts as a success and is saved; only turning it into a
    // clip fails.
    server.On("GET", "/tts", testsupport::CannedResponse(200, "not a clip", "audio/mpeg"));
    AudioTTS* tts = Run();
    EXPECT_EQ(Saved(), "not a clip");
    EXPECT_TRUE(log.Contains("no sound the engine can play"));
    auto* source = tts->GetComponent<AudioSource>();
    // The source may be absent or present but silent; either is accepted.
    EXPECT_TRUE(!source || !source->isPlaying());
}

TEST_F(AudioTTSTest, FailuresAreLoggedAndSaveNothing) {
    server.On("GET", "/tts", testsupport::CannedResponse(503, "busy", "text/plain"));
    Run();
    EXPECT_EQ(Saved(), "");
    EXPECT_GE(log.Count("[AudioTTS]"), 1u);
    EXPECT_FALSE(log.Contains("Saved to: "));

    // Without this the 503 lines would satisfy the wait below at once, before the second failure
    // has happened.
    log.Clear();
    AudioTTS::endpoint = "http://127.0.0.1:1/tts";  // nobody listens
    auto* go = GameObject::Create("TTS2");
    go->AddComponent<AudioTTS>();
    // Run cannot be used here because it waits for a request at the server, and this one never
    // gets there. The log line is the only sign that the attempt has ended.
    for (int i = 0; i < 300 && !log.Contains("[AudioTTS]"); ++i) Step();
    EXPECT_TRUE(log.Contains("[AudioTTS]"));
    EXPECT_EQ(Saved(), "");
}

}  // namespace
}  // namespace devtoolstest
