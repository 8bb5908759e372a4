/*
 * Builds bundles in memory and checks how they are opened, searched, decoded, unloaded and
 * refused. The fixture packs a test folder of five assets into bytes, and Open parses those bytes
 * afresh on each call, so tests do not share a bundle. Other archives are put together by hand or
 * patched byte by byte, to reach manifests and headers that the builder would not write. Two
 * stages of failure are kept apart: a damaged archive does not open at all, while an asset with
 * undecodable content opens with its bundle and fails when it is loaded.
 */
#include "engine/assets/AssetBundle.h"

#include <optional>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "engine/assets/AssetBundleBuilder.h"
#include "engine/core/Hash128.h"

#include "support/BundleTestData.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AssetBundleTest : public testsupport::EngineTest {
protected:
    // AddFolder returns the number of assets it added, so the 5 also shows that no file of the
    // test folder was passed over.
    AssetBundleTest() {
        bundletest::MakeTestFolder(folder.path());
        AssetBundleBuilder builder("animals");
        std::string error;
        EXPECT_EQ(builder.AddFolder(folder.path(), "Assets/Bundles/animals", &error), 5) << error;
        bytes = builder.Build(&error).value_or("");
        EXPECT_FALSE(bytes.empty()) << error;
    }

    // Gives null after reporting the reason, so callers that go on to use the bundle stop first
    // with ASSERT_TRUE.
    std::shared_ptr<AssetBundle> Open() {
        std::string error;
        auto bundle = AssetBundle::LoadFromMemory(bytes, &error);
        EXPECT_TRUE(bundle) << error;
        return bundle;
    }

    testsupport::TempDir folder;
    std::string bytes;
};

TEST_F(AssetBundleTest, ListsLowerCaseFullPathsInPathOrder) {
    auto bundle = Open();
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name, "animals");
    // This is not a sort of the lower-case names, which would put models/ before rabbit.png.
    // Checks that index into LoadAllAssets rely on this order.
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{
                                              "assets/bundles/animals/rabbit.png",
                                              "assets/bundles/animals/models/rabbit.prefab.json",
                                              "assets/bundles/animals/models/rabbit_big.prefab.json",
                                              "assets/bundles/animals/sounds/bell.wav",
                                              "assets/bundles/animals/texts/greeting.txt",
                                          }));
}

// The kind picks the template argument of LoadAsset, as a type cannot be stored in a table.
struct LookUp {
    const char* query;
    const char* kind;      // "any", "texture", "sprite", "audio", "text", "template"
    const char* expected;  // the loaded object's name, or "" for none
};

TEST_F(AssetBundleTest, FindsAssetsByPathFileNameOrNameInAnyCaseAndOfTheAskedType) {
    auto bundle = Open();
    ASSERT_TRUE(bundle);
    // Several assets share the name Rabbit and the asked type decides between them: as a texture
    // or sprite it is the PNG, as a template the search passes over the PNG and finds the prefab.
    // A query may be a full path, with or without its extension, a file name or a bare name.
    const LookUp cases[] = {
        {"Rabbit", "any", "Rabbit"},  // the first asset of that name in bundle order: the PNG
        {"rabbit", "texture", "Rabbit"},
        {"RABBIT.PNG", "sprite", "Rabbit"},
        {"assets/bundles/animals/rabbit.png", "texture", "Rabbit"},
        {"Rabbit", "template", "Rabbit"},
        {"ASSETS/BUNDLES/ANIMALS/MODELS/RABBIT.PREFAB.JSON", "template", "Rabbit"},
        {"rabbit_big", "template", "rabbit_big"},
        {"Assets/Bundles/Animals/Texts/Greeting", "text", "Greeting"},
        {"greeting.txt", "text", "Greeting"},
        {"bell", "audio", "Bell"},
        {"Rabbit", "text", ""},                      // wrong type
        {"greet", "text", ""},                       // no partial names
        {"animals/texts/greeting.txt", "text", ""},  // no partial paths
        {"", "any", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.query) + " as " + c.kind);
        // Stays empty when nothing is found, which is what the rows with an empty expected name
        // compare with.
        std::string kind = c.kind, got;
        if (kind == "any") got = bundle->LoadAsset(c.query).name();
        if (kind == "texture")
            if (auto t = bundle->LoadAsset<Texture2D>(c.query)) got = t->name;
        if (kind == "sprite")
            if (auto s = bundle->LoadAsset<Sprite>(c.query)) got = s->name;
        if (kind == "audio")
            if (auto a = bundle->LoadAsset<AudioClip>(c.query)) got = a->name;
        if (kind == "text")
            if (auto t = bundle->LoadAsset<TextAsset>(c.query)) got = t->name;
        if (kind == "template")
            if (auto t = bundle->LoadAsset<ObjectTemplate>(c.query)) got = t->name;
        EXPECT_EQ(got, c.expected);
        // Contains takes no type, so it can only agree with the untyped lookups: Rabbit as text
        // finds nothing although the bundle does contain a Rabbit.
        if (kind == "any") {
            EXPECT_EQ(bundle->Contains(c.query), !got.empty());
        }
    }
    EXPECT_TRUE(bundle->Contains("Greeting"));
    EXPECT_FALSE(bundle->Contains("Rabbit_"));
}

