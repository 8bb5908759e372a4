#pragma once
#include "engine/render/Shader.h"
#include "engine/scene/Component.h"

namespace engine {

// A full-screen image effect of a camera, named by the shader it runs. Kept as state: the
// presenter draws no image effects, so enabling one changes no pixel.
class PostEffect : public Behaviour {
public:
    ~PostEffect() override;
    ShaderPtr shader;
};

}  // namespace engine
