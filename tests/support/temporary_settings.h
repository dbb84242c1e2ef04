// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: the program's settings, the user's and the computer's, empty
// while the object lives, so that a test never reads or changes the real
// ones. On Linux they are kept in a temporary folder. Windows keeps them in
// its registry, which cannot be moved: there they are set aside and put back
// when the object ends, so tests that use them must not run side by side.
#pragma once

#include <QTemporaryDir>
#include <QVariantMap>

namespace testsupport {

class TemporarySettings {
public:
    TemporarySettings();
    ~TemporarySettings();

    TemporarySettings(const TemporarySettings &) = delete;
    TemporarySettings &operator=(const TemporarySettings &) = delete;

    // False when the folder could not be made: the test must stop there.
    bool isValid() const { return folder.isValid(); }

private:
    QTemporaryDir folder;
#ifdef Q_OS_WIN
    QVariantMap savedUserSettings;
    QVariantMap savedComputerSettings;
#endif
};

} // namespace testsupport
