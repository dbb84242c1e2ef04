// SPDX-License-Identifier: GPL-3.0-or-later
// Every stated property of the forty stories, checked one row per story so
// that a wrong length, a stray accent or a missing indent names its story.
#include "catalogue/collections.h"
#include "text/windows_1252.h"

#include <QRegularExpression>
#include <QTest>

#include <optional>

using namespace catalogue;
using namespace Qt::StringLiterals;

namespace {

// A text swap: the first match of `from` found by applied() is replaced by `to`. Rows use it both
// for differences in the print version and for edits in the file version.
struct Replacement {
    QString from;
    QString to;
};

// Names the single space that the file version lacks compared with the copy text: none, the space
// after a comma, or the space after a dash.
enum class SpaceRemovedAfter { Nothing, OneComma, OneDash };

// How a story's file version is made from its copy text.
struct FileRelation {
    // Applied to the copy text in order, before any clause is inserted or the closing space is
    // dropped.
    QList<Replacement> replacements = {};
    // The offset is measured after the replacements, and 0 means no clause. Brumandi 9 uses 249,
    // and fileVersion checks that the first 249 characters end with "braminiche".
    int clauseAfter = 0; // insert the extra clause after this character
    // When set, the copy text must end with a space, and that space is chopped before comparing.
    // Used by TESTIBAMBINI 1, 3, 4, 5 and 8.
    bool dropsClosingSpace = false;
    SpaceRemovedAfter spaceRemoved = SpaceRemovedAfter::Nothing;
    int widenedSpaces = 0; // single spaces that stand wider
    // Width of each widened gap. For Form2 1, widened(6, 2, true) turns six single spaces into
    // doubles and adds one leading space: 306 + 6 + 1 = 313, which matches its fileLength.
    int widenedTo = 0;
    // When set, the file version must start with exactly one space, which is stripped before the
    // gaps are compared.
    bool leadingSpace = false;
};

// Expected properties of one story, keyed by window name and story number. There is one row for
// each story that addStoryRows turns into a test row.
struct StoryFacts {
    const char16_t *windowName;
    int number;
    const char16_t *caption;
    const char16_t *copyBegins;
    int length;
    const char16_t *beyondAscii;
    bool endsWithSpace;
    int doubleSpaces;
    int printLines; // 0: the story's own choice, 2 to 7
    // Exact count of leading spaces on the first print line. It is 0, 1, 2, 9 or 15, depending on
    // the row.
    int firstIndent;
    // Entry i is the indent of print line i + 2, so the list holds printLines - 1 values. Form2 10
    // has printLines 0 and an empty list.
    QList<int> continuationIndents; // empty: each 10 or 11
    const char16_t *printBegins;
    // Replacements that turn the copy text's words into the print version's words. Brumandi 8, for
    // example, maps "Mezz'ora" to "Mezz 'ora".
    QList<Replacement> printDifferences;
    // Expected UTF-16 length of fileVersion; no other check uses it.
    int fileLength;
    FileRelation file;
};

// The clause is 27 characters long, so brumandi 9 grows from 443 characters in its copy text to
// 470 in its file version.
const QString braminicheClause = u", di marangoni e di folaghe"_s;

// The file version must equal the copy text exactly.
FileRelation same()
{
    return {};
}
// count single spaces are widened to width each. With width 4, every widened gap adds three
// characters: Form2 8 has 229 + 3 × 3 = 238.
FileRelation widened(int count, int width, bool leadingSpace = false)
{
    return {.widenedSpaces = count, .widenedTo = width, .leadingSpace = leadingSpace};
}
// The file version is the copy text minus its one trailing space, for example 272 → 271 for
// TESTIBAMBINI 1.
FileRelation withoutClosingSpace()
{
    return {.dropsClosingSpace = true};
}

// One story per row.
// clang-format off
const QList<StoryFacts> allFacts = {
    {u"Form2", 1, u"C'era una volta", u"C'era una volta...- Un re! - diranno subito", 306, u"", false, 0, 5, 1, {10, 11, 11, 10}, u"C'era una volta...- Un re!", {}, 313, widened(6, 2, true)},
    {u"Form2", 2, u"Pinocchio parla", u"- Ohi! tu m'hai fatto male! - gridò", 255, u"òù", false, 0, 4, 0, {10, 10, 10}, u"- Ohi! tu m'hai fatto male!", {}, 255, same()},
    {u"Form2", 3, u"Come lo chiamo?", u"- Che nome gli metterò? - disse fra", 289, u"àéòù", false, 0, 4, 0, {10, 11, 11}, u"- Che nome gli metterò?", {}, 290, widened(1, 2)},
    {u"Form2", 4, u"Il grillo parlante", u"- Crì crì crì! - Chi è che", 280, u"èìòù", false, 0, 4, 0, {10, 11, 11}, u"- Crì crì crì!", {}, 283, widened(1, 4)},
    {u"Form2", 5, u"Nasce un pulcino", u"Ma invece della chiara e del tuorlo, scappò", 224, u"ò", false, 0, 3, 0, {11, 11}, u"Ma invece della chiara e del tuorlo", {}, 224, same()},
    {u"Form2", 6, u"In volo sul colombo", u"E lì, senza stare a dir altro, Pinocchio", 224, u"àéìò", false, 0, 3, 0, {11, 10}, u"E lì, senza stare a dir altro", {}, 225, widened(1, 2)},
    {u"Form2", 7, u"Pinocchio mangia", u"Arrivati a casa, la buona donnina fece sedere", 155, u"", false, 0, 2, 0, {11}, u"Arrivati a casa, la buona donnina", {}, 158, widened(1, 4)},
    {u"Form2", 8, u"La medicina amara", u"Pinocchio prese di malavoglia il bicchiere in mano", 229, u"ò", false, 0, 4, 0, {11, 10, 11}, u"Pinocchio prese di malavoglia", {}, 238, widened(3, 4)},
    {u"Form2", 9, u"Le faine", u"Ed era già più di due ore che", 430, u"àù", false, 0, 7, 0, {11, 10, 11, 11, 11, 11}, u"Ed era già più di due ore", {}, 448, widened(6, 4)},
    {u"Form2", 10, u"Non vuole più essere un burattino", u"- Oh! sono stufo di far sempre il", 156, u"ò", false, 0, 0, 0, {}, u"- Oh! sono stufo di far sempre il burattino!", {}, 156, same()},

    {u"brumandi", 1, u" Sandokan", u"- Sandokan, - gli chiese: - Siamo dentro", 103, u"è", false, 0, 2, 9, {12}, u"- Sandokan, - gli chiese:", {}, 103, same()},
    {u"brumandi", 2, u"Yanez", u"- Non amo alcun curioso a bordo del", 190, u"", false, 0, 2, 9, {12}, u"- Non amo alcun curioso a bordo", {}, 190, same()},
    {u"brumandi", 3, u"Suyodhana", u"- Sí, - disse Yanez, dopo un momento", 169, u"íò", false, 0, 3, 9, {11, 12}, u"- Sí, - disse Yanez,", {}, 169, same()},
    {u"brumandi", 4, u"Calcutta", u"- Quando giungeremo a Calcutta, tu che l'hai", 164, u"è", false, 0, 3, 9, {12, 12}, u"- Quando giungeremo a Calcutta,", {}, 164, same()},
    {u"brumandi", 5, u"Tremal-Naik", u"- Sono impaziente di rivedere Tremal-Naik. Povero amico!", 194, u"à", false, 0, 3, 9, {11, 12}, u"- Sono impaziente di rivedere", {}, 194, same()},
    {u"brumandi", 6, u"India", u"- Sí, - disse Sandokan, mentre un lampo", 237, u"í", false, 0, 4, 9, {12, 11, 11}, u"- Sí, - disse Sandokan,", {}, 237, same()},
    {u"brumandi", 7, u"Diamond-Harbour", u"Un canotto montato da cinque uomini era stato", 336, u"àò", false, 0, 5, 9, {11, 11, 12, 12}, u"Un canotto montato da cinque uomini", {}, 336, same()},
    {u"brumandi", 8, u"Il timoniere", u"Il timoniere, un bel tipo di dayaco, alto", 268, u"à", false, 0, 4, 9, {12, 12, 12}, u"Il timoniere, un bel tipo di dayaco", {{u"Mezz'ora"_s, u"Mezz 'ora"_s}}, 269, {.replacements = {{u"Mezz'ora"_s, u"Mezz 'ora"_s}}}},
    {u"brumandi", 9, u"Il  Gange", u"Aironi giganti, le grandi cicogne nere, ibis brune", 443, u"", false, 0, 7, 9, {13, 13, 13, 13, 13, 12}, u"Aironi giganti, le grandi cicogne nere", {{u"braminiche"_s, u"braminiche"_s + braminicheClause}}, 470, {.clauseAfter = 249}},
    {u"brumandi", 10, u"I Thugs", u"Yanez stava appunto osservando uno di quei miserabili", 252, u"ò", false, 0, 4, 9, {12, 12, 12}, u"Yanez stava appunto osservando", {}, 252, same()},

    {u"TESTIBAMBINI", 1, u" GRANDE PUFFO", u"I puffi andavano al computer e Grande Puffo", 272, u"", true, 0, 4, 15, {12, 12, 12}, u"I puffi andavano al computer", {}, 271, withoutClosingSpace()},
    {u"TESTIBAMBINI", 2, u"LA MACEDONIA", u"Un giorno la signora", 290, u"ò", false, 0, 4, 15, {11, 11, 11}, u"Un giorno la signora", {}, 289, {.spaceRemoved = SpaceRemovedAfter::OneComma}},
    {u"TESTIBAMBINI", 3, u"L'ORSETTO", u"Era un orsetto di colore grigetto, era molto", 328, u"é\u2019", true, 0, 5, 15, {12, 12, 12, 12}, u"Era un orsetto di colore grigetto", {}, 327, withoutClosingSpace()},
    {u"TESTIBAMBINI", 4, u"BABBO NATALE", u"La notte di Natale, Babbo Natale doveva portare", 410, u"ìò", true, 1, 6, 15, {12, 12, 12, 12, 12}, u"La notte di Natale, Babbo Natale", {{u"-  Sì"_s, u"- - Sì"_s}, {u"- Uno gnomo"_s, u"Uno gnomo"_s}}, 409, {.replacements = {{u"-  Sì"_s, u"- - Sì"_s}}, .dropsClosingSpace = true, .spaceRemoved = SpaceRemovedAfter::OneDash}},
    {u"TESTIBAMBINI", 5, u"GOLOSONE", u"All'inizio c'era scritto: Golosone ha regalato", 436, u"", true, 0, 6, 15, {12, 12, 12, 12, 12}, u"All'inizio c'era scritto", {{u"scritto:"_s, u"scritto :"_s}}, 437, {.replacements = {{u"All'inizio"_s, u"All 'inizio"_s}, {u"scritto:"_s, u"scritto :"_s}}, .dropsClosingSpace = true}},
    {u"TESTIBAMBINI", 6, u"CARNEVALE", u"Il giorno di martedì grasso in via dei", 324, u"ì", false, 0, 5, 15, {11, 12, 12, 12}, u"Il giorno di martedì grasso", {}, 324, same()},
    {u"TESTIBAMBINI", 7, u"LE MATITE", u"Un bambino nel suo astuccio aveva tre matite", 406, u"èéù", false, 0, 6, 15, {12, 12, 12, 11, 11}, u"Un bambino nel suo astuccio", {{u"paura.Una"_s, u"paura. Una"_s}}, 406, same()},
    {u"TESTIBAMBINI", 8, u"MAMMA GATTA", u"Mamma gatta, papà gatto e i due micini", 358, u"à", true, 0, 5, 15, {12, 12, 11, 12}, u"Mamma gatta, papà gatto", {}, 357, withoutClosingSpace()},
    {u"TESTIBAMBINI", 9, u"LA BEFANA", u"Io il giorno della Epifania ero nel mio", 398, u"", false, 0, 6, 15, {12, 12, 12, 12, 12}, u"Io il giorno della Epifania", {}, 398, same()},
    {u"TESTIBAMBINI", 10, u"IL TIRASSEGNO", u"A me l'anno scorso mi é piaciuto il", 279, u"é", false, 0, 4, 15, {12, 12, 12}, u"A me l'anno scorso mi é piaciuto", {}, 279, same()},

    {u"voglio", 1, u" IL DELFINO", u"Io in casa volevo un delfino la mamma", 230, u"é", false, 0, 4, 0, {13, 12, 13}, u"Io in casa volevo un delfino", {}, 230, same()},
    {u"voglio", 2, u"LA SCUOLA", u"C'era una volta un bambino che voleva solo", 223, u"àèé", false, 0, 4, 2, {13, 12, 13}, u"C'era una volta un bambino che voleva solo giocare", {}, 223, same()},
    {u"voglio", 3, u"IL FRATELLINO", u"C'era un bambino che voleva a tutti i", 248, u"è", false, 0, 5, 2, {12, 13, 13, 13}, u"C'era un bambino che voleva a tutti i costi", {{u"-- Mamma voglio"_s, u"- Mamma voglio"_s}}, 248, same()},
    {u"voglio", 4, u"LA SORELLINA", u"Una bambina voleva una sorellina ma la mamma", 298, u"à", false, 0, 5, 2, {13, 13, 12, 13}, u"Una bambina voleva una sorellina", {}, 298, same()},
    {u"voglio", 5, u"LA COLLANA", u"C'era una bambina che voleva una collana di", 302, u"èéò", false, 0, 6, 2, {13, 12, 13, 13, 13}, u"C'era una bambina che voleva una collana", {}, 302, same()},
    {u"voglio", 6, u"IL SERPENTE", u"C'era una volta un bambino che voleva un", 214, u"", false, 0, 4, 0, {13, 13, 13}, u"C'era una volta un bambino che voleva un serpente", {}, 214, same()},
    {u"voglio", 7, u"ESSERE RE", u"C'era un bambino che voleva essere un re.", 327, u"ù", false, 0, 6, 0, {13, 12, 13, 12, 13}, u"C'era un bambino che voleva essere un re", {}, 327, same()},
    {u"voglio", 8, u"LA TIGRE", u"C'era un bambino che voleva una tigre in", 230, u"ò", false, 0, 5, 0, {13, 12, 13, 13}, u"C'era un bambino che voleva una tigre", {}, 231, {.replacements = {{u"C'era"_s, u"C 'era"_s}}}},
    {u"voglio", 9, u"LE STELLE", u"Un bambino voleva essere un re e voleva", 358, u"èò", false, 0, 6, 0, {12, 13, 13, 13, 13}, u"Un bambino voleva essere un re", {{u"- Voglio"_s, u"-- Voglio"_s}, {u"- Voglio"_s, u"-Voglio"_s}}, 357, {.spaceRemoved = SpaceRemovedAfter::OneDash}},
    {u"voglio", 10, u"LA LUNA", u"Io volevo in casa la luna. Io l'ho" , 238, u"è", false, 0, 4, 0, {13, 12, 13}, u"Io volevo in casa la luna", {}, 238, same()},
};
// clang-format on

// The voglio stories whose collection printout writes "C'era" as "C 'era".
const QList<int> voglioSpacedApostrophe = {2, 3, 5, 6, 7, 8};

// Linear search over allFacts. Every test row comes from allFacts itself, so a matching row always
// exists.
const StoryFacts &factsFor(const QString &windowName, int number)
{
    for (const StoryFacts &facts : allFacts)
        if (windowName == QStringView(facts.windowName) && facts.number == number)
            return facts;
    // qFatal ends the process, so control never falls off the end without a return value.
    qFatal("no facts for this story");
}

// Applies each replacement once, each found after the previous one; nullopt
// when one of them is missing.
std::optional<QString> applied(QString text, const QList<Replacement> &replacements)
{
    // Where the next search starts. Because the search resumes after the previous replacement,
    // repeated `from` strings hit successive occurrences: voglio 9 changes its first "- Voglio" to
    // "-- Voglio" and its next one to "-Voglio".
    qsizetype from = 0;
    for (const Replacement &replacement : replacements) {
        const qsizetype at = text.indexOf(replacement.from, from);
        // A missing match makes the whole result nullopt. Callers turn that into a test failure
        // instead of comparing a partly edited text.
        if (at < 0)
            return std::nullopt;
        text.replace(at, replacement.from.size(), replacement.to);
        // Skipping past `to` keeps a replacement whose `to` contains `from`, such as "braminiche"
        // plus its clause, from being matched again.
        from = at + replacement.to.size();
    }
    return text;
}

// Splits on runs of spaces and carriage returns and drops empty pieces. Line breaks, indents and
// double spaces therefore compare equal to single spaces, and only the word sequence matters.
QStringList words(const QString &text)
{
    // Static, so the pattern is compiled once and reused by every call.
    static const QRegularExpression separators(u"[ \r]+"_s);
    return text.split(separators, Qt::SkipEmptyParts);
}

// Counts only ' ' characters, not tabs. A line made only of spaces returns its full size.
qsizetype leadingSpaces(QStringView line)
{
    qsizetype count = 0;
    while (count < line.size() && line[count] == u' ')
        ++count;
    return count;
}

// Words and the widths of the space runs between them.
struct Spacing {
    QStringList words;
    // Width of each run of spaces that is followed by a non-space. A trailing run is not recorded.
    QList<qsizetype> gaps;
};

// Words come from splitting on single spaces with empty pieces skipped, and gaps hold the run
// lengths. "a  b " gives words [a, b] and gaps [2]. A leading space adds a gap before the first
// word, which is why fileVersion strips it first.
Spacing spacing(const QString &text)
{
    Spacing result;
    result.words = text.split(u' ', Qt::SkipEmptyParts);
    qsizetype run = 0;
    for (QChar c : text) {
        if (c == u' ') {
            ++run;
        } else if (run > 0) {
            result.gaps.append(run);
            run = 0;
        }
    }
    return result;
}

bool isAllowedAscii(QChar c)
{
    // Allows only letters, digits, space and the punctuation marks listed. Any other ASCII
    // character, including '\r' and '"', fails copyText.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
        || QStringView(u" !',-./:;?").contains(c);
}

} // namespace

