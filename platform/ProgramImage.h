#pragma once

// The program's own file as the loader mapped it.
class ProgramImage {
public:
    // Gives back the pages of the program's relocation table. The loader reads the table
    // once, before main, and nothing reads it again (the lazily bound calls have a table
    // of their own, which stays); the pages are clean file pages, read again from the
    // file should anything touch them. Returns the bytes given back.
    static long releaseLoadTimePages();
};
