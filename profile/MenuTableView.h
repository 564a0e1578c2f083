#pragma once

#include <QListWidget>
#include <QSize>

class QBoxLayout;

// The non-scrolling table of a menu screen: fixed-height rows with thin separators on
// a white card. It reports its content size whenever its rows change, so the screen can
// keep the table exactly as tall as its rows.
class MenuTableView : public QListWidget {
    Q_OBJECT
public:
    static constexpr int rowHeight = 60;

    explicit MenuTableView(QWidget* parent = nullptr);
    ~MenuTableView() override;

    // A new table on a white rounded card under a section title (titleKey localized),
    // the card added to column.
    static MenuTableView* inCard(QWidget* parent, QBoxLayout* column, const QString& titleKey);

    // Appends a row showing cell (the table takes it over).
    void addRow(QWidget* cell);
    // The size of all rows together.
    QSize contentSize() const;
    // How many receivers the content-size report has (one per observing screen).
    int contentSizeObservers() const;

Q_SIGNALS:
    void contentSizeChanged(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void reportContentSize();
};
