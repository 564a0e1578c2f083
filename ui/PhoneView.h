#pragma once

#include <QPointer>
#include <QWidget>

class QLabel;
class QLineEdit;

// The phone-number input: a title, the country-code group (flag and calling code,
// written by the hosting form, which owns the country picker) and a field that
// takes digits only and turns Arabic-Indic digits into ASCII as the user types.
// Left to right in every language.
class PhoneView : public QWidget {
    Q_OBJECT
public:
    explicit PhoneView(QWidget* parent = nullptr);

    QPointer<QLabel> phoneNumberTitleLabel;
    QPointer<QLabel> countryCodeLLabel;
    QPointer<QLabel> countryImageView;
    QPointer<QLineEdit> phoneTextField;
    QPointer<QWidget> countryCodeStackView;
    QPointer<QWidget> contentView;
    // Held weakly; a PhoneViewDelegate.
    QPointer<QObject> delegate;

    void didTapOnCountryCode();
    void didChangeTextWithField();
    // Replacing length characters at position with replacement: only digits (of any
    // script) may come in; deletions always pass; a text with anything else is
    // refused whole.
    bool textFieldShouldChangeCharacters(
        QLineEdit* field, int position, int length, const QString& replacement) const;
    bool textFieldShouldReturn(QLineEdit* field) const;
    void textFieldDidEndEditing(QLineEdit* field);

private:
    void commonInit();
    void configure();
    void textEdited(const QString& text);

    QString accepted; // the text as it stood after the last accepted change
};
