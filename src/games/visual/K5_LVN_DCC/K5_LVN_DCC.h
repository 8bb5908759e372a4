#pragma once
// The right colour: the companion names a picture and asks for a colour; the child picks
// that colour from a row of colour buttons and paints the picture's shape until it is
// covered. Four levels of four pictures, two played of each, eight in all.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"

#include "activity/base/LearningActivity.h"
#include "ui/hints/UIHandMove.h"
#include "util/assets/VFS.h"

namespace vandoria {

namespace K5_LVN_DCC_Scripts {
class Card;
class ColorPalette;
class Drawer;
class LinearProgressBar;
}  // namespace K5_LVN_DCC_Scripts

class K5_LVN_DCC : public LearningActivity {
public:
    enum class cards { UAC_IAC_ = 0 };

    struct Drawing {
        std::string id;
        std::string card_id;
        std::vector<int> colors;
        int color_id = 0;
        Drawing(std::string i, std::vector<int> c) : Drawing(i, c, "fc_" + i + "_1") {}
        Drawing(std::string i, std::vector<int> c, std::string card)
            : id(std::move(i)),
              card_id(std::move(card)),
              colors(std::move(c)),
              color_id(colors.empty() ? 0 : colors[0]) {}
    };

    static constexpr const char* CODE = "K5_LVN_DCC";
    static inline const std::string INTRO_CLIP = "companion_intro_help_me_paint_correct_color";
    static inline const std::string PAINT_CLIP = "companion_paint_with_color";
    static constexpr int ROUNDS = 8;

    // Scene.
    engine::Ref<UIHandMove> handHindPaint;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Image> blocker;
    engine::Ref<K5_LVN_DCC_Scripts::LinearProgressBar> progressBar;
    engine::Ref<K5_LVN_DCC_Scripts::Card> card;
    engine::Ref<K5_LVN_DCC_Scripts::ColorPalette> palette;
    engine::Ref<K5_LVN_DCC_Scripts::Drawer> drawer;

    VFS textVfs;
    std::array<float, 4> levelsBS{0.04f, 0.04f, 0.03f, 0.02f};
    std::vector<std::vector<Drawing>> levels;
    int levelId = 0;
    int drawingId = 0;
    bool isDrawing = false;
    bool begin = true;
    engine::Coroutine coPaintWithColor;

    K5_LVN_DCC();
    // Creation step: the banner blue.
    void Awake() override;
    // Set-up when the scene starts.
    void Start() override;
    // Every frame: the percentage follows the paint.
    void Update() override;

    void NextDrawing();
    engine::AudioClipPtr GetAudioClipName(const std::string& id);
    void StopMsgCompanion();
    void PlayCongratsSound();
    void Finish();
    // The picture on screen.
    const Drawing& Current() const { return levels[levelId][drawingId]; }

private:
    engine::Routine Intro();
    engine::Routine PaintWithColor();
    engine::Routine StartPainting();
    engine::Routine PictureFinished();
};

}  // namespace vandoria
