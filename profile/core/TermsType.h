#pragma once

// What the text screen shows.
enum class TermsType { terms, about, tour_guide };
