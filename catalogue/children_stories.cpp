// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/collections.h"

namespace catalogue {

// Returns the ten stories written by children as one table that is built at compile time and lives
// for the whole program, so each call yields the same reference. Each entry gives the button
// caption, the text to copy, and the printed version. The printed version's lines are joined by
// \r, and its first line is indented more than the rest. Entries 1–5 and 8 also carry a file
// version. For 6, 7, 9 and 10, build() in collections.cpp falls back to the copy text. No entry
// sets collectionFirstLine, so each story's collection version is its printed version with the
// first line's leading spaces stripped.
const StoryTexts &childrenStories()
{
    // One story per entry, one printed line per source line.
    // clang-format off
    static constexpr StoryTexts stories{
        // 1
        StoryText{
            .buttonCaption = u" GRANDE PUFFO",
            .copyText = u"I puffi andavano al computer e Grande Puffo li guardava. Puffetta scriveva una lettera alla nonna e Golosone cercava le ricette delle torte. Tontolone invece premeva tutti i tasti insieme e il computer si spense. Grande Puffo rise e disse: - Adesso tutti fuori a giocare! ",
            .printVersion = u"               I puffi andavano al computer e Grande Puffo li guardava. Puffetta\r"
                            u"            scriveva una lettera alla nonna e Golosone cercava le ricette delle\r"
                            u"            torte. Tontolone invece premeva tutti i tasti insieme e il computer\r"
                            u"            si spense. Grande Puffo rise e disse: - Adesso tutti fuori a giocare!",
            .fileVersion = u"I puffi andavano al computer e Grande Puffo li guardava. Puffetta scriveva una lettera alla nonna e Golosone cercava le ricette delle torte. Tontolone invece premeva tutti i tasti insieme e il computer si spense. Grande Puffo rise e disse: - Adesso tutti fuori a giocare!",
        },
        // 2
        StoryText{
            .buttonCaption = u"LA MACEDONIA",
            .copyText = u"Un giorno la signora maestra ci ha detto di portare la frutta per fare la macedonia. Io ho portato due mele, Luca le fragole e Sara le pere. La maestra ha tagliato tutto a pezzi e ha messo lo zucchero e il limone. Ognuno ne ha mangiata una ciotola. Era buonissima, però io ne volevo ancora!",
            .printVersion = u"               Un giorno la signora maestra ci ha detto di portare la frutta per fare\r"
                            u"           la macedonia. Io ho portato due mele, Luca le fragole e Sara le pere.\r"
                            u"           La maestra ha tagliato tutto a pezzi e ha messo lo zucchero e il limone.\r"
                            u"           Ognuno ne ha mangiata una ciotola. Era buonissima, però io ne volevo ancora!",
            .fileVersion = u"Un giorno la signora maestra ci ha detto di portare la frutta per fare la macedonia. Io ho portato due mele,Luca le fragole e Sara le pere. La maestra ha tagliato tutto a pezzi e ha messo lo zucchero e il limone. Ognuno ne ha mangiata una ciotola. Era buonissima, però io ne volevo ancora!",
        },
        // 3
        StoryText{
            .buttonCaption = u"L'ORSETTO",
            .copyText = u"Era un orsetto di colore grigetto, era molto timido e non aveva amici perché gli altri orsi erano marroni. Un giorno ha visto un coniglio che piangeva e gli ha chiesto: - Perché piangi tanto? - Il coniglio aveva perso la carota. L'orsetto l'ha cercata con lui e l'hanno trovata sotto un\u2019altra pianta. Da quel giorno sono amici. ",
            .printVersion = u"               Era un orsetto di colore grigetto, era molto timido e non aveva\r"
                            u"            amici perché gli altri orsi erano marroni. Un giorno ha visto un\r"
                            u"            coniglio che piangeva e gli ha chiesto: - Perché piangi tanto? - Il\r"
                            u"            coniglio aveva perso la carota. L'orsetto l'ha cercata con lui e\r"
                            u"            l'hanno trovata sotto un\u2019altra pianta. Da quel giorno sono amici.",
            .fileVersion = u"Era un orsetto di colore grigetto, era molto timido e non aveva amici perché gli altri orsi erano marroni. Un giorno ha visto un coniglio che piangeva e gli ha chiesto: - Perché piangi tanto? - Il coniglio aveva perso la carota. L'orsetto l'ha cercata con lui e l'hanno trovata sotto un\u2019altra pianta. Da quel giorno sono amici.",
        },
        // 4
        StoryText{
            .buttonCaption = u"BABBO NATALE",
            .copyText = u"La notte di Natale, Babbo Natale doveva portare i regali a tutti i bambini, ma la sua slitta si ruppe sopra una montagna. Allora chiamò la renna e le chiese: - Mi puoi aiutare? -  Sì, ma da sola non ce la faccio, - disse la renna. Babbo Natale gridò: - Chi ci aiuta? - Uno gnomo! - rispose una vocina. Lo gnomo aggiustò la slitta e Babbo Natale ripartì. La mattina i bambini trovarono i regali sotto l'albero. ",
            .printVersion = u"               La notte di Natale, Babbo Natale doveva portare i regali a tutti i\r"
                            u"            bambini, ma la sua slitta si ruppe sopra una montagna. Allora chiamò\r"
                            u"            la renna e le chiese: - Mi puoi aiutare? - - Sì, ma da sola non ce\r"
                            u"            la faccio, - disse la renna. Babbo Natale gridò: - Chi ci aiuta?\r"
                            u"            Uno gnomo! - rispose una vocina. Lo gnomo aggiustò la slitta e Babbo\r"
                            u"            Natale ripartì. La mattina i bambini trovarono i regali sotto l'albero.",
            .fileVersion = u"La notte di Natale, Babbo Natale doveva portare i regali a tutti i bambini, ma la sua slitta si ruppe sopra una montagna. Allora chiamò la renna e le chiese: - Mi puoi aiutare? - - Sì, ma da sola non ce la faccio, - disse la renna. Babbo Natale gridò: - Chi ci aiuta? -Uno gnomo! - rispose una vocina. Lo gnomo aggiustò la slitta e Babbo Natale ripartì. La mattina i bambini trovarono i regali sotto l'albero.",
        },
        // 5
        StoryText{
            .buttonCaption = u"GOLOSONE",
            .copyText = u"All'inizio c'era scritto: Golosone ha regalato tutti i suoi dolci. Io non ci credevo e ho letto tutto il libro. Golosone era un orso grosso che mangiava sempre caramelle e cioccolatini. Un giorno gli faceva male la pancia e il dottore gli ha detto di non mangiare dolci per un mese. Golosone era triste, ma poi ha visto dei bambini che non avevano niente. Allora ha dato tutti i suoi dolci a loro e i bambini gli hanno fatto una festa. ",
            .printVersion = u"               All'inizio c'era scritto : Golosone ha regalato tutti i suoi dolci. Io\r"
                            u"            non ci credevo e ho letto tutto il libro. Golosone era un orso grosso che\r"
                            u"            mangiava sempre caramelle e cioccolatini. Un giorno gli faceva male la\r"
                            u"            pancia e il dottore gli ha detto di non mangiare dolci per un mese. Golosone\r"
                            u"            era triste, ma poi ha visto dei bambini che non avevano niente. Allora\r"
                            u"            ha dato tutti i suoi dolci a loro e i bambini gli hanno fatto una festa.",
            .fileVersion = u"All 'inizio c'era scritto : Golosone ha regalato tutti i suoi dolci. Io non ci credevo e ho letto tutto il libro. Golosone era un orso grosso che mangiava sempre caramelle e cioccolatini. Un giorno gli faceva male la pancia e il dottore gli ha detto di non mangiare dolci per un mese. Golosone era triste, ma poi ha visto dei bambini che non avevano niente. Allora ha dato tutti i suoi dolci a loro e i bambini gli hanno fatto una festa.",
        },
        // 6
        StoryText{
            .buttonCaption = u"CARNEVALE",
            .copyText = u"Il giorno di martedì grasso in via dei Pini c'era la sfilata dei carri di carnevale. Io ero vestito da pirata con la benda e la spada, mia sorella da farfalla gialla. Abbiamo tirato i coriandoli a tutti. Alla fine la mamma ci ha comprato le frittelle e siamo tornati a casa così stanchi che ci siamo addormentati sul divano.",
            .printVersion = u"               Il giorno di martedì grasso in via dei Pini c'era la sfilata dei\r"
                            u"           carri di carnevale. Io ero vestito da pirata con la benda e la\r"
                            u"            spada, mia sorella da farfalla gialla. Abbiamo tirato i coriandoli\r"
                            u"            a tutti. Alla fine la mamma ci ha comprato le frittelle e siamo\r"
                            u"            tornati a casa così stanchi che ci siamo addormentati sul divano.",
        },
        // 7
        StoryText{
            .buttonCaption = u"LE MATITE",
            .copyText = u"Un bambino nel suo astuccio aveva tre matite: una rossa, una blu e una verde. La matita rossa era la più lunga e diceva sempre: - Sono la più bella! - La matita verde invece era corta perché il bambino la usava per disegnare i prati. Di notte l'astuccio è caduto dal banco e le matite hanno avuto tanta paura.Una gomma le ha rimesse a posto. La mattina il bambino ha colorato un arcobaleno con tutte e tre.",
            .printVersion = u"               Un bambino nel suo astuccio aveva tre matite: una rossa, una blu e\r"
                            u"            una verde. La matita rossa era la più lunga e diceva sempre: - Sono\r"
                            u"            la più bella! - La matita verde invece era corta perché il bambino la\r"
                            u"            usava per disegnare i prati. Di notte l'astuccio è caduto dal banco\r"
                            u"           e le matite hanno avuto tanta paura. Una gomma le ha rimesse a posto.\r"
                            u"           La mattina il bambino ha colorato un arcobaleno con tutte e tre.",
        },
        // 8
        StoryText{
            .buttonCaption = u"MAMMA GATTA",
            .copyText = u"Mamma gatta, papà gatto e i due micini abitavano in una cesta in cucina. I micini si chiamavano Fiocco e Nuvola. Un giorno Fiocco ha visto un gomitolo di lana e ha cominciato a giocare, ma alla fine era tutto aggrovigliato e non poteva muoversi. Nuvola ha chiamato aiuto. Mamma gatta e papà gatto lo hanno liberato e poi tutti insieme hanno bevuto il latte. ",
            .printVersion = u"               Mamma gatta, papà gatto e i due micini abitavano in una cesta in cucina.\r"
                            u"            I micini si chiamavano Fiocco e Nuvola. Un giorno Fiocco ha visto un\r"
                            u"            gomitolo di lana e ha cominciato a giocare, ma alla fine era tutto\r"
                            u"           aggrovigliato e non poteva muoversi. Nuvola ha chiamato aiuto. Mamma gatta\r"
                            u"            e papà gatto lo hanno liberato e poi tutti insieme hanno bevuto il latte.",
            .fileVersion = u"Mamma gatta, papà gatto e i due micini abitavano in una cesta in cucina. I micini si chiamavano Fiocco e Nuvola. Un giorno Fiocco ha visto un gomitolo di lana e ha cominciato a giocare, ma alla fine era tutto aggrovigliato e non poteva muoversi. Nuvola ha chiamato aiuto. Mamma gatta e papà gatto lo hanno liberato e poi tutti insieme hanno bevuto il latte.",
        },
        // 9
        StoryText{
            .buttonCaption = u"LA BEFANA",
            .copyText = u"Io il giorno della Epifania ero nel mio letto e non riuscivo a dormire. Volevo vedere la Befana. Verso mezzanotte ho sentito un rumore in cucina e sono andato a vedere. Vicino al camino c'era una vecchietta con la scopa. Mi ha guardato e ha detto: - Torna subito a letto, se no niente dolci! - Io sono scappato sotto le coperte. La mattina nella calza c'erano caramelle e un pezzo di carbone dolce.",
            .printVersion = u"               Io il giorno della Epifania ero nel mio letto e non riuscivo a\r"
                            u"            dormire. Volevo vedere la Befana. Verso mezzanotte ho sentito un\r"
                            u"            rumore in cucina e sono andato a vedere. Vicino al camino c'era una\r"
                            u"            vecchietta con la scopa. Mi ha guardato e ha detto: - Torna subito\r"
                            u"            a letto, se no niente dolci! - Io sono scappato sotto le coperte. La\r"
                            u"            mattina nella calza c'erano caramelle e un pezzo di carbone dolce.",
        },
        // 10
        StoryText{
            .buttonCaption = u"IL TIRASSEGNO",
            .copyText = u"A me l'anno scorso mi é piaciuto il tirassegno della fiera del paese. Col fucile dovevo colpire le papere di latta che passavano. Al primo giro non ho preso niente, ma al secondo giro ne ho colpite tre e ho vinto un orsacchiotto blu. Adesso lo tengo sul letto e ci dormo insieme.",
            .printVersion = u"               A me l'anno scorso mi é piaciuto il tirassegno della fiera del paese.\r"
                            u"            Col fucile dovevo colpire le papere di latta che passavano. Al primo\r"
                            u"            giro non ho preso niente, ma al secondo giro ne ho colpite tre e ho\r"
                            u"            vinto un orsacchiotto blu. Adesso lo tengo sul letto e ci dormo insieme.",
        },
    };
    // clang-format on
    return stories;
}

} // namespace catalogue
