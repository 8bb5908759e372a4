// vandoria_backend_server --data DIR [--port N] [--port-file FILE] [--seed FILE.json]
//                         [--content DIR] [--bundles DIR] [--watch-pid PID]
// Serves the game's back end on 127.0.0.1 until SIGINT or SIGTERM (or until PID is gone).
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <string>
#include <thread>
#include <unistd.h>

#include <sys/file.h>

#include "engine/core/FileIO.h"

#include "tools/backend/BackendServer.h"
#include "tools/backend/JsonInput.h"

using namespace backendserver;

namespace {

int Usage(const char* message) {
    std::fprintf(stderr,
                 "vandoria_backend_server: %s\n"
                 "usage: vandoria_backend_server --data DIR [--port N] [--port-file FILE] [--seed FILE.json]\n"
                 "                               [--content DIR] [--bundles DIR] [--watch-pid PID]\n",
                 message);
    // Bad usage ends with 2, while failures later in the run end with 1.
    return 2;
}

// Adds every record of a seed file (one record or an array of them); false on a bad file.
bool SeedFrom(BackendServer& server, const std::string& path) {
    auto text = engine::ReadFile(path);
    // A file that cannot be read and one that does not parse both leave `tree` empty and share one
    // message.
    auto tree = text ? ParseInput(*text) : std::nullopt;
    if (!tree || !(tree->is_object() || tree->is_array())) {
        std::fprintf(stderr, "vandoria_backend_server: cannot read the seed file %s\n", path.c_str());
        return false;
    }
    // A single record is wrapped in an array so that one loop serves both forms.
    const Json records = tree->is_array() ? *tree : Json::array({*tree});
    for (const auto& record : records) {
        Reply reply = server.Seed(record);
        // An account that already exists is not an error, so the same seed file can be given at
        // each start. Any other refusal stops the seeding, and the records before it have already
        // been handed to the server.
        if (reply.status == 409) {
            std::printf("seed: %s exists, kept\n", Text(*Object(record, "account"), "email").c_str());
        } else if (reply.status != 200) {
            std::fprintf(stderr, "vandoria_backend_server: seed refused: %s\n", reply.body.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Settings settings;
    settings.contentFolder = VANDORIA_BACKEND_CONTENT;
    settings.bundlesFolder = std::string(VANDORIA_BACKEND_RESOURCES) + "/AssetBundles";
    // An empty variable counts as unset. The options are read afterwards, so --bundles wins over
    // both the variable and the built-in path.
    if (const char* resources = std::getenv("VANDORIA_RESOURCES"); resources && *resources)
        settings.bundlesFolder = std::string(resources) + "/AssetBundles";
    int port = 0;
    long watchPid = 0;
    std::string portFile, seedFile;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves `i` on to the value, so the loop does not read it as an option. Whatever follows
        // is taken as it stands: in "--data --seed" the folder is named "--seed".
        auto value = [&](const char* name) -> const char* {
            if (i + 1 >= argc) {
                Usage((std::string(name) + " needs a value").c_str());
                // A return here would only leave the lambda, so the process is ended directly.
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--data")
            settings.dataFolder = value("--data");
        else if (arg == "--port") {
            auto n = IdOf(value("--port"));
            if (!n || *n < 0 || *n > 65535) return Usage("--port takes 0 to 65535");
            port = static_cast<int>(*n);
        } else if (arg == "--port-file")
            portFile = value("--port-file");
        else if (arg == "--seed")
            seedFile = value("--seed");
        else if (arg == "--content")
            settings.contentFolder = value("--content");
        else if (arg == "--bundles")
            settings.bundlesFolder = value("--bundles");
        else if (arg == "--watch-pid") {
            auto n = IdOf(value("--watch-pid"));
            // Zero and negative numbers mean process groups to kill(), which the watcher below
            // uses, so they are refused.
            if (!n || *n <= 0) return Usage("--watch-pid takes a process id");
            watchPid = static_cast<long>(*n);
        } else
            return Usage(("unknown option " + arg).c_str());
    }
    if (settings.dataFolder.empty()) return Usage("--data DIR is needed");
    std::error_code ec;
    std::filesystem::create_directories(settings.dataFolder, ec);

    // Signals are taken by one thread, so stopping runs outside a signal handler.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before any thread is started: threads inherit the mask, and one without it could
    // take the signal and end the process by the default action. sigwait below also needs the
    // signals blocked.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Writing to a connection the client has closed then fails with an error instead of killing
    // the process.
    signal(SIGPIPE, SIG_IGN);

    // One server per store: a second one on the same folder would overwrite the first's changes.
    const std::string lockPath = settings.dataFolder + "/store.lock";
    // The descriptor stays open until the process ends, and the lock with it. The system drops the
    // lock even after a crash, so a leftover store.lock file does not block the next start.
    // O_CLOEXEC keeps the descriptor out of programs started from here.
    const int lock = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    // LOCK_NB makes a second server fail at once instead of waiting for the first to finish.
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0) {
        std::fprintf(stderr, "vandoria_backend_server: %s is in use by another server\n", settings.dataFolder.c_str());
        return 1;
    }

    BackendServer server(settings);
    std::string error, note;
    // Opened only once the lock is held, since opening may already deal with files in the data
    // folder.
    if (!server.Open(error, note)) {
        std::fprintf(stderr, "vandoria_backend_server: %s\n", error.c_str());
        return 1;
    }
    if (!note.empty()) std::fprintf(stderr, "vandoria_backend_server: %s\n", note.c_str());
    // Seeding comes before Bind, so no client can connect while only some of the records are in.
    if (!seedFile.empty() && !SeedFrom(server, seedFile)) return 1;

    const int bound = server.Bind(port);
    if (bound <= 0) {
        std::fprintf(stderr, "vandoria_backend_server: cannot bind 127.0.0.1:%d\n", port);
        return 1;
    }
    // Written after binding because it carries the port in use, not the one asked for. The atomic
    // write means that a program waiting for the file does not read half a number.
    if (!portFile.empty() && !engine::WriteFileAtomic(portFile, std::to_string(bound) + "\n", &error)) {
        std::fprintf(stderr, "vandoria_backend_server: cannot write %s: %s\n", portFile.c_str(), error.c_str());
        return 1;
    }
    std::printf("vandoria_backend_server listening on http://127.0.0.1:%d\n", bound);
    // Output to a pipe or file is buffered, and without the flush a parent process might not see
    // the line while the server runs.
    std::fflush(stdout);

    std::thread signals([&server, stopSignals] {
        int taken = 0;
        sigwait(&stopSignals, &taken);
        server.Stop();
    });
    // Detached because this thread may still be waiting in sigwait when main returns, and
    // destroying a joinable thread would terminate the program.
    signals.detach();
    if (watchPid > 0) {
        std::thread watcher([&server, watchPid] {
            // Signal 0 delivers nothing and only tests whether the process exists. EPERM means it
            // exists but may not be signalled, so it counts as alive. The test runs about four
            // times a second.
            while (kill(static_cast<pid_t>(watchPid), 0) == 0 || errno == EPERM)
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
            server.Stop();
        });
        watcher.detach();
    }
    const bool served = server.Listen();
    std::printf("vandoria_backend_server stopped\n");
    std::fflush(stdout);
    return served ? 0 : 1;
}
