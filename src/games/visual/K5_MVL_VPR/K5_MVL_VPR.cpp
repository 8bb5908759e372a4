/*
 * Runs a picture quiz as a chain of coroutines. Start loads the assets and draws the first
 * picture, PlayIntro speaks, PlayQuestion asks and CreateButtons fills the icon group of the
 * current level. A right press goes through RightRoutine, which counts the answer, may raise the
 * level and calls SetNewOption; that draws and asks again until the activity bar is full, then
 * fades in the Next button. A wrong press is recorded and leaves the same question open. The steps
 * share currentOption (the picture asked), level (the row of the table and the button group) and
 * answered (the gate on presses).
 */
#include "games/visual/K5_MVL_VPR/K5_MVL_VPR.h"

#include <algorithm>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RoundedImage.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "activity/host/GameShortcuts.h"
#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "ui/banner/UICompanionMessage.h"
#include "widgets/uidrag/ClickUI.h"

namespace vandoria {

ENGINE_COPYABLE(K5_MVL_VPR);

using engine::Ref;
using T = VisualRecognitionType;
using B = VisualRecognitionTypeBase;

namespace {

// Changes the alpha alone: the colour is copied, edited and written back, so the tint of the
// graphic survives a fade.
void SetAlpha(engine::Graphic* g, float a) {
    if (!g) return;
    engine::Color c = g->color;
    c.a = a;
    g->color = c;
}

// `mark` under `button`, over the whole of it.
void StretchOver(FadingUI* mark, ClickUI* button) {
    // The mark becomes a child of the button. Anchors from 0 to 1 with zero offsets then give it
    // exactly the button's rectangle, whatever size it had before. As a child it also disappears
    // when the button's group is switched off, and the next question moves it to another button.
    if (!mark || !button) return;
    auto* rt = mark->GetComponent<engine::RectTransform>();
    if (!rt) return;
    rt->SetParent(button->transform(), false);
    rt->localScale = engine::Vector3::one();
    rt->SetAnchors(engine::Vector2(0, 0), engine::Vector2(1, 1));
    rt->SetOffsetMin(engine::Vector2(0, 0));
    rt->SetOffsetMax(engine::Vector2(0, 0));
}

// Splits at commas and drops empty pieces, so an empty list gives no names. For
// "picture_spiral,picture_spiral-1" the comma is found at 14, the first name is characters 0 to 13
// and the second starts at 15. After a trailing comma start equals the size, which substr still
// accepts, and the empty piece is skipped.
std::vector<std::string> Names(const std::string& list) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t comma = list.find(',', start);
        const std::string name = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (!name.empty()) out.push_back(name);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

}  // namespace

// The same string serves as button id, as the concept recorded with an attempt and, in lower case,
// as the name of the spoken clip. Changing one here therefore changes which clip is looked up.
std::string VisualRecognitionTypeName(VisualRecognitionType type) {
    switch (type) {
        case T::TRIANGLE: return "TRIANGLE";
        case T::SQUARE: return "SQUARE";
        case T::CIRCLE: return "CIRCLE";
        case T::STAR: return "STAR";
        case T::ZIGZAG: return "ZIGZAG";
        case T::WAVES: return "WAVES";
        case T::SPIRAL: return "SPIRAL";
        case T::ARC: return "ARC";
        case T::CONCENTRIC_CIRCLES: return "CONCENTRIC_CIRCLES";
        case T::INTERSECTED_CIRCLES: return "INTERSECTED_CIRCLES";
        case T::DOTTED_LINES: return "DOTTED_LINES";
        case T::PERSPECTIVE_LINES: return "PERSPECTIVE_LINES";
        case T::PARALLEL_LINES: return "PARALLEL_LINES";
        case T::PERPENDICULAR_LINES: return "PERPENDICULAR_LINES";
        case T::PERSON: return "PERSON";
        case T::GROUP: return "GROUP";
    }
    return "";
}

K5_MVL_VPR::K5_MVL_VPR() {
    auto p = [](B base, T type, const char* name) {
        return VisualRecognitionPicture{base, type, name, "UAC_RCVPR", false};
    };
    // The outer index is the level. Each type appears once in the whole table, and the code relies
    // on that: pictures are compared by type alone when the wrong options are chosen and the right
    // button is found. ARC sits among the patterns but has base SHAPE, so it gets the shape
    // question.
    optionsByLevel = {
        {p(B::SHAPE, T::SQUARE, "picture_shape_square"), p(B::SHAPE, T::CIRCLE, "picture_earth_circle"),
         p(B::SHAPE, T::TRIANGLE, "picture_triangle"), p(B::SHAPE, T::STAR, "picture_shape_star")},
        {p(B::PATTERN, T::ZIGZAG, "picture_lines_zigzag"), p(B::PATTERN, T::WAVES, "picture_water_waves"),
         p(B::PATTERN, T::SPIRAL, "picture_spiral,picture_spiral-1"), p(B::SHAPE, T::ARC, "picture_shape_arc")},
        {p(B::SHAPE, T::CONCENTRIC_CIRCLES, "picture_pencil_circle_concentric"),
         p(B::SHAPE, T::INTERSECTED_CIRCLES, "picture_circles_intersection"),
         p(B::SHAPE, T::DOTTED_LINES, "picture_line_dotted"),
         p(B::SHAPE, T::PERSPECTIVE_LINES, "picture_lines_perspective")},
        {p(B::SHAPE, T::PERSON, "picture_people_face_people"), p(B::SHAPE, T::GROUP, "picture_circles_grid"),
         p(B::SHAPE, T::PARALLEL_LINES, "picture_line_paralell"),
         p(B::SHAPE, T::PERPENDICULAR_LINES, "picture_perpendicular")},
    };
}

// CreateButtons passes the result through FileName before loading, so the perspective icon ends up
// under its "depth" name.
std::string K5_MVL_VPR::GetButtonIconName(VisualRecognitionType type) {
    switch (type) {
        case T::TRIANGLE: return "icon_shape_pattern_triangle";
        case T::SQUARE: return "icon_shape_pattern_rectangle";
        case T::CIRCLE: return "icon_shape_pattern_circle";
        case T::STAR: return "icon_shape_pattern_star";
        case T::ZIGZAG: return "icon_shape_pattern_line_zigzag";
        case T::WAVES: return "icon_shape_pattern_line_wave";
        case T::SPIRAL: return "icon_shape_pattern_spiral";
        case T::ARC: return "icon_shape_pattern_arc";
        case T::CONCENTRIC_CIRCLES: return "icon_shape_pattern_circle_concentric";
        case T::INTERSECTED_CIRCLES: return "icon_shape_pattern_circle_intersection";
        case T::DOTTED_LINES: return "icon_shape_pattern_line_dotted";
        case T::PERSPECTIVE_LINES: return "icon_shape_pattern_line_perspective_3";
        case T::PARALLEL_LINES: return "icon_shape_pattern_line_paralell";
        case T::PERPENDICULAR_LINES: return "icon_shape_pattern_line_perpendicular";
        case T::PERSON: return "icon_shape_pattern_people";
        case T::GROUP: return "icon_shape_pattern_group";
    }
    return "";
}

void K5_MVL_VPR::Awake() {
    LearningActivity::Awake();
    audioSource = GetComponent<engine::AudioSource>();
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
}

// Exact matches only; other names come back unchanged. The first case is met through the clips:
// PERSPECTIVE_LINES is lower-cased to "perspective_lines" and loaded as "depth_lines". The other
// two are a picture and a button icon.
std::string K5_MVL_VPR::FileName(const std::string& name) {
    // The railway-track lines' files are named for their depth.
    if (name == "perspective_lines") return "depth_lines";
    if (name == "picture_lines_perspective") return "picture_lines_depth";
    if (name == "icon_shape_pattern_line_perspective_3") return "icon_shape_pattern_line_depth_3";
    return name;
}

// Depends on vfs, which Start sets, so clips can't be fetched from Awake.
engine::AudioClipPtr K5_MVL_VPR::Clip(const std::string& name) { return vfs.Get<engine::AudioClip>(FileName(name)); }

void K5_MVL_VPR::Start() {
    LearningActivity::Start();
    const std::string lang = LangName();
    // The locator must be ready before anything below: the draw of the first picture and each Clip
    // call load through it. With a bundle manager the paths are relative to the bundle, otherwise
    // they are the loose asset folders. The language folder is part of both.
    if (ABManager::instance) {
        vfs = VFS("/" + lang + "/", "/");
        vfs.useAB = true;
    } else {
        vfs = VFS("AssetBundle/K5_MVL_VPR/", "AssetBundle/Sounds/Background Sound/", "AssetBundle/UI/K5_MVL_VPR/", "",
                  "AssetBundle/Shapes/Sounds/" + lang + "/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/");
    }
    // The first picture is drawn before the intro, so it can be seen while the companion is still
    // explaining the game.
    PrepareOptionsToPlay();
    ActivityManager* host = ActivityManager::instance;
    // One step per right answer: 3 repeats on 4 levels make 12. SetNewOption asks the bar whether
    // it is full, so this total decides when the game ends and has to agree with the number of
    // levels in the table.
    if (host && host->bar) host->bar->SetInfo(timesToRepeatLevels * 4, false);
    if (host) {
        host->LoadInfoIntelligenceSimulate(INFO_INTELLIGENCE_SIMULATE, false);
        host->InitAttemps(INFO_INTELLIGENCE_SIMULATE, false);
    }
    // The order must match the INTRO, QUESTION_1 and QUESTION_2 index constants, by which the
    // routines pick from this list.
    instructionsCompanion = {Clip(INTRO_CLIP), Clip(QUESTION_1_CLIP), Clip(QUESTION_2_CLIP)};
    if (host) {
        host->PrepareCongratsCompanion();
        host->PlayTimer();
    }
    StartCoroutine(PlayIntro());
    // The button is wired here but stays faded out until SetNewOption finds the bar full. Pressing
    // it opens the finish view and fades the button away.
    if (nextButton)
        nextButton->onClick.AddListener([this] {
            engine::Debug::Log("FINISH ACTIVITY");
            if (ActivityManager::instance) ActivityManager::instance->DisplayFinishView();
            if (nextButtonFading) nextButtonFading->FadeOutGroup();
        });
    if (audioSource) {
        audioSource->clip = Clip(MUSIC);
        audioSource->loop = true;
        // The music starts only when its clip was found; the game runs on without it.
        if (audioSource->clip) audioSource->Play();
    }
}

engine::Routine K5_MVL_VPR::PlayIntro() {
    co_await engine::Wait::Frame();
    // The size check lets a short list of clips pass as "no clip", and the banner text is still
    // shown, since the text is looked up by the clip's name and not taken from the clip.
    const engine::AudioClipPtr intro =
        instructionsCompanion.size() > INTRO_CLIP_INDEX ? instructionsCompanion[INTRO_CLIP_INDEX] : nullptr;
    ShowCompanionBanner(intro, DataManager::GetTextActivities(INTRO_CLIP), 0.0f);
    // The question waits for the whole intro and one second more, so the two voices don't overlap.
    co_await engine::Wait::Seconds(Length(intro) + 1.0f);
    StartCoroutine(PlayQuestion());
}

void K5_MVL_VPR::ShowCompanionBanner(const engine::AudioClipPtr& clip, const std::string& text, float duration) {
    SayOnTopBanner(clip, text, duration);
}

// Draws a picture of the current level that hasn't been asked yet, makes it currentOption and
// starts showing it. A level outside the table leaves everything as it was. The question and the
// buttons both read currentOption, so this has to run before PlayQuestion.
void K5_MVL_VPR::PrepareOptionsToPlay() {
    engine::Debug::Log(">> PrepareOptionToDisplay()");
    if (level < 0 || level >= static_cast<int>(optionsByLevel.size())) return;
    std::vector<VisualRecognitionPicture>& pictures = optionsByLevel[level];
    // A level with every picture asked would be drawn from for ever.
    if (std::all_of(pictures.begin(), pictures.end(), [](const auto& p) { return p.played; })) {
        engine::Debug::LogError("<K5_MVL_VPR> every picture of level " + std::to_string(level) + " was asked");
        return;
    }
    VisualRecognitionPicture* chosen = nullptr;
    // Draws again until an unasked picture comes up. The check above guarantees there is one. With
    // three questions on a level of four pictures, two are still free at the third draw, so about
    // half the tries hit.
    while (!chosen) {
        VisualRecognitionPicture& p = pictures[engine::Random::Range(0, static_cast<int>(pictures.size()))];
        if (!p.played) chosen = &p;
    }
    // The mark is set on the table's entry, not on a copy, because the table is what later draws
    // look at.
    chosen->played = true;
    currentOption = *chosen;
    const std::vector<std::string> names = Names(currentOption.pictureName);
    // A picture with several sprites shows one of them at random: SPIRAL has two names, so the
    // range is 0 to 1.
    currentPictureName = names.empty() ? "" : names[engine::Random::Range(0, static_cast<int>(names.size()))];
    // Only one fade may run. The image one fade brings in is the image the next one takes out, so
    // two together would push its alpha in opposite directions.
    if (crossFade.IsRunning()) StopCoroutine(crossFade);
    crossFade = StartCoroutine(ShowPicture(currentPictureName));
}

// Puts the named sprite on show, cross-fading from the picture before it. The name is taken by
// value because the routine goes on after its caller has returned and currentPictureName may have
// changed by then.
engine::Routine K5_MVL_VPR::ShowPicture(std::string name) {
    const engine::SpritePtr sprite = vfs.Get<engine::Sprite>(FileName(name));
    if (!pictureHolderImage) co_return;
    // There is nothing to fade from yet, so the first sprite goes straight into the scene's own
    // image.
    if (firstPicture) {
        firstPicture = false;
        pictureHolderImage->sprite = sprite;
        co_return;
    }
    Ref<engine::Image> old = pictureHolderImage;
    // Cloning the old image under the same parent gives the new one the same layout and settings;
    // only the sprite and the alpha differ.
    engine::GameObject* copyObject = engine::Object::Instantiate(old->gameObject(), old->transform()->parent());
    copyObject->name = "Image";
    Ref<engine::Image> copy = copyObject->GetComponent<engine::Image>();
    if (!copy) co_return;
    copy->sprite = sprite;
    SetAlpha(copy.get(), 0.0f);
    // The holder moves to the copy before the fade starts, so the next question fades out this
    // picture and not the one about to be destroyed.
    pictureHolderImage = copy;
    float t = 0.0f;
    while (copy && t < 1.0f) {
        // Grows by the frame time over one second and is capped at 1. At t = 0.25 the new picture
        // has alpha 0.25 and the old one 0.75. The loop leaves at 1 without another wait, so the
        // old object goes in the same frame the new one becomes opaque.
        t = std::min(1.0f, t + engine::Time::deltaTime() / 1.0f);
        SetAlpha(copy.get(), t);
        if (old) SetAlpha(old.get(), 1.0f - t);
        if (t >= 1.0f) break;
        co_await engine::Wait::Frame();
    }
    if (old) engine::Destroy(old->gameObject());
}

engine::Routine K5_MVL_VPR::PlayQuestion() {
    co_await engine::Wait::Frame();
    // The base type picks the question: PATTERN asks "which pattern", SHAPE "which shape". The
    // clip and the text must come from the same choice.
    const bool pattern = currentOption.typeBase == B::PATTERN;
    const size_t index = pattern ? QUESTION_2_CLIP_INDEX : QUESTION_1_CLIP_INDEX;
    const engine::AudioClipPtr clip = instructionsCompanion.size() > index ? instructionsCompanion[index] : nullptr;
    // The banner stays three seconds longer than the voice, while the buttons appear as soon as
    // the voice ends. The text can thus still be read as the child looks for the answer.
    ShowCompanionBanner(clip, DataManager::GetTextActivities(pattern ? QUESTION_2_CLIP : QUESTION_1_CLIP),
                        Length(clip) + 3.0f);
    co_await engine::Wait::Seconds(Length(clip));
    CreateButtons();
}

// Must offer as many buttons as CreateButtons makes options: 3 on level 0, 4 on level 1 and 6 from
// level 2 on.
FadingUI* K5_MVL_VPR::ButtonGroup() const {
    switch (level) {
        case 0: return threeButtonsValues.get();
        case 1: return fourButtonsValues.get();
        default: return sixButtonsValues.get();
    }
}

// Walks the direct children without looking at whether they are active. That matters because
// CreateButtons has to reach buttons it switched off for an earlier question.
std::vector<ClickUI*> K5_MVL_VPR::ButtonsOf(const FadingUI* group) {
    std::vector<ClickUI*> out;
    if (!group) return out;
    engine::Transform* t = group->transform();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* c = t->GetChild(i)->gameObject()->GetComponent<ClickUI>()) out.push_back(c);
    return out;
}

