#pragma once
// The Easter window: how many eggs the child has found and what they are worth (3 coins an
// egg). Its first view explains the hunt; its redeem view, opened when the companion catches
// the rabbit, exchanges the eggs for coins on the back end. Made once by the top bar and
// kept; the egg count is "SEASON_EGGS_" + the playing child's id.
#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vandoria {

class UIWindowsSeasonEaster : public engine::Behaviour {
public:
    static constexpr const char* SEASON_EGGS = "SEASON_EGGS_";
    static constexpr const char* TITLE = "ui_season_easter_title";
    static constexpr const char* INFO = "ui_season_easter_info";

    engine::Ref<engine::RectTransform> rectWindows;
    engine::Ref<engine::GameObject> view1, view2;
    engine::Ref<engine::Text> textEggsCaptured, textEggsCapturedV2;
    engine::Ref<engine::Text> textEggsCoins;
    engine::Ref<engine::Text> textTitle, textInfo;  // the first view's texts, in the language in use
    float wW = 0.0f, hW = 0.0f;
    bool canTouchRedeem = true;  // false while a redeem is in flight
    int xEGG = 3;

    // The window 0.7 of the canvas wide and 1.1 times as tall, kept within the screen.
    void SetSizeUI();
    // The egg count and its coins; the first view's texts again, for a language changed since.
    void RefreshValueEggs();
    void SetViewInitial();
    void SetViewRabbitRedeem();
    void TouchGotIt();
    void TouchExit();
    // With eggs and no redeem in flight: the eggs' coins to the back end.
    void TouchRedeem();
    void AddCoins(int coins);
    // The eggs are spent and the coins are the child's: saved, shown, congratulated, closed.
    void ProccessCoinEaster(int coins);

    // The playing child's eggs (the student's in school mode).
    static int EggsCount();
    static std::string EggsKey();
};

}  // namespace vandoria
