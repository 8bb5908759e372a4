/*
 * Turns the JSON data of letter and material templates into scene objects. Register ties the two
 * template keys to BuildLetter and BuildElement, which run when a template is instantiated. Both
 * read their data through the small helpers Number, Point and Text, which replace or reject
 * unsuitable values, and fetch their pictures through FindSprite. The objects come out unplaced in
 * the game: LetterFillingGame sets their parents and links them to its widget and tray.
 */
#include "games/letters/common/FillLetterTemplates.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Material.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

#include "core/bundles/ABManager.h"
#include "util/assets/VFS.h"
#include "util/behaviours/RandomMaterialColor.h"
#include "util/behaviours/RememberShake.h"
#include "util/drag/LetterDraggingPoint.h"
#include "util/drag/LetterToFill.h"
#include "util/scene/Tags.h"
#include "widgets/fillletter/DragToFillLetter.h"

namespace vandoria {

using namespace engine;
using nlohmann::json;

namespace {

// Largest absolute coordinate Point accepts.
constexpr float kMaxExtent = 50.0f;

// A value out of range is replaced by the fallback, not clamped: a shapeAlpha of 1.5 gives 0.25,
// not 1.
float Number(const json& d, const char* key, float fallback, float lo, float hi) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_number()) return fallback;
    const float f = it->get<float>();
    return std::isfinite(f) && f >= lo && f <= hi ? f : fallback;
}

// Accepts exactly n finite numbers. The output is written as it goes, so [1, 60] sets out[0] and
// then returns false; use `out` only after a true result.
bool Point(const json& j, size_t n, float* out) {
    if (!j.is_array() || j.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        const float f = j[i].get<float>();
        if (!std::isfinite(f) || std::fabs(f) > kMaxExtent) return false;
        out[i] = f;
    }
    return true;
}

// A missing, non-text or over-long value (more than 128 bytes) becomes the empty string, which
// FindSprite treats as no picture.
std::string Text(const json& d, const char* key) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_string()) return {};
    std::string s = it->get<std::string>();
    return s.size() <= 128 ? s : std::string();
}

// An empty name gives null without a warning; a name that is not found gives null with one. The
// caller then keeps a renderer without a picture.
SpritePtr FindSprite(const std::string& name) {
    if (name.empty()) return nullptr;
    VFS vfs;
    if (ABManager::instance) {
        vfs.useAB = true;
        vfs.AddLocation("/");
    } else {
        for (const char* folder :
             {"AssetBundle/Letters/Images Filled/Upper/Sprites/", "AssetBundle/Letters/Images Filled/Lower/Sprites/",
              "AssetBundle/Letters/AR/filled/", "AssetBundle/Letters/AR/outline/", "AssetBundle/Elements/Sprites/"})
            vfs.AddLocation(folder);
    }
    SpritePtr sprite = vfs.Get<Sprite>(name);
    if (!sprite) Debug::LogWarning("[letters] no picture " + name);
    return sprite;
}

