#pragma once
// The counting both relation widgets share: a right join hides the hint hand and counts,
// the last one finishes; a wrong release lets the hint show again.
#include "engine/core/Debug.h"

namespace vandoria::DynamicRelations::RelationCounting {

template <class W>
void Validate(W& w) {
    if (w.relationsCompleted != static_cast<int>(w.relations.size())) return;
    engine::Debug::Log("FINISH ACTIVITY");
    if (w.onCompleted) w.onCompleted();
}

template <class W>
void Done(W& w) {
    if (w.handHint) w.handHint->HideHand();
    ++w.relationsCompleted;
    if (w.onConnected) w.onConnected();
    w.ValidateActivityRelations();
}

template <class W>
void Error(W& w) {
    if (w.handHint) w.handHint->EnableAgainHint();
    if (w.onError) w.onError();
}

}  // namespace vandoria::DynamicRelations::RelationCounting
