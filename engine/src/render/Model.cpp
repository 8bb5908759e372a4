// glTF reading through tinygltf, kept to this file: no file access (only what the bytes hold),
// images decoded as PNG by Texture2D.
#include <fstream>  // the library writes files with it even when file access is off

#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_FS
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <tiny_gltf.h>

#include "engine/core/FileIO.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// No file system: a model is only what its bytes hold.
bool NoFile(const std::string&, void*) { return false; }
std::string SamePath(const std::string& p, void*) { return p; }
// The refusal is written to err, so Load can pass the reason on when the parse fails.
bool NoRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
    if (err) *err += "refused to read " + path + " outside the model\n";
    return false;
}
bool NoWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// Textures by glTF image index. DecodeImage fills it during the parse and MakeMaterial reads it
// afterwards; an image that could not be decoded has no entry.
struct Images {
    std::map<int, std::shared_ptr<Texture2D>> decoded;
};

// tinygltf calls this for an image's bytes while parsing; user is the Images object that Load
// registered.
bool DecodeImage(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
                 const unsigned char* bytes, int size, void* user) {
    auto tex = std::make_shared<Texture2D>();
    if (size <= 0 || !tex->LoadImage(std::span<const std::uint8_t>(bytes, static_cast<size_t>(size)))) {
        if (err) *err += "image " + std::to_string(index) + " is not a readable PNG\n";
        return true;  // the model still loads; that texture is missing
    }
    tex->name = image->name;
    image->width = tex->width();
    image->height = tex->height();
    static_cast<Images*>(user)->decoded[index] = std::move(tex);
    return true;
}

// An accessor's elements as floats (normalised integers scaled to 0..1), `want` per element;
// empty when the accessor is missing, of another shape, or reaches past its buffer.
std::vector<float> ReadFloats(const tinygltf::Model& m, int index, int want) {
    if (index < 0 || index >= static_cast<int>(m.accessors.size())) return {};
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    // Sparse accessors are refused whole, since the loop below reads only the plain buffer view.
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size()) || a.sparse.isSparse) return {};
    const tinygltf::BufferView& v = m.bufferViews[static_cast<size_t>(a.bufferView)];
    if (v.buffer < 0 || v.buffer >= static_cast<int>(m.buffers.size())) return {};
    const std::vector<unsigned char>& data = m.buffers[static_cast<size_t>(v.buffer)].data;
    const int comps = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(a.type));
    const int compSize = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    // An accessor may have more components than wanted, in which case the first ones are read;
    // fewer are refused, so a three-part colour read with want 4 comes back empty. The count limit
    // bounds the memory reserved below.
    if (comps <= 0 || compSize <= 0 || comps < want || a.count > (1u << 24)) return {};
    // A stride of zero means the elements are tightly packed.
    const size_t stride = v.byteStride ? v.byteStride : static_cast<size_t>(comps * compSize);
    const size_t start = v.byteOffset + a.byteOffset;
    if (a.count == 0) return {};
    // The last element needs only its own bytes, not a full stride. Three float triples with
    // stride 24 end at start + 2 * 24 + 12 = start + 60, so interleaved data that stops right
    // there still passes.
    const size_t end = start + (a.count - 1) * stride + static_cast<size_t>(comps * compSize);
    if (end > data.size() || end > v.byteOffset + v.byteLength) return {};
    std::vector<float> out;
    out.reserve(a.count * static_cast<size_t>(want));
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* p = data.data() + start + i * stride;
        for (int c = 0; c < want; ++c) {
            const unsigned char* q = p + static_cast<size_t>(c * compSize);
            float f = 0;
            switch (a.componentType) {
                case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&f, q, 4); break;
                // Four components are asked for only for vertex colours, whose integers are scaled
                // even when the accessor is not marked normalised: 51 becomes 0.2. Other unmarked
                // integers keep their value.
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: f = *q / (a.normalized || want == 4 ? 255.0f : 1.0f); break;
                case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
                    std::uint16_t s;
                    std::memcpy(&s, q, 2);
                    f = s / (a.normalized || want == 4 ? 65535.0f : 1.0f);
                    break;
                }
                // Component types other than these three reject the whole accessor rather than
                // return part of it.
                default: return {};
            }
            // A NaN or infinity would spread into the bounds and blended vertices, so it becomes
            // zero.
            out.push_back(std::isfinite(f) ? f : 0.0f);
        }
    }
    return out;
}

