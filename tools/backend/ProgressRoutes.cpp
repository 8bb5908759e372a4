// Concept attempts and the intelligence lists worked out from them.
#include <httplib.h>

#include "tools/backend/BackendServer.h"
#include "tools/backend/JsonInput.h"
#include "tools/backend/Progress.h"
#include "tools/backend/SchoolTree.h"

namespace backendserver {

namespace {

// The limit is per account, its children and languages taken together.
constexpr std::size_t MAX_ATTEMPTS = 100000;

bool KnownLanguage(const Content& content, const std::string& iso) {
    for (const auto& l : content.languages)
        if (Text(l, "isoCode") == iso) return true;
    return false;
}

}  // namespace

// Registers the route that keeps attempts and those that read intelligences. Progress is computed
// from the kept attempts at each request. Handlers dereference call.account without a test, so it
// must be set before they run.
void BackendServer::AddProgressRoutes() {
    Route("PUT", "/attempt", true, [this](Call& call) {
        const Json* child = Object(call.body, "child");
        if (!child || !SchoolTree::Child(*call.account, Number(*child, "childId", -1)))
            return Reply::Error(404, "no such child");
        const std::string slug = Text(call.body, "learningActivitySlug");
        if (slug.empty()) return Reply::Error(400, "an activity code expected");
        Json& attempts = (*call.account)["attempts"];
        if (!attempts.is_array()) attempts = Json::array();
        if (attempts.size() >= MAX_ATTEMPTS) return Reply::Error(413, "too many attempts kept for this account");
        // The body is kept whole with only its child and slug checked; ForChild reads the rest
        // through typed fallbacks.
        attempts.push_back(call.body);
        Json& ids = store_.data()["activityIds"];
        if (!ids.is_object()) ids = Json::object();
        // An activity gets its id at its first attempt. The table sits at the top of the store's
        // data, so accounts share the ids.
        if (!ids.contains(slug)) ids[slug] = store_.NextId("learningActivity");
        return Reply::Changed(Json::object());
    });

    Route("GET", "/intelligence", true, [this](Call&) { return Reply::Json(content_->intelligences); });

    // Makes the handler for both progress routes; `all` selects both lists or the intelligences
    // alone. It is captured by value because the handler outlives this call.
    auto progress = [this](bool all) {
        return [this, all](Call& call) {
            const std::string iso = call.req.matches[1];
            // The pattern admits any number of digits, so IdOf can still fail on an id too long
            // for 64 bits.
            auto childId = IdOf(call.req.matches[2]);
            if (!childId || !SchoolTree::Child(*call.account, *childId)) return Reply::Error(404, "no such child");
            if (!KnownLanguage(*content_, iso)) return Reply::Error(404, "no such language");
            const Json& stored = store_.data();
            const Json none = Json::object();
            // `stored` is const, so the key is tested before operator[]. `none` is a named object
            // because `ids` may refer to it until the reply is built.
            const Json& ids = stored.contains("activityIds") ? stored["activityIds"] : none;
            Json data = Progress::ForChild(*call.account, *childId, iso, *content_, ids);
            return Reply::Json(all ? data : data["intelligences"]);
        };
    };
    Route("GET", R"(/intelligence/([A-Z]{2})/child/(-?\d+))", true, progress(false));
    Route("GET", R"(/intelligence/([A-Z]{2})/child/(-?\d+)/la)", true, progress(true));
}

}  // namespace backendserver
