/*
 * Builds a title above a read-only line edit and turns a left press on that field into a call to
 * the delegate. The host sets dropDownType and items and then calls configureTitle() and
 * updateSelectedText(), because assigning the public fields changes nothing on screen. Mouse
 * events on the field pass through eventFilter(), which reports the press by way of
 * textFieldShouldBeginEditing() and keeps it from the line edit.
 */
#include "ui/DropDownView.h"

#include "platform/uikit/ImageAssets.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/DropDownViewDelegate.h"
#include "ui/Localization.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

DropDownView::DropDownView(QWidget* parent)
    : QWidget(parent)
{
    contentView = new QWidget(this);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(contentView);
    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    titleLabel = new QLabel(contentView);
    titleLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
    QPalette title = titleLabel->palette();
    title.setColor(QPalette::WindowText, AppColors::header());
    titleLabel->setPalette(title);
    dropDownTextField = new QLineEdit(contentView);
    dropDownTextField->setObjectName(QStringLiteral("dropDownTextField"));
    dropDownTextField->setFixedHeight(52);
    dropDownTextField->setReadOnly(true);
    // Read-only alone would still let the field take focus and open a context menu, so both are
    // turned off as well.
    dropDownTextField->setFocusPolicy(Qt::NoFocus);
    dropDownTextField->setContextMenuPolicy(Qt::NoContextMenu);
    dropDownTextField->setCursor(Qt::PointingHandCursor);
    dropDownTextField->setFont(AppFont::font(AppFont::Weight::medium, 20));
    QPalette field = dropDownTextField->palette();
    field.setColor(QPalette::PlaceholderText, AppColors::fromHex(QStringLiteral("#94A3B8")));
    field.setColor(QPalette::Text, AppColors::header());
    dropDownTextField->setPalette(field);
    dropDownTextField->setStyleSheet(
        QStringLiteral("#dropDownTextField { background: white; border: none; border-radius: 14px; "
                       "padding: 0px 16px; }"));
    // The arrow sits at the end of the reading direction.
    const QIcon arrow = ImageAssets::icon(QStringLiteral("down-arrow"));
    if (!arrow.isNull())
        dropDownTextField->addAction(arrow, QLineEdit::TrailingPosition);
    column->addWidget(titleLabel);
    column->addWidget(dropDownTextField);
    dropDownTextField->installEventFilter(this);
}

void DropDownView::configureTitle()
{
    const QString text = dropDownType ? L(DropDownTypes::rawValue(*dropDownType)) : QString();
    titleLabel->setText(text);
    dropDownTextField->setPlaceholderText(text);
}

void DropDownView::updateSelectedText()
{
    QStringList names;
    // Unset items count as an empty list, which clears the text and lets the placeholder show
    // again. Names "A", none and "C" give "A,,C".
    for (const std::shared_ptr<NameModel>& item : items.value_or(NameModels()))
        names.append(item ? item->name.value_or(QString()) : QString());
    dropDownTextField->setText(names.join(QLatin1Char(',')));
}

bool DropDownView::textFieldShouldBeginEditing()
{
    // The delegate is held as a plain QObject, so the interface is found by a cross-cast; an
    // unset, destroyed or unrelated object gives null and the tap is dropped.
    if (auto* d = dynamic_cast<DropDownViewDelegate*>(delegate.data()))
        d->dropDownViewDidTap(dropDownType);
    return false;
}

bool DropDownView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != dropDownTextField)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            textFieldShouldBeginEditing();
        // Other buttons are swallowed too, so the line edit never starts placing a cursor or
        // selecting text.
        return true;
    case QEvent::MouseButtonRelease:
    // Qt sends a double click in place of the second press, so two quick taps report once.
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}
