#pragma once

#include "app/PendingScreen.h"

// The tutorials slider shown once after install. Until its pages land it offers only
// its way out: skipping marks the tutorials as seen and opens the login screen.
class TutorialsVC : public PendingScreen {
    Q_OBJECT
public:
    TutorialsVC();

    void skip();

protected:
    void viewDidLoad() override;
};
