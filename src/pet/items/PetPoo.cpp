/*
 * Keeps count of the pet's droppings between visits and puts them in the garden. Awake reads the
 * stored time and count and loads the template, then Start hands over to PooHandler, which remakes
 * the stored droppings, adds new ones for the hours gone by and passes the total to
 * PetNeeds::ConsumeWellness. NowText and HoursSince share one fixed text form, so changing one
 * means changing the other. The count falls through CleanPoo, which Poo calls when the shovel
 * touches a dropping.
 */
#include "pet/items/PetPoo.h"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/assets/ObjectTemplates.h"
#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/LocalClock.h"
#include "engine/scene/LayerMask.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"

#include "util/json/JsonLimits.h"
#include "core/pets/PetNeeds.h"
#include "pet/scene/PetsManager.h"
#include "pet/scene/PetTemplates.h"
#include "util/images/BuiltInSprite.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PetPoo);

std::string PetPoo::NowText(double hoursAgo) {
    const LocalDateTime t = LocalClock::Now().AddSeconds(-static_cast<std::int64_t>(std::llround(hoursAgo * 3600.0)));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                  t.second);
    return text;
}

std::optional<double> PetPoo::HoursSince(const std::string& text) {
    // Only the one form this keeper writes.
    if (text.size() != 19) return std::nullopt;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Positions 4 and 7 must hold a dash, 10 a space, 13 and 16 a colon, and the rest digits.
        // That is what lets std::stoi below run without throwing.
        const bool sep = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        if (sep ? c != (i == 10 ? ' ' : (i < 10 ? '-' : ':')) : (c < '0' || c > '9')) return std::nullopt;
    }
    auto num = [&](std::size_t at, std::size_t n) { return std::stoi(text.substr(at, n)); };
    LocalDateTime then;
    then.year = num(0, 4);
    then.month = num(5, 2);
    then.day = num(8, 2);
    then.hour = num(11, 2);
    then.minute = num(14, 2);
    then.second = num(17, 2);
    static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (then.year < 1 || then.month < 1 || then.month > 12 || then.day < 1 || then.day > kDays[then.month - 1] ||
        then.hour > 23 || then.minute > 59 || then.second > 59)
        return std::nullopt;
    // The table allows 29 days in February for every year. A trip through seconds and back turns
    // 2023-02-29 into another date, so the comparison refuses it, while 2024-02-29 survives.
    if (LocalDateTime::FromTotalSeconds(then.TotalSeconds()) != then) return std::nullopt;  // 29 February
    return static_cast<double>(LocalClock::Now().TotalSeconds() - then.TotalSeconds()) / 3600.0;
}

void PetPoo::Awake() {
    instance = this;
    shovelIcon = BuiltInSprite::Load(SHOVEL_ICON);
    // Deleted before the reads below, so that this visit already starts without a stored time and
    // count.
    if (cleanPooTimers) {
        PlayerPrefs::DeleteKey(SAVED_TIME);
        PlayerPrefs::DeleteKey(SAVED_AMOUNT);
    }
    pooContainer = GameObject::Create("Poo Container");
    savedTimeString = PlayerPrefs::GetString(SAVED_TIME, "");
    pooSavedAmount = std::clamp(PlayerPrefs::GetInt(SAVED_AMOUNT, 0), 0, maxPoopsAtSameTime);
    PetTemplates::Register();
    if (auto text = Resources::LoadText(POO_PREFAB); text && !JsonLimits::CheckText(text->text)) {
        // With exceptions off, a broken text gives a discarded value, which is_object turns down.
        nlohmann::json j = nlohmann::json::parse(text->text, nullptr, false);
        if (j.is_object()) pooPrefab = ObjectTemplates::Instantiate(ObjectTemplate{"pet_poop", std::move(j)});
    }
    // The template stays hidden; MakePoo switches on each copy once it is placed.
    if (pooPrefab) pooPrefab->SetActive(false);
    else Debug::LogError(std::string("<pet> - No dropping template ") + POO_PREFAB);
}

void PetPoo::Start() {
    if (PlayerPrefs::GetString(SAVED_TIME, "").empty()) SaveTime();
    PooHandler();
}

void PetPoo::OnDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PetPoo::SaveTime() { PlayerPrefs::SetString(SAVED_TIME, NowText()); }

void PetPoo::PooHandler() {
    for (int i = 0; i < pooSavedAmount; ++i) MakePoo();
    if (const std::optional<double> hours = HoursSince(savedTimeString)) {
        if (*hours > pooEveryHour) {
            // With the default 4 hours, 9 hours give 2.25, rounded up to 3; 100 hours give 25, cut
            // to 10. Exactly 4 hours do not pass the test above and add none.
            const int fresh = std::min(static_cast<int>(std::ceil(*hours / pooEveryHour)), maxPoopsAtSameTime);
            for (int i = 0; i < fresh; ++i) {
                MakePoo();
                ++pooSavedAmount;
            }
            SavePoo();
            // Moves the start of the next count to now; otherwise the same hours would count again
            // on the next visit.
            SaveTime();
        } else {
            Debug::Log("<pet> PetPoo.cs POO Spawn not required yet. " +
                       std::to_string(static_cast<int>(std::nearbyint(pooEveryHour - *hours))) + " hours left.");
        }
    } else {
        Debug::LogWarning("Fecha incorrecta para los Poo : String '" + savedTimeString +
                          "' was not recognized as a valid DateTime.");
        if (cleanPooTimers) Debug::LogWarning("Desmarca cleanPooTimers para evitar que siga apareciendo este mensaje");
    }
    PetNeeds::ConsumeWellness(pooSavedAmount);
}

void PetPoo::MakePoo() {
    if (!pooPrefab) return;
    GameObject* poo = Object::Instantiate(pooPrefab.get(), pooContainer ? pooContainer->transform() : nullptr);
    if (!poo) return;
    poo->name = POO_NAME;
    // The default radius of 5 gives a square 10 units wide, not a circle. The height of 1 lets the
    // downward ray start above the ground, and remains if the ray hits nothing.
    poo->transform()->localPosition =
        Vector3(Random::Range(-pooRadiusSize, pooRadiusSize), 1.0f, Random::Range(-pooRadiusSize, pooRadiusSize));
    poo->transform()->SetLocalEulerAngles(Vector3(0.0f, static_cast<float>(Random::Range(-90, 90)), 0.0f));
    const float s = Random::Range(0.4f, 0.8f);
    poo->transform()->localScale = Vector3(s, s, s);
    // It lies on the garden's ground below.
    RaycastHit hit;
    const int ground = LayerMask::GetMask({PetsManager::GROUND_LAYER});
    if (ground != 0 && Physics::Raycast(poo->transform()->position(), Vector3::down(), hit, Mathf::Infinity, ground))
        poo->transform()->SetPosition(hit.point);
    poo->SetActive(true);
}

void PetPoo::SavePoo() { PlayerPrefs::SetInt(SAVED_AMOUNT, pooSavedAmount); }

void PetPoo::CleanPoo() {
    --pooSavedAmount;
    // Awake reads a missing key as 0, so an empty garden needs no stored count.
    if (pooSavedAmount <= 0)
        PlayerPrefs::DeleteKey(SAVED_AMOUNT);
    else
        PlayerPrefs::SetInt(SAVED_AMOUNT, pooSavedAmount);
}

void PetPoo::CleanAllPoo() {
    PlayerPrefs::DeleteKey(SAVED_AMOUNT);
    if (pooContainer) pooContainer->SetActive(false);
}

}  // namespace vandoria
