#include "message_box.h"

#include <QGuiApplication>
#include <QMessageBox>

namespace toolkit {
namespace {
MessageResponder &responder()
{
    static MessageResponder current;
    return current;
}
} // namespace

void showMessage(QWidget *parent, const QString &text)
{
    if (responder()) {
        responder()(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void setMessageResponder(MessageResponder newResponder)
{
    responder() = std::move(newResponder);
}

} // namespace toolkit
