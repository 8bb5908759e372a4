/*
 * Forwards presenter calls to functions looked up by name in a shared library beside the
 * executable. Each call goes through Symbol, which loads the library on first use, and a missing
 * library or symbol becomes a null or false result.
 */
#include "engine/present/loader/FrontendLoader.h"

#include <climits>
#include <dlfcn.h>
#include <unistd.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {

constexpr const char* kModuleName = "libvandoria_present.so";

// The module's handle; null once it failed to load (logged once).
void* Module() {
    // The static initializer runs once, so a failed load is remembered as null and not tried
    // again.
    static void* handle = []() -> void* {
        char exe[PATH_MAX] = {};
        const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
        std::string dir = n > 0 ? std::string(exe, static_cast<size_t>(n)) : std::string();
        // Keeps the slash: "/opt/game/app" becomes "/opt/game/". With no slash, npos + 1 wraps to
        // 0 and the result is empty.
        dir = dir.substr(0, dir.find_last_of('/') + 1);
        if (dir.empty()) {
            Debug::LogWarning("[present] cannot tell where the executable is; no presenter");
            return nullptr;
        }
        const std::string path = dir + kModuleName;
        // RTLD_NOW makes unresolved functions fail here, not at a later call.
        void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) Debug::LogWarning(std::string("[present] no presenter module: ") + dlerror());
        return h;
    }();
    return handle;
}

}  // namespace

void* FrontendLoader::Symbol(const char* name) {
    void* m = Module();
    return m ? dlsym(m, name) : nullptr;
}

std::unique_ptr<Frontend> FrontendLoader::OpenWindow() {
    auto open = reinterpret_cast<OpenWindowFunction>(Symbol(kOpenWindowSymbol));
    // The caller owns the object that the module allocated.
    return std::unique_ptr<Frontend>(open ? open() : nullptr);
}

bool FrontendLoader::SaveFrame(const std::string& path, int width, int height) {
    auto save = reinterpret_cast<SaveFrameFunction>(Symbol(kSaveFrameSymbol));
    return save && save(path.c_str(), width, height);
}

bool FrontendLoader::UseFontMetrics() {
    auto use = reinterpret_cast<UseFontMetricsFunction>(Symbol(kUseFontMetricsSymbol));
    return use && use();
}

}  // namespace engine
