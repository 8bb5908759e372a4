/*
 * Moves achievement cards between a child's encrypted card file and the lists of the activity
 * host. Loading uses the catalogue's definitions as a to-do list: cards the file holds go into the
 * host, and the rest go to CreateArchievementsCards. Saving reads the file again and lays the
 * host's cards over it, so cards of other activities survive. Both directions search the stored
 * cards from the end, so a duplicated id resolves to the same entry. Composed percentages are
 * computed last, because they are built from the unique ones.
 */
#include "activity/cards/AchievementCardsFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/core/Debug.h"

#include "activity/cards/AchievementCardContainer.h"
#include "activity/cards/AchievementCardInfo.h"
#include "activity/host/ActivityManager.h"
#include "core/data/DataManager.h"
#include "core/progress/ChildProgressFiles.h"

using engine::Debug;

namespace vandoria {

namespace {

// Gives nothing alike for a missing data manager, a missing file, text that cannot be loaded and
// text that does not parse; callers that treat a missing file differently test for it first.
std::optional<AchievementCardContainer> ReadContainer(const std::string& path) {
    std::error_code ec;
    if (!DataManager::instance || !std::filesystem::exists(path, ec)) return std::nullopt;
    auto text = DataManager::instance->LoadEncrypted(path);
    AchievementCardContainer container;
    if (!text || !TryParseJson(*text, container)) return std::nullopt;
    return container;
}

// The stored unique card of `id` (searched from the last), loaded into the host; false
// when the file has none.
bool LoadUniqueCardData(ActivityManager& host, std::vector<ACUnique>& stored, const std::string& id) {
    for (auto it = stored.rbegin(); it != stored.rend(); ++it) {
        if (it->id != id) continue;
        // The host gets its own copy, so playing does not touch the container, which is gone once
        // loading ends. The question count comes with the stored card and is not looked up again.
        auto card = std::make_shared<ACUnique>(*it);
        // Refreshed here because ProcessUniqueAchievementPercentage does not refresh the questions
        // of a card with a count below 2. The percentage must then be computed, as the file does
        // not keep it.
        for (QuestionData& question : card->questionsCard) question.RefreshCalculations();
        card->ProcessUniqueAchievementPercentage();
        host.cardsUnique.push_back(card);
        return true;
    }
    Debug::Log("<ac> - CARD NOT FOUND -");
    return false;
}

}  // namespace

void AchievementCardsFile::LoadArchievementsCardsData(const std::string& id, const std::string& activity) {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    std::vector<CardInfo> cardsNeedCreate;
    auto definitions = AchievementCardInfo::GetCardsInfoActivity(activity);
    // An activity without definitions ends here, before a card file is looked for or created.
    if (!definitions || definitions->empty()) {
        Debug::LogWarning("<ac> - CARDS NOT DEFINE TO THIS CHALLENGE");
        return;
    }
    // From here on this list holds the definitions still to be dealt with. The cards are appended
    // to the host's lists, which are not cleared first.
    std::vector<CardInfo> cardsHeader = std::move(*definitions);

    if (!ChildProgressFiles::IsPlainName(id)) return;
    const std::string path = ChildProgressFiles::CardsFilePath(id);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Debug::LogWarning("<ac> - NOT EXISTS FILE: cards_" + id + ".json");
        ChildProgressFiles::CreateArchievementsCardsDataFile(id);
        // With no stored cards every definition is new. Fresh cards start at 0, so this path needs
        // no percentage pass, and creation keeps the catalogue order, so it needs no reversal
        // either.
        CreateArchievementsCards(cardsHeader);
        return;
    }
    auto container = ReadContainer(path);
    if (!container) {
        // Keep what could not be read beside it, then start afresh.
        Debug::LogError("<ac> - Card file not readable: cards_" + id + ".json");
        // The copy has to come before the new file is created. It replaces an earlier .damaged
        // copy, and a failure is reported through ec instead of an exception.
        std::filesystem::copy_file(path, path + ".damaged", std::filesystem::copy_options::overwrite_existing, ec);
        ChildProgressFiles::CreateArchievementsCardsDataFile(id);
        CreateArchievementsCards(cardsHeader);
        return;
    }
    std::vector<ACUnique>& storedUnique = container->cards.unique;
    std::vector<ACComposed>& storedComposed = container->cards.composed;

    // Runs backwards so that erasing entry i does not shift the entries still to be visited.
    for (int i = static_cast<int>(cardsHeader.size()) - 1; i >= 0; --i) {
        const CardInfo definition = cardsHeader[static_cast<std::size_t>(i)];
        if (definition.type == "C") {
            host->haveComposed = true;
            auto found = std::find_if(storedComposed.rbegin(), storedComposed.rend(),
                                      [&](const ACComposed& c) { return c.id == definition.id; });
            // Skips the erase below, so the definition stays in cardsHeader and is later created
            // together with its participants.
            if (found == storedComposed.rend()) continue;
            Debug::LogWarning("<ac> - LAC - Card Composed Loaded: " + definition.id);
            auto card = std::make_shared<ACComposed>(*found);
            // The file keeps only the card's id, so the members are rebuilt from the definition:
            // first the ids defined elsewhere, then the participants.
            card->cardsId.clear();
            if (definition.generalCard) host->generalCard = card;
            for (const std::string& only : definition.onlyIdCards) card->cardsId.push_back(only);
            for (const CardInfo& participant : definition.participantCards) {
                card->cardsId.push_back(participant.id);
                // A missing participant is created by itself and is attached by its id.
                if (!LoadUniqueCardData(*host, storedUnique, participant.id)) cardsNeedCreate.push_back(participant);
            }
            host->cardsComposed.push_back(card);
        } else {
            Debug::Log("<ac> => " + definition.id);
            if (!LoadUniqueCardData(*host, storedUnique, definition.id)) cardsNeedCreate.push_back(definition);
        }
        Debug::Log("<ac> - Not necessary " + definition.id + " REMOVE");
        cardsHeader.erase(cardsHeader.begin() + i);
    }

