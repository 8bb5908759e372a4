#pragma once
#include "games/letters/common/VowelPeelingGame.h"

namespace vandoria {

// The older lower-case twin of vowel peeling: the five vowels in lower case, every asset
// straight from the asset-bundle manager by bundle and name, no attempts or cards, no hint
// hands and no finish screen (after the fifth vowel the game stays on it and is left with the
// host's exit button). Not in the activity catalogue: its scene is opened by name.
class PK3_LLV_DVL : public VowelPeelingGame {
public:
    static constexpr const char* CODE = "PK3_LLV_DVL";
    enum class cards { UAC_TTTT = 0 };

    // Set on the scene: a bundle manager of its own when none came with the scene.
    bool debug = false;

    PK3_LLV_DVL();

    void Start() override;
    void Update() override {}

protected:
    bool Arabic() const override { return false; }
    void ShuffleOptions() override;
    bool Reports() const override { return false; }
    std::string FillName() const override;
    std::string OutlineName() const override;
    engine::Texture2DPtr Picture(const std::string& name, bool outline) override;
    engine::AudioClipPtr VowelClip() override;
    engine::AudioClipPtr WordClip() override;
    engine::ObjectTemplatePtr Model() override;
    std::string Word() const override;
    std::string PaintedLetter() const override;
};

}  // namespace vandoria
