// SPDX-License-Identifier: GPL-3.0-or-later
// The window of the teacher's own stories, over a real folder in a temporary
// home's Documents: the buttons and the message it shows, a story copied to
// the end, printed onto a real PDF page and saved; the help for a folder
// without stories, with its button that opens the folder.
#include "exercise/teacher_stories_window.h"

#include "catalogue/collections.h"
#include "catalogue/teacher_stories.h"
#include "output/print_job.h"
#include "output/recording_printer.h"
#include "output/story_file.h"
#include "output/story_printouts.h"
#include "tests/support/file_contents.h"
#include "tests/support/message_recorder.h"
#include "tests/support/pdf_reader.h"
#include "tests/support/print_recorder.h"
#include "tests/support/temporary_home.h"
#include "tests/support/temporary_settings.h"
#include "tests/support/window_driver.h"
#include "toolkit/text_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QUrl>

#include <algorithm>

using namespace Qt::StringLiterals;
using exercise::StoryWindow;
using exercise::TeacherStoriesWindow;
using toolkit::TextBox;

namespace {

using StoryFiles = QList<std::pair<QString, QByteArray>>;

// Three good stories, one bad file of two kinds, and a file that is no story.
// Windows-1252 with CR LF and typographic quotes; UTF-8 with a byte-order
// mark, tabs, double spaces and blank lines; plain UTF-8, long enough to be
// printed on several lines.
const StoryFiles classFolder{
    {u"Il gatto.txt"_s,
     "Il gatto Mich\xE8 dorme sul divano.\r\nSogna un topo e dice: \x93Miao!\x94 Poi si "
     "sveglia, perch\xE9 \xE8 l\x92ora della pappa.\r\n"},
    {u"La nuvola.txt"_s,
     "\xEF\xBB\xBFUna nuvola  bianca\tpassa sopra il paese.\n\n  Guarda i bambini che giocano e "
     "sorride: \xE2\x80\x98"
     "che bella giornata!\xE2\x80\x99\n"},
    {u"Una gita.txt"_s,
     "Luned\xC3\xAC la classe va in gita in citt\xC3\xA0. Il pullman parte presto e tutti "
     "cantano una canzone. Al museo vediamo un dinosauro alto come una casa e una farfalla "
     "piccola come un\xE2\x80\x99unghia. A pranzo mangiamo i panini sul prato, poi torniamo "
     "a scuola stanchi e felici."},
    {u"Ciao.txt"_s, "Ciao a tutti."},
    {u"Foto.txt"_s, QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)},
    {u"appunti.md"_s, "Da leggere domani: la storia del gatto Mich\xC3\xA8."},
};

const QStringList classCopyTexts{
    u"Il gatto Michè dorme sul divano. Sogna un topo e dice: \"Miao!\" Poi si sveglia, perché "
    u"è l'ora della pappa."_s,
    u"Una nuvola bianca passa sopra il paese. Guarda i bambini che giocano e sorride: 'che "
    u"bella giornata!'"_s,
    u"Lunedì la classe va in gita in città. Il pullman parte presto e tutti cantano una "
    u"canzone. Al museo vediamo un dinosauro alto come una casa e una farfalla piccola come "
    u"un'unghia. A pranzo mangiamo i panini sul prato, poi torniamo a scuola stanchi e felici."_s,
};

// pdftotext rounds boxes to a few thousandths of a point.
constexpr double tolerance = 0.05;

// Stands in for the file manager: notes the addresses it is asked to open.
class FolderOpener : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    void open(const QUrl &url) { opened << url; }
};

// A temporary home whose Documents folder holds "Le mie storie", with the
// program's settings of its own.
class Home : public testsupport::TemporaryHome {
public:
    testsupport::TemporarySettings settings;

    QString folder() const { return catalogue::teacherStoriesFolder(); }
    // No files: no folder either.
    bool write(const StoryFiles &files) const
    {
        if (!files.isEmpty() && !QDir().mkpath(folder()))
            return false;
        return std::ranges::all_of(files, [this](const auto &file) {
            return testsupport::writeFile(folder() + u'/' + file.first, file.second);
        });
    }
};

