/*
 * Builds the party's scenery out of simple coloured shapes at fixed places. Register makes the
 * builder known under BUILDER, and the registered function passes a template's name and data on to
 * Build. Build creates the root and the lawn, lets one helper per group hang its shapes below the
 * root, and adds the pinata, the only part that depends on the template data. The helpers share no
 * mutable state, and their positions are local to the parent they are given, so moving a group's
 * object moves all its shapes.
 */
#include "games/social/K6_LIA_PEM/PartyAmbientTemplate.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

#include "games/social/K6_LIA_PEM/PartyGuest.h"
#include "games/social/K6_LIA_PEM/PinhataTemplate.h"

namespace vandoria {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

// Splits 0xRRGGBB into bytes and scales them to 0..1, with full opacity. 0xFF9ED8 gives 255, 158
// and 216, so about 1.0, 0.62 and 0.85.
Color Rgb(unsigned v) {
    return Color(((v >> 16) & 0xFF) / 255.0f, ((v >> 8) & 0xFF) / 255.0f, (v & 0xFF) / 255.0f, 1.0f);
}

GameObject* Shape(const std::string& name, engine::Transform* parent, const char* kind, unsigned rgb, Vector3 at,
                  Vector3 scale) {
    return PartyGuest::Shape(name, parent, kind, Rgb(rgb), at, scale);
}

// The table and the cake are siblings under the root, both placed from CAKE_AT, so the cake can be
// found and looked at on its own.
void Cake(engine::Transform* root) {
    GameObject* table = GameObject::Create("Cake Table", root);
    table->transform()->localPosition = PartyAmbientTemplate::CAKE_AT;
    Shape("Top", table->transform(), "cube", 0xFFFFFF, Vector3(0, 0.56f, 0), Vector3(2.2f, 0.06f, 1.1f));
    Shape("Cloth", table->transform(), "cube", 0xFF9ED8, Vector3(0, 0.5f, 0), Vector3(2.26f, 0.12f, 1.16f));
    // The remainder picks the side in x and the quotient the side in z: leg 1 stands at (0.95,
    // -0.45), leg 2 at (-0.95, 0.45).
    for (int i = 0; i < 4; ++i)
        Shape("Leg", table->transform(), "cylinder", 0xC98A5A,
              Vector3(i % 2 ? 0.95f : -0.95f, 0.25f, i / 2 ? 0.45f : -0.45f), Vector3(0.06f, 0.25f, 0.06f));
    // One box stands for the whole table and reaches from the ground to 0.6, so there is no gap
    // between the legs.
    auto* box = table->AddComponent<engine::BoxCollider>();
    box->size = Vector3(2.2f, 0.6f, 1.1f);
    box->center = Vector3(0, 0.3f, 0);

    GameObject* cake = GameObject::Create("Cake", root);
    // 0.59 is the upper face of the table top: its centre at 0.56 plus half its thickness of 0.06.
    cake->transform()->localPosition = PartyAmbientTemplate::CAKE_AT + Vector3(0, 0.59f, 0);
    Shape("Base", cake->transform(), "cylinder", 0xF7B267, Vector3(0, 0.12f, 0), Vector3(0.62f, 0.12f, 0.62f));
    Shape("Cream", cake->transform(), "cylinder", 0xFFF3E0, Vector3(0, 0.25f, 0), Vector3(0.64f, 0.02f, 0.64f));
    Shape("Top Layer", cake->transform(), "cylinder", 0xF4845F, Vector3(0, 0.34f, 0), Vector3(0.46f, 0.08f, 0.46f));
    GameObject* candles = GameObject::Create("Candles", cake);
    for (int i = 0; i < 8; ++i) {
        // Eight equal steps around a circle of radius 0.32. Candle 3, with i = 2, is a quarter
        // turn on and stands at x = 0, z = 0.32.
        const float a = i * 6.2831853f / 8.0f;
        GameObject* candle = GameObject::Create("Candle" + std::to_string(i + 1), candles);
        candle->transform()->localPosition = Vector3(0.32f * std::cos(a), 0.42f, 0.32f * std::sin(a));
        Shape("Wax", candle->transform(), "cylinder", i % 2 ? 0x6C7EFF : 0xFF64C2, Vector3(0, 0.06f, 0),
              Vector3(0.03f, 0.06f, 0.03f));
        GameObject* flare = Shape("Flare", candle->transform(), "sphere", 0xFFC82E, Vector3(0, 0.15f, 0),
                                  Vector3(0.04f, 0.07f, 0.04f));
        flare->SetActive(false);
    }
}

// The colour index is x + z, so equal colours run along diagonals: the tile at x = 1, z = 2 takes
// colour 3. Tiles are 0.98 wide on a grid of 1, which leaves a thin gap between them, and the
// offset of -1.5 centres the four rows.
void DanceFloor(engine::Transform* root) {
    GameObject* floor = GameObject::Create("Dance Floor", root);
    floor->transform()->localPosition = PartyAmbientTemplate::DANCE_FLOOR_AT;
    const unsigned tiles[] = {0xFF64C2, 0x6C7EFF, 0xFFC82E, 0x32CBF4};
    for (int x = 0; x < 4; ++x)
        for (int z = 0; z < 4; ++z)
            Shape("Tile", floor->transform(), "cube", tiles[(x + z) % 4], Vector3(-1.5f + x, 0.01f, -1.5f + z),
                  Vector3(0.98f, 0.02f, 0.98f));
    Shape("Speaker", floor->transform(), "cube", 0x3A3A4A, Vector3(2.4f, 0.5f, 1.6f), Vector3(0.5f, 1.0f, 0.5f));
}

void Pitch(engine::Transform* root) {
    GameObject* pitch = GameObject::Create("Football Pitch", root);
    pitch->transform()->localPosition = PartyAmbientTemplate::PITCH_AT;
    Shape("Grass", pitch->transform(), "cube", 0x7BD389, Vector3(0, 0.005f, 0), Vector3(5.0f, 0.01f, 7.0f));
    // Set slightly higher than the grass: its top is at 0.017 against 0.01, so the two surfaces do
    // not flicker through each other.
    Shape("Line", pitch->transform(), "cube", 0xFFFFFF, Vector3(0, 0.012f, 0), Vector3(5.0f, 0.01f, 0.08f));
    // The goals stand at 3.4 either way, just inside the ends of the pitch at 3.5.
    for (int side = 0; side < 2; ++side) {
        const float z = side ? 3.4f : -3.4f;
        for (int post = 0; post < 2; ++post)
            Shape("Post", pitch->transform(), "cylinder", 0xFFFFFF, Vector3(post ? 0.8f : -0.8f, 0.4f, z),
                  Vector3(0.05f, 0.4f, 0.05f));
        Shape("Bar", pitch->transform(), "cube", 0xFFFFFF, Vector3(0, 0.8f, z), Vector3(1.7f, 0.06f, 0.06f));
    }
}

void Decorations(engine::Transform* root) {
    const unsigned colours[] = {0xFF64C2, 0x32CBF4, 0xFFC82E, 0x16CC90, 0xFF4953, 0x6C7EFF};
    const Vector3 balloons[] = {{3.5f, 0, 9.5f}, {-4.2f, 0, 9.8f}, {8.5f, 0, 7.5f}, {-13.5f, 0, 8.5f},
                                {-16.0f, 0, 1.5f}, {9.5f, 0, 0.5f}, {-6.5f, 0, -6.5f}, {4.5f, 0, -5.5f}};
    // Number of the bunch, used to shift its colours: bunch 5 takes colours 5, 0 and 1, so
    // neighbouring entries in the list start differently.
    int i = 0;
    for (const Vector3& at : balloons) {
        GameObject* bunch = GameObject::Create("Balloons", root);
        bunch->transform()->localPosition = at;
        Shape("String", bunch->transform(), "cylinder", 0xDDDDDD, Vector3(0, 0.9f, 0), Vector3(0.01f, 0.9f, 0.01f));
        for (int k = 0; k < 3; ++k)
            Shape("Balloon", bunch->transform(), "sphere", colours[(i + k) % 6],
                  Vector3(-0.25f + 0.25f * k, 2.0f + 0.15f * (k % 2), 0), Vector3(0.36f, 0.44f, 0.36f));
        ++i;
    }
    // A garland of flags behind the cake.
    for (int k = 0; k < 14; ++k)
        Shape("Flag", root, "cube", colours[k % 6], Vector3(-4.0f + 0.6f * k, 2.6f - 0.12f * std::sin(k * 0.45f), 10.0f),
              Vector3(0.3f, 0.36f, 0.02f));
    // Chairs and a gift pile near the cake.
    for (int k = 0; k < 3; ++k)
        Shape("Gift", root, "cube", colours[(k + 2) % 6], Vector3(2.0f + 0.45f * k, 0.18f, 8.6f),
              Vector3(0.36f, 0.36f, 0.36f));
}

}  // namespace

