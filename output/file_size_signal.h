// SPDX-License-Identifier: GPL-3.0-or-later
// A file that outgrows the size limit (ulimit -f) raises SIGXFSZ, which ends
// the program by default. While a FileSizeSignalIgnored lives, the signal is
// ignored, so the write fails with EFBIG instead and the user is told.
#pragma once

#include <csignal>

namespace output {

#ifdef _WIN32
// Windows has no such signal: a write past a limit just fails.
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored() { }
};
#else
class FileSizeSignalIgnored {
public:
    FileSizeSignalIgnored()
    {
        struct sigaction ignore { };
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &previous);
    }
    ~FileSizeSignalIgnored() { sigaction(SIGXFSZ, &previous, nullptr); }
    FileSizeSignalIgnored(const FileSizeSignalIgnored &) = delete;
    FileSizeSignalIgnored &operator=(const FileSizeSignalIgnored &) = delete;

private:
    struct sigaction previous { };
};
#endif

} // namespace output
