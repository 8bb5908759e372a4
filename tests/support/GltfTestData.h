#pragma once
// A small glTF model for the model tests, written out as text by hand.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/render/Texture2D.h"

namespace gltftest {

inline std::string Base64(const std::string& in) {
    static const char* k = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < in.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8) |
                           static_cast<unsigned char>(in[i + 2]);
        out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], k[v & 63]};
    }
    if (i + 1 == in.size()) {
        const unsigned v = static_cast<unsigned char>(in[i]) << 16;
        out += {k[v >> 18], k[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == in.size()) {
        const unsigned v = (static_cast<unsigned char>(in[i]) << 16) | (static_cast<unsigned char>(in[i + 1]) << 8);
        out += {k[v >> 18], k[(v >> 12) & 63], k[(v >> 6) & 63], '='};
    }
    return out;
}

template <class T>
void Put(std::string& buf, std::initializer_list<T> values) {
    for (T v : values) buf.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// A model "Pet" with a textured square "Body" (2 x 2 units in X and Y, facing -Z as seen from
// a camera behind it on -Z) and an empty child "Eyes"; the texture is green on its left half
// and red on its right. `bufferUri` in place of the embedded data names another file.
inline std::string PetModel(const std::string& bufferUri = "") {
    std::string bin;
    // glTF's X is mirrored into the engine: a vertex at glTF x = +1 lands on the engine's left.
    Put<float>(bin, {1, -1, 0, -1, -1, 0, -1, 1, 0, 1, 1, 0});  // positions
    Put<float>(bin, {0, 1, 1, 1, 1, 0, 0, 0});                  // UVs (V down, as glTF)
    Put<std::uint16_t>(bin, {0, 1, 2, 0, 2, 3});
    engine::Texture2D tex(4, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) tex.SetPixel(x, y, x < 2 ? engine::Color::green() : engine::Color::red());
    const std::string uri = bufferUri.empty() ? "data:application/octet-stream;base64," + Base64(bin) : bufferUri;
    return R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
 "nodes":[{"name":"Body","mesh":0,"children":[1]},{"name":"Eyes","translation":[0.5,0.2,0]}],
 "meshes":[{"name":"body","primitives":[{"attributes":{"POSITION":0,"TEXCOORD_0":1},"indices":2,"material":0}]}],
 "materials":[{"name":"skin","pbrMetallicRoughness":{"baseColorTexture":{"index":0}}}],
 "textures":[{"source":0}],
 "images":[{"uri":"data:image/png;base64,)" +
           Base64(tex.EncodeToPNG()) + R"("}],
 "buffers":[{"byteLength":)" +
           std::to_string(bin.size()) + R"(,"uri":")" + uri + R"("}],
 "bufferViews":[{"buffer":0,"byteOffset":0,"byteLength":48},{"buffer":0,"byteOffset":48,"byteLength":32},
                {"buffer":0,"byteOffset":80,"byteLength":12}],
 "accessors":[{"bufferView":0,"componentType":5126,"count":4,"type":"VEC3","min":[-1,-1,0],"max":[1,1,0]},
              {"bufferView":1,"componentType":5126,"count":4,"type":"VEC2"},
              {"bufferView":2,"componentType":5123,"count":6,"type":"SCALAR"}]})";
}

}  // namespace gltftest