// Returns indices local to one primitive, each below vertexCount. Without an index accessor the
// vertices are used in order, 0, 1, 2 and so on; an empty result makes MakePart skip the
// primitive.
std::vector<std::uint32_t> ReadIndices(const tinygltf::Model& m, int index, size_t vertexCount) {
    std::vector<std::uint32_t> out;
    if (index < 0) {
        for (size_t i = 0; i < vertexCount; ++i) out.push_back(static_cast<std::uint32_t>(i));
        return out;
    }
    if (index >= static_cast<int>(m.accessors.size())) return {};
    const tinygltf::Accessor& a = m.accessors[static_cast<size_t>(index)];
    if (a.bufferView < 0 || a.bufferView >= static_cast<int>(m.bufferViews.size())) return {};
    const tinygltf::BufferView& v = m.bufferViews[static_cast<size_t>(a.bufferView)];
    if (v.buffer < 0 || v.buffer >= static_cast<int>(m.buffers.size())) return {};
    const auto& data = m.buffers[static_cast<size_t>(v.buffer)].data;
    const int size = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(a.componentType));
    if (size <= 0 || a.count > (1u << 26)) return {};
    const size_t stride = v.byteStride ? v.byteStride : static_cast<size_t>(size);
    const size_t start = v.byteOffset + a.byteOffset;
    // The range is checked up to the last index's final byte before any are read, as the loop does
    // no checks of its own against the buffer.
    if (a.count == 0 || start + (a.count - 1) * stride + static_cast<size_t>(size) > data.size()) return {};
    for (size_t i = 0; i < a.count; ++i) {
        const unsigned char* q = data.data() + start + i * stride;
        std::uint32_t x = 0;
        if (size == 1)
            x = *q;
        else if (size == 2) {
            // Copied bytewise because the buffer offset need not be aligned for a 16-bit read.
            std::uint16_t s;
            std::memcpy(&s, q, 2);
            x = s;
        } else
            std::memcpy(&x, q, 4);
        if (x >= vertexCount) return {};  // an index past the vertices spoils the primitive
        out.push_back(x);
    }
    return out;
}

// The -1 for an absent attribute is an index ReadFloats turns into an empty list, so callers need
// no separate test.
int Attribute(const tinygltf::Primitive& p, const char* name) {
    auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
}

// Makes a new Material on each call, so primitives that name the same glTF material get separate
// objects, though they share the decoded texture. An index outside the list, such as the -1 of a
// primitive without a material, gives plain white.
MaterialPtr MakeMaterial(const tinygltf::Model& m, int index, const Images& images) {
    if (index < 0 || index >= static_cast<int>(m.materials.size())) {
        auto d = std::make_shared<Material>("Default");
        d->SetColor(Color::white());
        return d;
    }
    const tinygltf::Material& g = m.materials[static_cast<size_t>(index)];
    auto mat = std::make_shared<Material>(g.name.empty() ? "Material " + std::to_string(index) : g.name);
    const auto& f = g.pbrMetallicRoughness.baseColorFactor;
    mat->SetColor(f.size() == 4 ? Color(static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]),
                                        static_cast<float>(f[3]))
                                : Color::white());
    if (g.emissiveFactor.size() == 3)
        mat->SetColor("_EmissionColor",
                      Color(static_cast<float>(g.emissiveFactor[0]), static_cast<float>(g.emissiveFactor[1]),
                            static_cast<float>(g.emissiveFactor[2]), 1));
    // Only blended materials change the queue; the other alpha modes keep Material's default.
    if (g.alphaMode == "BLEND") mat->renderQueue = 3000;
    // Two lookups lead to the picture: the material names a texture, and the texture's source
    // names the image under which DecodeImage stored it. If either is missing, the material keeps
    // its colour and has no main texture.
    const int t = g.pbrMetallicRoughness.baseColorTexture.index;
    if (t >= 0 && t < static_cast<int>(m.textures.size())) {
        auto it = images.decoded.find(m.textures[static_cast<size_t>(t)].source);
        if (it != images.decoded.end()) mat->SetMainTexture(it->second);
    }
    return mat;
}

