/*
 * Checks that Map calls its function once per element, front to back, and returns the results in
 * that order, and that an empty vector gives an empty result.
 */
#include "util/collections/NuvixExtensions.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vandoria {
namespace {

TEST(NuvixExtensions, MapKeepsLengthAndOrder) {
    std::vector<int> order;
    const std::vector<int> in{3, 1, 2};
    const std::vector<std::string> out = NuvixExtensions::Ext::Map(in, [&order](int v) {
        order.push_back(v);
        return std::string(static_cast<size_t>(v), 'x');
    });
    EXPECT_EQ(out, (std::vector<std::string>{"xxx", "x", "xx"}));
    EXPECT_EQ(order, in);
    EXPECT_TRUE(NuvixExtensions::Ext::Map(std::vector<int>{}, [](int v) { return v; }).empty());
}

}  // namespace
}  // namespace vandoria