// The window over the home's folder; messages are recorded and every
// printout becomes a real PDF file on the program's paper.
class Harness : public testsupport::WindowDriver {
public:
    Harness()
    {
        printer.writePdfs();
        window = std::make_unique<TeacherStoriesWindow>(record, catalogue::teacherStoriesFolder(),
                                                        printer.route());
        open(window.get());
        QCoreApplication::processEvents(); // the message of the files left out
    }

    QStringList shownStoryButtons() const
    {
        QStringList shown;
        for (const QString &name : catalogue::storyButtonNames()) {
            if (visible(name))
                shown << name;
        }
        return shown;
    }
    QStringList shownCaptions() const
    {
        QStringList captions;
        for (const QString &name : shownStoryButtons())
            captions << control<QPushButton>(name)->text();
        return captions;
    }
    using WindowDriver::type;
    void type(const QString &text) const { type(u"storia2"_s, text); }

    testsupport::MessageRecorder recorder;
    testsupport::PrintRecorder printer;
    StoryWindow record;
    std::unique_ptr<TeacherStoriesWindow> window;
};

// The printed lines of the PDF; in `problem`, a word outside the printable
// area of its page, or why the file could not be read.
QStringList pdfLinesInsidePage(const QString &path, QString *problem)
{
    const testsupport::PdfWords words = testsupport::pdfWords(path);
    if (words.words.isEmpty())
        *problem = u"no words in %1: %2"_s.arg(path, testsupport::lastPdfError());
    const QRectF printable = output::defaultPageLayout().paintRect(QPageLayout::Point);
    for (const testsupport::PdfWord &word : words.words) {
        const QRectF box(QPointF(word.xMin, word.yMin), QPointF(word.xMax, word.yMax));
        if (!printable.adjusted(-tolerance, -tolerance, tolerance, tolerance).contains(box))
            *problem = u"«%1» outside the page: %2-%3, %4-%5 pt"_s.arg(word.text)
                           .arg(word.xMin)
                           .arg(word.xMax)
                           .arg(word.yMin)
                           .arg(word.yMax);
    }
    return testsupport::pdfLines(words);
}

} // namespace

class TestTeacherStoriesWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(u"Fusion"_s); }
    void showsTheFolderStories_data();
    void showsTheFolderStories();
    void leftOutFilesAreListedOnceForEachChange();
    void storyCopiedPrintedAndSaved();
    void collectionPrintoutHoldsOnlyTheFolderStories();
    void withoutStoriesHelpsToFillTheFolder_data();
    void withoutStoriesHelpsToFillTheFolder();
    void folderThatCannotBeMadeIsTold();
};

void TestTeacherStoriesWindow::showsTheFolderStories_data()
{
    QTest::addColumn<StoryFiles>("files");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QStringList>("leftOut"); // each line of the message, in order

    QTest::newRow("a class folder")
        << classFolder << QStringList{u"Il gatto"_s, u"La nuvola"_s, u"Una gita"_s}
        << QStringList{u"- «Ciao.txt»: è troppo corto: ha 13 caratteri, ne servono almeno 20."_s,
                       u"- «Foto.txt»: non è un file di solo testo"_s};

    StoryFiles eleven;
    QStringList ten;
    for (int n = 1; n <= 11; ++n) {
        const QString title = u"Storia %1"_s.arg(n, 2, 10, QChar(u'0'));
        eleven.append(
            {title + u".txt"_s, u"Questa è la storia numero %1 della maestra."_s.arg(n).toUtf8()});
        if (n <= 10)
            ten << title;
    }
    QTest::newRow("eleven stories")
        << eleven << ten
        << QStringList{u"- «Storia 11.txt»: non c'è posto: le storie sono al massimo dieci."_s};

    QTest::newRow("nothing left out")
        << classFolder.first(2) << QStringList{u"Il gatto"_s, u"La nuvola"_s} << QStringList();
}