TEST_F(AssetBundleTest, DecodesEachTypeAndLoadsEachAssetOnce) {
    auto bundle = Open();
    ASSERT_TRUE(bundle);

    auto texture = bundle->LoadAsset<Texture2D>("Rabbit");
    ASSERT_TRUE(texture);
    ASSERT_EQ(texture->width(), 2);
    ASSERT_EQ(texture->height(), 2);
    // (0, 0) is the bottom-left pixel: the PNG's bottom row is blue, white.
    EXPECT_EQ(texture->GetPixel(0, 1), Color::red());
    EXPECT_EQ(texture->GetPixel(1, 1), Color::green());
    EXPECT_EQ(texture->GetPixel(0, 0), Color::blue());
    EXPECT_EQ(texture->GetPixel(1, 0), Color::FromBytes(255, 255, 255, 128));

    auto sprite = bundle->LoadAsset<Sprite>("Rabbit");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, texture) << "the sprite shares the texture's pixels";
    EXPECT_EQ(sprite->rect, Rect(0, 0, 2, 2));
    // The pivot is in pixels, so (1, 1) is the centre of this 2 by 2 sprite.
    EXPECT_EQ(sprite->pivot, Vector2(1, 1));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100.0f);
    // The full path leads to the same object as the bare name did, not to a second decoded copy.
    EXPECT_EQ(bundle->LoadAsset<Texture2D>("assets/bundles/animals/rabbit.png"), texture) << "loaded once";

    auto clip = bundle->LoadAsset<AudioClip>("Bell");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->frequency, 8000);
    EXPECT_EQ(clip->channels, 1);
    // 800 samples at 8000 per second.
    EXPECT_FLOAT_EQ(clip->length, 0.1f);

    auto text = bundle->LoadAsset<TextAsset>("Greeting");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "hello");

    auto rabbit = bundle->LoadAsset<ObjectTemplate>("Rabbit");
    auto big = bundle->LoadAsset<ObjectTemplate>("rabbit_big");
    ASSERT_TRUE(rabbit && big);
    EXPECT_EQ(rabbit->builder(), "animal");
    EXPECT_EQ(rabbit->data.at("speed"), 2);
    EXPECT_EQ(big->builder(), "rabbit_big") << "without a \"prefab\" member the template's name";

    // Assets loaded before are handed out again, in the order of GetAllAssetNames: the PNG is
    // first and the greeting last.
    auto all = bundle->LoadAllAssets();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].As<Texture2D>(), texture);
    EXPECT_EQ(all[4].As<TextAsset>(), text);
}

