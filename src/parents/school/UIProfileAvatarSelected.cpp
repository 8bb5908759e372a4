/*
 * Fills the header of the chosen student, testing each reference first so that a header with
 * missing parts still works; without a student the texts become empty while the avatar keeps the
 * background colour it had.
 */
#include "parents/school/UIProfileAvatarSelected.h"

#include "engine/scene/ObjectCopy.h"

#include "core/data/DataManager.h"
#include "parents/school/UIHeaderLineStudentsCardsProfiles.h"
#include "parents/widgets/UIChildAvatarFace.h"

namespace vandoria {

ENGINE_COPYABLE(UIProfileAvatarSelected);
ENGINE_COPYABLE(UIHeaderLineStudentsCardsProfiles);

void UIProfileAvatarSelected::SetInfoCurrentStudent(const Student* student) {
    if (textName) textName->text = student ? student->name : std::string();
    if (textYear)
        textYear->text =
            student ? std::to_string(student->age) + " " + DataManager::GetTextUI("ui_years") : std::string();
    if (avatar && student) avatar->SetAvatarColorBackground(student->colorAvatar);
}

}  // namespace vandoria
