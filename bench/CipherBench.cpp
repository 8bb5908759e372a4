// Saving and loading 1 MB through the enciphered file store, against raw OpenSSL (AES and
// Base64 in one call each) with the same durability (the same atomic write and whole read).
#include <filesystem>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include "engine/core/FileIO.h"

#include "bench/BenchSupport.h"
#include "core/files/Cipher.h"
#include "core/files/EncryptedFileStore.h"

namespace {

constexpr size_t kBytes = 1 << 20;

// Rows are about 45 bytes plus the digits of the id, so the last one overshoots kBytes by less
// than the 64 spare bytes reserved and the string never regrows. The final resize may cut a row in
// half, so the result has an exact size but need not be valid JSON.
std::string SampleText() {
    std::string text;
    text.reserve(kBytes + 64);
    for (int i = 0; text.size() < kBytes; ++i)
        text += R"({"id":)" + std::to_string(i) + R"(,"name":"Zoé","coins":12,"done":true},)";
    text.resize(kBytes);
    return text;
}

using Ctx = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One routine serves both directions. CBC padding adds 1 to 16 bytes, hence the 16 spare:
// 1,048,576 bytes divide evenly into blocks, so encrypting gives 1,048,592. Update reports n bytes
// written, Final appends the last block at o + n, and the resize trims to their sum.
std::string Aes(bool encrypt, const std::string& key, const std::string& iv, std::string_view in) {
    Ctx ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.data()),
                      reinterpret_cast<const unsigned char*>(iv.data()), encrypt ? 1 : 0);
    std::string out(in.size() + 16, '\0');
    int n = 0, last = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    EVP_CipherUpdate(ctx.get(), o, &n, reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size()));
    EVP_CipherFinal_ex(ctx.get(), o + n, &last);
    out.resize(static_cast<size_t>(n + last));
    return out;
}

void RawSave(const std::string& path, const std::string& key, const std::string& iv, const std::string& text) {
    std::string bytes = Aes(true, key, iv, text);
    // Base64 turns each started group of 3 bytes into 4 characters: 1,048,592 bytes give
    // 1,398,124. The extra byte holds the terminating NUL that EVP_EncodeBlock writes, which is
    // not part of the count it returns, so the resize drops it.
    std::string b64(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64.data()),
                            reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    b64.resize(static_cast<size_t>(n));
    engine::WriteFileAtomic(path, b64);
}

std::string RawLoad(const std::string& path, const std::string& key, const std::string& iv) {
    std::string b64 = engine::ReadFile(path).value_or("");
    std::string bytes(b64.size() / 4 * 3, '\0');
    int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                            reinterpret_cast<const unsigned char*>(b64.data()), static_cast<int>(b64.size()));
    // EVP_DecodeBlock counts padding as decoded zero bytes. Here 1,398,124 characters decode to
    // 1,048,593 bytes, and the single "=" takes that back to 1,048,592, the whole number of blocks
    // decryption needs.
    size_t pad = b64.ends_with("==") ? 2 : b64.ends_with("=") ? 1 : 0;
    bytes.resize(static_cast<size_t>(n) - pad);
    return Aes(false, key, iv, bytes);
}

// A fresh folder, removed with the object.
struct Folder {
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() {
        // The error_code overload reports a failed removal instead of throwing, since an exception
        // leaving a destructor would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string path = (std::filesystem::temp_directory_path() / "vandoria-bench-cipher").string();
};

struct Files {
    // Declared first because the members below use its path, and so destroyed last, after the
    // store.
    Folder dir;
    vandoria::EncryptedFileStore store{dir.path};
    std::string text = SampleText();
    std::string path = dir.path + "/save.json";
    std::string rawPath = dir.path + "/raw.json";
};

void BM_EncipheredSave1MB(benchmark::State& state) {
    Files f;
    for (auto _ : state) benchmark::DoNotOptimize(f.store.SaveEncrypted(f.path, f.text));
    // The raw side borrows the store's own key and iv.
    double raw = bench::SecondsPerCall([&] { RawSave(f.rawPath, f.store.cipher.key, f.store.cipher.iv, f.text); }, 10);
    auto start = bench::Clock::now();
    for (int i = 0; i < 10; ++i) f.store.SaveEncrypted(f.path, f.text);
    bench::ReportRatio(state, "raw_openssl", bench::SecondsSince(start) / 10, raw);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_EncipheredSave1MB)->Unit(benchmark::kMillisecond);

void BM_EncipheredLoad1MB(benchmark::State& state) {
    Files f;
    f.store.SaveEncrypted(f.path, f.text);
    RawSave(f.rawPath, f.store.cipher.key, f.store.cipher.iv, f.text);
    // Both round trips must return the text before anything is timed.
    if (f.store.LoadEncrypted(f.path) != f.text ||
        RawLoad(f.rawPath, f.store.cipher.key, f.store.cipher.iv) != f.text) {
        state.SkipWithError("the round trip lost the text");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(f.store.LoadEncrypted(f.path));
    double raw = bench::SecondsPerCall(
        [&] { benchmark::DoNotOptimize(RawLoad(f.rawPath, f.store.cipher.key, f.store.cipher.iv)); }, 20);
    double ours = bench::SecondsPerCall([&] { benchmark::DoNotOptimize(f.store.LoadEncrypted(f.path)); }, 20);
    bench::ReportRatio(state, "raw_openssl", ours, raw);
    // Throughput counts plain text bytes, not the larger Base64 on disk.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kBytes));
}
BENCHMARK(BM_EncipheredLoad1MB)->Unit(benchmark::kMillisecond);

}  // namespace
