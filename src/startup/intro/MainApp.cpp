/*
 * Decides which scene follows the intro. Go combines the login flag with the stored parent's
 * e-mail and takes one of two branches, which use a quick connectivity check to choose between the
 * network and the season file on the device. When the synchronisation starts, control passes to
 * SyncRoad, and the next scene opens later, from there or from the callback.
 */
#include "startup/intro/MainApp.h"

#include "engine/core/Debug.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "core/navigation/SyncRoad.h"
#include "core/offline/InternetCheck.h"
#include "core/offline/OfflineLogs.h"
#include "core/view/ViewManager.h"
#include "startup/intro/VideoIntro.h"

using engine::Debug;

namespace vandoria {

ENGINE_COPYABLE(MainApp);

namespace {
void PlayIntroMusic() {
    ViewManager* view = ViewManager::instance;
    // Music that already plays is left alone, so a second request does not restart it.
    if (view && view->soundIntro && !view->soundIntro->isPlaying()) view->soundIntro->Play();
}

void LoadStoredSeason() {
    // Having no season file is not an error: nothing is loaded and the callers still open their
    // scene.
    if (SyncRoad::ExistSeasonFile()) SyncRoad::LoadSeasonData();
}

void Load(SCENE scene) {
    if (ViewManager::instance) ViewManager::instance->LoadScene(scene);
}
}  // namespace

void MainApp::Awake() {
    if (deletePrefs) engine::PlayerPrefs::DeleteAll();
}

void MainApp::Go() {
    if (routed_) return;  // the skip button and the end of a clip may both ask
    routed_ = true;
    // The mark is kept in the preferences, so later runs do not send the event again unless the
    // preferences are erased.
    if (VideoIntro::lastVideoId == VideoIntro::FEATURES_VIDEO && engine::PlayerPrefs::GetInt("KW_VIDEO_FINISH") != 1) {
        engine::PlayerPrefs::SetInt("KW_VIDEO_FINISH", 1);
        if (DataManager::instance) DataManager::instance->KWEvent("kw_video_finish_v2");
    }
    const bool logged = DataManager::UserLogged();
    const bool hasEmail = DataManager::instance && !DataManager::instance->zukaUser.parent.email.empty();
    Debug::Log(std::string("<mainapp><user><logged> -  Continue() ") + (logged ? "True" : "False") + " && " +
               (hasEmail ? "True" : "False"));
    // A login flag without an e-mail is not enough: UserNotLogged then also resets the flag, and
    // the login scene opens.
    if (logged && hasEmail)
        UserLoggedWithEmail();
    else
        UserNotLogged();
}

void MainApp::UserLoggedWithEmail() {
    Debug::Log("<mainapp><user> MainApp - Logged");
    if (!InternetCheck::CheckInternetFast() || !DataManager::instance) {
        LoadStoredSeason();
        Load(SCENE::MenuHouses);
        return;
    }
    if (DataManager::SOUND_BACKGROUND_APP == 1) PlayIntroMusic();
    if (OfflineLogs::HaveLogs()) {
        Debug::Log("<mainapp><user> MainApp - Logged - Have Logs");
        if (textAdviceProcess) textAdviceProcess->text = DataManager::GetTextUI("ui_advice_synchornization_logs");
    } else {
        Debug::Log("<mainapp><user> MainApp - Logged - Synchronization");
    }
    // The road downloads the season file, replays the logs (or fetches the item catalogue),
    // then the parent and the progress, and opens the menu or a window.
    const bool started = SyncRoad::Start(*DataManager::instance, [](SyncRoad::End end) {
        // The callback captures nothing, so it does not depend on this component still existing
        // when the road ends. The other endings need no action here.
        if (end != SyncRoad::End::NoConnection) return;
        // The probe got no answer: the menu opens on the stored data, as without network.
        if (ViewManager::instance)
            ViewManager::instance->ShowWindowAdviceInternet(false, ConnectivityError::NO_INTERNET);
        LoadStoredSeason();
        Load(SCENE::MenuHouses);
    });
    if (!started) Debug::LogWarning("<mainapp><user> MainApp - a synchronisation already runs");
}

void MainApp::UserNotLogged() {
    Debug::Log("<mainapp><user> MainApp - Not Logged");
    DataManager::SetUserLogged(0);
    PlayIntroMusic();
    if (!ViewManager::IsDesktop()) {
        // The download is started on DataManager, so it is not tied to this component, whose scene
        // is about to be replaced. Nobody waits for it: the login scene is requested right away.
        if (InternetCheck::CheckInternetFast() && DataManager::instance)
            DataManager::instance->StartCoroutine(SyncRoad::DownloadAndSaveSeasonData());
        else
            LoadStoredSeason();
    }
    Load(SCENE::LoginSignUpAccount);
}

}  // namespace vandoria
