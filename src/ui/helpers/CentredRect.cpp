#include "ui/helpers/CentredRect.h"

namespace vandoria {

using engine::RectTransform;
using engine::Vector2;

RectTransform* CreateCentredRect(const std::string& name, engine::Transform* parent, Vector2 at, Vector2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(Vector2(0.5f, 0.5f), Vector2(0.5f, 0.5f));
    rt->SetAnchoredPosition(at);
    rt->SetSizeDelta(size);
    return rt;
}

}  // namespace vandoria
