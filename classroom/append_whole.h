// SPDX-License-Identifier: GPL-3.0-or-later
// appendWhole: bytes added at the end of a file with one write that the
// system puts at the end whole, however many programs append to the file at
// the same time. The file is made when it is not there.
// On Linux that is a write to a file opened for appending; Windows needs a
// handle that may only append, which Qt does not open.
#pragma once

#include <QByteArray>
#include <QString>

namespace classroom {

// False when the file cannot be opened or the bytes were not all written.
bool appendWhole(const QString &path, const QByteArray &bytes);

} // namespace classroom
