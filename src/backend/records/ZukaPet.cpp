#include "backend/records/ZukaPet.h"

#include <algorithm>

namespace vandoria {

namespace {
void Drop(float& need, float by) {
    if (need > 0.0f) need = std::max(0.0f, need - by);
}
}  // namespace

void ZukaPet::ConsumeFood() { Drop(hungry, 1.0f); }
void ZukaPet::ConsumeEnergy() { Drop(sleep, 1.0f); }
void ZukaPet::ConsumePlay() { Drop(play, 1.0f); }
void ZukaPet::ConsumePlay(float v) { Drop(play, v); }

}  // namespace vandoria
