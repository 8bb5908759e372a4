/*
 * Runs a melody game on a xylophone: the player picks a melody from a list, watches it played as a
 * sample, then plays it by hand. Coroutines carry the opening from intro to choice to sample, and
 * two buttons carry it on to the manual round and the finish. A melody's text becomes a track of
 * timed notes in PrepareTrack, PlayTrack turns the track into circles, and Update scrolls them and
 * moves trackIndex along. Update and OnKey share that index, and playSample tells Update whether
 * it plays the notes or waits for the player. PrepareTrack must succeed before PlayTrack, and the
 * manual round reuses the sample's track.
 */
#include "games/music/K5_LML_RMN/K5_LML_RMN.h"

#include <algorithm>
#include <any>
#include <cstdio>
#include <functional>
#include <sstream>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/rounds/RoundLocator.h"
#include "activity/rounds/RoundSounds.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "games/music/K5_LML_RMN/PressWave.h"
#include "games/music/K5_LML_RMN/UIMelodyOption.h"
#include "games/music/common/Xylophone.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

ENGINE_COPYABLE(K5_LML_RMN);

using engine::GameObject;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

constexpr const char* CIRCLE_CONTROLLER = "AssetBundle/Xylophone/Animators/notec";

// Restarts the source with the clip and returns the clip's length, which callers use as a waiting
// time. A missing source or clip gives 0, so the flow goes on without sound: the intro would then
// last just its extra 1 s.
float PlayOn(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (!source || !clip) return 0.0f;
    source->Stop();
    source->clip = clip;
    source->Play();
    return clip->length;
}

// A circle's disc colour per switch: white, gold when next, green when right, grey when wrong or missed.
engine::Color SwitchColour(const std::string& name) {
    if (name == "hl") return engine::Color(1.0f, 0.78f, 0.18f, 1.0f);
    if (name == "right") return engine::Color(0.086f, 0.8f, 0.565f, 1.0f);
    if (name == "wrong") return engine::Color(0.55f, 0.55f, 0.6f, 1.0f);
    return engine::Color::white();
}

}  // namespace

// The string is more than a label: it is the text key, part of the sound and icon paths, and what
// ListenRoutine compares with the chosen option. A new melody needs a case here, or it gets an
// empty id.
std::string K5_LML_RMN::NameOf(idMelody id) {
    switch (id) {
        case idMelody::happy_birthday: return "happy_birthday";
        case idMelody::ode_to_joy: return "ode_to_joy";
        case idMelody::little_star: return "little_star";
        case idMelody::minuet_in_g_major: return "minuet_in_g_major";
        case idMelody::aserrin_aserran: return "aserrin_aserran";
        case idMelody::white_christmas: return "white_christmas";
    }
    return "";
}

// These ids are matched against the host's cards and sent with each recorded attempt, so they must
// agree with the host's own.
std::string K5_LML_RMN::NameOf(cards card) {
    switch (card) {
        case cards::UAC_RMLT: return "UAC_RMLT";
        case cards::UAC_RMHB: return "UAC_RMHB";
        case cards::UAC_RMOJ: return "UAC_RMOJ";
        case cards::UAC_RMWC: return "UAC_RMWC";
        case cards::UAC_RMAA: return "UAC_RMAA";
        case cards::UAC_RMMG: return "UAC_RMMG";
    }
    return "";
}

