// The over-and-under game's words: the instruction clips, the spoken sentence per language,
// the banner's sentence and the position bar.
#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/ui/Image.h"

#include "core/data/DataManager.h"
#include "games/letters/PK3_LLK_DRP/PK3_LLK_DRP.h"
#include "util/text/UnicodeText.h"

namespace vandoria {

using engine::AudioClipPtr;
namespace Wait = engine::Wait;

namespace {
// These are positions in the list PrepareInstructions builds, so the two must change together. The
// first seven entries are shared; the longer list then runs the_la 7, the_el 8, of_de 9, of_del
// 10, of_the 11. English has "of" at 8 and Arabic ends at 7, so numbers above CLIP_THE fit the
// longer list alone.
constexpr size_t CLIP_INTRO = 0, CLIP_HELP_ME_PLACE = 1, CLIP_PLACE = 2, CLIP_UNDER = 5, CLIP_OVER = 6, CLIP_THE = 7,
                 CLIP_THE_EL = 8, CLIP_OF_DEL = 10, CLIP_OF_THE = 11;

// A negative adjust starts the next clip slightly before this one ends, which joins the words. The
// floor covers missing clips: length 0 with -0.2 gives a wait of 0, not a negative one.
float After(float length, float adjust) { return std::max(0.0f, length + adjust); }

// Exact, case-sensitive match against the listed keys.
bool OneOf(const std::string& s, std::initializer_list<const char*> list) {
    return std::any_of(list.begin(), list.end(), [&](const char* x) { return s == x; });
}
}  // namespace

void PK3_LLK_DRP::PrepareInstructions() {
    // Per language, in clip order; an empty name leaves an empty entry.
    std::vector<std::string> names = {
        "companion_intro_help_me_order_room", "companion_help_me_place", "companion_place", "", "", "under", "over"};
    // Whatever the language, the first name added here lands at index 7, which is why CLIP_THE
    // works in all the lists.
    switch (DataManager::lang) {
        case LANGUAGE::EN: names.insert(names.end(), {"the", "of"}); break;
        case LANGUAGE::AR: names.insert(names.end(), {"the"}); break;
        default: names.insert(names.end(), {"the_la", "the_el", "of_de", "of_del", "of_the"}); break;
    }
    // Cleared first, so a second call, for instance after a change of language, replaces the clips
    // instead of appending and shifting the indices.
    instructionsCompanion.clear();
    for (const std::string& name : names) {
        // A null clip is still pushed: dropping the two empty names would move "under" from 5 to
        // 3.
        AudioClipPtr clip = name.empty() ? nullptr : soundVfs.Get<engine::AudioClip>(name);
        instructionsCompanion.push_back(clip);
    }
}

// An index past the end gives null, the same as an empty entry, so Speak treats a short list and a
// missing clip alike.
AudioClipPtr PK3_LLK_DRP::Instruction(size_t index) const {
    return index < instructionsCompanion.size() ? instructionsCompanion[index] : nullptr;
}

// Cuts off whatever is playing, starts the clip and returns its length for the caller to wait on.
// A missing source or clip gives 0, so a sentence skips that word and carries on. The clip is
// stored even when null, so the source does not keep the previous word's clip.
float PK3_LLK_DRP::Speak(const AudioClipPtr& clip, const std::string& what) {
    if (!audioSource) return 0.0f;
    audioSource->Stop();
    audioSource->clip = clip;
    if (!clip) {
        engine::Debug::LogWarning(std::string("<") + CODE + "> NULL " + what);
        return 0.0f;
    }
    audioSource->Play();
    return clip->length;
}

std::string PK3_LLK_DRP::WrittenName(const std::string& key) { return DataManager::GetTextNameCharacter(key); }

// Picks between the "la" and "el" articles by the last byte of the written name, not of the key.
// Only a plain lower-case "a" counts; an empty name is false.
bool PK3_LLK_DRP::NameEndsInA(const std::string& toy) {
    const std::string name = WrittenName(toy);
    return !name.empty() && name.back() == 'a';
}

// Chooses the linking word before the reference object, or -1 for none. The voice and the banner
// both ask here, so they agree. The first test wins: a ball placed by the table gives CLIP_OF_THE,
// although "ball" is also in the second list.
int PK3_LLK_DRP::SpanishOfClip() const {
    if (OneOf(currentObjectReference, {"chair", "table", "bed"}) || currentObjectToMove == "lamp")
        return static_cast<int>(CLIP_OF_THE);
    if (OneOf(currentObjectToMove, {"airplane", "ball", "clock", "elephant", "unicorn"}))
        return static_cast<int>(CLIP_OF_DEL);
    return -1;
}

// The first option is set only after the intro has run its length, or straight away when the clip
// is missing. The hand hint is started just before that, and only if it has not been shown yet.
engine::Routine PK3_LLK_DRP::PlayHelpMeOrderRoom() {
    const float length = Speak(Instruction(CLIP_INTRO), "intro");
    if (banner) {
        banner->SetDobleLineSize(DataManager::GetTextActivities("companion_intro_help_me_order_room"));
        banner->ShowMessage(0, false);
    }
    co_await Wait::Seconds(length);
    if (handHint && !handHint->showed) {
        handHint->StartCoroutine(handHint->ShowHandHintDrag(1));
        StartCoroutine(HideHand());
    }
    SetNewOption();
}

// Speaks the sentence word by word: opening, article, object, position, linking word, reference.
// Each wait comes from the length of the clip just started, so a missing clip shortens the
// sentence without stopping it.
engine::Routine PK3_LLK_DRP::PlayHelpMePlaceES() {
    runningCoroutinePlay = true;
    // Drawn before the banner is filled, because SetTextIntructionES reads result to choose the
    // same opening as the clip: 1 takes "place", 0 "help me place".
    result = engine::Random::Range(0, 2);
    SetTextIntructionES();
    float l = Speak(Instruction(result == 1 ? CLIP_PLACE : CLIP_HELP_ME_PLACE), "instruction");
    co_await Wait::Seconds(After(l, -0.2f));
    l = Speak(Instruction(NameEndsInA(currentObjectToMove) ? CLIP_THE : CLIP_THE_EL), "article");
    co_await Wait::Seconds(After(l, -0.1f));
    l = Speak(soundVfs.Get<engine::AudioClip>("name_" + currentObjectToMove), "name_" + currentObjectToMove);
    co_await Wait::Seconds(l);
    PlayPosition();
    DisplayBarPosition();
    // PlayPosition returns no length, so it is read back from the clip left on the source. A 1.0
    // second clip gives a wait of 0.9.
    co_await Wait::Seconds(After(audioSource && audioSource->clip ? audioSource->clip->length : 0.0f, -0.1f));
    if (const int of = SpanishOfClip(); of >= 0) {
        l = Speak(Instruction(static_cast<size_t>(of)), "of");
        // The "del" clip gets 0.1 seconds of air after it; the other linking clip runs straight
        // into the name.
        co_await Wait::Seconds(of == static_cast<int>(CLIP_OF_DEL) ? l + 0.1f : l);
    }
    l = Speak(soundVfs.Get<engine::AudioClip>("name_" + currentObjectReference), "name_" + currentObjectReference);
    co_await Wait::Seconds(l);
}

// One body for the languages without the Spanish routine's linking word. The article clip is index
// 7 both times, whichever object is named. As there, result is drawn before the banner text is
// built from it.
engine::Routine PK3_LLK_DRP::PlayHelpMePlaceOther() {
    runningCoroutinePlay = true;
    result = engine::Random::Range(0, 2);
    if (DataManager::lang == LANGUAGE::AR)
        SetTextIntructionAR();
    else if (DataManager::lang == LANGUAGE::EN)
        SetTextIntructionEN();
    else
        SetTextIntructionES();
    float l = Speak(Instruction(result == 1 ? CLIP_PLACE : CLIP_HELP_ME_PLACE), "instruction");
    // Only the shorter opening is overlapped, by 0.4 seconds; the other plays to its end.
    co_await Wait::Seconds(result == 1 ? After(l, -0.4f) : l);
    l = Speak(Instruction(CLIP_THE), "article");
    co_await Wait::Seconds(l);
    l = Speak(soundVfs.Get<engine::AudioClip>("name_" + currentObjectToMove), "name_" + currentObjectToMove);
    co_await Wait::Seconds(l);
    PlayPosition();
    DisplayBarPosition();
    co_await Wait::Seconds(After(audioSource && audioSource->clip ? audioSource->clip->length : 0.0f, -0.1f));
    l = Speak(Instruction(CLIP_THE), "article");
    co_await Wait::Seconds(l);
    l = Speak(soundVfs.Get<engine::AudioClip>("name_" + currentObjectReference), "name_" + currentObjectReference);
    co_await Wait::Seconds(l);
}

engine::Routine PK3_LLK_DRP::PlayHelpMePlaceEN() { return PlayHelpMePlaceOther(); }
engine::Routine PK3_LLK_DRP::PlayHelpMePlaceAR() { return PlayHelpMePlaceOther(); }
engine::Routine PK3_LLK_DRP::PlayHelpMePlacePT() { return PlayHelpMePlaceOther(); }

void PK3_LLK_DRP::ShowSentence(const std::string& text) {
    engine::Debug::Log(">> SetTextIntruction");
    if (!banner) return;
    banner->SetDobleLineSize(text);
    banner->ShowMessage(0, false);
}

// Joins the pieces with single spaces, using the same tests as the spoken version. With result 1,
// a lamp going under a table, the order is companion_place, the article, the lamp's name, "under",
// of_the, the table's name. When SpanishOfClip gives -1, the linking word and its space are both
// left out.
void PK3_LLK_DRP::SetTextIntructionES() {
    auto lower = [](const std::string& key) { return UnicodeText::ToLower(WrittenName(key)); };
    std::string text = DataManager::GetTextActivities(result == 1 ? "companion_place" : "companion_help_me_place");
    text += " " + DataManager::GetTextActivities(NameEndsInA(currentObjectToMove) ? "the_la" : "the_el");
    text += " " + lower(currentObjectToMove);
    text += " " + DataManager::GetTextActivities(currentOption);
    if (const int of = SpanishOfClip(); of >= 0)
        text += " " + DataManager::GetTextActivities(of == static_cast<int>(CLIP_OF_THE) ? "of_the" : "of_del");
    text += " " + lower(currentObjectReference);
    ShowSentence(text);
}

void PK3_LLK_DRP::SetTextIntructionEN() {
    auto lower = [](const std::string& key) { return UnicodeText::ToLower(WrittenName(key)); };
    std::string text = DataManager::GetTextActivities(result == 1 ? "companion_place" : "companion_help_me_place");
    text += " " + DataManager::GetTextActivities("the") + " " + lower(currentObjectToMove);
    text += " " + DataManager::GetTextActivities(currentOption);
    text += " " + DataManager::GetTextActivities("the") + " " + lower(currentObjectReference);
    ShowSentence(text);
}

void PK3_LLK_DRP::SetTextIntructionAR() { ShowSentence(DataManager::GetTextActivities("companion_help_me_place")); }

// Only loads the clip onto the source; PlayNameObject is what starts it.
void PK3_LLK_DRP::SetSoundObject(const std::string& n) {
    if (audioSource) audioSource->clip = soundVfs.Get<engine::AudioClip>("name_" + n);
}

void PK3_LLK_DRP::PlayNameObject(const std::string& n) {
    SetSoundObject(n);
    if (audioSource && audioSource->clip) audioSource->Play();
}

void PK3_LLK_DRP::PlayNameObject() { PlayNameObject(currentObjectToMove); }

// With any other option the source replays the clip it already holds, which inside the instruction
// routines is the name of the object to move.
void PK3_LLK_DRP::PlayPosition() {
    if (currentOption == "under")
        Speak(Instruction(CLIP_UNDER), "under");
    else if (currentOption == "over")
        Speak(Instruction(CLIP_OVER), "over");
    else if (audioSource && audioSource->clip)
        audioSource->Play();
}

// Matches the bar to currentOption, where anything but "over" is drawn as under. The arrow turns
// to 90 or -90 degrees, and keeps its old picture if the one for this position is not set.
void PK3_LLK_DRP::ChangeElementsBarPostion() {
    SetIdAchievementCard();
    const bool over = currentOption == "over";
    if (rectArrow) {
        rectArrow->localRotation = engine::Quaternion::Euler(0.0f, 0.0f, over ? 90.0f : -90.0f);
        auto* image = rectArrow->GetComponent<engine::Image>();
        if (engine::SpritePtr picture = over ? arrowOver : arrowUnder; image && picture) image->sprite = picture;
    }
    if (textPosition) textPosition->text = UnicodeText::ToUpper(DataManager::GetTextActivities(currentOption));
}

// The contents are changed before the bar starts to move, so it does not come in showing the
// previous position.
void PK3_LLK_DRP::DisplayBarPosition() {
    ChangeElementsBarPostion();
    if (animBarPosition) animBarPosition->SetAnimToTarget();
}

void PK3_LLK_DRP::HideBarPosition() {
    if (animBarPosition) animBarPosition->SetAnimToOrigin();
}

}  // namespace vandoria
