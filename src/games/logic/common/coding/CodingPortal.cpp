/*
 * Animates the portal with lines and sparks that it creates from two templates. Update counts down
 * to new births, moves the lines and hands those that are too high to FadeLine, which removes and
 * destroys them. Sparks are children of a line and are run by AnimateSpark on their own. The
 * vectors lines and linesMaterial are parallel, so an entry must be added to or erased from both
 * at the same index.
 */
#include "games/logic/common/coding/CodingPortal.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include "util/scene/EngineComplements.h"

namespace vandoria {

ENGINE_COPYABLE(CodingPortal);

using engine::Vector3;

void CodingPortal::Start() { t = transform(); }

void CodingPortal::Update() {
    const float dt = engine::Time::deltaTime();
    // Both countdowns start at 0, so the first frame with a positive delta already gives birth.
    // Lines come before sparks because a spark needs a line to sit on.
    coolddown -= dt;
    linesCooldown -= dt;
    if (linesCooldown < 0) {
        NewLine();
        linesCooldown = linesCooldownBase;
    }
    if (coolddown < 0) {
        NewSpark();
        coolddown = engine::Random::Range(0.0f, sparksCooldownMax);
    }
    for (auto& line : lines)
        if (line) line->transform()->Translate(speed * dt);
    // Walking backwards keeps the indexes still to come valid if an entry is removed during the
    // pass.
    for (size_t i = lines.size(); i-- > 0;) {
        engine::GameObject* line = lines[i].get();
        if (!line || line->transform()->localPosition.y <= maxY) continue;
        // A fading line stays in the list and above maxY until it ends; without this test a new
        // fade would start for it every frame.
        if (std::find(dyingLines.begin(), dyingLines.end(), lines[i]) != dyingLines.end()) continue;
        dyingLines.push_back(lines[i]);
        StartCoroutine(FadeLine(lines[i], linesMaterial[i]));
    }
}

void CodingPortal::NewLine() {
    if (!lineModel || !t) return;
    engine::GameObject* line = engine::Object::Instantiate(lineModel.get(), t.get());
    if (!line) return;
    line->transform()->localPosition = Vector3(0, minY, 0);
    line->transform()->localRotation = engine::Quaternion::identity();
    line->SetActive(true);
    engine::MaterialPtr material;
    if (auto* r = line->GetComponentInChildren<engine::Renderer>()) material = r->material();
    lines.emplace_back(line);
    // Pushed even when it is null, to keep the two vectors aligned.
    linesMaterial.push_back(material);
}

void CodingPortal::NewSpark() {
    const int i = engine::Random::Range(0, static_cast<int>(lines.size()));
    // Covers an empty list, where index 0 is already out of range, and a line destroyed elsewhere.
    if (i >= static_cast<int>(lines.size()) || !lines[static_cast<size_t>(i)] || !sparkModel) return;
    engine::GameObject* line = lines[static_cast<size_t>(i)].get();
    engine::GameObject* spark = engine::Object::Instantiate(sparkModel.get(), line->transform());
    if (!spark) return;
    spark->transform()->localPosition = Vector3::zero();
    spark->transform()->localRotation = engine::Quaternion::identity();
    spark->transform()->Rotate(Vector3(0, 1, 0), static_cast<float>(engine::Random::Range(0, 360)));
    // The spark shows in its line's colour, fully opaque at first.
    engine::MaterialPtr material;
    if (const engine::MaterialPtr& lineMaterial = linesMaterial[static_cast<size_t>(i)]) {
        // A copy, so that fading the spark leaves its line's material alone.
        material = std::make_shared<engine::Material>(*lineMaterial);
        engine::Color c = lineMaterial->color();
        c.a = 1.0f;
        material->SetColor(c);
    }
    if (auto* sprite = spark->GetComponentInChildren<engine::SpriteRenderer>()) {
        if (material) {
            sprite->SetSharedMaterial(material);
            sprite->color = material->color();
        }
    } else if (auto* r = spark->GetComponentInChildren<engine::Renderer>()) {
        if (material) r->SetSharedMaterial(material);
    }
    spark->SetActive(true);
    StartCoroutine(AnimateSpark(spark, material));
}

engine::Routine CodingPortal::AnimateSpark(engine::Ref<engine::GameObject> spark, engine::MaterialPtr material) {
    const Vector3 from = spark->transform()->localScale;
    const Vector3 to = from + Vector3(0, engine::Random::Range(15.0f, 25.0f), 0);
    const engine::Color colour = material ? material->color() : engine::Color::white();
    const float duration = sparkAnimationDuration;
    // The spark is tested each round because it goes along when its parent line is destroyed. The
    // duration was copied before, so ActivatePortal shortens only sparks born later.
    for (float time = 0; time < duration && spark; time += engine::Time::deltaTime()) {
        const float u = time / duration;
        spark->transform()->localScale = Vector3::Lerp(from, to, u);
        if (u > 0.5f && material) {
            engine::Color c = colour;
            // Opaque for the first half, then down to nothing: u = 0.75 gives 1 - 0.25 * 2 = 0.5
            // of the starting alpha.
            c.a = colour.a * (1.0f - (u - 0.5f) * 2.0f);
            material->SetColor(c);
            if (auto* sprite = spark->GetComponentInChildren<engine::SpriteRenderer>()) sprite->color = c;
        }
        co_await engine::Wait::Frame();
    }
    if (spark) engine::Destroy(spark.get());
}

engine::Routine CodingPortal::FadeLine(engine::Ref<engine::GameObject> line, engine::MaterialPtr material) {
    const float start = material ? material->color().a : 1.0f;
    const float duration = lineLifeDuration;
    for (float time = 0; time < duration && line; time += engine::Time::deltaTime()) {
        if (material) {
            engine::Color c = material->color();
            // Worked out from the starting alpha, not the current one, so the fade is linear and
            // does not compound from frame to frame.
            c.a = start * (1.0f - time / duration);
            material->SetColor(c);
        }
        co_await engine::Wait::Frame();
    }
    dyingLines.erase(std::remove(dyingLines.begin(), dyingLines.end(), line), dyingLines.end());
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == line) {
            lines.erase(lines.begin() + static_cast<long>(i));
            linesMaterial.erase(linesMaterial.begin() + static_cast<long>(i));
            break;
        }
    if (line) engine::Destroy(line.get());
}

// The factors apply to the current values, so this is meant to run once per portal. Speed 1 with a
// line every 2 seconds becomes speed 4 with one every 0.5, so the lines keep their distance. A
// countdown already running keeps its remaining time.
void CodingPortal::ActivatePortal() {
    activated = true;
    speed = speed * 4.0f;
    lineLifeDuration *= 0.25f;
    sparkAnimationDuration *= 0.25f;
    linesCooldownBase *= 0.25f;
    sparksCooldownMax *= 0.125f;
    if (portalMeshRdr && portalMeshRdr->material())
        StartCoroutine(EngineComplements::MaterialColorAnim(portalMeshRdr->material(), activeColor, "_Color", 1.0f,
                                                            LERP_TYPE::LINEAR));
}

}  // namespace vandoria