K5_LML_RMN::K5_LML_RMN() {
    // A melody is written as pairs of note name and length in beats, so "sol 2" is a sol held for
    // two beats. Names are compared exactly, which makes "DO" a different bar from "do". The
    // string pieces are glued together with nothing between them, so each piece but the last must
    // end in a blank, or two tokens would merge.
    melodiesSplit1 = {
        {idMelody::little_star,
         "do 1 do 1 sol 1 sol 1 la 1 la 1 sol 2 fa 1 fa 1 mi 1 mi 1 re 1 re 1 do 2 sol 1 sol 1 fa 1 fa 1 mi 1 mi 1 re "
         "2 "
         "sol 1 sol 1 fa 1 fa 1 mi 1 mi 1 re 2",
         cards::UAC_RMLT},
        {idMelody::happy_birthday,
         "do 2 do 1 re 2 do 2 fa 2 mi 4 do 1 do 1 re 2 do 2 sol 2 fa 4 do 1 do 1 DO 2 la 2 fa 2 mi 2 re 2 si 1 si 1 la "
         "2 "
         "fa 2 sol 2 fa 2",
         cards::UAC_RMHB},
        {idMelody::ode_to_joy,
         "mi 1 fa 1 sol 1 sol 1 fa 1 mi 1 re 1 do 1 do 1 re 1 mi 1 mi 1.5 re 0.5 re 3 mi 1 fa 1 sol 1 sol 1 fa 1 mi 1 "
         "re 1 "
         "do 1 do 1 re 1 mi 1 re 1.5 do 0.5 do 3",
         cards::UAC_RMOJ},
    };
    melodiesSplit2 = {
        {idMelody::white_christmas,
         "mi 1 mi 1 mi 2 mi 1 mi 1 mi 2 mi 1 sol 1 do 1.5 re 0.5 mi 4 fa 1 fa 1 fa 1 fa 1 fa 1 mi 1 mi 1 mi 1 mi 1 re "
         "1 re 1 "
         "mi 1 re 2 sol 2 mi 1 mi 1 mi 2 mi 1 mi 1 mi 2 mi 1 sol 1 do 1.5 re 0.5 mi 4 fa 1 fa 1 fa 1 fa 1 fa 1 mi 1 mi "
         "1 mi "
         "1 sol 1 sol 1 fa 1 re 1 do 2",
         cards::UAC_RMWC},
        {idMelody::aserrin_aserran,
         "sol 1 sol 1 do 2 sol 1 sol 1 mi 2 sol 1 sol 1 la 1 sol 1 la 1 si 1 do 2 sol 1 sol 1 do 1 do 1 sol 1 sol 1 mi "
         "1 mi "
         "1 sol 1 sol 1 la 1 sol 1 la 1 si 1 do 2",
         cards::UAC_RMAA},
        {idMelody::minuet_in_g_major,
         "sol 2 do 1 re 1 mi 1 fa 1 sol 2 do 2 do 2 la 2 fa 1 sol 1 la 1 si 1 DO 2 DO 2 DO 2 fa 2 sol 1 fa 1 mi 1 re 1 "
         "mi 2 "
         "fa 1 mi 1 re 1 do 1 re 2 mi 1 re 1 do 1 re 1 do 2",
         cards::UAC_RMMG},
    };
}

void K5_LML_RMN::Awake() {
    // Falls back on the view manager's banner when the scene did not supply one. The cast gives
    // null for a banner of another kind, which is why later uses test it.
    if (!banner && ViewManager::instance)
        banner = dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get());
    if (banner) banner->SetBannerWhite();
}

