/*
 * Merges one intelligence's progress into a child's list by a linear search on the id.
 */
#include "backend/records/IntelligenceDataChild.h"

namespace vandoria {

void IntelligenceDataChild::AddSameIntelligence(const Intelligence& intelligence) {
    for (Intelligence& entry : intelligences) {
        if (entry.intelligenceId == intelligence.intelligenceId) {
            // A sum, not an average: 0.25 added to 0.5 gives 0.75.
            entry.completeness += intelligence.completeness;
            entry.performance += intelligence.performance;
            return;
        }
    }
    intelligences.push_back(intelligence);
}

}  // namespace vandoria
