/*
 * Runs a game of picking a colour and painting a picture with it. Start shuffles the pictures,
 * loads the spoken clips and calls NextDrawing, which hands the current picture to the card, the
 * drawer and the palette. A palette callback lets the drawer paint, Update copies the paint's
 * progress to the bar, and the drawer's onDrawingComplete starts PictureFinished, which moves
 * levelId and drawingId on and calls NextDrawing or Finish. Those two indices select the current
 * picture, and isDrawing tells Update when it may drive the bar.
 */
#include "games/visual/K5_LVN_DCC/K5_LVN_DCC.h"

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/ui/RectTransform.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "games/visual/K5_LVN_DCC/Card.h"
#include "games/visual/K5_LVN_DCC/ColorPalette.h"
#include "games/visual/K5_LVN_DCC/Drawer.h"
#include "games/visual/K5_LVN_DCC/LinearProgressBar.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/math/MathUtils.h"

namespace vandoria {

ENGINE_COPYABLE(K5_LVN_DCC);

using namespace K5_LVN_DCC_Scripts;

K5_LVN_DCC::K5_LVN_DCC() {
    // The first colour of each list is the right one, because Drawing copies it into color_id
    // before any shuffle: sun {5, 0, 2} asks for 5 and offers 0 and 2 beside it. The card id
    // defaults to a form such as "fc_sun_1"; ball passes its own.
    levels = {
        {Drawing("dolphin", {0, 5}), Drawing("sun", {5, 0, 2}), Drawing("zeppelin", {4, 0}), Drawing("yeti", {0, 4})},
        {Drawing("jaguar", {5, 0, 1}), Drawing("xylophone", {3, 6, 7}), Drawing("planet", {0, 5, 3}),
         Drawing("karate", {1, 0, 4})},
        {Drawing("ball", {2, 0, 3, 6}, "fc_ball_2"), Drawing("nest", {6, 3, 2, 1}), Drawing("windsurf", {4, 6, 3, 0}),
         Drawing("lizard", {1, 0, 4, 5})},
        {Drawing("quixote", {2, 1, 3, 6, 7}), Drawing("turtle", {6, 0, 1, 2, 5}), Drawing("flower", {1, 0, 4, 6, 7}),
         Drawing("magic", {7, 1, 3, 0, 2})},
    };
}

void K5_LVN_DCC::Awake() {
    LearningActivity::Awake();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerBlue();
}

void K5_LVN_DCC::Start() {
    LearningActivity::Start();
    const std::string lang = LangName();
    if (ABManager::instance) {
        textVfs = VFS("Drawings/", "/" + lang + "/");
        textVfs.useAB = true;
    } else {
        textVfs = VFS("AssetBundle/K5_LVN_DCC/Drawings/", "AssetBundle/Experiences/Sounds/" + lang + "/",
                      "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    // Two of each level's four pictures are played, so this shuffle decides which two as well as
    // their order.
    for (auto& level : levels) MathUtils::Shuffle(level);
    if (progressBar) {
        if (auto* rt = progressBar->GetComponent<engine::RectTransform>()) {
            auto* parentRt = rt->parent() ? rt->parent()->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
            const float W = parentRt ? parentRt->rect().width : 0.0f;
            // Sized from the parent's width: a parent 300 wide gives a bar of 300 by 37.5 at a y
            // of about 207.
            rt->SetSizeDelta(engine::Vector2(W, W * 0.125f));
            rt->SetAnchoredPosition(engine::Vector2(0, W / 1.45f));
        }
    }
    if (ViewManager::instance) ViewManager::instance->ReviewSizeDevice();
    if (UICompanionMessage* banner = TheBanner()) banner->ResizeUIElements();
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        if (host->bar) host->bar->SetInfo(ROUNDS, false);
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
    }
    // Intro reads entry 0 and PaintWithColor entry 1, so the order matters.
    instructionsCompanion = {textVfs.Get<engine::AudioClip>(INTRO_CLIP), textVfs.Get<engine::AudioClip>(PAINT_CLIP)};
    if (host) host->PrepareCongratsCompanion();
    if (drawer) drawer->onDrawingComplete = [this] { StartCoroutine(PictureFinished()); };
    if (host) host->PlayTimer();
    StartCoroutine(Intro());
    if (blocker) blocker->SetEnabled(true);
    // begin is still true here, so this call sets up the picture without the colour request; Intro
    // starts that request after its own clip.
    NextDrawing();
}

void K5_LVN_DCC::Update() {
    // PictureFinished clears isDrawing, which keeps its target of 100 from being overwritten here.
    if (!isDrawing || !drawer || !progressBar) return;
    progressBar->targetAmount = drawer->progress() * 100.0f;
    // The bar clears go when it reaches its target, so go is raised again each frame.
    progressBar->go = true;
    if (drawer->progress() > 0 && handHindPaint) handHindPaint->HideHand();
}

engine::AudioClipPtr K5_LVN_DCC::GetAudioClipName(const std::string& id) {
    return textVfs.Get<engine::AudioClip>("name_" + id);
}

// Needs levelId from 0 to 3 and drawingId inside that level, as the lookups are unchecked;
// PictureFinished calls Finish instead once levelId is 4.
void K5_LVN_DCC::NextDrawing() {
    if (drawer) drawer->SetPenSize(levelsBS[levelId]);
    Drawing& d = levels[levelId][drawingId];
    if (card) {
        card->mainScript = this;
        card->SetParameters(d.id, d.card_id, GetAudioClipName(d.id));
    }
    // Changes just the order in which the colours are offered; the answer is kept apart in
    // color_id.
    MathUtils::Shuffle(d.colors);
    if (drawer) {
        drawer->PrepareDrawing(textVfs.Get<engine::Texture2D>(d.id + "_fill"),
                               textVfs.Get<engine::Texture2D>(d.id + "_prefill"));
        if (palette) drawer->SetColor(palette->GetColor(d.color_id));
    }
    if (palette) {
        palette->mainScript = this;
        palette->LoadNamesColorsPalette();
        // The first callback leads through StartPainting to GoDraw; the second does nothing.
        palette->GeneratePalette(
            d.color_id, static_cast<int>(d.colors.size()), d.colors, [this] { StartCoroutine(StartPainting()); },
            [] {});
    }
    isDrawing = true;
    if (begin)
        begin = false;
    else
        coPaintWithColor = StartCoroutine(PaintWithColor());
    if (handHint && !handHint->showed) handHint->StartCoroutine(handHint->ShowHandHint(1));
}

engine::Routine K5_LVN_DCC::StartPainting() {
    co_await engine::Wait::Seconds(0.3f);
    if (drawer) drawer->GoDraw();
}

engine::Routine K5_LVN_DCC::Intro() {
    const engine::AudioClipPtr clip = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
    if (audioSource) {
        audioSource->clip = clip;
        if (clip) audioSource->Play();
    }
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INTRO_CLIP));
        banner->ShowMessage(Length(clip) + 2.0f);
    }
    co_await engine::Wait::Seconds(Length(clip) + 0.5f);
    StartCoroutine(PaintWithColor());
}

