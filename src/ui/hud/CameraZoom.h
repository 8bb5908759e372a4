#pragma once
// What the zoom intro asks of the world camera's pinch-zoom component, which the
// companion's camera implements.
namespace vandoria {

class CameraZoom {
public:
    virtual ~CameraZoom() = default;
    virtual float zoom() const = 0;
    virtual void SetZoom(float value) = 0;
    virtual float minZoom() const = 0;
    virtual float maxZoom() const = 0;
};

}  // namespace vandoria
