#pragma once
// Five named body points of a lifelike pet, handed out in a shuffled order, with lines from
// each point to its named target that follow both ends every frame.
#include <array>
#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace vandoria {

class PetRealisticDragPoints : public engine::Behaviour {
public:
    enum class Point { Ears = 0, Eyes = 1, Mouth = 2, Paws = 3, Fur = 4 };
    static constexpr int POINTS = 5;
    static constexpr int LINE_LAYER = 14;
    static std::string Name(Point p);

    struct PetRealisticPoint {
        Point point = Point::Ears;
        engine::Ref<engine::Transform> pointTransform;
    };
    struct LineRendererPetUpdate {
        engine::Ref<engine::LineRenderer> lr;
        engine::Ref<engine::Transform> from, to;
    };

    std::vector<PetRealisticPoint> petPoints;
    std::vector<PetRealisticPoint> pickedPointsRnd, pickedPointsRndForOptions;
    int internalIndex = 0;
    bool linesCreated = false;
    std::vector<LineRendererPetUpdate> lines;

    std::vector<PetRealisticPoint>& GetPoints() { return petPoints; }
    void ShufflePoints();
    // The next point of one shuffled order (shuffled on first use).
    PetRealisticPoint GetPoint();
    std::vector<PetRealisticPoint> GetPointsShuffled();
    void DrawLines(engine::Transform* destinationTransform, const engine::MaterialPtr& lineMaterial);
    void ShowLines(bool show);
    void Update() override;

private:
    bool shuffled_ = false;
};

}  // namespace vandoria