engine::Routine K5_LVN_DCC::PaintWithColor() {
    const engine::AudioClipPtr clip = instructionsCompanion.size() > 1 ? instructionsCompanion[1] : nullptr;
    if (audioSource) {
        audioSource->clip = clip;
        if (clip) audioSource->Play();
    }
    const int target = Current().color_id;
    // A colour id outside the palette leaves def null, and then the word is empty and no name is
    // spoken.
    const auto* def = palette && target >= 0 && target < static_cast<int>(palette->colors.size())
                          ? &palette->colors[target]
                          : nullptr;
    const std::string word = def ? engine::Ascii::ToLower(def->color_name) : "";
    std::string text = DataManager::GetTextActivities(PAINT_CLIP);
    // In Arabic the colour word is left out of the banner text.
    if (DataManager::lang != LANGUAGE::AR) text += " " + DataManager::GetTextWords(word);
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetOneLine(text);
        banner->ShowMessage(Length(clip) + 2.0f);
    }
    // Taken before the wait, so the pointer into palette->colors is not used after the coroutine
    // resumes.
    const engine::AudioClipPtr name = def ? def->audio_clip : nullptr;
    co_await engine::Wait::Seconds(Length(clip) + 0.3f);
    if (audioSource) {
        audioSource->clip = name;
        if (name) audioSource->Play();
    }
    // Start is where this class enables the blocker, so this matters after the first request;
    // later pictures find it already off.
    if (blocker) blocker->SetEnabled(false);
}

// Silences the voice and stops the request recorded by NextDrawing, so the colour name does not
// follow half a second later. The handle is then emptied, making a second call skip the stop.
void K5_LVN_DCC::StopMsgCompanion() {
    if (audioSource) audioSource->Stop();
    if (coPaintWithColor) {
        StopCoroutine(coPaintWithColor);
        coPaintWithColor = engine::Coroutine();
        engine::Debug::Log("STOP");
    }
}

void K5_LVN_DCC::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // Called before the clip is checked, so what plays is the clip held after this call.
    host->NextCongrat();
    if (host->audioCompanion && host->audioCompanion->clip) host->audioCompanion->Play();
}

void K5_LVN_DCC::Finish() {
    if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
}

engine::Routine K5_LVN_DCC::PictureFinished() {
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->Increase();
    isDrawing = false;
    if (card) card->CardPop();
    if (progressBar) progressBar->SetProgress(100.0f);
    if (drawer) drawer->FillAll();
    co_await engine::Wait::Seconds(0.5f);
    PlayCongratsSound();
    co_await engine::Wait::Seconds(1.5f);
    drawingId += 1;
    // After the second picture of level 0, drawingId goes from 1 to 2, so levelId becomes 1 and
    // drawingId 0. Four levels of two give the eight of ROUNDS.
    if (drawingId == 2) {
        levelId += 1;
        drawingId = 0;
    }
    if (levelId == 4)
        Finish();
    else
        NextDrawing();
}

}  // namespace vandoria
