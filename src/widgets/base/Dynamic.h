#pragma once
#include "engine/scene/Component.h"

namespace vandoria {

// The common base of the interaction widgets: how a widget is classified (where it runs,
// how the child answers, how the answer is judged). No widget operation reads it.
class Dynamic : public engine::Behaviour {
public:
    enum class ContextEnvironments { VR = 0, MR = 1, AR = 2, D3 = 3, D2 = 4 };
    enum class InputInteractions {
        Select = 0,
        Touch = 1,
        Clap = 2,
        FreeTracing = 3,
        Tracing = 4,
        Filling = 5,
        Completation = 6,
        Matching = 7,
        Drag = 8,
        Relation = 9,
        Swipe = 10,
        Typing = 11,
        SoundInput = 12
    };
    enum class ValidationCriterias {
        RightChoice = 0,
        WordCompletation = 1,
        Time = 2,
        Tolerance = 3,
        PairMatching = 4,
        ShapeMatching = 5,
        RotationMaching = 6,
        Shorting = 7
    };

    ContextEnvironments context = ContextEnvironments::VR;
    InputInteractions interaction = InputInteractions::Select;
    ValidationCriterias criteria = ValidationCriterias::RightChoice;

    void SetInfoDynamic(ContextEnvironments c, InputInteractions i, ValidationCriterias v) {
        context = c;
        interaction = i;
        criteria = v;
    }
};

}  // namespace vandoria
