/*
 * Runs a game in which the child turns the view to aim at letters placed around it and spells
 * words letter by letter. Start loads the words and the canvas, and two spoken instructions follow
 * each other before the first level is built. Update then does the aiming: a letter held long
 * enough goes to TakeLetter, and the last letter of a word starts CloseWord, which moves on to the
 * next word, level or the finish view. These steps share word_id, char_idx and levelId as the
 * place in the game, while next_letter and closing hold the aiming back.
 */
#include "games/letters/K_LLV_SPC/K_LLV_SPC.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/core/Utf.h"
#include "engine/math/Random.h"
#include "engine/platform/Screen.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

#include "activity/bar/ActivityBar.h"
#include "activity/host/ActivityManager.h"
#include "activity/host/GameShortcuts.h"
#include "activity/rounds/RoundLocator.h"
#include "core/bundles/ABManager.h"
#include "core/text/ArabChars.h"
#include "games/letters/K_LLV_SPC/Explosion.h"
#include "games/letters/K_LLV_SPC/LetterLink.h"
#include "games/letters/K_LLV_SPC/SpaceWords.h"
#include "util/math/MathUtils.h"
#include "util/scene/SceneUtils.h"
#include "ui/helpers/StringUtils.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

ENGINE_COPYABLE(K_LLV_SPC);

using engine::AudioClip;
using engine::AudioClipPtr;
using engine::Debug;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace Wait = engine::Wait;

