// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/core/dictation_phrases.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace exercise {

namespace {

// Where a phrase may end after a piece of text.
enum class Cut {
    None,
    Pause, // a comma or the like: pieces may still be read together
    Sentence, // a full stop or the end of a line: the phrase ends
};

// What stood between two spaces in the story, with the marks that stood
// alone beside it.
struct Piece {
    QString text;
    QString spoken;
    int words = 0;
    Cut cutAfter = Cut::None;
    bool lineBreakAfter = false;
};

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'’' || c == u'‘';
}

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c.isMark() || isApostrophe(c);
}

bool isLineBreak(QChar c)
{
    return c == u'\n' || c == u'\r' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

bool isDash(QChar c)
{
    return c == u'-' || c == u'–' || c == u'—';
}

int wordCount(QStringView text)
{
    int words = 0;
    bool inWord = false;
    for (QChar c : text) {
        const bool letter = c.isLetterOrNumber();
        if (letter && !inWord)
            ++words;
        inWord = letter || (inWord && isWordCharacter(c));
    }
    return words;
}

// The cut that the marks at the end of a piece make.
Cut cutAfterMarks(QStringView text)
{
    Cut cut = Cut::None;
    for (qsizetype i = text.size() - 1; i >= 0 && !isWordCharacter(text[i]); --i) {
        if (QStringView(u".!?…").contains(text[i]))
            return Cut::Sentence;
        if (QStringView(u",;:").contains(text[i]))
            cut = Cut::Pause;
    }
    return cut;
}

// Says a piece of the story: its words as they are, its marks by name.
// `quoteOpen` carries across pieces, for the " that looks the same at both
// ends of a quotation. `endsParagraph`: the piece's last full stop ends a
// paragraph.
QString spokenText(QStringView text, bool &quoteOpen, bool endsParagraph)
{
    qsizetype paragraphStop = -1;
    if (endsParagraph) {
        for (qsizetype i = text.size() - 1; i >= 0 && !isWordCharacter(text[i]); --i) {
            if (text[i] == u'.') {
                paragraphStop = i;
                break;
            }
        }
    }
    QStringList spoken;
    QString word;
    const auto say = [&](const QString &name) {
        if (!word.isEmpty())
            spoken.append(std::exchange(word, QString()));
        if (!name.isEmpty())
            spoken.append(name);
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isApostrophe(c)) {
            word.append(u'\'');
        } else if (isWordCharacter(c)) {
            word.append(c);
        } else if (c == u'…' || text.mid(i, 3) == u"...") {
            say(u"puntini di sospensione."_s);
            if (c == u'.')
                i += 2;
        } else if (c == u'.') {
            say(i == paragraphStop ? u"punto e a capo."_s : u"punto."_s);
        } else if (c == u',') {
            say(u"virgola,"_s);
        } else if (c == u';') {
            say(u"punto e virgola,"_s);
        } else if (c == u':') {
            say(u"due punti,"_s);
        } else if (c == u'!') {
            say(u"punto esclamativo."_s);
        } else if (c == u'?') {
            say(u"punto interrogativo."_s);
        } else if (c == u'«' || c == u'“' || c == u'»' || c == u'”' || c == u'"') {
            bool opens = c == u'«' || c == u'“';
            if (c == u'"') {
                // Before a word it opens, after one it closes; alone, it
                // does what the last one did not.
                const bool afterWord = i > 0 && isWordCharacter(text[i - 1]);
                const bool beforeWord = i + 1 < text.size() && isWordCharacter(text[i + 1]);
                opens = afterWord == beforeWord ? !quoteOpen : beforeWord;
            }
            quoteOpen = opens;
            say(opens ? u"aperte le virgolette"_s : u"chiuse le virgolette"_s);
        } else if (isDash(c)) {
            say(u"trattino"_s);
        } else if (c == u'(') {
            say(u"aperta parentesi"_s);
        } else if (c == u')') {
            say(u"chiusa parentesi"_s);
        } else {
            say(QString(c));
        }
    }
    say(QString());
    return spoken.join(u' ');
}

