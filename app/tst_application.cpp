// SPDX-License-Identifier: GPL-3.0-or-later
// The program as the desktop and a shell see it: --version and --help, Qt's
// own options left to Qt, and the icon its windows show.
#include "app/application_identity.h"
#include "app/command_line.h"
#include "tests/support/file_contents.h"
#include "tests/support/process_run.h"

#include <QApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString versionLine = u"lettrive " LETTRIVE_VERSION "\n"_s;

// The real executable with no display of any kind to connect to; the caller
// checks that it started.
QProcess *startExecutable(QObject *parent, const QStringList &arguments)
{
    auto *process = new QProcess(parent);
    process->setProcessEnvironment(testsupport::environmentWithoutDisplay());
    process->start(QString::fromUtf8(LETTRIVE_EXECUTABLE), arguments);
    return process;
}

// A manual page's words as "man" shows them: requests and comments left out,
// the words of the font requests (.B, .BR and the like) kept, escapes
// resolved, and all white space one space.
QString manPageText(const QString &path)
{
    static const QRegularExpression fontRequest(u"^\\.([BI]|[BIR][BIR]) (.*)$"_s);
    static const QRegularExpression argument(u"\"([^\"]*)\"|(\\S+)"_s);
    static const QRegularExpression fontChange(u"\\\\f[BIRP]"_s);
    QStringList lines;
    const QString roff = QString::fromUtf8(testsupport::readFile(path));
    for (const QString &line : roff.split(u'\n')) {
        if (!line.startsWith(u'.')) {
            lines << line;
            continue;
        }
        const QRegularExpressionMatch request = fontRequest.match(line);
        if (!request.hasMatch())
            continue;
        QStringList words;
        for (const QRegularExpressionMatch &word : argument.globalMatch(request.captured(2)))
            words << word.captured(1) + word.captured(2);
        // .B and .I set their words in one font; the others alternate two
        // fonts with nothing between.
        lines << words.join(request.captured(1).size() == 1 ? u" "_s : QString());
    }
    QString text = lines.join(u' ');
    text.remove(fontChange)
        .replace(u"\\-"_s, u"-"_s)
        .replace(u"\\(lq"_s, u"\u201c"_s)
        .replace(u"\\(rq"_s, u"\u201d"_s)
        .replace(u"\\e"_s, u"\\"_s);
    return text.simplified();
}

// The options a text names: "-h", "--help", "-platform".
QSet<QString> optionsNamed(const QString &text)
{
    static const QRegularExpression option(u"(?<![\\w-])--?[a-z][a-z-]*"_s);
    QSet<QString> options;
    for (const QRegularExpressionMatch &match : option.globalMatch(text))
        options << match.captured();
    return options;
}

} // namespace

class TestApplication : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::setApplicationIdentity(); }
    void commandLineAnswer_data();
    void commandLineAnswer();
    void executableAnswersWithoutDisplay_data();
    void executableAnswersWithoutDisplay();
    void executableLeavesQtOptionsToQt();
    void manPageSaysWhatHelpSays();
    void iconIsDrawn();
};

void TestApplication::commandLineAnswer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("answer"); // "version", "help" or empty: start as usual

    QTest::newRow("plain start") << QStringList{u"lettrive"_s} << QString();
    QTest::newRow("--version") << QStringList{u"lettrive"_s, u"--version"_s} << u"version"_s;
    QTest::newRow("-v") << QStringList{u"lettrive"_s, u"-v"_s} << u"version"_s;
    QTest::newRow("--help") << QStringList{u"lettrive"_s, u"--help"_s} << u"help"_s;
    QTest::newRow("-h") << QStringList{u"lettrive"_s, u"-h"_s} << u"help"_s;
    QTest::newRow("help wins") << QStringList{u"lettrive"_s, u"--version"_s, u"--help"_s}
                               << u"help"_s;
    QTest::newRow("after a Qt option")
        << QStringList{u"lettrive"_s, u"-platform"_s, u"offscreen"_s, u"--version"_s}
        << u"version"_s;
    QTest::newRow("-platform") << QStringList{u"lettrive"_s, u"-platform"_s, u"offscreen"_s}
                               << QString();
    // One-letter bundles would read these as holding "-h" and "-v".
    QTest::newRow("-stylesheet") << QStringList{u"lettrive"_s, u"-stylesheet"_s, u"a.qss"_s}
                                 << QString();
    QTest::newRow("-reverse -nograb")
        << QStringList{u"lettrive"_s, u"-reverse"_s, u"-nograb"_s} << QString();
    QTest::newRow("unknown option") << QStringList{u"lettrive"_s, u"--zoom=2"_s} << QString();
    QTest::newRow("a word") << QStringList{u"lettrive"_s, u"help"_s} << QString();
    QTest::newRow("after --") << QStringList{u"lettrive"_s, u"--"_s, u"--help"_s} << QString();
}

