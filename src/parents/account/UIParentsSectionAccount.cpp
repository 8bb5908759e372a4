// The parents' section's account tab (operations of UIParentsSection): the fields, the save,
// the help links, logout and the account's deletion.
#include <algorithm>
#include <memory>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerPrefs.h"

#include "backend/endpoints/API_Child.h"
#include "backend/endpoints/API_Parent.h"
#include "backend/endpoints/API_School.h"
#include "core/data/DataManager.h"
#include "core/navigation/SceneNames.h"
#include "core/offline/InternetCheck.h"
#include "core/pets/PetNeeds.h"
#include "core/text/LanguageCode.h"
#include "core/view/ViewManager.h"
#include "parents/account/UIAccountField.h"
#include "parents/account/UIAccountFieldCheckmark.h"
#include "parents/account/UICheckmarkEnabled.h"
#include "parents/account/UIItemAccount.h"
#include "parents/section/SectionMetrics.h"
#include "parents/section/UIParentsSection.h"
#include "ui/banner/UICompanionMessage.h"
#include "util/scene/GetOrAddComponent.h"

namespace vandoria {

using section::H;
using section::Orientation;
using section::Review;
using section::W;
using Type = UIAccountField::TypeAccountField;

namespace {
// Result codes the request routines below compare against. Their local code starts at -1, which
// matches none of these, so a request that reports nothing ends in the default case.
constexpr int OK = 1;
constexpr int FAILED = 0;
constexpr int EXPIRED = 41;
constexpr int MAINTENANCE = 503;

// Null when there is no view manager or when its banner is of another type, so callers test the
// pointer and a message is then simply not shown.
UICompanionMessage* Banner() {
    return ViewManager::instance ? dynamic_cast<UICompanionMessage*>(ViewManager::instance->bannerCompanion.get())
                                 : nullptr;
}
void NeedInternet() {
    if (UICompanionMessage* b = Banner()) b->ShowNeedInternetMessage();
}
void ErrorBanner() {
    if (UICompanionMessage* b = Banner()) b->ShowErrorMessage();
}
void LogEvent(const std::string& category, const std::string& label) {
    if (DataManager::instance) DataManager::instance->LogEvent(category, "action", label);
}
std::string Category() { return DataManager::schoolMode ? "teachers_section" : "parent_section"; }
void Position(const engine::Ref<engine::RectTransform>& rt, engine::Vector2 at) {
    if (rt) rt->SetAnchoredPosition(at);
}
// A whole decimal number, or nothing (blank, signs or letters refused).
std::optional<int> WholeNumber(const std::string& text) {
    // Nine digits at most keeps the sum inside an int: the largest accepted text gives 999999999,
    // below the 2147483647 limit of a 32-bit int.
    if (text.empty() || text.size() > 9) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Builds the number from the left: "1985" goes 1, 19, 198, 1985. Leading zeros are
        // accepted, so "007" gives 7.
        value = value * 10 + (c - '0');
    }
    return value;
}
}  // namespace

// ---- Building -----------------------------------------------------------------------------------