// The story's pieces between spaces, with their spoken text.
QList<Piece> piecesOf(QStringView story)
{
    QList<Piece> pieces;
    bool quoteOpen = false;
    qsizetype i = 0;
    while (i < story.size()) {
        if (story[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < story.size() && !story[i].isSpace())
            ++i;
        Piece piece;
        piece.text = story.mid(start, i - start).toString();
        piece.words = wordCount(piece.text);
        qsizetype next = i;
        while (next < story.size() && story[next].isSpace() && !isLineBreak(story[next]))
            ++next;
        piece.lineBreakAfter = next < story.size() && isLineBreak(story[next]);
        const bool endsParagraph = piece.lineBreakAfter && !story.mid(next).trimmed().isEmpty();
        piece.spoken = spokenText(piece.text, quoteOpen, endsParagraph);
        pieces.append(piece);
    }
    return pieces;
}

bool opensWhatFollows(const Piece &marks)
{
    const QChar first = marks.text.front();
    return isDash(first) || first == u'(' || marks.spoken.startsWith(u"aperte le virgolette");
}

void appendPiece(Piece &to, const Piece &piece)
{
    to.text += u' ' + piece.text;
    to.spoken += u' ' + piece.spoken;
    to.words += piece.words;
    to.lineBreakAfter = piece.lineBreakAfter;
}

// A mark standing alone between spaces goes with the word it belongs to: one
// that opens (a dash, an opening quotation mark) with the next, the others
// with the one before. A dash that opens a line of dialogue is a pause
// before it. Then each piece gets the cut after it.
QList<Piece> withMarksJoined(const QList<Piece> &pieces)
{
    QList<Piece> joined;
    std::optional<Piece> opening; // marks waiting for the word they open
    const auto joinBack = [&joined](const Piece &marks) {
        if (joined.isEmpty())
            joined.append(marks);
        else
            appendPiece(joined.last(), marks);
    };
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        Piece piece = pieces[i];
        if (opening) {
            appendPiece(*opening, piece);
            piece = *std::exchange(opening, std::nullopt);
        }
        if (piece.words > 0) {
            joined.append(piece);
        } else if (opensWhatFollows(piece) && !piece.lineBreakAfter && i + 1 < pieces.size()) {
            if (isDash(piece.text.front()) && !joined.isEmpty())
                joined.last().cutAfter = Cut::Pause;
            opening = piece;
        } else {
            joinBack(piece);
        }
    }
    for (Piece &piece : joined) {
        piece.cutAfter = piece.lineBreakAfter ? Cut::Sentence
                                              : std::max(piece.cutAfter, cutAfterMarks(piece.text));
    }
    return joined;
}

bool bindsToNext(const Piece &piece)
{
    static const QStringList words = {
        u"il"_s,    u"lo"_s,    u"la"_s,    u"i"_s,     u"gli"_s,   u"le"_s,    u"un"_s,
        u"uno"_s,   u"una"_s,   u"di"_s,    u"a"_s,     u"da"_s,    u"in"_s,    u"con"_s,
        u"su"_s,    u"per"_s,   u"tra"_s,   u"fra"_s,   u"del"_s,   u"dello"_s, u"della"_s,
        u"dei"_s,   u"degli"_s, u"delle"_s, u"al"_s,    u"allo"_s,  u"alla"_s,  u"ai"_s,
        u"agli"_s,  u"alle"_s,  u"dal"_s,   u"dallo"_s, u"dalla"_s, u"dai"_s,   u"dagli"_s,
        u"dalle"_s, u"nel"_s,   u"nello"_s, u"nella"_s, u"nei"_s,   u"negli"_s, u"nelle"_s,
        u"sul"_s,   u"sullo"_s, u"sulla"_s, u"sui"_s,   u"sugli"_s, u"sulle"_s, u"e"_s,
        u"ed"_s,    u"o"_s,     u"ma"_s,    u"che"_s,   u"se"_s,    u"non"_s,   u"mi"_s,
        u"ti"_s,    u"ci"_s,    u"si"_s,    u"vi"_s,    u"ne"_s,
    };
    return words.contains(piece.text, Qt::CaseInsensitive);
}

