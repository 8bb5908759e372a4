// The letter-monster game's table: the monster, the cookies, drops and feeding, attempts.
#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/AudioManager.h"
#include "core/data/DataManager.h"
#include "core/text/ArabChars.h"
#include "games/letters/PK3_LLV_MAC/PK3_LLV_MAC.h"
#include "ui/banner/UICompanionMessage.h"
#include "ui/helpers/StringUtils.h"
#include "util/math/LerpUtils.h"
#include "util/scene/RotateObject.h"
#include "util/scene/SceneUtils.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

using engine::AudioClipPtr;
using engine::Debug;
using engine::GameObject;
using engine::Mathf;
using engine::Quaternion;
using engine::Random;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {
// Null when no activity host exists, so callers test the result before using it.
ActivityManager* Host() { return ActivityManager::instance; }
ActivityBar* Bar() { return Host() ? Host()->bar.get() : nullptr; }
bool Arabic() { return DataManager::lang == LANGUAGE::AR; }
// A missing clip counts as zero seconds, so waits built from it still work: a banner for a null
// clip lasts 0 + 3 seconds.
float Length(const AudioClipPtr& c) { return c ? c->length : 0.0f; }
// The argument true also finds a label whose object is inactive. Returns null for a null cookie or
// one without a text, and callers check for that.
engine::TextMesh* Label(Drag3DSimple* cookie) {
    return cookie ? cookie->gameObject()->GetComponentInChildren<engine::TextMesh>(true) : nullptr;
}
// Text without letter case equals its own upper form and so counts as upper case; empty text does
// not.
bool IsUpper(const std::string& text) { return !text.empty() && UnicodeText::ToUpper(text) == text; }
}  // namespace

// ---------------------------------------------------------------- set-up

void PK3_LLV_MAC::CreateMonsterOfCookies() {
    // Builds the monster under the world and looks up its parts by path. Each lookup may fail,
    // which leaves that reference empty, and the code that uses it later tests for null. Run this
    // before LoadResources, which gives the bubble sound its clip only if bubblesAudioSrc has been
    // found.
    engine::ObjectTemplatePtr prefab = vfs.Get<engine::ObjectTemplate>(MONSTER_PREFAB);
    if (!prefab) {
        Debug::LogError("CreateMonsterOfCookies : no monster " + std::string(MONSTER_PREFAB));
        return;
    }
    GameObject* monster = engine::ObjectTemplates::Instantiate(*prefab, world.get());
    if (!monster) return;
    Transform* t = monster->transform();
    t->localPosition = Vector3(0, -6.54f, 0);
    t->localRotation = Quaternion::Euler(0, 180, 0);
    t->localScale = Vector3(2.5f, 2.5f, 2.5f);
    monsterOfCookies = monster->GetComponent<MonsterOfCookies>();
    if (monsterOfCookies) monsterOfCookies->Init(vfs);
    auto find = [t](const std::string& path) { return t->Find(path); };
    insideMouthPosition = find("MouthInside");
    // The children are numbered from 1: index 0 takes "Particle System 1" and index 1 takes
    // "Particle System 2".
    for (size_t i = 0; i < 2; ++i)
        if (Transform* p = find("Color Bubble Particles/Particle System " + std::to_string(i + 1)))
            colorBubblesParticles[i] = p->gameObject()->GetComponent<ColorBubblesParticles>();
    if (Transform* c = find("Crumb Particles")) crumbParticles = c->gameObject()->GetComponent<ColorBubblesParticles>();
    if (Transform* b = find("Color Bubble Particles")) bubblesAudioSrc = b->gameObject()->GetComponent<engine::AudioSource>();
    letterHintButton = find(HINT_BUBBLE_PATH);
    if (letterHintButton) {
        hintButton = letterHintButton->gameObject()->GetComponent<ActionOnMouseEvents3D>();
        // The hint bubble starts at zero size, which hides it until ShowHintButton grows it.
        letterHintButton->localScale = Vector3(0, 0, 0);
    }
}

