#include "pet/items/PetPoo.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/math/Random.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Model.h"
#include "engine/scene/ObjectCopy.h"

#include "core/pets/PetNeeds.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(PetPoo);

namespace {
constexpr const char* FORMAT = PetPoo::TIME_FORMAT;
}

std::string PetPoo::NowText(double hoursAgo) {
    const std::time_t now = std::time(nullptr) - static_cast<std::time_t>(hoursAgo * 3600.0);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream out;
    out << std::put_time(&local, FORMAT);
    return out.str();
}

std::optional<double> PetPoo::HoursSince(const std::string& text) {
    std::tm t{};
    std::istringstream in(text);
    in >> std::get_time(&t, FORMAT);
    if (in.fail() || text.empty()) return std::nullopt;
    t.tm_isdst = -1;
    const std::time_t then = std::mktime(&t);
    if (then == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::difftime(std::time(nullptr), then) / 3600.0;
}

void PetPoo::Awake() {
    instance = this;
    if (cleanPooTimers) {
        PlayerPrefs::DeleteKey(SAVED_TIME);
        PlayerPrefs::DeleteKey(SAVED_AMOUNT);
    }
    pooContainer = GameObject::Create("Poo Container");
    savedTimeString = PlayerPrefs::GetString(SAVED_TIME, "");
    pooSavedAmount = std::clamp(PlayerPrefs::GetInt(SAVED_AMOUNT, 0), 0, maxPoopsAtSameTime);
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
            const int fresh = std::min(static_cast<int>(std::ceil(*hours / pooEveryHour)), maxPoopsAtSameTime);
            for (int i = 0; i < fresh; ++i) {
                MakePoo();
                ++pooSavedAmount;
            }
            SavePoo();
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
    GameObject* poo = GameObject::Create(POO_NAME, pooContainer.get());
    if (auto model = LoadModel("Pets/Models/pet_poop")) model->Instantiate(poo->transform());
    auto* trigger = poo->AddComponent<SphereCollider>();
    trigger->isTrigger = true;
    trigger->radius = 0.3f;
    poo->transform()->localPosition =
        Vector3(Random::Range(-pooRadiusSize, pooRadiusSize), 1.0f, Random::Range(-pooRadiusSize, pooRadiusSize));
    poo->transform()->SetLocalEulerAngles(Vector3(0.0f, static_cast<float>(Random::Range(-90, 90)), 0.0f));
    const float s = Random::Range(0.4f, 0.8f);
    poo->transform()->localScale = Vector3(s, s, s);
}

void PetPoo::SavePoo() { PlayerPrefs::SetInt(SAVED_AMOUNT, pooSavedAmount); }

void PetPoo::CleanPoo() {
    --pooSavedAmount;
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
