/*
 * Holds the table that leads from an activity code to the function that builds its scene. A new
 * game needs its header included above and a line in the table; a code without a line cannot be
 * found through it.
 */
#include "games/letters/LettersGames.h"

#include "games/letters/K5_LKL_LCL/K5_LKL_LCLScene.h"
#include "games/letters/K_LLV_SPC/K_LLV_SPCScene.h"
#include "games/letters/PK3_GME_SPI/PK3_GME_SPIScene.h"
#include "games/letters/PK3_LLV_MAC/PK3_LLV_MACScene.h"
#include "games/letters/PK3_LKV_TGF/PK3_LKV_TGFScene.h"
#include "games/letters/PK3_LKV_TVL/PK3_LKV_TVLScene.h"
#include "games/letters/PK3_LKV_TVU/PK3_LKV_TVUScene.h"
#include "games/letters/PK3_LLK_DRP/PK3_LLK_DRPScene.h"
#include "games/letters/PK3_LLV_DVU/PK3_LLV_DVUScene.h"
#include "games/letters/PK3_MKV_TN5/PK3_MKV_TN5Scene.h"
#include "games/letters/PK4_LLI_SCC/PK4_LLI_SCCScene.h"
#include "games/letters/PK4_LLK_DFLU/PK4_LLK_DFLUScene.h"

namespace vandoria {

// The table is made on the first call and lives until the program ends, so the returned reference
// stays valid. K5_LKL_LCL and K5_LKL_UCL share one scene class through Build and BuildUpper, so a
// change to that class can touch both games.
const engine::SceneTable& LettersGames() {
    // One line per game: {"<CODE>", <CODE>Scene::Build}, its header from games/letters/<CODE>/.
    static const engine::SceneTable table = {
        {"PK3_LKV_TGF", PK3_LKV_TGFScene::Build},
        {"PK3_MKV_TN5", PK3_MKV_TN5Scene::Build},
        {"PK3_LKV_TVL", PK3_LKV_TVLScene::Build},
        {"PK3_LKV_TVU", PK3_LKV_TVUScene::Build},
        {"K5_LKL_LCL", K5_LKL_LCLScene::Build},
        {"K5_LKL_UCL", K5_LKL_LCLScene::BuildUpper},
        {"PK4_LLK_DFLU", PK4_LLK_DFLUScene::Build},
        {"PK3_GME_SPI", PK3_GME_SPIScene::Build},
        {"PK3_LLV_DVU", PK3_LLV_DVUScene::Build},
        {"PK4_LLI_SCC", PK4_LLI_SCCScene::Build},
        {"PK3_LLK_DRP", PK3_LLK_DRPScene::Build},
        {"PK3_LLV_MAC", PK3_LLV_MACScene::Build},
        {"K_LLV_SPC", K_LLV_SPCScene::Build},
    };
    return table;
}

}  // namespace vandoria
