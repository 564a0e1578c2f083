#pragma once

class QLineEdit;

// The one way a field that takes a number keeps its text: every change, typed, pasted,
// dictated or set by code, is rewritten through NumberReader::asciiText at once, so what
// the screen reads and sends is always in ASCII digits.
class NumberField {
public:
    // Makes the field a number field for its whole life; installing twice does nothing more.
    static void install(QLineEdit* field);
    // Rewrites the field's text now, keeping the cursor where it was.
    static void normalize(QLineEdit* field);
};
