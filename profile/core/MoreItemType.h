#pragma once

// The rows of the More menu.
enum class MoreItemType {
    contact_us,
    terms_and_conditions,
    obligations,
    about_app,
    earn_from_app,
    language,
    biometric,
    faq,
    emergency
};