void TestApplication::commandLineAnswer()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, answer);

    const std::optional<QString> text = app::commandLineAnswer(arguments);
    if (answer.isEmpty()) {
        QVERIFY2(!text, qPrintable(text.value_or(QString())));
    } else if (answer == u"version") {
        QCOMPARE(text, std::optional(versionLine));
    } else {
        QVERIFY(text);
        QVERIFY2(text->startsWith(u"Uso: lettrive [opzioni]\n"_s), qPrintable(*text));
        QVERIFY(text->contains(u"  -v, --version  "_s));
        QVERIFY(text->contains(u"  -h, --help     "_s));
        QVERIFY(text->endsWith(u"\n\nSoftware libero: licenza GNU GPL, versione 3 o successiva "
                               "(GPL-3.0-or-later).\n"_s));
    }
}

void TestApplication::executableAnswersWithoutDisplay_data()
{
    QTest::addColumn<QString>("option");
    QTest::newRow("--version") << u"--version"_s;
    QTest::newRow("--help") << u"--help"_s;
}

void TestApplication::executableAnswersWithoutDisplay()
{
    QFETCH(QString, option);

    QProcess *process = startExecutable(this, {option});
    QVERIFY2(process->waitForStarted(), qPrintable(process->errorString()));
    QVERIFY(process->waitForFinished());
    QCOMPARE(process->exitStatus(), QProcess::NormalExit);
    QCOMPARE(process->exitCode(), 0);
    // Windows ends the lines of a console program with CR LF.
    QCOMPARE(QString::fromLocal8Bit(process->readAllStandardOutput()).remove(u'\r'),
             *app::commandLineAnswer({u"lettrive"_s, option}));
    QCOMPARE(process->readAllStandardError(), QByteArray());
}

// With no display in the environment only "-platform offscreen" lets the
// program start; it then runs its main loop instead of answering.
void TestApplication::executableLeavesQtOptionsToQt()
{
    QProcess *process = startExecutable(this, {u"-platform"_s, u"offscreen"_s});
    QVERIFY2(process->waitForStarted(), qPrintable(process->errorString()));
    const bool ended = process->waitForFinished(1500);
    const QByteArray errors = process->readAllStandardError();
    process->kill();
    process->waitForFinished();
    QVERIFY2(!ended, errors.constData());
    QCOMPARE(process->readAllStandardOutput(), QByteArray());
}

// The Italian manual page holds every line of --help, headings aside; the
// English page names the same options.
void TestApplication::manPageSaysWhatHelpSays()
{
    const QString help = *app::commandLineAnswer({u"lettrive"_s, u"--help"_s});
    const QString italian = manPageText(QStringLiteral(LETTRIVE_MAN_PAGES "/lettrive.1.in"));
    const QString english = manPageText(QStringLiteral(LETTRIVE_MAN_PAGES "/en/lettrive.1.in"));
    QVERIFY2(italian.contains(u"lettrive [opzioni]"_s), qPrintable(italian));

    for (QString line : help.split(u'\n')) {
        line = line.simplified();
        if (line.startsWith(u"Uso: "_s))
            line = line.mid(5);
        if (line.isEmpty() || line.endsWith(u':'))
            continue;
        QVERIFY2(italian.contains(line), qPrintable(u"not in the manual page: "_s + line));
    }
    const QSet<QString> options = optionsNamed(help);
    QVERIFY(options.contains(u"--version"_s));
    QCOMPARE(optionsNamed(italian), options);
    QCOMPARE(optionsNamed(english), options);
}

// The SVG comes out of the executable's resources through Qt's SVG plugins:
// the dark blue of the main menu fills the square behind the sheet.
void TestApplication::iconIsDrawn()
{
    const QIcon icon = app::applicationIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(64, 64).toImage();
    QCOMPARE(image.size(), QSize(64, 64));
    QCOMPARE(image.pixel(5, 32), qRgb(0, 0, 192));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(image.pixel(32, 10), qRgb(255, 255, 255)); // the top of the sheet
}

QTEST_MAIN(TestApplication)
#include "tst_application.moc"
