#pragma once

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <functional>

// The titled white card that trip screens stack in their column: a clear outer
// view, a rounded content view, the title on top and the card's own rows below.
class TripSectionCard : public QWidget {
    Q_OBJECT
public:
    explicit TripSectionCard(const QString& titleKey, QWidget* parent = nullptr);

    QWidget* contentView = nullptr;
    QLabel* titleLabel = nullptr;

protected:
    // Where the card puts its rows, under the title.
    QVBoxLayout* body = nullptr;
    // A label that runs tapped when it is clicked.
    QLabel* tappableLabel(const QString& textKey, std::function<void()> tapped);
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The content view's fill; white unless a card says otherwise.
    void setContentBackground(const QColor& colour);

private:
    QHash<QObject*, std::function<void()>> taps;
};
