/*
 * Walks an object along polylines read from a text resource. Start fills `paths` and places the
 * object; Update spends vel × deltaTime as distance, carrying the rest from segment to segment,
 * and Place turns the current segment and `along` into a position.
 */
#include "devtools/samples/TestBezierPath.h"

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

namespace vandoria {

ENGINE_COPYABLE(TestBezierPath);

void TestBezierPath::Start() {
    auto text = engine::Resources::LoadText(PATH_FILE);
    std::string why = "missing";
    std::optional<StrokePattern> read = text ? BezierPath::LoadCurve(text->text, RESOLUTION, &why) : std::nullopt;
    paths.clear();
    // Place and Update both read point segment + 1, so a stroke of fewer than two points must not
    // get in.
    if (read)
        for (Stroke& s : *read)
            if (s.size() >= 2) paths.push_back(std::move(s));
    if (paths.empty()) {
        engine::Debug::LogError("[TestBezierPath] no path in " + std::string(PATH_FILE) + ": " + why);
        return;
    }
    engine::Debug::Log("[TestBezierPath] " + std::to_string(paths.size()) + " paths");
    Place();
}

void TestBezierPath::Update() {
    if (paths.empty() || !o) return;
    along += vel * engine::Time::deltaTime();
    // A long frame may pass several segments; a segment of no length is passed at once.
    for (int guard = 0; guard < 100000; ++guard) {
        const Stroke& s = paths[static_cast<size_t>(path)];
        const float length =
            engine::Vector2::Distance(s[static_cast<size_t>(segment)], s[static_cast<size_t>(segment) + 1]);
        if (along <= length) break;
        along -= length;
        // Keeps segment + 1 a valid index: a stroke of 4 points has segments 0 to 2, and reaching
        // 3 moves on to the next path.
        if (++segment + 1 >= static_cast<int>(s.size())) {
            segment = 0;
            path = (path + 1) % static_cast<int>(paths.size());
            engine::Debug::Log("[TestBezierPath] path " + std::to_string(path + 1));
        }
    }
    Place();
}

void TestBezierPath::Place() {
    if (!o || paths.empty()) return;
    const Stroke& s = paths[static_cast<size_t>(path)];
    const engine::Vector2 a = s[static_cast<size_t>(segment)], b = s[static_cast<size_t>(segment) + 1];
    const float length = engine::Vector2::Distance(a, b);
    // With `along` at 0 the object can rest on a segment of no length, where the division would be
    // 0 / 0.
    const engine::Vector2 p = length > 0 ? engine::Vector2(a + (b - a) * (along / length)) : a;
    o->transform()->localPosition = engine::Vector3(p.x * 100.0f, p.y * 100.0f, 0.0f);
}

}  // namespace vandoria
