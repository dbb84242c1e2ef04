// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/temporary_home.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

void restore(const char *name, const QByteArray &value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

} // namespace

TemporaryHome::TemporaryHome()
    : savedHome(qgetenv("HOME")),
      savedConfigHome(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("HOME", QFile::encodeName(folder.path()));
    qunsetenv("XDG_CONFIG_HOME");
}

TemporaryHome::~TemporaryHome()
{
    restore("HOME", savedHome);
    restore("XDG_CONFIG_HOME", savedConfigHome);
}

QString TemporaryHome::documents() const
{
    return filePath(u"Documents"_s);
}

} // namespace testsupport
