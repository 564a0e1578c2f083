/*
 * Lays out a centred column holding a spinner, a wrapped line of text and a cancel button that
 * stays hidden. The constructor does all the work: it creates the children with this row as their
 * parent, so they are destroyed with it, and hands the spinner's start to the main dispatcher.
 */
#include "rides/SearchDriverTableViewCell.h"

#include "platform/Dispatch.h"
#include "ui/ActivityIndicatorView.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"
#include "ui/ViewStyle.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SearchDriverTableViewCell::SearchDriverTableViewCell(QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    activityIndicator = new ActivityIndicatorView(AppColors::main(), this);
    searchForCaptainLabel = new QLabel(L(QStringLiteral("Searching For Captain")), this);
    searchForCaptainLabel->setAlignment(Qt::AlignCenter);
    searchForCaptainLabel->setWordWrap(true);
    searchForCaptainLabel->setFont(AppFont::font(AppFont::Weight::semiBold, 16));
    cancelButton = new QPushButton(L(QStringLiteral("Cancel-trip")), this);
    cancelButton->setMinimumHeight(44);
    // Read once, at construction: right-to-left gives padding-right, otherwise padding-left. A
    // later change of layout direction does not reach this style sheet.
    const bool rtl = QGuiApplication::layoutDirection() == Qt::RightToLeft;
    cancelButton->setStyleSheet(QStringLiteral("QPushButton { background: white; color: %1; "
                                               "border-radius: 22px; padding-%2: 20px; }")
                                    .arg(AppColors::negative().name(),
                                        rtl ? QStringLiteral("right") : QStringLiteral("left")));
    ViewStyle::of(cancelButton)->addCardShadow();
    // Nothing could cancel from here: a visible button would do nothing.
    cancelButton->hide();
    // The spinner and its line stay together in the middle of the full-height row.
    column->addStretch(1);
    column->addWidget(activityIndicator, 0, Qt::AlignHCenter);
    column->addWidget(searchForCaptainLabel);
    // A hidden widget takes no room in a box layout, so the button does not push the spinner and
    // label off centre.
    column->addWidget(cancelButton);
    column->addStretch(1);
    // The guarded pointer turns null if the spinner is destroyed before the block runs.
    QPointer<ActivityIndicatorView> spinner(activityIndicator);
    Dispatch::main(
        [spinner] {
            if (spinner)
                spinner->startAnimating();
        },
        this);
    connect(cancelButton, &QPushButton::clicked, this, &SearchDriverTableViewCell::cancelTrip);
}

void SearchDriverTableViewCell::cancelTrip() { }
