#pragma once
// Builds the object grid of an option: rows of boxes laid out for the count, the short row
// first, filled one box every half second. A placement left over from an earlier grid
// finds a newer `iteration` and does nothing.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

#include "activity/base/LearningActivity.h"

namespace vandoria {

class PK3_MLN_SN10;

class MatrixObject : public LearningActivity {
public:
    static constexpr float INTERVAL_OBJECT = 0.5f;

    // The grid layout of a count: rows x columns, scale, and the root's y (TV, other) and z.
    struct Layout {
        int rows = 1, columns = 1;
        float scale = 1.0f;
        float yTV = 0.0f, y = 0.0f, z = 0.0f;
    };
    // The layout table, for counts 1 to 10 (others as 10).
    static Layout LayoutOf(int number);
    // The turn about y of an object put into a box: minus or plus 15..49 degrees, or none.
    static float DrawTurn();

    int number = 0;
    int numObjects = 0;
    int numRow = 0, numColumn = 0;
    float scaleBox = 1.0f;
    std::vector<engine::Ref<engine::GameObject>> boxes;
    engine::Ref<engine::GameObject> matrix;
    engine::Ref<PK3_MLN_SN10> mainScript;
    float posBoxX = 0.0f, posRowZ = 0.0f;
    bool firtsRow = true;
    int boxsNeedy = 0;
    int boxsEmpty = 0;
    int remainingObjects = 0;
    float second = 0.0f;
    int iteration = -1;
    int iterToLauch = 0;

    // Called before the first update: finds the game of the scene.
    void Start() override;
    // Builds the object grid for `number` and starts filling it; returns the grid root.
    engine::GameObject* GetBoxes();

private:
    void FillMatrix(int k);
    engine::Routine PutObjectIn(int k, float wait, int fill);
};

}  // namespace vandoria
