#pragma once

#include "platform/uikit/AlertAction.h"
#include "platform/uikit/ViewController.h"

class QAbstractButton;
class QLabel;

// A system-style alert: a card with a title, a message and its actions, shown
// over the dimmed window (present it from any screen). An alert closes only
// through one of its actions; an action sheet sits at the bottom with its cancel
// action apart, and a tap on the dimmed area runs the cancel action.
class AlertController : public ViewController {
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };

    explicit AlertController(const QString& title = {}, const QString& message = {},
        Style style = Style::Alert, QWidget* parent = nullptr);

    Style preferredStyle() const { return kind; }
    QString message() const { return text; }
    void addAction(const AlertAction& action);
    QList<AlertAction> actions() const { return list; }

    // The button of actions()[index] once the alert is loaded; nullptr otherwise.
    QAbstractButton* buttonForAction(int index) const;
    // What a tap on the action does: dismiss, then run its handler.
    void triggerAction(int index);

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QAbstractButton* makeButton(int index);

    Style kind;
    QString text;
    QList<AlertAction> list;
    QList<QAbstractButton*> buttons;
    QWidget* card = nullptr;
    QWidget* cancelCard = nullptr;
    bool triggered = false;
};
