#pragma once
// The data store as game tests use it: reading no stored account, in the given languages,
// and an account with one child made current.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Player.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"

namespace coretest {

inline vandoria::DataManager* CreateDataStore(engine::Player& player, vandoria::LANGUAGE language,
                                              vandoria::LANGUAGE secondary = vandoria::LANGUAGE::_null) {
    engine::AwakeBatch batch(player);
    auto* dm = engine::GameObject::Create("DataManager")->AddComponent<vandoria::DataManager>();
    dm->debug = true;  // no stored account is read
    dm->debugLanguage = language;
    dm->debugLanguageExt = secondary;
    return dm;
}

inline void SetOneCurrentChild(vandoria::DataManager& dm, int childId, int coins = 0) {
    vandoria::ZukaChild child;
    child.childId = childId;
    child.coins = coins;
    dm.zukaUser.parent.children = {child};
    vandoria::DataManager::SetZukaChildSet(std::to_string(childId));
    vandoria::ChildrenManager::RefreshCurrentChild();
}

// A logged-in account (a token) with one child selected, and the children service made.
inline void LogInWithOneChild(vandoria::DataManager& dm, int childId) {
    dm.zukaUser.token = {"t", "Bearer"};
    vandoria::ZukaChild child;
    child.childId = childId;
    dm.zukaUser.parent.children = {child};
    vandoria::DataManager::SetZukaChildSet(std::to_string(childId));
    engine::GameObject::Create("ChildrenManager")->AddComponent<vandoria::ChildrenManager>();
}

}  // namespace coretest
