#pragma once
// The screen of a simple question: lettered, voiced text options (A, B, C ...) presented one
// by one; a touch answers at once, and no option can be touched before all were presented.
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/RectTransform.h"

#include "rewards/stories/questions/BestFitNormalizer.h"
#include "ui/options/OptionTextual.h"
#include "util/assets/VFS.h"

namespace vandoria {

class UIStoryQuestion : public engine::Behaviour {
public:
    // Makes one text option under the container; the option's button runs its Touch.
    using OptionTemplate = std::function<OptionTextual*(engine::RectTransform* container)>;

    engine::Ref<engine::RectTransform> optionsContainer;
    OptionTemplate optionPrefab;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> audioRight, audioWrong;
    float optionGap = 0.1f, letterOptionGap = 0.1f, questionGap = 0.1f;
    std::function<void()> onRightAnswer, onWrongAnswer;
    VFS lettersVfs;
    std::vector<engine::Ref<OptionTextual>> options;
    int idQuestion = 0;
    float sumPosYOpt = 0.0f;
    BestFitNormalizer normalizer;

    // Called before the first update: the container sized and the letter locator built.
    void Start() override;
    // Each frame: the common option size.
    void Update() override { normalizer.Update(); }

    void Show() { gameObject()->SetActive(true); }
    void Hide() { gameObject()->SetActive(false); }
    void NewQuestion(const std::string& text, const engine::AudioClipPtr& clip);
    void AddOption(const std::string& text, const engine::Texture2DPtr& image, const engine::AudioClipPtr& audio,
                   bool isRight);
    void ShowOptions();

private:
    engine::Routine Present();
    float PlayQuestion();
    float PlayLetter(size_t i);
    float PlayOption(size_t i);
    bool Selected(engine::Ref<OptionTextual> option);
    engine::Routine Answered(bool right, float clipLength);
    size_t presenting_ = 0;
    engine::AudioClipPtr answeredClip_;
    void SetButtons(bool on);
    bool started_ = false;
};

}  // namespace vandoria
