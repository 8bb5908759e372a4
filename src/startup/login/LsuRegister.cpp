/*
 * Runs sign-up mode, gathering the parent's and the child's data over numbered views.
 * SetViewSingUpParent dresses the view at LsuView's indexView, field edits pass through a Review
 * method to a ContinueSignUpView method that switches the shared button, and TouchButtonContinue
 * stores the view's data and moves on. Views 1 and 6 send requests instead and return without
 * moving. The data builds up in the hub's parent and DataManager's childDTO, so the order of the
 * views matters. ReviewParentDownloaded lets an account without personal data join in partway.
 */
#include "startup/login/LsuRegister.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/core/Ascii.h"
#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"

#include "core/children/ChildrenManager.h"
#include "core/data/DataManager.h"
#include "core/text/LangHelper.h"
#include "startup/forms/LsuInputs.h"
#include "startup/login/LsuApiUser.h"
#include "startup/login/LsuBar.h"
#include "startup/login/LsuCloud.h"
#include "startup/login/LsuCompanion.h"
#include "startup/login/LsuLanguage.h"
#include "startup/login/LsuManager.h"
#include "startup/login/LsuUiElements.h"
#include "startup/login/LsuUserData.h"
#include "startup/login/LsuView.h"
#include "ui/helpers/UIAgeOption.h"
#include "ui/helpers/UIButtonContinue.h"
#include "ui/helpers/UIColorOption.h"
#include "ui/helpers/UIGoalIntelligenceOption.h"
#include "ui/helpers/UIInputField.h"

