// SPDX-License-Identifier: GPL-3.0-or-later
// DictationCorrectionView ("correzione"): the child's dictation as the
// teacher corrects it, shown once the child has finished.
//
//   testo   the marked text (marked_text.h) in the view's font, on white
//           as on paper; it scrolls up and down when longer than the box
//           and never sideways: its lines break at the box's width
//   errori  the line under it: "3 errori: 2 doppie, 1 accento"
#pragma once

#include "exercise/core/dictation_correction.h"

#include <QWidget>

class QLabel;
class QScrollArea;

namespace exercise {

class MarkedTextCanvas;

class DictationCorrectionView : public QWidget {
    Q_OBJECT

public:
    explicit DictationCorrectionView(QWidget *parent = nullptr);

    void showCorrection(const DictationCorrection &correction);

private:
    QScrollArea *scroll;
    MarkedTextCanvas *testo;
    QLabel *errori;
};

} // namespace exercise
