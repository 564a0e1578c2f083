/*
 * Builds a white banner with a title over two equally wide buttons. A click goes from the button
 * to newTour() or myTours(), which hands it to the callback the owner has set. The banner holds no
 * state of its own beyond its widgets and those two callbacks.
 */
#include "tourism/CustomAiView.h"

#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CustomAiView::CustomAiView(QWidget* parent)
    : QWidget(parent)
{
    setupView();
}

void CustomAiView::setupView()
{
    contentView = new QWidget(this);
    // The content has no layout around it, so this only gives it a first size; resizeEvent() keeps
    // it in step afterwards.
    contentView->setGeometry(rect());
    setAutoFillBackground(true);
    contentView->setAutoFillBackground(true);
    // Auto-fill paints with the palette's Window colour, so both widgets need the white palette as
    // well as the flag.
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    contentView->setPalette(palette);

    auto* column = new QVBoxLayout(contentView);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(10);
    titleLabel = new QLabel(contentView);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setText(L(QStringLiteral("book_with_ai")));
    titleLabel->setFont(AppFont::font(AppFont::Weight::bold, 25));
    titleLabel->setStyleSheet(QStringLiteral("color: %1;").arg(AppColors::navy().name()));
    column->addWidget(titleLabel);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    // Each button carries its caption as a label of its own, with the caption's font.
    auto makeButton = [&](QPointer<QPushButton>& button, QPointer<QLabel>& label,
                          const QString& name, const QString& key, const QColor& background,
                          const QColor& text) {
        button = new QPushButton(contentView);
        button->setObjectName(name);
        button->setFixedHeight(48);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid %2;"
                                             " border-radius: 12px; }")
                                  .arg(background.name(), AppColors::main().name()));
        // The button's own text stays empty; this child label shows the caption instead.
        label = new QLabel(L(key), button);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(AppFont::font(AppFont::Weight::bold, 20));
        label->setStyleSheet(
            QStringLiteral("color: %1; background: transparent;").arg(text.name()));
        // The label covers most of the button and would otherwise receive the presses itself, so
        // it lets them through for clicked() to fire.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* inner = new QHBoxLayout(button);
        inner->setContentsMargins(4, 0, 4, 0);
        inner->addWidget(label);
        // The same stretch of 1 for both buttons splits the row evenly, whatever the caption
        // lengths.
        buttons->addWidget(button, 1);
    };
    makeButton(newTourButton, newTourLabel, QStringLiteral("newTourButton"),
        QStringLiteral("new_tour"), AppColors::main(), Qt::white);
    // The colours are swapped against the first button; the border, in the main colour for both,
    // is what outlines this white one.
    makeButton(myToursButton, myToursLabel, QStringLiteral("myToursButton"),
        QStringLiteral("my_tours"), Qt::white, AppColors::main());
    column->addLayout(buttons);
    connect(newTourButton, &QPushButton::clicked, this, &CustomAiView::newTour);
    connect(myToursButton, &QPushButton::clicked, this, &CustomAiView::myTours);
}

void CustomAiView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The content follows the view's size.
    if (contentView)
        contentView->setGeometry(rect());
}

void CustomAiView::newTour()
{
    // Calling an empty std::function throws, so a tap without a callback does nothing.
    if (onNewTourTapped)
        onNewTourTapped();
}

void CustomAiView::myTours()
{
    if (onMyToursTapped)
        onMyToursTapped();
}