void TestTeacherStoriesWindow::showsTheFolderStories()
{
    QFETCH(StoryFiles, files);
    QFETCH(QStringList, captions);
    QFETCH(QStringList, leftOut);

    Home home;
    QVERIFY(home.isValid());
    QVERIFY(home.write(files));
    Harness harness;
    QCOMPARE(harness.window->objectName(), u"miestorie"_s);
    QCOMPARE(harness.window->windowTitle(), u"LE MIE STORIE"_s);
    QCOMPARE(harness.shownCaptions(), captions);
    QCOMPARE(harness.shownStoryButtons(),
             QStringList(catalogue::storyButtonNames().begin(),
                         catalogue::storyButtonNames().begin() + captions.size()));
    QVERIFY(harness.visible(u"stampare"_s) && harness.visible(u"stampmaius"_s));
    QVERIFY(!harness.visible(u"lbcartella"_s) && !harness.visible(u"cmdcartella"_s));
    QCOMPARE(testsupport::focusedName(), u"Command1"_s);

    // One message, once, naming each file left out.
    if (leftOut.isEmpty()) {
        QVERIFY(harness.recorder.messages.isEmpty());
    } else {
        QCOMPARE(harness.recorder.messages.size(), 1);
        const QStringList lines = harness.recorder.messages.first().split(u'\n');
        QStringList listed = lines.filter(QRegularExpression(u"^- "_s));
        QCOMPARE(listed.size(), leftOut.size());
        for (qsizetype i = 0; i < listed.size(); ++i)
            QVERIFY2(listed[i].startsWith(leftOut[i]), qPrintable(listed[i]));
        QVERIFY(
            harness.recorder.messages.first().contains(QDir::toNativeSeparators(home.folder())));
    }
    harness.window->hide();
    harness.window->show();
    QCoreApplication::processEvents();
    QCOMPARE(harness.recorder.messages.size(), leftOut.isEmpty() ? 0 : 1);

    // Back from a story, the menu still shows only the folder's stories.
    QVERIFY(harness.click(u"Command1"_s));
    QVERIFY(harness.shownStoryButtons().isEmpty());
    QVERIFY(harness.click(u"cambio"_s));
    QCOMPARE(harness.shownCaptions(), captions);
}

// The teacher, who fills the folder, reads the list at the first opening
// after a change; the children who open the window after that see one line
// in the story menu, with no folder and no file names.
void TestTeacherStoriesWindow::leftOutFilesAreListedOnceForEachChange()
{
    Home home;
    QVERIFY(home.isValid() && home.settings.isValid());
    QVERIFY(home.write(classFolder));
    const QString missing = u"Alcune storie della cartella non si possono usare."_s;
    {
        Harness teacher;
        QCOMPARE(teacher.recorder.messages.size(), 1);
        QVERIFY(teacher.visible(u"lbmancano"_s));
    }
    for (int child = 1; child <= 2; ++child) {
        Harness harness;
        QVERIFY(harness.recorder.messages.isEmpty());
        QVERIFY(harness.visible(u"lbmancano"_s));
        QCOMPARE(harness.caption(u"lbmancano"_s), missing);
        // A line of the story menu only.
        QVERIFY(harness.click(u"Command1"_s));
        QVERIFY(!harness.visible(u"lbmancano"_s));
        QVERIFY(harness.click(u"cambio"_s));
        QVERIFY(harness.visible(u"lbmancano"_s));
    }

    // Another file left out: the list again, once.
    QVERIFY(home.write({{u"Vuoto.txt"_s, "  \n"}}));
    for (const int expected : {1, 0}) {
        Harness harness;
        QCOMPARE(harness.recorder.messages.size(), expected);
        if (expected == 1)
            QVERIFY(harness.recorder.messages.first().contains(u"«Vuoto.txt»"_s));
    }

    // Mended, then broken again as before: told again.
    QVERIFY(QFile::remove(home.folder() + u"/Vuoto.txt"_s));
    QVERIFY(QFile::remove(home.folder() + u"/Ciao.txt"_s));
    QVERIFY(QFile::remove(home.folder() + u"/Foto.txt"_s));
    {
        Harness harness;
        QVERIFY(harness.recorder.messages.isEmpty());
        QVERIFY(!harness.visible(u"lbmancano"_s));
    }
    QVERIFY(home.write(classFolder));
    Harness harness;
    QCOMPARE(harness.recorder.messages.size(), 1);
}

