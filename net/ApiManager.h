#pragma once

// The app's API manager: one shared instance, with no state or operations of its own.
class ApiManager {
public:
    static ApiManager& shared();

private:
    ApiManager() = default;
};
