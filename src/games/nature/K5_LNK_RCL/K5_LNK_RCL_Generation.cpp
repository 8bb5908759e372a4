// The level generation of K5_LNK_RCL: the container row and the pieces on the sand.
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"

#include "games/nature/K5_LNK_RCL/Container.h"
#include "games/nature/K5_LNK_RCL/Displacer.h"
#include "games/nature/K5_LNK_RCL/K5_LNK_RCL.h"
#include "games/nature/K5_LNK_RCL/SSSCollider.h"
#include "games/nature/K5_LNK_RCL/Trash.h"

namespace vandoria {

using engine::GameObject;
using engine::Vector3;

// Rebuilds the level: one container per entry of elements, which holds indices into types, and nr
// pieces scattered up to ran from orig_pos along x and z. When nr is above zero, elements must not
// be empty and each type in it needs at least one residue, because the picks below take a
// remainder by the list's size. Pieces are left at height 100; SeparateResidues or UpdateResiduesY
// brings them down to the sand.
void K5_LNK_RCL::SetResidueTypes(const std::vector<int>& elements, int nr, float ran) {
    // 1. The previous level goes.
    for (const auto& piece : residues)
        if (piece) engine::Destroy(piece->gameObject());
    // Touched pieces have an empty entry, so the loop above passes over them and does not destroy
    // them.
    residues.clear();
    if (row) engine::Destroy(row.get());
    cons.clear();
    // 2. A new row.
    GameObject* r = GameObject::Create("Containers", container_parent ? container_parent->transform() : nullptr);
    r->transform()->localPosition = Vector3::zero();
    r->transform()->localRotation = engine::Quaternion::identity();
    r->transform()->localScale = Vector3::one();
    row = r;
    // 3. The containers, centred.
    const int n = static_cast<int>(elements.size());
    for (int i = 0; i < n; ++i) {
        const int type = elements[static_cast<size_t>(i)];
        GameObject* c = containerPrefab ? engine::ObjectTemplates::Instantiate(*containerPrefab) : nullptr;
        // Without a template the container is an empty object. It has no renderer, so the material
        // step is skipped, but the drop target and its type still exist.
        if (!c) c = GameObject::Create("Container");
        if (auto* rend = c->GetComponentInChildren<engine::Renderer>();
            rend && types[static_cast<size_t>(type)].material)
            rend->sharedMaterials = {std::make_shared<engine::Material>(*types[static_cast<size_t>(type)].material)};
        c->transform()->SetParent(r->transform(), false);
        // Centres the row on its parent: with three containers and a spacing of 0.1 the x values
        // are -0.1, 0 and 0.1; with four they are -0.15, -0.05, 0.05 and 0.15.
        c->transform()->localPosition = Vector3(cont_sep * (static_cast<float>(i) - n * 0.5f + 0.5f), 0.0f, 0.0f);
        auto* container = c->AddComponent<Container>();
        container->par = this;
        container->type = type;
        cons.emplace_back(container);
        container->SetAudio(types[static_cast<size_t>(type)].name);
    }
    // 4. The set takes them; the row fits the screen's width.
    if (container_parent)
        if (auto* set = container_parent->GetComponent<ContainerSet>()) set->containers = cons;
    // The casts matter: 1080 / 1920 in integers would be 0. In floats the aspect is 0.5625 and the
    // limit 0.4 * 0.5625 = 0.225, so four containers at 0.1 are scaled by 0.5625, while two, 0.2
    // wide, keep scale 1. Scaling the row shrinks the gaps and the containers together.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float limit = max_containers_horizontal_size * aspect;
    const float s = cont_sep * n > limit ? limit / (cont_sep * n) : 1.0f;
    r->transform()->localScale = Vector3::one() * s;
    // 5. Each type's residues in a shuffled order.
    std::vector<std::vector<int>> order(static_cast<size_t>(n));
    // order is indexed by position in elements, not by type number, and the piece loop reads it
    // the same way.
    for (int i = 0; i < n; ++i) {
        const int count =
            static_cast<int>(types[static_cast<size_t>(elements[static_cast<size_t>(i)])].residues.size());
        for (int k = 0; k < count; ++k) order[static_cast<size_t>(i)].push_back(k);
        permut(order[static_cast<size_t>(i)]);
    }
    // 6 and 7. The pieces.
    const Vector3 start = orig_pos;
    for (int d = 0; d < nr; ++d) {
        // The first n pieces go to the containers in turn, so each container has at least one
        // piece when nr is n or more. The rest pick a container at random.
        const int e = d < n ? d : engine::Random::Range(0, n);
        const int type = elements[static_cast<size_t>(e)];
        const auto& list = order[static_cast<size_t>(e)];
        // The index is the piece's number, not a count per type. With three residues, pieces 1 and
        // 4 of the same type both get entry 1, so a residue can appear twice in a level.
        const int ri = list[static_cast<size_t>(d) % list.size()];
        const ResidueDef& def = types[static_cast<size_t>(type)].residues[static_cast<size_t>(ri)];
        GameObject* go = def.prefab ? engine::ObjectTemplates::Instantiate(*def.prefab) : nullptr;
        if (!go) go = GameObject::Create(def.name);
        // Measured before the highlight is attached, since the highlight's renderer would
        // otherwise count towards the bounds and make the piece too small.
        const Sphere bs = ComputeBS(go);
        // A zero-size piece keeps its own scale.
        const float radius = bs.radius > 0.0f ? bs.radius : 1.0f;
        GameObject* hl = highlightPrefab ? engine::ObjectTemplates::Instantiate(*highlightPrefab) : nullptr;
        if (hl) {
            hl->transform()->SetParent(go->transform(), false);
            hl->transform()->localPosition = Vector3::zero();
        }
        auto* sss = go->AddComponent<SSSCollider>();
        sss->hl = hl;
        sss->min_radius = min_residue_hl_screen;
        auto* trash = go->AddComponent<Trash>();
        trash->par = this;
        trash->type = type;
        if (hl)
            if (auto* hr = hl->GetComponentInChildren<engine::Renderer>()) trash->hl_mat = hr->material();
        // Turns the delay into a rate: 2.5 becomes 0.4. The delay must stay above zero.
        trash->em_freq = 1.0f / residue_highlight_delay;
        trash->em_time = residue_highlight_time;
        trash->em_amount = residue_highlight_amount;
        trash->em_color = residue_highlight_color;
        const float u1 = engine::Random::Range(-ran, ran);
        const float u2 = engine::Random::Range(-ran, ran);
        go->transform()->SetPosition(Vector3(start.x + u1, 100.0f, start.z + u2));
        // Brings each piece to the same size, whatever its model or template scale: with
        // residue_size 0.18, a local radius of 0.5 gives scale 0.36 and a world radius of 0.18.
        // The collider and highlight below use local units, so they follow this scale.
        go->transform()->localScale = Vector3::one() * (residue_size / radius);
        auto* sphere = go->AddComponent<engine::SphereCollider>();
        sphere->isTrigger = true;
        sphere->center = bs.center;
        sphere->radius = radius;
        sss->sphere = sphere;
        if (hl) {
            hl->transform()->localPosition = bs.center;
            hl->transform()->localScale = Vector3::one() * (2.0f * radius);
        }
        trash->ri = ri;
        // Equals the piece's slot in residues, because the list was emptied above and each pass
        // adds exactly one entry.
        trash->index = d;
        residues.emplace_back(trash);
    }
    // 8. The follow sees the new pieces.
    if (displacer) displacer->pieces = residues;
    remainingResidues = nr;
}

// Puts piece i on the sand below P. The ray starts at P, so P has to be above the ground; if
// nothing is hit, the piece goes to P itself. A bad index or a touched piece is ignored.
void K5_LNK_RCL::MoveRes(int i, const Vector3& P) {
    if (i < 0 || i >= static_cast<int>(residues.size()) || !residues[static_cast<size_t>(i)]) return;
    engine::RaycastHit hit;
    Vector3 to = P;
    if (ground && ground->Raycast(engine::Ray(P, Vector3::down()), hit, 1000.0f)) to = hit.point;
    residues[static_cast<size_t>(i)]->transform()->SetPosition(to);
}

// Pushes pieces apart on the x and z axes until they are min_residue_distance from each other and
// from the camera. One push can bring a piece too close to another, so the pass is repeated until
// nothing moves or max_separation_iterations is reached; in the second case some pieces may still
// be too close.
void K5_LNK_RCL::SeparateResidues() {
    const Vector3 c = main ? main->transform()->position() : orig_pos;
    const float m = min_residue_distance;
    // Pieces exactly on each other (or on the camera) are pushed along a fixed direction.
    const Vector3 fixedDir(1.0f, 0.0f, 0.0f);
    for (int pass = 0; pass < max_separation_iterations; ++pass) {
        bool moved = false;
        for (size_t j = 0; j < residues.size(); ++j) {
            if (!residues[j]) continue;
            engine::Transform* tj = residues[j]->transform();
            for (size_t k = j + 1; k < residues.size(); ++k) {
                if (!residues[k]) continue;
                engine::Transform* tk = residues[k]->transform();
                const Vector3 pj = tj->position(), pk = tk->position();
                Vector3 delta(pj.x - pk.x, 0.0f, pj.z - pk.z);
                const float d = delta.magnitude();
                if (d >= m) continue;
                const Vector3 dir = d > 0.0f ? Vector3(delta / d) : fixedDir;
                // Each piece takes half of the missing distance plus a tenth. With m = 1 and d =
                // 0.4 each moves 0.35, which leaves them 1.1 apart, so rounding does not make the
                // pair count as too close again.
                const Vector3 push = dir * ((1.1f * m - d) * 0.5f);
                tj->SetPosition(pj + push);
                tk->SetPosition(pk - push);
                moved = true;
            }
            const Vector3 pj = tj->position();
            const Vector3 delta(pj.x - c.x, 0.0f, pj.z - c.z);
            const float a = delta.magnitude();
            if (a < m) {
                const Vector3 dir = a > 0.0f ? Vector3(delta / a) : fixedDir;
                // Sets the piece on a circle of radius m around the camera. The camera's height is
                // only a placeholder until UpdateResiduesY runs.
                tj->SetPosition(Vector3(c.x + dir.x * m, c.y, c.z + dir.z * m));
                moved = true;
            }
        }
        if (!moved) break;
    }
    // Has to follow the pushes, because the height of the sand depends on the final x and z.
    UpdateResiduesY();
    for (const auto& piece : residues) {
        if (!piece) continue;
        const Vector3 p = piece->transform()->position();
        engine::Debug::Log("- residue " + piece->gameObject()->name + " at " + std::to_string(p.x) + " " +
                           std::to_string(p.z));
    }
}

// Casts from height 100 rather than from the piece's own height, so a piece that is below the sand
// still lands on it. Where the ray misses, or without a ground, the piece is left at height 100.
void K5_LNK_RCL::UpdateResiduesY() {
    for (const auto& piece : residues) {
        if (!piece) continue;
        const Vector3 p = piece->transform()->position();
        const Vector3 from(p.x, 100.0f, p.z);
        engine::RaycastHit hit;
        const bool onSand = ground && ground->Raycast(engine::Ray(from, Vector3::down()), hit, 1000.0f);
        piece->transform()->SetPosition(onSand ? hit.point : from);
    }
}

// Takes the mean of the renderers' box centres, then the largest distance from it to a box centre
// plus that box's half diagonal. The sphere encloses every box but need not be the smallest. Two
// unit cubes with centres 2 apart give 1 + 0.866 = 1.866. A null object or one without renderers
// gives radius 0, which the caller must handle before dividing.
K5_LNK_RCL::Sphere K5_LNK_RCL::ComputeBS(GameObject* object) {
    Sphere out;
    if (!object) return out;
    const auto renderers = object->GetComponentsInChildren<engine::Renderer>();
    if (renderers.empty()) return out;
    Vector3 mean = Vector3::zero();
    for (const auto* r : renderers) mean = mean + r->bounds().center;
    mean = mean / static_cast<float>(renderers.size());
    float radius = 0.0f;
    for (const auto* r : renderers) {
        const engine::Bounds b = r->bounds();
        radius = std::max(radius, Vector3::Distance(b.center, mean) + b.extents.magnitude());
    }
    const float sx = object->transform()->localScale.x;
    out.center = object->transform()->InverseTransformPoint(mean);
    // Bounds are in world units, so the radius is divided by the scale to get local units: 1.866
    // at scale 2 becomes 0.933. Only the object's own x scale is used, so this holds for uniformly
    // scaled objects without a scaled parent.
    out.radius = sx != 0.0f ? radius / sx : 0.0f;
    return out;
}

}  // namespace vandoria
