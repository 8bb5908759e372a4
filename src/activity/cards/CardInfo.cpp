/*
 * Builds card definitions, deriving the type from the id. The constructors rely on the members'
 * declaration order: id is set before type is read from it, and participants are counted before
 * they are moved.
 */
#include "activity/cards/CardInfo.h"

#include <utility>

namespace vandoria {

namespace {
// "UAC_1" gives "U"; an empty id gives an empty type, which equals neither "U" nor "C".
std::string TypeOf(const std::string& id) { return id.empty() ? std::string() : id.substr(0, 1); }
}  // namespace

CardInfo::CardInfo(std::string cardId, int count) : id(std::move(cardId)), type(TypeOf(id)), questionsInCard(count) {}

CardInfo::CardInfo(std::string cardId, std::vector<CardInfo> participants, bool general)
    : id(std::move(cardId)),
      type(TypeOf(id)),
      questionsInCard(static_cast<int>(participants.size())),
      participantCards(std::move(participants)),
      generalCard(general) {}

CardInfo::CardInfo(std::string cardId, int count, std::vector<CardInfo> participants)
    : id(std::move(cardId)), type(TypeOf(id)), questionsInCard(count), participantCards(std::move(participants)) {}

CardInfo::CardInfo(std::string cardId, int count, std::vector<std::string> idOnlyMembers, bool general)
    : id(std::move(cardId)),
      type(TypeOf(id)),
      questionsInCard(count),
      onlyIdCards(std::move(idOnlyMembers)),
      generalCard(general) {}

}  // namespace vandoria