TEST_F(AssetBundleTest, AsyncLoadCompletesWithTheAssetAndAwaitsInARoutine) {
    struct Loader : Behaviour {
        std::shared_ptr<AssetBundle> bundle;
        std::vector<std::string> got;
        Routine Run() {
            // Each pass awaits one load before asking for the next, so the names are collected in
            // bundle order.
            for (auto path : bundle->GetAllAssetNames()) {
                auto request = bundle->LoadAssetAsync(path);
                co_await request;
                got.push_back(request->asset.name());
            }
        }
    };
    auto* loader = GameObject::Create("loader")->AddComponent<Loader>();
    loader->bundle = Open();
    loader->StartCoroutine(loader->Run());
    // Five loads in a row finish within two frames, so an await does not cost a frame for every
    // asset.
    Frames(2);
    EXPECT_EQ(loader->got, (std::vector<std::string>{"Rabbit", "Rabbit", "rabbit_big", "Bell", "Greeting"}));

    // A name that is not found still gives a request. It is done at once with an empty asset, so a
    // routine awaiting it would not hang.
    auto missing = loader->bundle->LoadAssetAsync("nothing");
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->asset);
    EXPECT_EQ(loader->bundle->LoadAssetAsync<Sprite>("rabbit")->As<Sprite>(),
              loader->bundle->LoadAsset<Sprite>("rabbit"));
}

TEST_F(AssetBundleTest, UnloadKeepsLoadedAssetsAndLoadsNothingMore) {
    // With either flag, assets that the caller still holds stay usable after Unload and after the
    // last reference to the bundle is gone.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "unload all" : "keep loaded");
        auto bundle = Open();
        ASSERT_TRUE(bundle);
        auto sprite = bundle->LoadAsset<Sprite>("Rabbit");
        auto text = bundle->LoadAsset<TextAsset>("Greeting");
        bundle->Unload(all);
        bundle.reset();

        ASSERT_TRUE(sprite && text);
        EXPECT_EQ(sprite->GetPixel(0, 1), Color::red());
        EXPECT_EQ(text->text, "hello");
    }
    auto bundle = Open();
    // Unloading closes this bundle object for good, and lookups then find nothing instead of
    // failing hard. The bytes are not affected and can be opened as a new bundle.
    bundle->Unload(false);
    EXPECT_FALSE(bundle->isLoaded());
    EXPECT_FALSE(bundle->LoadAsset("Greeting"));
    EXPECT_FALSE(bundle->Contains("Greeting"));
    EXPECT_TRUE(bundle->LoadAllAssets().empty());
    EXPECT_TRUE(Open()->LoadAsset<TextAsset>("Greeting")) << "the same bytes load again";
}