// Joins a glTF mesh's primitives into one Mesh, with one submesh and one material for each
// primitive kept. Unusable primitives are skipped before anything is appended, which keeps
// vertices, submeshes, materials and shape deltas in step. If none is usable the part is still
// returned, with an empty mesh.
Model::Part MakePart(const tinygltf::Model& m, const tinygltf::Mesh& gm, const Images& images) {
    Model::Part part;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = gm.name;
    std::vector<std::vector<int>> subs;
    std::vector<std::vector<Vector3>> shapes;
    size_t shapeCount = 0;
    // Primitives may have different numbers of morph targets, so the largest decides, up to 256;
    // those with fewer are padded with zeros below.
    for (const auto& p : gm.primitives) shapeCount = std::max(shapeCount, p.targets.size());
    shapeCount = std::min<size_t>(shapeCount, 256);
    shapes.resize(shapeCount);
    for (const tinygltf::Primitive& p : gm.primitives) {
        if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) continue;
        const std::vector<float> pos = ReadFloats(m, Attribute(p, "POSITION"), 3);
        if (pos.empty()) continue;
        // The vertices already in the mesh are the offset for this primitive's indices: if the
        // first primitive brought 24, index 3 of the second becomes 27.
        const size_t n = pos.size() / 3, base = mesh->vertices.size();
        const std::vector<float> nor = ReadFloats(m, Attribute(p, "NORMAL"), 3);
        const std::vector<float> uv = ReadFloats(m, Attribute(p, "TEXCOORD_0"), 2);
        std::vector<float> col = ReadFloats(m, Attribute(p, "COLOR_0"), 4);
        const std::vector<std::uint32_t> idx = ReadIndices(m, p.indices, n);
        if (idx.empty()) continue;
        for (size_t i = 0; i < n; ++i) {
            // glTF is right-handed and the engine left-handed, so X is negated here, and likewise
            // for normals and shape deltas. The three must agree, or lighting and blend shapes
            // would pull the wrong way.
            mesh->vertices.emplace_back(-pos[i * 3], pos[i * 3 + 1], pos[i * 3 + 2]);
            mesh->normals.push_back(nor.size() == n * 3 ? Vector3(-nor[i * 3], nor[i * 3 + 1], nor[i * 3 + 2])
                                                        : Vector3::up());
            // glTF counts V from the top of the image, so it is flipped: 0.25 becomes 0.75. Lists
            // whose length does not match the vertices fall back to a default, here and for
            // normals and colours.
            mesh->uv.push_back(uv.size() == n * 2 ? Vector2(uv[i * 2], 1.0f - uv[i * 2 + 1]) : Vector2());
            mesh->colors.push_back(col.size() == n * 4
                                       ? Color(col[i * 4], col[i * 4 + 1], col[i * 4 + 2], col[i * 4 + 3])
                                       : Color::white());
        }
        // Every shape gets n deltas from each primitive, zeros where the target is absent. Without
        // the padding, later primitives' deltas would land on the wrong vertices, and
        // AddBlendShapeFrame would empty a list whose length differs from the vertex count.
        for (size_t s = 0; s < shapeCount; ++s) {
            std::vector<float> d;
            if (s < p.targets.size()) {
                auto it = p.targets[s].find("POSITION");
                if (it != p.targets[s].end()) d = ReadFloats(m, it->second, 3);
            }
            for (size_t i = 0; i < n; ++i)
                shapes[s].push_back(d.size() == n * 3 ? Vector3(-d[i * 3], d[i * 3 + 1], d[i * 3 + 2])
                                                      : Vector3::zero());
        }
        std::vector<int> tris;
        // Mirroring X turns the winding: each triangle's last two corners swap.
        for (size_t t = 0; t + 2 < idx.size(); t += 3)
            tris.insert(tris.end(), {static_cast<int>(base + idx[t]), static_cast<int>(base + idx[t + 2]),
                                     static_cast<int>(base + idx[t + 1])});
        // Pushed together with the material below, so submesh i is drawn with material i.
        subs.push_back(std::move(tris));
        part.materials.push_back(MakeMaterial(m, p.material, images));
    }
    for (size_t i = 0; i < subs.size(); ++i) mesh->SetTriangles(subs[i], static_cast<int>(i));
    // Shape names from the mesh's "targetNames" extra, else by number.
    std::vector<std::string> names;
    if (gm.extras.Has("targetNames") && gm.extras.Get("targetNames").IsArray())
        for (size_t i = 0; i < gm.extras.Get("targetNames").ArrayLen(); ++i) {
            const auto& v = gm.extras.Get("targetNames").Get(static_cast<int>(i));
            names.push_back(v.IsString() ? v.Get<std::string>() : std::string());
        }
    // Runs after all primitives are joined, because AddBlendShapeFrame compares the deltas with
    // the final vertex count.
    for (size_t s = 0; s < shapeCount; ++s)
        mesh->AddBlendShapeFrame(s < names.size() && !names[s].empty() ? names[s] : "Shape " + std::to_string(s),
                                 shapes[s]);
    mesh->RecalculateBounds();
    part.mesh = mesh;
    return part;
}

}  // namespace

