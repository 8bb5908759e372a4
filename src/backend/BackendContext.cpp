/*
 * Holds the process's context in resettable storage and hands it out through a const reference.
 */
#include "backend/BackendContext.h"

#include <utility>

#include "engine/core/StaticReset.h"

namespace vandoria {

namespace {
BackendContext& Context() { return engine::StaticReset::Of<BackendContext>(); }
}  // namespace

const BackendContext& Backend() { return Context(); }

void SetBackendContext(BackendContext context) {
    Context() = std::move(context);
    // Looks up the context at each call, so later replacements take effect.
    Language::languageIdResolver = [](const std::string& iso) { return Backend().LanguageId(iso); };
}

}  // namespace vandoria
