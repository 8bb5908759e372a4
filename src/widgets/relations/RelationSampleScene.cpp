/*
 * Registers a sample scene by name and builds it when the callback runs. Build sets up the
 * standard activity parts without the hand hint, gives the camera a plain background, and starts a
 * relation widget, created with the activity's canvas and a new "World" transform, on one pair.
 */
#include "widgets/relations/RelationSampleScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include "activity/base/ActivitySceneBuilder.h"
#include "widgets/relations/DynamicRelation.h"

namespace vandoria::DynamicRelations {

using namespace engine;

void RelationSampleScene::Register() {
    // The check leaves an existing registration in place when this is called again.
    if (!SceneRegistry::Has(NAME)) SceneRegistry::Register(NAME, [](Scene) { Build(); });
}

void RelationSampleScene::Build() {
    ActivitySceneBuilder::Options options;
    options.withHandHint = false;
    const ActivityScene parts = ActivitySceneBuilder::Build(options);
    if (parts.camera) {
        parts.camera->clearFlags = Camera::ClearFlags::SolidColor;
        parts.camera->backgroundColor = Color(0.96f, 0.93f, 0.84f, 1);  // a calm sand
    }
    Transform* world = GameObject::Create("World")->transform();
    DynamicRelation* widget = DynamicRelation::Create(parts.canvasRect.get(), world);
    widget->StartDynamic({RelationPair(DynamicRelationWorldObject("Models/Apple", Vector3(0, 180, 0), Vector3(1, 1, 1),
                                                                  Vector3::zero(), "fruit", "Apple"),
                                       "sample")},
                         0, 0, 0, 0, 0.2f, 0.2f);
}

}  // namespace vandoria::DynamicRelations