GameObject* BuildLetter(const ObjectTemplate& t) {
    const json d = t.data.is_object() ? t.data : json::object();
    // The root holds the letter and, once dropped, the materials on it: they go with it.
    GameObject* root = GameObject::Create(t.name);
    // Stays at the origin when the position is missing or rejected. SetLetter later reuses this
    // position as the local one under the world object.
    float p[3] = {0, 0, 0};
    if (Point(d.value("position", json()), 3, p)) root->transform()->SetPosition(Vector3(p[0], p[1], p[2]));
    GameObject* body = GameObject::Create("Letter", root->transform());
    auto* shape = body->AddComponent<SpriteRenderer>();
    shape->sprite = FindSprite(Text(d, "shape"));
    shape->color = Color(1, 1, 1, Number(d, "shapeAlpha", 0.25f, 0, 1));
    shape->sortingOrder = 0;

    GameObject* outline = GameObject::Create("Outline", body->transform());
    outline->transform()->localPosition = Vector3(0, 0, -0.01f);
    auto* outlineSprite = outline->AddComponent<SpriteRenderer>();
    outlineSprite->sprite = FindSprite(Text(d, "outline"));
    // Materials are drawn at order 3, above the faint shape at 0 and this outline at 1.
    outlineSprite->sortingOrder = 1;

    auto* letter = body->AddComponent<LetterToFill>();
    letter->outline = outlineSprite;
    // At most four levels are read. A bad entry becomes 100 instead of being skipped, so later
    // levels keep their index: [40, "x", 60] gives 40, 100, 60.
    if (auto share = d.find("share"); share != d.end() && share->is_array()) {
        for (size_t i = 0; i < share->size() && i < 4; ++i) {
            const json& s = (*share)[i];
            const int v = s.is_number_integer() ? s.get<int>() : 100;
            letter->percetageToFillByLevel.push_back(v >= 1 && v <= 100 ? v : 100);
        }
    }
    const float radius = Number(d, "radius", 0.3f, 0.01f, 5.0f);
    auto points = d.find("points");
    // Without a point list the letter is still returned, with its pictures but no targets.
    if (points == d.end() || !points->is_array()) return root;
    int n = 0;
    for (const json& j : *points) {
        float xy[2];
        if (n >= FillLetterTemplates::MAX_POINTS) break;
        // A rejected point uses up neither a number nor a place in the limit, since n grows only
        // when a point is made.
        if (!Point(j, 2, xy)) continue;
        GameObject* point = GameObject::Create("Point" + std::to_string(n++), body->transform());
        point->tag = TagName(Tags::LETTER);
        point->transform()->localPosition = Vector3(xy[0], xy[1], 0);
        point->AddComponent<CircleCollider2D>()->radius = radius;
        point->AddComponent<LetterDraggingPoint>();
    }
    return root;
}

GameObject* BuildElement(const ObjectTemplate& t) {
    const json d = t.data.is_object() ? t.data : json::object();
    GameObject* root = GameObject::Create(t.name);
    auto* picture = root->AddComponent<SpriteRenderer>();
    picture->sprite = FindSprite(Text(d, "sprite"));
    picture->sortingOrder = 3;
    // Half the side, so the square is centred on the picture: a size of 2 puts the corners at -1
    // and 1.
    const float half = Number(d, "size", 1.0f, 0.1f, 5.0f) / 2;
    root->AddComponent<PolygonCollider2D>()->points = {Vector2(-half, -half), Vector2(half, -half), Vector2(half, half),
                                                       Vector2(-half, half)};
    // Kinematic, so gravity and collisions do not move the material; its position is set by code.
    root->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    root->AddComponent<RememberShake>();
    const bool brush = d.value("brush", false) == true;
    if (brush) {
        // The paint on the brush's tip: its colour goes to every splash it drops.
        GameObject* paint = GameObject::Create("Paint", root);
        paint->transform()->localPosition = Vector3(Number(d, "tipX", 0, -5, 5), Number(d, "tipY", 0, -5, 5), -0.05f);
        // The small z scale flattens the sphere into a disc on the brush's tip.
        paint->transform()->localScale = Vector3(0.28f, 0.28f, 0.02f);
        paint->AddComponent<MeshFilter>()->sharedMesh = PrimitiveMeshes::Make(PrimitiveMeshes::Kind::Sphere);
        // A new material for each brush, so colouring one does not recolour another.
        paint->AddComponent<MeshRenderer>()->SetSharedMaterial(std::make_shared<Material>("Paint", "Unlit/Color"));
        paint->AddComponent<RandomMaterialColor>();
    }
    // The shadow, widget and tray are not known here; PlaceElement fills them in.
    auto* drag = root->AddComponent<DragToFillLetter>();
    drag->id = Text(d, "id");
    drag->dropElement = brush;
    return root;
}

}  // namespace

// Both the scene builder and the game's Awake call this, so keys already registered are left
// alone.
void FillLetterTemplates::Register() {
    if (!ObjectTemplates::Has(LETTER)) ObjectTemplates::Register(LETTER, BuildLetter);
    if (!ObjectTemplates::Has(ELEMENT)) ObjectTemplates::Register(ELEMENT, BuildElement);
}

}  // namespace vandoria
