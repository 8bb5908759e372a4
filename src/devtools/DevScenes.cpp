#include "devtools/DevScenes.h"

namespace vandoria {

void RegisterDevScenes() {}

}  // namespace vandoria
