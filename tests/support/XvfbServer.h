#pragma once
#include <string>

#include <sys/types.h>

namespace testsupport {

// An Xvfb server on a free display, started once for the test executable and stopped at
// exit. `display` is empty and `why` says why when it cannot start (no Xvfb installed...).
class XvfbServer {
public:
    static XvfbServer& Shared();
    ~XvfbServer();

    bool running() const { return !display.empty(); }
    std::string display;  // ":N"
    std::string why;

private:
    XvfbServer();
    pid_t pid_ = -1;
};

}  // namespace testsupport