namespace vandoria {

ENGINE_COPYABLE(LsuRegister);

using SignUp = UICloudMessages::CloudMsgSignUp;
using General = UICloudMessages::CloudMsgGeneral;

namespace {
// Overwrites the characters before emptying the string, since clear() on its own resets the length
// and leaves them in the buffer. Assigning the same size reuses that buffer.
void Wipe(std::string& s) {
    s.assign(s.size(), '\0');
    s.clear();
}

void Size(const engine::Ref<engine::RectTransform>& r, float w, float h) {
    if (r) r->SetSizeDelta({w, h});
}

// The whole text as a whole number.
std::optional<long long> ReadNumber(const std::string& text) {
    long long n = 0;
    const char* end = text.data() + text.size();
    // from_chars accepts a leading minus but no plus and no blanks. 1985 is read to the end; 19a
    // stops at the a, so p is not end and there is no result. An empty text or a number too large
    // for long long gives none either.
    auto [p, ec] = std::from_chars(text.data(), end, n);
    if (ec != std::errc() || p != end || text.empty()) return std::nullopt;
    return n;
}

int CurrentYear() {
    // This is the UTC date, so around New Year the result can differ from the local calendar.
    const auto now = std::chrono::system_clock::now();
    const std::chrono::year_month_day ymd{std::chrono::floor<std::chrono::days>(now)};
    return static_cast<int>(ymd.year());
}
}  // namespace

void LsuRegister::KeepCredentials(std::string email, std::string password) {
    // The former pair is wiped first, because the moves below could release its buffers with the
    // characters still in them.
    ForgetCredentials();
    credentials_.email = std::move(email);
    credentials_.password = std::move(password);
}

void LsuRegister::ForgetCredentials() {
    Wipe(credentials_.email);
    Wipe(credentials_.password);
}

// Each channel is clamped to 0..1, and the added 0.5 rounds it: 1, 0.5 and 0 become 255, 128 and
// 0, which gives FF8000. Alpha is left out. Six digits and the closing zero fit in the eight
// bytes.
std::string LsuRegister::ColorToHex(const engine::Color& c) {
    auto byte = [](float v) {
        const float clamped = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
        return static_cast<unsigned>(clamped * 255.0f + 0.5f);
    };
    char out[8];
    std::snprintf(out, sizeof out, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

void LsuRegister::PlaceColorOptions(float size) {
    // Round swatches of the line's height, ten to a line, closer where the view is narrow.
    const engine::RectTransform* view =
        firtsLineColor ? dynamic_cast<const engine::RectTransform*>(firtsLineColor->parent()) : nullptr;
    // With size 28 and a parent 320 wide, room is 30.4. That is below the usual pitch of 35, so
    // pitch becomes 30.4 and side 27.36, which keeps a gap between swatches. Without a parent the
    // pitch is 35 and the side stays 28.
    const float room = view ? 0.95f * view->rect().width / 10.0f : 1.25f * size;
    const float pitch = std::min(1.25f * size, room), side = std::min(size, 0.9f * pitch);
    for (std::size_t i = 0; i < colorOptions.size(); ++i) {
        if (!colorOptions[i]) continue;
        auto* rect = dynamic_cast<engine::RectTransform*>(colorOptions[i]->gameObject()->transform());
        if (!rect) continue;
        rect->SetSizeDelta({side, side});
        // Columns 0 to 9 lie evenly about the centre: at a pitch of 35 they run from -157.5 to
        // 157.5, and swatch 10 starts again at -157.5. The place comes from the index, so an unset
        // swatch leaves a gap and does not shift the rest.
        rect->SetAnchoredPosition({(static_cast<float>(i % 10) - 4.5f) * pitch, 0.0f});
    }
}

// The pointers returned own nothing. Unset entries are left out, so a position here may differ
// from the one in ageOptions.
std::vector<UIAgeOption*> LsuRegister::AgeOptions() {
    std::vector<UIAgeOption*> out;
    for (auto& o : ageOptions)
        if (o) out.push_back(o.get());
    return out;
}

void LsuRegister::Init() {
    LsuManager* h = LsuManager::instance();
    if (h) {
        const float w = h->wInputField, hi = h->hInputField;
        Size(rectAgeOptions, 1.2f * w, hi);
        Size(rectContainetGoal1, 1.4f * w, 1.5f * hi);
        Size(rectContainetGoal2, 1.4f * w, 1.5f * hi);
        for (auto& line : linesInitView) Size(line, 1.2f * w, 0.9f * hi);
        Size(firtsLineColor, w, h->sColorOption);
        Size(secondLineColor, w, h->sColorOption);
        PlaceColorOptions(h->sColorOption);
    }
    ResetColorOptions(true);
    currentYear = CurrentYear();
    // The shared continue button of the sign-up views.
    if (!continueBound_ && h && h->lsuView && h->lsuView->buttonContinue &&
        h->lsuView->buttonContinue->buttonContinue) {
        // Keeps a second Init from adding the listener again, which would run TouchButtonContinue
        // twice for one press. It stays false while the button is unset, so a later Init can still
        // bind it.
        continueBound_ = true;
        // The listener holds a Ref and tests it instead of keeping a bare this, as the button may
        // outlive this component.
        h->lsuView->buttonContinue->buttonContinue->onClick.AddListener([self = engine::Ref<LsuRegister>(this)] {
            if (self) self->TouchButtonContinue();
        });
    }
}

void LsuRegister::Report(const std::string& partner, const std::string& screen) {
    DataManager* data = DataManager::instance;
    if (!data) return;
    data->KWEvent(partner);
    data->LogScreen(screen);
    data->LogEvent("sign_up_step", screen, "");
}

// The sign-up views share this button and its state carries over from one to the next, so a view
// has to set it again when it opens.
void LsuRegister::EnableContinue(bool enable) {
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuView || !h->lsuView->buttonContinue) return;
    if (enable)
        h->lsuView->buttonContinue->EnableButtonContinue();
    else
        h->lsuView->buttonContinue->DisableButtonContinue();
}

void LsuRegister::SetViewSingUpParent() {
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuView) return;
    LsuView& view = *h->lsuView;
    const bool forward = view.currentMoveView == LsuView::movingInView::FORWARD;
    const bool back = view.currentMoveView == LsuView::movingInView::BACK;
    // Going forward, the button starts off so that the state left by the previous view does not
    // let the user through. The view's own case below may switch it on.
    if (forward && view.buttonContinue) view.buttonContinue->DisableButtonContinue();
    view.CommonHideShow();
    if (h->lsuBar) h->lsuBar->SetProgressBarSingUp(view.indexView);
    LsuCloud* cloud = h->lsuCloud.get();
    LsuCompanion* companion = h->lsuCompanion.get();
    auto say = [cloud](SignUp m) {
        if (cloud) cloud->Say(m);
    };
    auto expression = [companion](const char* e) {
        if (companion) companion->Expression(e);
    };
    // Brings back the normal pose only on a step back; on other moves the companion is left as it
    // is.
    auto normal = [companion, back] {
        if (companion && back) companion->StartCoroutine(companion->RunSetNormalCompanion());
    };
    switch (view.indexView) {
        case 0:
            if (DataManager::instance) {
                DataManager::instance->KWEvent("kw_signup_email_password");
                DataManager::instance->LogScreen("sign_up_intro");
            }
            if (h->lsuUiElements) h->lsuUiElements->EnablePreviews(true);
            if (h->lsuBar) h->lsuBar->SetVisible(false);
            view.DisplayButtonBack(false);
            if (back) view.ShowEntryLook();
            break;
        case 1:
            Report("kw_signup_email_password", "sign_up_email_password");
            say(SignUp::sign_up_companion_firts_set_email_password);
            if (cloud) cloud->Show(true);
            if (companion) {
                companion->StartCoroutine(companion->RunHiddingAnimation());
                if (companion->companion) companion->companion->transform()->localPosition = {0.0f, -0.211f, 5.372f};
                companion->MoveCompanionUp();
            }
            if (h->lsuUiElements) h->lsuUiElements->EnablePreviews(false);
            if (h->lsuBar) h->lsuBar->SetVisible(true);
            view.DisplayButtonBack(false);
            view.DisplayButtonContinue(true);
            // Arms the compliment in ReadyNameParent again for a new pass through the views.
            lauchNiceName = false;
            // The fields may still hold text from an earlier visit, so the button is worked out
            // from their ready flags.
            ContinueSignUpView1();
            view.ShowView(1);
            break;
        case 2:
            Report("kw_signup_name_age_parent", "sign_up_set_name_age_parent");
            say(SignUp::sign_up_companion_add_name_age);
            expression("anxious");
            if (forward && companion) companion->MoveCompanionUp();
            if (h->lsuBar) h->lsuBar->SetVisible(true);
            view.DisplayButtonBack(false);
            view.DisplayButtonContinue(true);
            ContinueSignUpView2();
            break;
        case 3:
            Report("kw_signup_language", "sign_up_set_lang");
            say(SignUp::sign_up_companion_set_languages);
            normal();
            LangHelper::signUpUILanguage = DataManager::lang;
            if (h->lsuLanguage) h->lsuLanguage->InitLanguageOptions();
            if (h->lsuBar) h->lsuBar->SetVisible(true);
            view.DisplayButtonBack(true);
            view.DisplayButtonContinue(true);
            // Nothing is checked on entry; LanguagesKnown tests the choice when the button is
            // pressed.
            EnableContinue(true);
            break;
        case 4:
            Report("kw_signup_name_age_child", "sign_up_set_name_age_child");
            say(SignUp::sign_up_companion_now_set_profile_child);
            normal();
            view.DisplayButtonBack(true);
            view.DisplayButtonContinue(true);
            ContinueSignUpView4();
            break;
        case 5:
            Report("kw_signup_goals_child", "sign_up_set_goals_child");
            if (cloud && cloud->cloud) {
                cloud->cloud->SetDobleLineExtendGoal();
                cloud->cloud->SetNormalColor();
            }
            say(SignUp::sign_up_companion_choose_learning_goals_child);
            view.DisplayButtonBack(true);
            view.DisplayButtonContinue(true);
            ContinueSignUpView5();
            break;
        case 6:
            Report("kw_signup_color_avatar", "sign_up_set_color_avatar_child");
            if (companion) {
                companion->MoveCompanionOriginalPos();
                if (forward) companion->StartCoroutine(companion->RunSetNormalCompanion());
            }
            // View 5 gave the cloud its goal layout and GoalEnabled may have coloured it, so both
            // are put back before the next message.
            if (cloud && cloud->cloud) {
                cloud->cloud->SetDobleLineSize();
                cloud->cloud->SetNormalColor();
            }
            say(SignUp::sign_up_companion_choose_nice_color);
            view.DisplayButtonBack(true);
            // Init has already taken the first swatch's colour as the choice, so the user may go
            // on without touching one.
            EnableContinue(true);
            view.DisplayButtonContinue(true);
            break;
        case 7:
            Report("kw_signup_done", "sign_up_child_profile_confirmation");
            say(SignUp::sign_up_companion_child_profile_ready);
            expression("waiting_happy");
            SetColorSelectedInBanner();
            SetNameChildInBanner();
            view.DisplayButtonBack(false);
            EnableContinue(true);
            view.DisplayButtonContinue(true);
            break;
        case 8:
            view.DisplayButtonBack(false);
            EnableContinue(false);
            view.DisplayButtonContinue(false);
            if (companion) companion->SetUILestStartCompanion();
            break;
        default: break;
    }
}

// A true result also means that the data, the hub and its lsuLanguage are set and that both
// languages have ids above 0. TouchButtonContinue relies on this when it dereferences lsuLanguage
// without a test. On false the error has already been logged and told through the cloud.
bool LsuRegister::LanguagesKnown() {
    DataManager* data = DataManager::instance;
    LsuManager* h = LsuManager::instance();
    const LANGUAGE primary = h && h->lsuLanguage ? h->lsuLanguage->primaryUserSelected : LANGUAGE::_null;
    const LANGUAGE extra = h && h->lsuLanguage ? h->lsuLanguage->extraUserSelected : LANGUAGE::_null;
    bool known = data && !data->languages.empty() && primary != LANGUAGE::_null && extra != LANGUAGE::_null;
    if (known) {
        known = data->GetLanguageIdByIsocode(std::string(LanguageName(primary))) > 0 &&
                data->GetLanguageIdByIsocode(std::string(LanguageName(extra))) > 0;
    }
    if (!known) {
        engine::Debug::LogError("<languages> - Languages empty, no set initial base languages");
        if (h && h->lsuCloud) h->lsuCloud->Say(General::general_was_a_error);
    }
    return known;
}

// A break leads to the forward step at the end, while a return stays on the view. Views 1 and 6
// return because they wait for a request, views 3 and 4 when the languages are not known. Views 5
// and 7 store nothing here; ContinueSignUpView5 has already written the goals.
void LsuRegister::TouchButtonContinue() {
    LsuManager* h = LsuManager::instance();
    DataManager* data = DataManager::instance;
    if (!h || !h->lsuView || !data) return;
    LsuView& view = *h->lsuView;
    UIButtonContinue* button = view.buttonContinue.get();
    switch (view.indexView) {
        case 1:
            if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(true, button);
            // The account exists already (the catalogues after it failed): the chain is tried
            // again, since sending the same address again is refused as taken.
            if (!data->zukaUser.token.accessToken.empty() && inputEmail &&
                data->zukaUser.parent.email == inputEmail->text()) {
                if (h->lsuUserData) h->lsuUserData->ReviewInitialInfoBaseLanguages();
                return;
            }
            if (h->lsuApiUser) h->lsuApiUser->CallPutParentCredentials();
            return;
        case 2: {
            // The personal request carries no password: it is never kept in the record.
            Parent p;
            // With needSetData the parent came from a download and went straight to the personal
            // data, so the address is taken from that record and not from the field of view 1.
            p.email = needSetData ? data->zukaUser.parent.email : (inputEmail ? inputEmail->text() : std::string());
            if (inputFirstNameParent) p.firstName = inputFirstNameParent->text();
            if (inputLastNameParent) p.lastName = inputLastNameParent->text();
            // The view's check keeps the button off until the year is valid. An unreadable text
            // would give 0, the value ReviewParentDownloaded takes as not filled in.
            if (inputDateParent) p.yearOfBirth = static_cast<int>(ReadNumber(inputDateParent->text()).value_or(0));
            // Replaces the whole record, including languages stored on an earlier pass; going
            // through view 3 again puts those back.
            h->parent = std::move(p);
            break;
        }
        case 3: {
            if (!LanguagesKnown()) return;
            LsuLanguage& lang = *h->lsuLanguage;
            const std::string primary(LanguageName(lang.primaryUserSelected));
            const std::string extra(LanguageName(lang.extraUserSelected));
            DataManager::lang = DataManager::lang_base = lang.primaryUserSelected;
            DataManager::lang_ext = lang.extraUserSelected;
            engine::PlayerPrefs::SetString(DataManager::USER_LANG_IN_USE, primary);
            engine::PlayerPrefs::SetString(DataManager::USER_LANG_EXT_SELECTED, extra);
            // View 2 normally leaves a record here. If there is none, the downloaded parent is the
            // starting point, so the languages are added to known data.
            if (!h->parent) h->parent = data->zukaUser.parent;
            h->parent->language = data->GetLanguageByIsocode(primary).value_or(Language{});
            h->parent->secondaryLanguage = data->GetLanguageByIsocode(extra).value_or(Language{});
            // A primary language named ES loads nuvix_es. This comes before the step forward, so
            // the next view opens with the texts of the chosen language.
            DataManager::LoadI18NText("nuvix_" + engine::Ascii::ToLower(primary));
            break;
        }
        case 4: {
            if (!LanguagesKnown()) return;
            data->childDTO.name = inputNameChild ? inputNameChild->text() : std::string();
            data->childDTO.age = ageChild;
            if (!h->parent) h->parent = data->zukaUser.parent;
            LsuLanguage& lang = *h->lsuLanguage;
            // LanguagesKnown has just found both ids above 0, so the child's record does not
            // receive an id for an unknown language.
            data->childDTO.primaryLanguage =
                LanguageDTO(data->GetLanguageIdByIsocode(std::string(LanguageName(lang.primaryUserSelected))));
            data->childDTO.secondaryLanguage =
                LanguageDTO(data->GetLanguageIdByIsocode(std::string(LanguageName(lang.extraUserSelected))));
            break;
        }
        case 6:
            // The colour has to be in the child's record before the request below starts.
            // Interaction is then locked, and RunDataNoSave is one place that lifts the lock.
            data->childDTO.colorAvatar = ColorToHex(colorSelected);
            if (h->lsuUiElements) h->lsuUiElements->DisableInteraction(true, button);
            if (h->lsuApiUser) h->lsuApiUser->CallPutParentPersonal();
            return;
        default: break;
    }
    view.MoveForwardView();
}

void LsuRegister::TouchButtonAdultMode() {
    if (LsuManager* h = LsuManager::instance(); h && h->lsuView) h->lsuView->MoveForwardView();
}

void LsuRegister::ReviewEmail() {
    if (!inputEmail || !inputEmailConfirm) return;
    // The edited field is judged by itself first and then compared with the other.
    // ReviewEmailConfirm does the same with the roles swapped, so correcting either field
    // refreshes the match.
    LsuInputs::ReviewFieldEmail(*inputEmail);
    LsuInputs::ReviewEmailCompare(*inputEmail, *inputEmailConfirm);
    ContinueSignUpView1();
}

void LsuRegister::ReviewEmailConfirm() {
    if (!inputEmail || !inputEmailConfirm) return;
    LsuInputs::ReviewFieldEmail(*inputEmailConfirm);
    LsuInputs::ReviewEmailCompare(*inputEmailConfirm, *inputEmail);
    ContinueSignUpView1();
}

void LsuRegister::ReviewPassword() {
    if (inputPassword) LsuInputs::ReviewFieldPassword(*inputPassword);
    ContinueSignUpView1();
}

void LsuRegister::ContinueSignUpView1() {
    EnableContinue(inputEmail && inputEmailConfirm && inputPassword && inputEmail->ready && inputEmailConfirm->ready &&
                   inputPassword->ready);
}

void LsuRegister::ReviewFirstNameParent() {
    if (inputFirstNameParent) LsuInputs::ReviewFieldTypeName(*inputFirstNameParent);
    ContinueSignUpView2();
}

void LsuRegister::ReviewLastNameParent() {
    if (inputLastNameParent) LsuInputs::ReviewFieldTypeName(*inputLastNameParent);
    ContinueSignUpView2();
    ReadyNameParent();
}

void LsuRegister::ReadyNameParent() {
    // The compliment is said at most once per pass: the flag stays up until view 1 lowers it,
    // however often the name is edited.
    if (lauchNiceName || !inputFirstNameParent || !inputLastNameParent) return;
    if (!inputFirstNameParent->ready || !inputLastNameParent->ready) return;
    lauchNiceName = true;
    LsuManager* h = LsuManager::instance();
    if (h && h->lsuCloud) h->lsuCloud->Say(SignUp::sign_up_companion_woohoo_nice_name);
}

void LsuRegister::ReviewDateParent() {
    if (!inputDateParent) return;
    UIInputField& f = *inputDateParent;
    // The hint shows for one to three digits and for an accepted year. A number of five or more
    // digits hides it; an unreadable text or a future year leaves it as it was.
    auto hint = [this](bool show) {
        if (textBarsDate) textBarsDate->SetActive(show);
    };
    const auto n = ReadNumber(f.text());
    if (!n || *n < 0) {
        // A negative number is no year either.
        f.ready = false;
        f.SetIncompletedMode();
    } else {
        // Digits are counted on the number and not on the text, so 0199 counts as three. With a
        // currentYear of 2025, 1985 is valid, 2030 is wrong, and 198 and 19850 are incomplete.
        const std::size_t len = std::to_string(*n).size();
        if (len == 4 && *n > currentYear) {
            f.ready = false;
            f.SetWrongMode();
        } else if (len == 4) {
            f.ready = true;
            f.SetValidateMode();
            hint(true);
        } else {
            f.ready = false;
            f.SetIncompletedMode();
            hint(len >= 1 && len <= 3);
        }
    }
    ContinueSignUpView2();
}

void LsuRegister::ContinueSignUpView2() {
    EnableContinue(inputFirstNameParent && inputLastNameParent && inputDateParent && inputFirstNameParent->ready &&
                   inputLastNameParent->ready && inputDateParent->ready);
}

void LsuRegister::ReviewNameChild() {
    if (inputNameChild) LsuInputs::ReviewFieldTypeName(*inputNameChild);
    ContinueSignUpView4();
}

// The age has no ready flag like a field's, so ageChildSelected takes that part in the check.
void LsuRegister::ContinueSignUpView4() { EnableContinue(inputNameChild && inputNameChild->ready && ageChildSelected); }

void LsuRegister::ReviewGoalsChild() {
    goalSelected = !goalsSelected.empty();
    ContinueSignUpView5();
}

void LsuRegister::ContinueSignUpView5() {
    // A negative id means a slug that was not found. Such ids are dropped before the count, so
    // they cannot switch the button on by themselves.
    std::erase_if(goalsSelected, [](int id) { return id < 0; });
    goalSelected = !goalsSelected.empty();
    if (!goalSelected) {
        EnableContinue(false);
        return;
    }
    if (DataManager* data = DataManager::instance) {
        // The list is built anew on each call, so a removed goal disappears and a second visit
        // adds no duplicates.
        data->childDTO.childPreferences.clear();
        for (int id : goalsSelected) {
            ChildPreferenceDTO pref;
            pref.intelligence.intelligenceId = id;
            data->childDTO.childPreferences.push_back(pref);
        }
    }
    EnableContinue(true);
}

// With initial set, the first swatch keeps its checkmark and its colour becomes colorSelected,
// while the others lose theirs. Without it all swatches are unchecked and colorSelected keeps its
// value.
void LsuRegister::ResetColorOptions(bool initial) {
    for (std::size_t i = 0; i < colorOptions.size(); ++i) {
        UIColorOption* o = colorOptions[i].get();
        if (!o) continue;
        if (initial && i == 0) {
            if (o->imgColor) colorSelected = o->imgColor->color;
        } else {
            o->DisableCheckmark();
        }
    }
}

void LsuRegister::ColorChosen(const std::string& name) {
    LsuManager* h = LsuManager::instance();
    if (!h) return;
    if (h->lsuCloud && h->lsuCloud->cloud) h->lsuCloud->cloud->SetMsgColors(name);
    if (h->lsuCompanion) h->lsuCompanion->Expression("surprised");
}

// A slug without an id counts as already held, so a caller that adds only what is lacking leaves
// it alone.
bool LsuRegister::HasGoal(const std::string& slug) const {
    const int id = UIGoalIntelligenceOption::GetIDIntelligenceBySlug(slug);
    return id < 0 || std::find(goalsSelected.begin(), goalsSelected.end(), id) != goalsSelected.end();
}

void LsuRegister::AddGoal(const std::string& slug) {
    // Duplicates are not looked for here; HasGoal is the test to make first.
    if (const int id = UIGoalIntelligenceOption::GetIDIntelligenceBySlug(slug); id >= 0) goalsSelected.push_back(id);
}

void LsuRegister::RemoveGoal(const std::string& slug) {
    // Removes every copy of the id. An unknown slug gives a negative id, which AddGoal never
    // stores.
    std::erase(goalsSelected, UIGoalIntelligenceOption::GetIDIntelligenceBySlug(slug));
}

void LsuRegister::GoalEnabled(UIGoalIntelligenceOption& option) {
    LsuManager* h = LsuManager::instance();
    if (!h) return;
    if (h->lsuCloud && h->lsuCloud->cloud) {
        // An option without an icon passes an empty sprite. The colour set below stays on the
        // cloud until another goal or a view's SetNormalColor replaces it.
        h->lsuCloud->cloud->SetMsgGoal(static_cast<UICloudMessages::CloudMsgGoals>(option.cloudMessage),
                                       option.icon ? option.icon->sprite : engine::SpritePtr());
        h->lsuCloud->cloud->SetColor(option.color);
    }
    // The suit's transformation.
    if (h->lsuCompanion) h->lsuCompanion->Expression("transformation");
}

void LsuRegister::SetColorSelectedInBanner() {
    if (colorBannerChildProfile) colorBannerChildProfile->color = colorSelected;
}

void LsuRegister::SetNameChildInBanner() {
    if (!textBannerChildNameProfile) return;
    // The typed name comes first. The current child's name is used only when the field is unset or
    // empty, and with no child either the banner is left blank.
    std::string name = inputNameChild ? inputNameChild->text() : std::string();
    if (name.empty())
        if (const ZukaChild* child = ChildrenManager::currentZukaChild()) name = child->GetFirtsName();
    textBannerChildNameProfile->text = name;
}

void LsuRegister::ReviewParentDownloaded() {
    needSetData = false;
    LsuManager* h = LsuManager::instance();
    DataManager* data = DataManager::instance;
    if (!h || !data) return;
    // A birth year of 0 marks a parent whose personal data is not filled in yet; school mode goes
    // on without it. The credentials are wiped only on this path and stay in place while the
    // sign-up continues.
    if (DataManager::schoolMode || data->zukaUser.parent.yearOfBirth != 0) {
        ForgetCredentials();
        if (h->lsuLanguage) h->lsuLanguage->SetLanguageUserLogged();
        if (h->lsuUserData) h->lsuUserData->ReviewChildrenDownload();
        return;
    }
    // Tells TouchButtonContinue to take the e-mail from the downloaded parent when view 2 is
    // confirmed.
    needSetData = true;
    h->parent = data->zukaUser.parent;
    if (h->lsuView) h->lsuView->SetViewParentPersonal();
}

void LsuRegister::RunDataNoSave() { StartCoroutine(DataNoSave()); }

engine::Routine LsuRegister::DataNoSave() {
    LsuManager* h = LsuManager::instance();
    if (h && h->lsuCloud) h->lsuCloud->Say(SignUp::sign_up_companion_your_data_now_save);
    co_await engine::Wait::Seconds(UICloudMessages::timeAudioMsg + 1.0f);
    // Looked up again because the scene, and the hub with it, may have gone during the wait.
    h = LsuManager::instance();
    if (!h) co_return;
    // Lifts the lock of the kind TouchButtonContinue sets before a request. It comes before the
    // step forward, so the next view opens with its button usable.
    if (h->lsuUiElements)
        h->lsuUiElements->DisableInteraction(false, h->lsuView ? h->lsuView->buttonContinue.get() : nullptr);
    if (h->lsuView) h->lsuView->MoveForwardView();
}

void LsuRegister::TouchButtonUnderstood() {
    LsuManager* h = LsuManager::instance();
    if (!h || !h->lsuView) return;
    if (DataManager::instance) DataManager::instance->LogEvent("menu_initial_view", "touch_sign_up", "touch_sign_up");
    // Cleared so that ReviewParentDownloaded goes by the birth year and asks a new parent for the
    // personal data.
    DataManager::schoolMode = false;
    LsuView& view = *h->lsuView;
    // The mode changes before the companion's entrance begins, so what follows already runs in
    // sign-up mode.
    view.currentModeView = LsuView::modeView::SIGN_UP;
    if (h->lsuCompanion) {
        h->lsuCompanion->ShowCorner(false);
        h->lsuCompanion->StartCoroutine(h->lsuCompanion->RunEnterCompanionSignUp());
    }
    view.currentMoveView = LsuView::movingInView::FORWARD;
    view.HideView(0);
    if (h->lsuUiElements) h->lsuUiElements->EnablePreviews(false);
}

}  // namespace vandoria
