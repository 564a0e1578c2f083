/*
 * Makes the widgets that the account screens are assembled from, so that fonts, colours and
 * spacing are set in one place. A screen normally calls formColumn() first, then creates labels,
 * fields and buttons and adds them to the returned column. The label makers all go through one
 * private helper and differ in weight, size and colour. Nothing is kept here between calls; the Qt
 * parent passed in owns what is made.
 */
#include "auth/AuthViews.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomButton.h"
#include "ui/CustomTextFieldView.h"
#include "ui/TextAttributes.h"
#include "ui/TextExtensions.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

namespace AuthViews {

// A plain QWidget does not fill itself from its palette unless autoFillBackground is on, so both
// settings are needed. Child widgets inherit the palette colour too, unless they set their own.
void paintBackground(QWidget* root, const QColor& colour)
{
    root->setAutoFillBackground(true);
    QPalette palette = root->palette();
    palette.setColor(QPalette::Window, colour);
    root->setPalette(palette);
}

// Root must not have a layout yet, because Qt refuses a second one. Widgets may be created with
// root as parent: adding them to the returned column moves them under the scrolled content.
QVBoxLayout* formColumn(QWidget* root, const QString& objectName)
{
    auto* outer = new QVBoxLayout(root);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(root);
    scroll->setObjectName(objectName);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the content follow the width of the area, so labels wrap instead of running off the
    // side, where no scroll bar would reach them.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Phone forms scroll without an indicator taking room.
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget(scroll);
    content->setAutoFillBackground(false);
    scroll->setWidget(content);
    outer->addWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(20, 24, 20, 24);
    column->setSpacing(8);
    return column;
}

namespace {

QLabel* label(const QString& objectName, QWidget* parent, AppFont::Weight weight, qreal size,
    const QColor& colour)
{
    auto* made = new QLabel(parent);
    made->setObjectName(objectName);
    made->setWordWrap(true);
    made->setFont(AppFont::font(weight, size));
    QPalette palette = made->palette();
    palette.setColor(QPalette::WindowText, colour);
    made->setPalette(palette);
    return made;
}

} // namespace

QLabel* titleLabel(const QString& objectName, QWidget* parent)
{
    return label(objectName, parent, AppFont::Weight::bold, 26, AppColors::navy());
}

QLabel* subtitleLabel(const QString& objectName, QWidget* parent)
{
    return label(objectName, parent, AppFont::Weight::regular, 15, AppColors::secondaryText());
}

QLabel* fieldHeader(const QString& objectName, QWidget* parent)
{
    // As the phone field's own title.
    QLabel* made = label(objectName, parent, AppFont::Weight::medium, 16, AppColors::header());
    // With the column spacing of 8 from formColumn(), the header's text sits 8 + 8 = 16 below the
    // previous field but only 8 above its own, so it reads as belonging to the latter.
    made->setContentsMargins(0, 8, 0, 0);
    return made;
}

void setLinkText(QLabel* label, const QString& text, const QString& highlight, qreal size)
{
    // With nothing to highlight, the text is shown literally. The format is set on both paths,
    // since a label may change from plain to rich text when it is filled again.
    if (highlight.isEmpty()) {
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        return;
    }
    TextAttributes attributes;
    attributes.foregroundColor = AppColors::main();
    attributes.font = AppFont::font(AppFont::Weight::regular, size, AppFont::Family::alexandria);
    label->setTextFormat(Qt::RichText);
    label->setText(TextExtensions::highlightedHtml(text, { highlight }, attributes));
}

QLabel* linkLabel(const QString& objectName, const QString& text, const QString& highlight,
    qreal size, QWidget* parent)
{
    QLabel* made = label(objectName, parent, AppFont::Weight::regular, size, AppColors::navy());
    made->setAlignment(Qt::AlignCenter);
    made->setCursor(Qt::PointingHandCursor);
    // The size is used twice, for the label's own font and for the highlighted part; different
    // values would make the link stand out of its line.
    setLinkText(made, text, highlight, size);
    return made;
}

CustomButton* mainButton(const QString& objectName, const QString& title, QWidget* parent)
{
    auto* button = new CustomButton(title, parent);
    button->setObjectName(objectName);
    button->setButtonBackground(AppColors::main());
    return button;
}

CustomTextFieldView* passwordField(
    const QString& objectName, const QString& placeholder, QWidget* parent)
{
    auto* field = new CustomTextFieldView(parent);
    field->setObjectName(objectName);
    field->textField->setPlaceholderText(placeholder);
    field->setUpAsPasswordField();
    return field;
}

} // namespace AuthViews
