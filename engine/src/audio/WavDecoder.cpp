/*
 * Reads a RIFF/WAVE byte string into a clip of float samples. The chunks are walked in file order:
 * the format chunk fills in the layout, and the first data chunk is converted with it and ends the
 * walk. Unsupported or malformed input gives null with no reason attached.
 */
#include "engine/audio/WavDecoder.h"

#include <cstdint>
#include <cstring>

namespace engine {

namespace {
constexpr uint16_t kPcm = 1, kFloat = 3, kExtensible = 0xFFFE;

// Builds the value byte by byte in little-endian order, so alignment and host byte order do not
// matter. The caller must have checked that four bytes exist at this offset.
uint32_t U32(const std::string& b, size_t at) {
    return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
uint16_t U16(const std::string& b, size_t at) {
    return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

float Sample(const char* p, uint16_t format, int bits) {
    const auto* u = reinterpret_cast<const uint8_t*>(p);
    if (format == kFloat) {
        uint32_t v = u[0] | u[1] << 8 | u[2] << 16 | static_cast<uint32_t>(u[3]) << 24;
        float f;
        std::memcpy(&f, &v, sizeof f);
        return f;
    }
    switch (bits) {
        // Eight-bit samples are unsigned with silence at 128: 0 becomes -1.0 and 128 becomes 0.0.
        case 8: return (static_cast<int>(u[0]) - 128) / 128.0f;
        case 16: return static_cast<int16_t>(u[0] | u[1] << 8) / 32768.0f;
        case 24: {
            int32_t v = u[0] | u[1] << 8 | u[2] << 16;
            // Extends the 24-bit sign by hand: 0xFFFFFF is 16777215, and subtracting 16777216
            // gives -1.
            if (v & 0x800000) v -= 0x1000000;
            return v / 8388608.0f;
        }
        default: {
            int32_t v = static_cast<int32_t>(u[0] | u[1] << 8 | u[2] << 16 | static_cast<uint32_t>(u[3]) << 24);
            return static_cast<float>(v / 2147483648.0);
        }
    }
}
}  // namespace

AudioClipPtr WavDecoder::Decode(const std::string& name, const std::string& b) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0) return nullptr;
    uint16_t format = 0, channels = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= b.size()) {
        std::string id = b.substr(pos, 4);
        uint64_t size = U32(b, pos + 4);
        size_t body = pos + 8;
        // The loop condition guarantees that body is within the data, so this subtraction cannot
        // wrap.
        uint64_t available = b.size() - body;
        if (id == "fmt ") {
            if (size < 16 || available < 16) return nullptr;
            format = U16(b, body);
            channels = U16(b, body + 2);
            rate = U32(b, body + 4);
            bits = U16(b, body + 14);
            // The extensible form keeps the real sample format in the first two bytes of its
            // sub-format field, 24 bytes into the chunk.
            if (format == kExtensible && size >= 40 && available >= 40) format = U16(b, body + 24);
            haveFormat = true;
        } else if (id == "data") {
            // The samples cannot be interpreted without the layout, so a format chunk has to come
            // first.
            if (!haveFormat) return nullptr;
            bool pcm = format == kPcm && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
            bool flt = format == kFloat && bits == 32;
            if (!(pcm || flt) || channels == 0 || rate == 0) return nullptr;
            const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
            // A data chunk cut short (or with an unknown size) keeps the whole frames present.
            uint64_t bytes = size < available ? size : available;
            // Division drops a partial frame: 10 bytes of 16-bit stereo, at 4 bytes a frame, give
            // 2 frames.
            uint64_t frames = bytes / frameBytes;
            // Keeps frames times channels within an int; for stereo the limit is 1073741823
            // frames.
            if (frames > 0x7FFFFFFF / channels) return nullptr;
            auto clip = std::make_shared<AudioClip>();
            clip->name = name;
            clip->frequency = static_cast<int>(rate);
            clip->channels = channels;
            clip->samples = static_cast<int>(frames);
            clip->length = static_cast<float>(static_cast<double>(frames) / rate);
            clip->data_.resize(static_cast<size_t>(frames) * channels);
            const char* p = b.data() + body;
            for (size_t i = 0; i < clip->data_.size(); ++i, p += bits / 8) clip->data_[i] = Sample(p, format, bits);
            return clip;
        }
        if (size > available) break;
        // A chunk of 5 bytes moves the position on by 6; without the padding byte the next header
        // would be read one byte early.
        pos = body + static_cast<size_t>(size) + (size & 1);  // chunks are padded to even sizes
    }
    return nullptr;
}

}  // namespace engine
