/*
 * Checks that the query of an app link becomes an ordered list of decoded key and value pairs, and
 * that the values stay out of the log. ProcessDeepLink gives an empty list both for a link it
 * refuses and for one without parameters, so an empty result alone does not tell the two apart.
 * The listener test follows a link from URLOpened to a callback in urlOpenedEvent.
 */
#include "core/deeplinks/DeepLinkHandler.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "core/deeplinks/DeepLinkListener.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

using Parameters = DeepLinkHandler::Parameters;

class DeepLinkHandlerTest : public testsupport::EngineTest {
protected:
    DeepLinkHandlerTest() { engine::Debug::SetLogEnabled(true); }
    engine::Debug::Capture log;
};

TEST_F(DeepLinkHandlerTest, QueriesAreReadInOrderAndDecoded) {
    struct Row {
        const char* url;
        Parameters parameters;
    };
    // A second ? ends the query, so a=1?b=2 yields a alone. The empty piece between && is dropped,
    // flag without = gets an empty value, and broken escapes such as %zz and the cut-off %4 stay
    // as they are.
    const std::vector<Row> rows = {
        {"app://open?a=1&b=x%20y", {{"a", "1"}, {"b", "x y"}}},
        {"app://open?a=1?b=2", {{"a", "1"}}},
        {"app://open?name=Zo%C3%A9+Ana&&flag", {{"name", "Zo\xC3\xA9 Ana"}, {"flag", ""}}},
        {"app://open?bad=%zz%4", {{"bad", "%zz%4"}}},
        {"app://open", {}},
        {"app://open?", {}},
    };
    for (const Row& row : rows) EXPECT_EQ(DeepLinkHandler::ProcessDeepLink(row.url), row.parameters) << row.url;
}

TEST_F(DeepLinkHandlerTest, ValuesNeverReachTheLog) {
    const auto parameters = DeepLinkHandler::ProcessDeepLink("https://host/reset?token=s3cr3t-T0k3n&mail=a%40b.c");
    ASSERT_EQ(parameters.size(), 2u);
    EXPECT_EQ(parameters[0].second, "s3cr3t-T0k3n");
    for (const auto& entry : log.entries()) {
        EXPECT_EQ(entry.message.find("s3cr3t"), std::string::npos) << entry.message;
        // The address is looked for decoded and percent-encoded, because logging the raw link
        // would show the second form.
        EXPECT_EQ(entry.message.find("a@b.c"), std::string::npos) << entry.message;
        EXPECT_EQ(entry.message.find("a%40b.c"), std::string::npos) << entry.message;
    }
    EXPECT_TRUE(log.Contains("<deeplink> Key: token => Value: (set)"));
    EXPECT_TRUE(log.Contains("<deeplink> DeepLinkHandler - Open App from Link https://host/reset"));
}

TEST_F(DeepLinkHandlerTest, NoLinkAndOverlongLinksAreRefused) {
    EXPECT_TRUE(DeepLinkHandler::ProcessDeepLink("").empty());
    EXPECT_TRUE(log.Contains("<deeplink> No link data"));
    // The prefix puts the link 8 bytes over the limit. Read normally, the run of a's would be a
    // key with an empty value, so an empty list shows the refusal.
    const std::string longLink = "app://x?" + std::string(DeepLinkHandler::MAX_LINK_BYTES, 'a');
    EXPECT_TRUE(DeepLinkHandler::ProcessDeepLink(longLink).empty());
    std::string many = "app://x?";
    for (int i = 0; i < 100; ++i) many += "k=v&";
    // Repeated keys count as separate entries, so copies of k can fill the list up to the cap.
    EXPECT_EQ(DeepLinkHandler::ProcessDeepLink(many).size(), DeepLinkHandler::MAX_PARAMETERS);
}

TEST_F(DeepLinkHandlerTest, TheListenerHandsLinksToItsBindings) {
    auto* listener = engine::GameObject::Create("DeepLinks")->AddComponent<DeepLinkListener>();
    std::vector<std::string> got;
    listener->urlOpenedEvent.push_back([&](const std::string& url) { got.push_back(url); });
    listener->URLOpened("app://open?a=1");
    EXPECT_EQ(got, (std::vector<std::string>{"app://open?a=1"}));
}

}  // namespace
}  // namespace vandoria