namespace {

ActivityManager* Host() { return ActivityManager::instance; }
// Null when there is no host or the host has no bar, so the result is tested at each use.
ActivityBar* Bar() { return Host() && Host()->bar ? Host()->bar.get() : nullptr; }
std::u16string U16(const std::string& s) { return engine::Utf::ToUtf16(s); }
std::string U8(char16_t c) { return engine::Utf::ToUtf8(std::u16string(1, c)); }

template <class T>
engine::Ref<T> Take(engine::Transform* root, const std::string& name) {
    // A missing root or name gives an empty Ref instead of an error; that is why the canvas pieces
    // are tested wherever they are used.
    engine::Transform* t = root ? SceneUtils::GetObject(root, name) : nullptr;
    return t ? engine::Ref<T>(t->gameObject()->GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace

void K_LLV_SPC::Awake() {
    if (UICompanionMessage* banner = TheBanner()) banner->SetBannerWhite();
    // The child plays by moving the device and may not touch it for a long while, so the screen's
    // sleep timer would otherwise run out.
    engine::Screen::SetSleepTimeoutNever(true);
}

void K_LLV_SPC::Start() {
    // 1. The two locators.
    const std::string lang = RoundLocator::Lang();
    RoundLocator::Build(vfs,
                        {"AssetBundle/K_LLV_SPC/", "AssetBundle/Companion/Instructions/Sounds/" + lang + "/",
                         // The shell's own letters before the shared yellow ones (a few capitals
                         // sized for the xylophone).
                         "AssetBundle/SpaceLetters/Prefabs/", "AssetBundle/Letters Yellow 3D/Models/Prefabs/",
                         "AssetBundle/SpaceLetters/Images/Letters/", "AssetBundle/Cards/Letters/",
                         "AssetBundle/Letters/Sounds/" + lang + "/", "AssetBundle/Experiences/Sounds/" + lang + "/",
                         "AssetBundle/SpaceLetters/Images/Letters/AR/"},
                        {});
    // The Arabic word clips: the Arabic sound folders.
    arabvfs = VFS();
    if (ABManager::instance) {
        arabvfs.useAB = true;
        arabvfs.AddLocation("/AR/");
        arabvfs.AddLocation("/");
    } else {
        arabvfs.AddLocation("AssetBundle/Experiences/Sounds/AR/");
    }
    // 2. The words of the language.
    const SpaceWords::Levels table = SpaceWords::For(DataManager::lang);
    for (int i = 0; i < LEVELS; ++i) levels_words[static_cast<size_t>(i)] = table[static_cast<size_t>(i)];
    // 3. The host.
    if (ActivityBar* bar = Bar()) bar->SetInfo(numWordsPerLevel * LEVELS, false);
    if (ActivityManager* host = Host()) {
        host->PrepareCongratsCompanion();
        host->LoadInfoIntelligenceSimulate(CODE, false);
        host->InitAttemps(CODE, false);
    }
    // 4. Templates, sounds and canvas.
    link = vfs.Get<engine::ObjectTemplate>("LetterLink");
    letter_capsule = vfs.Get<engine::ObjectTemplate>("Letter_Capsule");
    explosion = vfs.Get<engine::ObjectTemplate>("Explosion");
    letter_card_prov = vfs.Get<engine::ObjectTemplate>("CardProv");
    if (auto sounds = vfs.Get<engine::ObjectTemplate>("Sounds"))
        if (GameObject* go = engine::ObjectTemplates::Instantiate(*sounds))
            nameLetterInSpace = Take<engine::AudioSource>(go->transform(), "NameLetterInSpace");
    // Has to come before the next step, which hides the letter view and the guide this call finds.
    // They stay hidden until BuildWordsLevel brings them back.
    FindCanvasPieces();
    // 5. Each level's words in a new order; the letter to find and the guide hidden.
    for (auto& level : levels_words) MathUtils::Shuffle(level);
    if (letter_view) letter_view->SetEnabled(false);
    if (indicator) indicator->hide();
    // 6. The instructions, the move-the-device hint and the timer.
    PrepareInstructions();
    // Starts the chain of the two instructions and the first level. PrepareInstructions must have
    // filled the clips by now, because the routine reads the first one.
    StartCoroutine(PlayHelpMeFindLetters());
    if (uiHintVR) uiHintVR->Show();
    if (ActivityManager* host = Host()) host->PlayTimer();
}

void K_LLV_SPC::FindCanvasPieces() {
    auto ui = vfs.Get<engine::ObjectTemplate>("CanvasUI");
    GameObject* go = ui ? engine::ObjectTemplates::Instantiate(*ui) : nullptr;
    // Without the canvas template the piece references stay empty, and the code that uses them
    // skips its work.
    if (!go) return;
    canvasUI = go;
    engine::Transform* root = go->transform();
    lettersCanvas = go->AddComponent<SpaceLettersCanvas>();
    lettersCanvas->circleRect = Take<engine::RectTransform>(root, "Circle");
    lettersCanvas->letterViewRect = Take<engine::RectTransform>(root, "Letter_View");
    lettersCanvas->panelWatermarkRect = Take<engine::RectTransform>(root, "Panel_Watermark");
    lettersCanvas->cardWinnerRect = Take<engine::RectTransform>(root, "CardWordWin");
    lettersCanvas->uiTextArab = Take<engine::Text>(root, "arabHelp");
    circle_image = Take<engine::Image>(root, "Circle");
    circle_animator = Take<engine::Animator>(root, "Circle");
    letter_view = Take<engine::Image>(root, "Letter_View");
    cardWinner = lettersCanvas->cardWinnerRect;
    arabHelp = lettersCanvas->uiTextArab;
    // Called only after the rects and the Arabic text have been handed over.
    lettersCanvas->Init();
    canvasGroup = go->GetComponent<engine::CanvasGroup>();
    if (engine::Transform* compass = SceneUtils::GetObject(root, "Compass")) {
        indicator = compass->gameObject()->AddComponent<SpaceGuide>();
        indicator->anim = Take<engine::Animator>(root, "DirectionIndicator");
    }
    letterBarBackground = Take<engine::RectTransform>(root, "LetterBarBackground");
    letters_backg = Take<engine::Animator>(root, "LetterBarBackground");
    letterBar = Take<engine::RectTransform>(root, "LetterBar");
    containerBarBackRect = Take<engine::RectTransform>(root, "ContainerLetterBarBackground");
    // The winner card stays hidden until ReviewCard has a picture for it.
    if (cardWinner) cardWinner->gameObject()->SetActive(false);
}

void K_LLV_SPC::PrepareInstructions() {
    instructions_.clear();
    instructionsCompanion.clear();
    for (const char* key : INSTRUCTIONS) {
        AudioClipPtr clip = vfs.Get<AudioClip>(key);
        // A clip that is not found still takes its place as null, so an index into these lists
        // matches the same index in INSTRUCTIONS.
        instructions_.push_back(clip);
        instructionsCompanion.push_back(clip);
    }
}

engine::Routine K_LLV_SPC::PlayHelpMeFindLetters() {
    AudioClipPtr clip = instructions_.empty() ? nullptr : instructions_[0];
    if (audioSource && clip) {
        audioSource->clip = clip;
        audioSource->Play();
    }
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INSTRUCTIONS[0]));
        banner->ShowMessage(Length(clip) + 1.0f);
    }
    co_await Wait::Seconds(Length(clip));
    // The second instruction starts only when the first clip's time is over, so the two voices do
    // not overlap. The banner lasts one second longer and is taken over by the next message.
    StartCoroutine(PlayConnectLettersInOrders());
}

