#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class QLineEdit;

// The four one-digit fields of a verification code, left to right in every
// language. The view decides every change: one digit fills a field and moves on,
// four pasted digits fill them all, a deletion empties a field and moves back.
class VerificationTextFieldsView : public QWidget {
    Q_OBJECT
public:
    explicit VerificationTextFieldsView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QWidget> textFieldsStackView;
    QPointer<QLineEdit> textField1;
    QPointer<QLineEdit> textField2;
    QPointer<QLineEdit> textField3;
    QPointer<QLineEdit> textField4;
    // Held weakly; a VerificationTextFieldsViewDelegate.
    QPointer<QObject> delegate;

    // The texts of the fields that hold something, in field order (untrimmed).
    QStringList filledCodeFieldTexts() const;
    // What a proposed replacement text does to field; the field's own edit is
    // always refused (returns false).
    bool textFieldShouldChangeCharacters(QLineEdit* field, const QString& replacement);
    bool textFieldShouldReturn(QLineEdit* field);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QLineEdit*> fields() const;
    void submitIfComplete();
    static void paintField(QLineEdit* field);
};
