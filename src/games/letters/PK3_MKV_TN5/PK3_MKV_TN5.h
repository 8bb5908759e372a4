#pragma once
// Digit tracing: the digits 0 to 5, each round with as many decorative circles as the digit's
// value; a dancing 3D digit rewards it (in Arabic the filled digit's picture).
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"

#include "games/letters/common/TracingLetterGame.h"

namespace vandoria {

class PK3_MKV_TN5 : public TracingLetterGame {
public:
    static constexpr const char* CODE = "PK3_MKV_TN5";
    enum class cards { UAC_HTN = 0 };

    bool is_ar = true;  // set at start
    engine::Ref<engine::RawImage> numberImageAr;

    PK3_MKV_TN5();

    void SetNumberAudio();
    void PlayNumber();
    // The reward: in Arabic the filled digit's picture, else the dancing digit before the
    // reward camera. Nothing (logged) when it is missing.
    void PutNumber3D();
    void DestroyNumber3D();
    // '0' to '9' as the Eastern Arabic-Indic digit (U+0660 to U+0669); any other: "".
    static std::string GetNumberArabic(char c);

protected:
    void BuildLocator() override;
    void PrepareRound() override;
    void ClearRound() override;
    engine::AudioClipPtr ItemClip() override;
    float ShowReward() override;
};

}  // namespace vandoria
