/*
 * Turns a row's label into the activity or story to launch. SetText fills the row, and Awake ties
 * its press to Load, which reads the label back as data, so the shown text must be the exact code
 * or id. Load also stores that text, and SetText compares with it when the list is next built.
 */
#include "devtools/panel/ForDebugButton.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/scene/ObjectCopy.h"
#include "engine/scene/Scene.h"

#include "activity/host/ActivityManager.h"
#include "core/bundles/ABManager.h"
#include "core/navigation/SceneNames.h"
#include "core/view/ViewManager.h"
#include "devtools/panel/PanelReturn.h"
#include "world/portals/StoryToPlay.h"

namespace vandoria {

using namespace engine;

ENGINE_COPYABLE(ForDebugButton);

void ForDebugButton::Awake() {
    if (!button) return;
    Ref<ForDebugButton> self(this);
    button->onClick.AddListener([self] {
        if (self) self->Load();
    });
}

void ForDebugButton::SetText(const std::string& t, bool isStory, const std::string& group, bool separatorOnly) {
    if (button && button->targetGraphic && PlayerPrefs::GetString(LAST_CLICKED) == t)
        button->targetGraphic->color = LAST_CLICKED_COLOR;
    if (buttonText) buttonText->text = t;
    story = isStory;
    downloadGroup = group;
    if (button) button->interactable = !separatorOnly;
}

void ForDebugButton::Load() {
    const std::string label = buttonText ? buttonText->text : std::string();
    PlayerPrefs::SetString(LAST_CLICKED, label);
    if (ViewManager::instance) ViewManager::instance->needSynch = true;
    // A story such as "PK_LIN_First_Day_School" goes into idStory while the activity is STORY_SET;
    // another label is the activity itself.
    if (story) {
        ActivityManager::activityToPlay = ABManager::STORY_SET;
        StoryToPlay::idStory = label;
    } else {
        ActivityManager::activityToPlay = label;
    }
    // The scene's name is read before the Loader is requested.
    PanelReturn::Arm(SceneManager::GetActiveScene().name());
    SceneManager::LoadScene(SceneName(SCENE::Loader));
}

}  // namespace vandoria
