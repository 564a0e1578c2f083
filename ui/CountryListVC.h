#pragma once

#include "platform/uikit/ViewController.h"
#include "ui/Country.h"

#include <QPointer>

class CountryPickerView;
class QLineEdit;
class QListWidget;

// The searchable country list of a CountryPickerView: flag, name, region code and
// calling code per row; the search matches any of name, region code and calling code.
class CountryListVC : public ViewController {
    Q_OBJECT
public:
    explicit CountryListVC(CountryPickerView* picker);

    QPointer<QLineEdit> searchField;
    QPointer<QListWidget> tableView;

    // The countries the list shows now, in order.
    QList<Country> shownCountries() const { return shown; }
    void search(const QString& text);
    void didSelectRow(int row);

protected:
    void viewDidLoad() override;

private:
    void reload();
    QPointer<CountryPickerView> picker;
    QList<Country> countries;
    QList<Country> shown;
};
