/*
 * Draws a button whose press walks the active scene depth first and lists its component types by
 * short name. OnGUI calls Print, which passes each component through TypeName; nothing is
 * remembered between presses.
 */
#include "devtools/debug/PrintAllComponents.h"

#include <functional>
#include <set>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GUI.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PrintAllComponents);

std::string PrintAllComponents::TypeName(const Component& c) {
    const std::string full = ObjectCopy::ClassName(c);
    const size_t cut = full.rfind("::");
    // The last "::" decides: in "engine::ui::Button" it is at 10, so the name starts at 12.
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

void PrintAllComponents::OnGUI() {
    if (GUI::Button(Rect(X, Y, WIDTH, HEIGHT), LABEL)) Print();
}

std::vector<std::string> PrintAllComponents::Print() const {
    std::vector<std::string> types;
    std::set<std::string> seen;
    std::function<void(GameObject*)> visit = [&](GameObject* go) {
        for (const auto& c : go->components()) {
            const std::string name = TypeName(*c);
            // The set tells whether a name is new, the vector keeps the order. Equal short names
            // from two namespaces count as one.
            if (seen.insert(name).second) types.push_back(name);
        }
        for (int i = 0; i < go->transform()->childCount(); ++i) visit(go->transform()->GetChild(i)->gameObject());
    };
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) visit(root);
    for (const std::string& t : types) Debug::Log("comp: " + t);
    return types;
}

}  // namespace vandoria
