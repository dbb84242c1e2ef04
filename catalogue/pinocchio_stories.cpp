// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/collections.h"

namespace catalogue {

// Returns the ten Pinocchio stories as one table that is built at compile time and lives for the
// whole program. Each entry gives the button caption, the text to copy, and the printed version,
// whose lines are joined by \r. Only story 1 sets collectionFirstLine. For story 1,
// collectionVersion() keeps that line in place of everything before the first \r, leading space
// included, rather than stripping the indent. Stories 2, 5 and 10 lack a file version, so build()
// uses their copy text there. Some file versions differ from the copy text by extra spaces between
// sentences.
const StoryTexts &pinocchioStories()
{
    // One story per entry, one printed line per source line.
    // clang-format off
    static constexpr StoryTexts stories{
        // 1
        StoryText{
            .buttonCaption = u"C'era una volta",
            .copyText = u"C'era una volta...- Un re! - diranno subito i bambini. - Niente re, per questa volta. C'era soltanto un pezzo di legno, un ciocco da stufa, che un giorno arriva nella bottega di mastro Antonio, un vecchio falegname. Lui lo vede, si sfrega le mani tutto contento e dice: - Ne faccio la gamba di un tavolino!",
            .printVersion = u" C'era una volta...- Un re! - diranno subito i bambini. - Niente\r"
                            u"          re, per questa volta. C'era soltanto un pezzo di legno, un\r"
                            u"           ciocco da stufa, che un giorno arriva nella bottega di mastro\r"
                            u"           Antonio, un vecchio falegname. Lui lo vede, si sfrega le mani\r"
                            u"          tutto contento e dice: - Ne faccio la gamba di un tavolino!",
            .collectionFirstLine = u" C'era una volta...- Un re! - diranno subito i bambini. - Niente",
            .fileVersion = u" C'era una volta...- Un re!  - diranno subito i bambini.  - Niente re,  per questa volta.  C'era soltanto un pezzo di legno,  un ciocco da stufa, che un giorno arriva nella bottega di mastro Antonio, un vecchio falegname.  Lui lo vede, si sfrega le mani tutto contento e dice: - Ne faccio la gamba di un tavolino!",
        },
        // 2
        StoryText{
            .buttonCaption = u"Pinocchio parla",
            .copyText = u"- Ohi! tu m'hai fatto male! - gridò una vocina dal pezzo di legno. Mastro Antonio lasciò cadere l'ascia e cercò da ogni parte: sotto il banco, dentro l'armadio, fuori dalla finestra. Non c'era nessuno. - Sento le voci, - pensò, e non ci capiva più niente.",
            .printVersion = u"- Ohi! tu m'hai fatto male! - gridò una vocina dal pezzo di\r"
                            u"          legno. Mastro Antonio lasciò cadere l'ascia e cercò da ogni parte:\r"
                            u"          sotto il banco, dentro l'armadio, fuori dalla finestra. Non c'era\r"
                            u"          nessuno. - Sento le voci, - pensò, e non ci capiva più niente.",
        },
        // 3
        StoryText{
            .buttonCaption = u"Come lo chiamo?",
            .copyText = u"- Che nome gli metterò? - disse fra i denti Geppetto, col burattino già sbozzato in mano. - Lo chiamerò Pinocchio, un nome allegro. - Poi gli fece i capelli, la fronte e gli occhi, che si mossero e lo fissarono. - Perché mi guardi in quel modo? - brontolò lui, ma il legno non rispose più.",
            .printVersion = u"- Che nome gli metterò? - disse fra i denti Geppetto, col burattino già\r"
                            u"          sbozzato in mano. - Lo chiamerò Pinocchio, un nome allegro. - Poi gli fece\r"
                            u"           i capelli, la fronte e gli occhi, che si mossero e lo fissarono. - Perché\r"
                            u"           mi guardi in quel modo? - brontolò lui, ma il legno non rispose più.",
            .fileVersion = u"- Che nome gli metterò?  - disse fra i denti Geppetto, col burattino già sbozzato in mano. - Lo chiamerò Pinocchio, un nome allegro. - Poi gli fece i capelli, la fronte e gli occhi, che si mossero e lo fissarono. - Perché mi guardi in quel modo? - brontolò lui, ma il legno non rispose più.",
        },
        // 4
        StoryText{
            .buttonCaption = u"Il grillo parlante",
            .copyText = u"- Crì crì crì! - Chi è che canta in casa mia? - domandò Pinocchio. Sul muro c'era un grillino. - Sono il Grillo parlante. Vivo qui da più tempo di te, e ti do un consiglio: ubbidisci al babbo e vai a scuola, o te ne pentirai. - Pinocchio rise e rispose che non ci pensava nemmeno.",
            .printVersion = u"- Crì crì crì! - Chi è che canta in casa mia? - domandò Pinocchio.\r"
                            u"          Sul muro c'era un grillino. - Sono il Grillo parlante. Vivo qui da più\r"
                            u"           tempo di te, e ti do un consiglio: ubbidisci al babbo e vai a scuola, o\r"
                            u"           te ne pentirai. - Pinocchio rise e rispose che non ci pensava nemmeno.",
            .fileVersion = u"- Crì crì crì!    - Chi è che canta in casa mia? - domandò Pinocchio. Sul muro c'era un grillino. - Sono il Grillo parlante. Vivo qui da più tempo di te, e ti do un consiglio: ubbidisci al babbo e vai a scuola, o te ne pentirai. - Pinocchio rise e rispose che non ci pensava nemmeno.",
        },
        // 5
        StoryText{
            .buttonCaption = u"Nasce un pulcino",
            .copyText = u"Ma invece della chiara e del tuorlo, scappò fuori un pulcino giallo e vispo che pigolò: - Grazie, burattino! Stavo bussando per uscire. - Poi volò via dalla finestra, lasciando Pinocchio a bocca aperta e con la pancia vuota.",
            .printVersion = u"Ma invece della chiara e del tuorlo, scappò fuori un pulcino giallo e vispo\r"
                            u"           che pigolò: - Grazie, burattino! Stavo bussando per uscire. - Poi volò via\r"
                            u"           dalla finestra, lasciando Pinocchio a bocca aperta e con la pancia vuota.",
        },
        // 6
        StoryText{
            .buttonCaption = u"In volo sul colombo",
            .copyText = u"E lì, senza stare a dir altro, Pinocchio saltò in groppa al colombo, che partì verso il cielo. Volavano così in alto che le case della città sembravano scatole. Lui però non aveva paura, perché sperava di ritrovare il babbo.",
            .printVersion = u"E lì, senza stare a dir altro, Pinocchio saltò in groppa al colombo, che\r"
                            u"           partì verso il cielo. Volavano così in alto che le case della città sembravano\r"
                            u"          scatole. Lui però non aveva paura, perché sperava di ritrovare il babbo.",
            .fileVersion = u"E lì, senza stare a dir altro, Pinocchio saltò in groppa al colombo, che partì verso il cielo.  Volavano così in alto che le case della città sembravano scatole. Lui però non aveva paura, perché sperava di ritrovare il babbo.",
        },
        // 7
        StoryText{
            .buttonCaption = u"Pinocchio mangia",
            .copyText = u"Arrivati a casa, la buona donnina fece sedere Pinocchio vicino al fuoco e gli porse una scodella di minestra bollente. Lui la vuotava a grandi cucchiaiate.",
            .printVersion = u"Arrivati a casa, la buona donnina fece sedere Pinocchio vicino al fuoco e gli\r"
                            u"           porse una scodella di minestra bollente. Lui la vuotava a grandi cucchiaiate.",
            .fileVersion = u"Arrivati a casa, la buona donnina fece sedere Pinocchio vicino al fuoco e gli porse una scodella di minestra bollente.    Lui la vuotava a grandi cucchiaiate.",
        },
        // 8
        StoryText{
            .buttonCaption = u"La medicina amara",
            .copyText = u"Pinocchio prese di malavoglia il bicchiere in mano, lo annusò, fece una smorfia e disse: - Che schifo, sa di fiele! - Ma quando vide entrare quattro conigli neri con una bara sulle spalle, si spaventò e lo bevve tutto d'un fiato.",
            .printVersion = u"Pinocchio prese di malavoglia il bicchiere in mano, lo\r"
                            u"           annusò, fece una smorfia e disse: - Che schifo, sa di fiele!\r"
                            u"          - Ma quando vide entrare quattro conigli neri con una bara\r"
                            u"           sulle spalle, si spaventò e lo bevve tutto d'un fiato.",
            .fileVersion = u"Pinocchio prese di malavoglia il bicchiere in mano,    lo annusò,    fece una smorfia e disse: - Che schifo, sa di fiele!    - Ma quando vide entrare quattro conigli neri con una bara sulle spalle, si spaventò e lo bevve tutto d'un fiato.",
        },
        // 9
        StoryText{
            .buttonCaption = u"Le faine",
            .copyText = u"Ed era già più di due ore che Pinocchio dormiva col collare nel casotto del cane, quando alcune vocine lo svegliarono. Erano quattro faine astute, che volevano entrare nel pollaio. - Se ci lasci passare, ti daremo una gallina, - gli dissero. Il burattino finse di accettare, ma appena furono entrate chiuse la porta con un sasso e si mise ad abbaiare. Il contadino le prese tutte nel sacco e per ringraziarlo gli tolse il collare.",
            .printVersion = u"Ed era già più di due ore che Pinocchio dormiva col collare nel\r"
                            u"           casotto del cane, quando alcune vocine lo svegliarono. Erano\r"
                            u"          quattro faine astute, che volevano entrare nel pollaio. - Se\r"
                            u"           ci lasci passare, ti daremo una gallina, - gli dissero. Il\r"
                            u"           burattino finse di accettare, ma appena furono entrate chiuse\r"
                            u"           la porta con un sasso e si mise ad abbaiare. Il contadino le\r"
                            u"           prese tutte nel sacco e per ringraziarlo gli tolse il collare.",
            .fileVersion = u"Ed era già più di due ore che Pinocchio dormiva col collare nel casotto del cane,    quando alcune vocine lo svegliarono.    Erano quattro faine astute,    che volevano entrare nel pollaio.    - Se ci lasci passare, ti daremo una gallina, - gli dissero.    Il burattino finse di accettare, ma appena furono entrate chiuse la porta con un sasso e si mise ad abbaiare.    Il contadino le prese tutte nel sacco e per ringraziarlo gli tolse il collare.",
        },
        // 10
        StoryText{
            .buttonCaption = u"Non vuole più essere un burattino",
            .copyText = u"- Oh! sono stufo di far sempre il burattino! - sbuffò Pinocchio. - Voglio essere un bambino vero. - La Fatina sorrise: - Prima devi imparare a essere buono.",
            .printVersion = u"- Oh! sono stufo di far sempre il burattino! - sbuffò\r"
                            u"           Pinocchio. - Voglio essere un bambino vero. - La\r"
                            u"          Fatina sorrise: - Prima devi imparare a essere buono.",
        },
    };
    // clang-format on
    return stories;
}

} // namespace catalogue
