#include "devtools/samples/SelectionTestOptions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"

namespace vandoria {

ENGINE_COPYABLE(SelectionTestOptions);

void SelectionTestOptions::Start() {
    if (!selection) selection = gameObject()->GetComponent<DynamicSelection>();
    if (!selection) return;
    auto add = [this](const std::string& text, bool correct) {
        DynamicSelectionOption* o = selection->AddTextOption(text);
        if (!o) return;
        o->optionId = text;
        o->correct = correct;
        o->gameObject()->name = text;
    };
    add("Airplane", false);
    add("Robot", false);
    selection->AddRow();
    add("Yeti", true);
    add("Home", false);
}

}  // namespace vandoria