// Draws a level, then a picture in it, and keeps the picture if its type is new. The played mark
// is ignored, so a picture already asked can still serve as a wrong option. The result may be
// shorter than `quantity` when the tries run out.
std::vector<VisualRecognitionPicture> K5_MVL_VPR::GetRandomPictures(
    int quantity, const std::vector<VisualRecognitionPicture>& toExcludeList,
    const VisualRecognitionPicture& toExcludeItem) {
    std::vector<VisualRecognitionPicture> out;
    auto among = [](const std::vector<VisualRecognitionPicture>& list, const VisualRecognitionPicture& p) {
        return std::any_of(list.begin(), list.end(), [&](const auto& q) { return q.type == p.type; });
    };
    // Few pictures to draw from would make the draw endless: it stops after enough tries.
    for (int tries = 0; static_cast<int>(out.size()) < quantity && tries < 1000; ++tries) {
        if (optionsByLevel.empty()) break;
        const auto& pictures = optionsByLevel[engine::Random::Range(0, static_cast<int>(optionsByLevel.size()))];
        if (pictures.empty()) continue;
        const VisualRecognitionPicture& p = pictures[engine::Random::Range(0, static_cast<int>(pictures.size()))];
        if (among(toExcludeList, p) || among(out, p) || p.type == toExcludeItem.type) continue;
        out.push_back(p);
    }
    return out;
}

