/*
 * Runs the scratching widget on "b" and then on "d": Start hooks the completion callback before
 * the first letter, and each completion starts "d", so "d" follows itself too.
 */
#include "devtools/samples/TestScrappingDynamic.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectCopy.h"

#include "util/assets/VFS.h"

namespace vandoria {

ENGINE_COPYABLE(TestScrappingDynamic);

void TestScrappingDynamic::Start() {
    if (!scrapping) return;
    engine::Ref<TestScrappingDynamic> self(this);
    scrapping->onDrawingComplete = [self] {
        // Logged before StartLetter, which overwrites `letter` with the next one.
        engine::Debug::Log("[TestScrappingDynamic] " + (self ? self->letter : std::string()) + " complete");
        if (self) self->StartLetter("d");
    };
    StartLetter("b");
}

// Uses `scrapping` untested, so it must be set, as Start makes sure.
void TestScrappingDynamic::StartLetter(const std::string& l) {
    letter = l;
    VFS vfs(FOLDER);
    engine::Texture2DPtr filled = vfs.Get<engine::Texture2D>(l + "_filled");
    engine::Texture2DPtr outline = vfs.Get<engine::Texture2D>(l + "_outline");
    if (!filled || !outline) {
        engine::Debug::LogError("[TestScrappingDynamic] no pictures of " + l + " in " + FOLDER);
        return;
    }
    scrapping->StartDrawing(filled, outline);  // starts in the widget's own red
    scrapping->SetBaseColor(engine::Color(0, 0, 1, 1));
    engine::Debug::Log("[TestScrappingDynamic] scratching " + l);
}

}  // namespace vandoria
