#pragma once

#include <QString>

// What the text screen shows.
enum class TermsType { terms, about, tour_guide };

namespace TermsTypes {
// The localization key of the screen title.
QString title(TermsType type);
// The stored text for the type in the current layout direction: the first record of the
// store's terms or about list; empty when there is none.
QString text(TermsType type);
} // namespace TermsTypes
