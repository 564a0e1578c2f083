#pragma once

#include <QObject>

// The application icon badge number. The desktop shows it nowhere; the UI layer may
// put it in the window title.
class Badge : public QObject {
    Q_OBJECT
public:
    static Badge& shared();

    int number() const { return value; }
    void setNumber(int number);

Q_SIGNALS:
    void numberChanged(int number);

private:
    int value = 0;
};
