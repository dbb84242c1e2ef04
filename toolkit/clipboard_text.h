// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard's plain text, the only thing the text boxes paste.
#pragma once

#include <QClipboard>
#include <QString>

namespace toolkit {

// Empty when the clipboard holds no text, or nothing at all.
QString clipboardText(QClipboard::Mode mode = QClipboard::Clipboard);

} // namespace toolkit
