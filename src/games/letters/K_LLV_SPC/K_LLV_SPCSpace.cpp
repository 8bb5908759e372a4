// The space letters' shell: where its letters go, which letters they are, and the word's
// bar cards.
#include <algorithm>

#include "engine/assets/ObjectTemplates.h"
#include "engine/core/Debug.h"
#include "engine/core/Utf.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"

#include "core/data/DataManager.h"
#include "core/text/ArabChars.h"
#include "games/letters/K_LLV_SPC/K_LLV_SPC.h"
#include "util/math/MathUtils.h"

namespace vandoria {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Strips blanks from both ends; a blank string gives an empty one. Once the first search succeeds
// the second must too, so the length cannot underflow: " a b " has b = 1 and last = 3, giving the
// 3 characters "a b".
std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// The point of face `f` (z = -1, y = -1, x = -1, z = +1, y = +1, x = +1) at parameters s, t.
Vector3 FacePoint(int f, float s, float t) {
    // Maps 0..1 to -1..1 on a cube of half-side 1. The remainder f % 3 picks the fixed axis and f
    // < 3 its negative side: f = 4, s = 0.5, t = 0.25 gives (0, 1, -0.5).
    const float a = -1.0f + 2.0f * s, b = -1.0f + 2.0f * t;
    const float side = f < 3 ? -1.0f : 1.0f;
    switch (f % 3) {
        case 0: return Vector3(a, b, side);
        case 1: return Vector3(a, side, b);
        default: return Vector3(side, a, b);
    }
}

constexpr int JITTER_DRAWS = 10;
// Directions closer than this (cos of 1 degree) count as one.
constexpr float SAME_DIRECTION = 0.99985f;

// Both sides must be unit vectors, since only then is the dot product the cosine of the angle
// between them.
bool NearAny(const std::vector<Vector3>& placed, const Vector3& u) {
    for (const Vector3& v : placed)
        if (Vector3::Dot(u, v) > SAME_DIRECTION) return true;
    return false;
}

}  // namespace

// Creates the letters, shuffles them, then gives each a point on a cube grid pushed out to a
// random distance. With letter_count = 10 that makes 600 places; zero or less leaves the shell
// empty. Word letters beyond the number of places are dropped.
void K_LLV_SPC::GenerateSpace() {
    const int n = std::max(letter_count, 0);
    const size_t total = static_cast<size_t>(6 * n * n);
    std::vector<engine::Ref<SpaceLetter>> places(total);
    // Must be emptied before the word letters are made: GetLetter fills it with their codes, and
    // the Arabic filler made afterwards is checked against it.
    wordCodes_.clear();
    size_t k = 0;
    // The letters of every word of the level first, then the filler.
    for (const Word& w : words)
        for (char16_t c : engine::Utf::ToUtf16(w.text))
            if (k < total) places[k++] = GetLetter(c);
    const bool arabic = DataManager::lang == LANGUAGE::AR;
    for (; k < total; ++k) {
        const char16_t filler =
            arabic ? SpaceLetterNames::ARABIC_FILLER : static_cast<char16_t>(engine::Random::Range(97, 122));
        places[k] = GetLetter(filler);
    }
    // Without this the words' letters would all sit together on the first face, as places are
    // handed out in grid order.
    MathUtils::Shuffle(places);

    const float rangeY = rangeRotY[static_cast<size_t>(std::clamp(levelId, 0, LEVELS - 1))];
    // Share of the random turn a letter keeps, growing with the level: with max_rot = 1 it is 0.3,
    // 0.475, 0.65 and 0.825 for levels 0 to 3.
    const float tilt = max_rot * 0.7f * static_cast<float>(levelId) * 0.25f + 0.3f;
    generated_letters.clear();
    letter_directions.clear();
    std::vector<Vector3> placed;
    placed.reserve(total);
    size_t next = 0;
    for (int f = 0; f < 6; ++f)
        for (int j = 1; j <= n; ++j)
            for (int i = 1; i <= n; ++i) {
                // Dividing by n + 1 keeps points off the cube's edges, where two faces would share
                // them: for n = 10 the coordinates run from -9/11 to 9/11.
                const Vector3 grid = FacePoint(f, static_cast<float>(j) / (n + 1), static_cast<float>(i) / (n + 1));
                // The offsets land some points on the direction of another, where the one
                // behind could never be aimed at: such a point draws again, and after
                // JITTER_DRAWS stays on the grid.
                Vector3 p = grid;
                for (int draw = 0; draw < JITTER_DRAWS; ++draw) {
                    const Vector3 q = grid + Vector3(static_cast<float>(engine::Random::Range(-1, 1)),
                                                     static_cast<float>(engine::Random::Range(-1, 1)),
                                                     static_cast<float>(engine::Random::Range(-1, 1))) *
                                                 jitter;
                    // An offset can cancel the grid point entirely, as (0, 0, 1) plus (0, 0, -1)
                    // does for an odd n, and a zero vector has no direction.
                    if (q.sqrMagnitude() > 1e-8f && !NearAny(placed, q.normalized())) {
                        p = q;
                        break;
                    }
                }
                placed.push_back(p.normalized());
                // Only the direction of the offset point survives; the distance is drawn afresh,
                // which turns the cube into a round shell.
                p = p.normalized() * engine::Random::Range(min_dis, max_dis);
                SpaceLetter* letter = next < places.size() ? places[next].get() : nullptr;
                // Advances for a null letter too, so every grid point consumes exactly one place.
                ++next;
                if (!letter) {
                    engine::Debug::LogError("<error> SpaceLetter null");
                    // Skips both lists below, so generated_letters and letter_directions keep
                    // matching indices.
                    continue;
                }
                engine::Transform* t = letter->transform();
                t->localPosition = p;
                // Needs the position set above. R is the facing pose plus a random roll and a
                // slight turn; the second LookAt discards these and gives F, the plain facing
                // pose. The resting pose lies between them: at level 0 a roll of 180 degrees
                // shrinks to about 54.
                t->LookAt(mySpace ? mySpace->position() : Vector3::zero());
                t->Rotate(Vector3::forward(), static_cast<float>(engine::Random::Range(-180, 180)));
                t->Rotate(Vector3::up(), engine::Random::Range(-rangeY, rangeY));
                const Quaternion R = t->rotation();
                t->LookAt(mySpace ? mySpace->position() : Vector3::zero());
                const Quaternion F = t->rotation();
                letter->rest_rot = Quaternion::Slerp(F, R, tilt);
                letter->hl_rot = F;
                t->SetRotation(letter->rest_rot);
                generated_letters.push_back(letter);
                letter_directions.push_back(t->position().normalized());
            }
}

