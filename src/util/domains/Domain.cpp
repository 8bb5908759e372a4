#include "util/domains/Domain.h"

namespace vandoria {

engine::Vector3 Domain::Sample() { return engine::Vector3::zero(); }

}  // namespace vandoria
