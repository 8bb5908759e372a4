#pragma once
// The teacher's view's header of the student who plays: face, name and age.
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

#include "backend/records/Student.h"

namespace vandoria {

class UIChildAvatarFace;

class UIProfileAvatarSelected : public engine::Behaviour {
public:
    engine::Ref<UIChildAvatarFace> avatar;
    engine::Ref<engine::Text> textName, textYear;

    // Shows `student`; without one the texts are emptied.
    void SetInfoCurrentStudent(const Student* student);
};

}  // namespace vandoria
