#include "devtools/debug/PrintAllComponents.h"

#include <functional>
#include <set>

#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PrintAllComponents);

std::string PrintAllComponents::TypeName(const Component& c) {
    const std::string full = ObjectCopy::ClassName(c);
    const size_t cut = full.rfind("::");
    return cut == std::string::npos ? full : full.substr(cut + 2);
}

void PrintAllComponents::Start() {
    RectTransform* root = RectTransform::Create("PrintAllComponentsCanvas");
    GameObject* canvasObject = root->gameObject();
    canvasObject->SetActive(false);
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = 1000;
    canvasObject->AddComponent<CanvasScaler>()->uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    canvasObject->AddComponent<GraphicRaycaster>();
    RectTransform* rt = RectTransform::Create("ButtonCompPrt", root);
    rt->SetAnchors(Vector2(0, 1), Vector2(0, 1));
    rt->SetPivot(Vector2(0, 1));
    rt->SetSizeDelta(Vector2(WIDTH, HEIGHT));
    rt->SetAnchoredPosition(Vector2(X, -Y));
    auto* face = rt->gameObject()->AddComponent<Image>();
    face->color = Color::FromBytes(230, 230, 230);
    RectTransform* labelRect = RectTransform::CreateFilling("Text", rt, Vector2(0, 0), Vector2(1, 1));
    auto* label = labelRect->gameObject()->AddComponent<Text>();
    label->text = LABEL;
    label->fontSize = 11;
    label->alignment = TextAnchor::MiddleCenter;
    label->color = Color::FromBytes(51, 51, 51);
    label->raycastTarget = false;
    button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = face;
    Ref<PrintAllComponents> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Print();
    });
    canvasObject->SetActive(true);
}

std::vector<std::string> PrintAllComponents::Print() const {
    std::vector<std::string> types;
    std::set<std::string> seen;
    std::function<void(GameObject*)> visit = [&](GameObject* go) {
        for (const auto& c : go->components()) {
            const std::string name = TypeName(*c);
            if (seen.insert(name).second) types.push_back(name);
        }
        for (int i = 0; i < go->transform()->childCount(); ++i) visit(go->transform()->GetChild(i)->gameObject());
    };
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) visit(root);
    for (const std::string& t : types) Debug::Log("comp: " + t);
    return types;
}

}  // namespace vandoria