void UIParentsSection::BuildAccountSection() {
    // Fills and lays out the whole tab for the current orientation. The order matters: field sizes
    // come first, then the rows, and then the buttons, whose places are worked out from where the
    // rows ended.
    Review();
    DataManager* dm = DataManager::instance;
    if (textEmailAccount && dm) textEmailAccount->text = dm->zukaUser.parent.email;
    if (textVersionApp)
        textVersionApp->text = DataManager::GetTextUI("ui_version_app") + " " + engine::Application::version();
    // The text key takes the country code in lower case, so "ES" looks up "ui_country_es"; without
    // a country the general "your country" text stands in.
    if (textNameCountry)
        textNameCountry->text =
            DataManager::HaveCountry()
                ? DataManager::GetTextCountryName("ui_country_" + engine::Ascii::ToLower(DataManager::COUNTRY_APP))
                : DataManager::GetTextUI("ui_your_country");
    // Sets wField and hField, from which nearly every position and size below is derived, and
    // fills accountFields on the first build.
    SetAccountFieldsSize();
    // The starting size of the content; the portrait case replaces it with a taller one, so this
    // has to stay before the switch.
    if (contentAccountSection) contentAccountSection->SetSizeDelta({W(), H()});
    // ProcessAcountFields appends the form's fields again on each build. Without the clearing, a
    // rebuild would list them twice and a save would visit each one twice.
    uIAccountFields.clear();
    // The bottom of the lowest shown field.
    auto fieldsEnd = [this] {
        // Positions fall towards negative values, so the minimum is the lowest row. With hField
        // 100 and rows at -300 and -460 the result is -560. Hidden rows are left out, so the
        // screen-time row does not push the save button down in portrait; with no shown row the
        // end stays 0.
        float end = 0.0f;
        for (const auto& rt : accountFields)
            if (rt && rt->gameObject()->activeSelf()) end = std::min(end, rt->anchoredPosition().y - hField);
        return end;
    };
    switch (Orientation()) {
        case ORIENTATION_SCREEN::landscape:
            // Each column's distance from the middle. With wField 300 this is 200: the columns
            // stand at -200 and 200, 400 apart, which leaves a gap of 100 between them.
            posYColumn = wField / 1.5f;
            initialPosYAccount = spaceHeaderTitle - 3.0f * hField;
            Position(emailAccount, {0.0f, 0.55f * initialPosYAccount});
            if (emailAccount) emailAccount->SetSizeDelta({W() * 0.8f, 0.7f * hBanner});
            // Has to run before fieldsEnd() is asked for the save button, because it places the
            // rows and shows or hides the screen-time one.
            ProcessAcountFields(1.5f);
            if (contentAccountHelpInfo) contentAccountHelpInfo->SetSizeDelta({W() * 0.3f, H() - hBanner});
            // Password and logout hang at a fixed share of the height, whatever the number of
            // rows, while the save button follows the fields.
            initialPosYBB = -0.75f * H();
            Position(buttonResetPassword, {-posYColumn / 2.0f, initialPosYBB});
            Position(buttonLogout, {posYColumn / 2.0f, initialPosYBB});
            // Side by side, a tenth of a column apart.
            for (auto* button : {buttonResetPassword.get(), buttonLogout.get()})
                if (button) button->SetSizeDelta({0.9f * posYColumn, 1.2f * hField});
            // The save button under the fields.
            Position(buttonSaveData, {0.0f, fieldsEnd() - 0.7f * hField});
            if (buttonSaveData) buttonSaveData->SetSizeDelta({0.6f * wField, 1.2f * hField});
            if (buttonLogout) buttonLogout->gameObject()->SetActive(true);
            if (nameCountry) {
                nameCountry->gameObject()->SetActive(true);
                nameCountry->SetSizeDelta({W() * 0.2f, 0.7f * hBanner});
            }
            break;
        case ORIENTATION_SCREEN::portrait:
            // Zero puts the single column in the middle; ProcessAcountFields uses it as the x of
            // each row.
            posYColumn = 0.0f;
            initialPosYAccount = spaceHeaderTitle - 1.5f * hField;
            Position(emailAccount, {0.0f, 0.5f * initialPosYAccount});
            if (emailAccount) emailAccount->SetSizeDelta({W() * 0.8f, 0.55f * hBanner});
            ProcessAcountFields(1.5f);
            Position(buttonSaveData, {0.0f, fieldsEnd() - 0.5f * hField});
            if (buttonSaveData) buttonSaveData->SetSizeDelta({0.6f * wField, 1.2f * hField});
            // ProcessAcountFields left this value one step below the last row it placed, and it
            // now serves as a running cursor. From -650 with hField 100, the password button goes
            // to -780 and the first action item to -910.
            initialPosYAccount -= 1.3f * hField;
            Position(buttonResetPassword, {0.0f, initialPosYAccount});
            if (buttonResetPassword) buttonResetPassword->SetSizeDelta({wField, hField});
            initialPosYAccount -= 1.3f * hField;
            // The logout item takes the bottom button's place.
            if (buttonLogout) buttonLogout->gameObject()->SetActive(false);
            // Reads initialPosYAccount as its starting height, so it must come after both steps
            // down above.
            CrearItemsAccout();
            if (nameCountry) nameCountry->gameObject()->SetActive(false);
            // Portrait stacks fields, buttons and action items in one column, hence content taller
            // than the screen's own height.
            if (contentAccountSection) contentAccountSection->SetSizeDelta({W(), 1.3f * H()});
            if (contentAccountHelpInfo) contentAccountHelpInfo->SetSizeDelta({W(), H() - hBanner});
            break;
        case ORIENTATION_SCREEN::squared: break;
    }
    ResetPositionContentScrolls();
}

