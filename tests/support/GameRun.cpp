/*
 * Starts the executable as a child process with a built argument list and environment, collects
 * its output through a pipe and waits for its end. Play does all of this in one blocking call and
 * leaves the GameRun unchanged, so it can be called again. Pictures the run leaves in shotsFolder
 * are read afterwards with Shot.
 */
#include "support/GameRun.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <unistd.h>

#include <sys/wait.h>

extern char** environ;

#include "engine/core/FileIO.h"

namespace testsupport {

void GameRun::KeepShotsBeside(const std::string& name) {
    // An executable at /b/game and the name "a" give /b/road-shots/a.
    shotsFolder = (std::filesystem::path(executable).parent_path() / "road-shots" / name).string();
    std::filesystem::remove_all(shotsFolder);
}

engine::Texture2D GameRun::Shot(const std::string& name) const {
    engine::Texture2D t;
    if (auto bytes = engine::ReadFile(shotsFolder + "/" + name)) t.LoadImage(*bytes);
    return t;
}

GameRunResult GameRun::Play(const std::string& script, const std::vector<std::string>& extraArguments) const {
    GameRunResult result;
    const std::string scriptPath = dataFolder + ".road";
    // The temporary stream closes with this statement, so the script is complete before the child
    // starts.
    std::ofstream(scriptPath) << script;
    std::vector<std::string> args = {executable, "--data", dataFolder, "--script", scriptPath};
    if (!shotsFolder.empty()) args.insert(args.end(), {"--shots", shotsFolder});
    if (display.empty()) args.push_back("--headless");
    args.insert(args.end(), extraArguments.begin(), extraArguments.end());

    // The environment of the tests, less the display and the sanitizer's settings, plus the
    // run's own (the first of two same-named entries is the one a program reads).
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        for (const char* drop : {"DISPLAY=", "WAYLAND_DISPLAY=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=", "ASAN_OPTIONS="})
            if (v.rfind(drop, 0) == 0) goto skip;
        env.push_back(v);
    skip:;
    }
    env.push_back("XDG_CONFIG_HOME=" + dataFolder + "-config");
    env.push_back("ASAN_OPTIONS=detect_leaks=0");
    if (!display.empty()) env.push_back("DISPLAY=" + display);
    for (const auto& [name, value] : environment) env.push_back(name + "=" + value);

    int fds[2];
    if (pipe(fds) != 0) return result;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::vector<char*> argv, envp;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : env) envp.push_back(e.data());
        envp.push_back(nullptr);
        execve(argv[0], argv.data(), envp.data());
        // Reached only when execve fails. _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    // The parent must give up its write end, or read would never report the end of the output.
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return result;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    pollfd p{fds[0], POLLIN, 0};
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            kill(pid, SIGKILL);
            break;
        }
        // Waits for what is left, at most one second: 240000 ms left gives 1000, 300 gives 300. A
        // time-out or a signal goes round again and checks the deadline anew.
        const int ready = poll(&p, 1, static_cast<int>(std::min<long long>(left.count(), 1000)));
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        char buf[4096];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        // 0 means that no process holds the write end open any more, normally because the game has
        // ended.
        if (n <= 0) break;
        result.output.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    // A run killed at the deadline did not exit by itself and gives -1; one that could not be
    // executed gives 127.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace testsupport
