#pragma once

#include <QPointer>
#include <QWidget>

class KVXCheckBox;
class QLabel;

// The guide terms: a square box for their acceptance and the header text, whose
// "Terms and Conditions" is drawn as a link.
class TermsView : public QWidget {
    Q_OBJECT
public:
    explicit TermsView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<KVXCheckBox> termsRadioBox;
    QPointer<QLabel> termsLabel;

    // The header as rich text, the phrase in the main colour, underlined, Somar medium 20.
    static QString headerHtml(const QString& header, const QString& phrase);

Q_SIGNALS:
    void termsTapped();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