engine::Routine K_LLV_SPC::PlayConnectLettersInOrders() {
    AudioClipPtr clip = instructions_.size() > 1 ? instructions_[1] : nullptr;
    if (audioSource && clip) {
        audioSource->clip = clip;
        audioSource->Play();
    }
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetDobleLineSize(DataManager::GetTextActivities(INSTRUCTIONS[1]));
        banner->ShowMessage(Length(clip) + 1.0f);
    }
    co_await Wait::Seconds(Length(clip));
    // The level is built after both instructions. Until then beginActivity is not set by this
    // chain, so Update does no aiming while the voice explains.
    BuildWordsLevel(0);
    StartCoroutine(SetWordsCoroutine());
}

void K_LLV_SPC::BuildWordsLevel(int n) {
    if (letter_view) letter_view->SetEnabled(true);
    if (indicator) indicator->gameObject()->SetActive(true);
    words.clear();
    // A level outside the range leaves the list empty; CurrentWord then returns null and Update
    // has nothing to aim for.
    if (n >= 0 && n < LEVELS)
        for (const std::string& key : levels_words[static_cast<size_t>(n)]) {
            if (key == "nnandu" && DataManager::lang != LANGUAGE::ES) continue;
            const std::string first = key.empty() ? std::string() : key.substr(0, 1);
            // The text is stored in lower case; SetWord turns it into the characters that are
            // later compared with the ids of the letters in space.
            words.push_back({key, StringUtils::GetUnicodeFromChar(first, true),
                             UnicodeText::ToLower(DataManager::GetTextNameCharacter(key))});
        }
    beginActivity = true;
}

engine::Routine K_LLV_SPC::SetWordsCoroutine() {
    // Runs once per level, before its first word is set; the words of a level are all spelled from
    // the same set of letters.
    GenerateSpace();
    word_id = 0;
    if (canvasGroup) StartCoroutine(ViewManager::FadeInCanvasGroup(canvasGroup, 1.0f));
    if (!words.empty()) SetWord(words[0]);
    co_await Wait::Frame();
}

const K_LLV_SPC::Word* K_LLV_SPC::CurrentWord() const {
    // The pointer leads into the words list and is valid only until BuildWordsLevel clears it.
    // Null means there is no word at this position.
    if (word_id < 0 || word_id >= static_cast<int>(words.size())) return nullptr;
    return &words[static_cast<size_t>(word_id)];
}

void K_LLV_SPC::SetWord(const Word& w) {
    // 1, 2. The word and its clip.
    wordInSpace = U16(w.text);
    if (DataManager::lang == LANGUAGE::AR) {
        if (arabHelp) {
            arabHelp->text = w.text;  // the table's text, shaped when it was read
            const float width = lettersCanvas ? lettersCanvas->widthCanvas : 0.0f;
            // A tenth of the canvas width: 1280 gives size 128.
            arabHelp->fontSize = engine::Mathf::RoundToInt(width / 10.0f);
            arabHelp->gameObject()->SetActive(true);
        }
        // Named by the key: the codes of the keys' first letters repeat within a level.
        wordClip_ = arabvfs.Get<AudioClip>("name_" + w.id);
    } else {
        wordClip_ = vfs.Get<AudioClip>("name_" + w.id);
    }
    // The clip is assigned even when it is null, so the previous word's clip cannot be played for
    // this one.
    if (word_audio) {
        word_audio->clip = wordClip_;
        if (wordClip_) word_audio->Play();
    }
    // 3. One bar card per letter; the accented vowels matched by their plain letters.
    letters_card.clear();
    // The cards must be made while the accents are still in the word: for é the card is asked for
    // é, and only then does the letter to find become e. There is one entry per character, empty
    // ones included, so char_idx serves both the word and its cards.
    for (char16_t c : wordInSpace) letters_card.push_back(GetImageLetterCard(c));
    for (char16_t& c : wordInSpace) c = SpaceLetterNames::Plain(c);
    // 4. The bar.
    LayOutBar(static_cast<int>(letters_card.size()));
    // 5. The first letter to find, the clip from its start, the view at the centre.
    ShowLetterToFind(0);
    if (word_audio && wordClip_) {
        word_audio->Stop();
        word_audio->Play();
    }
    if (rectCam) rectCam->localPosition = Vector3::zero();
    if (rectSpace) rectSpace->localPosition = Vector3::zero();
}

