// The stage generator of the find-by-criteria game: the target and four more objects from
// the table, placed in 26 directions around the camera, and the criteria icons.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include "games/visual/K5_MVL_VFR/K5_MVL_VFR.h"
#include "games/visual/K5_MVL_VFR/ObjectSpace.h"
#include "games/visual/K5_MVL_VFR/WaterCubeModel.h"
#include "util/math/MathUtils.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

using engine::Debug;
using engine::GameObject;
using engine::Random;
using engine::Vector3;

namespace {

std::string Flag(bool b) { return b ? "True" : "False"; }

// Gives null for a missing icon as well as a missing child, so callers need one test only.
engine::Transform* Child(const engine::Ref<GameObject>& icon, const char* name) {
    return icon ? icon->transform()->Find(name) : nullptr;
}

engine::Image* IconImage(const engine::Ref<GameObject>& icon) {
    engine::Transform* t = Child(icon, "icon");
    return t ? t->gameObject()->GetComponent<engine::Image>() : nullptr;
}

engine::AudioSource* IconAudio(const engine::Ref<GameObject>& icon) {
    return icon ? icon->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

// Instantiates the model, wraps it in a holder centred on its bounds, and sets up the ObjectSpace
// that will pop, spin and scale that holder. The position is left at the model's centre;
// GenerateStage moves the holder to its slot afterwards.
K5_MVL_VFR::ObjectSpace* K5_MVL_VFR::MakeObject(const Obj& e, bool target) {
    (void)target;
    Debug::Log("- Obj location: " + e.loc);
    auto t = modelsVfs.Get<engine::ObjectTemplate>(e.loc);
    GameObject* model = t ? engine::ObjectTemplates::Instantiate(*t) : nullptr;
    if (!model) {
        Debug::LogError(" - Missing " + e.loc);
        return nullptr;
    }
    engine::Bounds b = SceneUtils::ComputeBounds(model->transform());
    // The magnitude is a divisor in the size formula below, so zero, NaN and infinity are turned
    // away here. Written as a negated comparison, the first test catches NaN too.
    if (!(b.extents.magnitude() > 0.0f) || !std::isfinite(b.extents.magnitude())) {
        // Nothing to see or to size: as good as missing.
        Debug::LogError(" - Empty " + e.loc);
        engine::Destroy(model);
        return nullptr;
    }
    // The snake turns about its model's origin instead of the middle of its bounds. The extents
    // stay as measured and still set its size.
    if (e.id == "snake") b.center = model->transform()->position();
    if (e.id == "watercube") WaterCubeModel::Attach(model, waterSplashClips, waterSplash.get());
    GameObject* holder = GameObject::Create(e.id);
    holder->transform()->SetPosition(b.center);
    // Keeping the world pose leaves the model where it was while the holder sits at its centre, so
    // spin and scale act about that centre. This must come before the holder's scale is set to
    // zero, as no local scale could keep the model's size under a zero parent.
    model->transform()->SetParent(holder->transform(), true);
    auto* o = holder->AddComponent<ObjectSpace>();
    auto* pop = holder->AddComponent<engine::AudioSource>();
    pop->playOnAwake = false;
    pop->clip = bubbleAudioClip;
    o->baudio = pop;
    o->id = e.id;
    if (e.id == "camaleon" || e.id == "giraffe" || e.id == "zebra") o->frontVector = Vector3::right();
    // Brings models of any size to a half-diagonal of 0.8: one measuring 1.6 gets a scale of 0.5,
    // and a snake of that size gets 1.0. The water cube keeps the default target of 1.
    if (e.id != "watercube") o->targetSize = 0.8f / b.extents.magnitude() * (e.id == "snake" ? 2.0f : 1.0f);
    // Starts at nothing; the spring in FixedUpdate grows it to targetSize once the pause is over.
    holder->transform()->localScale = Vector3::zero();
    // A random pause for each object staggers the pops over the first 0.6 seconds.
    o->pauset = Random::Range(0.0f, 0.6f);
    o->raxis = Random::rotation() * Vector3::left();
    // Between 8 and 20 degrees per second, about the random axis chosen above.
    o->rvel = Random::Range(0.4f, 1.0f) * 20.0f;
    o->colorId = e.colorId;
    o->shapeId = e.shapes;
    o->patternId = e.pattern;
    if (o->colorId == ANY_COLOUR) {
        // The object gets a real colour index in place of ANY_COLOUR. GenerateStage reads it back
        // from the target as the colour to ask for.
        o->colorId = Random::Range(0, COLOURS);
        const engine::Color c = StrongColor(o->colorId);
        if (e.materialName.empty()) {
            if (auto* r = holder->GetComponentInChildren<engine::Renderer>())
                if (engine::MaterialPtr m = r->material()) m->SetColor(c);
        } else {
            // Each material whose name holds one of the names.
            for (auto* r : holder->GetComponentsInChildren<engine::Renderer>())
                for (const engine::MaterialPtr& m : r->materials())
                    for (const std::string& name : e.materialName)
                        if (m && m->name.find(name) != std::string::npos) m->SetColor(c);
        }
    }
    return o;
}

// Runs in a fixed order: clear the old stage, choose a target entry, make the objects, place them,
// derive the criteria from the target, then show the icons and start the message. The criteria
// come after the objects because the target's model may be replaced by another entry and its
// colour may be random.
void K5_MVL_VFR::GenerateStage(const std::string& shape, bool color, bool txt) {
    // 1-2. A clean stage.
    currentColor.clear();
    currentShape.clear();
    currentPattern.clear();
    Debug::LogWarning(">> GenerateStage: " + shape + " color: " + Flag(color) + " pattern: " + Flag(txt));
    if (highlight) highlight->SetActive(false);
    for (const auto& o : current)
        if (o) engine::Destroy(o->gameObject());
    current.clear();
    selo = nullptr;
    timew = 0.0f;
    Debug::Log(" = Current Shape: " + shape);

    // 3. The target: the first entry of the shuffled table with the shape, at the front.
    MathUtils::Shuffle(objects);
    const int n = static_cast<int>(objects.size());
    auto hasShape = [&](const Obj& o) { return std::find(o.shapes.begin(), o.shapes.end(), shape) != o.shapes.end(); };
    auto first = std::find_if(objects.begin(), objects.end(), hasShape);
    if (first == objects.end()) {
        Debug::LogError(" - No object has the shape " + shape);
        return;
    }
    std::iter_swap(objects.begin(), first);

    // 4. Five picks; a missing model takes the next entry (for the target, the next with
    // the shape).
    bool extraPicked = false;
    // Entries already on the stage, so that no filler repeats one of them.
    std::vector<bool> used(static_cast<size_t>(n), false);
    int targetEntry = 0;
    Obj targetObj = objects[0];
    for (int i = 0; i < fillerObjects; ++i) {
        bool asTarget = i == 0;
        // For a target entry with random colours, one extra pick with the shape may be made,
        // giving an object that can differ from the target by colour alone. Each roll succeeds
        // about 70 percent of the time, and extraPicked stops the rolling after the first success.
        if (objects[static_cast<size_t>(targetEntry)].colorId == ANY_COLOUR && !extraPicked) {
            if (Random::value() > 0.3f) {
                asTarget = true;
                extraPicked = true;
            }
        }
        ObjectSpace* made = nullptr;
        if (asTarget) {
            // The search starts at the target's own entry and does not look at used, so the extra
            // pick can be a second copy of the same model with its own colour roll.
            for (int k = 0; k < n && !made; ++k) {
                const int j = (targetEntry + k) % n;
                if (!hasShape(objects[static_cast<size_t>(j)])) continue;
                made = MakeObject(objects[static_cast<size_t>(j)], true);
                if (made) {
                    // Settles on the entry whose model really loaded; the later picks and the
                    // criteria below refer to it.
                    if (i == 0) targetEntry = j;
                    used[static_cast<size_t>(j)] = true;
                }
            }
        } else {
            // The test for n avoids a remainder by zero with a single entry. With four entries
            // that all load and no extra pick, picks 1 and 2 take entries 1 and 2; pick 3 starts
            // at 3 % 3 = 0, passes the used 0, 1 and 2, and takes 3.
            const int start = n > 1 ? i % (n - 1) : 0;
            for (int k = 0; k < n && !made; ++k) {
                const int j = (start + k) % n;
                if (used[static_cast<size_t>(j)]) continue;
                made = MakeObject(objects[static_cast<size_t>(j)], false);
                if (made) used[static_cast<size_t>(j)] = true;
            }
        }
        if (!made) {
            // Without a target there is nothing to ask for, so the stage ends here. A filler that
            // cannot be made just leaves the stage with one object fewer.
            if (i == 0) {
                Debug::LogError(" - No model for the shape " + shape);
                return;
            }
            continue;
        }
        if (i == 0) {
            targetObj = objects[static_cast<size_t>(targetEntry)];
            // Taken from the made object, since the table entry may still say ANY_COLOUR.
            correctColor = made->colorId;
        }
        current.push_back(made);
    }

    // 5. Placement: the objects in shuffled slots of the 26 directions.
    const std::vector<Vector3> dirs = Directions();
    // One slot per direction, holding an index into current or -1 for empty. Shuffling the slots
    // gives each object a direction of its own: five objects fill 5 of the 26.
    std::vector<int> slots(dirs.size(), -1);
    for (size_t k = 0; k < current.size() && k < slots.size(); ++k) slots[k] = static_cast<int>(k);
    MathUtils::Shuffle(slots);
    for (size_t j = 0; j < slots.size(); ++j) {
        if (slots[j] < 0) continue;
        const Vector3 d = dirs[j];
        // The nudge is a hundredth of the direction's length, which turns it by at most about 0.6
        // degrees. Normalizing before the random distance keeps the object between minDis and
        // maxDis.
        const Vector3 p = Vector3(d + (Random::rotation() * d) * 0.01f).normalized() * Random::Range(minDis, maxDis);
        ObjectSpace* o = current[static_cast<size_t>(slots[j])].get();
        o->transform()->SetPosition(p);
        Debug::Log(" = Placed " + o->id + " at " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
                   std::to_string(p.z));
    }

    // 6. The criteria.
    if (!color || targetObj.colorId == NO_COLOUR) correctColor = -1;
    correctPattern = txt && !targetObj.pattern.empty() ? targetObj.pattern : "";
    correctShape = shape;

    // 7-8. The icons and the concepts.
    currentShape = shape;
    if (correctColor != -1) currentColor = colorConcepts[static_cast<size_t>(correctColor)];
    if (!correctPattern.empty()) currentPattern = correctPattern;
    ShowIcons();
    // Criteria that are not asked for leave their place empty: a star alone gives STAR__, and a
    // red star gives STAR_RED_.
    Debug::Log("conceptSlug: " + engine::Ascii::ToUpper(currentShape + "_" + currentColor + "_" + currentPattern));

    // 9. The companion asks.
    const char* message = correctColor == -1        ? "companion_find_elements_with_shape"
                          : !correctPattern.empty() ? "companion_find_elements_matches_criteria_below"
                                                    : "companion_find_elements_with_shape_and_color";
    // The message runs as a coroutine, so this method need not wait for the clip to end.
    StartCoroutine(PlayMessage(message));
}

void K5_MVL_VFR::ShowIcons() {
    // Everything is hidden first, so no card or check mark of the previous stage stays when this
    // one has fewer criteria.
    for (const auto& icon : icons) {
        if (!icon) continue;
        if (engine::Transform* mark = Child(icon, "checkmark")) mark->gameObject()->SetActive(false);
        icon->SetActive(false);
    }
    if (icons.empty()) return;
    std::vector<engine::Ref<GameObject>> shown;
    // The shape.
    shown.push_back(icons[0]);
    if (engine::Image* img = IconImage(icons[0])) {
        img->sprite = vfs.Get<engine::Sprite>("shapes/" + engine::Ascii::ToLower(correctShape));
        img->color = startGray;
    }
    if (engine::AudioSource* a = IconAudio(icons[0]))
        a->clip = soundVfs.Get<engine::AudioClip>(engine::Ascii::ToLower(correctShape));
    // The colour.
    if (correctColor != -1 && icons.size() > 1) {
        shown.push_back(icons[1]);
        // Only the tint changes; the blob picture was set when the canvas was built.
        if (engine::Image* img = IconImage(icons[1])) img->color = StrongColor(correctColor);
        if (engine::AudioSource* a = IconAudio(icons[1]))
            a->clip = soundColorVfs.Get<engine::AudioClip>(colorAudios[static_cast<size_t>(correctColor)]);
    }
    // The pattern.
    if (!correctPattern.empty() && icons.size() > 2) {
        shown.push_back(icons[2]);
        if (engine::Image* img = IconImage(icons[2]))
            img->sprite = vfs.Get<engine::Sprite>("patterns/" + correctPattern);
        // One clip serves every pattern, while shapes and colours each have their own.
        if (engine::AudioSource* a = IconAudio(icons[2])) a->clip = soundVfs.Get<engine::AudioClip>("pattern");
    }
    auto* first = icons[0]->GetComponent<engine::RectTransform>();
    // A card's width plus the gap: 150 wide with a separation of 0.1 gives 165.
    const float spacing = (first ? first->rect().width : 100.0f) * (1.0f + iconsSeparation);
    const float count = static_cast<float>(shown.size());
    for (size_t k = 0; k < shown.size(); ++k) {
        shown[k]->SetActive(true);
        if (auto* r = shown[k]->GetComponent<engine::RectTransform>()) {
            engine::Vector2 at = r->anchoredPosition();
            // Centres the row for any count. At a spacing of 165, one card sits at 0, two at -82.5
            // and 82.5, three at -165, 0 and 165. The height set by the canvas is kept.
            at.x = (static_cast<float>(k) - (count - 1.0f) / 2.0f) * spacing;
            r->SetAnchoredPosition(at);
        }
    }
}

}  // namespace vandoria