// Each *_data slot fills a table and QTest runs the matching slot once per row. The story slots
// share addStoryRows, so each of them runs once for every row of allFacts.
class TestCatalogue : public QObject {
    Q_OBJECT

private slots:
    void collections_data();
    void collections();
    void storyEntry_data() { addStoryRows(); }
    void storyEntry();
    void copyText_data() { addStoryRows(); }
    void copyText();
    void printVersion_data() { addStoryRows(); }
    void printVersion();
    void collectionVersion_data() { addStoryRows(); }
    void collectionVersion();
    void fileVersion_data() { addStoryRows(); }
    void fileVersion();
    void encodesToWindows1252_data() { addStoryRows(); }
    void encodesToWindows1252();
    void storiesPresent_data();
    void storiesPresent();

private:
    static void addStoryRows();
};

// Row names take the form "brumandi 9", so a single story can be selected by name on the test
// command line.
void TestCatalogue::addStoryRows()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<int>("number");
    for (const StoryFacts &facts : allFacts) {
        const QString windowName = QString::fromUtf16(facts.windowName);
        QTest::addRow("%s %d", qPrintable(windowName), facts.number) << windowName << facts.number;
    }
}

// One row per window. In brumandi the single-story header keeps a double space that the collection
// header does not.
void TestCatalogue::collections_data()
{
    QTest::addColumn<QString>("windowName");
    QTest::addColumn<QString>("windowCaption");
    QTest::addColumn<QString>("menuButtonName");
    QTest::addColumn<QString>("menuButtonCaption");
    QTest::addColumn<QString>("fileNamePrefix");
    QTest::addColumn<QString>("singleStoryHeader");
    QTest::addColumn<QString>("collectionHeader");

    QTest::newRow("Form2") << u"Form2"_s << u"P I N O C C H I O di FERRANDOLI"_s
                           << u"cmdPinocchio"_s << u"PINOCCHIO"_s << u"c:\\storia"_s
                           << u"STORIE DI PINOCCHIO"_s << u"STORIE DI PINOCCHIO"_s;
    QTest::newRow("brumandi") << u"brumandi"_s << u"LE DUE TIGRI  di BRUMANDI"_s << u"Command1"_s
                              << u"BRUMANDI"_s << u"c:\\tigri_storia"_s
                              << u"LE DUE TIGRI  di BRUMANDI"_s << u"LE DUE TIGRI di BRUMANDI"_s;
    QTest::newRow("TESTIBAMBINI") << u"TESTIBAMBINI"_s << u"STORIE SCRITTE DAI BAMBINI"_s
                                  << u"Command2"_s << u"STORIE DEI BAMBINI"_s << u"c:\\MAT_storia"_s
                                  << u"LE STORIE DEI BAMBINI"_s << u"LE STORIE DEI BAMBINI"_s;
    QTest::newRow("voglio") << u"voglio"_s << u"L'ERBA VOGLIO"_s << u"Command3"_s
                            << u"L'ERBA VOGLIO"_s << u"c:\\VOGLIO_storia"_s
                            << u"LE STORIE DEI BAMBINI"_s << u"LE STORIE DEI BAMBINI"_s;
}