void PK3_LLV_MAC::LoadResources() {
    starSound = engine::LoadAudioClip("Sounds/Effects/ui_confirmation");
    for (engine::AudioSource* src : {star1AudioSrc.get(), star2AudioSrc.get(), star3AudioSrc.get()})
        if (src) src->clip = starSound;
    // Cleared first so that a second call does not append the same clips again.
    instructionsCompanion.clear();
    for (const char* key : {"lets_play_with_letter_sounds", "our_friend_likes_cookies_with_letters_that_sound",
                            "help_our_friend_to_find_the_cookies_with_the_sound"}) {
        AudioClipPtr clip = vfs.Get<engine::AudioClip>(key);
        if (!clip) Debug::LogWarning(std::string(CODE) + " NULL " + key);
        // A null clip is stored too, because the others are used by position: PlayIntro takes 0
        // and 1, StartLetter takes 2. Skipping a missing one would shift the rest.
        instructionsCompanion.push_back(clip);
    }
    const char* names[3] = {"Prefabs/phonetic_alphabet_cookie", "Prefabs/phonetic_alphabet_cookie_square",
                            "Prefabs/phonetic_alphabet_cookie_star"};
    for (size_t i = 0; i < 3; ++i) {
        cookiesPrefabs[i] = vfs.Get<engine::ObjectTemplate>(names[i]);
        // A missing shape is only logged. When CreateCookies draws that shape, the slot stays
        // without a cookie.
        if (!cookiesPrefabs[i]) Debug::LogError(std::string(CODE) + " no cookie " + names[i]);
    }
    bubblesFx = vfs.Get<engine::AudioClip>("Sound FX/bubbling_reverse");
    if (bubblesAudioSrc) bubblesAudioSrc->clip = bubblesFx;
    letterSelectedClip = vfs.Get<engine::AudioClip>("Sound FX/water_drop");
}

void PK3_LLV_MAC::InitBackgroundSound() {
    if (!audioSource) return;
    audioSource->clip = vfs.Get<engine::AudioClip>("Background Sound/background_music_game_cartoon_1");
    audioSource->loop = true;
    if (audioSource->clip) audioSource->Play();
}

// Restarts the source with the new clip, even if the same clip is already playing. With a null
// clip it returns before Stop, so the current sound plays on.
void PK3_LLV_MAC::PlayOn(engine::AudioSource* src, const AudioClipPtr& clip) {
    if (!src || !clip) return;
    src->Stop();
    src->clip = clip;
    src->Play();
}

// ---------------------------------------------------------------- banners

engine::Routine PK3_LLV_MAC::ShowCompanionBanner(AudioClipPtr clip, std::string message, float duration,
                                                 bool showInTop) {
    // The monster is turned down while the companion speaks and back up once the duration has
    // passed. The routine ends only then, so a caller that wants to go on earlier starts it as a
    // coroutine of its own and does its own waiting.
    if (monsterOfCookies) monsterOfCookies->SetSoftVolume();
    if (banner) {
        if (showInTop)
            banner->PutInTop();
        else
            banner->PutInBottom();
        // The text reaches the banner through this call; ShowMessage is given only the time.
        banner->SetDobleLineSize(message);
        banner->ShowMessage(duration);
    }
    if (AudioManager::instance) AudioManager::instance->PlayClip(clip);
    co_await Wait::Seconds(duration);
    if (ActivityManager* host = Host()) host->ShowButtonExit(false);
    if (monsterOfCookies) monsterOfCookies->SetNormalVolume();
}

engine::Routine PK3_LLV_MAC::PlayIntro() {
    // The clip's name doubles as the key of its text. Without a clip the key is empty and the
    // banner time is 3 seconds.
    auto show = [this](size_t i) {
        const AudioClipPtr clip = i < instructionsCompanion.size() ? instructionsCompanion[i] : nullptr;
        const std::string key = clip ? clip->name : "";
        return ShowCompanionBanner(clip, DataManager::GetTextActivities(key), Length(clip) + 3.0f, true);
    };
    StartCoroutine(show(0));
    const AudioClipPtr first = instructionsCompanion.empty() ? nullptr : instructionsCompanion[0];
    // The second message starts one second after the first clip ends. For a clip of 4 seconds,
    // that is at second 5, while the first banner's own time runs to second 7.
    co_await Wait::Seconds(Length(first) + 1.0f);
    StartCoroutine(show(1));
}

// ---------------------------------------------------------------- rounds

engine::Routine PK3_LLV_MAC::StartLetter() {
    // Does nothing while the letter menu is open.
    if (lettersMenuShown) co_return;
    // True only for the first round of a letter: later rounds of level 1 have cookiesEatenOnLevel
    // above 0, and they go straight to laying out the cookies.
    if (level == 1 && cookiesEatenOnLevel == 0) {
        const AudioClipPtr clip = instructionsCompanion.size() > 2 ? instructionsCompanion[2] : nullptr;
        StartCoroutine(ShowCompanionBanner(clip, DataManager::GetTextActivities(clip ? clip->name : ""),
                                           Length(clip) + 3.0f, true));
        // Waits for the spoken instruction to end, so that the letter's sound does not play over
        // it.
        co_await Wait::Seconds(Length(clip) + 0.25f);
        // Cleared so that the next call plays the letter without the pop of the hint button, which
        // has not been shown yet in this round. That call sets the flag again, so later plays do
        // pop it.
        startedLetter = false;
        PlayCurrentLetterPhoneticSound();
        if (ActivityBar* bar = Bar()) {
            bar->ResetAll();
            bar->SetInfo(ROUNDS_BY_LETTER, false);
            bar->Show();
        }
        if (ActivityManager* host = Host()) host->ShowButtonExit(false);
        ResetStars();
    }
    // Drops on the monster count again from here. The cookies and the hint then appear side by
    // side, as neither coroutine is waited for.
    monsterIsEating = false;
    StartCoroutine(CreateCookies());
    StartCoroutine(ShowHintButton());
}

