#pragma once
// A driven run's starting account: the account and children of a seed file, stored as the
// game stores a logged-in account (the data store, the current child, the preferences) and
// offered to the local back end, so the run can open a scene as that account.
//
//   {"account": "ana@mail.com", "password": "...", "language": "EN",
//    "children": [{"childId": 1, "name": "Leo", "age": 5, "colorAvatar": "FF8800"}],
//    "world": "KIN",             (optional: the world a "World" scene opens, by intelligence key)
//    "avatar": ["cc_accessory_body_hat_chef"]}  (optional: what the first child's companion
//                                wears, stored as its avatar profile in its colour)
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/WebRequest.h"

#include "backend/records/ZukaChild.h"

namespace vandoria {

struct SeedFile {
    std::string account;
    std::string password;
    std::string language = "EN";
    std::vector<ZukaChild> children;
    std::string world;  // an intelligence key, or empty
    std::vector<std::string> avatar;  // accessory ids, or empty
};

class SeedAccount {
public:
    // The seed read from `path`, or nothing with the reason.
    static std::optional<SeedFile> Read(const std::string& path, std::string* error = nullptr);
    // Logs in as the seed in the data folder: the account, its children, the first child as
    // the current one, the onboarding done. False, with the reason, when it can't.
    static bool Store(const SeedFile& seed, std::string* error = nullptr);
    // The seed offered to the back end (POST "/__seed" on the game's server address, in the
    // local back end's seed format), or null without a server address. The local back end
    // takes it only with its control key; a test seeds it through its own control path.
    static std::shared_ptr<engine::WebRequest> Offer(const SeedFile& seed);
    // The seed's login on the back end (POST "/parent/login"), or null without a server
    // address.
    static std::shared_ptr<engine::WebRequest> LogIn(const SeedFile& seed);
    // A login reply taken as the stored account: its token, its parent and children (with the
    // back end's ids), the first child current. False, with the reason, for another reply.
    static bool TakeLogin(const engine::WebRequest& reply, std::string* error = nullptr);
};

}  // namespace vandoria