// Works out the size shared by the form's rows. A desktop takes the landscape measures even when
// its window is upright: W() of 1000 gives a width of 280, and the height is half of hChildField
// instead of 0.6 of it.
void UIParentsSection::SetAccountFieldsSize() {
    const bool landscape = Orientation() == ORIENTATION_SCREEN::landscape;
    if (ViewManager::IsDesktop() || landscape) {
        wField = W() * 28.0f / 100.0f;
        hField = hChildField * 0.5f;
    } else {
        wField = wChildField;
        hField = hChildField * 0.6f;
    }
    // The school or parent list is chosen once and then kept: a later build finds accountFields
    // filled and does not look at schoolMode again.
    if (accountFields.empty()) accountFields = DataManager::schoolMode ? accountFieldsSchool : accountFieldsParent;
    SetSizeFieldsAccount(accountFields);
}

void UIParentsSection::SetSizeFieldsAccount(const std::vector<engine::Ref<engine::RectTransform>>& fields) {
    for (const auto& rt : fields) {
        if (!rt) continue;
        // Brings back rows hidden by an earlier build. The screen-time row, switched off in
        // portrait, returns here and ReviewTimeLimitRows then decides again whether it stays.
        if (!rt->gameObject()->activeSelf()) rt->gameObject()->SetActive(true);
        rt->SetSizeDelta({wField, hField});
        // A double field gets a narrower label: with wField 300 it is 120 wide instead of 300. A
        // row with neither component, such as the screen-time one, only has its own size set.
        if (auto* field = rt->gameObject()->GetComponent<UIAccountField>())
            field->ResizeNameField(field->doubleField ? wField / 2.5f : wField, hField);
        else if (auto* marks = rt->gameObject()->GetComponent<UIAccountFieldCheckmark>())
            marks->ResizeNameField(wField, hField);
    }
}

// The form's screen-time row shows the stored switch; in portrait the action item carries it.
static void ReviewTimeLimitRows(const std::vector<engine::Ref<engine::RectTransform>>& fields, bool portrait) {
    for (const auto& rt : fields) {
        if (!rt) continue;
        auto* item = rt->gameObject()->GetComponent<UIItemAccountExtended>();
        if (!item) continue;
        if (item->checkmark)
            if (auto* option = item->checkmark->GetComponent<UICheckmarkEnabled>()) {
                // Only a stored 2 means off; 1 or any other value shows the switch on. SetDisabled
                // and SetEnabled change the look alone, so drawing the row neither rewrites the
                // preference nor touches the timer.
                if (engine::PlayerPrefs::GetInt(DataManager::USER_TIME_LIMIT) == 2)
                    option->SetDisabled();
                else
                    option->SetEnabled();
            }
        rt->gameObject()->SetActive(!portrait);
    }
}

