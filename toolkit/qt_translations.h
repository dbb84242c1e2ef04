// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts (the text boxes' context menus, standard buttons) in
// Italian, from the translations installed with Qt (Debian's
// qt6-translations-l10n), whatever the language of the system.
#pragma once

namespace toolkit {

// Installs Qt's Italian translations into the running application; false,
// leaving Qt's English texts, when they are not installed.
bool installItalianQtTranslations();

} // namespace toolkit