// Returns null when the template is missing or cannot be instantiated; GenerateSpace logs and
// skips such a place.
engine::Ref<SpaceLetter> K_LLV_SPC::GetLetter(char16_t c) {
    const LANGUAGE lang = DataManager::lang;
    std::string fillerCode;
    if (lang == LANGUAGE::AR && c == SpaceLetterNames::ARABIC_FILLER) {
        // A letter none of the words holds, within 1000 draws.
        bool found = false;
        for (int draw = 0; draw < 1000 && !found; ++draw) {
            fillerCode = ArabChars::GetUnicodeRandom();
            found = wordCodes_.count(fillerCode) == 0;
        }
        if (!found) {
            // The draw limit keeps the loop finite when the words cover nearly every letter; this
            // last draw is accepted unchecked and may match a word's letter.
            fillerCode = ArabChars::GetUnicodeRandom();
            engine::Debug::Log("timeout " + fillerCode);
        }
    }
    const SpaceLetterNames::Shell names = SpaceLetterNames::ForShell(lang, c, fillerCode);
    const std::string name = Trim(names.templateName);
    auto found = templates_.find(name);
    // Failed lookups are stored as null as well, so a missing template is looked up once rather
    // than for each letter.
    if (found == templates_.end()) found = templates_.emplace(name, vfs.Get<engine::ObjectTemplate>(name)).first;
    GameObject* go = found->second ? engine::ObjectTemplates::Instantiate(*found->second, mySpace.get()) : nullptr;
    if (!go) return nullptr;
    auto* letter = go->AddComponent<SpaceLetter>();
    letter->id = names.id;
    auto clip = clips_.find(names.clip);
    if (clip == clips_.end())
        clip = clips_.emplace(names.clip, vfs.Get<engine::AudioClip>(names.clip, true, true)).first;
    letter->clip = clip->second;
    go->AddComponent<engine::BoxCollider>();
    // Recorded for word letters only; recording fillers would bar each from being drawn twice and
    // soon exhaust the alphabet.
    if (lang == LANGUAGE::AR && c != SpaceLetterNames::ARABIC_FILLER) wordCodes_.insert(SpaceLetterNames::Code(c));
    return letter;
}

// Loads both pictures at once but shows the outline, so filling the card later is just a change of
// sprite. Returns null without a card template.
engine::Ref<SpaceLetterCard> K_LLV_SPC::GetImageLetterCard(char16_t c) {
    if (!letter_card_prov) return nullptr;
    GameObject* go = engine::ObjectTemplates::Instantiate(*letter_card_prov, letterBar.get());
    if (!go) return nullptr;
    go->name = engine::Utf::ToUtf8(std::u16string(1, c));
    const SpaceLetterNames::Card names = SpaceLetterNames::ForCard(DataManager::lang, c);
    auto* card = go->AddComponent<SpaceLetterCard>();
    card->outline_image = vfs.Get<engine::Sprite>(names.outline);
    card->filled_image = vfs.Get<engine::Sprite>(names.filled);
    card->image = go->GetComponent<engine::Image>();
    if (card->image) card->image->sprite = card->outline_image;
    return card;
}

}  // namespace vandoria
