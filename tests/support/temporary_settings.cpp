// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/temporary_settings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace testsupport {

#ifdef Q_OS_WIN

namespace {

// Both scopes are opened under the same organisation and application name in the native format, so
// setAside and putBack touch the same keys.
QSettings programSettings(QSettings::Scope scope)
{
    return QSettings(QSettings::NativeFormat, scope, u"lettrive"_s, u"lettrive"_s);
}

// Empties the settings and returns what they held.
QVariantMap setAside(QSettings::Scope scope)
{
    QSettings settings = programSettings(scope);
    QVariantMap saved;
    // All values are read before the clear below, or there would be nothing to put back.
    for (const QString &key : settings.allKeys())
        saved.insert(key, settings.value(key));
    // The test starts with neither scope holding any key of the program.
    settings.clear();
    return saved;
}

void putBack(QSettings::Scope scope, const QVariantMap &saved)
{
    QSettings settings = programSettings(scope);
    // Clearing first drops whatever the test wrote, so only the saved keys remain afterwards.
    settings.clear();
    for (auto entry = saved.cbegin(); entry != saved.cend(); ++entry)
        settings.setValue(entry.key(), entry.value());
}

} // namespace

// User settings are set aside first, then the computer's. The destructor puts them back in the
// same order.
TemporarySettings::TemporarySettings()
    : savedUserSettings(setAside(QSettings::UserScope)),
      savedComputerSettings(setAside(QSettings::SystemScope))
{
}

TemporarySettings::~TemporarySettings()
{
    putBack(QSettings::UserScope, savedUserSettings);
    putBack(QSettings::SystemScope, savedComputerSettings);
}

#else

TemporarySettings::TemporarySettings()
{
    // Every QSettings in native format made from here on reads and writes files under the
    // temporary folder, one subfolder per scope.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(u"user"_s));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       folder.filePath(u"system"_s));
}

// Nothing is put back here. The temporary folder is removed with the object.
TemporarySettings::~TemporarySettings() = default;

#endif

} // namespace testsupport