int wordsIn(const QList<Piece> &pieces, qsizetype from, qsizetype to)
{
    int words = 0;
    for (qsizetype i = from; i < to; ++i)
        words += pieces[i].words;
    return words;
}

// Where to end the first of `parts` nearly even parts of at most
// longestPhraseWords words, for a stretch with no pause in it.
qsizetype firstPartEnd(const QList<Piece> &pieces, qsizetype from, qsizetype to, int parts)
{
    const int words = wordsIn(pieces, from, to);
    const double even = double(words) / parts;
    qsizetype best = -1;
    double bestScore = 0;
    int taken = 0;
    for (qsizetype end = from + 1; end < to; ++end) {
        taken += pieces[end - 1].words;
        if (taken > longestPhraseWords)
            break;
        if (words - taken > longestPhraseWords * (parts - 1))
            continue;
        // A word that leans on the next one weighs as much as being three
        // words off the even cut.
        const double score = std::abs(taken - even) + (bindsToNext(pieces[end - 1]) ? 3 : 0);
        if (best < 0 || score < bestScore) {
            best = end;
            bestScore = score;
        }
    }
    // Only a single piece too long for a phrase of its own gets here.
    return best < 0 ? from + 1 : best;
}

DictationPhrase phraseOf(const QList<Piece> &pieces, qsizetype from, qsizetype to)
{
    QStringList text;
    QStringList spoken;
    for (qsizetype i = from; i < to; ++i) {
        text.append(pieces[i].text);
        spoken.append(pieces[i].spoken);
    }
    return {text.join(u' '), spoken.join(u' ')};
}

// The phrases of one sentence (or line), given its pauses.
void appendSentence(const QList<Piece> &pieces, qsizetype from, qsizetype to,
                    QList<DictationPhrase> &phrases)
{
    qsizetype phraseStart = from;
    qsizetype stretchStart = from;
    for (qsizetype i = from; i < to; ++i) {
        if (pieces[i].cutAfter == Cut::None && i + 1 < to)
            continue;
        // A stretch between two pauses: with the phrase so far when both
        // fit in one, else on its own, cut into parts when too long.
        const qsizetype stretchEnd = i + 1;
        const int stretchWords = wordsIn(pieces, stretchStart, stretchEnd);
        if (wordsIn(pieces, phraseStart, stretchEnd) > longestPhraseWords) {
            if (phraseStart < stretchStart)
                phrases.append(phraseOf(pieces, phraseStart, stretchStart));
            phraseStart = stretchStart;
            int parts = (stretchWords + longestPhraseWords - 1) / longestPhraseWords;
            while (parts > 1) {
                const qsizetype end = firstPartEnd(pieces, phraseStart, stretchEnd, parts);
                phrases.append(phraseOf(pieces, phraseStart, end));
                phraseStart = end;
                parts = (wordsIn(pieces, phraseStart, stretchEnd) + longestPhraseWords - 1)
                    / longestPhraseWords;
            }
        }
        stretchStart = stretchEnd;
    }
    if (phraseStart < to)
        phrases.append(phraseOf(pieces, phraseStart, to));
}

} // namespace

QList<DictationPhrase> dictationPhrases(QStringView story)
{
    const QList<Piece> pieces = withMarksJoined(piecesOf(story));
    QList<DictationPhrase> phrases;
    qsizetype sentenceStart = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (pieces[i].cutAfter == Cut::Sentence || i + 1 == pieces.size()) {
            appendSentence(pieces, sentenceStart, i + 1, phrases);
            sentenceStart = i + 1;
        }
    }
    return phrases;
}

} // namespace exercise
