#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;
class OfferTextField;

// The captain's price entry on a prebooked trip request. It makes no request: the host
// hears of the typed amount and of the send button through the closures.
class AddOfferView : public QWidget {
    Q_OBJECT
public:
    explicit AddOfferView(QWidget* parent = nullptr);

    QPointer<QWidget> contentView;
    QPointer<QLabel> titleLabel;
    QPointer<QLabel> hintLabel;
    QPointer<OfferTextField> offerTextField;
    QPointer<QPushButton> addOfferButton;

    // The field's text when its editing ends.
    std::function<void(const QString&)> didEndEditing;
    std::function<void()> didTapOnSubmitOffer;

    // The amount filter: whether the field may take inserted in place of the range
    // [from, from + length) of text. Inserting nothing is always allowed.
    static bool shouldChangeCharacters(
        const QString& text, int from, int length, const QString& inserted);

    void didChangeText();
    void didTapOnSend();
};