// Fills the button group with the right answer and its distractors: 1 + 2 on level 0, 1 + 3 on
// level 1 and 1 + 3 + 2 from level 2 on. The distractors come from the same level first.
void K5_MVL_VPR::CreateButtons() {
    if (level < 0 || level >= static_cast<int>(optionsByLevel.size())) return;
    std::vector<VisualRecognitionPicture> distractors;
    for (const auto& p : optionsByLevel[level])
        if (p.type != currentOption.type) distractors.push_back(p);
    // The order after this call decides which distractors survive the cut: on level 0 two of the
    // level's three others are kept.
    ActivityManager::DisorderOptions(distractors);
    const size_t keep = level == 0 ? 2 : 3;
    distractors.resize(std::min(distractors.size(), keep));
    if (level >= 2) {
        // The three kept above are already all the other types of the level, and both they and the
        // answer are excluded, so the two extra ones come from other levels.
        const auto more = GetRandomPictures(2, distractors, currentOption);
        distractors.insert(distractors.end(), more.begin(), more.end());
    }
    // The answer is put in by itself, so the cut above can't lose it. The second reordering then
    // settles which button it lands on.
    std::vector<VisualRecognitionPicture> options{currentOption};
    options.insert(options.end(), distractors.begin(), distractors.end());
    ActivityManager::DisorderOptions(options);

    FadingUI* group = ButtonGroup();
    if (!group) {
        engine::Debug::LogError("<K5_MVL_VPR> no button group for level " + std::to_string(level));
        return;
    }
    // Opens the question again. Since the right press of the last question, presses have been
    // ignored.
    answered = false;
    // DisableButtons left the group inactive, so it is activated before its fade starts, and the
    // check mark of the last question is hidden first.
    group->gameObject()->SetActive(true);
    if (checkmark) checkmark->AlphaZero();
    group->FadeInGroup();
    const std::vector<ClickUI*> buttons = ButtonsOf(group);
    for (size_t k = 0; k < buttons.size(); ++k) {
        ClickUI* button = buttons[k];
        // Buttons beyond the options are hidden; the loop switches them on again when a later
        // question has an option for them.
        if (k >= options.size()) {
            button->gameObject()->SetActive(false);
            continue;
        }
        const VisualRecognitionPicture& option = options[k];
        button->gameObject()->SetActive(true);
        button->buttonId = VisualRecognitionTypeName(option.type);
        if (button->image) button->image->sprite = vfs.Get<engine::Sprite>(FileName(GetButtonIconName(option.type)));
        if (option.type == currentOption.type) {
            button->actionOnClick = [this](ClickUI* c) { CorrectAnswer(c); };
            // The check mark is laid over the right button now, still transparent. RightRoutine
            // then only has to fade it in.
            if (checkmark) StretchOver(checkmark.get(), button);
        } else {
            button->actionOnClick = [this](ClickUI* c) { WrongAnswer(c); };
        }
        button->audioClip = Clip(engine::Ascii::ToLower(VisualRecognitionTypeName(option.type)));
        // The buttons are reused from question to question, and CorrectAnswer turned this flag off
        // on the one pressed.
        if (auto* rounded = button->GetComponent<engine::RoundedImage>()) rounded->raycastTarget = true;
    }
}