void K5_LML_RMN::Start() {
    // 1-2: the locators; the goal marker hidden.
    melodiesVfs = VFS();
    xiloVfs = VFS();
    if (center) center->SetActive(false);
    const std::string lang = RoundLocator::Lang();
    // With a bundle manager the files are looked up inside bundles, from their root; without one,
    // under the project's asset folders. Both branches add a folder for the current language,
    // where the spoken clips live.
    if (ABManager::instance) {
        melodiesVfs.useAB = xiloVfs.useAB = true;
        melodiesVfs.AddLocation("/");
        xiloVfs.AddLocation("/" + lang + "/");
        xiloVfs.AddLocation("/");
    } else {
        xiloVfs.AddLocation("AssetBundle/Xylophone/");
        xiloVfs.AddLocation("AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
        melodiesVfs.AddLocation("AssetBundle/Melodies/");
    }
    // 3-4: the xylophone, the wave, the melodies of the scene's set.
    if (auto t = xiloVfs.Get<engine::ObjectTemplate>("Prefabs/Xylophone"))
        xylophone = engine::ObjectTemplates::Instantiate(*t);
    // A locator of its own with an empty root, because the wave does not come from the xylophone's
    // locations.
    VFS builtIn("");
    wavesPrefab = builtIn.Get<engine::ObjectTemplate>("Prefabs/Others/wave2");
    // Any value other than SPLIT_2 selects the first set.
    melodies = splitSelected == SplitMelody::SPLIT_2 ? melodiesSplit2 : melodiesSplit1;
    if (xylophone && xiloParent) {
        xylophone->transform()->SetParent(xiloParent->transform(), false);
        xylophone->transform()->localPosition = Vector3(-0.32f, -0.4f, 0.34f);
        xylophone->transform()->localRotation = engine::Quaternion::identity();
        engine::Transform* body = xylophone->transform()->Find("xylophone");
        if (!body)
            engine::Debug::LogError("<K5_LML_RMN> the xylophone has no child \"xylophone\"");
        else if (engine::Transform* base = body->Find("xylophone_base"))
            base->gameObject()->SetActive(false);
    }
    // 5-6: the circle, the labels, the bars.
    noteCirclePrefab = xiloVfs.Get<engine::ObjectTemplate>("Prefabs/notec");
    // Only the visible labels change with the language. The melody texts and the recorded notes go
    // on using keyNames, so the lists must keep the same order of bars.
    keyTexts = Xylophone::EnglishLabels() ? keyEN : keyES;
    keys = Xylophone::SetUpBars(xylophone.get(), xiloVfs, this);
    for (size_t i = 0; i < keys.size(); ++i) {
        if (!keys[i] || !xiloParent) continue;
        engine::Transform* label = SceneUtils::GetObject(xiloParent->transform(), "textn" + std::to_string(i));
        if (!label) continue;
        // Places the label near the bar's front end. A bar 1.0 long in z has a half of 0.5, so the
        // label sits at -0.5 + 0.16 = -0.34 from its centre and 0.06 above it. It becomes the
        // bar's sibling, not its child, so the bar's stretch does not distort the letters.
        const float half = keys[i]->transform()->localScale.z * 0.5f;
        label->SetParent(keys[i]->transform()->parent(), false);
        label->localPosition = keys[i]->transform()->localPosition + Vector3(0.0f, 0.06f, -half + 0.16f);
        if (auto* text = label->GetComponent<engine::TextMesh>()) {
            text->text = keyTexts[i];
            keys[i]->text = text;
        }
    }
    // 7-8: the host, the instructions.
    melodyIndex = 0;
    ActivityManager* host = ActivityManager::instance;
    if (host) {
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
    }
    // The order matters, as the routines fetch by position: 0 intro, 1 select, 2 listen, 3
    // prepared.
    instructions_ = {xiloVfs.Get<engine::AudioClip>(INTRO), xiloVfs.Get<engine::AudioClip>(SELECT),
                     xiloVfs.Get<engine::AudioClip>(LISTEN), xiloVfs.Get<engine::AudioClip>(PREPARED)};
    instructionsCompanion = instructions_;
    // 9: the screen's size and layout, the banner's, the congratulations, the exit first.
    int orientation = 0;
    if (ViewManager* vm = ViewManager::instance) {
        vm->ReviewSizeDevice();
        orientation = static_cast<int>(vm->GetOrientation());
    }
    // Applies the layout once by hand, since OnMessage only runs when a message arrives. Without a
    // view manager the orientation stays 0, the landscape layout.
    OnScreenResized(orientation);
    if (banner) banner->ResizeUIElements();
    if (host) {
        host->PrepareCongratsCompanion();
        host->DisplayButtonExitFirst();
    }
    // 10: the list, still untouchable; the intro.
    BuildList();
    if (host) host->PlayTimer();
    if (canvasGroupList) {
        canvasGroupList->interactable = false;
        canvasGroupList->blocksRaycasts = false;
    }
    // A second lock besides the canvas group: ChooseMelody tests this flag itself, so it holds
    // even when no group is set.
    listTakesTouches_ = false;
    StartCoroutine(IntroRoutine());
}

// Makes one option per melody and stacks them by hand from the top down. Does nothing without a
// pattern or a content area.
void K5_LML_RMN::BuildList() {
    if (!melodyOption || !content) return;
    auto* contentParent = dynamic_cast<engine::RectTransform*>(content->transform()->parent());
    const float width = contentParent ? contentParent->rect().width : 1280.0f;
    const float w = width * 80.0f / 100.0f;
    // The first option begins two and a half banner heights below the top: a banner of 100 gives
    // -250. Heights go downwards as negative numbers, so height + y further down is the room that
    // is left.
    float y = -2.5f * (banner ? banner->hB : 100.0f);
    // The three options fit between the banner and the bottom on a wide screen too.
    const float height = contentParent ? contentParent->rect().height : 800.0f;
    // Takes the smaller of 22% of the width and an equal share of the room left. On 1280 by 800
    // with three melodies and a banner of 100, w is 1024 and the first gives 225; the second gives
    // 550 / 3.5 = 157 and wins. The 1.1 stands for an option with its gap, and the 0.2 leaves a
    // margin.
    const float h = std::min(w * 22.0f / 100.0f, (height + y) / (static_cast<float>(melodies.size()) * 1.1f + 0.2f));
    if (viewport && scrollView) {
        auto* area = scrollView->GetComponent<engine::RectTransform>();
        if (area) viewport->SetAnchors(area->anchorMin(), area->anchorMax());
    }
    content->SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
    for (const Melody& melody : melodies) {
        const std::string id = NameOf(melody.name);
        GameObject* copy = engine::Object::Instantiate(melodyOption.get());
        copy->SetActive(true);
        copy->name = id;
        auto* option = copy->GetComponent<UIMelodyOption>();
        if (option) {
            option->mainScript = this;
            option->id = id;
            if (option->textNameMelody) option->textNameMelody->text = DataManager::GetTextActivities(id);
            if (option->textAC) option->textAC->text = AchievementText(melody.idCard);
            option->clipNameMelody = melodiesVfs.Get<engine::AudioClip>("Sounds/" + RoundLocator::Lang() + "/" + id);
            if (option->imageIcon)
                option->imageIcon->sprite = melodiesVfs.Get<engine::Sprite>("Images/icon_melody_" + id);
        }
        if (auto* button = copy->GetComponent<engine::Button>(); button && option) {
            // The listener keeps a reference and tests it at every press, instead of relying on
            // the option still being there.
            engine::Ref<UIMelodyOption> touched(option);
            button->onClick.AddListener([touched] {
                if (touched) touched->Touch();
            });
        }
        auto* rect = copy->GetComponent<engine::RectTransform>();
        copy->transform()->SetParent(content->transform(), false);
        if (rect) {
            // Size and position are set after the option has its parent, since they are relative
            // to it.
            rect->SetSizeDelta(engine::Vector2(w, h));
            rect->SetAnchoredPosition(engine::Vector2(0.0f, y));
        }
        y -= h * 1.1f;
    }
}

// Shows the host's percentage for this card with two decimals, so 37.5 becomes "37.50%". Without a
// host, or when no card has this id, the answer is "0%".
std::string K5_LML_RMN::AchievementText(cards card) {
    ActivityManager* host = ActivityManager::instance;
    if (host)
        for (const auto& unique : host->cardsUnique)
            if (unique && unique->id == NameOf(card)) {
                char buffer[32];
                std::snprintf(buffer, sizeof buffer, "%.2f%%", unique->achievementPercentage);
                return buffer;
            }
    return "0%";
}

// Speaks the intro, waits for its length plus 1 s, then asks for a choice and opens the list. The
// list opens as the question begins, so the player need not hear it out.
engine::Routine K5_LML_RMN::IntroRoutine() {
    const engine::AudioClipPtr intro = instructions_[0];
    const float length = PlayOn(audioSource.get(), intro) + 1.0f;
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INTRO));
        banner->ShowMessage(length, false);
    }
    co_await Wait::Seconds(length);
    const engine::AudioClipPtr select = instructions_[1];
    PlayOn(audioSource.get(), select);
    if (canvasGroupList) {
        canvasGroupList->interactable = true;
        canvasGroupList->blocksRaycasts = true;
    }
    listTakesTouches_ = true;
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(SELECT));
        banner->ShowMessage(0, false);
    }
    // Points the hand at the first option, which exists only because BuildList ran before this
    // routine was started.
    if (handHint && content && content->transform()->childCount() > 0) {
        handHint->targetInUI = dynamic_cast<engine::RectTransform*>(content->transform()->GetChild(0));
        handHint->StartCoroutine(handHint->ShowHandHint(0));
    }
}

