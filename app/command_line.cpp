// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace app {

namespace {

QString helpText()
{
    return u"Uso: lettrive [opzioni]\n"
           "\n"
           "Lettrive da leggere e da scrivere: esercizi per la scuola primaria per\n"
           "imparare l'uso della tastiera, ricopiare testi e ricostruire testi.\n"
           "\n"
           "Opzioni:\n"
           "  -h, --help     mostra questo aiuto ed esce\n"
           "  -v, --version  mostra la versione ed esce\n"
           "\n"
           "Valgono anche le opzioni comuni dei programmi Qt, come -platform.\n"
           "\n"
           "Software libero: licenza GNU GPL, versione 3 o successiva (GPL-3.0-or-later).\n"_s;
}

} // namespace

std::optional<QString> commandLineAnswer(const QStringList &arguments)
{
    QCommandLineParser parser;
    // "-platform", "-stylesheet" and the like are Qt's words, not bundles of
    // one-letter options that could hide an "h" or a "v".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{u"h"_s, u"help"_s});
    const QCommandLineOption version(QStringList{u"v"_s, u"version"_s});
    parser.addOptions({help, version});
    // Unknown options are Qt's or stray ones, as before: not an error here.
    parser.parse(arguments);

    if (parser.isSet(help))
        return helpText();
    if (parser.isSet(version)) {
        return u"%1 %2\n"_s.arg(QCoreApplication::applicationName(),
                                QCoreApplication::applicationVersion());
    }
    return std::nullopt;
}

QStringList argumentList(int argc, char *argv[])
{
    QStringList arguments;
    for (int index = 0; index < argc; ++index)
        arguments << QString::fromLocal8Bit(argv[index]);
    return arguments;
}

} // namespace app
