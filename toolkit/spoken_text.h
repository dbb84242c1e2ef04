// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace toolkit {

// A caption as a screen reader should read it: letters spaced out one by one
// are joined into their words (" A T T E N Z I O N E " becomes
// "ATTENZIONE", "R i c o p i a  i l   t e s t o" becomes "Ricopia il
// testo"), and runs of spaces count as one.
QString spokenText(const QString &caption);

} // namespace toolkit