// The choice travels on through the static lastOptionSelected, which ListenRoutine reads later;
// only the clip is passed along directly.
void K5_LML_RMN::ChooseMelody(const std::string& id, engine::AudioClipPtr nameClip) {
    // The first touch wins: the list takes no other while the name plays and it fades.
    if (!listTakesTouches_) return;
    listTakesTouches_ = false;
    UIMelodyOption::lastOptionSelected = id;
    if (canvasGroupList) canvasGroupList->interactable = false;
    StartCoroutine(ChooseRoutine(nameClip));
}

// Lets the melody's name finish and adds half a second, then starts the fade and the listening
// instruction side by side.
engine::Routine K5_LML_RMN::ChooseRoutine(engine::AudioClipPtr nameClip) {
    if (audioNamesMelodies) audioNamesMelodies->Stop();
    const float length = PlayOn(audioNamesMelodies.get(), nameClip);
    co_await Wait::Seconds(length + 0.5f);
    // The question from IntroRoutine may still be sounding if the player chose early.
    if (audioSource && audioSource->isPlaying()) audioSource->Stop();
    if (banner) banner->HideMessageNow();
    if (canvasGroupList) {
        canvasGroupList->interactable = false;
        canvasGroupList->blocksRaycasts = false;
        StartCoroutine(FadeList());
    }
    if (ActivityManager* host = ActivityManager::instance; host && host->bar) host->bar->SetInfo(1, false);
    StartCoroutine(ListenRoutine());
}

