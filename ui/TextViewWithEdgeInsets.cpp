#include "ui/TextViewWithEdgeInsets.h"

TextViewWithEdgeInsets::TextViewWithEdgeInsets(QWidget* parent)
    : QTextEdit(parent)
{
    applyLook(this, background);
}

void TextViewWithEdgeInsets::setColor(const QColor& colour)
{
    background = colour;
    applyLook(this, background);
}

void TextViewWithEdgeInsets::applyLook(QTextEdit* view, const QColor& colour)
{
    view->setFrameShape(QFrame::NoFrame);
    const QString sheet = QStringLiteral("QTextEdit { background-color: %1; border-radius: %2px; "
                                         "padding: %3px %4px %5px %6px; }")
                              .arg(colour.name(QColor::HexArgb))
                              .arg(cornerRadius)
                              .arg(insetTop)
                              .arg(insetRight)
                              .arg(insetBottom)
                              .arg(insetLeft);
    if (view->styleSheet() != sheet)
        view->setStyleSheet(sheet);
    view->document()->setDocumentMargin(0);
}

void TextViewWithEdgeInsets::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    applyLook(this, background);
}
