/*
 * Makes a citizen's six emotion faces from their models and shows one at a time. Awake creates
 * them switched off and gives them one shared colour; the two expression setters hide all of them
 * and then switch one on. A face whose model is missing leaves its slot null, so each walk over
 * the faces checks for null.
 */
#include "games/social/S2G8_LIE_INC/FaceExpressionUIController.h"

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(FaceExpressionUIController);

void FaceExpressionUIController::Awake() {
    if (happy) return;  // a copy of a citizen brings its faces along
    static const char* names[6] = {"happy", "angry", "sad", "fear", "disgusted", "surprised"};
    // The slots, the names and faceModels are matched by index, so all three must keep this order,
    // which differs from the order in which the fields are declared.
    engine::Ref<FaceExpressionUICreator>* slots[6] = {&happy, &angry, &sad, &fear, &disgusted, &surprised};
    engine::Transform* parent = emotionsWrapper ? emotionsWrapper.get() : transform();
    for (size_t i = 0; i < 6; ++i) {
        engine::GameObject* model = faceModels[i].get();
        if (!model) {
            engine::Debug::LogError(std::string("<FaceExpressionUIController> no face model ") + names[i]);
            continue;
        }
        engine::GameObject* face = engine::Object::Instantiate(model, parent);
        face->name = names[i];
        face->SetActive(false);
        *slots[i] = face->GetComponent<FaceExpressionUICreator>();
    }
    const auto& colours = FaceExpressionUICreator::FaceColors();
    color = colours[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(colours.size())))];
    // A list of one entry leaves each face's own random colour draw a single choice.
    for (FaceExpressionUICreator* f : Faces())
        if (f) f->colors = {color};
}

std::array<FaceExpressionUICreator*, 6> FaceExpressionUIController::Faces() const {
    return {happy.get(), angry.get(), sad.get(), fear.get(), disgusted.get(), surprised.get()};
}

void FaceExpressionUIController::HideAll() {
    for (FaceExpressionUICreator* f : Faces())
        if (f) f->gameObject()->SetActive(false);
}

void FaceExpressionUIController::SetAGoodExpression() {
    HideAll();
    if (happy) happy->gameObject()->SetActive(true);
}

void FaceExpressionUIController::SetABadExpression() {
    HideAll();
    // Surprised is left out, so it is never drawn as a bad expression. If the drawn face is
    // missing, none is shown, because HideAll has already run.
    FaceExpressionUICreator* bad[4] = {angry.get(), fear.get(), sad.get(), disgusted.get()};
    if (FaceExpressionUICreator* f = bad[engine::Random::Range(0, 4)]) f->gameObject()->SetActive(true);
}

FaceExpressionUICreator* FaceExpressionUIController::Shown() const {
    for (FaceExpressionUICreator* f : Faces())
        if (f && f->gameObject()->activeSelf()) return f;
    return nullptr;
}

}  // namespace vandoria
