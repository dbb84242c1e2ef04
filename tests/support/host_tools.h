// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: the Debian tools that read printouts back (poppler's), from
// a test built for Linux or built for Windows and run under Wine. Wine
// starts a Linux program given its Unix path, and the program needs the
// Unix path of the files it reads. On Linux both are what they were.
#pragma once

#include <QString>

namespace testsupport {

// The tool to start: its name on Linux, its Unix path under Wine.
QString hostToolPath(const QString &tool);

// A file's path as the host's tools see it; an empty path stays empty.
QString hostFilePath(const QString &path);

} // namespace testsupport
