/*
 * Runs one Xvfb process for the whole test executable and learns its display number through a
 * pipe. The constructor forks, the child becomes Xvfb, and the parent reads until a newline, end
 * of file or timeout. Failure leaves display empty and a reason in `why`; nothing is thrown.
 */
#include "support/XvfbServer.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <sys/wait.h>

namespace testsupport {

namespace {
// Xvfb writes its display number to this pipe once it accepts connections.
constexpr int kStartTimeoutMs = 20000;
}  // namespace

XvfbServer& XvfbServer::Shared() {
    static XvfbServer server;
    return server;
}

XvfbServer::XvfbServer() {
    int fds[2];
    if (pipe(fds) != 0) {
        why = std::string("pipe: ") + std::strerror(errno);
        return;
    }
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    pid_ = fork();
    if (pid_ == 0) {
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        std::string fd = std::to_string(fds[1]);
        // The pipe's write end has no close-on-exec flag, so Xvfb inherits it under the number
        // passed here.
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1920x1200x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        // Reached only if exec failed; _exit skips the exit handlers copied from the test process.
        _exit(127);
    }
    // With the parent's copy closed, a child that dies gives end of file at once instead of a full
    // timeout.
    close(fds[1]);
    if (pid_ < 0) {
        why = std::string("fork: ") + std::strerror(errno);
        close(fds[0]);
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    // The number may arrive in pieces, so reading goes on to the newline: "99\n" becomes ":99".
    while (number.find('\n') == std::string::npos) {
        if (poll(&p, 1, kStartTimeoutMs) <= 0) {
            why = "Xvfb did not report a display in time";
            break;
        }
        char buf[32];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) {
            why = "Xvfb could not start (is the xvfb package installed?)";
            break;
        }
        number.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (why.empty()) display = ":" + number.substr(0, number.find('\n'));
}

XvfbServer::~XvfbServer() {
    // pid_ is -1 when the pipe or fork failed, and kill(-1) would signal every process it may
    // reach.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

}  // namespace testsupport
