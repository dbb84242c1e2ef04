// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace toolkit {

bool installItalianQtTranslations()
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    // Loads the qtbase catalogue for Italian as used in Italy from Qt's own translations
    // directory, whatever the system locale says.
    if (!translator->load(QLocale(QLocale::Italian, QLocale::Italy), u"qtbase"_s, u"_"_s,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        // A translator that failed to load or install is deleted at once, not left to its parent
        // until exit.
        delete translator;
        return false;
    }
    return true;
}

} // namespace toolkit
