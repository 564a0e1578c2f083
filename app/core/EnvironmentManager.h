#pragma once

#include <QString>
#include <optional>

// Which API origin the build talks to. No state of its own: the origin is the
// configuration's "apiOrigin".
class EnvironmentManager {
public:
    enum class Environment { development, production };

    static EnvironmentManager& shared();
    static std::optional<Environment> environment(const QString& text);
    static QString text(Environment environment);

    QString apiOrigin() const;

private:
    EnvironmentManager() = default;
};
