/*
 * Puts a check box beside a wrapped rich-text header and turns a click on that header into
 * termsTapped(). The header text is set from a dispatched block, and headerHtml() marks the linked
 * phrase in it.
 */
#include "tourism/TermsView.h"

#include "platform/Dispatch.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/KVXCheckBox.h"
#include "ui/Localization.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

TermsView::TermsView(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    contentView = new QWidget(this);
    outer->addWidget(contentView);
    auto* row = new QHBoxLayout(contentView);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(10);
    termsRadioBox = new KVXCheckBox(contentView);
    termsRadioBox->setObjectName(QStringLiteral("termsRadioBox"));
    termsRadioBox->setFixedSize(24, 24);
    termsRadioBox->delegate = this;
    termsRadioBox->setBoxType(KVXCheckBox::BoxType::square);
    termsLabel = new QLabel(contentView);
    termsLabel->setObjectName(QStringLiteral("termsLabel"));
    termsLabel->setWordWrap(true);
    termsLabel->setTextFormat(Qt::RichText);
    termsLabel->installEventFilter(this);
    row->addWidget(termsRadioBox, 0, Qt::AlignVCenter);
    row->addWidget(termsLabel, 1);
    // The block holds a guarded pointer, which turns null if the label is deleted before the block
    // runs.
    QPointer<QLabel> label = termsLabel;
    Dispatch::main(
        [label] {
            if (label)
                label->setText(headerHtml(L(QStringLiteral("tour_guide_terms_header")),
                    L(QStringLiteral("Terms and Conditions"))));
        },
        this);
}

QString TermsView::headerHtml(const QString& header, const QString& phrase)
{
    // indexOf() finds an empty phrase at 0, so that case is sent to the plain, escaped header as a
    // missing phrase is.
    const qsizetype at = phrase.isEmpty() ? -1 : header.indexOf(phrase);
    if (at < 0)
        return header.toHtmlEscaped();
    const QFont font = AppFont::font(AppFont::Weight::medium, 20);
    return header.left(at).toHtmlEscaped()
        + QStringLiteral("<span style=\"color:%1; text-decoration: underline; font-family:'%2';"
                         " font-size:20px; font-weight:500;\">%3</span>")
              .arg(AppColors::main().name(), font.family(), phrase.toHtmlEscaped())
        + header.mid(at + phrase.size()).toHtmlEscaped();
}

bool TermsView::eventFilter(QObject* watched, QEvent* event)
{
    // A release anywhere on the label counts, not just one on the underlined phrase.
    if (watched == termsLabel && event->type() == QEvent::MouseButtonRelease) {
        Q_EMIT termsTapped();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
