#pragma once

#include "app/core/Localization.h"

#include <Qt>

class QLabel;
class QLineEdit;
class QTextDocument;

// Makes the app follow the chosen language: the application's layout direction, and
// labels and line edits re-aligned to the reading side after each layout.
class L102Localizer {
public:
    // Once at launch, before any screen is made; later calls do nothing more.
    static void installLanguageSwitch();
    // Sets the application's layout direction from the current language.
    static void applyLayoutDirection();

    // The re-alignment rules, by the view's tag: a label with tag 1 or more keeps its
    // alignment, as does a centred one; a line edit with tag 100 is always left, any
    // other tag of 1 or more is kept, tag 0 or less goes to the reading side unless
    // centred.
    static void alignLabel(QLabel* label);
    static void alignLineEdit(QLineEdit* field);
    // A text box's paragraphs sit on the box's reading side, so that an empty box puts its
    // caret there rather than where the keyboard's language would; each runs in its own
    // direction.
    static void alignTextBox(QTextDocument* document, Qt::LayoutDirection direction);
};