// Resets the count together with the level, because cookiesEatenOnLevel belongs to one level only.
void PK3_LLV_MAC::NextLetterLevel() {
    ++level;
    cookiesEatenOnLevel = 0;
}

// Called after a round is over, with the eaten cookie already counted. It moves on in three steps:
// enough cookies end the level, a level past LEVELS_BY_LETTER ends the letter, and enough letters
// end the game. If only the round or the level ended, StartLetter runs again for the same letter.
void PK3_LLV_MAC::NextLetter(const std::string& letter) {
    // The copy is needed: AnimateMonsterEatingCookie passes letterSelected by reference, and the
    // assignment below would change the finished letter before the transition gets it.
    const std::string letterCompleted = letter;  // the caller may pass letterSelected itself
    bool letterDone = false;
    if (cookiesEatenOnLevel >= COOKIES_TO_EAT_BY_LEVEL) {
        NextLetterLevel();
        if (level > LEVELS_BY_LETTER) {
            ++playedLetters;
            auto it = std::find(options.begin(), options.end(), letterSelected);
            // Index of the letter after the current one; the modulo below wraps it. With 5 options
            // and the last one selected, i is 4 + 1 = 5 and 5 % 5 = 0, the first. A letter that is
            // not in the list also leads to the first.
            const size_t i = it == options.end() ? 0 : static_cast<size_t>(it - options.begin()) + 1;
            letterSelected = options.empty() ? "" : options[i % options.size()];
            level = 1;
            letterDone = true;
        }
    }
    // Tested before the transition, so after the last letter the finish view comes up directly and
    // no new round starts.
    if (playedLetters > LETTERS_TO_PLAY - 1) {
        if (ActivityManager* host = Host()) host->DisplayFinishView();
        return;
    }
    if (letterDone) {
        StartCoroutine(AnimateNextLetterTransition(letterCompleted));
        return;
    }
    // Stops the earlier run, so that two StartLetter routines cannot both lay out cookies.
    StopCoroutine(startLetterCrt);
    startLetterCrt = StartCoroutine(StartLetter());
}

// ---------------------------------------------------------------- cookies

void PK3_LLV_MAC::CalculateCookiesSpaceBounds() {
    // Fits the width of the cookie area to the screen. The point at 85 percent of the width is
    // turned into world space, at the camera's distance from the plane z = 0, and its distance
    // from x = 0 is doubled. This relies on the camera standing at x = 0. Example: with camera
    // size 5 on a 16:9 screen the half width is about 8.89, the point lies at 0.7 * 8.89 = 6.22,
    // and the area becomes about 12.4 wide.
    if (!cookiesSpace || !cam) return;
    const float w = static_cast<float>(engine::Screen::width());
    const Vector3 p = cam->ScreenToWorldPoint(Vector3(0.85f * w, 0, std::fabs(cam->transform()->position().z)));
    Vector3 s = cookiesSpace->localScale;
    s.x = std::fabs(2.0f * p.x);
    cookiesSpace->localScale = s;
}

// Treats the position of cookiesSpace as the centre and its scale as the full size, hence the
// halves. The z is that of the area itself; callers set their own depth.
Vector3 PK3_LLV_MAC::RandomPointInSpace() const {
    if (!cookiesSpace) return Vector3(0, 0, 0);
    const Vector3 c = cookiesSpace->position();
    const Vector3 s = cookiesSpace->localScale;
    return Vector3(Random::Range(c.x - s.x / 2, c.x + s.x / 2), Random::Range(c.y - s.y / 2, c.y + s.y / 2), c.z);
}

// Skips empty and destroyed slots. The result holds plain pointers, so use it at once and do not
// keep it across a wait.
std::vector<Drag3DSimple*> PK3_LLV_MAC::LiveCookies() const {
    std::vector<Drag3DSimple*> out;
    if (!cookies) return out;
    for (const auto& c : *cookies)
        if (c) out.push_back(c.get());
    return out;
}

