// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/sample_stories.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace testsupport {

namespace {

// Twelve sentences that the stories are cut from. Each story starts at the sentence of its own
// number and wraps around the list, so neighbouring stories share most of their lines but never
// their first one.
const char16_t *const sentences[] = {
    u"Nel cortile della scuola c’è un albero molto vecchio.",
    u"Ogni mattina un merlo si posa sul ramo più alto",
    u"e canta per i bambini che arrivano in fretta.",
    u"La maestra apre la finestra e dice: «Ascoltate!»",
    u"Tutti stanno zitti, perfino Tommaso, che è sempre allegro.",
    u"Il merlo fa un inchino, poi vola verso la città.",
    u"Da quel giorno la classe lo chiama Maestro Piuma.",
    u"A ricreazione gli lasciano briciole e un po’ d’acqua.",
    u"Quando piove, il merlo si ripara sotto la grondaia.",
    u"Alla fine dell’anno i bambini disegnano il suo ritratto.",
    u"Lo appendono in corridoio, vicino alla porta d’ingresso.",
    u"Così chi entra sa subito chi è il padrone del cortile.",
};
constexpr int sentenceCount = int(std::size(sentences));

} // namespace

QString sampleStory(int n, int lines)
{
    QStringList text;
    for (int line = 0; line < lines; ++line) {
        const QString indent = line % 2 ? u"   "_s : QString();
        // Odd lines are indented and even lines are not. The sentence index wraps, so story 11
        // with three lines reads sentences 11, 0 and 1, and only the second of those is indented.
        text << indent + QString::fromUtf16(sentences[(n + line) % sentenceCount]);
    }
    // Lines are separated by a carriage return with none after the last, so a story of zero lines
    // is an empty string.
    return text.join(u'\r');
}

std::array<QString, 10> sampleCollection(int linesPerStory)
{
    std::array<QString, 10> stories;
    // Story n starts at sentence n, so the ten stories begin with ten different sentences.
    for (int n = 0; n < 10; ++n)
        stories[n] = sampleStory(n, linesPerStory);
    return stories;
}

} // namespace testsupport
