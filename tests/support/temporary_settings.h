// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: the program's settings, the user's and the computer's, kept
// in an empty temporary folder while the object lives, so that a test never
// reads or writes the real ones.
#pragma once

#include <QTemporaryDir>

namespace testsupport {

class TemporarySettings {
public:
    TemporarySettings();
    TemporarySettings(const TemporarySettings &) = delete;
    TemporarySettings &operator=(const TemporarySettings &) = delete;

    // False when the folder could not be made: the test must stop there.
    bool isValid() const { return folder.isValid(); }

private:
    QTemporaryDir folder;
};

} // namespace testsupport
