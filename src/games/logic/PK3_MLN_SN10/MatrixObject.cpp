/*
 * Lays out a grid of boxes for a count and puts one model into each over time. GetBoxes picks the
 * layout, creates rows and boxes at once and has FillMatrix start one PutObjectIn coroutine per
 * box, each with a longer wait. Parenting the model to its box is what makes MatrixObjectCount
 * grow that box into view. The counters iteration and iterToLauch advance together once per build,
 * so a late coroutine can tell that its grid has been replaced.
 */
#include "games/logic/PK3_MLN_SN10/MatrixObject.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/ObjectCopy.h"

#include "core/view/ViewManager.h"
#include "games/logic/PK3_MLN_SN10/MatrixObjectCount.h"
#include "games/logic/PK3_MLN_SN10/PK3_MLN_SN10.h"

namespace vandoria {

ENGINE_COPYABLE(MatrixObject);

using engine::GameObject;
using engine::Vector3;

namespace {

bool OnTV() { return ViewManager::instance && ViewManager::instance->IsTV(); }

// The first x (or z) of n boxes (or rows) centred at spacing 1.
float FirstOf(int n) {
    switch (n) {
        case 2: return -0.5f;
        case 3: return -1.0f;
        case 4: return -1.5f;
        default: return 0.0f;
    }
}

}  // namespace

MatrixObject::Layout MatrixObject::LayoutOf(int n) {
    switch (n) {
        case 1: return {1, 1, 0.95f, -0.3f, -0.2f, 1.5f};
        case 2: return {1, 2, 0.62f, -0.3f, -0.2f, 1.2f};
        case 3:
        case 4: return {2, 2, 0.62f, -0.2f, -0.1f, 1.5f};
        case 5: return {3, 2, 0.38f, 0.2f, 0.1f, 1.3f};
        case 6: return {2, 3, 0.38f, 0.1f, 0.0f, 1.2f};
        case 7:
        case 8: return {3, 3, 0.4f, 0.1f, 0.05f, 1.3f};
        case 9: return {3, 3, 0.38f, 0.2f, 0.1f, 1.3f};
        default: return {4, 3, 0.34f, 0.2f, 0.1f, 1.3f};
    }
}

float MatrixObject::DrawTurn() {
    // Of the four draws, 3 gives no turn, 1 a plus turn, and 0 or 2 a minus turn, so minus comes
    // up twice as often as plus.
    const int r = engine::Random::Range(0, 4);
    if (r == 3) return 0.0f;
    const float a = static_cast<float>(engine::Random::Range(15, 50));
    return r == 1 ? a : -a;
}

void MatrixObject::Start() {
    if (!mainScript) mainScript = engine::FindObjectOfType<PK3_MLN_SN10>();
}

GameObject* MatrixObject::GetBoxes() {
    engine::Debug::Log(">> GetBoxes (Build Matrix)");
    firtsRow = true;
    second = 0.0f;
    GameObject* root = GameObject::Create("Matrix", gameObject());
    matrix = root;
    const Layout l = LayoutOf(number);
    numRow = l.rows;
    numColumn = l.columns;
    scaleBox = l.scale;
    numObjects = number;
    SetPosition(root, 0.0f, OnTV() ? l.yTV : l.y, l.z);
    SetRotation(root, 320.0f, 0.0f, 0.0f);
    SetScale(root, scaleBox, scaleBox, scaleBox);

    boxes.assign(static_cast<size_t>(numObjects), nullptr);
    remainingObjects = 0;
    ++iteration;
    // These counts do not fill rows x columns, and the first row takes the gap. For 8 in a 3 x 3
    // grid, boxsEmpty is 9 - 8 = 1 and boxsNeedy is 3 - 1 = 2, giving rows of 2, 3 and 3.
    const bool shortFirst = number == 3 || number == 5 || number == 7 || number == 8 || number == 10;
    posRowZ = FirstOf(numRow);
    for (int row = 0; row < numRow && remainingObjects < numObjects; ++row) {
        int inRow = numColumn;
        if (shortFirst && firtsRow) {
            boxsNeedy = numColumn - (numRow * numColumn - number);
            boxsEmpty = numRow * numColumn - number;
            inRow = boxsNeedy;
        }
        firtsRow = false;
        GameObject* r = GameObject::Create("Row " + std::to_string(row + 1), root);
        SetPosition(r, 0.0f, 0.0f, posRowZ);
        // Centred on this row's own box count: a short row of 2 starts at -0.5, a full row of 3 at
        // -1.
        posBoxX = FirstOf(inRow);
        for (int b = 0; b < inRow && remainingObjects < numObjects; ++b) {
            GameObject* box = GameObject::Create("Box " + std::to_string(b + 1), r);
            auto* count = box->AddComponent<MatrixObjectCount>();
            count->mainScript = mainScript;
            SetScale(box, 1.0f, 1.0f, 1.0f);
            SetPosition(box, posBoxX, 0.0f, 0.0f);
            box->AddComponent<engine::BoxCollider>()->center = Vector3(0.0f, 0.45f, 0.0f);
            box->AddComponent<engine::AudioSource>()->playOnAwake = false;
            boxes[static_cast<size_t>(remainingObjects++)] = box;
            posBoxX += 1.0f;
        }
        posRowZ += 1.0f;
    }
    FillMatrix(0);
    return root;
}

void MatrixObject::FillMatrix(int k) {
    engine::Debug::Log(">> FillMatrix " + std::to_string(boxes.size()));
    for (int i = k; i < static_cast<int>(boxes.size()); ++i) {
        // second starts at 0 for a new grid, so the waits run 0, 0.5, 1.0 and so on, and 10
        // objects are all due by 4.5 seconds.
        StartCoroutine(PutObjectIn(i, second, iterToLauch));
        second += INTERVAL_OBJECT;
    }
    ++iterToLauch;
}

engine::Routine MatrixObject::PutObjectIn(int k, float wait, int fill) {
    co_await engine::Wait::Seconds(wait);
    // iteration has moved on if GetBoxes ran again during the wait; without this test an old
    // coroutine would put an extra object into box k of the new grid.
    if (iteration != fill || !mainScript) co_return;
    GameObject* box = k < static_cast<int>(boxes.size()) ? boxes[static_cast<size_t>(k)].get() : nullptr;
    if (!box) co_return;
    GameObject* object = mainScript->GetObject(mainScript->currentObject);
    if (!object) co_return;
    SetParent(object, box, false);
    SetPosition(object, 0.0f, 0.0f, 0.0f);
    SetRotation(box, 0.0f, DrawTurn(), 0.0f);
}

}  // namespace vandoria
