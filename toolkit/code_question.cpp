// SPDX-License-Identifier: GPL-3.0-or-later

#include "toolkit/code_question.h"

#include <QInputDialog>
#include <QLineEdit>

#include <utility>

using namespace Qt::StringLiterals;

namespace toolkit {

namespace {

// One responder for the whole program, held in a function-local static; it is empty until
// setCodeResponder sets one.
CodeResponder &responder()
{
    static CodeResponder current;
    return current;
}

} // namespace

std::optional<QString> askCode(QWidget *parent, const QString &question)
{
    // An empty std::function tests false, which is how passing nullptr brings the box back.
    if (responder())
        return responder()(question);
    QInputDialog box(parent);
    box.setObjectName(u"codice"_s);
    // The box takes its parent window's title; with no parent it has none.
    box.setWindowTitle(parent ? parent->window()->windowTitle() : QString());
    box.setLabelText(question);
    box.setTextEchoMode(QLineEdit::Password);
    box.setOkButtonText(u"OK"_s);
    box.setCancelButtonText(u"Annulla"_s);
    // Any ending other than acceptance gives nothing. An accepted empty entry gives an empty
    // string, not nothing.
    if (box.exec() != QDialog::Accepted)
        return std::nullopt;
    return box.textValue();
}

CodeResponder setCodeResponder(CodeResponder newResponder)
{
    // The old responder is returned so a test can put it back when it is done.
    return std::exchange(responder(), std::move(newResponder));
}

} // namespace toolkit
