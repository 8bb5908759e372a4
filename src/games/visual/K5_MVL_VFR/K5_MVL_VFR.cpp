/*
 * Runs a game of finding objects by looking at them: the child holds the middle of the view on an
 * object until a dwell time has passed, and the object is then judged against the wanted shape,
 * colour and pattern. NewStep sets a stage and opens play, Update follows the aim and judges, and
 * one of two routines plays the result. The shared flag playing hands control between them: Update
 * judges only while it is set, and both routines clear it. A right answer leads to NewStep again,
 * a wrong one back to the same stage.
 */
#include "games/visual/K5_MVL_VFR/K5_MVL_VFR.h"

#include <algorithm>
#include <set>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "games/visual/K5_MVL_VFR/ObjectSpace.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/math/MathUtils.h"
#include "util/scene/SceneUtils.h"

namespace vandoria {

using engine::Debug;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

K5_MVL_VFR::K5_MVL_VFR() {
    // Each level lists its shapes, then whether a stage also uses colour and whether it uses
    // pattern; NewStep passes both flags on.
    levels = {
        {{"RECTANGLE", "CIRCLE", "TRIANGLE", "STAR"}, false, false},
        {{"CUBE", "PYRAMID", "WAVES", "STAIR"}, true, false},
        {{"SPHERE", "CYLINDER", "WAVES", "OVAL"}, true, true},
        {{"LIGHT", "ANIMAL", "PEOPLE", "LEAF", "TREE", "SPIRAL"}, true, true},
    };
    // The number in an entry is an index into colorConcepts, or NO_COLOUR or ANY_COLOUR. The
    // string before it is the pattern, empty for none. An object may bear several shapes and is
    // then right for each of them.
    objects = {
        {"plecube", "plecube", {"CUBE", "RECTANGLE"}, "", NO_COLOUR, {}},
        {"robot", "robot", {"CUBE", "RECTANGLE"}, "", NO_COLOUR, {}},
        {"lizard", "camaleon", {"SPIRAL", "ANIMAL"}, "", 1, {}},
        {"looking_shape_2d_triangle", "triangle", {"TRIANGLE"}, "", NO_COLOUR, {}},
        {"Water_Cube", "watercube", {"RECTANGLE", "CUBE", "WAVES"}, "", 3, {}},
        {"bfoot", "bfoot", {"OVAL"}, "", 4, {}},
        {"lizard", "camaleon", {"SPIRAL", "ANIMAL"}, "", 1, {}},
        {"giraffe", "giraffe", {"ANIMAL"}, "giraffe", 4, {}},
        {"zebra", "zebra", {"ANIMAL"}, "zebra", ANY_COLOUR, {"zebra_body", "zebra_crest"}},
        {"Companion", "companion", {"PEOPLE"}, "", 1, {}},
        {"tree", "tree", {"TREE"}, "", 1, {}},
        {"letter_element_leaf", "leaf", {"LEAF"}, "", 1, {}},
        {"crayon", "crayon", {"CYLINDER"}, "", ANY_COLOUR, {}},
        {"pencil", "pencil", {"CYLINDER"}, "", 4, {}},
        {"stairs", "stairs", {"STAIR"}, "", NO_COLOUR, {}},
        {"intra_star", "star", {"STAR"}, "", ANY_COLOUR, {}},
        {"snake", "snake", {"WAVES", "ANIMAL"}, "", 1, {}},
        {"pyramid", "pyramid", {"PYRAMID"}, "", ANY_COLOUR, {}},
        {"bbask", "bbask", {"CIRCLE", "SPHERE"}, "", 4, {}},
        {"earth", "earth", {"CIRCLE", "SPHERE"}, "", 3, {}},
        {"sun", "sun", {"CIRCLE", "SPHERE", "LIGHT"}, "", 4, {}},
        {"bamfo", "bamfo", {"CIRCLE", "SPHERE"}, "football", ANY_COLOUR, {}},
    };
}

// With no language set the name is "none", so the sound paths built from it keep their form.
std::string K5_MVL_VFR::LangName() const {
    return DataManager::lang == LANGUAGE::_null ? "none" : std::string(LanguageName(DataManager::lang));
}

// Negative indices and those past the end give white, as does every index while the list is still
// empty.
engine::Color K5_MVL_VFR::StrongColor(int index) const {
    if (index < 0) return engine::Color::white();
    if (index < static_cast<int>(strongColors.size())) return strongColors[static_cast<size_t>(index)];
    return engine::Color::white();
}

std::vector<Vector3> K5_MVL_VFR::Directions() {
    // Of the 27 combinations of -1, 0 and 1 the zero vector is left out, which leaves 26. They are
    // not normalized: (1, 0, 0) has length 1, (1, 1, 1) about 1.73.
    std::vector<Vector3> d;
    for (int z = -1; z <= 1; ++z)
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                if (x != 0 || y != 0 || z != 0)
                    d.emplace_back(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
    return d;
}

void K5_MVL_VFR::Awake() {
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    // Play goes on by aiming, without touches that would keep the device awake.
    engine::Screen::SetSleepTimeoutNever(true);
}

void K5_MVL_VFR::Start() {
    // 1. The turn-the-device hint.
    if (uiHintVR) uiHintVR->Show();
    // 2. The locators.
    const std::string lang = LangName();
    soundColorVfs = VFS("Companion/Sounds/Names Colours/" + lang + "/");
    if (ABManager::instance) {
        vfs = VFS("/");
        modelsVfs = VFS("/Models/", "/");
        soundVfs = VFS("/Sounds/" + lang + "/");
        // The flags are set after the locators are assigned, because each assignment replaces the
        // whole object.
        vfs.useAB = modelsVfs.useAB = soundVfs.useAB = true;
    } else {
        Debug::LogError(" - No ab!");
        vfs = VFS("AssetBundle/K5_MVL_VFR/");
        modelsVfs =
            VFS("AssetBundle/Shapes/Models/Prefabs/", "AssetBundle/K5_MVL_VFR/Models/", "AssetBundle/K5_MVL_VFR/");
        soundVfs = VFS("AssetBundle/K5_MVL_VFR/Sounds/" + lang + "/", "AssetBundle/Shapes/Sounds/");
    }
    // Colours already present are kept; the shared ones only fill an empty list.
    if (strongColors.empty() && ViewManager::instance) strongColors = ViewManager::instance->GetStrongColors();
    // 3. The highlight.
    if (auto t = vfs.Get<engine::ObjectTemplate>("Highlight")) {
        highlight = engine::ObjectTemplates::Instantiate(*t);
        if (highlight) highlight->SetActive(false);
    }
    // 4. The host.
    if (ActivityManager* host = ActivityManager::instance) {
        // The bar rises once per right answer, but the game's end comes from the level count in
        // NewStep, not from the bar.
        if (host->bar) host->bar->SetInfo(ROUNDS, false);
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
        host->PrepareCongratsCompanion();
    }
    // 5. Each level's shapes in a new order.
    for (Level& l : levels) MathUtils::Shuffle(l.shapes);
    // 6. The canvas: its indicator and its icons.
    if (auto t = vfs.Get<engine::ObjectTemplate>("Canvas")) canvasObject = engine::ObjectTemplates::Instantiate(*t);
    if (canvasObject) {
        engine::Transform* root = canvasObject->transform();
        if (engine::Transform* ind = SceneUtils::GetObject(root, "Indicator"))
            indicatorAnim = ind->gameObject()->GetComponent<engine::Animator>();
        if (engine::Transform* row = SceneUtils::GetObject(root, "icons"))
            for (int i = 0; i < row->childCount(); ++i) icons.push_back(row->GetChild(i)->gameObject());
        // The first icon's colour is kept as the resting grey, so it has to be read before the
        // first stage is made.
        if (!icons.empty())
            if (engine::Transform* img = icons[0]->transform()->Find("icon"))
                if (auto* image = img->gameObject()->GetComponent<engine::Image>()) startGray = image->color;
    }
    // 7. The first stage, the timer and the intro, which takes over the stage's message.
    NewStep();
    if (ActivityManager::instance) ActivityManager::instance->PlayTimer();
    StartCoroutine(PlayMessage("companion_intro_find_elements_matches_criteria_below"));
}

void K5_MVL_VFR::NewStep() {
    if (currentLevel >= static_cast<int>(levels.size())) {
        // Past the last level playing stays false, as RightRoutine left it, so Update judges
        // nothing behind the finish view.
        if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
        return;
    }
    const Level& l = levels[static_cast<size_t>(currentLevel)];
    // The remainder starts the list again when a level has more steps than shapes: with four
    // shapes, step 4 takes entry 0 again. A level's list must therefore not be empty.
    GenerateStage(l.shapes[static_cast<size_t>(stepsByLevel) % l.shapes.size()], l.color, l.pattern);
    playing = true;
}

// These are the states AimIndicator draws: 0 at rest, -1 filling, 1 right, 2 wrong.
void K5_MVL_VFR::SetIndicator(int state) {
    if (indicatorAnim) indicatorAnim->SetInteger("state", state);
}

void K5_MVL_VFR::Unhighlight() {
    if (selo) selo->highlighted = false;
}

// The shape must always fit. A colour of -1 or an empty pattern means that it was not asked for,
// so it is not compared: with WAVES and colour 3 wanted, an object with WAVES and colour 1 fails
// at the second test.
bool K5_MVL_VFR::Matches(const ObjectSpace& o) const {
    if (!o.HasShape(correctShape)) return false;
    if (correctColor != -1 && o.colorId != correctColor) return false;
    if (!correctPattern.empty() && o.patternId != correctPattern) return false;
    return true;
}

void K5_MVL_VFR::Update() {
    engine::Camera* c = cam ? cam.get() : engine::Camera::main();
    // Done before the check of playing, so the highlight keeps facing with the camera while a
    // right answer is celebrated and play is closed.
    if (highlight && c) highlight->transform()->SetRotation(c->transform()->rotation());
    if (!playing || !c) return;
    // 1. The aimed object: the largest positive dot product with the view's axis.
    const Vector3 eye = c->transform()->position();
    const Vector3 forward = c->transform()->forward();
    ObjectSpace* best = nullptr;
    float bestDot = 0.0f;
    for (const auto& o : current) {
        if (!o) continue;
        const Vector3 d = o->transform()->position() - eye;
        // An object exactly at the eye has no direction to compare.
        if (d.sqrMagnitude() <= 0.0f) continue;
        const float dot = Vector3::Dot(forward, d.normalized());
        // As bestDot starts at zero, objects behind the viewer or exactly to the side are never
        // chosen.
        if (dot > bestDot) {
            bestDot = dot;
            best = o.get();
        }
    }
    // 2. Nothing near the middle of the view.
    if (!best || !(bestDot > AIM)) {
        Unhighlight();
        // Forgetting the object makes the next aim count as new, even at the same object, so the
        // dwell starts from zero.
        selo = nullptr;
        SetIndicator(0);
        return;
    }
    // 3. A new object aimed at: the dwell starts again.
    if (best != selo.get()) {
        Unhighlight();
        SetIndicator(-1);
        timew = 0.0f;
        selo = best;
        best->highlighted = true;
    }
    // 4. The dwell and the judgement.
    timew += engine::Time::deltaTime();
    if (timew <= DWELL) return;
    // Stops a second judgement right after the first. If the child keeps looking at a wrong object
    // once play reopens, ten seconds plus DWELL must pass before it is judged again; looking away
    // and back restarts the normal dwell.
    timew = -10.0f;
    Ref<ObjectSpace> chosen = selo;
    if (!Matches(*best)) {
        best->highlighted = false;
        SetIndicator(2);
        StartCoroutine(WrongRoutine(chosen));
    } else {
        SetIndicator(1);
        StartCoroutine(RightRoutine(chosen));
    }
}

engine::Routine K5_MVL_VFR::RightRoutine(Ref<ObjectSpace> o) {
    if (correctAudio) correctAudio->Play();
    // Scored before any wait, while the current criteria still belong to this stage.
    AttemptRegister(true);
    if (highlight && o) {
        highlight->transform()->SetPosition(o->transform()->position());
        highlight->SetActive(true);
    }
    ActivityManager* host = ActivityManager::instance;
    if (host && host->bar) host->bar->Increase();
    // Play stays closed through all the waits below, 2.5 seconds in total, until NewStep opens it.
    playing = false;
    // The growth is added now and taken off after 0.3 seconds, so the object returns to its own
    // size whatever that was.
    if (o) o->targetSize += 0.2f;
    co_await engine::Wait::Seconds(0.3f);
    // Read again after the wait, since the host may have changed or gone in the meantime.
    host = ActivityManager::instance;
    if (host) {
        host->NextCongrat();
        if (host->audioCompanion) host->audioCompanion->Play();
    }
    for (const auto& icon : icons)
        if (icon)
            if (engine::Transform* mark = icon->transform()->Find("checkmark")) mark->gameObject()->SetActive(true);
    if (o) o->targetSize -= 0.2f;
    co_await engine::Wait::Seconds(1.7f);
    // The counters move on before NewStep reads them. The last step of a level sets the step back
    // to 0 and goes to the next level.
    if (++stepsByLevel >= STEPS_BY_LEVEL) {
        ++currentLevel;
        stepsByLevel = 0;
    }
    if (highlight) highlight->SetActive(false);
    for (const auto& other : current)
        if (other) other->targetSize = 0.0f;
    SetIndicator(0);
    co_await engine::Wait::Seconds(0.5f);
    NewStep();
}

engine::Routine K5_MVL_VFR::WrongRoutine(Ref<ObjectSpace> o) {
    playing = false;
    if (wrongAudio) wrongAudio->Play();
    AttemptRegister(false);
    // The object's own turning speed is kept and put back after the shake; otherwise it would go
    // on at the last speed, -900.
    const float kept = o ? o->rvel : 0.0f;
    // The shake: quick turns one way and the other.
    static constexpr struct {
        // The four waits add up to 0.9 seconds, as long as the ring's shake in AimIndicator.
        float speed, after;
    } shake[] = {{900.0f, 0.2f}, {-900.0f, 0.2f}, {500.0f, 0.3f}, {-900.0f, 0.2f}};
    for (const auto& s : shake) {
        if (o) o->rvel = s.speed;
        co_await engine::Wait::Seconds(s.after);
    }
    if (o) o->rvel = kept;
    // The counters and the bar are untouched, so the same question stays open for another try.
    playing = true;
}

void K5_MVL_VFR::AttemptRegister(bool success) {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    auto score = [&](const char* card, const std::string& slug) {
        // An empty name means there is nothing to score on that card, so one answer writes to
        // three cards at most.
        if (slug.empty()) return;
        host->SetOptionInCard(success, card, slug, false);
        host->AddAttempt(card, slug, success);
    };
    score("UAC_REC", currentColor);
    score("UAC_REF", currentShape);
    score("UAC_REP", currentPattern);
}

// The id is taken by value because the routine outlives the call: a reference to the temporary
// made from a literal in Start would be dangling after the wait.
engine::Routine K5_MVL_VFR::PlayMessage(std::string id) {
    const engine::AudioClipPtr clip = vfs.Get<engine::AudioClip>("sounds/" + LangName() + "/" + id);
    const float len = Length(clip);
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(id));
        banner->ShowMessage(len + 2.0f);
    }
    if (audioSource) {
        // The old sound is stopped even when no clip was found, so a former message does not run
        // on under the new banner.
        audioSource->Stop();
        audioSource->clip = clip;
        if (clip) audioSource->Play();
    }
    co_await engine::Wait::Seconds(len + 2.0f);
}

