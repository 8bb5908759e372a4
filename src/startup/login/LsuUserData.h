#pragma once
// The chain after a login (or the first sign-up step): the language and intelligence
// catalogues when not stored, the item catalogue, the parent's data and children, every
// child's progress, then the celebration and the houses menu. At most one request is in
// flight; a failure says what happened and frees the view it started from.
#include "engine/scene/Component.h"

namespace vandoria {

class LsuUserData : public engine::Behaviour {
public:
    enum class Step { Languages, Intelligences, Items, Progress };

    void ReviewInitialInfoBaseLanguages();
    void ReviewInitialInfoBaseIntelligences();
    void DownloadInfoBaseItems();
    void ReviewChildrenDownload();
    // Every child's progress is stored: the celebration.
    void DownloadedAllIntelligencesReady();
    // The progress of every child (or every student in school mode).
    void DownloadAllIntelligences();

    // The chain stopped at `step` with `code` (NO_NETWORK, 0, 41, 503...).
    void Failed(Step step, int code);
};

}  // namespace vandoria