// Parses the bytes, then converts meshes and nodes in their glTF order, so indices in the file
// stay valid in the Model. Failure returns null and sets error if given; error is left untouched
// on success. Broken references in the node tree are dropped here, which Instantiate relies on.
std::shared_ptr<Model> Model::Load(std::span<const std::uint8_t> bytes, const std::string& name, std::string* error) {
    auto fail = [&](const std::string& why) -> std::shared_ptr<Model> {
        if (error) *error = why;
        return nullptr;
    };
    if (bytes.size() > kMaxBytes) return fail("the model is larger than " + std::to_string(kMaxBytes >> 20) + " MB");
    // The format test below compares the first four bytes, so shorter input has to stop here.
    if (bytes.size() < 4) return fail("not a glTF model");
    tinygltf::TinyGLTF loader;
    Images images;
    // Image decoding and the file callbacks must be set before parsing, which uses them. Images is
    // a local of this function, so it outlives the parse and the MakePart calls that read it.
    loader.SetImageLoader(DecodeImage, &images);
    tinygltf::FsCallbacks fs{NoFile, SamePath, NoRead, NoWrite, nullptr};
    loader.SetFsCallbacks(fs);
    tinygltf::Model g;
    std::string err, warn;
    // Binary glTF starts with the letters glTF; everything else is tried as JSON text.
    const bool binary = std::memcmp(bytes.data(), "glTF", 4) == 0;
    const bool ok =
        binary ? loader.LoadBinaryFromMemory(&g, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size()), "")
               : loader.LoadASCIIFromString(&g, &err, &warn, reinterpret_cast<const char*>(bytes.data()),
                                            static_cast<unsigned>(bytes.size()), "");
    if (!ok) return fail("not a readable glTF model: " + err);
    auto model = std::make_shared<Model>();
    model->name = name;
    // Each glTF mesh yields one part, even an empty one, so a node's mesh number can index the
    // parts directly.
    for (const tinygltf::Mesh& gm : g.meshes) model->meshes.push_back(MakePart(g, gm, images));
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        const tinygltf::Node& gn = g.nodes[i];
        Node n;
        n.name = gn.name.empty() ? "Node " + std::to_string(i) : gn.name;
        if (gn.translation.size() == 3)
            n.position = Vector3(-static_cast<float>(gn.translation[0]), static_cast<float>(gn.translation[1]),
                                 static_cast<float>(gn.translation[2]));
        // glTF stores a rotation as x, y, z, w while glm::quat takes w first, hence index 3 in
        // front. Normalising evens out a quaternion whose length is not quite one.
        if (gn.rotation.size() == 4) {
            // Mirrored in X: the rotation's y and z parts change sign.
            glm::quat q(static_cast<float>(gn.rotation[3]), static_cast<float>(gn.rotation[0]),
                        -static_cast<float>(gn.rotation[1]), -static_cast<float>(gn.rotation[2]));
            n.rotation = Quaternion(glm::normalize(q));
        }
        // Scale keeps its signs, because mirroring X before and after a scale along the axes
        // cancels out.
        if (gn.scale.size() == 3)
            n.scale = Vector3(static_cast<float>(gn.scale[0]), static_cast<float>(gn.scale[1]),
                              static_cast<float>(gn.scale[2]));
        // A missing or out-of-range mesh becomes -1, which Instantiate takes as a node without a
        // renderer.
        n.mesh = gn.mesh >= 0 && gn.mesh < static_cast<int>(model->meshes.size()) ? gn.mesh : -1;
        for (int c : gn.children)
            if (c >= 0 && c < static_cast<int>(g.nodes.size())) n.children.push_back(c);
        model->nodes.push_back(std::move(n));
    }
    // An absent or invalid default scene falls back to the first one.
    const int scene = g.defaultScene >= 0 && g.defaultScene < static_cast<int>(g.scenes.size()) ? g.defaultScene : 0;
    if (!g.scenes.empty()) {
        for (int r : g.scenes[static_cast<size_t>(scene)].nodes)
            if (r >= 0 && r < static_cast<int>(model->nodes.size())) model->roots.push_back(r);
    } else {
        // Without scenes, the roots are the nodes that no other node lists as a child: if node 0
        // has children 1 and 2, only 0 is a root.
        std::vector<bool> child(model->nodes.size());
        for (const Node& n : model->nodes)
            for (int c : n.children) child[static_cast<size_t>(c)] = true;
        for (size_t i = 0; i < child.size(); ++i)
            if (!child[i]) model->roots.push_back(static_cast<int>(i));
    }
    return model;
}

