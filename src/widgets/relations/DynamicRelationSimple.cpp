/*
 * Hands the simple widget's counting to the RelationCounting templates, which read and change its
 * public fields. Done calls back into ValidateActivityRelations, so each join also checks whether
 * it was the last.
 */
#include "widgets/relations/DynamicRelationSimple.h"

#include "engine/scene/ObjectCopy.h"

#include "widgets/relations/RelationCounting.h"

namespace vandoria::DynamicRelations {

ENGINE_COPYABLE(DynamicRelationSimple);

void DynamicRelationSimple::Awake() { rectTransform = GetComponent<engine::RectTransform>(); }

void DynamicRelationSimple::AddRelationDone() { RelationCounting::Done(*this); }

void DynamicRelationSimple::ValidateActivityRelations() { RelationCounting::Validate(*this); }

void DynamicRelationSimple::ConnectionError() { RelationCounting::Error(*this); }

}  // namespace vandoria::DynamicRelations