void K5_MVL_VPR::CorrectAnswer(ClickUI* button) {
    if (answered || !button) return;
    // Set before anything else, so a second press, right or wrong, during the closing sounds can't
    // score again or start another routine.
    answered = true;
    if (auto* rounded = button->GetComponent<engine::RoundedImage>()) rounded->raycastTarget = false;
    ActivityManager* host = ActivityManager::instance;
    // The bar moves at once, before the routine starts, so SetNewOption already sees this answer
    // when it asks whether the bar is full.
    if (host && host->bar) host->bar->Increase();
    const std::string type = VisualRecognitionTypeName(currentOption.type);
    engine::Debug::Log(" - CorrectAnswer " + currentOption.acchievementId + " " + type);
    if (host) {
        host->SetOptionInCard(true, currentOption.acchievementId, type, false);
        host->AddAttempt(currentOption.acchievementId, type, true);
    }
    // Handed over as a Ref because the routine waits several times and checks that the button
    // still exists before using it.
    StartCoroutine(RightRoutine(Ref<ClickUI>(button)));
}

// Closes a solved question in a fixed order: success sound with the check mark, the name of the
// shape, the praise, then the next question. The level is raised in here, before SetNewOption
// draws from it.
engine::Routine K5_MVL_VPR::RightRoutine(Ref<ClickUI> button) {
    const float success = AudioManager::instance ? AudioManager::instance->PlaySuccessSound() : 0.0f;
    if (checkmark) {
        checkmark->milliseconds = 250.0f;
        checkmark->FadeIn();
    }
    co_await engine::Wait::Seconds(success);
    const engine::AudioClipPtr name = button ? button->audioClip : nullptr;
    Play(name);
    currentLevelRepeats += 1;
    // With three repeats, the third right answer on a level resets the count and moves on. After
    // the last level this leaves level at 4, one past the table, which is why the draw checks its
    // range.
    if (currentLevelRepeats >= timesToRepeatLevels) {
        currentLevelRepeats = 0;
        level += 1;
        engine::Debug::Log("LEVEL UP");
    }
    // Runs beside this routine and needs one second. The name clip and the one-second wait below
    // cover it, so the old group is inactive before the next buttons are made.
    StartCoroutine(DisableButtons());
    co_await engine::Wait::Seconds(Length(name));
    PlayCongratsSound();
    co_await engine::Wait::Seconds(1.0f);
    SetNewOption();
}

