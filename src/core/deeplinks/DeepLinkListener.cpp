#include "core/deeplinks/DeepLinkListener.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Transform.h"

namespace vandoria {

ENGINE_COPYABLE(DeepLinkListener);

void DeepLinkListener::Start() {
    if (dontDestroyOnLoad && !transform()->parent()) engine::DontDestroyOnLoad(gameObject());
}

void DeepLinkListener::URLOpened(const std::string& url) {
    // A copy: a listener may bind or unbind others while it runs.
    const auto listeners = urlOpenedEvent;
    for (const auto& listener : listeners)
        if (listener) listener(url);
}

}  // namespace vandoria