// Can be called repeatedly: the builder is registered only while its name is still free. The
// pinata's template is registered along with it.
void PartyAmbientTemplate::Register() {
    PinhataTemplate::Register();
    if (!engine::ObjectTemplates::Has(BUILDER))
        engine::ObjectTemplates::Register(BUILDER,
                                          [](const engine::ObjectTemplate& t) { return Build(t.name, t.data); });
}

GameObject* PartyAmbientTemplate::Build(const std::string& name, const json& data) {
    // Data that is not an object is replaced by an empty one, because value() below throws on any
    // other JSON type. A missing "pinata" entry likewise becomes an empty object.
    const json d = data.is_object() ? data : json::object();
    GameObject* root = GameObject::Create(name);
    // The centre at -0.05 with a thickness of 0.1 puts the surface exactly at height 0, the level
    // the other groups are placed on.
    GameObject* lawn = Shape("Lawn", root->transform(), "cube", 0xA8E6A1, Vector3(-6.0f, -0.05f, 1.5f),
                             Vector3(44.0f, 0.1f, 30.0f));
    lawn->layer = GROUND_LAYER;
    lawn->AddComponent<engine::BoxCollider>();
    // Its top lies at 0.007, just clear of the lawn, for the same reason as the line on the pitch.
    Shape("Patio", root->transform(), "cube", 0xF3E9DC, Vector3(0.5f, 0.002f, 5.0f), Vector3(9.0f, 0.01f, 8.0f));
    Cake(root->transform());
    DanceFloor(root->transform());
    Pitch(root->transform());
    Decorations(root->transform());

    // Comes without a parent, so it is attached first and then placed relative to the root. The
    // frame's posts and bar are children of the holder and follow it if PINATA_AT changes.
    GameObject* holder = PinhataTemplate::Build("Pinhata Holder", d.value("pinata", json::object()));
    holder->transform()->SetParent(root->transform(), false);
    holder->transform()->localPosition = PINATA_AT;
    for (int side = 0; side < 2; ++side)
        Shape("Frame Post", holder->transform(), "cylinder", 0xC98A5A, Vector3(side ? 1.3f : -1.3f, 1.6f, 0),
              Vector3(0.08f, 1.6f, 0.08f));
    Shape("Frame Bar", holder->transform(), "cube", 0xC98A5A, Vector3(0, 3.15f, 0), Vector3(2.7f, 0.1f, 0.1f));
    return root;
}

}  // namespace vandoria
