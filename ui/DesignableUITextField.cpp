/*
 * Puts small widgets at the left and right ends of a line edit and keeps them in place as it
 * resizes. The setters for the symbol, the images and the colour go through updateView, which
 * builds new containers and hands them to setSideView; placeSideViews then fits them to the
 * field's height. The padding setters change the text margins alone.
 */
#include "ui/DesignableUITextField.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/ImageExtensions.h"
#include "ui/ImageView.h"
#include "ui/RightToLeft.h"

#include <QLabel>

DesignableUITextField::DesignableUITextField(QWidget* parent)
    : QLineEdit(parent)
    , tint(AppColors::slate())
{
    setup();
}

void DesignableUITextField::setup()
{
    setFrame(false);
    setFont(AppFont::font(AppFont::Weight::medium, 20));
    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, tint);
    // The field draws no box of its own: its ViewStyle (or its parent) shows behind it.
    palette.setColor(QPalette::Base, Qt::transparent);
    setPalette(palette);
    applyPadding();
}

void DesignableUITextField::setCurrencySymbol(const std::optional<QString>& value)
{
    currency = value;
    updateView();
}

void DesignableUITextField::setLeftImage(const QImage& value)
{
    left = value;
    updateView();
}

void DesignableUITextField::setRightImage(const QImage& value)
{
    right = value;
    updateView();
}

void DesignableUITextField::setLeftPadding(int value)
{
    paddingLeft = value;
    applyPadding();
}

void DesignableUITextField::setRightPadding(int value)
{
    paddingRight = value;
    applyPadding();
}

void DesignableUITextField::setColor(const QColor& value)
{
    tint = value;
    // The tint is drawn into the images, so a new colour means building their views again.
    updateView();
}

void DesignableUITextField::updateView()
{
    // The symbol has to come before the images: the last view handed to a side is the one that
    // stays, and an image takes precedence.
    if (currency) {
        auto* label = new QLabel(*currency);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(AppFont::font(AppFont::Weight::medium, 18));
        label->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::main().name()));
        label->adjustSize();
        auto* container = new QWidget;
        // Ten extra with the label at 5 leaves 5 free on both sides: a 20 wide label gets a
        // container of 30.
        container->resize(label->width() + 10, height());
        label->setParent(container);
        label->move(5, (height() - label->height()) / 2);
        setSideView(isRightToLeftLayout(), container);
    }
    auto imageContainer = [&](const QImage& image, int extra, int x) {
        auto* container = new QWidget;
        // Pixels divided by the device ratio: an image 48 pixels wide at ratio 2 takes 24, so on
        // the left its container is 34 wide.
        const QSize size = image.size() / image.devicePixelRatio();
        container->resize(size.width() + extra, height());
        // Clicks on the image reach the field beneath it.
        container->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* view = new ImageView(container);
        view->setContentMode(ImageView::ContentMode::ScaleAspectFit);
        view->setImage(ImageExtensions::tinted(image, tint));
        view->setGeometry(x, (height() - size.height()) / 2, size.width(), size.height());
        return container;
    };
    if (!left.isNull())
        setSideView(true, imageContainer(left, 10, 5));
    if (!right.isNull())
        setSideView(false, imageContainer(right, 20, 10));

    QPalette palette = this->palette();
    palette.setColor(QPalette::PlaceholderText, tint);
    setPalette(palette);
}

void DesignableUITextField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    placeSideViews();
}

void DesignableUITextField::applyPadding()
{
    setTextMargins(paddingLeft, 0, paddingRight, 0);
}

void DesignableUITextField::setSideView(bool leftSideView, QWidget* view)
{
    QPointer<QWidget>& slot = leftSideView ? leftSide : rightSide;
    // The old view lives on until the event loop deletes it, while the slot already points to the
    // new one.
    if (slot)
        slot->deleteLater();
    slot = view;
    view->setParent(this);
    view->show();
    placeSideViews();
}

void DesignableUITextField::placeSideViews()
{
    if (leftSide)
        leftSide->setGeometry(0, 0, leftSide->width(), height());
    // The right view's x depends on the field's width, hence the call from resizeEvent: a 44 wide
    // view in a 300 wide field starts at 256.
    if (rightSide)
        rightSide->setGeometry(width() - rightSide->width(), 0, rightSide->width(), height());
}
