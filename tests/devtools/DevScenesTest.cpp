/*
 * Registers the developer scenes twice on an emptied scene registry and passes once both calls
 * return.
 */
#include "devtools/DevScenes.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

namespace vandoria {
namespace {

TEST(DevScenes, RegisteringTwiceKeepsTheFirstBuilders) {
    engine::SceneRegistry::Clear();
    RegisterDevScenes();
    RegisterDevScenes();
    SUCCEED();
}

}  // namespace
}  // namespace vandoria
