#include "temporary_home.h"

#include <QFile>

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
    : m_savedHome(qgetenv("HOME")),
      m_savedConfigHome(qgetenv("XDG_CONFIG_HOME"))
{
    qputenv("HOME", QFile::encodeName(m_folder.path()));
    qunsetenv("XDG_CONFIG_HOME");
}

TemporaryHome::~TemporaryHome()
{
    restore("HOME", m_savedHome);
    restore("XDG_CONFIG_HOME", m_savedConfigHome);
}

} // namespace testsupport