void K_LLV_SPC::LayOutBar(int n) {
    const float h = lettersCanvas ? lettersCanvas->heightCanvas : 0.0f;
    // Sizes follow the canvas height. For h = 1000 the bar is 100 high, a card 60 and the overlap
    // c 12, so neighbouring cards are 48 apart.
    const float bar = 0.1f * h;
    const float a = 0.6f * bar, c = 0.2f * a;
    if (containerBarBackRect) containerBarBackRect->SetAnchoredPosition(Vector2(0.0f, 1.25f * bar));
    float W = a + n * (a - c), backY = 0.0f;
    if (letterBarBackground) {
        letterBarBackground->SetAnchoredPosition(Vector2(0.0f, 0.0f));
        letterBarBackground->SetSizeDelta(Vector2(a + n * (a - c), bar));
        // The width is read back because anchors that are apart would make the real width differ
        // from the size just set; the value computed above serves when there is no background.
        W = letterBarBackground->rect().width;
        backY = static_cast<Vector3>(letterBarBackground->localPosition).y;
    }
    for (int i = 0; i < n; ++i) {
        SpaceLetterCard* card = letters_card[static_cast<size_t>(i)].get();
        // An empty card leaves its place free, and the others keep the positions of their letters.
        if (!card) continue;
        auto* rect = card->GetComponent<engine::RectTransform>();
        if (rect) rect->SetSizeDelta(Vector2(a, a));
        if (letterBar) card->transform()->SetParent(letterBar.get(), false);
        // Centres the cards on x = 0 when W is a + n * (a - c). With five cards, a = 60 and c =
        // 12, W is 300, the first card lands at 300 - 360 - 30 - 6 = -96 and the last at 96.
        const float x = W - 1.5f * n * (a - c) - 0.5f * a - 0.5f * c + i * (a - c);
        card->transform()->localPosition = Vector3(x, backY - 7.0f, 0.0f);
    }
}

void K_LLV_SPC::ShowLetterToFind(int index) {
    // An index outside the cards leaves the picture as it is.
    if (!letter_view || index < 0 || index >= static_cast<int>(letters_card.size())) return;
    if (SpaceLetterCard* card = letters_card[static_cast<size_t>(index)].get()) letter_view->sprite = card->outline_image;
}

