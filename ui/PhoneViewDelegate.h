#pragma once

class PhoneViewDelegate {
public:
    virtual ~PhoneViewDelegate() = default;
    // The user tapped the country-code group.
    virtual void phoneViewDidTapCountryCode() = 0;
};