// Lays out one round of cookies, one after another. It first decides the letters, then places
// them; if a cookie finds no room, the whole set is removed and the placing starts again with the
// same letters.
engine::Routine PK3_LLV_MAC::CreateCookies() {
    // From the second round on, cookies holds the previous set, and this second gives it time to
    // clear. The first round has nothing to wait for.
    if (cookies) co_await Wait::Seconds(1.0f);
    // Works on a copy, because NextLetter steps through options in its own order.
    std::vector<std::string> letters = options;
    ActivityManager::DisorderOptions(letters);
    // Also keeps i below COOKIES_PER_LEVEL when the cookie is stored in its slot.
    if (letters.size() > COOKIES_PER_LEVEL) letters.resize(COOKIES_PER_LEVEL);
    // The cut may have dropped the selected letter. It then replaces a random one, since a round
    // without it could not be won.
    if (std::find(letters.begin(), letters.end(), letterSelected) == letters.end() && !letters.empty())
        letters[static_cast<size_t>(Random::Range(0, static_cast<int>(letters.size())))] = letterSelected;
    int firstIndex = static_cast<int>(std::find(letters.begin(), letters.end(), letterSelected) - letters.begin());
    int secondIndex = -1;
    // Level 3 has two cookies with the selected letter. The draw repeats until it hits a slot with
    // another letter, so the first cookie is not simply chosen twice.
    if (level == 3 && letters.size() > 1) {
        do secondIndex = Random::Range(0, static_cast<int>(letters.size()));
        while (letters[static_cast<size_t>(secondIndex)] == letterSelected);
        letters[static_cast<size_t>(secondIndex)] = letterSelected;
        // The cookies are made in index order and the second copy takes its case and font from the
        // first, so firstIndex has to be the smaller. Drawn as 4 and 1, they become 1 and 4; both
        // slots hold the same letter, so swapping the indexes changes nothing else.
        if (secondIndex < firstIndex) std::swap(firstIndex, secondIndex);
    }
    const float areaZ = cookiesSpace ? cookiesSpace->position().z : 0.0f;
    bool firstUpper = true;
    std::string firstFont;
    for (;;) {
        // Measured again on each try: the screen may have turned since the last one.
        CalculateCookiesSpaceBounds();
        // Starts with a fresh set of empty slots, dropping any references to the previous round.
        cookies.emplace();
        bool laidOut = true;
        for (size_t i = 0; i < letters.size(); ++i) {
            Vector3 at;
            bool found = false;
            for (int draw = 0; draw < 49 && !found; ++draw) {
                at = RandomPointInSpace();
                found = true;
                // Only x and y are compared, because the cookies stand at another depth than the
                // drawn point.
                for (Drag3DSimple* other : LiveCookies()) {
                    const Vector3 o = other->transform()->position();
                    if (std::hypot(o.x - at.x, o.y - at.y) < COOKIES_MIN_DISTANCE) {
                        found = false;
                        break;
                    }
                }
            }
            if (!found) {
                // After 49 failed draws the set made so far is removed at once, and the outer loop
                // tries again after a short pause.
                DestroyCookiesInmediate(nullptr);
                Debug::LogWarning("Too much attemps to create the cookies");
                laidOut = false;
                break;
            }
            const engine::ObjectTemplatePtr& prefab = cookiesPrefabs[static_cast<size_t>(Random::Range(0, 3))];
            GameObject* cookie = prefab ? engine::ObjectTemplates::Instantiate(*prefab, world.get()) : nullptr;
            if (cookie) {
                const Quaternion rotation = cookie->transform()->localRotation;
                // 2.5 units in front of the area, towards the camera. GetEmptySpace uses the same
                // depth for cookies that go back.
                cookie->transform()->SetPosition(Vector3(at.x, at.y, areaZ - 2.5f));
                cookie->transform()->localRotation = rotation;
                cookie->transform()->localScale = Vector3(0, 0, 0);
                auto* drag = cookie->GetComponent<Drag3DSimple>();
                if (!drag) drag = cookie->AddComponent<Drag3DSimple>();
                // The cookie starts at zero size and cannot be dragged; ScaleUpCookie enables it
                // when it has reached full size.
                drag->SetEnabled(false);
                // The callbacks hold a checked reference instead of a bare this, so a tap after
                // the game object is gone does nothing.
                Ref<PK3_LLV_MAC> self(this);
                // Lifts the cookie one unit towards the camera while it is held and plays its
                // letter. The mouse-up handler adds the same unit back, so the two must stay equal
                // or the cookie would drift in depth with each drag.
                drag->actionOnMouseDown = [self](Drag3DSimple* d) {
                    if (!self || !d) return;
                    Vector3 p = d->transform()->position();
                    d->transform()->SetPosition(Vector3(p.x, p.y, p.z - 1));
                    if (AudioManager::instance) AudioManager::instance->PlayClip(self->GetPhonetic(self->OptionOfText(d->id)));
                };
                drag->actionOnMouseUp = [self](Drag3DSimple* d) {
                    if (!self || !d) return;
                    Vector3 p = d->transform()->position();
                    d->transform()->SetPosition(Vector3(p.x, p.y, p.z + 1));
                    self->ValidateIfCookieIsOnMonsterMouth(d);
                };
                engine::TextMesh* label = Label(drag);
                if (label) label->gameObject()->SetActive(false);
                // The text and the font.
                const std::string& letter = letters[i];
                const bool chosen = static_cast<int>(i) == firstIndex || static_cast<int>(i) == secondIndex;
                // Level 1 shows upper case, level 2 lower case, and level 3 overrides both choices
                // below. On levels 1 and 2 the first round uses the normal font and later rounds
                // the calligraphy one.
                bool upper = level == 1;
                std::string font = cookiesEatenOnLevel == 0 ? normalCookieFont : calligraphyCookieFont;
                if (level == 3) {
                    if (chosen && static_cast<int>(i) == secondIndex) {
                        // The second copy takes the opposite case and the other font. If the first
                        // is an upper-case letter in the normal font, the second is lower case in
                        // calligraphy, so level 3 always asks for both cases.
                        upper = !firstUpper;
                        font = firstFont == normalCookieFont ? calligraphyCookieFont : normalCookieFont;
                    } else {
                        upper = Random::Range(0, 2) == 0;
                        font = Random::Range(0, 2) == 0 ? normalCookieFont : calligraphyCookieFont;
                        if (static_cast<int>(i) == firstIndex) {
                            firstUpper = upper;
                            firstFont = font;
                        }
                    }
                }
                std::string text = upper ? UnicodeText::ToUpper(letter) : UnicodeText::ToLower(letter);
                // Arabic has no letter case, so the text made above is replaced by the character
                // for the letter's code.
                if (Arabic()) text = StringUtils::GetCharFromUnicode(letter);
                if (label) {
                    label->text = text;
                    label->fontName = font;
                }
                // The id is the text as shown, not the option. OptionOfText turns it back whenever
                // a sound or a comparison needs the option.
                drag->id = text;
                (*cookies)[i] = Ref<Drag3DSimple>(drag);
                StartCoroutine(ScaleUpCookie(Ref<Transform>(cookie->transform()), Ref<Drag3DSimple>(drag)));
                if (auto* spinner = cookie->GetComponentInChildren<RotateObject>())
                    spinner->speed = Random::Range(0, 2) == 0 ? 45.0f : -45.0f;
                if (label) label->gameObject()->SetActive(true);
            }
            // Spaces the cookies an eighth of a second apart, so they pop up one by one.
            co_await Wait::Seconds(0.125f);
        }
        if (laidOut) break;
        co_await Wait::Seconds(0.125f);
    }
}