engine::Routine K5_LML_RMN::FadeList() {
    engine::Ref<engine::CanvasGroup> group = canvasGroupList;
    while (group && group->alpha > 0.0f) {
        // Takes about 1 s from full alpha. The lower bound stops it at exactly 0, which ends the
        // loop.
        group->alpha = std::max(0.0f, group->alpha - engine::Time::deltaTime() / 1.0f);
        co_await Wait::Frame();
    }
}

engine::Routine K5_LML_RMN::ListenRoutine() {
    const engine::AudioClipPtr listen = instructions_[2];
    const float length = PlayOn(audioSource.get(), listen) + 1.0f;
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(LISTEN));
        banner->ShowMessage(length, false);
    }
    co_await Wait::Seconds(length);
    // Cleared first, so an id that matches no melody of the current set ends the routine below
    // instead of replaying the previous melody.
    currentMelody.reset();
    for (size_t i = 0; i < melodies.size(); ++i)
        if (NameOf(melodies[i].name) == UIMelodyOption::lastOptionSelected) {
            currentMelody = melodies[i];
            melodyIndex = static_cast<int>(i);
        }
    if (!currentMelody) co_return;
    StartSample();
}

// Starts a melody's sample directly by its place in the set, without the list or the instructions.
// An index out of range is ignored.
void K5_LML_RMN::StartMelody(int index) {
    if (index < 0 || index >= static_cast<int>(melodies.size())) return;
    melodyIndex = index;
    currentMelody = melodies[static_cast<size_t>(index)];
    StartSample();
}

void K5_LML_RMN::StartSample() {
    // A text that cannot be read stops here, before any circle is made or the clock starts.
    if (!currentMelody || !PrepareTrack(currentMelody->sequence)) return;
    playSample = true;
    PlayTrack();
}

// Turns the text into start times in beats. "la 1 sol 2 fa 1" gives la at 0, sol at 1 and fa at 3:
// each length only moves the next note, so the last one's is not kept. On a bad text both lists
// are emptied and false is returned, so no half-read melody can be played.
bool K5_LML_RMN::PrepareTrack(const std::string& text) {
    commands.clear();
    track.clear();
    std::istringstream in(text);
    for (std::string token; in >> token;) commands.push_back(token);
    if (commands.size() % 2 != 0) {
        engine::Debug::LogError("<K5_LML_RMN> a melody text of unpaired tokens");
        commands.clear();
        return false;
    }
    float t = 0.0f;
    for (size_t i = 0; i + 1 < commands.size(); i += 2) {
        // Stays -1 for a name that is not in keyNames, which the test below refuses. An accepted
        // note is therefore a valid index into keyNames.
        int note = -1;
        for (size_t k = 0; k < keyNames.size(); ++k)
            if (keyNames[k] == commands[i]) note = static_cast<int>(k);
        char* end = nullptr;
        const float beats = std::strtof(commands[i + 1].c_str(), &end);
        // The end pointer must reach the end of the token, so "1.5" passes and "2x" does not.
        // Writing the lower bound as a negated comparison also refuses a NaN, and the upper bound
        // refuses infinity. A length of 0 is allowed and makes two notes start together.
        if (note < 0 || !end || *end != '\0' || !(beats >= 0.0f) || beats > 64.0f) {
            engine::Debug::LogError("<K5_LML_RMN> a melody text with \"" + commands[i] + " " + commands[i + 1] + "\"");
            commands.clear();
            track.clear();
            return false;
        }
        track.push_back({t, note});
        t += beats;
    }
    return true;
}

