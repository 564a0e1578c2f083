#pragma once

#include "ui/Toast.h"

#include <QWidget>

class QLabel;

// One banner on screen: the dimmed area filling its window and the rounded card
// placed at the top, the bottom or the centre. A press on the dimmed area (not on
// the card) emits dimmedAreaTapped.
class MessageBannerView : public QWidget {
    Q_OBJECT
public:
    static constexpr int cornerRadius = 10;
    static constexpr int titleFontSize = 15;

    MessageBannerView(ToastTheme theme, const QString& title, const QString& body,
        ToastPosition position, QWidget* parent = nullptr);

    ToastTheme theme() const { return kind; }
    ToastPosition position() const { return place; }
    QString title() const;
    QString body() const;
    QWidget* card() const { return cardView; }
    QLabel* titleLabel() const { return titleText; }
    QLabel* bodyLabel() const { return bodyText; }

    // Background and foreground of a theme.
    static QColor themeColor(ToastTheme theme);

Q_SIGNALS:
    void dimmedAreaTapped();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeCard();

    ToastTheme kind;
    ToastPosition place;
    QWidget* cardView = nullptr;
    QLabel* iconLabel = nullptr;
    QLabel* titleText = nullptr;
    QLabel* bodyText = nullptr;
};