// Places the rows from initialPosYAccount downwards, fills each field with its stored value and
// collects it for the save. On return initialPosYAccount lies one step below the last placed row,
// which the portrait layout relies on.
void UIParentsSection::ProcessAcountFields(float spaceFactor) {
    const float s = initialPosYAccount;
    const bool portrait = Orientation() == ORIENTATION_SCREEN::portrait;
    DataManager* dm = DataManager::instance;
    for (std::size_t i = 0; i < accountFields.size(); ++i) {
        engine::RectTransform* rt = accountFields[i].get();
        if (!rt) continue;
        // In portrait the screen-time switch is an action item below the form.
        if (portrait && rt->gameObject()->GetComponent<UIItemAccountExtended>()) continue;
        if (portrait) {
            rt->SetAnchoredPosition({posYColumn, initialPosYAccount});
        } else {
            // The second column starts again at the first one's height. With limitColumnAccount 3,
            // rows 0 to 2 go left and row 3 goes right at the starting height s.
            if (i == static_cast<std::size_t>(limitColumnAccount)) initialPosYAccount = s;
            const float x = i < static_cast<std::size_t>(limitColumnAccount) ? -posYColumn : posYColumn;
            rt->SetAnchoredPosition({x, initialPosYAccount});
        }
        // With hField 100, a factor of 1.5 and spaceProfiles 10, each row starts 160 below the one
        // before.
        initialPosYAccount -= hField * spaceFactor + spaceProfiles;
        auto* field = rt->gameObject()->GetComponent<UIAccountField>();
        // Rows without a UIAccountField, such as option marks, are placed but take no text and
        // never enter uIAccountFields, so the save does not read them.
        if (!field || !dm) continue;
        field->parentsSection = this;
        uIAccountFields.emplace_back(field);
        const Parent& parent = dm->zukaUser.parent;
        // An account without a school gives empty school texts instead of reading an absent
        // optional.
        const School school = dm->school.value_or(School{});
        switch (field->typeField) {
            case Type::FN: field->SetText(parent.firstName); break;
            case Type::LN: field->SetText(parent.lastName); break;
            // The AGE field holds the year of birth, not an age in years; PrepareDataInputFields
            // reads it back as a year too.
            case Type::AGE: field->SetText(std::to_string(parent.yearOfBirth)); break;
            case Type::SCHOOL_NAME: field->SetText(school.name); break;
            case Type::SCHOOL_POS: field->SetText(parent.position); break;
            case Type::SCHOOL_CODE: field->SetText(school.accessCode); break;
            default: engine::Debug::LogError(" - Need set the field type");
        }
    }
    // Runs after the loop so that rows are shown or hidden in one place, and before the caller
    // measures where the fields end.
    ReviewTimeLimitRows(accountFields, portrait);
}

// Makes the portrait layout's action items from their prefabs, from initialPosYAccount downwards.
// The table gives each item its texts, its sprite index, its type and how many field heights the
// next one stands below it.
void UIParentsSection::CrearItemsAccout() {
    struct Item {
        bool extended;
        const char* key;
        const char* second;
        int sprite;
        TYPE_FUCTION_ACCOUT type;
        float drop;
    };
    const Item items[] = {
        {true, "ui_time_limit_time_title", "ui_time_limit_time_desc", 0, TYPE_FUCTION_ACCOUT::TIME_LIMIT, 1.8f},
        {false, "ui_eliminate_account", nullptr, 0, TYPE_FUCTION_ACCOUT::ELIMINATE_ACCOUNT, 1.3f},
        {false, "ui_logout", nullptr, 1, TYPE_FUCTION_ACCOUT::LOGOUT, 1.3f}};
    for (const Item& item : items) {
        auto& make = item.extended ? prefabItemAccountExtend : prefabItemAccount;
        // A missing prefab or container skips the item without moving the cursor, so the following
        // ones close up.
        if (!make || !contentScrollAccount) continue;
        engine::GameObject* go = make(contentScrollAccount.get());
        if (!go) continue;
        ia = go;
        if (auto* rt = dynamic_cast<engine::RectTransform*>(go->transform())) {
            rt->localScale = engine::Vector3::one();
            // The screen-time item is half as tall again because it carries a second line of text.
            rt->SetSizeDelta({W() * 0.9f, item.extended ? 1.5f * hBanner : hBanner});
            rt->SetAnchoredPosition({0.0f, initialPosYAccount});
        }
        if (auto* extended = go->GetComponent<UIItemAccountExtended>()) {
            extended->uIParentsSection = this;
            extended->typeItem = item.type;
            if (extended->text) extended->text->text = DataManager::GetTextUI(item.key);
            // Only the extended item has a second key; for the normal ones it is null, so this
            // lookup has to stay in this branch.
            if (extended->textExtended) extended->textExtended->text = DataManager::GetTextUI(item.second);
            // The index is checked against the prefab's own list: an item whose list is too short
            // keeps the picture it was made with.
            if (extended->icon && item.sprite < static_cast<int>(extended->imagesList.size()))
                extended->icon->sprite = extended->imagesList[static_cast<std::size_t>(item.sprite)];
            extended->EnableCheckmark();
            if (extended->checkmark)
                if (auto* option = extended->checkmark->GetComponent<UICheckmarkEnabled>()) {
                    // TouchOption writes the preference and drives the timer for this type alone,
                    // so the type is set along with the stored state.
                    option->type = UICheckmarkEnabled::TYPE_CHECKMARK::BREAK_TIME;
                    if (engine::PlayerPrefs::GetInt(DataManager::USER_TIME_LIMIT) == 2)
                        option->SetDisabled();
                    else
                        option->SetEnabled();
                }
        } else if (auto* normal = go->GetComponent<UIItemAccountNormal>()) {
            normal->uIParentsSection = this;
            normal->typeItem = item.type;
            if (normal->text) normal->text->text = DataManager::GetTextUI(item.key);
            if (normal->icon && item.sprite < static_cast<int>(normal->imagesList.size()))
                normal->icon->sprite = normal->imagesList[static_cast<std::size_t>(item.sprite)];
            if (normal->line) normal->line->SetActive(item.type == TYPE_FUCTION_ACCOUT::ELIMINATE_ACCOUNT);
        }
        // The deletion's item is made and kept hidden.
        if (item.type == TYPE_FUCTION_ACCOUT::ELIMINATE_ACCOUNT) go->SetActive(false);
        initialPosYAccount -= item.drop * hField;
    }
}

