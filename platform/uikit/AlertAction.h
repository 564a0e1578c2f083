#pragma once

#include <QString>
#include <functional>

// One button of an alert; the handler runs after the alert has been dismissed.
class AlertAction {
public:
    enum class Style { Default, Cancel, Destructive };

    explicit AlertAction(
        const QString& title, Style style = Style::Default, std::function<void()> handler = {})
        : text(title)
        , kind(style)
        , run(std::move(handler))
    {
    }

    QString title() const { return text; }
    Style style() const { return kind; }
    const std::function<void()>& handler() const { return run; }

private:
    QString text;
    Style kind;
    std::function<void()> run;
};
