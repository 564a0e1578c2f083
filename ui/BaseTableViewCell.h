#pragma once

#include <QWidget>

// The base of the app's list rows. A row built from its arrangement (awakeFromNib) shows
// no highlight when tapped; one made plainly keeps the default highlight.
class BaseTableViewCell : public QWidget {
    Q_OBJECT
public:
    enum class SelectionStyle { none, defaultStyle };

    explicit BaseTableViewCell(QWidget* parent = nullptr);

    SelectionStyle selectionStyle() const { return selection; }
    void setSelectionStyle(SelectionStyle style) { selection = style; }
    bool isSelected() const { return selected; }
    virtual void setSelected(bool selected);

protected:
    // Rows call this once their parts are built.
    virtual void awakeFromNib();

private:
    SelectionStyle selection = SelectionStyle::defaultStyle;
    bool selected = false;
};