// QTEST compares against the named column of the current row without a separate QFETCH.
void TestCatalogue::collections()
{
    QFETCH(QString, windowName);
    const StoryCollection &found = collection(windowName);
    QCOMPARE(found.windowName, windowName);
    QTEST(found.windowCaption, "windowCaption");
    QTEST(found.menuButton.name, "menuButtonName");
    QTEST(found.menuButton.caption, "menuButtonCaption");
    QTEST(catalogue::menuButton(windowName).name, "menuButtonName");
    QTEST(catalogue::menuButton(windowName).caption, "menuButtonCaption");
    QTEST(found.fileNamePrefix, "fileNamePrefix");
    QTEST(found.singleStoryHeader, "singleStoryHeader");
    QTEST(found.collectionHeader, "collectionHeader");
    const auto &names = catalogue::windowNames();
    QVERIFY(std::find(names.begin(), names.end(), windowName) != names.end());
    // Comparing addresses checks that repeated collection() calls return the same object rather
    // than a rebuilt one.
    QCOMPARE(&collection(windowName), &found); // built once, then shared
}

// The button names are the same list for every window. Story 1's button is "Command1" in all four
// collections.
void TestCatalogue::storyEntry()
{
    QFETCH(QString, windowName);
    QFETCH(int, number);
    const StoryFacts &facts = factsFor(windowName, number);
    const Story &story = collection(windowName).story(number);

    const QStringList buttonNames{u"Command1"_s,  u"c1parla"_s,   u"c2nome"_s,   u"c3grillo"_s,
                                  u"c4pulcino"_s, u"c5colombo"_s, u"c6mangia"_s, u"c7medicina"_s,
                                  u"c8faine"_s,   u"c9bambino"_s};
    QCOMPARE(story.storyNumber, number);
    // number runs from 1, so it is shifted to index the list from 0.
    QCOMPARE(story.buttonName, buttonNames[number - 1]);
    QCOMPARE(story.buttonCaption, QString::fromUtf16(facts.caption));
    // For example, the prefix "c:\tigri_storia" with number 9 gives "c:\tigri_storia9.txt".
    QCOMPARE(story.defaultFileName,
             collection(windowName).fileNamePrefix + QString::number(number) + u".txt"_s);
}