void UIParentsSection::SetNormalStatusFields() {
    for (auto& field : uIAccountFields)
        if (field) field->TouchReady();
}

// ---- Saving -------------------------------------------------------------------------------------

void UIParentsSection::SaveEditInfoParent() {
    // One save at a time: touches are ignored until a routine started below clears the flag,
    // through SaveFailed or after a successful reply.
    if (usingButtonSaveData) return;
    usingButtonSaveData = true;
    SetProcessingButtonSaveData();
    CloseAllAccountInputFields();
}

void UIParentsSection::SetProcessingButtonSaveData() {
    if (loaderButtonSaveData) loaderButtonSaveData->SetActive(true);
    if (textButtonSaveData) {
        textButtonSaveData->color = colorBlue;
        textButtonSaveData->text = DataManager::GetTextUI("ui_save");
    }
    if (backgroundButtoSaveData) backgroundButtoSaveData->color = colorBlueLight;
}

void UIParentsSection::SetNormalButtonSaveData() {
    if (loaderButtonSaveData) loaderButtonSaveData->SetActive(false);
    if (textButtonSaveData) {
        textButtonSaveData->color = colorBlue;
        textButtonSaveData->text = DataManager::GetTextUI("ui_save");
    }
    if (backgroundButtoSaveData) backgroundButtoSaveData->color = colorBlueLight;
}

void UIParentsSection::SetDoneButtonSaveData() {
    if (loaderButtonSaveData) loaderButtonSaveData->SetActive(false);
    if (textButtonSaveData) {
        textButtonSaveData->color = colorWhite;
        textButtonSaveData->text = DataManager::GetTextUI("ui_saved");
    }
    if (backgroundButtoSaveData) backgroundButtoSaveData->color = colorGreen;
    // The "saved" look is temporary; the coroutine puts the normal look back after a second and a
    // half.
    StartCoroutine(SetButtonSaveDataNormal());
}

engine::Routine UIParentsSection::SetButtonSaveDataNormal() {
    co_await engine::Wait::Seconds(1.5f);
    SetNormalButtonSaveData();
}

void UIParentsSection::CloseAllAccountInputFields() {
    // Ends the editing first, then gathers the values, then sends them. parentAux and schoolAux
    // are filled by PrepareDataInputFields, so sending earlier would carry the previous contents.
    SetNormalStatusFields();
    PrepareDataInputFields();
    CallUpdateInfoParent(parentAux);
    // Both requests are started without waiting, so in school mode they overlap. Each routine
    // receives its own copy and later changes to the two members do not reach it.
    if (DataManager::schoolMode) CallUpdateInfoSchool(schoolAux);
}

