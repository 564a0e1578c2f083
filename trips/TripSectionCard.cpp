/*
 * Builds the card's fixed frame once, in the constructor, and leaves the rows to subclasses, which
 * add them to body. Clickable rows are plain labels: tappableLabel stores a callback in taps under
 * the label's address and makes the card the label's event filter, and eventFilter looks the
 * callback up when the mouse button is released. The title and the rows share contentView as their
 * parent, so they sit on the rounded fill and not on the clear margin around it.
 */
#include "trips/TripSectionCard.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QEvent>
#include <QMouseEvent>

TripSectionCard::TripSectionCard(const QString& titleKey, QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 6, 16, 6);
    contentView = new QWidget(this);
    contentView->setObjectName(QStringLiteral("contentView"));
    contentView->setAttribute(Qt::WA_StyledBackground, true);
    outer->addWidget(contentView);
    setContentBackground(Qt::white);

    body = new QVBoxLayout(contentView);
    body->setContentsMargins(14, 12, 14, 12);
    body->setSpacing(8);
    titleLabel = new QLabel(titleKey.isEmpty() ? QString() : L(titleKey), contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 18));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    titleLabel->setWordWrap(true);
    body->addWidget(titleLabel);
}

void TripSectionCard::setContentBackground(const QColor& colour)
{
    // The #contentView selector keeps the fill off the labels inside. Alpha 0 is handled apart
    // because name() gives only #rrggbb, so Qt::transparent would come out as solid #000000.
    contentView->setStyleSheet(
        QStringLiteral("#contentView { background: %1; border-radius: 12px; }")
            .arg(colour.alpha() == 0 ? QStringLiteral("transparent") : colour.name()));
}

QLabel* TripSectionCard::tappableLabel(const QString& textKey, std::function<void()> tapped)
{
    auto* label = new QLabel(L(textKey), contentView);
    label->setFont(AppFont::font(AppFont::Weight::regular, 18));
    label->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    // The label is not placed in a layout here; the caller adds the returned label where it
    // belongs.
    taps.insert(label, std::move(tapped));
    return label;
}

bool TripSectionCard::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) {
            // A label with an empty callback is passed over, and its release goes on as an
            // ordinary event. After a callback has run, true stops the label from handling the
            // release as well.
            if (const auto it = taps.constFind(watched); it != taps.constEnd() && *it) {
                (*it)();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}