void TestCatalogue::copyText()
{
    QFETCH(QString, windowName);
    QFETCH(int, number);
    const StoryFacts &facts = factsFor(windowName, number);
    const QString &text = collection(windowName).story(number).copyText;

    QVERIFY2(text.startsWith(QString::fromUtf16(facts.copyBegins)), qPrintable(text.left(60)));
    QCOMPARE(text.size(), facts.length);

    // Collects each distinct non-ASCII character once and rejects every ASCII character outside
    // the allowed set.
    QString beyondAscii;
    for (QChar c : text) {
        if (c.unicode() > 0x7f) {
            if (!beyondAscii.contains(c))
                beyondAscii.append(c);
        } else {
            QVERIFY2(
                isAllowedAscii(c),
                qPrintable(u"character not allowed: U+%1"_s.arg(c.unicode(), 4, 16, QChar(u'0'))));
        }
    }
    // Both sides are sorted, so the order of characters in beyondAscii does not matter. Brumandi 3
    // expects "íò" in either order.
    std::sort(beyondAscii.begin(), beyondAscii.end());
    QString expectedBeyond = QString::fromUtf16(facts.beyondAscii);
    std::sort(expectedBeyond.begin(), expectedBeyond.end());
    QCOMPARE(beyondAscii, expectedBeyond);
    // The typographic apostrophe U+2019 is allowed only once in a text.
    if (expectedBeyond.contains(u'\u2019'))
        QCOMPARE(text.count(u'\u2019'), 1);

    QVERIFY(!text.startsWith(u' '));
    QCOMPARE(text.endsWith(u' '), facts.endsWithSpace);
    QVERIFY(!text.endsWith(u"  "_s));
    // Triple spaces are rejected next, so every counted pair is a separate double space.
    QCOMPARE(text.count(u"  "_s), facts.doubleSpaces);
    QVERIFY(!text.contains(u"   "_s));
}

