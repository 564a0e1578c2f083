#pragma once

#include "platform/uikit/ViewController.h"

#include <QPointer>
#include <QStringList>

class QLabel;
class QPushButton;

// The share sheet: a card at the bottom of the dimmed window showing the shared text,
// with a copy action (to the general pasteboard) and a close action. Present it over
// the full screen; a tap on the dimmed area closes it too.
class ActivityViewController : public ViewController {
    Q_OBJECT
public:
    explicit ActivityViewController(const QStringList& activityItems, QWidget* parent = nullptr);

    QStringList activityItems() const { return items; }
    // The action titles, set by the app in its language before the view loads.
    QString copyTitle = QStringLiteral("Copy");
    QString closeTitle = QStringLiteral("Close");

    QPointer<QLabel> textLabel;
    QPointer<QPushButton> copyButton;
    QPointer<QPushButton> closeButton;

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QStringList items;
    QPointer<QWidget> card;
};
