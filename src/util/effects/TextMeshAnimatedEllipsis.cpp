/*
 * Animates the dots with a coroutine whose handle is kept in updateEllipsis. Start and OnEnable
 * both go through Restart, and OnDisable stops the routine.
 */
#include "util/effects/TextMeshAnimatedEllipsis.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(TextMeshAnimatedEllipsis);

TextMeshAnimatedEllipsis::~TextMeshAnimatedEllipsis() = default;

void TextMeshAnimatedEllipsis::Awake() { txt = GetComponent<engine::TextMesh>(); }

void TextMeshAnimatedEllipsis::Start() {
    if (txt) txt->text = ".";
    Restart();
}

void TextMeshAnimatedEllipsis::OnEnable() { Restart(); }

void TextMeshAnimatedEllipsis::OnDisable() {
    StopCoroutine(updateEllipsis);
    updateEllipsis = {};
}

// Stops the old routine first: with two running, the dots would advance twice per step.
void TextMeshAnimatedEllipsis::Restart() {
    StopCoroutine(updateEllipsis);
    updateEllipsis = StartCoroutine(UpdateEllipsis());
}

engine::Routine TextMeshAnimatedEllipsis::UpdateEllipsis() {
    while (true) {
        co_await engine::Wait::Seconds(STEP_SECONDS);
        // The wait comes before this check, so a missing text still costs one wake-up per step and
        // not an endless spin.
        if (!txt) continue;
        std::string& text = txt->text;
        if (text == ".")
            text = "..";
        else if (text == "..")
            text = "...";
        else if (text == "...")
            text = ".";
    }
}

}  // namespace vandoria