void TestTeacherStoriesWindow::storyCopiedPrintedAndSaved()
{
    Home home;
    QVERIFY(home.isValid());
    QVERIFY(home.write(classFolder));
    Harness harness;
    harness.recorder.messages.clear();
    const QString copyText = classCopyTexts[0];

    // Copied key by key to the end.
    QVERIFY(harness.click(u"Command1"_s));
    QCOMPARE(harness.control<TextBox>(u"txtTesto"_s)->text(), copyText);
    harness.type(copyText);
    QCOMPARE(harness.control<QLabel>(u"lunghezzaTesto"_s)->text(), u"F I N E "_s);
    QCOMPARE(harness.record.errorCount, 0);
    QVERIFY(harness.recorder.messages.isEmpty());
    QCOMPARE(harness.control<QLineEdit>(u"TxtNomeFile"_s)->text(), u"c:\\MIE_storia1.txt"_s);

    // Printed: the header, then the story in capitals, as it is and masked
    // twice, in lines of at most 86 characters, each inside the page. A line
    // wider than the page goes on below, so the words are compared in order.
    QVERIFY(harness.click(u"CmdstampaUNA"_s));
    QVERIFY(harness.recorder.messages.isEmpty());
    QCOMPARE(harness.printer.pdfs.size(), 1);
    const QString printed = harness.record.outputText;
    QCOMPARE(printed.split(u'\r').join(u' '), copyText);
    for (const QString &line : printed.split(u'\r'))
        QVERIFY2(line.size() <= catalogue::teacherPrintLineWidth, qPrintable(line));
    QStringList expected{u"LE MIE STORIE"_s};
    for (const QString &block : {output::capitals(printed), printed,
                                 harness.record.outputOneInThree, harness.record.outputNoVowels})
        for (const QString &line : block.split(u'\r'))
            expected << line.simplified();
    QString problem;
    QCOMPARE(pdfLinesInsidePage(harness.printer.pdfs.first(), &problem).join(u' ').split(u' '),
             expected.join(u' ').split(u' ', Qt::SkipEmptyParts));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    // Saved as "MIE_storia1.txt" where "c:\" leads (Documents, unless
    // Windows lets the user write in the root of C:), in Windows-1252.
    QVERIFY(harness.click(u"CmdFile"_s));
    QVERIFY(harness.click(u"cmdFileStampa"_s));
    const QString saved = output::fileSystemPath(u"c:\\MIE_storia1.txt"_s);
    QVERIFY2(saved == home.documents() + u"/MIE_storia1.txt"_s || saved == u"c:\\MIE_storia1.txt"_s,
             qPrintable(saved));
    const QByteArray bytes = testsupport::readFile(saved);
    QVERIFY(bytes.startsWith("Il gatto Mich\xE8 dorme sul divano. Sogna un topo e dice: \"Miao!\" "
                             "Poi si sveglia, perch\xE9 \xE8 l'ora della pappa.\r\n"));
    QCOMPARE(bytes,
             output::storyFileContents(copyText, harness.record.outputOneInThree,
                                       harness.record.outputNoVowels));
    if (saved != u"c:\\MIE_storia1.txt"_s) {
        QCOMPARE(harness.recorder.messages.size(), 1); // where the file went
        QVERIFY(harness.recorder.messages.first().contains(saved));
    } else {
        QVERIFY(harness.recorder.messages.isEmpty());
    }
}

void TestTeacherStoriesWindow::collectionPrintoutHoldsOnlyTheFolderStories()
{
    Home home;
    QVERIFY(home.isValid());
    QVERIFY(home.write(classFolder));
    Harness harness;
    harness.recorder.messages.clear();

    QVERIFY(harness.click(u"stampare"_s));
    QVERIFY(harness.click(u"stampmaius"_s));
    QVERIFY(harness.recorder.messages.isEmpty());
    QCOMPARE(harness.printer.pdfs.size(), 2);
    // The three stories and nothing after them.
    const catalogue::StoryCollection stories = catalogue::loadTeacherStories().collection;
    std::array<QString, 3> versions;
    for (std::size_t n = 0; n < versions.size(); ++n)
        versions[n] = stories.stories[n].collectionVersion;
    output::RecordingPrinter expected;
    output::printStoryCollection(expected, u"LE MIE STORIE"_s, versions);
    QCOMPARE(harness.printer.documents.first(), expected.operations());
    for (int capitals = 0; capitals < 2; ++capitals) {
        QString problem;
        QStringList lines = pdfLinesInsidePage(harness.printer.pdfs[capitals], &problem);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(lines.takeFirst(), u"LE MIE STORIE"_s);
        for (const QString &line : lines)
            QVERIFY2(line.size() <= catalogue::teacherPrintLineWidth, qPrintable(line));
        const QString stories = classCopyTexts.join(u' ');
        QCOMPARE(lines.join(u' '), capitals ? output::capitals(stories) : stories);
    }
}

