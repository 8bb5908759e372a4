#pragma once
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace vandoria {

// The round bar at the top of every activity: how many of its rounds are won. The host owns
// one (ActivityManager::bar) on its persistent canvas. A won round grows the fill over
// fillTime and sends out two rings; the animator slides the bar in ("up"), out ("down")
// or away at once ("down_fast").
class ActivityBar : public engine::Behaviour {
public:
    // What each ring is made from: its picture, time and growth.
    struct RingTemplate {
        engine::SpritePtr sprite;
        float lifeTime = 1.0f;
        float sizeInc = 1.0f;
    };

    int toWin = 0;
    int winned = 0;
    bool lostProgress = false;                         // stored only
    engine::Ref<engine::RectTransform> rectBarRange;   // scene: the frame (its image is the background)
    engine::Ref<engine::RectTransform> rectBarFilled;  // scene: the fill
    float fillWidth = 0.0f;                            // what the running animation adds to the fill
    engine::Ref<engine::Animator> animator;            // scene
    float widthBar = 0.0f;
    float heightBar = 0.0f;
    bool increase = false;  // a round change (true) or a reset (false)
    float fillTime = 0.5f;
    float restFillTime = 1.0f;
    RingTemplate ringTemplate;                                // scene
    engine::Ref<engine::Transform> ringsParent;               // scene
    engine::Ref<engine::RectTransform> thisRect;              // taken when created
    engine::Ref<engine::Image> rectBarFilledProceduralImage;  // taken when created

    // Called when created: takes the bar's own rect and the fill's image.
    void Awake() override;

    // A game announces its rounds: the bar sized, emptied and shown, with the host's exit
    // button and general canvas.
    void SetInfo(int timesToWin, bool lost);
    // Sizes and places the bar from the canvas width, the device class and the orientation,
    // then shows it.
    void SetBarUI();
    // One more round won (nothing once all are won).
    void Increase();
    // One round less (never below 1 this way).
    void Decrease();
    // A new round count; the fill of the rounds already won is rescaled. A count below 1 is
    // logged and ignored.
    void UpdateInfo(int newTimesToWin);
    // Every round is won (true with no rounds at all).
    bool Finish() const;
    void SetProgress();
    // The fill to 0 at once; running fill animations end.
    void Reset();
    // No rounds, none won, the fill to 0.
    void ResetAll();
    void Show();
    void Hide();
    void HideInmediatily();
    void SetWhiteBar();
    void SetBlackBar();
    // A ring from ringTemplate, heightBar * 0.5 square, under ringsParent.
    void AddRing();

private:
    engine::Routine RefreshProgress();
    engine::Routine DisplayRings();
    engine::Routine LauchRings();
    void SetFillWidth(float width);
    void SetTrigger(const char* clear, const char* set);

    int fillGeneration_ = 0;  // raised by every reset
};

}  // namespace vandoria
