/*
 * Fills a selection widget with four text options over two rows when the scene starts.
 */
#include "devtools/samples/SelectionTestOptions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/Text.h"

namespace vandoria {

ENGINE_COPYABLE(SelectionTestOptions);

void SelectionTestOptions::Start() {
    // An assigned widget wins over one on the same object; with neither, nothing is added.
    if (!selection) selection = gameObject()->GetComponent<DynamicSelection>();
    if (!selection) return;
    auto add = [this](const std::string& text, bool correct) {
        DynamicSelectionOption* o = selection->AddTextOption(text);
        if (!o) return;
        // The text doubles as id and object name, so two options with equal texts couldn't be told
        // apart by either.
        o->optionId = text;
        o->correct = correct;
        o->gameObject()->name = text;
        if (o->text) {  // large enough to read and to tap
            o->text->fontSize = 48;
            o->text->fontStyle = engine::FontStyle::Bold;
            o->text->alignment = engine::TextAnchor::MiddleCenter;
            o->text->color = engine::Color(0.2f, 0.2f, 0.25f, 1);
        }
    };
    add("Airplane", false);
    add("Robot", false);
    selection->AddRow();
    add("Yeti", true);
    add("Home", false);
}

}  // namespace vandoria
