// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: the Debian tools that read results back (poppler's PDF
// tools, Python), from a test built for Linux or built for Windows and run
// under Wine. Under Wine a Linux program starts on its own, without pipes
// and without the caller waiting for it: it is started through the shell,
// its output written to files, and its end waited for there. It needs the
// Unix paths of the files it reads. On Linux both are what they were.
#pragma once

#include "tests/support/process_run.h"

namespace testsupport {

// Runs a tool of the Debian host (found in PATH there) to its end, as
// runProcess does.
ProcessRun runHostTool(const QString &tool, const QStringList &arguments);

// A file's path as the host's tools see it; an empty path stays empty.
QString hostFilePath(const QString &path);

// Whether this is a Windows program running under Wine.
bool runningUnderWine();
QString hostFilePath(const QString &path);

} // namespace testsupport
