/*
 * Keeps a line edit's text in ASCII form by listening to its textChanged signal.
 */
#include "platform/uikit/NumberField.h"

#include "platform/NumberReader.h"

#include <QLineEdit>

namespace {
const char* installedProperty = "tavroNumberField";
}

void NumberField::install(QLineEdit* field)
{
    if (!field || field->property(installedProperty).toBool())
        return;
    // The mark sits on the field, so it lasts exactly as long as the field does.
    field->setProperty(installedProperty, true);
    QObject::connect(field, &QLineEdit::textChanged, field, [field] { normalize(field); });
    normalize(field);
}

void NumberField::normalize(QLineEdit* field)
{
    if (!field)
        return;
    const QString text = field->text();
    const QString ascii = NumberReader::asciiText(text);
    if (ascii == text)
        return;
    // The rewrite keeps the length, so the cursor keeps its place.
    const int cursor = field->cursorPosition();
    // This fires textChanged again; the nested call finds the text already converted and returns.
    field->setText(ascii);
    field->setCursorPosition(cursor);
}
