// SPDX-License-Identifier: GPL-3.0-or-later
// A path as the messages show it to the user: in the system's own form,
// between guillemets.
#pragma once

#include <QDir>
#include <QString>

namespace output {

inline QString quotedPath(const QString &path)
{
    using namespace Qt::StringLiterals;
    return u"«%1»"_s.arg(QDir::toNativeSeparators(path));
}

} // namespace output
