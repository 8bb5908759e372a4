#pragma once
#include <string>
#include <vector>

namespace vandoria {

// The definition of one achievement card of an activity (from the card catalogue).
struct CardInfo {
    std::string id;                          // "UAC_..." unique, "CAC_..." composed, by convention
    std::string type;                        // the first letter of id: "U" or "C"
    int questionsInCard = 0;                 // unique: its questions; composed: its members, or an explicit count
    std::vector<CardInfo> participantCards;  // composed: the member cards it defines
    std::vector<std::string> onlyIdCards;    // composed: members defined by other entries
    bool generalCard = false;                // the activity's general card

    CardInfo() = default;
    // A unique card of `count` questions.
    CardInfo(std::string id, int count);
    // A composed card counting its participants.
    CardInfo(std::string id, std::vector<CardInfo> participants, bool general);
    // A composed card with an explicit count; not general.
    CardInfo(std::string id, int count, std::vector<CardInfo> participants);
    // A composed card whose members are defined elsewhere in the activity's list.
    CardInfo(std::string id, int count, std::vector<std::string> idOnlyMembers, bool general);
};

}  // namespace vandoria
