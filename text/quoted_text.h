// SPDX-License-Identifier: GPL-3.0-or-later
// A name, a letter or a path as the messages show it to the user: between
// guillemets, a path in the system's own form.
#pragma once

#include <QDir>
#include <QString>

namespace text {

inline QString quoted(const QString &text)
{
    using namespace Qt::StringLiterals;
    return u"«"_s + text + u"»"_s;
}

inline QString quotedPath(const QString &path)
{
    return quoted(QDir::toNativeSeparators(path));
}

} // namespace text
