#pragma once

namespace vandoria {

// Registers the developer sample scenes by name, one per sample component ("Activity_Animals",
// "Activity_TEST", "TemplateActivity", "LearningActivityScriptSetup", "TestCompression",
// "TestAchievementCard", "TestOpenActivity", "DomainSamplerTest", "SelectionTestOptions",
// "TestAudioDynamic", "TestTracingDynmamic", "TestTracingLetterA", "TestFreeTracingDynmamic",
// "TestScrappingDynamic", "TestBezierPath", "GpuDrawing", "TestAudioProperties",
// "TestRoundOptions", "SamplePortals"); `--scene NAME` opens one.
void RegisterSampleScenes();

}  // namespace vandoria