void UIParentsSection::PrepareDataInputFields() {
    DataManager* dm = DataManager::instance;
    if (!dm) return;
    // Starting from the stored records keeps whatever the form does not show; only values that
    // have a field are overwritten.
    parentAux = dm->zukaUser.parent;
    schoolAux = dm->school.value_or(School{});
    for (auto& ref : uIAccountFields) {
        UIAccountField* field = ref.get();
        if (!field) continue;
        // An edit that is still open gives its text.
        if (field->inputField && field->editing) field->nameInitialCompleted = field->inputField->text();
        const std::string& value = field->nameInitialCompleted;
        switch (field->typeField) {
            case Type::FN: parentAux.firstName = value; break;
            case Type::LN: parentAux.lastName = value; break;
            case Type::AGE:
                // A text that is no whole number keeps the year.
                if (auto year = WholeNumber(value)) parentAux.yearOfBirth = *year;
                break;
            case Type::SCHOOL_NAME: schoolAux.name = value; break;
            case Type::SCHOOL_POS: parentAux.position = value; break;
            case Type::SCHOOL_CODE: schoolAux.accessCode = value; break;
            default: engine::Debug::LogError(" - Need set the field type");
        }
    }
}

void UIParentsSection::SetOldInfoFields() {
    for (auto& field : uIAccountFields)
        if (field) field->SetText(field->oldText);
}

// Common end of a refused save: frees the button for another try. With restoreTexts the fields
// return to the values last known to be stored; without it the typed texts stay in place.
void UIParentsSection::SaveFailed(bool restoreTexts) {
    usingButtonSaveData = false;
    if (restoreTexts) SetOldInfoFields();
    SetNormalButtonSaveData();
}

void UIParentsSection::CallUpdateInfoParent(Parent parent) {
    StartCoroutine(UpdateInfoParentRoutine(std::move(parent)));
}

void UIParentsSection::CallUpdateInfoSchool(School school) {
    StartCoroutine(UpdateInfoSchoolRoutine(std::move(school)));
}

