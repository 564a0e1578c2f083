#pragma once

class QObject;

// App-wide objects that own network machinery (a QNetworkAccessManager runs its own
// thread) must go while the application object still exists: left to the end of the
// process they are torn down after it, which can crash on the way out.
namespace AppLifetime {
// Deletes object when the application object is destroyed, newest first.
void releaseWithApp(QObject* object);
} // namespace AppLifetime