void TestCatalogue::printVersion()
{
    QFETCH(QString, windowName);
    QFETCH(int, number);
    const StoryFacts &facts = factsFor(windowName, number);
    const Story &story = collection(windowName).story(number);

    QVERIFY(!story.printVersion.contains(u'\n'));
    // Lines are split on carriage returns only, because line feeds were rejected just before.
    const QStringList lines = story.printVersion.split(u'\r');
    // A printLines value of 0 accepts any count from 2 to 7.
    if (facts.printLines > 0)
        QCOMPARE(lines.size(), facts.printLines);
    else
        QVERIFY(lines.size() >= 2 && lines.size() <= 7);

    for (qsizetype index = 0; index < lines.size(); ++index) {
        const QString &line = lines[index];
        const qsizetype indent = leadingSpaces(line);
        const QString where = u"line %1"_s.arg(index + 1);
        if (index == 0)
            QVERIFY2(indent == facts.firstIndent, qPrintable(where));
        else if (facts.continuationIndents.isEmpty())
            QVERIFY2(indent == 10 || indent == 11, qPrintable(where));
        else
            QVERIFY2(indent == facts.continuationIndents[index - 1], qPrintable(where));

        const qsizetype textLength = line.size() - indent;
        // Brumandi 2's second line is the one allowed exception to the 86-character limit; it must
        // be exactly 111 characters after its indent.
        const bool theLongLine = windowName == u"brumandi" && number == 2 && index == 1;
        QVERIFY2(textLength > 0, qPrintable(where));
        if (theLongLine)
            QVERIFY2(textLength == 111, qPrintable(where));
        else
            QVERIFY2(textLength <= 86, qPrintable(where + u" is %1 long"_s.arg(textLength)));
    }
    // printBegins is matched after the first line's indent, not from the start of the string.
    QVERIFY(lines.first().mid(facts.firstIndent).startsWith(QString::fromUtf16(facts.printBegins)));

    // Only the word sequence is compared, so line breaks, indents and spacing may differ. Each
    // word must still match the copy text once the print differences are applied.
    const std::optional<QString> expected = applied(story.copyText, facts.printDifferences);
    QVERIFY2(expected, "a listed difference is missing from the copy text");
    QCOMPARE(words(story.printVersion), words(*expected));
}

