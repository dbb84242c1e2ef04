// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the windows' controls, beyond Qt's own
// interfaces: labels are read without letter spacing and announced labels
// are alerts; a designed window lists only the controls a sighted child can
// see, leaving out hidden ones and those wholly covered by another control.
#pragma once

namespace toolkit {

// Installs the interfaces once; later calls do nothing.
void installAccessibility();

} // namespace toolkit