// Leaves `answered` alone, so the child can try again, and each wrong press counts as an attempt.
// It is recorded under the type that was asked for, not the one pressed.
void K5_MVL_VPR::WrongAnswer(ClickUI* button) {
    if (answered || !button) return;
    if (errormark) StretchOver(errormark.get(), button);
    const std::string type = VisualRecognitionTypeName(currentOption.type);
    engine::Debug::Log(" - WrongAnswer " + currentOption.acchievementId + " " + type);
    if (ActivityManager* host = ActivityManager::instance) {
        host->SetOptionInCard(false, currentOption.acchievementId, type, false);
        host->AddAttempt(currentOption.acchievementId, type, false);
    }
    StartCoroutine(WrongRoutine(Ref<ClickUI>(button)));
}

engine::Routine K5_MVL_VPR::WrongRoutine(Ref<ClickUI> button) {
    const float wrong = AudioManager::instance ? AudioManager::instance->PlayWrongSound() : 0.0f;
    if (errormark) {
        // The unit is milliseconds, so the mark appears practically at once; it then takes half a
        // second to fade away.
        errormark->milliseconds = 0.05f;
        errormark->FadeIn();
    }
    co_await engine::Wait::Seconds(0.05f);
    if (errormark) {
        errormark->milliseconds = 500.0f;
        errormark->FadeOut();
    }
    // The 0.05 s already waited is taken off the sound: for a sound of 0.8 s, 0.75 s remain. Then
    // the name of the pressed shape is spoken. A shorter sound gives zero, not a negative wait.
    co_await engine::Wait::Seconds(std::max(0.0f, wrong - 0.05f));
    if (button) Play(button->audioClip);
}

