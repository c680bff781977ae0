#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace Desktop {

/// Discards the standard error stream while it exists. The display and sound libraries print a page of their own
/// about each device that they try in vain, which would bury our one line about what is missing.
class HushedErrorStream {
public:
    HushedErrorStream() : _original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (const int nowhere = _original >= 0 ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1; nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }

    ~HushedErrorStream() {
        if (_original >= 0) {
            dup2(_original, STDERR_FILENO);
            close(_original);
        }
    }

    HushedErrorStream(const HushedErrorStream&) = delete;
    HushedErrorStream& operator=(const HushedErrorStream&) = delete;

private:
    int _original;
};

} // namespace Desktop
