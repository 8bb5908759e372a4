/*
 * Builds picture, sound and archive bytes in memory and lays out a folder of sample files on disk.
 * The PNG, WAV and ZIP makers return a whole file as a string and leave the disk alone; WriteFile
 * does the writing, and MakeTestFolder hands it PNG and WAV bytes along with short texts. A failed
 * PNG encoding, or an archive that cannot be opened or closed, throws std::runtime_error.
 */
#include "support/BundleTestData.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <png.h>
#include <stdexcept>
#include <zip.h>

namespace bundletest {

// libpng reads width * height * 4 bytes from `rgbaTopDown`, so a 2 x 2 picture needs 16.
std::string MakePng(int width, int height, const std::vector<std::uint8_t>& rgbaTopDown) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no memory given, this call only works out how many bytes the PNG takes. The row stride
    // of 0 means the rows are packed without gaps.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgbaTopDown.data(), 0, nullptr))
        throw std::runtime_error("png size");
    std::string out(size, '\0');
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, rgbaTopDown.data(), 0, nullptr))
        throw std::runtime_error("png write");
    out.resize(size);
    return out;
}

std::string TestPng() { return MakePng(2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128}); }

std::string MakeWav(int frequency, int channels, int samples) {
    auto u32 = [](std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [](std::string& s, std::uint16_t v) {
        s += static_cast<char>(v & 0xFF);
        s += static_cast<char>(v >> 8);
    };
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples * channels * 2);
    std::string s = "RIFF";
    // 36 counts what follows this field besides the samples: 4 for WAVE, 24 for the format chunk,
    // 8 for the data chunk's header. 800 mono samples give a dataSize of 1600 and 1636 here.
    u32(s, 36 + dataSize);
    s += "WAVEfmt ";
    u32(s, 16);
    u16(s, 1);  // PCM
    u16(s, static_cast<std::uint16_t>(channels));
    u32(s, static_cast<std::uint32_t>(frequency));
    u32(s, static_cast<std::uint32_t>(frequency * channels * 2));
    u16(s, static_cast<std::uint16_t>(channels * 2));
    u16(s, 16);
    s += "data";
    u32(s, dataSize);
    s.append(dataSize, '\0');
    return s;
}

std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries) {
    zip_error_t err;
    zip_error_init(&err);
    zip_source_t* out = zip_source_buffer_create(nullptr, 0, 0, &err);
    // zip_close drops the archive's reference to `out`; this extra one keeps the written bytes
    // readable afterwards.
    zip_source_keep(out);
    zip_t* archive = zip_open_from_source(out, ZIP_TRUNCATE, &err);
    if (!archive) throw std::runtime_error("zip open");
    for (const auto& [path, bytes] : entries) {
        // The 0 leaves the bytes owned by the caller. libzip reads them during zip_close, so
        // `entries` must live until then.
        zip_source_t* src = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, path.c_str(), src, ZIP_FL_ENC_UTF_8);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("zip close");
    std::string result;
    zip_source_open(out);
    char chunk[4096];
    zip_int64_t n;
    while ((n = zip_source_read(out, chunk, sizeof chunk)) > 0) result.append(chunk, static_cast<size_t>(n));
    zip_source_close(out);
    zip_source_free(out);
    zip_error_fini(&err);
    return result;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

void MakeTestFolder(const std::string& folder) {
    WriteFile(folder + "/Rabbit.png", TestPng());
    WriteFile(folder + "/models/Rabbit.prefab.json", R"({"prefab":"animal","speed":2})");
    WriteFile(folder + "/models/rabbit_big.prefab.json", R"({"speed":1})");
    WriteFile(folder + "/sounds/Bell.wav", MakeWav(8000, 1, 800));
    WriteFile(folder + "/texts/Greeting.txt", "hello");
    WriteFile(folder + "/notes.md", "not packed");
}

}  // namespace bundletest
