/*
 * Turns a whole MP3 held in memory into one clip of float samples. The bytes go to mpg123 in
 * slices, its 16-bit output is scaled and collected, and the clip is built once the stream has
 * ended. Failures return null and put a reason in the caller's error string if there is one.
 */
#include "engine/audio/Mp3Decoder.h"

#include <memory>
#include <mpg123.h>
#include <mutex>
#include <vector>

namespace engine {

namespace {

struct HandleFree {
    void operator()(mpg123_handle* h) const {
        mpg123_close(h);
        mpg123_delete(h);
    }
};

// Returns false so that callers can write Fail(...), nullptr and record the reason in the same
// statement that returns.
bool Fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

}  // namespace

AudioClipPtr Mp3Decoder::Decode(const std::string& name, const std::string& bytes, std::string* error) {
    // mpg123_init is a no-op from 1.27 on, but older libraries need it once.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });
    if (bytes.empty()) return Fail(error, "empty MP3 data"), nullptr;

    int rc = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleFree> h(mpg123_new(nullptr, &rc));
    if (!h) return Fail(error, "MP3 decoder unavailable"), nullptr;
    mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_QUIET, 0.0);
    // Every rate and channel count, always as signed 16-bit values.
    mpg123_format_none(h.get());
    const long* rates = nullptr;
    size_t rateCount = 0;
    mpg123_rates(&rates, &rateCount);
    for (size_t i = 0; i < rateCount; ++i)
        mpg123_format(h.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(h.get()) != MPG123_OK) return Fail(error, "MP3 decoder unavailable"), nullptr;

    long rate = 0;
    int channels = 0, encoding = 0;
    std::vector<float> values;
    std::vector<unsigned char> out(32768);
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t fed = 0;
    bool ended = false;
    // Input and output are not in step: a call may take bytes and give no samples, or give samples
    // after the last byte went in. Empty slices therefore keep draining the decoder once the input
    // is used up.
    while (!ended) {
        size_t got = 0;
        // Feed in slices so one call never sees more than it needs.
        const size_t slice = fed < bytes.size() ? std::min<size_t>(bytes.size() - fed, 16384) : 0;
        rc = mpg123_decode(h.get(), slice ? in + fed : nullptr, slice, out.data(), out.size(), &got);
        fed += slice;
        if (rc == MPG123_NEW_FORMAT) {
            long r = 0;
            int c = 0, e = 0;
            mpg123_getformat(h.get(), &r, &c, &e);
            // A clip has one rate and one channel count, so a repeated format report is accepted
            // only if both match the first.
            if (rate != 0 && (r != rate || c != channels)) return Fail(error, "MP3 stream changes format"), nullptr;
            rate = r, channels = c, encoding = e;
        } else if (rc == MPG123_NEED_MORE) {
            if (fed >= bytes.size() && got == 0) ended = true;
        } else if (rc == MPG123_ERR) {
            return Fail(error, std::string("MP3 decoding failed: ") + mpg123_strerror(h.get())), nullptr;
        } else if (rc == MPG123_DONE) {
            ended = true;
        }
        if (got > 0) {
            if (encoding != MPG123_ENC_SIGNED_16 || channels <= 0)
                return Fail(error, "MP3 decoding failed: unexpected output"), nullptr;
            // Two bytes make one value, so 4608 bytes add 2304 values. The limit is tested before
            // they are appended.
            const size_t n = got / 2;
            if (static_cast<long long>(values.size() + n) > MAX_VALUES)
                return Fail(error, "MP3 stream too long"), nullptr;
            const auto* s = reinterpret_cast<const int16_t*>(out.data());
            for (size_t i = 0; i < n; ++i) values.push_back(static_cast<float>(s[i]) / 32768.0f);
        }
        // All bytes in and nothing more out: done, whatever the last code said.
        if (slice == 0 && got == 0 && rc != MPG123_NEW_FORMAT) ended = true;
    }
    if (rate <= 0 || channels <= 0 || values.size() < static_cast<size_t>(channels))
        return Fail(error, "no MP3 audio in the data"), nullptr;

    const int frames = static_cast<int>(values.size() / static_cast<size_t>(channels));
    // Drops a trailing partial frame: 7 stereo values give 3 frames, and 6 values are kept.
    values.resize(static_cast<size_t>(frames) * channels);
    auto clip = AudioClip::Create(name, frames, channels, static_cast<int>(rate));
    clip->SetData(values, 0);
    return clip;
}

}  // namespace engine
