/*
 * Plays the opening of the stamped passport page. Start measures the laid-out parts and writes the
 * child's data, SetBookMode fills one of the two covers and starts OpenPassport, and that
 * coroutine moves the booklet frame by frame through rise, settle, cover, page and stamp. The
 * stages share the header's tables of scales, rotations and pivots, and the margins, shadow ratios
 * and glow positions that Start stores.
 */
#include "rewards/passport/UIPassportConsumed.h"

#include "engine/core/Debug.h"
#include "engine/platform/ShortDate.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"

#include "activity/host/ActivityManager.h"
#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "util/math/LerpUtils.h"
#include "util/text/UnicodeText.h"
#include "world/manager/WorldManager.h"

namespace vandoria {

ENGINE_COPYABLE(UIPassportConsumed);

using engine::Color;
using engine::Mathf;
using engine::Quaternion;
using engine::Time;
using engine::Vector2;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

// The clamp lets callers pass a running clock that has gone past 1 on a long frame; the turn then
// rests at b.
Quaternion Turn(const Quaternion& a, const Quaternion& b, float t) {
    return Quaternion::Slerp(a, b, Mathf::Clamp01(t));
}

}  // namespace

void UIPassportConsumed::Awake() {
    if (!WorldManager::instance) return;
    if (auto* climate = FindWorldLink<ClimateLink>()) climate->SetInitialRenderSettings();
}

// Stores the designed layout before changing it: the shadow's ratio and the glow's position are
// read first and only then set to their starting values. OpenPassport animates back to these
// stored values, so reversing the order would lose its targets.
void UIPassportConsumed::Start() {
    if (approvedSeal) approvedCG = approvedSeal->gameObject()->GetComponent<engine::CanvasGroup>();
    if (shadow) {
        shadowImg = shadow->gameObject()->GetComponent<engine::Image>();
        shadowARF = shadow->gameObject()->GetComponent<engine::AspectRatioFitter>();
    }
    aSrc = gameObject()->GetComponent<engine::AudioSource>();
    if (leftPages) {
        // A left page 400 wide gives a margin of 51.8 (400 x 0.1295) and a middle of 200; the page
        // turn uses both to place the page.
        pageMargin = leftPages->rect().width * pivots[1].x;
        middlePage = leftPages->rect().width / 2.0f;
    }
    if (shadowARF) {
        shadowSizes = {shadowARF->aspectRatio(), 1.5f * shadowARF->aspectRatio()};
        SetShadowRatio(0.0f);
    }
    if (bgGlow) {
        bgGlowPositions = {Vector3(0, 0, 40), bgGlow->localPosition};
        bgGlow->localScale = Vector3::zero();
        bgGlow->localPosition = bgGlowPositions[0];
    }
    SetValuesCurrentChild();
    // Only the width is scaled: an aspect of 0.5 gives an x scale of 2. The test on the aspect
    // avoids a division by zero.
    if (background && cam && cam->aspect() > 0.0f) background->localScale = Vector3(1.0f / cam->aspect(), 1, 1);
}

void UIPassportConsumed::OnDestroy() { engine::Debug::Log("<passport> >> UIPassportConsumed - removed"); }

void UIPassportConsumed::SetShadowRatio(float ratio) {
    if (shadowARF) shadowARF->SetAspectRatio(ratio);
}

// Age 5 gives "5yrs." in English, without a space, and "5 años" otherwise.
std::string UIPassportConsumed::AgeLine(int age, bool english) {
    return std::to_string(age) + (english ? "yrs." : " años");
}

