#pragma once
// The Arabic text table's review: each entry of a section beside the English entry at the
// same position, shaped as the game shows it, and an HTML report of every entry (or only
// those still in Latin letters, not translated yet).
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace vandoria {

class ArabTestScene : public engine::Behaviour {
public:
    enum class REPORT_TYPE { None = 0, Full = 1, Pendings = 2 };
    static std::string ReportTypeName(REPORT_TYPE type);

    // One section of a text table: its name and its entries (key, text) in the file's order.
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    static inline const std::string ARABIC_TABLE = "nuvix_ar";
    static inline const std::string ENGLISH_TABLE = "nuvix_en";
    // Texts made only of Latin letters, digits, white space and ",._" and "$" to "+".
    static inline const std::string PENDING_PATTERN = "^[a-zA-Z0-9\\s,.$-+_]*$";

    REPORT_TYPE reportToExport = REPORT_TYPE::None;
    engine::Ref<engine::RichText> uiTextCurrent;  // its colour tags are drawn
    engine::Ref<engine::Text> uiTextPage, uiTextRef;
    engine::Ref<engine::Button> uiBtnPrev, uiBtnNext;
    engine::Ref<engine::Dropdown> uiDropi18;
    std::vector<Section> all, allEN;
    int current = 0;    // the chosen section, in both lists
    int currentEN = 0;  // the English section at the same place
    int currentIndex = 0;

    // Called when it wakes: previous and next show the entry before and after; the drop-down
    // chooses the section.
    void Awake() override;
    // Called before the first update: both tables read, the first section shown, and the
    // report written when one is asked for.
    void Start() override;
    void DropdownValueChanged(int value);
    // Moves by `dir` entries, kept inside the section, and shows that entry.
    void Show(int dir);

    // The six sections of a built-in text table ("I18N/<name>"), in the game's order: "UI",
    // "Companion", "Activities", "Words", "Name Character", "Pet Catalog". A section the file
    // lacks is empty.
    static std::vector<Section> ReadSections(const std::string& table);
    // True for a text the Pendings report lists.
    static bool IsPending(const std::string& text);
    // `&`, `<`, `>`, `"` and `'` as HTML entities.
    static std::string EscapeHtml(const std::string& text);
    // The report's page for the Arabic sections; `generated` is the heading's date and time.
    std::string BuildReport(REPORT_TYPE type, const std::string& generated) const;
    // The report written to the data folder as "i18_arabic_app_<type>.html" and opened; its
    // path, or empty (logged) when it could not be written.
    std::string WriteReport(REPORT_TYPE type) const;
};

}  // namespace vandoria
