#pragma once
// What a pet challenge's bundle set brought in: the clips of the child's language only.
#include <string>

#include <gtest/gtest.h>

#include "core/bundles/ABManager.h"
#include "core/data/DataManager.h"
#include "core/text/LanguageCode.h"

namespace pettest {

// Of the challenge's four clip sets ("activities/<code>_sounds/<lang>"), the one of the
// current language was loaded and the other three were not.
inline void ExpectOnlyTheChildsClipSet(const std::string& code) {
    ASSERT_TRUE(vandoria::ABManager::instance);
    const std::string lang = vandoria::LanguageLowerName(vandoria::DataManager::lang);
    for (const std::string l : {"es", "en", "pt", "ar"}) {
        const std::string prefix = "assets/bundles/activities/" + code + "_sounds/" + l + "/";
        int clips = 0;
        for (const auto& [path, entry] : vandoria::ABManager::instance->assetinfo) clips += path.rfind(prefix, 0) == 0;
        if (l == lang)
            EXPECT_GT(clips, 0) << "no clips of " << prefix;
        else
            EXPECT_EQ(clips, 0) << "clips of " << prefix;
    }
}

}  // namespace pettest
