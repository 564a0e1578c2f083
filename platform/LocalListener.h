#pragma once

// A server other instances of the app reach on a private local socket; deleting it
// stops listening.
class LocalListener {
public:
    virtual ~LocalListener() = default;
};
