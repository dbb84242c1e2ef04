// A label of the windows: no border, wraps its caption within its width.
// A screen reader reads its caption without letter spacing ("F I N E " is
// read "FINE"); an announced label is an alert, told when it appears.
#pragma once

#include <QLabel>

namespace toolkit {

class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(const QString &caption, QWidget *parent = nullptr);

    bool isAnnounced() const { return announced; }
    void setAnnounced(bool on) { announced = on; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool announced = false;
};

} // namespace toolkit
