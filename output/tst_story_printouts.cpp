// SPDX-License-Identifier: GPL-3.0-or-later
// The two printouts as exact sequences of printer operations, and the
// capitals that the page and the text file share.
#include "output/recording_printer.h"
#include "output/story_printouts.h"

#include <QRegularExpression>
#include <QTest>

using namespace output;
using namespace Qt::StringLiterals;

namespace {

// Lines a sequence puts on paper: each text counts its carriage returns plus
// one, each empty line one.
struct LineCount {
    int text = 0;
    int empty = 0;
};

// Only a bare "Print" counts as an empty line, and a "Print " with text counts its carriage
// returns plus one; CurrentX, FontSize, EndDoc and every other operation add nothing. For example,
// "Print  Due tigri\r   dormono là" adds 2 to text.
LineCount countLines(const QStringList &operations)
{
    LineCount count;
    for (const QString &operation : operations) {
        if (operation == u"Print"_s)
            ++count.empty;
        else if (operation.startsWith(u"Print "_s))
            count.text += int(operation.count(u'\r')) + 1;
    }
    return count;
}

} // namespace

class TestStoryPrintouts : public QObject {
    Q_OBJECT

private slots:
    void storyPageSequence();
    void storyPageLines_data();
    void storyPageLines();
    void collectionSequence();
    void collectionKeepsCase();
    void capitalsTable_data();
    void capitalsTable();
};

void TestStoryPrintouts::storyPageSequence()
{
    RecordingPrinter printer;
    printStoryPage(printer, u"LE DUE TIGRI  di BRUMANDI"_s, u" Due tigri\r   dormono là"_s,
                   u" D_e tigri\r   dorm_no là"_s, u" D__ t_gr_\r   d_rm_n_ l_"_s);

    // The header is at 16 pt and the body at 12 pt. The first block is the capitals of the first
    // text, printed at 12 pt. The three given texts follow, each at 16 pt. Every block starts at 2
    // cm, and four empty lines come before each of the first three blocks and the fourth. A text's
    // leading space gives the double space after "Print".
    const QStringList expected = {
        u"ScaleMode 7"_s,
        u"CurrentX 3"_s,
        u"CurrentY 2"_s,
        u"FontSize 16"_s,
        u"Print LE DUE TIGRI  di BRUMANDI"_s,
        u"CurrentY 3"_s,
        u"FontSize 12"_s,
        u"Print"_s,
        u"Print"_s,
        u"Print"_s,
        u"Print"_s,
        u"CurrentX 2"_s,
        u"Print  DUE TIGRI\r   DORMONO LÀ"_s,
        u"Print"_s,
        u"Print"_s,
        u"Print"_s,
        u"Print"_s,
        u"CurrentX 2"_s,
        u"FontSize 16"_s,
        u"Print  Due tigri\r   dormono là"_s,
        u"Print"_s,
        u"Print"_s,
        u"Print"_s,
        u"Print"_s,
        u"CurrentX 2"_s,
        u"FontSize 16"_s,
        u"Print  D_e tigri\r   dorm_no là"_s,
        u"Print"_s,
        u"Print"_s,
        u"Print"_s,
        u"Print"_s,
        u"CurrentX 2"_s,
        u"FontSize 16"_s,
        u"Print  D__ t_gr_\r   d_rm_n_ l_"_s,
        u"EndDoc"_s,
    };
    // The whole list is compared, so any extra, missing or reordered operation fails, not just a
    // wrong text.
    QCOMPARE(printer.operations(), expected);
}

void TestStoryPrintouts::storyPageLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines");

    // In each row the lines are the carriage returns plus one; leading spaces and indents do not
    // change the count.
    QTest::newRow("one line") << u"Il gatto dorme."_s << 1;
    QTest::newRow("two lines") << u"Il gatto\r   dorme."_s << 2;
    QTest::newRow("five lines, indented") << u"  Uno\r   due\r   tre\r   quattro\r   cinque"_s << 5;
    QTest::newRow("seven lines") << u"a\rb\rc\rd\re\rf\rg"_s << 7;
}

// One header line, 4n text lines, 16 empty lines: nothing else on the page.
void TestStoryPrintouts::storyPageLines()
{
    QFETCH(QString, text);
    QFETCH(int, lines);

    RecordingPrinter printer;
    printStoryPage(printer, u"LE STORIE DEI BAMBINI"_s, text, text, text);

    const LineCount count = countLines(printer.operations());
    // The text is passed three times, and the page also prints its capitals, so it appears four
    // times. For "two lines" that gives 1 + 4 × 2 = 9.
    QCOMPARE(count.text, 1 + 4 * lines);
    // Sixteen empty lines come from four after the header and four after each of the first three
    // blocks. The last block goes straight to EndDoc, so the count does not depend on the text.
    QCOMPARE(count.empty, 16);
    QCOMPARE(printer.operations().count(u"EndDoc"_s), 1);
    // EndDoc must appear exactly once, and as the final operation, so nothing is drawn after the
    // document ends.
    QCOMPARE(printer.operations().constLast(), u"EndDoc"_s);
}

