#pragma once
// Small real asset files for the bundle tests, made with the libraries, not the engine.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace bundletest {

// A PNG of `width` x `height` RGBA pixels given top row first, written with libpng.
std::string MakePng(int width, int height, const std::vector<std::uint8_t>& rgbaTopDown);
// The 2 x 2 test picture: top row red, green; bottom row blue, half-transparent white.
std::string TestPng();
// A 16-bit PCM WAV file of `samples` frames of silence.
std::string MakeWav(int frequency, int channels, int samples);
// A ZIP archive of the given entries, written with libzip.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries);
// Writes a file, making its folders.
void WriteFile(const std::string& path, const std::string& bytes);

// The test folder: Rabbit.png, models/Rabbit.prefab.json, models/rabbit_big.prefab.json,
// sounds/Bell.wav (8000 Hz mono, 0.1 s), texts/Greeting.txt ("hello"), notes.md (skipped).
void MakeTestFolder(const std::string& folder);

}  // namespace bundletest
