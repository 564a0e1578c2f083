/*
 * Stacks two wrapping plain-text labels, question above answer, so markup shows as typed;
 * awakeFromNib() runs once both exist.
 */
#include "profile/FaqTableViewCell.h"

#include <QLabel>
#include <QVBoxLayout>

FaqTableViewCell::FaqTableViewCell(QWidget* parent)
    : BaseTableViewCell(parent)
{
    auto* column = new QVBoxLayout(this);
    questionLabel = new QLabel(this);
    answerLabel = new QLabel(this);
    for (QLabel* label : { questionLabel.data(), answerLabel.data() }) {
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        column->addWidget(label);
    }
    awakeFromNib();
}