void K5_MVL_VFR::PrintList() const {
    // The set drops repeated lines and sorts the rest. Lines go in as upper case, so names that
    // differ only in case count as one.
    std::set<std::string> list;
    auto add = [&](const std::string& line) { list.insert(engine::Ascii::ToUpper(line)); };
    for (const Obj& o : objects) {
        for (const std::string& s : o.shapes) {
            add("UAC_REF: " + s);
            // This must come before the test below, which takes any other negative value as every
            // colour.
            if (o.colorId == NO_COLOUR) {
                if (!o.pattern.empty()) add("UAC_REFP: " + s + "_" + o.pattern);
                continue;
            }
            std::vector<int> colours;
            if (o.colorId >= 0)
                colours.push_back(o.colorId);
            else
                for (int k = 0; k < COLOURS; ++k) colours.push_back(k);
            // The zebra, with ANIMAL, a pattern and ANY_COLOUR, gives two lines for each colour:
            // ANIMAL with the colour, and the same with _ZEBRA added.
            for (int k : colours) {
                const std::string cs = s + "_" + colorConcepts[static_cast<size_t>(k)];
                add("UAC_REFC: " + cs);
                if (!o.pattern.empty()) add("UAC_REFCP: " + cs + "_" + o.pattern);
            }
        }
    }
    for (const std::string& line : list) Debug::Log(line);
}

}  // namespace vandoria
