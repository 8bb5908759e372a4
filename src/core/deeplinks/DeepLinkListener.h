#pragma once
// The receiver of links opened while the application runs: the platform's link plug-in
// calls URLOpened, which hands the link to every listener bound in the scene.
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vandoria {

class DeepLinkListener : public engine::Behaviour {
public:
    std::vector<std::function<void(const std::string&)>> urlOpenedEvent;
    bool dontDestroyOnLoad = true;

    // Called before the first update: a root object is kept across scene loads.
    void Start() override;
    // Raises urlOpenedEvent with `url`.
    void URLOpened(const std::string& url);
};

}  // namespace vandoria