// Derives the expected collection version from the print version.
void TestCatalogue::collectionVersion()
{
    QFETCH(QString, windowName);
    QFETCH(int, number);
    const Story &story = collection(windowName).story(number);

    QString expected = story.printVersion;
    if (windowName != u"Form2")
        expected.remove(0, leadingSpaces(expected));
    // In these stories the first five characters, "C'era", become "C 'era", which makes the text
    // one character longer.
    if (windowName == u"voglio" && voglioSpacedApostrophe.contains(number)) {
        QVERIFY(expected.startsWith(u"C'era"_s));
        expected.replace(0, 5, u"C 'era"_s);
    }
    QCOMPARE(story.collectionVersion, expected);
}

// Builds the expected file version from the copy text in a fixed order: replacements, clause
// insertion, then dropping the closing space. After that, one of three comparisons is chosen.
void TestCatalogue::fileVersion()
{
    QFETCH(QString, windowName);
    QFETCH(int, number);
    const StoryFacts &facts = factsFor(windowName, number);
    const Story &story = collection(windowName).story(number);
    const QString &fileVersion = story.fileVersion;
    const FileRelation &relation = facts.file;

    QCOMPARE(fileVersion.size(), facts.fileLength);
    QVERIFY(!fileVersion.contains(u'\r') && !fileVersion.contains(u'\n'));
    QVERIFY(!fileVersion.endsWith(u' '));

    std::optional<QString> expected = applied(story.copyText, relation.replacements);
    QVERIFY2(expected, "a listed difference is missing from the copy text");
    if (relation.clauseAfter > 0) {
        QVERIFY(expected->left(relation.clauseAfter).endsWith(u"braminiche"_s));
        expected->insert(relation.clauseAfter, braminicheClause);
    }
    if (relation.dropsClosingSpace) {
        QVERIFY(expected->endsWith(u' '));
        expected->chop(1);
    }

    // Words must match exactly. Each gap that is one space in the expected text and widenedTo in
    // the file counts as widened, and every other gap must keep its width. Form2 3, widened(1, 2),
    // goes from 289 to 290.
    if (relation.widenedSpaces > 0) {
        QString widenedText = fileVersion;
        if (relation.leadingSpace) {
            QVERIFY(widenedText.startsWith(u' ') && !widenedText.startsWith(u"  "_s));
            widenedText.remove(0, 1);
        }
        const Spacing copy = spacing(*expected);
        const Spacing file = spacing(widenedText);
        QCOMPARE(file.words, copy.words);
        QCOMPARE(file.gaps.size(), copy.gaps.size());
        int widened = 0;
        for (qsizetype gap = 0; gap < copy.gaps.size(); ++gap) {
            if (copy.gaps[gap] == 1 && file.gaps[gap] == relation.widenedTo)
                ++widened;
            else
                QCOMPARE(file.gaps[gap], copy.gaps[gap]);
        }
        QCOMPARE(widened, relation.widenedSpaces);
    } else if (relation.spaceRemoved != SpaceRemovedAfter::Nothing) {
        // Tries each mark followed by a space, removes that space, and compares the result with
        // the whole file version. Taking TESTIBAMBINI 4 from 410 characters: +1 for "- - Sì", -1
        // for the closing space, -1 after a dash, giving 409.
        const QChar mark = relation.spaceRemoved == SpaceRemovedAfter::OneComma ? u',' : u'-';
        bool found = false;
        for (qsizetype at = 0; at + 1 < expected->size() && !found; ++at)
            found = (*expected)[at] == mark && (*expected)[at + 1] == u' '
                && QString(*expected).remove(at + 1, 1) == fileVersion;
        QVERIFY2(found, "not the copy text with the space after one mark removed");
    } else {
        QCOMPARE(fileVersion, *expected);
    }
}