void K_LLV_SPC::Update() {
    // CloseWord holds this flag while it plays the ending and swaps words, so no letter can be
    // aimed at or taken in between.
    if (closing) return;
    if (beginActivity && CurrentWord()) {
        const float dt = engine::Time::deltaTime();
        const int length = static_cast<int>(wordInSpace.size());
        // 1. The pause after a found letter.
        if (next_letter > 0.0f) {
            next_letter -= dt;
            if (next_letter <= 0.0f) {
                next_letter = 0.0f;
                // The index moves on only when the pause ends. Until then it still names the
                // letter just found, and no other letter can be taken.
                ++char_idx;
                if (char_idx >= length)
                    StartCoroutine(CloseWord());
                else
                    ShowLetterToFind(char_idx);
            }
        } else {
            // 2, 3. The letter under the circle and the one the guide points to.
            SpaceLetter* previous = current.get();
            // The highlight is removed each frame and given back below only to an aimed letter
            // that is not yet taken.
            if (previous) previous->highlight = false;
            current = nullptr;
            const Vector3 d = transform()->forward().normalized();
            const float fov = cam ? cam->fieldOfView : 60.0f;
            // The aiming limit in degrees grows with the field of view: a circle_angle of 0.1 at
            // 60 degrees allows 6 degrees from the centre.
            const float limit = circle_angle * fov;
            const char16_t need = char_idx < length ? wordInSpace[static_cast<size_t>(char_idx)] : 0;
            // Both hold cosines. Starting at 0 rules out aiming at letters 90 degrees or more
            // away, while the guide starts below any cosine so that a needed letter behind the
            // viewer can still be its target.
            float best = 0.0f, bestGuide = -100000.0f;
            SpaceLetter* target = nullptr;
            // The letters stand still while aimed at: their directions as placed.
            const bool placed = letter_directions.size() == generated_letters.size();
            for (size_t i = 0; i < generated_letters.size(); ++i) {
                SpaceLetter* L = generated_letters[i].get();
                if (!L) continue;
                // Directions are measured from the world origin. The current positions are used
                // when the list of stored directions does not match the letters.
                const Vector3 u = placed ? letter_directions[i] : L->transform()->position().normalized();
                const float x = Vector3::Dot(d, u);
                // Rounding can push the product of two unit vectors slightly over 1, where acos
                // gives NaN; the comparison would then fail for the very letter that is aimed at
                // best.
                const float angle = std::acos(std::clamp(x, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
                if (x > best && angle < limit) {
                    best = x;
                    current = L;
                }
                // The guide picks the free copy of the needed letter nearest to the view
                // direction. Taken copies do not count, so a doubled letter needs a second copy.
                if (L->id == need && !L->taken && x > bestGuide) {
                    bestGuide = x;
                    target = L;
                }
            }
            // 4. The guide arrow.
            if (indicator) {
                bool onScreen = false;
                if (target && cam) {
                    const Vector3 v = cam->WorldToViewportPoint(target->transform()->position());
                    // Viewport coordinates run from 0 to 1 on the screen. The test on z is needed
                    // because a point behind the camera can fall in the same x and y range.
                    onScreen = v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0;
                }
                if (!target || onScreen) {
                    indicator->hide();
                } else {
                    indicator->show();
                    // This is the axis about which the view would have to turn to reach the
                    // target; in the camera's own space it tells the direction on the screen.
                    const Vector3 axis = Vector3::Cross(d, target->transform()->position().normalized());
                    engine::Transform* view = cam ? cam->transform() : transform();
                    const Vector3 local = view->InverseTransformDirection(axis);
                    // Looking along +z, a target to the right gives the axis (0, 1, 0) and a turn
                    // of 0, and one above gives (-1, 0, 0) and 90. The unturned arrow therefore
                    // has to point right.
                    const float turn = -std::atan2(local.x, local.y) * engine::Mathf::Rad2Deg;
                    indicator->transform()->localRotation = engine::Quaternion::Euler(0.0f, 0.0f, turn);
                }
            }
            // 5, 6. A new aim restarts the dwell.
            if (current.get() != previous) {
                remttime = think_time;
                if (circle_animator) circle_animator->SetTrigger("cancel");
                // A new aim may again sound the letter's name and count a wrong attempt.
                wo = false;
            }
            SpaceLetter* L = current.get();
            if (circle_animator) circle_animator->SetBool("thinking", L && !L->taken);
            // 7. The dwell.
            if (L && !L->taken) {
                L->highlight = true;
                remttime -= dt;
                // TakeLetter sets remttime afresh, so holding the aim starts another full dwell
                // rather than taking the letter every frame.
                if (remttime <= 0.0f) TakeLetter(L);
            }
        }
    }
    // 9. The letter to find takes the circle's colour.
    if (letter_view && circle_image) letter_view->color = circle_image->color;
}

void K_LLV_SPC::TakeLetter(SpaceLetter* L) {
    // A trigger stays set until the animator uses it; a waiting cancel could cut off the answer's
    // animation.
    if (circle_animator) circle_animator->ResetTrigger("cancel");
    if (!L->GetComponent<engine::AudioSource>() && nameLetterInSpace) {
        // The clip of ñ is asked for as NN, the other letters by their own character.
        const std::string name = L->id == u'ñ' ? "NN" : U8(L->id);
        AudioClipPtr clip = vfs.Get<AudioClip>(name, true, true);
        nameLetterInSpace->clip = clip ? clip : L->clip;  // Arabic letters are named by their code
    }
    // The Arabic filler is never right nor wrong.
    if (L->id == SpaceLetterNames::ARABIC_FILLER) {
        // The dwell starts again without a sound or an attempt, and the aim goes on as before.
        remttime = think_time;
        return;
    }
    // The name is not repeated while the child keeps holding a letter already found wrong.
    if (!wo && nameLetterInSpace && nameLetterInSpace->clip) nameLetterInSpace->Play();
    const Word* w = CurrentWord();
    const std::string key = w ? w->id : std::string();
    const bool right = char_idx < static_cast<int>(wordInSpace.size()) &&
                       L->id == wordInSpace[static_cast<size_t>(char_idx)];
    if (right) {
        if (ActivityManager* host = Host()) host->AddAttempt(CARD, key, true);
        if (right_audio && right_audio->clip) right_audio->Play();
        if (circle_animator) circle_animator->SetTrigger("correct");
        if (char_idx < static_cast<int>(letters_card.size()))
            if (SpaceLetterCard* card = letters_card[static_cast<size_t>(char_idx)].get()) card->fill();
        // Lasts until the level ends, since only ClearWord frees letters. A taken letter cannot be
        // picked for a later word of the same level and is ignored by the guide.
        L->taken = true;
        if (letter_capsule)
            if (GameObject* capsule = engine::ObjectTemplates::Instantiate(*letter_capsule, L->transform())) {
                capsule->transform()->localPosition = Vector3::zero();
                capsule->transform()->localScale = Vector3(0.75f, 0.75f, 0.75f);
                // The fade does not start here. Capsules and links stay in view across the words
                // of the level until ClearWord calls Kill on them.
                caps.push_back(capsule->AddComponent<Fadstroy>());
            }
        // There is no previous letter at the start of a word, because ResetAll clears it; a word
        // of four letters gets three links.
        if (last && link)
            if (GameObject* line = engine::ObjectTemplates::Instantiate(*link)) {
                auto* l = line->GetComponent<LetterLink>();
                if (!l) l = line->AddComponent<LetterLink>();
                l->SetPoints(last->transform()->position(), L->transform()->position());
                caps.push_back(line->AddComponent<Fadstroy>());
            }
        if (explosion)
            if (GameObject* burst = engine::ObjectTemplates::Instantiate(*explosion)) {
                burst->transform()->SetPosition(L->transform()->position());
                if (!burst->GetComponent<Explosion>()) burst->AddComponent<Explosion>();
            }
        last = L;
        wo = false;
        // Starts the pause in Update, at whose end the next letter is shown or the word is closed.
        next_letter = next_letter_delay;
    } else {
        // Only the first dwell of an aim counts as a wrong attempt and plays the sound; the
        // animation runs at each one. With a think_time of 2, holding a wrong letter for six
        // seconds gives three animations and one attempt.
        if (!wo) {
            wo = true;
            if (ActivityManager* host = Host()) host->AddAttempt(CARD, key, false);
            if (wrong_audio && wrong_audio->clip) wrong_audio->Play();
        }
        if (circle_animator) circle_animator->SetTrigger("wrong");
    }
    remttime = think_time;
}

engine::Routine K_LLV_SPC::CloseWord() {
    closing = true;
    // Copied because the routine is suspended several times, and a pointer into the list would
    // last only until the list is rebuilt.
    const Word w = CurrentWord() ? *CurrentWord() : Word();
    if (ActivityBar* bar = Bar()) bar->Increase();
    if (ActivityManager* host = Host()) host->SetOptionInCardOnlySuccess(CARD, ToUpperFirtsLetter(w.id), false);
    co_await Wait::Seconds(0.2f);
    if (word_audio && word_audio->clip) {
        word_audio->Stop();
        word_audio->Play();
        // Waits for the whole word so that the praise does not speak over it. A missing clip is
        // logged and the word still closes.
        co_await Wait::Seconds(word_audio->clip->length);
    } else {
        Debug::LogError("<challenge> - Clip word null: " + w.id + " " + w.text);
    }
    PlayCongratsSound();
    ReviewCard(w.id);
    if (letters_backg) letters_backg->SetTrigger("high");
    // The cards pop in turn, then fall away.
    const std::vector<engine::Ref<SpaceLetterCard>> cards = letters_card;
    // Each card grows as the one before it shrinks back, one every 0.1 s; a word of five takes
    // half a second.
    for (size_t i = 0; i < cards.size(); ++i) {
        if (cards[i]) cards[i]->scaler += 0.4f;
        if (i > 0 && cards[i - 1]) cards[i - 1]->scaler -= 0.4f;
        co_await Wait::Seconds(0.1f);
    }
    for (const auto& card : cards)
        if (card) card->to_fall = std::max(engine::Random::Range(0.0f, 1.0f), 1e-3f);
    // Slightly longer than 1, the greatest to_fall a card can get.
    co_await Wait::Seconds(1.1f);
    if (cardWinner) cardWinner->gameObject()->SetActive(false);
    if (arabHelp) arabHelp->gameObject()->SetActive(false);
    // Must run before the next word is set: SetWord does not put char_idx back to 0 itself, nor
    // does it clear the last letter.
    ResetAll();
    // Decided before word_id is increased, as the last word of a level has the index
    // numWordsPerLevel - 1.
    const bool levelDone = word_id == numWordsPerLevel - 1;
    ++word_id;
    if (levelDone) {
        ClearWord();
        for (const auto& letter : generated_letters)
            if (letter) letter->Kill();
        // Outlasts the one-second fade that ClearWord starts, so the old capsules and links are
        // gone before new letters are made.
        co_await Wait::Seconds(1.2f);
        ++levelId;
        if (levelId >= LEVELS) {
            co_await Wait::Seconds(0.6f);
            beginActivity = false;
            if (ActivityManager* host = Host()) host->DisplayFinishView();
            co_return;  // the activity ends; aiming stays paused
        }
        BuildWordsLevel(levelId);
        StartCoroutine(SetWordsCoroutine());
        word_id = 0;
    } else if (const Word* next = CurrentWord()) {
        SetWord(*next);
    }
    // Aiming is released only after the next word has been set up; earlier, Update would work with
    // the old letters and cards.
    closing = false;
}

void K_LLV_SPC::ReviewCard(const std::string& key) {
    // The key "nnandu" asks for "fc_nnandu_1". Without the picture or a place to show it the card
    // stays hidden, and the word closes all the same.
    auto texture = vfs.Get<engine::Texture2D>("fc_" + key + "_1");
    engine::RawImage* raw = nullptr;
    if (cardWinner)
        if (engine::Transform* t = SceneUtils::GetObject(cardWinner.get(), "Card"))
            raw = t->gameObject()->GetComponent<engine::RawImage>();
    if (!texture || !raw) {
        Debug::Log("<challenge> = ReviewCard() - Texture: NULL");
        return;
    }
    raw->texture = texture;
    if (cardWinner) cardWinner->gameObject()->SetActive(true);
}

void K_LLV_SPC::ResetAll() {
    // Clears what belongs to one word and sets the two times to 2 and 0.3 s. Taken letters and the
    // collected capsules are left alone, as they last for the whole level.
    next_letter = 0.0f;
    think_time = 2.0f;
    next_letter_delay = 0.3f;
    if (current) current->highlight = false;
    current = nullptr;
    last = nullptr;
    char_idx = 0;
    remttime = 0.0f;
    wo = false;
}

void K_LLV_SPC::ClearWord() {
    // Each piece fades and destroys itself, so the list can be emptied at once; a piece already
    // gone is skipped.
    for (const auto& cap : caps)
        if (cap) cap->Kill(1.0f);
    caps.clear();
    for (const auto& letter : generated_letters)
        if (letter) letter->taken = false;
}

void K_LLV_SPC::PlayCongratsSound() {
    ActivityManager* host = Host();
    if (!host) return;
    // Called before the clip is read, since the voice played and the banner's text, found by the
    // clip's name, both come from the host's audio source afterwards.
    host->NextCongrat();
    engine::AudioSource* voice = host->audioCompanion.get();
    if (!voice || !voice->clip) return;
    voice->Play();
    if (UICompanionMessage* banner = TheBanner()) {
        banner->SetOneLineExpresion(DataManager::GetTextCompanion(voice->clip->name));
        banner->ShowMessage(voice->clip->length + 1.0f);
    }
}

std::string K_LLV_SPC::ToUpperFirtsLetter(const std::string& word) {
    // Works on UTF-16 so that a first letter of several bytes is not cut apart: "árbol" becomes
    // "Árbol", and "nnandu" becomes "Nnandu". An empty word comes back unchanged.
    std::u16string s = U16(word);
    if (s.empty()) return word;
    const std::string first = UnicodeText::ToUpper(engine::Utf::ToUtf8(s.substr(0, 1)));
    return first + engine::Utf::ToUtf8(s.substr(1));
}

}  // namespace vandoria
