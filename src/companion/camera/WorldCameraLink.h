#pragma once
// What the world's portals and books ask of the follow camera (CharCamera implements it).
namespace vandoria {

class WorldCameraLink {
public:
    virtual ~WorldCameraLink() = default;
    virtual void ZoomIn() = 0;
    virtual void FadeOut() = 0;
};

}  // namespace vandoria
