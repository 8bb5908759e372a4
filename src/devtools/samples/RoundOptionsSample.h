#pragma once
#include "activity/base/ActivityScene.h"

namespace vandoria {

// The scene "TestRoundOptions": a snapping carousel of five coloured cards across the top
// and a row of three round options below, shown one by one with their names; a tap on an
// option marks it ("Option chosen <id>"), a second tap on the centred card reports it
// ("Card chosen <index>").
void BuildRoundOptionsSample(const ActivityScene& parts);

}  // namespace vandoria
