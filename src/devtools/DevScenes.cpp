#include "devtools/DevScenes.h"

#include "devtools/panel/ForDebugScene.h"
#include "devtools/review/ReviewScenes.h"

namespace vandoria {

void RegisterDevScenes() {
    ForDebugScene::Register();
    ReviewScenes::Register();
}

}  // namespace vandoria
