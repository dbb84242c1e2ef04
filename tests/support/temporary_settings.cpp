// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/temporary_settings.h"

#include <QSettings>

using namespace Qt::StringLiterals;

namespace testsupport {

TemporarySettings::TemporarySettings()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.filePath(u"user"_s));
    QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                       folder.filePath(u"system"_s));
}

} // namespace testsupport
