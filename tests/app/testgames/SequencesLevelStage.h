#pragma once
// A test scene of the test-games executable, "SequencesLevelStage": the second sequence set
// as its portal opens it, moved on to its last level (twelve moves, the editor in two lines)
// once the first level's board stands, the way a won level moves on.
namespace testgames {

inline constexpr const char* SEQUENCES_LEVEL_STAGE = "SequencesLevelStage";
void RegisterSequencesLevelStage();

}  // namespace testgames