// Goes through all three groups instead of asking ButtonGroup, because RightRoutine may have
// raised the level already and ButtonGroup would then name the next level's group.
engine::Routine K5_MVL_VPR::DisableButtons() {
    const std::array<Ref<FadingUI>, 3> groups{threeButtonsValues, fourButtonsValues, sixButtonsValues};
    for (const auto& g : groups)
        if (g && g->gameObject()->activeSelf()) g->FadeOutGroup();
    // Gives the fade time to finish; switching the groups off at once would cut it short.
    co_await engine::Wait::Seconds(1.0f);
    for (const auto& g : groups)
        if (g) g->gameObject()->SetActive(false);
}

// Either asks another question or, when the bar is full, offers the Next button. Without a host or
// a bar the game never counts as full.
void K5_MVL_VPR::SetNewOption() {
    engine::Debug::Log("Setting new option");
    ActivityManager* host = ActivityManager::instance;
    const bool full = host && host->bar && host->bar->Finish();
    if (!full) {
        PrepareOptionsToPlay();
        StartCoroutine(PlayQuestion());
    }
    if (full) {
        if (nextButtonFading) nextButtonFading->FadeInGroup();
    } else {
        indexOpt += 1;
        engine::Debug::Log("CONTINUE");
    }
}

void K5_MVL_VPR::PlayCongratsSound() {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    // The host moves to its next praise first; the clip is read from its source afterwards.
    host->NextCongrat();
    if (host->audioCompanion) Play(host->audioCompanion->clip);
}

void K5_MVL_VPR::ShowNextButton() {
    if (nextButtonFading) nextButtonFading->FadeInGroup();
}

}  // namespace vandoria
