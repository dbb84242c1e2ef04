// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/clipboard_text.h"

#include <QGuiApplication>

namespace toolkit {

QString clipboardText(QClipboard::Mode mode)
{
    // The selection clipboard exists only on some systems, X11 among them; elsewhere the result is
    // empty rather than a query to the clipboard.
    if (mode == QClipboard::Selection && !QGuiApplication::clipboard()->supportsSelection())
        return {};
    return QGuiApplication::clipboard()->text(mode);
}

} // namespace toolkit
