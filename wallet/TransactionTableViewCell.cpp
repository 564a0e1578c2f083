/*
 * Lays out one wallet row and fills it from a transaction. The constructor builds two lines of
 * labels above a one-pixel host for the separator; configure() sets the texts and the colour and
 * can be called again on the same cell. The separator itself waits for resizeEvent(), since its
 * width is known only once the row is laid out.
 */
#include "wallet/TransactionTableViewCell.h"

#include "platform/uikit/ViewTag.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/DashedLineView.h"
#include "ui/Localization.h"
#include "wallet/WalletText.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

TransactionTableViewCell::TransactionTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(20, 12, 20, 0);
    column->setSpacing(8);
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(4);
    reasonLabel = new QLabel(this);
    reasonLabel->setFont(AppFont::font(AppFont::Weight::medium, 16));
    reasonLabel->setWordWrap(true);
    transactionTypeLabel = new QLabel(this);
    transactionTypeLabel->setFont(AppFont::font(AppFont::Weight::regular, 13));
    transactionTypeLabel->setStyleSheet(QStringLiteral("color: #6B7280;"));
    amountLabel = new QLabel(this);
    amountLabel->setFont(AppFont::font(AppFont::Weight::bold, 16));
    amountLabel->setAlignment(Qt::AlignVCenter | Qt::AlignTrailing);
    setViewTag(amountLabel, 1); // keeps its trailing alignment
    dateTimeLabel = new QLabel(this);
    dateTimeLabel->setFont(AppFont::font(AppFont::Weight::regular, 12));
    dateTimeLabel->setStyleSheet(QStringLiteral("color: #6B7280;"));
    dateTimeLabel->setAlignment(Qt::AlignVCenter | Qt::AlignTrailing);
    setViewTag(dateTimeLabel, 1);
    grid->addWidget(reasonLabel, 0, 0);
    grid->addWidget(amountLabel, 0, 1);
    grid->addWidget(transactionTypeLabel, 1, 0);
    grid->addWidget(dateTimeLabel, 1, 1);
    // The reason column takes the spare width, so a long reason has room to wrap while the amount
    // and date columns stay narrow.
    grid->setColumnStretch(0, 1);
    column->addLayout(grid);
    lineHost = new QWidget(this);
    lineHost->setFixedHeight(1);
    column->addWidget(lineHost);
    awakeFromNib();
}

void TransactionTableViewCell::resizeEvent(QResizeEvent* event)
{
    BaseTableViewCell::resizeEvent(event);
    // The dashed line is drawn once over the bounds it is made with, so it is made
    // (again) when the row has its width.
    if (lineHost->width() <= 0 || (dashedLine && dashedLine->width() == lineHost->width()))
        return;
    delete dashedLine.data();
    dashedLine = new DashedLineView(QRect(0, 0, lineHost->width(), 1), lineHost);
    // Qt keeps a child added to an already visible parent hidden until it is shown.
    dashedLine->show();
}

void TransactionTableViewCell::configure(const Transaction& transaction, const QTimeZone& localZone)
{
    reasonLabel->setText(transaction.reason.value_or(QString()));
    amountLabel->setText(
        WalletText::amount(QStringLiteral("%0.2f_SAR"), transaction.amount.value_or(0)));
    // One flag picks both the colour and the wording, so the two cannot disagree. The asset names
    // are looked up exactly as spelled here; one that is not found gives white.
    const bool deducted = transaction.isDeduction();
    const QColor colour = AppColors::asset(
        deducted ? QStringLiteral("negativeColor") : QStringLiteral("postiveColor"))
                              .value_or(QColor(Qt::white));
    amountLabel->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
    transactionTypeLabel->setText(
        L(deducted ? QStringLiteral("deduct_balance") : QStringLiteral("add_balance")));
    if (transaction.transactionDate) {
        dateTimeLabel->setText(dateText(*transaction.transactionDate,
            QApplication::layoutDirection() == Qt::RightToLeft, localZone));
    }
}

QString TransactionTableViewCell::dateText(
    const QString& serverDate, bool rightToLeft, const QTimeZone& localZone)
{
    // The fraction has to go because the pattern below ends at the seconds.
    const qsizetype dot = serverDate.indexOf(u'.');
    const QString cut = dot < 0 ? serverDate : serverDate.left(dot);
    const QLocale locale(rightToLeft ? QStringLiteral("ar_EG") : QStringLiteral("en_US"));
    // The server writes Latin digits whatever the display language.
    QDateTime date = QLocale::c().toDateTime(cut, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    // A text that does not fit the pattern, such as one with a "Z" after the seconds, is shown as
    // it was cut.
    if (!date.isValid())
        return cut;
    // The parsed figures count as local time. This relabels them as UTC without changing them, and
    // the conversion below then moves them: 21:30 on the 5th, shown in a zone three hours ahead of
    // UTC, becomes 12:30 AM on the 6th.
    date.setTimeZone(QTimeZone::utc());
    return locale.toString(date.toTimeZone(localZone), QStringLiteral("dd-MM-yyyy , hh:mm AP"));
}
