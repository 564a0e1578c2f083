/*
 * Lays out one wrapping answer label on a tinted background.
 */
#include "profile/AnswerTableViewCell.h"

#include "ui/AppFont.h"

#include <QLabel>
#include <QVBoxLayout>

AnswerTableViewCell::AnswerTableViewCell(QWidget* parent)
    : QWidget(parent)
{
    // A QWidget subclass needs this attribute for its style sheet background to be painted.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("answerCell"));
    // The id selector keeps the tint on the cell itself, off its child label.
    setStyleSheet(QStringLiteral("#answerCell { background: #F5F8FB; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 10, 16, 14);
    textLabel = new QLabel(this);
    textLabel->setTextFormat(Qt::PlainText);
    textLabel->setWordWrap(true);
    textLabel->setFont(AppFont::font(AppFont::Weight::regular, 15));
    textLabel->setStyleSheet(QStringLiteral("color: #4B5563;"));
    column->addWidget(textLabel);
}
