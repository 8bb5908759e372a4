/*
 * Hands out the pet's body points from a shuffled copy and ties each point by a line to the
 * destination's child of the same name. DrawLines creates the line renderers and records both ends
 * in lines; Update rereads those ends so that the lines follow. petPoints must be filled before
 * the first GetPoint, which takes the copy.
 */
#include "games/pet/common/PetRealisticDragPoints.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(PetRealisticDragPoints);

std::string PetRealisticDragPoints::Name(Point p) {
    static const char* names[] = {"Ears", "Eyes", "Mouth", "Paws", "Fur"};
    return names[static_cast<int>(p)];
}

void PetRealisticDragPoints::ShufflePoints() {
    pickedPointsRnd.assign(petPoints.begin(), petPoints.begin() + std::min<size_t>(POINTS, petPoints.size()));
    MathUtils::Shuffle(pickedPointsRnd);
    shuffled_ = true;
}

PetRealisticDragPoints::PetRealisticPoint PetRealisticDragPoints::GetPoint() {
    if (!shuffled_) ShufflePoints();
    // Once the order is used up, the result is a default point that reads Ears but has a null
    // pointTransform, so test the transform, not the name.
    if (internalIndex >= static_cast<int>(pickedPointsRnd.size())) return {};
    return pickedPointsRnd[static_cast<size_t>(internalIndex++)];
}

std::vector<PetRealisticDragPoints::PetRealisticPoint> PetRealisticDragPoints::GetPointsShuffled() {
    // A separate copy, so that shuffling the options leaves the order GetPoint walks through
    // untouched.
    pickedPointsRndForOptions.assign(petPoints.begin(),
                                     petPoints.begin() + std::min<size_t>(POINTS, petPoints.size()));
    MathUtils::Shuffle(pickedPointsRndForOptions);
    return pickedPointsRndForOptions;
}

void PetRealisticDragPoints::DrawLines(engine::Transform* destinationTransform, const engine::MaterialPtr& lineMaterial) {
    if (!destinationTransform) return;
    for (const auto& p : petPoints) {
        if (!p.pointTransform) continue;
        for (engine::Transform* child : destinationTransform->children()) {
            if (child->gameObject()->name != Name(p.point)) continue;
            engine::GameObject* go = p.pointTransform->gameObject();
            auto* lr = go->AddComponent<engine::LineRenderer>();
            go->layer = LINE_LAYER;
            lr->SetPositionCount(2);
            lr->SetPosition(0, p.pointTransform->position());
            lr->SetPosition(1, child->position());
            lr->startWidth = 0.005f;
            lr->endWidth = 0.004f;
            if (lineMaterial) lr->SetSharedMaterial(lineMaterial);
            lines.push_back({lr, p.pointTransform, child});
        }
    }
    linesCreated = true;
}

void PetRealisticDragPoints::ShowLines(bool show) {
    // The line renderers sit on the points' own objects, so switching those off hides the lines
    // too.
    for (const auto& p : petPoints)
        if (p.pointTransform) p.pointTransform->gameObject()->SetActive(show);
}

void PetRealisticDragPoints::Update() {
    if (!linesCreated) return;
    for (auto& l : lines)
        if (l.lr && l.from && l.to) {
            l.lr->SetPosition(0, l.from->position());
            l.lr->SetPosition(1, l.to->position());
        }
}

}  // namespace vandoria
