#pragma once
// A family account with one child (id 7) made current, and the children service.
#include <gtest/gtest.h>

#include "engine/Engine.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/support/DataStoreFixture.h"
#include "support/EngineFixture.h"

namespace vandoria::petstest {

class PetsTest : public testsupport::EngineTest {
protected:
    PetsTest() {
        engine::Debug::SetLogEnabled(false);
        dm = coretest::CreateDataStore(*player, vandoria::LANGUAGE::EN);
        coretest::LogInWithOneChild(*dm, 7);
        ChildrenManager::GetCurrentZukaChild();
    }
    ZukaChild& Child() { return dm->zukaUser.parent.children.front(); }

    DataManager* dm = nullptr;
};

}  // namespace vandoria::petstest