void TestTeacherStoriesWindow::withoutStoriesHelpsToFillTheFolder_data()
{
    QTest::addColumn<StoryFiles>("files");
    QTest::addColumn<bool>("folderMade");
    QTest::addColumn<int>("messages");

    QTest::newRow("no folder") << StoryFiles() << false << 0;
    QTest::newRow("empty folder") << StoryFiles{{u"appunti.md"_s, "nulla"}} << true << 0;
    QTest::newRow("only bad files") << classFolder.mid(3) << true << 1;
}

void TestTeacherStoriesWindow::withoutStoriesHelpsToFillTheFolder()
{
    QFETCH(StoryFiles, files);
    QFETCH(bool, folderMade);
    QFETCH(int, messages);

    Home home;
    QVERIFY(home.isValid());
    QVERIFY(home.write(files));
    QCOMPARE(QFileInfo::exists(home.folder()), folderMade);
    Harness harness;
    QCOMPARE(harness.recorder.messages.size(), messages);

    QVERIFY(harness.shownStoryButtons().isEmpty());
    QVERIFY(!harness.visible(u"stampare"_s) && !harness.visible(u"stampmaius"_s));
    QVERIFY(harness.visible(u"esco"_s));
    const QString help = harness.control<QLabel>(u"lbcartella"_s)->text();
    QVERIFY(harness.visible(u"lbcartella"_s));
    QCOMPARE(help, catalogue::noStoriesText(catalogue::loadTeacherStories()));
    QVERIFY2(help.contains(QDir::toNativeSeparators(home.folder())) && help.contains(u".txt"_s),
             qPrintable(help));
    QCOMPARE(harness.control<QPushButton>(u"cmdcartella"_s)->text(),
             u"Apri la cartella delle storie"_s);
    QCOMPARE(testsupport::focusedName(), u"cmdcartella"_s);

    FolderOpener fileManager;
    QDesktopServices::setUrlHandler(u"file"_s, &fileManager, "open");
    const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"file"_s); });
    QVERIFY(harness.click(u"cmdcartella"_s));
    QVERIFY(QFileInfo(home.folder()).isDir());
    QCOMPARE(fileManager.opened, QList<QUrl>{QUrl::fromLocalFile(home.folder())});
    QCOMPARE(harness.recorder.messages.size(), messages);
}

// A file where the folder should be: nothing is opened and the child is told.
void TestTeacherStoriesWindow::folderThatCannotBeMadeIsTold()
{
    Home home;
    QVERIFY(home.isValid());
    QVERIFY(QDir().mkpath(home.documents()));
    QFile blocker(home.folder());
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Harness harness;
    QVERIFY(harness.recorder.messages.isEmpty());
    QVERIFY(harness.control<QLabel>(u"lbcartella"_s)->text().contains(u"c'è un file"_s));

    FolderOpener fileManager;
    QDesktopServices::setUrlHandler(u"file"_s, &fileManager, "open");
    const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler(u"file"_s); });
    QVERIFY(harness.click(u"cmdcartella"_s));
    QVERIFY(fileManager.opened.isEmpty());
    QCOMPARE(harness.recorder.messages.size(), 1);
    QVERIFY2(harness.recorder.messages.first().contains(QDir::toNativeSeparators(home.folder())),
             qPrintable(harness.recorder.messages.first()));
}

QTEST_MAIN(TestTeacherStoriesWindow)
#include "tst_teacher_stories_window.moc"