void TestStoryPrintouts::collectionSequence()
{
    // The collection takes exactly ten stories. Each has one carriage return, so each puts two
    // lines on paper.
    std::array<QString, 10> stories;
    for (int n = 0; n < 10; ++n)
        stories[n] = u"Storia %1\r   riga due"_s.arg(n + 1);

    RecordingPrinter printer;
    printStoryCollection(printer, u"LE DUE TIGRI di BRUMANDI"_s, stories);

    // Unlike the story page, the collection's header is at 10 pt and is followed by only two empty
    // lines at 12 pt. Then the font goes back to 10 pt for every story.
    QStringList expected = {
        u"ScaleMode 7"_s,
        u"CurrentX 3"_s,
        u"CurrentY 2"_s,
        u"FontSize 10"_s,
        u"Print LE DUE TIGRI di BRUMANDI"_s,
        u"CurrentY 3"_s,
        u"FontSize 12"_s,
        u"Print"_s,
        u"Print"_s,
        u"FontSize 10"_s,
    };
    // Stories 1 to 10 in order, each at 2 cm and followed by one empty line.
    for (int n = 1; n <= 10; ++n)
        expected << u"CurrentX 2"_s << u"Print Storia %1\r   riga due"_s.arg(n) << u"Print"_s;
    expected << u"EndDoc"_s;
    QCOMPARE(printer.operations(), expected);

    const LineCount count = countLines(printer.operations());
    // There are 21 text lines: the header plus two lines for each of the ten stories. The 12 empty
    // lines are the two after the header plus one after each story.
    QCOMPARE(count.text, 1 + 10 * 2);
    QCOMPARE(count.empty, 2 + 10);

    // Played again (as the Windows print service is given it), the record
    // makes the very same calls.
    RecordingPrinter replayed;
    printer.replay(replayed);
    QCOMPARE(replayed.operations(), expected);
}

// The collection prints what the caller gives it: capitals only when the
// caller made them, small letters never forced.
void TestStoryPrintouts::collectionKeepsCase()
{
    std::array<QString, 10> stories;
    // All ten stories keep mixed case except the tenth, which the test capitalises itself to show
    // that the collection passes it on unchanged.
    stories.fill(u"Pinocchio è Qui"_s);
    stories[9] = capitals(stories[9]);

    RecordingPrinter printer;
    printStoryCollection(printer, u"STORIE DI PINOCCHIO"_s, stories);

    // "^Print ." needs a character after the space, so bare "Print" lines are left out. That
    // leaves the header and the ten stories, which is 11.
    const QStringList texts = printer.operations().filter(QRegularExpression(u"^Print ."_s));
    QCOMPARE(texts.size(), 11);
    QCOMPARE(texts[0], u"Print STORIE DI PINOCCHIO"_s);
    QCOMPARE(texts[1], u"Print Pinocchio è Qui"_s);
    QCOMPARE(texts[10], u"Print PINOCCHIO È QUI"_s);
}

void TestStoryPrintouts::capitalsTable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain") << u"c'era una volta"_s << u"C'ERA UNA VOLTA"_s;
    QTest::newRow("capitals stay") << u"Pinocchio e Geppetto"_s << u"PINOCCHIO E GEPPETTO"_s;
    QTest::newRow("grave accents") << u"à è ì ò ù"_s << u"À È Ì Ò Ù"_s;
    QTest::newRow("acute accents") << u"é í perché"_s << u"É Í PERCHÉ"_s;
    QTest::newRow("typographic apostrophe") << u"c’è l’ape"_s << u"C’È L’APE"_s;
    QTest::newRow("carriage returns and indents")
        << u"  la tigre\r   più forte\r"_s << u"  LA TIGRE\r   PIÙ FORTE\r"_s;
    QTest::newRow("digits and punctuation")
        << u"3 gatti, 2 cani; «sì!» - (forse?)"_s << u"3 GATTI, 2 CANI; «SÌ!» - (FORSE?)"_s;
    // "ß" has a two-letter capital in full case mapping. This row checks that it stays one
    // character, so the size check below holds.
    QTest::newRow("no letter becomes two") << u"strüßchen"_s << u"STRÜßCHEN"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestStoryPrintouts::capitalsTable()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const QString result = capitals(text);
    QCOMPARE(result, expected);
    // Each character maps to exactly one, so a character keeps the same position in the
    // capitalised text as in the original.
    QCOMPARE(result.size(), text.size());
}

// No application object is created; these tests only record operations and transform strings.
QTEST_APPLESS_MAIN(TestStoryPrintouts)
#include "tst_story_printouts.moc"