// Finds a free spot for a cookie that is sent back. The dropped cookie is itself among the live
// ones, so the new spot is also away from where it was let go. If 50 draws find nothing free, the
// last point is used, which may be close to another cookie.
Vector3 PK3_LLV_MAC::GetEmptySpace() {
    Vector3 at;
    for (int draw = 0; draw < 50; ++draw) {
        at = RandomPointInSpace();
        bool free = true;
        for (Drag3DSimple* other : LiveCookies()) {
            const Vector3 o = other->transform()->position();
            if (std::hypot(o.x - at.x, o.y - at.y) < COOKIES_MIN_DISTANCE) {
                free = false;
                break;
            }
        }
        if (free) break;
    }
    at.z = (cookiesSpace ? cookiesSpace->position().z : 0.0f) - 2.5f;
    return at;
}

engine::Routine PK3_LLV_MAC::ScaleUpCookie(Ref<Transform> cookieTransform, Ref<Drag3DSimple> dragScr) {
    // t runs from 0 to 1 in an eighth of a second. The test for the end comes after the scale is
    // set, so the last step is drawn with t clamped to 1. The cookie may be destroyed during a
    // wait, hence the check on each pass.
    for (float t = 0;; t += engine::Time::deltaTime() / 0.125f) {
        if (!cookieTransform) co_return;
        const float s = COOKIE_SCALE * Mathf::Clamp01(LerpUtils::EaseOut(Mathf::Clamp01(t)));
        cookieTransform->localScale = Vector3(s, s, s);
        if (t >= 1) break;
        co_await Wait::Frame();
    }
    if (!cookieTransform) co_return;
    // Sets the exact size, whatever value the easing ended on.
    cookieTransform->localScale = Vector3(COOKIE_SCALE, COOKIE_SCALE, COOKIE_SCALE);
    if (dragScr) dragScr->SetEnabled(true);
}

engine::Routine PK3_LLV_MAC::ScaleDownCookie(Ref<Transform> cookieTransform) {
    // Takes half a second, which fits inside the second DestroyCookies waits before it removes the
    // objects.
    for (float t = 0;; t += engine::Time::deltaTime() / 0.5f) {
        if (!cookieTransform) co_return;
        const float s = COOKIE_SCALE * (1 - Mathf::Clamp01(LerpUtils::EaseIn(Mathf::Clamp01(t))));
        cookieTransform->localScale = Vector3(s, s, s);
        if (t >= 1) break;
        co_await Wait::Frame();
    }
}

