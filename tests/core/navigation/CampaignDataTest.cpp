/*
 * Saves campaign values, reads them back and deletes them, checking what is stored and what is
 * filled in from the device at read time. Both tests go through the same static CampaignData
 * calls, and the second covers values that exceed the stored length.
 */
#include "core/navigation/CampaignData.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "core/navigation/DeviceInfo.h"
#include "support/EngineFixture.h"

namespace vandoria {
namespace {

class CampaignDataTest : public testsupport::EngineTest {
protected:
    CampaignDataTest() { engine::Debug::SetLogEnabled(false); }
};

TEST_F(CampaignDataTest, StoredUntilDeletedAndReportedWithTheDevice) {
    EXPECT_FALSE(CampaignData::ExistsCampaignData());
    UserAppInfo in;
    in.campaignName = "spring";
    in.campaignSource = "mail";
    in.campaignMedium = "link";
    // A value that differs from the real device id, so the check below shows that the id read back
    // comes from DeviceInfo and not from the saved input.
    in.deviceUid = "not kept";
    CampaignData::SaveCampaignData(in);
    EXPECT_TRUE(CampaignData::ExistsCampaignData());
    const UserAppInfo out = CampaignData::GetCampaignData();
    EXPECT_EQ(out.campaignName, "spring");
    EXPECT_EQ(out.campaignSource, "mail");
    EXPECT_EQ(out.campaignMedium, "link");
    const ParentDeviceInfo device = DeviceInfo::Current();
    EXPECT_EQ(out.deviceUid, device.deviceUid);
    EXPECT_EQ(out.devicePlatform, device.devicePlatform);
    EXPECT_EQ(out.appVersion, device.appVersion);
    CampaignData::DeleteCampaignData();
    EXPECT_FALSE(CampaignData::ExistsCampaignData());
    EXPECT_TRUE(CampaignData::GetCampaignData().campaignSource.empty());
}

TEST_F(CampaignDataTest, LongValuesAreCutOnACharacterBoundary) {
    UserAppInfo in;
    // The two-byte character starts at the last allowed byte. Cutting at exactly MAX_VALUE would
    // keep half of it and leave invalid UTF-8, so the result is one byte shorter than the bound.
    in.campaignName = std::string(CampaignData::MAX_VALUE - 1, 'a') + "\xC3\xB1" + "tail";  // "ñ" across the bound
    // Single-byte characters only, so this one is cut at exactly MAX_VALUE.
    in.campaignSource = std::string(10000, 's');
    CampaignData::SaveCampaignData(in);
    const UserAppInfo out = CampaignData::GetCampaignData();
    EXPECT_EQ(out.campaignName, std::string(CampaignData::MAX_VALUE - 1, 'a'));
    EXPECT_EQ(out.campaignSource.size(), CampaignData::MAX_VALUE);
}

}  // namespace
}  // namespace vandoria
