#pragma once

// What a reply rejected for its request key (server result code 97) does. The first
// rejection computes the key again; a second one in a row, after that fresh key, ends
// the session. Any reply answered with status 200 clears the count, so a key that
// rolled over costs one refresh. Runs once per reply, on the main thread.
class InvalidKeyStep {
public:
    static constexpr long long resultCode = 97;

    static void run();
    static void reset();
    static int count();
};
