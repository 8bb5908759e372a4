/*
 * Each physics step, checks whether its piece lies beyond two piece lengths behind the origin,
 * below z -40 by default, then recycles or destroys it.
 */
#include "games/music/K5_GME_RUN/RUN_Chunk.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

#include "games/music/K5_GME_RUN/K5_GME_RUN.h"

namespace vandoria {

ENGINE_COPYABLE(RUN_Chunk);

void RUN_Chunk::FixedUpdate() {
    K5_GME_RUN* runner = K5_GME_RUN::instance;
    if (!runner || transform()->position().z >= -2.0f * runner->chunkSizeZ) return;
    if (destroy)
        engine::Destroy(gameObject());
    else
        runner->DestroyChunk(gameObject());
}

}  // namespace vandoria
