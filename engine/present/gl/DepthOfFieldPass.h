#pragma once
#include <memory>

namespace engine {

class Camera;
class DepthOfField;
class GlProgram;

// The depth-of-field pass of a camera, after its scene: the camera's pixels and depth are
// copied from the bound framebuffer and drawn back blurred where they lie out of focus.
// Needs a current GL context for its whole life.
class DepthOfFieldPass {
public:
    DepthOfFieldPass();
    ~DepthOfFieldPass();
    DepthOfFieldPass(const DepthOfFieldPass&) = delete;
    DepthOfFieldPass& operator=(const DepthOfFieldPass&) = delete;

    bool valid() const;
    // The camera's depth of field when its post-processing switch is on and it blurs at all.
    static const DepthOfField* Of(const Camera& camera);
    // Blurs the rectangle (x, y, w, h) of the framebuffer as `dof` on `camera` says.
    void Apply(const Camera& camera, const DepthOfField& dof, int x, int y, int w, int h);

private:
    void Resize(int w, int h);
    std::unique_ptr<GlProgram> program_;
    unsigned color_ = 0, depth_ = 0, vao_ = 0;
    int w_ = 0, h_ = 0;
};

}  // namespace engine
