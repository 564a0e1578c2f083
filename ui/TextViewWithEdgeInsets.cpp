/*
 * A text edit whose rounded background and inner spacing come from one style sheet. The
 * constructor, setColor and each resize all go through applyLook, which is static and takes the
 * view as an argument so that a class outside this hierarchy can use it too.
 */
#include "ui/TextViewWithEdgeInsets.h"

#include "ui/AppColors.h"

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

// Each arg call fills the lowest marker left, so the calls follow the numbers and not the places
// in the sheet: %3 to %6 are the padding in CSS order (top, right, bottom, left), and the outline
// colour comes last as %7.
void TextViewWithEdgeInsets::applyLook(QTextEdit* view, const QColor& colour)
{
    view->setFrameShape(QFrame::NoFrame);
    // A thin outline keeps the field visible where it is as white as the card under it.
    const QString sheet = QStringLiteral("QTextEdit { background-color: %1; border-radius: %2px; "
                                         "border: 1px solid %7; "
                                         "padding: %3px %4px %5px %6px; }")
                              .arg(colour.name(QColor::HexArgb))
                              .arg(cornerRadius)
                              .arg(insetTop)
                              .arg(insetRight)
                              .arg(insetBottom)
                              .arg(insetLeft)
                              .arg(AppColors::slate().name());
    // Setting a style sheet makes Qt restyle the widget, and this runs on every resize, so an
    // unchanged sheet is not set again.
    if (view->styleSheet() != sheet)
        view->setStyleSheet(sheet);
    // The document's default margin of 4 would add to the padding and turn the top inset of 18
    // into 22.
    view->document()->setDocumentMargin(0);
}

void TextViewWithEdgeInsets::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    applyLook(this, background);
}
