// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/collections.h"

namespace catalogue {

// Builds the ten stories once, at compile time, in a function-local static constexpr object, so
// the returned reference stays valid for the whole program. Each entry uses designated
// initializers, which C++ requires in the order the members are declared, and members left out
// keep their own default initializers: only some entries set collectionFirstLine, and only the
// eighth and ninth set fileVersion. The printed text breaks lines with carriage returns and keeps
// its indentation spaces. copyText, printVersion and the other texts are separate literals, so a
// change to one is not carried into the others.
const StoryTexts &wishStories()
{
    // One story per entry, one printed line per source line.
    // clang-format off
    static constexpr StoryTexts stories{
        // 1
        StoryText{
            .buttonCaption = u" IL DELFINO",
            .copyText = u"Io in casa volevo un delfino la mamma mi ha detto: - Un delfino ha bisogno del mare. - Allora siamo andati al mare e un delfino saltava tra le onde. Io l'ho salutato e mi ha risposto con due fischi. Adesso so perché vive nel mare.",
            .printVersion = u"Io in casa volevo un delfino la mamma mi ha detto: - Un\r"
                            u"             delfino ha bisogno del mare. - Allora siamo andati al mare\r"
                            u"            e un delfino saltava tra le onde. Io l'ho salutato e mi ha\r"
                            u"             risposto con due fischi. Adesso so perché vive nel mare.",
        },
        // 2
        StoryText{
            .buttonCaption = u"LA SCUOLA",
            .copyText = u"C'era una volta un bambino che voleva solo giocare e non andare a scuola. Il primo giorno era triste, ma la maestra gli ha insegnato a scrivere il suo nome. Ora è contento e sa perché la scuola gli piace: là impara e gioca.",
            .printVersion = u"  C'era una volta un bambino che voleva solo giocare e non\r"
                            u"             andare a scuola. Il primo giorno era triste, ma la maestra\r"
                            u"            gli ha insegnato a scrivere il suo nome. Ora è contento\r"
                            u"             e sa perché la scuola gli piace: là impara e gioca.",
            .collectionFirstLine = u"C 'era una volta un bambino che voleva solo giocare e non",
        },
        // 3
        StoryText{
            .buttonCaption = u"IL FRATELLINO",
            .copyText = u"C'era un bambino che voleva a tutti i costi un fratellino. Ogni sera diceva: -- Mamma voglio un fratellino! - Quando il fratellino è nato era piccolino e piangeva sempre, ma il bambino gli cantava una dolce canzone e lui si addormentava tranquillo.",
            .printVersion = u"  C'era un bambino che voleva a tutti i costi un\r"
                            u"            fratellino. Ogni sera diceva: - Mamma voglio un\r"
                            u"             fratellino! - Quando il fratellino è nato era\r"
                            u"             piccolino e piangeva sempre, ma il bambino gli cantava\r"
                            u"             una dolce canzone e lui si addormentava tranquillo.",
            .collectionFirstLine = u"C 'era un bambino che voleva a tutti i costi un",
        },
        // 4
        StoryText{
            .buttonCaption = u"LA SORELLINA",
            .copyText = u"Una bambina voleva una sorellina ma la mamma le disse di aspettare. Allora la bambina prese una bambola e le diede un nome: Lucia. La portava a spasso. Un giorno la mamma le disse: - Fra pochi mesi arriverà una sorellina vera. - La bambina saltava di gioia: le avrebbe insegnato i giochi con Lucia.",
            .printVersion = u"  Una bambina voleva una sorellina ma la mamma le disse di\r"
                            u"             aspettare. Allora la bambina prese una bambola e le diede un\r"
                            u"             nome: Lucia. La portava a spasso. Un giorno la mamma le disse:\r"
                            u"            - Fra pochi mesi arriverà una sorellina vera. - La bambina\r"
                            u"             saltava di gioia: le avrebbe insegnato i giochi con Lucia.",
        },
        // 5
        StoryText{
            .buttonCaption = u"LA COLLANA",
            .copyText = u"C'era una bambina che voleva una collana di perle come quella della nonna. La nonna le disse: - Facciamone una insieme. - In giardino raccolsero bacche rosse e piccoli sassi bianchi, e la bambina li infilò con pazienza. Alla fine disse: - Questa è la collana che voglio, perché l'abbiamo fatta noi due!",
            .printVersion = u"  C'era una bambina che voleva una collana di\r"
                            u"             perle come quella della nonna. La nonna le disse:\r"
                            u"            - Facciamone una insieme. - In giardino raccolsero\r"
                            u"             bacche rosse e piccoli sassi bianchi, e la bambina li\r"
                            u"             infilò con pazienza. Alla fine disse: - Questa è la\r"
                            u"             collana che voglio, perché l'abbiamo fatta noi due!",
            .collectionFirstLine = u"C 'era una bambina che voleva una collana di",
        },
        // 6
        StoryText{
            .buttonCaption = u"IL SERPENTE",
            .copyText = u"C'era una volta un bambino che voleva un serpente. Il babbo lo portava allo zoo a vedere i serpenti. Un giorno il custode gli fece accarezzare un serpente buono e il bambino disse: - Vengo a trovarti ogni domenica!",
            .printVersion = u"C'era una volta un bambino che voleva un serpente. Il\r"
                            u"             babbo lo portava allo zoo a vedere i serpenti. Un giorno\r"
                            u"             il custode gli fece accarezzare un serpente buono e\r"
                            u"             il bambino disse: - Vengo a trovarti ogni domenica!",
            .collectionFirstLine = u"C 'era una volta un bambino che voleva un serpente. Il",
        },
        // 7
        StoryText{
            .buttonCaption = u"ESSERE RE",
            .copyText = u"C'era un bambino che voleva essere un re. La nonna gli ha cucito un mantello e il babbo gli ha fatto una corona. Il bambino dava ordini a tutti: - Il gatto deve portare le pantofole! - Ma il gatto dormiva. Allora il piccolo re ha capito che un buon re aiuta gli altri, e ha apparecchiato la tavola. Il re più gentile del mondo!",
            .printVersion = u"C'era un bambino che voleva essere un re. La nonna\r"
                            u"             gli ha cucito un mantello e il babbo gli ha fatto una\r"
                            u"            corona. Il bambino dava ordini a tutti: - Il gatto deve\r"
                            u"             portare le pantofole! - Ma il gatto dormiva. Allora il\r"
                            u"            piccolo re ha capito che un buon re aiuta gli altri, e\r"
                            u"             ha apparecchiato la tavola. Il re più gentile del mondo!",
            .collectionFirstLine = u"C 'era un bambino che voleva essere un re. La nonna",
        },
        // 8
        StoryText{
            .buttonCaption = u"LA TIGRE",
            .copyText = u"C'era un bambino che voleva una tigre in giardino. La mamma disse che una tigre ha bisogno della foresta. Allora lui disegnò una tigre a righe nere e la appese al muro. Ogni sera le dava la buonanotte e sognava di correre con lei.",
            .printVersion = u"C'era un bambino che voleva una tigre in\r"
                            u"             giardino. La mamma disse che una tigre ha\r"
                            u"            bisogno della foresta. Allora lui disegnò una tigre\r"
                            u"             a righe nere e la appese al muro. Ogni sera le\r"
                            u"             dava la buonanotte e sognava di correre con lei.",
            .collectionFirstLine = u"C 'era un bambino che voleva una tigre in",
            .fileVersion = u"C 'era un bambino che voleva una tigre in giardino. La mamma disse che una tigre ha bisogno della foresta. Allora lui disegnò una tigre a righe nere e la appese al muro. Ogni sera le dava la buonanotte e sognava di correre con lei.",
        },
        // 9
        StoryText{
            .buttonCaption = u"LE STELLE",
            .copyText = u"Un bambino voleva essere un re e voleva tutte le stelle. Una sera andò sul balcone col cestino e disse alla luna: - Voglio le stelle nel mio cestino! - La luna rispose: - Sono di tutti i bambini. Se le prendi tu, gli altri stanno al buio. - Lui ci pensò e disse: - Voglio che restino in cielo, e io sarò il re che le guarda. - Da allora è il re delle stelle.",
            .printVersion = u"Un bambino voleva essere un re e voleva tutte le stelle.\r"
                            u"            Una sera andò sul balcone col cestino e disse alla luna:\r"
                            u"             -- Voglio le stelle nel mio cestino! - La luna rispose: - Sono\r"
                            u"             di tutti i bambini. Se le prendi tu, gli altri stanno al buio. -\r"
                            u"             Lui ci pensò e disse: -Voglio che restino in cielo, e io sarò\r"
                            u"             il re che le guarda. - Da allora è il re delle stelle.",
            .fileVersion = u"Un bambino voleva essere un re e voleva tutte le stelle. Una sera andò sul balcone col cestino e disse alla luna: - Voglio le stelle nel mio cestino! - La luna rispose: - Sono di tutti i bambini. Se le prendi tu, gli altri stanno al buio. - Lui ci pensò e disse: -Voglio che restino in cielo, e io sarò il re che le guarda. - Da allora è il re delle stelle.",
        },
        // 10
        StoryText{
            .buttonCaption = u"LA LUNA",
            .copyText = u"Io volevo in casa la luna. Io l'ho chiesta al babbo e lui ha riso. Poi ha messo una bacinella d'acqua sul balcone. Quando è venuta la sera, nella bacinella c'era la luna, tonda e lucente. Io l'ho guardata tanto e le ho dato la buonanotte.",
            .printVersion = u"Io volevo in casa la luna. Io l'ho chiesta al babbo e lui ha\r"
                            u"             riso. Poi ha messo una bacinella d'acqua sul balcone. Quando\r"
                            u"            è venuta la sera, nella bacinella c'era la luna, tonda e\r"
                            u"             lucente. Io l'ho guardata tanto e le ho dato la buonanotte.",
        },
    };
    // clang-format on
    return stories;
}

} // namespace catalogue