// Without a current child the avatar, name and age keep what they had, while the date and the
// labels are still written.
void UIPassportConsumed::SetValuesCurrentChild() {
    engine::Debug::Log("<passport> >> UIPassportConsumed - SetValues()");
    // In school mode the playing child is the current student.
    if (const ZukaChild* child = ChildrenManager::CurrentChild()) {
        // The stored colour has no alpha part, so "ff" is added to make it opaque.
        if (avatar) avatar->color = ViewManager::GetColorByHexadecimal(child->colorAvatar + "ff");
        if (nameVal) nameVal->text = child->GetFirtsName();
        if (birthdayVal) birthdayVal->text = AgeLine(child->age, DataManager::lang == LANGUAGE::EN);
    }
    const std::string lang(LanguageName(DataManager::lang));
    if (dateVal) dateVal->text = engine::ShortDate::Format(engine::ShortDate::Today(), lang);
    auto upper = [](const char* key) { return UnicodeText::ToUpper(DataManager::GetTextUI(key)); };
    if (nameLbl) nameLbl->text = upper("ui_name");
    if (birthdayLbl) birthdayLbl->text = upper("ui_birthday");
    if (typeVal) typeVal->text = upper("ui_departure");
    if (approvedVal) approvedVal->text = upper("ui_approved");
}

// Exactly one cover object is active afterwards. For a story, info.slugAct is the story's id and
// names the cover file. The animation starts last, once the chosen cover has been filled.
void UIPassportConsumed::SetBookMode(const PassportHandlerInfo& info, bool activity) {
    if (activityVal) activityVal->text = ViewManager::GetNameIntelligence(info.slugInte);
    if (coverActivity) coverActivity->SetActive(activity);
    if (coverStory) coverStory->SetActive(!activity);
    if (activity) {
        if (infoCoverActivity) {
            infoCoverActivity->SetIconActivity(ActivityManager::GetIconInActivityManager(info.slugAct));
            infoCoverActivity->ShowUnlockedStars(info.numStars, info.slugAct);
            infoCoverActivity->SetColorCoverByIntelligence(info.slugInte);
        }
    } else if (infoCoverStory) {
        infoCoverStory->SetIconIntelligence(info.slugInte);
        if (infoCoverStory->nameIntelligence)
            infoCoverStory->nameIntelligence->text = ViewManager::GetNameIntelligence(info.slugInte);
        infoCoverStory->ShowUnlockedStars(info.numStars, info.slugAct);
        infoCoverStory->SetColorCoverByIntelligence(info.slugInte);
        infoCoverStory->SetIconActivity(info.slugAct);
    }
    StartCoroutine(OpenPassport());
}