void K5_LML_RMN::SetSwitch(int circle, const char* name) {
    // Callers may pass an index past the end or one whose circle could not be made; both are
    // skipped here.
    if (circle < 0 || circle >= static_cast<int>(circles.size()) || !circles[static_cast<size_t>(circle)]) return;
    GameObject* go = circles[static_cast<size_t>(circle)].get();
    // Switches are only turned on here, so a circle that was "hl" keeps it when it becomes "right"
    // or "wrong". The disc's colour simply follows the latest name.
    if (auto* animator = go->GetComponent<engine::Animator>()) animator->SetBool(name, true);
    if (engine::Transform* disc = go->transform()->Find("disc"))
        if (auto* r = disc->GetComponent<engine::Renderer>())
            if (auto m = r->material()) m->SetColor(SwitchColour(name));
}

// Rebuilds the circles from the track and rewinds the clock. It serves the sample and the manual
// round alike, and Update tells them apart by playSample.
void K5_LML_RMN::PlayTrack() {
    timeEnd = 1.0f;
    for (auto& c : circles)
        if (c) engine::Destroy(c.get());
    circles.clear();
    const engine::AnimatorControllerPtr controller = engine::AnimatorController::Load(CIRCLE_CONTROLLER);
    for (const Keyframe& k : track) {
        GameObject* circle = noteCirclePrefab ? engine::ObjectTemplates::Instantiate(*noteCirclePrefab) : nullptr;
        if (!circle) {
            // The empty entry keeps circles in step with track, so one index still serves both.
            circles.emplace_back();
            continue;
        }
        if (noteCirclesContainer) circle->transform()->SetParent(noteCirclesContainer->transform(), false);
        if (engine::Transform* label = circle->transform()->Find("text"))
            if (auto* text = label->GetComponent<engine::TextMesh>())
                text->text = keyTexts[static_cast<size_t>(k.note)];
        // Height stands for time: a note at beat 6 hangs 6 * trackExtend above the container's
        // origin, and Update lowers the container.
        circle->transform()->localPosition = Vector3(0.0f, k.t * trackExtend, 0.0f);
        circle->transform()->SetRotation(engine::Quaternion::identity());  // facing the camera, however the lane lies
        auto* animator = circle->GetComponent<engine::Animator>();
        if (!animator) animator = circle->AddComponent<engine::Animator>();
        if (controller) animator->SetController(controller);
        circles.push_back(circle);
    }
    SetSwitch(0, "hl");
    trackIndex = 0;
    playingTrack = true;
    // Time is counted in beats and Update adds speed per second, so starting at -startDelay *
    // speed gives a lead of startDelay seconds before beat 0.
    trackTime = -startDelay * speed;
    if (noteCirclesContainer) {
        Vector3 p = noteCirclesContainer->transform()->localPosition;
        // Keeps the new circles far out of sight until the next Update works out the container's
        // real height.
        p.y = -1e23f;
        noteCirclesContainer->transform()->localPosition = p;
    }
    if (center) center->SetActive(true);
}

