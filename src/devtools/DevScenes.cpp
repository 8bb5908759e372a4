/*
 * Registers the debug scene, the review scenes and the sample scenes, one group after another.
 */
#include "devtools/DevScenes.h"

#include "devtools/panel/ForDebugScene.h"
#include "devtools/review/ReviewScenes.h"
#include "devtools/samples/SampleScenes.h"

namespace vandoria {

void RegisterDevScenes() {
    ForDebugScene::Register();
    ReviewScenes::Register();
    RegisterSampleScenes();
}

}  // namespace vandoria