// Clears the table except for the cookie being eaten; with an empty reference it clears all of
// them. The cookies are disabled first, so none can be dragged while shrinking.
engine::Routine PK3_LLV_MAC::DestroyCookies(Ref<Drag3DSimple> eatingCookie) {
    if (!cookies) co_return;
    for (Drag3DSimple* c : LiveCookies()) {
        if (c == eatingCookie.get()) continue;
        c->SetEnabled(false);
        StartCoroutine(ScaleDownCookie(Ref<Transform>(c->transform())));
    }
    co_await Wait::Seconds(1.0f);
    DestroyCookiesInmediate(eatingCookie.get());
}

void PK3_LLV_MAC::DestroyCookiesInmediate(Drag3DSimple* eatingCookie) {
    if (!cookies) return;
    for (auto& c : *cookies) {
        if (!c || c.get() == eatingCookie) continue;
        GameObject* g = c->gameObject();
        // The slot is emptied and the object hidden before Destroy, so LiveCookies stops counting
        // the cookie at once and its place is free for the next layout. The object is fetched
        // first because the reference is gone afterwards.
        c = Ref<Drag3DSimple>();
        g->SetActive(false);
        engine::Destroy(g);
    }
}

// ---------------------------------------------------------------- drops

std::string PK3_LLV_MAC::OptionOfText(const std::string& text) const {
    // The way back from shown text to option, so that both "a" and "A" match the option "A". In
    // Arabic the character is turned back into its code.
    if (Arabic()) return StringUtils::GetUnicodeFromChar(text, true);
    return UnicodeText::ToUpper(text);
}

// Decides what a drop means. Over the monster with the selected letter it is eaten; otherwise,
// with at least two hits, the cookie goes back as a miss; with fewer hits nothing happens here.
// While the monster is eating, no drop counts as being on it.
void PK3_LLV_MAC::ValidateIfCookieIsOnMonsterMouth(Drag3DSimple* droppedCookie) {
    if (!droppedCookie) return;
    bool onMonster = false;
    const size_t hits = droppedCookie->lastHits2D.size();
    if (!monsterIsEating && monsterOfCookies) {
        for (const auto& h : droppedCookie->lastHits2D)
            if (h && h->gameObject() == monsterOfCookies->gameObject()) onMonster = true;
    }
    const bool right = onMonster && OptionOfText(droppedCookie->id) == letterSelected;
    Ref<Drag3DSimple> cookie(droppedCookie);
    if (right) {
        RegisterValueByLevel(true, droppedCookie->id);
        // The cookie just dropped is not counted yet, as AnimateMonsterEatingCookie does that
        // further down. A count of 1 therefore means this is the second cookie of the level. Stars
        // are numbered from 0, so level 1 lights star 0.
        if (cookiesEatenOnLevel == 1) {
            StartCoroutine(ActivateStar(BarStar(level - 1)));
            SaveStarsAcquiredProgress(letterSelected, level - 1);
        }
        // The sound, the meal and the hiding of the hint run side by side. The attempt and the
        // star come first because they depend on the count before it is raised.
        StartCoroutine(PlayCongratsSound());
        StartCoroutine(AnimateMonsterEatingCookie(cookie));
        StartCoroutine(HideHintButton());
        return;
    }
    if (hits >= 2) StartCoroutine(AnimateWrongCookie(cookie, onMonster));
}

