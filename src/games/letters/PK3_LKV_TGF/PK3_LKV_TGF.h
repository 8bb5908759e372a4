#pragma once
// Shape tracing: eight shapes, each traced over its dashed template; the finished shape
// comes back as a 3D figure with eyes that the child may drag about.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"

#include "games/letters/common/TracingLetterGame.h"
#include "util/domains/BoxDomain.h"

namespace vandoria {

class PK3_LKV_TGF : public TracingLetterGame {
public:
    static constexpr const char* CODE = "PK3_LKV_TGF";
    enum class cards { UAC_HTF = 0 };

    engine::Ref<BoxDomain> limitBox;
    engine::ObjectTemplatePtr blinkerPrefab, eyePrefab;
    float eyeSeparation = 0.1f;
    std::vector<float> eyeSizes = {0.6f, 1.0f, 1.7f};
    float eyeSizeFactor = 1.0f;
    // Where the reward shape stands, local to the reward camera's holder.
    engine::Vector3 rewardPosition{0.0f, 0.98f, -5.5f};

    PK3_LKV_TGF();

    // The two-letter code of a shape ("square" -> "CU"), nothing for any other text.
    static std::optional<std::string> GetCodeOption(const std::string& shape);
    void SetSoundShape();
    void PlayShape();
    // The reward: the shape as a 3D figure before the reward camera, its parts draggable
    // inside `limitBox`, a blinker with two eyes on each part's thinnest face. Null (logged)
    // when the shape's figure is missing.
    engine::GameObject* PutShapeObject3D();
    // The blinker's place on a part whose mesh bounds are centre `c`, half-extents `e`.
    static engine::Vector3 BlinkerPlace(engine::Vector3 c, engine::Vector3 e);

protected:
    // The built-in folders of the current language (shape names are spoken per language).
    void BuildLocator() override;
    void PrepareRound() override;
    engine::AudioClipPtr ItemClip() override;
    std::string ItemText() const override;
    std::string ConceptSlug() const override;
    float ShowReward() override;
};

}  // namespace vandoria
