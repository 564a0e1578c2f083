#pragma once

#include <QObject>
#include <QPointer>

class QLabel;

// Makes any label with a negative tag align its text to the reading side at every
// layout pass; labels with a tag of 0 or more keep their alignment. The app-wide
// alignment rule leaves these labels alone.
class MirroringLabel : public QObject {
    Q_OBJECT
public:
    explicit MirroringLabel(QLabel* label);

    static bool isMirroring(const QLabel* label);
    void layoutSubviews();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QLabel> label;
};