engine::Routine PK3_LLV_MAC::AnimateMonsterEatingCookie(Ref<Drag3DSimple> droppedCookie) {
    // Set before the first wait, so a second cookie dropped during the meal is not accepted.
    monsterIsEating = true;
    ++cookiesEatenOnLevel;
    // On levels 1 and 2 one cookie ends the round. On level 3 the second copy is still on the
    // table, so the round goes on until COOKIES_TO_EAT_BY_LEVEL is reached.
    const bool roundOver = level < 3 || cookiesEatenOnLevel >= COOKIES_TO_EAT_BY_LEVEL;
    if (roundOver) StartCoroutine(DestroyCookies(droppedCookie));
    if (monsterOfCookies) monsterOfCookies->StartCoroutine(monsterOfCookies->Eat());
    StartCoroutine(CreateCrumbs());
    if (droppedCookie) {
        droppedCookie->SetEnabled(false);
        Transform* t = droppedCookie->transform();
        engine::TextMesh* label = Label(droppedCookie.get());
        const engine::Color labelColor = label ? label->color : engine::Color::white();
        const Vector3 from = t->position();
        // Without a mouth position the cookie stays where it was dropped and only tilts and
        // shrinks.
        const Vector3 to = insideMouthPosition ? insideMouthPosition->position() : from;
        const Quaternion r0 = t->localRotation;
        const Quaternion r1 = r0 * Quaternion::Euler(static_cast<float>(Random::Range(70, 110)), 0, 0);
        // Two seconds of travel to the mouth. The label fades and the cookie tilts in the first
        // tenth, that is within 0.2 seconds, so the letter is gone well before it arrives.
        for (float p = 0;; p += engine::Time::deltaTime() / 2.0f) {
            if (!droppedCookie) break;
            const float early = Mathf::Clamp01(p / 0.1f);
            if (label) {
                engine::Color c = labelColor;
                c.a = labelColor.a * (1 - early);
                label->color = c;
            }
            t->localRotation = Quaternion::Slerp(r0, r1, early);
            t->SetPosition(Vector3::Lerp(from, to, LerpUtils::Smoothstep(Mathf::Clamp01(p))));
            if (p >= 1) break;
            co_await Wait::Frame();
        }
        // Another two seconds in which the cookie shrinks to nothing inside the mouth.
        for (float p = 0;; p += engine::Time::deltaTime() / 2.0f) {
            if (!droppedCookie) break;
            const float s = COOKIE_SCALE * (1 - Mathf::Clamp01(p));
            t->localScale = Vector3(s, s, s);
            if (p >= 1) break;
            co_await Wait::Frame();
        }
        if (droppedCookie) engine::Destroy(droppedCookie->gameObject());
    }
    for (auto& b : colorBubblesParticles)
        if (b) b->EnableEmission();
    if (bubblesAudioSrc && bubblesAudioSrc->clip) bubblesAudioSrc->Play();
    // The bubbles last 4 seconds. With the 2 + 2 seconds before, the next round begins about 8
    // seconds after the drop, long after DestroyCookies has finished.
    co_await Wait::Seconds(4.0f);
    for (auto& b : colorBubblesParticles)
        if (b) b->DisableEmission();
    if (roundOver) NextLetter(letterSelected);
    // Also needed when the round goes on: on level 3 it lets the monster take the remaining
    // cookie.
    monsterIsEating = false;
}

// Timed to the meal that starts in the same moment: bursts of 12, 8 and 4 crumbs at 1.5, 2.5 and 3
// seconds, while the cookie nears the mouth and shrinks, and the end at 4 seconds, when it is
// gone.
engine::Routine PK3_LLV_MAC::CreateCrumbs() {
    co_await Wait::Seconds(1.5f);
    if (crumbParticles) crumbParticles->Emit(12);
    co_await Wait::Seconds(1.0f);
    if (crumbParticles) crumbParticles->Emit(8);
    co_await Wait::Seconds(0.5f);
    if (crumbParticles) crumbParticles->Emit(4);
    co_await Wait::Seconds(1.0f);
    if (crumbParticles) crumbParticles->DisableEmission();
}

engine::Routine PK3_LLV_MAC::PlayCongratsSound() {
    co_await Wait::Seconds(1.0f);
    if (AudioManager::instance) AudioManager::instance->PlaySuccessSound();
    if (ActivityBar* bar = Bar()) bar->Increase();
    co_await Wait::Seconds(1.0f);
    ActivityManager* host = Host();
    if (!host) co_return;
    host->NextCongrat();
    if (!host->companionCongrats.empty() && AudioManager::instance) {
        // Keeps the index inside the list: a negative number becomes 0, and 7 with 5 clips gives
        // 2. The list was tested for being empty above, so the modulo never divides by zero.
        const size_t i = static_cast<size_t>(std::max(0, host->currentCongrat)) % host->companionCongrats.size();
        AudioManager::instance->PlayClip(host->companionCongrats[i]);
    }
}

engine::Routine PK3_LLV_MAC::AnimateWrongCookie(Ref<Drag3DSimple> cookie, bool playWrongSound) {
    RegisterValueByLevel(false, cookie ? cookie->id : std::string());
    // Decided once before the wait, so that the sound and the angry animation agree even if the
    // monster starts eating in between. A drop beside the monster or the right letter does not
    // anger it.
    const bool angry = playWrongSound && !monsterIsEating && cookie && OptionOfText(cookie->id) != letterSelected;
    if (angry && AudioManager::instance) AudioManager::instance->PlayWrongSound();
    if (cookie) {
        // The home position is changed first, so the cookie returns to a free spot and not to its
        // old one, which may be taken by now.
        cookie->UpdateInitialPosition(GetEmptySpace());
        cookie->ReturnToInitialPosition();
    }
    co_await Wait::Seconds(0.25f);
    if (angry && monsterOfCookies) monsterOfCookies->StartCoroutine(monsterOfCookies->Angry());
}

// ---------------------------------------------------------------- attempts