void K5_LML_RMN::Update() {
    if (xiloParent && camera) {
        // Follows the camera's aspect ratio in each frame, so the xylophone's size keeps pace with
        // the screen's width.
        const float s = baseOrthoSize * camera->aspect();
        xiloParent->transform()->localScale = Vector3(s, s, s);
    }
    if (!playingTrack) return;
    trackTime += engine::Time::deltaTime() * speed;
    const int n = static_cast<int>(track.size());
    // A loop and not a single test, because one long frame can pass several notes. In the manual
    // round OnKey may already have moved trackIndex past a note, and then that note is not counted
    // as missed.
    while (trackIndex < n && track[static_cast<size_t>(trackIndex)].t < trackTime) {
        if (trackIndex + 1 < n) SetSwitch(trackIndex + 1, "hl");
        if (playSample) {
            // One note number indexes track notes, bars, labels and names, so keys must have an
            // entry for every name in keyNames, even if that entry is null.
            const int note = track[static_cast<size_t>(trackIndex)].note;
            if (Key* key = keys[static_cast<size_t>(note)].get()) {
                key->Play();
                Wave(*key);
            }
            SetSwitch(trackIndex, "right");
        } else {
            SetSwitch(trackIndex, "wrong");  // missed: shown, not recorded
        }
        ++trackIndex;
    }
    if (noteCirclesContainer) {
        Vector3 p = noteCirclesContainer->transform()->localPosition;
        // Computed afresh from the clock, so rounding errors do not build up. In the manual round
        // a circle reaches height 0 exactly when trackTime equals its beat; in the sample it is
        // shifted by sampleTrackOffset.
        p.y = (playSample ? sampleTrackOffset : 0.0f) - trackTime * trackExtend;
        noteCirclesContainer->transform()->localPosition = p;
        // Circles two beats past the line go, so none runs over the xylophone.
        for (int i = 0; i < trackIndex && i < static_cast<int>(circles.size()); ++i) {
            GameObject* c = circles[static_cast<size_t>(i)].get();
            // The sum is the circle's height measured outside the container. In the manual round a
            // note of beat 3 goes once trackTime passes 5.
            if (c && c->activeSelf() && c->transform()->localPosition.y + p.y < -2.0f * trackExtend)
                c->SetActive(false);
        }
    }
    if (trackIndex == n) {
        // Holds for the second set in PlayTrack, so the last circle's result can be seen. The
        // countdown starts as soon as the last note is done, whether by time or by key.
        timeEnd -= engine::Time::deltaTime();
        if (timeEnd < 0.0f) {
            // Cleared at once, or the ending below would run again in the next frame.
            playingTrack = false;
            if (playSample) {
                StartCoroutine(PreparedRoutine());
                // The button appears while the instruction is still being spoken; BeginManual cuts
                // the speech short if it is pressed early.
                if (buttonBeginManual) buttonBeginManual->SetActive(true);
            } else {
                if (ActivityManager* host = ActivityManager::instance; host && host->bar) host->bar->Increase();
                if (buttonFinish) buttonFinish->SetActive(true);
            }
        }
    }
}

engine::Routine K5_LML_RMN::PreparedRoutine() {
    const engine::AudioClipPtr prepared = instructions_[3];
    const float length = PlayOn(audioSource.get(), prepared) + 1.0f;
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(PREPARED));
        banner->ShowMessage(length, false);
    }
    co_await Wait::Seconds(length);
}

// Clears away what the sample left behind: voice, banner, button and circles. Hiding the button
// also prevents a second start during the pause that follows.
void K5_LML_RMN::BeginManual() {
    if (audioSource && audioSource->isPlaying()) audioSource->Stop();
    if (banner) banner->HideMessageNow();
    if (buttonBeginManual) buttonBeginManual->SetActive(false);
    for (auto& c : circles)
        if (c) engine::Destroy(c.get());
    circles.clear();
    if (handHintSecondary) handHintSecondary->StartCoroutine(handHintSecondary->ShowHandHint(0));
    StartCoroutine(BeginRoutine());
}

// Gives the player 2 s to get ready. Meanwhile trackIndex still stands at the end of the sample's
// track, so bars pressed in this time are not judged.
engine::Routine K5_LML_RMN::BeginRoutine() {
    co_await Wait::Seconds(2.0f);
    // From here on Update marks the notes that go by as missed instead of playing them.
    playSample = false;
    PlayTrack();
}

void K5_LML_RMN::Finish() {
    if (buttonFinish) buttonFinish->SetActive(false);
    if (ActivityManager* host = ActivityManager::instance) host->DisplayFinishView();
}

