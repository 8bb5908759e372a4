/*
 * Opens and closes the gate window in its two uses, entry to the parents' section and approval of
 * more time. The two Show methods follow the same path: size the window, accept input, draw a
 * question, write it out and fade in. currentTypeAccess records the use and is read again when the
 * answer is accepted and when the window closes. HideAccessParent ends both uses and leaves the
 * slower state changes to ChangeStatus.
 */
#include "parents/gate/UIParentsAccess.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "core/data/DataManager.h"
#include "core/view/ViewManager.h"
#include "parents/gate/GateWindowSize.h"
#include "parents/gate/UIParentAccessMatrix.h"
#include "parents/section/UIParentsSection.h"
#include "ui/houses/UIMenuHouses.h"
#include "ui/topbar/UIMain.h"

namespace vandoria {

ENGINE_COPYABLE(UIParentsAccess);

namespace {
UIMain* TopBar() { return ViewManager::instance ? LinkOf<UIMain>(ViewManager::instance->uIMain) : nullptr; }
}  // namespace

void UIParentsAccess::DisplayAccess(TYPE_ACCESS ta, UIMenuHouses* mh) {
    // Stored before the window shows, since the option buttons and ChangeStatus branch on it
    // later. A value other than PARENT_SECTION opens the more-time form.
    currentTypeAccess = ta;
    if (ta == TYPE_ACCESS::PARENT_SECTION)
        ShowWindowsAccessParentSection(mh);
    else
        ShowWindowsAccessMoreTime();
}

void UIParentsAccess::HideHintHands() {
    if (!uIMenuHouses) return;
    // A hand is hidden here only while its hint counter is still 0.
    if (DataManager::HINT_TOUCH_HUB_APP == 0 && uIMenuHouses->handTouchHub) uIMenuHouses->handTouchHub->HideHand();
    if (DataManager::HINT_DRAG_HUB_APP == 0 && uIMenuHouses->handDragHub) uIMenuHouses->handDragHub->HideHand();
}

void UIParentsAccess::Open(bool parentArea) {
    // The exit button is shown for the parents' area only; the more-time form opens without it.
    if (buttonExit) buttonExit->SetActive(parentArea);
    isOpeningParentArea = parentArea;
    isOpeningTimeLimit = !parentArea;
    // Lets ShowWindowsAccessParent tell an open gate from a closed one, so its next call closes
    // the gate.
    windowsAccessDisplayed = true;
    if (canvasWindowsAccessParent) {
        // Input is accepted from the start of the fade, not from its end.
        canvasWindowsAccessParent->blocksRaycasts = true;
        canvasWindowsAccessParent->interactable = true;
    }
}

// Must run after SetAccessOperation, or the text would show the previous question.
void UIParentsAccess::WriteInstruction() {
    const std::string push = DataManager::GetTextUI("ui_text_push_two_seconds");
    const std::string question = uIParentAccessMatrix ? uIParentAccessMatrix->stringOperation : std::string();
    if (textDescWindowsAccess)
        textDescWindowsAccess->text = DataManager::lang == LANGUAGE::AR ? question + " " + push : push + " " + question;
}

void UIParentsAccess::ShowWindowsAccessParentSection(UIMenuHouses* mh) {
    SetSizeUIWindowsAccess();
    // Assigned before HideHintHands, which works on this member and returns at once when it is
    // null.
    uIMenuHouses = mh;
    HideHintHands();
    Open(true);
    if (textTitleWindowsAccess)
        textTitleWindowsAccess->text =
            DataManager::GetTextUI(DataManager::schoolMode ? "ui_school_area" : "ui_parents_area");
    // A fresh question is drawn at each opening, so an answer seen earlier does not carry over.
    if (uIParentAccessMatrix) uIParentAccessMatrix->SetAccessOperation();
    WriteInstruction();
    if (imgWindows) {
        imgWindows->sprite = imgParent;
        imgWindows->color = parentTint;
    }
    // The section is built while the adult answers.
    if (uIMenuHouses)
        if (auto* section = dynamic_cast<UIParentsSection*>(uIMenuHouses->parentsSection.get()))
            section->PrepareParentsSection();
    StartCoroutine(ViewManager::FadeInCanvasGroup(canvasWindowsAccessParent, FADE_SECONDS));
}

void UIParentsAccess::ShowWindowsAccessMoreTime() {
    SetSizeUIWindowsAccess();
    // The houses menu is looked up only in its own scene. Elsewhere uIMenuHouses keeps its value
    // and the hint hands are left alone; a scene without a "Canvas" object sets it to null.
    if (engine::SceneManager::GetActiveScene().name() == "MenuHouses") {
        engine::GameObject* canvas = engine::GameObject::Find("Canvas");
        uIMenuHouses = canvas ? canvas->GetComponent<UIMenuHouses>() : nullptr;
        HideHintHands();
    }
    Open(false);
    if (uIParentAccessMatrix) uIParentAccessMatrix->SetAccessOperation();
    if (textTitleWindowsAccess) textTitleWindowsAccess->text = DataManager::GetTextUI("ui_time_approve");
    WriteInstruction();
    if (imgWindows) {
        imgWindows->sprite = imgClock;
        imgWindows->color = clockTint;
    }
    StartCoroutine(ViewManager::FadeInCanvasGroup(canvasWindowsAccessParent, FADE_SECONDS));
}

void UIParentsAccess::ShowWindowsAccessParent() {
    // Acts as a toggle: a call while the gate is open closes it and opens nothing.
    if (windowsAccessDisplayed) {
        HideAccessParent();
        return;
    }
    // Started on the bar, so the coroutine belongs to the bar and not to the gate.
    if (UIMain* bar = TopBar()) bar->StartCoroutine(bar->HideLanguages(false));
    if (uIMenuHouses) {
        // Both hands are hidden whatever their hint counters say, unlike in HideHintHands.
        if (uIMenuHouses->handDragHub) uIMenuHouses->handDragHub->HideHand();
        if (uIMenuHouses->handTouchHub) uIMenuHouses->handTouchHub->HideHand();
    }
    DisplayAccess(TYPE_ACCESS::PARENT_SECTION, uIMenuHouses.get());
}

void UIParentsAccess::HideAccessParent() {
    StartCoroutine(ViewManager::FadeOutCanvasGroup(canvasWindowsAccessParent, FADE_SECONDS));
    // Cleared at once, while the isOpening flags follow 0.3 s later in ChangeStatus.
    windowsAccessDisplayed = false;
    if (canvasWindowsAccessParent) {
        // Input stops before the fade ends, so a fading window takes no further touches on its
        // options.
        canvasWindowsAccessParent->blocksRaycasts = false;
        canvasWindowsAccessParent->interactable = false;
    }
    StartCoroutine(ChangeStatus());
}

engine::Routine UIParentsAccess::ChangeStatus() {
    co_await engine::Wait::Seconds(0.3f);
    if (currentTypeAccess == TYPE_ACCESS::PARENT_SECTION)
        isOpeningParentArea = false;
    else
        isOpeningTimeLimit = false;
    // The language list is handled 1.6 s after closing: 0.3 s for the flag above and 1.3 s more.
    co_await engine::Wait::Seconds(1.3f);
    if (UIMain* bar = TopBar()) bar->HideLanguages();
}

void UIParentsAccess::GoToParentsArea() {
    // Runs on the menu, so it does not depend on the gate staying active; without a menu nothing
    // opens.
    if (uIMenuHouses) uIMenuHouses->StartCoroutine(uIMenuHouses->BeginShowParentSection());
}

void UIParentsAccess::PlayWrongAnim() {
    if (animWindowsAccess) animWindowsAccess->SetBool("touch_incorrect", true);
}

void UIParentsAccess::SetSizeUIWindowsAccess() {
    // wWindows and hWindows are passed by reference and keep the last size, which a square screen
    // reuses.
    GateWindowSize::Resize(windowsAccessParent.get(), wWindows, hWindows);
}

}  // namespace vandoria