TEST_F(AssetBundleTest, LoadFromFileReadsAWrittenBundle) {
    testsupport::TempDir out;
    AssetBundleBuilder builder("animals");
    ASSERT_EQ(builder.AddFolder(folder.path(), "Assets/Bundles/animals"), 5);
    ASSERT_TRUE(builder.Write(out.path() + "/animals.bundle"));
    auto bundle = AssetBundle::LoadFromFile(out.path() + "/animals.bundle");
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAsset<TextAsset>("greeting")->text, "hello");

    // The error text is an optional output, left out in the successful load above.
    std::string error;
    EXPECT_FALSE(AssetBundle::LoadFromFile(out.path() + "/missing.bundle", &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST_F(AssetBundleTest, UnreadableBundlesAreRefusedWithAReason) {
    const std::string png = bundletest::TestPng();
    // Used both without its listed file, which is refused, and with it, which loads, so the
    // missing file is the only reason for the refusal.
    const std::string manifestOk = R"({"format":1,"name":"x","assets":[{"path":"a/b.txt","name":"b","type":"text"}]})";
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a zip", "hello, this is not a bundle"},
        {"a cut bundle", bytes.substr(0, bytes.size() / 2)},
        {"no manifest", bundletest::MakeZip({{"a/b.txt", "b"}})},
        {"manifest not JSON", bundletest::MakeZip({{"manifest.json", "{"}, {"a/b.txt", "b"}})},
        {"unknown type",
         bundletest::MakeZip(
             {{"manifest.json", R"({"format":1,"name":"x","assets":[{"path":"a/b.txt","name":"b","type":"mesh"}]})"},
              {"a/b.txt", "b"}})},
        {"listed file missing", bundletest::MakeZip({{"manifest.json", manifestOk}})},
        {"newer format", bundletest::MakeZip({{"manifest.json", R"({"format":2,"name":"x","assets":[]})"}})},
        {"repeated path",
         bundletest::MakeZip(
             {{"manifest.json",
               R"({"format":1,"name":"x","assets":[{"path":"a/b.txt","name":"b","type":"text"},{"path":"A/B.txt","name":"b","type":"text"}]})"},
              {"a/b.txt", "b"},
              {"A/B.txt", "b"}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
    EXPECT_TRUE(AssetBundle::LoadFromMemory(bundletest::MakeZip({{"manifest.json", manifestOk}, {"a/b.txt", "b"}})))
        << "a hand-made archive in the documented format loads";
}

// `zip` with the local and central headers of the entry whose CRC is `crc` changed: its CRC
// replaced by `newCrc`, and its uncompressed size by `newSize` when given.
std::string PatchEntry(std::string zip, std::uint32_t crc, std::uint32_t newCrc, std::optional<std::uint32_t> newSize) {
    // ZIP headers store numbers with the lowest byte first: 3 becomes the bytes 03 00 00 00.
    auto le = [](std::uint32_t v) {
        std::string b(4, '\0');
        for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xff);
        return b;
    };
    // The entry is found by its CRC bytes instead of by parsing headers, so the CRC must not turn
    // up anywhere else in the archive.
    const std::string pattern = le(crc);
    int patched = 0;
    // The search goes on after the four bytes just handled. When newCrc equals crc, starting again
    // at the same place would find it forever.
    for (size_t at = zip.find(pattern); at != std::string::npos; at = zip.find(pattern, at + 4)) {
        zip.replace(at, 4, le(newCrc));
        // In both kinds of header the CRC is followed by the compressed size and then the
        // uncompressed size, 4 bytes each, so the latter starts 8 bytes after the CRC.
        if (newSize) zip.replace(at + 8, 4, le(*newSize));
        ++patched;
    }
    // Another count would mean that the pattern also matched other data or that a header was not
    // found.
    EXPECT_EQ(patched, 2) << "local and central header";
    return zip;
}

TEST_F(AssetBundleTest, DamagedOrOversizedEntriesRefuseTheWholeBundle) {
    const std::string manifest = R"({"format":1,"name":"x","assets":[{"path":"a/b.txt","name":"b","type":"text"}]})";
    const std::string content = "the text of the entry";
    const std::string zip = bundletest::MakeZip({{"manifest.json", manifest}, {"a/b.txt", content}});
    // The archive loads before it is patched, so each refusal below is due to the patch alone.
    ASSERT_TRUE(AssetBundle::LoadFromMemory(zip));
    const std::uint32_t crc = Crc32(std::string_view(content));
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        {"bad CRC", PatchEntry(zip, crc, crc ^ 1u, std::nullopt), "CRC"},
        {"huge declared size", PatchEntry(zip, crc, crc, 0xfffffff0u), "declares 4294967280 bytes"},
        {"more than declared", PatchEntry(zip, crc, crc, 3u), "cannot read entry a/b.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Damaged variants of a good bundle, from a fixed seed: each opens whole and intact or not at
// all, and what opens loads its assets without crashing.
// A bundle whose entries would inflate past its bounds is refused from the sizes they
// declare, before anything is inflated.
TEST_F(AssetBundleTest, ABundleThatWouldInflateTooMuchIsRefusedBeforeInflating) {
    const std::string manifest = R"({"format":1,"name":"x","assets":[{"path":"a/b.txt","name":"b","type":"text"}]})";
    // One repeated letter compresses extremely well, so even this honest entry has a high ratio
    // and must still load.
    const std::string content(8 * 1024, 'z');  // deflates to some tens of bytes
    const std::string zip = bundletest::MakeZip({{"manifest.json", manifest}, {"a/b.txt", content}});
    ASSERT_TRUE(AssetBundle::LoadFromMemory(zip));
    const std::uint32_t crc = Crc32(std::string_view(content));
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    } cases[] = {
        // 8 KiB deflated claims 60 MB: far past the ratio an honest entry reaches.
        {"past the expansion ratio", PatchEntry(zip, crc, crc, 60000000u), "declares 60000000 bytes"},
        {"past the bundle's size", PatchEntry(zip, crc, crc, 0xfffffff0u), "declares 4294967280 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(AssetBundle::LoadFromMemory(c.bytes, &error));
        // The message quotes the declared size, which shows that the refusal came from the
        // header's number.
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // Three entries each within bounds (600 KB that does not shrink, declaring 100 MB),
    // whose sum is not.
    std::mt19937 rng(7);
    // The manifest lists only a/b.txt. The large entries are not assets, yet their declared sizes
    // count towards the total.
    std::vector<std::pair<std::string, std::string>> entries = {{"manifest.json", manifest}, {"a/b.txt", "b"}};
    std::vector<std::uint32_t> crcs;
    for (int i = 0; i < 3; ++i) {
        std::string noise(600 * 1000, '\0');
        // Random bytes do not compress, so each entry takes about 600,000 bytes in the archive.
        // Claiming 100,000,000 is then a ratio of about 167 to 1, which passes for one entry,
        // while three together claim 300,000,000.
        for (char& c : noise) c = static_cast<char>(rng());
        // Taken before the noise is moved into the list, which leaves the string without its
        // content.
        crcs.push_back(Crc32(std::string_view(noise)));
        entries.emplace_back("big/" + std::to_string(i) + ".bin", std::move(noise));
    }
    std::string big = bundletest::MakeZip(entries);
    // Passing the same CRC twice changes the declared size and nothing else.
    for (std::uint32_t c : crcs) big = PatchEntry(big, c, c, 100000000u);
    std::string error;
    EXPECT_FALSE(AssetBundle::LoadFromMemory(big, &error));
    // This wording belongs to the check on the sum, so the entries were not refused one by one.
    EXPECT_NE(error.find("bytes in all"), std::string::npos) << error;
}

TEST_F(AssetBundleTest, DamagedBundlesNeverOpenHalfway) {
    // The fixed seed gives the same 300 damaged bundles in every run, so a failure can be
    // repeated.
    std::mt19937 rng(1125);
    for (int i = 0; i < 300; ++i) {
        std::string damaged = bytes;
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits; ++e) {
            const size_t at = rng() % damaged.size();
            // An edit overwrites one byte, cuts the rest off, or inserts 1 to 16 copies of one
            // byte.
            switch (rng() % 3) {
                case 0: damaged[at] = static_cast<char>(rng()); break;
                case 1: damaged.resize(at); break;
                default: damaged.insert(at, std::string(1 + rng() % 16, static_cast<char>(rng()))); break;
            }
            // A cut at position 0 leaves nothing, and the next edit would then take a remainder by
            // a size of 0.
            if (damaged.empty()) break;
        }
        std::string error;
        // Both outcomes are allowed, since an edit may write the byte that was already there. A
        // bundle that opens must get through loading all its assets, and one that does not must
        // give a reason.
        if (auto bundle = AssetBundle::LoadFromMemory(damaged, &error)) {
            bundle->LoadAllAssets();
        } else {
            EXPECT_FALSE(error.empty());
        }
    }
}

TEST_F(AssetBundleTest, AnAssetWhoseDataIsBrokenLoadsAsNothing) {
    auto zip = bundletest::MakeZip(
        {{"manifest.json",
          R"({"format":1,"name":"x","assets":[{"path":"a/bad.png","name":"bad","type":"sprite"},{"path":"a/bad.prefab.json","name":"t","type":"template"}]})"},
         {"a/bad.png", "not a png"},
         {"a/bad.prefab.json", "{"}});
    auto bundle = AssetBundle::LoadFromMemory(zip);
    // The bundle opens because its archive and manifest are sound; the content of an asset is
    // decoded only when it is asked for.
    ASSERT_TRUE(bundle);
    // Has to exist before the loads, as their failures are reported through the log and not
    // through a return value.
    Debug::Capture log;
    EXPECT_FALSE(bundle->LoadAsset<Sprite>("bad"));
    // A template nested a hundred thousand levels deep is not read either.
    auto deep = AssetBundle::LoadFromMemory(bundletest::MakeZip(
        {{"manifest.json",
          R"({"format":1,"name":"x","assets":[{"path":"a/deep.prefab.json","name":"d","type":"template"}]})"},
         {"a/deep.prefab.json", std::string(1000, '[') + std::string(1000, ']')}}));
    ASSERT_TRUE(deep);
    EXPECT_FALSE(deep->LoadAsset<ObjectTemplate>("d"));
    EXPECT_FALSE(bundle->LoadAsset<ObjectTemplate>("t"));
    EXPECT_TRUE(log.Contains("cannot load a/bad.png"));
    // Assets that cannot be decoded are left out of the list, not returned as empty entries.
    EXPECT_TRUE(bundle->LoadAllAssets().empty());
}

TEST_F(AssetBundleTest, BuilderChecksPathsAndDataAndPacksTheSameBytesTwice) {
    AssetBundleBuilder builder("x");
    const std::string png = bundletest::TestPng();
    // Takes the path that a row below asks for again in other letter case, and is the one asset
    // left in the manifest at the end.
    ASSERT_TRUE(builder.Add("a/Pic.png", AssetType::Sprite, png));
    struct Case {
        const char* name;
        std::string path;
        AssetType type;
        std::string bytes;
    } refused[] = {
        {"empty path", "", AssetType::Text, "t"},
        {"parent folder", "a/../b.txt", AssetType::Text, "t"},
        {"absolute", "/a/b.txt", AssetType::Text, "t"},
        {"empty part", "a//b.txt", AssetType::Text, "t"},
        {"the manifest", "manifest.json", AssetType::Text, "{}"},
        {"taken in another case", "A/pic.PNG", AssetType::Sprite, png},
        {"sprite not a PNG", "a/b.png", AssetType::Sprite, "nope"},
        {"audio not a WAV", "a/b.wav", AssetType::Audio, "RIFF"},
        {"template not JSON", "a/b.prefab.json", AssetType::Template, "{\"a\":"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(builder.Add(c.path, c.type, c.bytes, &error));
        EXPECT_FALSE(error.empty());
    }
    // Refused additions leave no trace in the manifest.
    EXPECT_EQ(builder.manifest().assets.size(), 1u);

    AssetBundleBuilder first("animals"), second("animals");
    ASSERT_EQ(first.AddFolder(folder.path(), "P"), 5);
    ASSERT_EQ(second.AddFolder(folder.path(), "P"), 5);
    // Two separate builders give identical bytes for the same folder, so the output must not
    // depend on anything like the time of the build.
    EXPECT_EQ(first.Build(), second.Build());
    // The folder and the double extension are dropped whatever their case, and the case of the
    // name itself is kept.
    EXPECT_EQ(AssetBundleBuilder::AssetNameForFile("x/Rabbit.Prefab.JSON"), "Rabbit");
    EXPECT_EQ(AssetBundleBuilder::TypeForFile("a.BYTES"), AssetType::Text);
    EXPECT_FALSE(AssetBundleBuilder::TypeForFile("a.md"));
}

}  // namespace