void K5_LML_RMN::PlayCongratsSound() { PlayNextCongrat(banner.get()); }

// Puts a ring on top of the bar, as its child. Used for bars the player presses and for those the
// sample plays.
void K5_LML_RMN::Wave(Key& key) {
    if (!wavesPrefab) return;
    GameObject* wave = engine::ObjectTemplates::Instantiate(*wavesPrefab);
    if (!wave) return;
    engine::Transform* bar = key.transform();
    wave->transform()->SetParent(bar, false);
    // The bar's own position serves when it has no collider; otherwise the middle of the top face
    // of its bounds is taken.
    Vector3 top = bar->position();
    if (auto* collider = key.GetComponent<engine::Collider>()) {
        const engine::Bounds b = collider->bounds();
        top = b.center + Vector3(0.0f, b.extents.y, 0.0f);
    }
    wave->transform()->SetPosition(top);
    // Undo the bar's own stretch, so the ring stays round.
    // Over half the bar's width at first, and round: the bar's own stretch undone.
    const Vector3 s = bar->lossyScale();
    // The ring should measure k in every direction in the world. For a bar scaled 0.3, 0.1, 1.2, k
    // is 0.6 and the local scale becomes 2, 6, 0.5; multiplied by the bar's scale, each gives 0.6
    // again. An axis of scale 0 gets 1 to avoid dividing by zero.
    const float k = 0.6f * s.x / 0.3f;
    auto* grow = wave->AddComponent<PressWave>();
    grow->baseScale = Vector3(s.x != 0 ? k / s.x : 1.0f, s.y != 0 ? k / s.y : 1.0f, s.z != 0 ? k / s.z : 1.0f);
    // Set here as well, so the ring already has its proper shape before PressWave acts on it.
    wave->transform()->localScale = grow->baseScale;
}

// The wave is shown for any press, even one that the overload below does not judge.
void K5_LML_RMN::OnKey(Key& key) {
    Wave(key);
    OnKey(key.index);
    if (handHintSecondary) handHintSecondary->HideHand();
}

// Judges a press against the next note in the track only, however early it comes. A wrong press
// uses up the note just as a right one does, so the player cannot try it again. Nothing is judged
// before a melody is chosen or after its last note.
void K5_LML_RMN::OnKey(int index) {
    const int n = static_cast<int>(track.size());
    if (trackIndex >= n || !currentMelody) return;
    const int note = track[static_cast<size_t>(trackIndex)].note;
    // The attempt is recorded under the note that was expected, not the one pressed, so a mistake
    // counts against the note the player missed.
    const std::string conceptSlug = keyNames[static_cast<size_t>(note)];
    const bool right = index == note;
    SetSwitch(trackIndex, right ? "right" : "wrong");
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(right, NameOf(currentMelody->idCard), conceptSlug, false);
        host->AddAttempt(NameOf(currentMelody->idCard), conceptSlug, right);
    }
    ++trackIndex;
    if (trackIndex < n) SetSwitch(trackIndex, "hl");
}

// The orientation may arrive as a plain int or as the enum; an argument of another type is
// ignored.
void K5_LML_RMN::OnMessage(const std::string& name, const std::any& arg) {
    if (name != "OnScreenResized") return;
    if (const int* o = std::any_cast<int>(&arg))
        OnScreenResized(*o);
    else if (const auto* v = std::any_cast<ORIENTATION_SCREEN>(&arg))
        OnScreenResized(static_cast<int>(*v));
}

void K5_LML_RMN::OnScreenResized(int orientation) {
    // Only the value 1 means portrait; any other value gets the landscape layout.
    const bool portrait = orientation == 1;
    if (goalPortrait) goalPortrait->SetActive(portrait);
    if (goalLandscape) goalLandscape->SetActive(!portrait);
    if (center) center->transform()->localScale = portrait ? Vector3(0.5f, 0.5f, 0.0f) : Vector3(0.2f, 0.2f, 0.0f);
    // Sets only the position. The scale belongs to Update, which rewrites it in each frame.
    if (xiloParent)
        xiloParent->transform()->localPosition = portrait ? Vector3(0.0f, -1.8f, 3.0f) : Vector3(0.0f, -6.3f, 10.0f);
}

}  // namespace vandoria