    // What is left are composed definitions the file lacks. They join the missing unique cards
    // collected in the loop, so a single call creates both.
    if (!cardsHeader.empty()) {
        for (const CardInfo& card : cardsNeedCreate) Debug::Log("<ac>  - " + card.id + " " + card.type);
        cardsNeedCreate.insert(cardsNeedCreate.end(), cardsHeader.begin(), cardsHeader.end());
    }
    if (!cardsNeedCreate.empty()) CreateArchievementsCards(cardsNeedCreate);
    // The backward loop added the stored cards last to first: C1, C2, C3 arrive as C3, C2, C1, and
    // the reversal restores the catalogue order.
    if (host->cardsComposed.size() >= 2) std::reverse(host->cardsComposed.begin(), host->cardsComposed.end());
    // Must follow both loading and creation, because a member not yet in the host would add
    // nothing to the sum.
    ACComposed::ProcessComposedAchievementPercentage();
}

// Goes over the list twice, once for each type, and appends without checking whether the host
// already has a card of the same id.
void AchievementCardsFile::CreateArchievementsCards(const std::vector<CardInfo>& newCards) {
    ActivityManager* host = ActivityManager::instance;
    if (!host) return;
    for (const CardInfo& definition : newCards) {
        if (definition.type != "C") continue;
        auto card = std::make_shared<ACComposed>(definition.id);
        for (const std::string& only : definition.onlyIdCards) {
            card->cardsId.push_back(only);
            Debug::Log("<ac> - Card References Added " + definition.id);
        }
        for (const CardInfo& participant : definition.participantCards) {
            // The new card looks up its question count under ActivityManager::activityToPlay, so
            // that code must already name the activity whose cards are being created.
            if (participant.type == "U") host->cardsUnique.push_back(std::make_shared<ACUnique>(participant.id));
            card->cardsId.push_back(participant.id);
        }
        host->cardsComposed.push_back(card);
        if (definition.generalCard) host->generalCard = card;
        host->haveComposed = true;
    }
    for (const CardInfo& definition : newCards) {
        if (definition.type != "U") continue;
        auto card = std::make_shared<ACUnique>(definition.id);
        host->cardsUnique.push_back(card);
        Debug::Log("<ac> = CAC - UC Create: " + definition.id);
        if (definition.generalCard) {
            host->generalCard = card;
            Debug::Log("<ac> = CAC - General Card Assigned: " + definition.id);
        }
    }
}

// Updates an existing file and does not create one. With U1 and U2 stored and U2 and U3 in the
// host, the file ends with U1 as it was, U2 replaced and U3 appended.
bool AchievementCardsFile::SaveAchievementsCardsData(const std::string& id, const std::string& /*challenge*/) {
    Debug::LogWarning("<ac><data> = SaveArchievementsCardsData for " + id);
    ActivityManager* host = ActivityManager::instance;
    if (!host || !DataManager::instance || !ChildProgressFiles::IsPlainName(id)) return false;
    const std::string path = ChildProgressFiles::CardsFilePath(id);
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        Debug::LogError("<ac><data> SAC - NOT EXISTS FILE: " + path);
        return false;
    }
    auto container = ReadContainer(path);
    // Returning here leaves the unreadable file as it is instead of overwriting it with the host's
    // cards alone.
    if (!container) {
        Debug::LogError("<ac><data> SAC - Card file not readable: " + path);
        return false;
    }

    // A copy of the list, so that crossing off saved cards leaves the host's own list whole. The
    // cards themselves are shared, not copied.
    std::vector<std::shared_ptr<ACUnique>> unique = host->cardsUnique;
    auto& storedUnique = container->cards.unique;
    for (int i = static_cast<int>(unique.size()) - 1; i >= 0; --i) {
        const auto& card = unique[static_cast<std::size_t>(i)];
        for (auto it = storedUnique.rbegin(); it != storedUnique.rend(); ++it) {
            if (it->id != card->id) continue;
            *it = *card;
            Debug::Log("<ac><data> - SAC - Found UNIQUE: " + card->id + " save in her");
            // card refers to the slot being erased, so it is logged before this line and the loop
            // is left right after it.
            unique.erase(unique.begin() + i);
            break;
        }
    }
    // Only cards without a stored entry are left by now.
    for (const auto& card : unique) {
        storedUnique.push_back(*card);
        Debug::Log("<ac><data> - SAC - Unique Card Added: " + card->id);
    }

    // Same merge for composed cards. Their record holds just the id, so members and percentage are
    // not written and are worked out again on the next load.
    std::vector<std::shared_ptr<ACComposed>> composed = host->cardsComposed;
    auto& storedComposed = container->cards.composed;
    for (int i = static_cast<int>(composed.size()) - 1; i >= 0; --i) {
        const auto& card = composed[static_cast<std::size_t>(i)];
        for (auto it = storedComposed.rbegin(); it != storedComposed.rend(); ++it) {
            if (it->id != card->id) continue;
            *it = *card;
            Debug::Log("<ac><data> - SAC - Found Composed: " + card->id + " save in her");
            composed.erase(composed.begin() + i);
            break;
        }
    }
    for (const auto& card : composed) {
        storedComposed.push_back(*card);
        Debug::Log("<ac><data> - SAC - Compose Card Added: " + card->id);
    }
    // The file is written once, after both merges, and the result of that write is the result of
    // the save.
    return DataManager::instance->SaveEncrypted(path, ToJsonText(*container));
}

}  // namespace vandoria
