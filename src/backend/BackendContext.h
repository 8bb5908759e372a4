#pragma once
// What the back end reads from the services above it: the signed-in account, the school
// mode, the current child and the language catalogue. The data store sets it when it wakes
// (DataManager::Awake); every hook may be empty, and an empty hook reads as none.
#include <functional>
#include <string>
#include <vector>

#include "backend/records/Language.h"
#include "backend/records/Student.h"
#include "backend/records/ZukaChild.h"
#include "backend/records/ZukaUser.h"

namespace vandoria {

struct BackendContext {
    // The signed-in account; null without one.
    std::function<const ZukaUser*()> account;
    // The account is a school's.
    std::function<bool()> schoolMode;
    // The child being played; null without one.
    std::function<const ZukaChild*()> currentChild;
    // Where the downloaded language catalogue goes; null drops it.
    std::function<std::vector<Language>*()> languages;
    // The catalogue id of an ISO code; 0 when the catalogue has none.
    std::function<int(const std::string& isoCode)> languageId;
    // The account that login, sign-up and account replies fill (also before a token is
    // stored); null drops what they read.
    std::function<ZukaUser*()> accountToFill;
    // Decides school mode again from the account just filled; true for a school account.
    std::function<bool()> refreshSchoolMode;
    // After a login: the preference resets of a new user (sound, selected child, pet view,
    // language).
    std::function<void()> userLogged;
    // A pet reply's child (family account) or student (school): the record of that childId
    // inside the account tree takes the reply's pets, and only them.
    std::function<void(const ZukaChild&)> childPetsReplied;
    std::function<void(const Student&)> studentPetsReplied;

    const ZukaUser* Account() const { return account ? account() : nullptr; }
    bool SchoolMode() const { return schoolMode && schoolMode(); }
    const ZukaChild* CurrentChild() const { return currentChild ? currentChild() : nullptr; }
    std::vector<Language>* Languages() const { return languages ? languages() : nullptr; }
    int LanguageId(const std::string& isoCode) const { return languageId ? languageId(isoCode) : 0; }
    ZukaUser* AccountToFill() const { return accountToFill ? accountToFill() : nullptr; }
    bool RefreshSchoolMode() const { return refreshSchoolMode && refreshSchoolMode(); }
    void UserLogged() const {
        if (userLogged) userLogged();
    }
    void ChildPetsReplied(const ZukaChild& child) const {
        if (childPetsReplied) childPetsReplied(child);
    }
    void StudentPetsReplied(const Student& student) const {
        if (studentPetsReplied) studentPetsReplied(student);
    }
};

// The context of the process, empty until set (and again after engine::StaticReset::RunAll).
const BackendContext& Backend();
// Replaces the whole context; language presets (Language's id resolver) read it from then on.
void SetBackendContext(BackendContext context);

}  // namespace vandoria
