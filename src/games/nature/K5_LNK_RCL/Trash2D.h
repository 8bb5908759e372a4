#pragma once
// The raised piece: it floats before the container row, follows the finger while dragged,
// picks the container it is over and flies home when let go elsewhere.
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Camera.h"

#include "games/nature/K5_LNK_RCL/K5_LNK_RCL.h"

namespace vandoria {

class K5_LNK_RCL::Trash2D : public engine::Behaviour {
public:
    engine::Ref<K5_LNK_RCL> par;
    int type = 0;
    engine::Ref<engine::Camera> cam;
    engine::Ref<ContainerSet> cset;
    engine::Vector3 src_pos;
    float ret_vel = 0.8f;
    engine::Vector3 rot_vel{0.0f, 40.0f, 0.0f};
    engine::Vector3 start_scale = engine::Vector3::one();
    engine::Ref<engine::GameObject> arrows_go;
    std::vector<engine::Ref<Container>> currentCollisions;
    engine::Ref<Container> cur;
    bool drag = false;
    engine::Vector3 last_p;
    bool in_place = false;

    // Called before the first frame: takes its scale.
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnMouseDown() override;
    void OnMouseUp() override;
    // The piece's object goes and the camera lock is released.
    void Kill();
    void OnDestroy() override;
    // The pointer's point on the plane through the piece facing the camera.
    engine::Vector3 projectPointer(engine::Camera* c) const;

private:
    void Release();
    bool started_ = false;
};

}  // namespace vandoria