std::shared_ptr<Model> Model::LoadFile(const std::string& path, std::string* error) {
    auto bytes = ReadFile(path);
    if (!bytes) {
        if (error) *error = "cannot read " + path;
        return nullptr;
    }
    // With no slash, find_last_of gives npos and adding 1 wraps to 0, so the whole path is kept.
    // Only the last extension goes: models/car.v2.glb becomes car.v2.
    std::string name = path.substr(path.find_last_of('/') + 1);
    name = name.substr(0, name.find_last_of('.'));
    // The span only points into bytes, which stays alive until Load returns.
    return Load(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()),
                name, error);
}

// Builds a new object tree under one root object, even when the model has a single root node.
// Meshes and materials are not copied: the renderers point at the model's own, so a change made to
// them shows in all instances.
GameObject* Model::Instantiate(Transform* parent) const {
    GameObject* root = GameObject::Create(name.empty() ? "Model" : name, parent);
    // The nodes from the root down to the one being added. It is a path, not a list of everything
    // visited, so a node reached from two parents is created twice, while one that leads back to
    // itself stops.
    std::vector<int> onPath;
    // Depth-first; a node already on the path (a cycle in a damaged file) or too deep is skipped.
    std::function<void(int, Transform*)> add = [&](int index, Transform* under) {
        if (static_cast<int>(onPath.size()) >= kMaxDepth ||
            std::find(onPath.begin(), onPath.end(), index) != onPath.end())
            return;
        // Not range-checked, as Load kept only valid roots and children.
        const Node& n = nodes[static_cast<size_t>(index)];
        GameObject* go = GameObject::Create(n.name, under);
        Transform* t = go->transform();
        t->localPosition = n.position;
        t->localRotation = n.rotation;
        t->localScale = n.scale;
        if (n.mesh >= 0) {
            const Part& p = meshes[static_cast<size_t>(n.mesh)];
            // Meshes with blend shapes go to the skinned renderer, which holds the mesh itself;
            // the others need a MeshFilter beside the renderer.
            if (p.mesh->blendShapeCount() > 0) {
                auto* r = go->AddComponent<SkinnedMeshRenderer>();
                r->sharedMesh = p.mesh;
                r->sharedMaterials = p.materials;
            } else {
                go->AddComponent<MeshFilter>()->sharedMesh = p.mesh;
                go->AddComponent<MeshRenderer>()->sharedMaterials = p.materials;
            }
        }
        // Pushed before the children and popped after them, so siblings do not see each other on
        // the path.
        onPath.push_back(index);
        for (int c : n.children) add(c, t);
        onPath.pop_back();
    };
    for (int r : roots) add(r, root->transform());
    return root;
}

}  // namespace engine
