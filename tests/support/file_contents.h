// SPDX-License-Identifier: GPL-3.0-or-later
// Test support: a file's whole contents written or read in one step, for
// fixtures and for checking what the program wrote.
#pragma once

#include <QByteArray>
#include <QString>

namespace testsupport {

// Creates or empties the file and writes bytes; false when not all of them
// could be written.
bool writeFile(const QString &path, const QByteArray &bytes);

// The file's bytes; empty when it cannot be read.
QByteArray readFile(const QString &path);

} // namespace testsupport