engine::Routine UIPassportConsumed::OpenPassport() {
    // 1. Rise: from below the screen to the upper middle, half straightened and grown.
    if (passportBook) passportBook->localRotation = rotations[0];
    // Two clocks run here: t drives the one-second rise, and s advances at half that speed, so it
    // is near 0.5 when the rise ends. The settle stage carries on from that s, which keeps the
    // turn and growth free of a jump.
    float t = 0.0f, s = 0.0f;
    while (t < 1.0f) {
        t += Time::deltaTime() / 1.0f;
        s += Time::deltaTime() / 2.0f;
        const float e = LerpUtils::EaseOut(Mathf::Clamp01(t));
        if (passportBook) {
            passportBook->SetAnchors(Vector2::Lerp(anchorMin[0], anchorMin[1], e),
                                     Vector2::Lerp(anchorMax[0], anchorMax[1], e));
            passportBook->localScale = Vector3::Lerp(scales[0], scales[1], s);
            passportBook->localRotation = Turn(rotations[0], rotations[1], s);
        }
        if (e > 0.6f) {
            // The shadow appears in the last 40 percent of the eased rise: e = 0.8 gives k = 0.5,
            // half its ratio and half its opacity.
            const float k = Mathf::Clamp01((e - 0.6f) / 0.4f);
            SetShadowRatio(k * shadowSizes[0]);
            if (shadowImg) shadowImg->color = Color::Lerp(colors[0], colors[1], k);
        }
        if (e > 0.95f && bgGlow) {
            // The glow starts at about a third of its size, because e = 0.95 already gives (0.95 -
            // 0.925) / 0.075 = 0.33.
            const float g = Mathf::Clamp01((e - 0.925f) / 0.075f);
            bgGlow->localScale = Vector3::Lerp(Vector3::zero(), scales[2], g);
            bgGlow->localPosition = Vector3::Lerp(bgGlowPositions[0], bgGlowPositions[1], g);
        }
        co_await Wait::Frame();
    }
    // 2. Settle: the other half of the straightening and growth.
    t = 0.0f;
    while (t < 1.0f) {
        t += Time::deltaTime() / 0.5f;
        s += Time::deltaTime();
        if (passportBook) {
            passportBook->localRotation = Turn(rotations[0], rotations[1], s);
            passportBook->localScale = Vector3::Lerp(scales[0], scales[1], s);
        }
        co_await Wait::Frame();
    }
    // 3. Cover: hinged on its left edge, it opens to almost 90 degrees.
    if (cover) {
        const float width = cover->rect().width;
        cover->SetPivot(pivots[1]);
        // Moving the pivot from the centre to 0.1295 would shift the cover sideways. This offset
        // cancels that for a centred cover: at width 400 it is 51.8 - 200 = -148.2.
        cover->SetAnchoredPosition(Vector2(width * pivots[1].x - width / 2.0f, 0.0f));
    }
    t = 0.0f;
    while (t < 0.9f) {
        t += Time::deltaTime() / 0.5f;
        // Eased on the clamped time: past 1 the ease falls back, and a long last frame would
        // leave the cover or page turned back.
        if (cover) cover->localRotation = Turn(rotations[1], rotations[2], LerpUtils::EaseOut(Mathf::Clamp01(t)));
        co_await Wait::Frame();
    }
    // 4. Pages: the cover goes, the left page turns over, the booklet shrinks back.
    t = 0.0f;
    while (t < 1.0f) {
        // Tested before t advances, so the cover is still there on the first pass and goes on a
        // later one, when the left page has taken over the turn from 90 degrees.
        if (cover && cover->gameObject()->activeSelf() && t > 0.02f) cover->gameObject()->SetActive(false);
        t += Time::deltaTime() / 0.5f;
        const float c = LerpUtils::EaseOut(Mathf::Clamp01(t));
        for (const auto& half : {leftPages, rightPages})
            if (half) half->SetPivot(Vector2::Lerp(pivots[0], pivots[1], c));
        if (leftPages) {
            leftPages->localRotation = Turn(rotations[2], rotations[3], c);
            // Reads the pivot set just above, so it must follow it. At width 400 the page slides
            // from 51.8 - 200 = -148.2 with the pivot at 0.5 to 51.8 - 51.8 = 0 with the pivot at
            // 0.1295.
            leftPages->SetAnchoredPosition(Vector2(pageMargin + middlePage * leftPages->pivot().x * -2.0f, 0.0f));
        }
        if (passportBook) passportBook->localScale = Vector3::Lerp(scales[1], scales[0], c);
        SetShadowRatio(Mathf::Lerp(shadowSizes[0], shadowSizes[1], c));
        if (bgGlow) bgGlow->localScale = Vector3::Lerp(scales[2], scales[3], Mathf::Clamp01(t));
        co_await Wait::Frame();
    }
    // 5. Stamp.
    if (aSrc && stampClip) {
        // The sound starts together with the quarter-second stamp, in which the seal shrinks from
        // 1.25 to 1 while it fades in. Without a source or clip the seal is stamped silently.
        aSrc->clip = stampClip;
        aSrc->Play();
    }
    t = 0.0f;
    while (t < 1.0f) {
        t += Time::deltaTime() / 0.25f;
        const float c = Mathf::Clamp01(LerpUtils::EaseIn(t));
        if (approvedSeal) approvedSeal->localScale = Vector3::Lerp(scales[1], scales[0], c);
        if (approvedCG) approvedCG->alpha = c;
        co_await Wait::Frame();
    }
    engine::Debug::Log("<passport> >> UIPassportConsumed - stamped");
}

}  // namespace vandoria