// Checks each story string the code holds, including the caption.
void TestCatalogue::encodesToWindows1252()
{
    QFETCH(QString, windowName);
    QFETCH(int, number);
    const Story &story = collection(windowName).story(number);
    for (const QString &text : {story.buttonCaption, story.copyText, story.printVersion,
                                story.collectionVersion, story.fileVersion}) {
        const QByteArray bytes = text::toWindows1252(text);
        // The encoded bytes must number exactly one per UTF-16 unit and must decode back to the
        // same string.
        QCOMPARE(bytes.size(), text.size());
        QCOMPARE(text::fromWindows1252(bytes), text);
    }
}

// Each row gives how many leading stories are kept.
void TestCatalogue::storiesPresent_data()
{
    QTest::addColumn<int>("filled");
    QTest::newRow("all ten") << 10;
    QTest::newRow("three, as a folder may give") << 3;
    QTest::newRow("none") << 0;
}

// Works on a local copy of the voglio collection, so clearing stories never touches the shared
// instance.
void TestCatalogue::storiesPresent()
{
    QFETCH(int, filled);
    StoryCollection partial = collection(u"voglio"_s);
    // Indices are 0-based. With filled set to 3, indices 3 upward are reset, so stories 1 to 3
    // remain.
    for (int index = filled; index < catalogue::storiesPerCollection; ++index)
        partial.stories[index] = Story{};
    QCOMPARE(partial.storyCount(), filled);
    for (int number = 1; number <= catalogue::storiesPerCollection; ++number)
        QCOMPARE(partial.hasStory(number), number <= filled);
    // Numbers just outside 1 to storiesPerCollection must report no story.
    QVERIFY(!partial.hasStory(0));
    QVERIFY(!partial.hasStory(catalogue::storiesPerCollection + 1));
}

// Runs the tests under QCoreApplication without a GUI. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
