// SPDX-License-Identifier: GPL-3.0-or-later

#include "catalogue/collections.h"

namespace catalogue {

// Returns a reference to a function-local static constexpr table that is built at compile time, so
// every call shares one object. Each entry holds a caption, a one-line copy text and a print
// version whose lines are joined by carriage returns. The first line of each print version is
// indented nine spaces, and continuation lines are indented eleven to thirteen spaces. Only
// entries 8 and 9 set fileVersion. Entry 8 writes "Mezz 'ora" with a space. Entry 9's print and
// file versions carry ", di marangoni e di folaghe", which its copy text lacks.
const StoryTexts &tigerStories()
{
    // One story per entry, one printed line per source line.
    // clang-format off
    static constexpr StoryTexts stories{
        // 1
        StoryText{
            .buttonCaption = u" Sandokan",
            .copyText = u"- Sandokan, - gli chiese: - Siamo dentro il Gange? - Non ancora, Yanez: la foce è dietro quella nebbia.",
            .printVersion = u"         - Sandokan, - gli chiese: - Siamo dentro il Gange?\r"
                            u"            - Non ancora, Yanez: la foce è dietro quella nebbia.",
        },
        // 2
        StoryText{
            .buttonCaption = u"Yanez",
            .copyText = u"- Non amo alcun curioso a bordo del mio praho, - disse Yanez a un marinaio che lo spiava. - Torna a prua e tieni bene gli occhi sul mare: stanotte le navi inglesi incrociano presso la costa.",
            .printVersion = u"         - Non amo alcun curioso a bordo del mio praho, - disse Yanez a un marinaio che\r"
                            u"            lo spiava. - Torna a prua e tieni bene gli occhi sul mare: stanotte le navi inglesi incrociano presso la costa.",
        },
        // 3
        StoryText{
            .buttonCaption = u"Suyodhana",
            .copyText = u"- Sí, - disse Yanez, dopo un momento di silenzio, - Suyodhana ci aspetta nella jungla coi suoi Thugs. Ma questa volta lo prenderemo, te lo giuro: non lo lascerò fuggire.",
            .printVersion = u"         - Sí, - disse Yanez, dopo un momento di silenzio, - Suyodhana\r"
                            u"           ci aspetta nella jungla coi suoi Thugs. Ma questa volta\r"
                            u"            lo prenderemo, te lo giuro: non lo lascerò fuggire.",
        },
        // 4
        StoryText{
            .buttonCaption = u"Calcutta",
            .copyText = u"- Quando giungeremo a Calcutta, tu che l'hai vista, mi farai da guida, - disse Sandokan. - Volentieri, ma il porto è pieno di soldati inglesi: dovremo essere cauti.",
            .printVersion = u"         - Quando giungeremo a Calcutta, tu che l'hai vista, mi\r"
                            u"            farai da guida, - disse Sandokan. - Volentieri, ma il\r"
                            u"            porto è pieno di soldati inglesi: dovremo essere cauti.",
        },
        // 5
        StoryText{
            .buttonCaption = u"Tremal-Naik",
            .copyText = u"- Sono impaziente di rivedere Tremal-Naik. Povero amico! I Thugs gli hanno rapito la figlia e non ha pace. - Lo aiuteremo, - rispose Yanez. - In verità, con le nostre tigri la libereremo presto.",
            .printVersion = u"         - Sono impaziente di rivedere Tremal-Naik. Povero amico! I Thugs\r"
                            u"           gli hanno rapito la figlia e non ha pace. - Lo aiuteremo, - rispose\r"
                            u"            Yanez. - In verità, con le nostre tigri la libereremo presto.",
        },
        // 6
        StoryText{
            .buttonCaption = u"India",
            .copyText = u"- Sí, - disse Sandokan, mentre un lampo di collera gli brillava negli occhi, - andremo fin dentro le paludi delle Sunderbunds e scoveremo quei settari. Nessun covo li salverebbe dalle tigri di Mompracem. Prepara le armi, Yanez: si parte!",
            .printVersion = u"         - Sí, - disse Sandokan, mentre un lampo di collera gli\r"
                            u"            brillava negli occhi, - andremo fin dentro le paludi delle\r"
                            u"           Sunderbunds e scoveremo quei settari. Nessun covo li salverebbe\r"
                            u"           dalle tigri di Mompracem. Prepara le armi, Yanez: si parte!",
        },
        // 7
        StoryText{
            .buttonCaption = u"Diamond-Harbour",
            .copyText = u"Un canotto montato da cinque uomini era stato calato in acqua davanti a Diamond-Harbour e ora scivolava in silenzio lungo la riva, fra le canne alte. Yanez, seduto a poppa, teneva la carabina sulle ginocchia e fissava l'oscurità della boscaglia. A un tratto un ramo si spezzò sulla sponda: i rematori si fermarono, trattenendo il fiato.",
            .printVersion = u"         Un canotto montato da cinque uomini era stato calato in acqua\r"
                            u"           davanti a Diamond-Harbour e ora scivolava in silenzio lungo la riva,\r"
                            u"           fra le canne alte. Yanez, seduto a poppa, teneva la carabina sulle\r"
                            u"            ginocchia e fissava l'oscurità della boscaglia. A un tratto un ramo\r"
                            u"            si spezzò sulla sponda: i rematori si fermarono, trattenendo il fiato.",
        },
        // 8
        StoryText{
            .buttonCaption = u"Il timoniere",
            .copyText = u"Il timoniere, un bel tipo di dayaco, alto e muscoloso, teneva la barra con mano sicura e non perdeva d'occhio la corrente. - Attenti ai banchi di sabbia, - disse piano. - Qui l'acqua inganna tutti. - Mezz'ora dopo la barca era già entrata in un canale stretto e scuro.",
            .printVersion = u"         Il timoniere, un bel tipo di dayaco, alto e muscoloso, teneva la\r"
                            u"            barra con mano sicura e non perdeva d'occhio la corrente. - Attenti\r"
                            u"            ai banchi di sabbia, - disse piano. - Qui l'acqua inganna tutti. -\r"
                            u"            Mezz 'ora dopo la barca era già entrata in un canale stretto e scuro.",
            .fileVersion = u"Il timoniere, un bel tipo di dayaco, alto e muscoloso, teneva la barra con mano sicura e non perdeva d'occhio la corrente. - Attenti ai banchi di sabbia, - disse piano. - Qui l'acqua inganna tutti. - Mezz 'ora dopo la barca era già entrata in un canale stretto e scuro.",
        },
        // 9
        StoryText{
            .buttonCaption = u"Il  Gange",
            .copyText = u"Aironi giganti, le grandi cicogne nere, ibis brune e garzette bianche popolavano le rive, immobili fra le canne. Quando il canotto si avvicinava, gli uccelli si alzavano in volo con grida rauche, e sopra l'acqua passavano stormi di anatre braminiche che si allontanavano verso le isole basse della foce. Il sole calava rosso dietro la jungla, l'aria era calda e soffocante, e sul Gange non si udiva altro rumore che il tonfo regolare dei remi.",
            .printVersion = u"         Aironi giganti, le grandi cicogne nere, ibis brune e garzette bianche\r"
                            u"             popolavano le rive, immobili fra le canne. Quando il canotto si\r"
                            u"             avvicinava, gli uccelli si alzavano in volo con grida rauche, e\r"
                            u"             sopra l'acqua passavano stormi di anatre braminiche, di marangoni e\r"
                            u"             di folaghe che si allontanavano verso le isole basse della foce. Il\r"
                            u"             sole calava rosso dietro la jungla, l'aria era calda e soffocante, e\r"
                            u"            sul Gange non si udiva altro rumore che il tonfo regolare dei remi.",
            .fileVersion = u"Aironi giganti, le grandi cicogne nere, ibis brune e garzette bianche popolavano le rive, immobili fra le canne. Quando il canotto si avvicinava, gli uccelli si alzavano in volo con grida rauche, e sopra l'acqua passavano stormi di anatre braminiche, di marangoni e di folaghe che si allontanavano verso le isole basse della foce. Il sole calava rosso dietro la jungla, l'aria era calda e soffocante, e sul Gange non si udiva altro rumore che il tonfo regolare dei remi.",
        },
        // 10
        StoryText{
            .buttonCaption = u"I Thugs",
            .copyText = u"Yanez stava appunto osservando uno di quei miserabili, nascosto fra i cespugli, quando l'uomo balzò fuori con un laccio di seta in pugno. Il portoghese lo evitò con un salto e lo gettò a terra. - Un Thug! - gridò Tremal-Naik, accorrendo. - Legalo bene!",
            .printVersion = u"         Yanez stava appunto osservando uno di quei miserabili, nascosto\r"
                            u"            fra i cespugli, quando l'uomo balzò fuori con un laccio di\r"
                            u"            seta in pugno. Il portoghese lo evitò con un salto e lo gettò a\r"
                            u"            terra. - Un Thug! - gridò Tremal-Naik, accorrendo. - Legalo bene!",
        },
    };
    // clang-format on
    return stories;
}

} // namespace catalogue
