/*
 * Makes the sequencer's three kinds of object in code from JSON data. `Register` ties each kind's
 * name to `Build`, which creates a UI object and adds the parts that kind needs. Sizes, colours
 * and names from the data are checked first and replaced by defaults when unfit. Pictures and
 * sounds are looked up through a locator made afresh for each request, so the choice between
 * bundle and folder follows whether the bundle manager exists at that moment.
 */
#include "games/music/K5_GME_CMP/CMP_Templates.h"

#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/layout/LayoutElement.h"

#include "core/bundles/ABManager.h"
#include "games/music/K5_GME_CMP/CMP_ButtonInstrument.h"
#include "games/music/K5_GME_CMP/CMP_PatternInstrument.h"
#include "util/assets/VFS.h"

namespace vandoria {

using engine::Vector2;

namespace {

VFS Locator() {
    VFS vfs;
    if (ABManager::instance) {
        vfs.AddLocation("/");
        vfs.useAB = true;
    } else {
        vfs.AddLocation("AssetBundle/K5_GME_CMP/");
    }
    return vfs;
}

// A name of at most 128 characters, else empty.
std::string NameOf(const nlohmann::json& d, const char* key) {
    auto it = d.find(key);
    if (it == d.end() || !it->is_string()) return {};
    std::string s = it->get<std::string>();
    // An overlong name is dropped whole rather than cut, since a shortened path would name
    // something else.
    return s.size() <= 128 ? s : std::string();
}

// Two finite sizes from 1 to 2000, else the fallback.
Vector2 SizeOf(const nlohmann::json& d, Vector2 fallback) {
    auto it = d.find("size");
    // Both sizes must pass or neither is used: [80, 120] is taken, while [80, 3000] gives the
    // whole fallback.
    if (it == d.end() || !it->is_array() || it->size() != 2) return fallback;
    Vector2 out;
    for (int i = 0; i < 2; ++i) {
        if (!(*it)[i].is_number()) return fallback;
        const float v = (*it)[i].get<float>();
        if (!std::isfinite(v) || v < 1.0f || v > 2000.0f) return fallback;
        out[i] = v;
    }
    return out;
}

engine::Color ColorOf(const nlohmann::json& d, engine::Color fallback) {
    auto it = d.find("color");
    if (it == d.end() || !it->is_array() || it->size() != 4) return fallback;
    float f[4];
    for (int i = 0; i < 4; ++i) {
        if (!(*it)[i].is_number()) return fallback;
        const float v = (*it)[i].get<float>();
        if (!std::isfinite(v)) return fallback;
        // Finite values out of range are clamped, not refused: [2, 0.5, -1, 1] becomes (1, 0.5, 0,
        // 1).
        f[i] = v < 0 ? 0.0f : (v > 1 ? 1.0f : v);
    }
    return engine::Color(f[0], f[1], f[2], f[3]);
}

void Contact(engine::GameObject* go, Vector2 size, bool body) {
    auto* area = go->AddComponent<engine::BoxCollider2D>();
    area->size = size;
    // As a trigger the area reports contacts without pushing what it meets.
    area->isTrigger = true;
    if (body) {
        auto* rb = go->AddComponent<engine::Rigidbody2D>();
        // Kinematic and without gravity, the body stays where the drag code puts it.
        rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
        rb->gravityScale = 0.0f;
    }
}

}  // namespace

engine::SpritePtr CMP_Templates::Picture(const std::string& path) { return Locator().Get<engine::Sprite>(path); }
engine::AudioClipPtr CMP_Templates::Clip(const std::string& path) { return Locator().Get<engine::AudioClip>(path); }

void CMP_Templates::Register() {
    for (const char* builder : {INSTRUMENT, NOTE_PLACE, PATTERN})
        if (!engine::ObjectTemplates::Has(builder))
            engine::ObjectTemplates::Register(builder, [b = std::string(builder)](const engine::ObjectTemplate& t) {
                nlohmann::json data = t.data.is_object() ? t.data : nlohmann::json::object();
                // The registered name replaces any "prefab" in the data, so the builder called
                // decides the kind. Data that is not an object counts as empty and gives the
                // defaults.
                data["prefab"] = b;
                return Build(t.name, data);
            });
}

engine::GameObject* CMP_Templates::Build(const std::string& name, const nlohmann::json& d) {
    const std::string kind = NameOf(d, "prefab");
    engine::RectTransform* root = engine::RectTransform::Create(name);
    engine::GameObject* go = root->gameObject();
    if (kind == INSTRUMENT) {
        const Vector2 size = SizeOf(d, Vector2(72.0f, 72.0f));
        root->SetSizeDelta(size);
        go->AddComponent<engine::Image>()->preserveAspect = true;
        go->AddComponent<engine::LayoutElement>();
        auto* source = go->AddComponent<engine::AudioSource>();
        // Silent when made: the drop sound is played by the button after a successful placement.
        source->playOnAwake = false;
        const std::string drop = NameOf(d, "dropSound");
        if (!drop.empty()) source->clip = Locator().Get<engine::AudioClip>(drop);
        // A small area at the middle, narrower than the gaps between the note places, so
        // it meets one place at a time and the one under the finger is the last it met.
        Contact(go, size * 0.16f, true);
        go->AddComponent<CMP_ButtonInstrument>();
    } else if (kind == NOTE_PLACE) {
        root->SetSizeDelta(Vector2(100.0f, 100.0f));
        auto* image = go->AddComponent<engine::Image>();
        const std::string sprite = NameOf(d, "sprite");
        if (!sprite.empty()) image->sprite = Locator().Get<engine::Sprite>(sprite);
        image->color = ColorOf(d, engine::Color(0.98f, 0.85f, 1.0f, 1.0f));
        image->raycastTarget = false;
        // A first size only; the game's `SizeBoard` fits the area to the laid-out cell.
        Contact(go, Vector2(100.0f, 100.0f), false);
    } else if (kind == PATTERN) {
        const Vector2 size = SizeOf(d, Vector2(100.0f, 100.0f));
        root->SetSizeDelta(size);
        // A clear image over the whole icon takes the touches.
        auto* touch = go->AddComponent<engine::Image>();
        // Fully transparent but still a touch target. It sits on the same object as the drag
        // component, while the visible child below takes no touches.
        touch->color = engine::Color(1, 1, 1, 0);
        // The picture must be the first child and exist before the drag component is added,
        // because that component's `Awake` looks for it there.
        engine::RectTransform* icon = engine::RectTransform::CreateFilling("Icon", root, Vector2(0, 0), Vector2(1, 1));
        auto* image = icon->gameObject()->AddComponent<engine::Image>();
        image->preserveAspect = true;
        image->raycastTarget = false;
        // For the default size of 100 this is a 16 by 16 area; the game's `FitToPlace` replaces it
        // when the icon is put on the board.
        Contact(go, size * 0.16f, true);
        go->AddComponent<CMP_PatternInstrument>();
    } else {
        // An unknown kind still returns an object, with nothing on it but its rectangle.
        engine::Debug::LogError("<K5_GME_CMP> unknown template " + name);
    }
    return go;
}

}  // namespace vandoria