// Sends the parent's data and settles the form by the result. The flag that SaveEditInfoParent
// raised is cleared on failure, or here on success when no school request is running beside it.
engine::Routine UIParentsSection::UpdateInfoParentRoutine(Parent parent) {
    bool online = false;
    // The callback writes to a local of this coroutine, which lives on across the suspension, so
    // the reference stays valid.
    co_await InternetCheck::CheckInternet(true, [&online](bool r) { online = r; });
    if (!online) {
        NeedInternet();
        SaveFailed(true);
        co_return;
    }
    int code = -1;
    auto& api = GetOrAddComponent<API_Parent>(*this);
    co_await api.WFR_POST_Parent(api.POST_Parent(parent), [&code](int c) { code = c; });
    DataManager* dm = DataManager::instance;
    switch (code) {
        case OK:
            // The reply has replaced the account's parent; its children come from the same text.
            if (dm) {
                // Put in before SaveZukaUserData, so that the saved copy of the account includes
                // the children.
                dm->zukaUser.parent.children = API_Child::childrenParse;
                dm->SaveZukaUserData();
            }
            // What is stored now is what a later refusal goes back to.
            for (auto& field : uIAccountFields)
                if (field) field->oldText = field->nameInitialCompleted;
            // In school mode the school's routine reports the success and frees the button; doing
            // it here would show "saved" while that request may still be running.
            if (DataManager::schoolMode) break;
            usingButtonSaveData = false;
            SetDoneButtonSaveData();
            LogEvent("parent_section", "edit_user_info");
            break;
        case FAILED:
            ErrorBanner();
            SaveFailed(true);
            break;
        case EXPIRED:
            if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
            // Unlike a plain refusal, an expired session keeps what was typed.
            SaveFailed(false);
            break;
        case MAINTENANCE:
            if (ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
            break;
        default: break;
    }
}

// Sends the school's data, the second half of a save in school mode. The client answers through
// two callbacks, so the routine waits until one of them has left a school or an error code.
engine::Routine UIParentsSection::UpdateInfoSchoolRoutine(School school) {
    if (!InternetCheck::CheckInternetFast()) {
        NeedInternet();
        SaveFailed(true);
        co_return;
    }
    // Shared with the callbacks, so a reply still has somewhere valid to write even if this
    // routine is gone by then.
    auto result = std::make_shared<std::optional<School>>();
    auto error = std::make_shared<int>(-1);
    // Only these four values are sent; the rest of the record keeps its defaults.
    School body;
    body.schoolId = school.schoolId;
    body.accessCode = school.accessCode;
    body.name = school.name;
    body.slug = school.slug;
    GetOrAddComponent<API_School>(*this).POST_School(
        body, [result](School s) { *result = std::move(s); },
        [error](std::int64_t code, const std::string&) { *error = static_cast<int>(code); });
    // Captures without destructors: GCC 12 destroys a co_await expression's temporaries twice.
    const std::optional<School>* got = result.get();
    const int* failed = error.get();
    // Polls through raw pointers, which stay valid because result and error are held by this
    // coroutine for the whole wait. An error code of 0 counts as an answer, which is why the
    // starting value is -1.
    co_await engine::Wait::Until([got, failed] { return got->has_value() || *failed >= 0; });
    DataManager* dm = DataManager::instance;
    if (result->has_value()) {
        if (dm) {
            // The first star reaches the shared optional, the second the school inside it;
            // has_value() was checked just above.
            dm->school = **result;
            dm->SaveSchoolData();
        }
        for (auto& field : uIAccountFields)
            if (field) field->oldText = field->nameInitialCompleted;
        usingButtonSaveData = false;
        SetDoneButtonSaveData();
        LogEvent("teachers_section", "edit_user_info");
        co_return;
    }
    switch (*error) {
        case FAILED:
            ErrorBanner();
            SaveFailed(true);
            break;
        case MAINTENANCE:
            if (ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
            break;
        // The client gives a refused token as 41.
        case EXPIRED:
            if (ViewManager::instance) ViewManager::instance->ShowWindowAdviceExpiredSession(true);
            SaveFailed(false);
            break;
        default: break;
    }
}

// ---- Help links ---------------------------------------------------------------------------------

std::string UIParentsSection::MyEscapeURL(const std::string& text) { return engine::WebRequest::EscapeURL(text); }

void UIParentsSection::OpenCountrySelector() {
    if (ViewManager::instance) ViewManager::instance->ShowWindowsCountrySelector();
}

void UIParentsSection::TouchMailTo() {
    LogEvent(Category(), "touch_write_email");
    // Escaping matters because the subject is translated text: a space or an "&" in it would
    // otherwise break the link or start a new parameter.
    engine::Application::OpenURL("mailto:" + DataManager::SUPPORT_EMAIL + "?subject=" +
                                 MyEscapeURL(DataManager::GetTextUI("ui_help")) + "&body=" + MyEscapeURL(""));
}

void UIParentsSection::TouchGoWebsite() {
    LogEvent("parent_section", "open_website");
    engine::Application::OpenURL(DataManager::URL_WEBSITE);
}

void UIParentsSection::TouchReadTermsConditions() {
    LogEvent("parent_section", "read_terms_conditions");
    // Spanish, Portuguese and Arabic have their own page; every other language opens the English
    // one.
    switch (DataManager::lang) {
        case LANGUAGE::ES: engine::Application::OpenURL(DataManager::URL_TERMS_CONDITIONS_ES); break;
        case LANGUAGE::PT: engine::Application::OpenURL(DataManager::URL_TERMS_CONDITIONS_PT); break;
        case LANGUAGE::AR: engine::Application::OpenURL(DataManager::URL_TERMS_CONDITIONS_AR); break;
        default: engine::Application::OpenURL(DataManager::URL_TERMS_CONDITIONS_EN); break;
    }
}

// ---- Logout and deletion -------------------------------------------------------------------------

void UIParentsSection::ShowWindowsConfirmationLogout() {
    // The same call opens and closes: ShowWindows receives the opposite of the current state and
    // the flag then follows, so the two lines must stay in step.
    ShowWindows(canvasGroupContainerLogout, !displayedWCL, 0.5f);
    displayedWCL = !displayedWCL;
}

void UIParentsSection::LogoutAccount() {
    LogEvent("general_user", "make_log_in");
    StartCoroutine(LogoutRoutine());
}

// Ends the session only once the back end has confirmed the logout. Without a connection or after
// a refusal, the user stays logged in on this device as well.
engine::Routine UIParentsSection::LogoutRoutine() {
    bool online = false;
    co_await InternetCheck::CheckInternet(true, [&online](bool r) { online = r; });
    if (!online) {
        NeedInternet();
        co_return;
    }
    int code = -1;
    auto& api = GetOrAddComponent<API_Parent>(*this);
    co_await api.WFR_POST_Parent_Logout(api.POST_Parent_Logout(), [&code](int c) { code = c; });
    switch (code) {
        case OK: EndOfSession(); break;
        case FAILED: ErrorBanner(); break;
        case MAINTENANCE:
            if (ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
            break;
        // The back end's 401 and 404 change nothing.
        default: break;
    }
}

void UIParentsSection::ShowWindowsConfirmationEliminationAccount() {
    ShowWindows(canvasGroupContainerEliminate, !displayedWCE, 0.5f);
    // This flag is separate from the logout question's, so each window keeps its own open or
    // closed state.
    displayedWCE = !displayedWCE;
}

// Closes by toggling, which relies on the question being open when its "no" is touched.
void UIParentsSection::TouchNoEliminateAccount() { ShowWindowsConfirmationEliminationAccount(); }

void UIParentsSection::TouchYesEliminateAccount() {
    // Spinner and "yes" text take each other's place, so exactly one of the two is shown at a
    // time.
    auto spinner = [this](bool on) {
        if (loaderEliminate) loaderEliminate->SetActive(on);
        if (textYesEliminate) textYesEliminate->SetActive(!on);
    };
    spinner(true);
    if (!InternetCheck::CheckInternetFast()) {
        NeedInternet();
        enableTouchEliminate = true;
        spinner(false);
        return;
    }
    // A deletion already runs.
    if (!enableTouchEliminate) return;
    // Lowered before the coroutine starts, so a second touch during the request cannot send
    // another deletion. EliminateRoutine raises it again when the deletion is refused.
    enableTouchEliminate = false;
    StartCoroutine(EliminateRoutine());
}

engine::Routine UIParentsSection::EliminateRoutine() {
    int code = -1;
    auto& api = GetOrAddComponent<API_Parent>(*this);
    co_await api.WFR_DELETE_Parent(api.DELETE_Parent(), [&code](int c) { code = c; });
    if (code == OK) {
        // The scene is left from here, so the button is not restored on this path.
        EndOfSession();
        co_return;
    }
    if (code == MAINTENANCE) {
        // The spinner stays and the yes button stays inert.
        if (ViewManager::instance) ViewManager::instance->ShowWindowMaintenance(true);
        co_return;
    }
    // Only a plain failure shows the banner, but any remaining code, -1 included, makes the button
    // usable again.
    if (code == FAILED) ErrorBanner();
    enableTouchEliminate = true;
    if (textYesEliminate) textYesEliminate->SetActive(true);
    if (loaderEliminate) loaderEliminate->SetActive(false);
}

// Shared end of a confirmed logout and a completed deletion. The stored language is reset before
// DetectLanguage runs, and the texts are loaded after it because their name is built from
// DataManager::lang. The login scene comes last, once the logged-in state is cleared.
void UIParentsSection::EndOfSession() {
    PetNeeds::StopConsumeTimePet();
    engine::PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, "");
    DataManager::DetectLanguage();
    DataManager::LoadI18NText("nuvix_" + LanguageLowerName(DataManager::lang));
    DataManager::SetUserLogged(0);
    if (ViewManager::instance) ViewManager::instance->LoadScene(SCENE::LoginSignUpAccount);
}

}  // namespace vandoria
