#include "app/Wiring.h"

namespace vandoria {

void WireSources() {
    // No lower subsystem asks a higher one yet; the data store sets the back end's context
    // (SetBackendContext) itself when it wakes.
}

}  // namespace vandoria
