/*
 * Chooses and builds the scenery of one loading screen from JSON templates. Awake registers Build,
 * loads the folder's templates into events and instantiates from the saved index onward until one
 * yields an object, then saves the index after it. Build turns the JSON into a colour event and,
 * if the template describes them, a running dog and an orbit. Damaged numbers are replaced or
 * clamped on the way and do not reject the template.
 */
#include "startup/loading/LoadingCompanionManager.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "startup/loading/LoadingCompanionEvent.h"
#include "startup/loading/LoadingDogRun.h"
#include "startup/loading/RotateOrbit.h"
#include "util/json/JsonLimits.h"

namespace vandoria {

ENGINE_COPYABLE(LoadingCompanionManager);

using engine::GameObject;
using engine::Vector3;
using nlohmann::json;

namespace {

constexpr float kMaxCoord = 1000.0f;
constexpr float kMaxSeconds = 3600.0f;
constexpr size_t kMaxPathPoints = 64;

// Clamping and falling back are different outcomes: for lapTime, 0 is clamped to 0.1, while the
// text "5" gives the fallback 7. The finite test precedes the clamp because NaN would pass through
// it.
float Bounded(const json& v, float fallback, float lo, float hi) {
    if (!v.is_number()) return fallback;
    const float f = v.get<float>();
    return std::isfinite(f) ? std::clamp(f, lo, hi) : fallback;
}

// With three entries the fallback works per component: given a zero fallback, [2, "a", 5000]
// becomes (2, 0, 1000), while [2, 3] gives the whole fallback.
Vector3 VectorOf(const json& v, Vector3 fallback) {
    if (!v.is_array() || v.size() != 3) return fallback;
    return Vector3(Bounded(v[0], fallback.x, -kMaxCoord, kMaxCoord), Bounded(v[1], fallback.y, -kMaxCoord, kMaxCoord),
                   Bounded(v[2], fallback.z, -kMaxCoord, kMaxCoord));
}

// {"cameraBgColor": [r, g, b, a], "dog": {"lapTime", "path": [[x, y, z]...]},
//  "orbit": {"timeAnimation", "rotationVector": [x, y, z]}}
GameObject* Build(const engine::ObjectTemplate& t) {
    const json& d = t.data;
    if (!d.is_object()) return nullptr;
    GameObject* root = GameObject::Create(t.name);
    root->SetActive(false);  // every part is in place before the components wake
    auto* event = root->AddComponent<LoadingCompanionEvent>();
    if (auto c = d.find("cameraBgColor"); c != d.end() && c->is_array() && c->size() == 4) {
        auto at = [&](int i) { return Bounded((*c)[i], 1.0f, 0.0f, 1.0f); };
        event->cameraBgColor = engine::Color(at(0), at(1), at(2), at(3));
    }
    if (auto dog = d.find("dog"); dog != d.end() && dog->is_object()) {
        GameObject* runner = GameObject::Create("Dog", root);
        auto* run = runner->AddComponent<LoadingDogRun>();
        run->lapTime = Bounded(dog->value("lapTime", json(7.0f)), 7.0f, 0.1f, kMaxSeconds);
        if (auto p = dog->find("path"); p != dog->end() && p->is_array()) {
            for (size_t i = 0; i < p->size() && i < kMaxPathPoints; ++i) {
                // The points hang from the root, not from the dog: as its children they would
                // shift when LoadingDogRun::Awake moves the dog, before Start reads them.
                GameObject* point = GameObject::Create("Point" + std::to_string(i), root);
                point->transform()->localPosition = VectorOf((*p)[i], Vector3::zero());
                run->path.emplace_back(point->transform());
            }
        }
    }
    if (auto orbit = d.find("orbit"); orbit != d.end() && orbit->is_object()) {
        GameObject* turner = GameObject::Create("Orbit", root);
        auto* rotate = turner->AddComponent<RotateOrbit>();
        rotate->timeAnimation = Bounded(orbit->value("timeAnimation", json(3.0f)), 3.0f, 0.1f, kMaxSeconds);
        rotate->rotationVector = VectorOf(orbit->value("rotationVector", json()), Vector3::zero());
    }
    root->SetActive(true);
    return root;
}

}  // namespace

void LoadingCompanionManager::RegisterTemplates() {
    if (!engine::ObjectTemplates::Has(BUILDER)) engine::ObjectTemplates::Register(BUILDER, Build);
}

std::vector<engine::ObjectTemplatePtr> LoadingCompanionManager::LoadEvents(const std::string& folder) {
    std::vector<engine::ObjectTemplatePtr> out;
    for (const auto& path : engine::Resources::List(folder)) {
        auto text = engine::Resources::LoadText(path);
        std::optional<std::string> reason;
        if (!text)
            reason = "unreadable";
        else
            reason = JsonLimits::CheckText(text->text);
        json j;
        if (!reason) {
            // With exceptions switched off, malformed text gives a discarded value instead of a
            // throw; that is no object either, so one test catches both cases.
            j = json::parse(text->text, nullptr, false);
            if (!j.is_object()) reason = "not an object";
        }
        if (reason) {
            engine::Debug::LogError("<loading> - Skipped scenery template " + path + ": " + *reason);
            continue;
        }
        // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
        // path.
        const std::string name = path.substr(path.find_last_of('/') + 1);
        out.push_back(std::make_shared<engine::ObjectTemplate>(engine::ObjectTemplate{name, std::move(j)}));
    }
    return out;
}

void LoadingCompanionManager::Awake() {
    RegisterTemplates();
    events = LoadEvents(FOLDER);
    if (events.empty()) {
        engine::Debug::LogWarning("<loading> - No scenery templates in " + std::string(FOLDER));
        return;
    }
    const int count = static_cast<int>(events.size());
    int index = engine::PlayerPrefs::GetInt(PREF_ORDER, 0);
    // A damaged value, or one left from a larger set, starts again at the first.
    if (index < 0 || index >= count) index = 0;
    // A template that makes no object (logged by the registry) is passed over for the next.
    for (int tried = 0; tried < count; ++tried, index = (index + 1) % count) {
        if (engine::ObjectTemplates::Instantiate(*events[index], transform())) break;
    }
    // The break skips the loop's step, so index still names the scenery shown. With 3 templates
    // and a saved 2, a failure at 2 moves on to 0; if 0 works, 1 is saved.
    engine::PlayerPrefs::SetInt(PREF_ORDER, (index + 1) % count);
}

}  // namespace vandoria