void PK3_LLV_MAC::RegisterValueByLevel(bool correct, const std::string& droppedText) {
    // The attempt is recorded on the selected letter, not on the one that was dropped, so a wrong
    // cookie counts as a miss for the letter being practised. In Arabic there is no case to tell
    // apart, and a letter without a similar ID is recorded as itself.
    if (Arabic()) {
        RegisterAC(ArabChars::GetAlphabetSimilarID(letterSelected).value_or(letterSelected), correct);
        return;
    }
    if (level == 1) {
        RegisterAC(UnicodeText::ToUpper(letterSelected), correct);
    } else if (level == 2) {
        RegisterAC(UnicodeText::ToLower(letterSelected), correct);
    } else {
        // One attempt per drop, on the chosen letter's card of the dropped cookie's case.
        const bool upper = droppedText.empty() || IsUpper(droppedText);
        RegisterAC(upper ? UnicodeText::ToUpper(letterSelected) : UnicodeText::ToLower(letterSelected), correct);
    }
}

void PK3_LLV_MAC::RegisterAC(const std::string& value, bool correct) {
    Debug::Log("RegisterAC " + value);
    std::string upper = UnicodeText::ToUpper(value);
    // Card names spell this letter NN. The value passed on to the host keeps its own form.
    if (upper == "Ñ") upper = "NN";
    // The case is read from value, since upper has lost it by now. "B" gives "UAC_IFMAB" and "b"
    // gives "UAC_IFMB".
    const std::string card = std::string(IsUpper(value) ? "UAC_IFMA" : "UAC_IFM") + upper;
    if (ActivityManager* host = Host()) {
        host->SetOptionInCard(correct, card, value, false);
        host->AddAttempt(card, value, correct);
    }
}

// ---------------------------------------------------------------- letter sound and hint

AudioClipPtr PK3_LLV_MAC::GetPhonetic(const std::string& letter) {
    // Sound names are in lower case, with ñ written as nn; Arabic codes are used as they are. The
    // search goes from the plain name to a random variant and at last to variant 1. For "A" it
    // tries "a", then "a_1" or "a_2", then "a_1", which covers a letter that has no second
    // variant. The result can be null.
    std::string name = Arabic() ? letter : UnicodeText::ToLower(letter);
    if (name == "ñ") name = "nn";
    if (AudioClipPtr c = vfs.Get<engine::AudioClip>(name, true, true)) return c;
    if (AudioClipPtr c = vfs.Get<engine::AudioClip>(name + "_" + std::to_string(Random::Range(1, 3)), true, true))
        return c;
    return vfs.Get<engine::AudioClip>(name + "_1", true, true);
}

void PK3_LLV_MAC::PlayCurrentLetterPhoneticSound() {
    PlayOn(hintButtonAudioSrc.get(), GetPhonetic(letterSelected));
    // The pop is skipped on the first play of a letter, for which StartLetter has cleared the
    // flag.
    if (startedLetter) StartCoroutine(HintButtonPopUp());
    startedLetter = true;
}

engine::Routine PK3_LLV_MAC::ShowHintButton() {
    // Grows the bubble from nothing in a quarter of a second. The clamp around the easing keeps it
    // from overshooting, and the scale of 0.15 here must match the start value in HideHintButton,
    // or the bubble would jump when it is hidden.
    for (float t = 0;; t += engine::Time::deltaTime() / 0.25f) {
        if (!letterHintButton) co_return;
        letterHintButton->localScale = Vector3::Lerp(Vector3(0, 0, 0), Vector3(0.15f, 0.15f, 1),
                                                     Mathf::Clamp01(LerpUtils::Exponential(Mathf::Clamp01(t))));
        if (t >= 1) break;
        co_await Wait::Frame();
    }
}

engine::Routine PK3_LLV_MAC::HideHintButton() {
    // Twice as fast as showing it. It starts from the full size whatever the current scale is.
    for (float t = 0;; t += engine::Time::deltaTime() / 0.125f) {
        if (!letterHintButton) co_return;
        letterHintButton->localScale = Vector3::Lerp(Vector3(0.15f, 0.15f, 1), Vector3(0, 0, 0),
                                                     Mathf::Clamp01(LerpUtils::Exponential(Mathf::Clamp01(t))));
        if (t >= 1) break;
        co_await Wait::Frame();
    }
}

engine::Routine PK3_LLV_MAC::HintButtonPopUp() {
    // One pop at a time: a second one started halfway would take the enlarged scale as its base.
    // Repeated taps still play the sound, as PlayCurrentLetterPhoneticSound plays it before it
    // starts this routine.
    if (scalling || !letterHintButton) {
        co_await Wait::Frame();
        co_return;
    }
    scalling = true;
    co_await SceneUtils::ScaleUpDownObject(letterHintButton.get(), 1.2f, 0.6f);
    scalling = false;
}

}  // namespace vandoria
