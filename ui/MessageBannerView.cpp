/*
 * Builds a banner as a translucent layer over its parent with a card for the icon, title and body.
 * The constructor creates the labels, takes the parent's size and starts watching the parent for
 * resizes. Each resize of the banner runs placeCard, which positions the card by hand since no
 * layout holds it. A press beside the card only emits a signal; the banner does not close itself.
 */
#include "ui/MessageBannerView.h"

#include "platform/uikit/Window.h"
#include "ui/AppFont.h"
#include "ui/ShadowLayer.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int sideMargin = 16;
constexpr int edgeGap = 8;

QString iconGlyph(ToastTheme theme)
{
    // There is no default label, so a compiler can warn when a newly added theme has no glyph.
    switch (theme) {
    case ToastTheme::info:
        return QStringLiteral("i");
    case ToastTheme::success:
        return QStringLiteral("\u2713");
    case ToastTheme::warning:
        return QStringLiteral("!");
    case ToastTheme::error:
        return QStringLiteral("\u2715");
    }
    return {};
}

// A card that paints its own rounded background.
class Card : public QWidget {
public:
    Card(QColor color, QWidget* parent)
        : QWidget(parent)
        , fill(color)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(fill);
        p.drawRoundedRect(rect(), MessageBannerView::cornerRadius, MessageBannerView::cornerRadius);
    }

private:
    QColor fill;
};

} // namespace

QColor MessageBannerView::themeColor(ToastTheme theme)
{
    switch (theme) {
    case ToastTheme::info:
        return QColor(0x44, 0x4B, 0x59);
    case ToastTheme::success:
        return QColor(0x2D, 0xAE, 0x72);
    case ToastTheme::warning:
        return QColor(0xF9, 0xB3, 0x00);
    case ToastTheme::error:
        return QColor(0xE5, 0x48, 0x4D);
    }
    return Qt::darkGray;
}

MessageBannerView::MessageBannerView(ToastTheme theme, const QString& title, const QString& body,
    ToastPosition position, QWidget* parent)
    : QWidget(parent)
    , kind(theme)
    , place(position)
{
    // Qt then fills in no background of its own, leaving the translucent fill in paintEvent as the
    // whole backdrop.
    setAttribute(Qt::WA_NoSystemBackground);
    // The amber warning card gets dark text and the other themes get white.
    const QColor foreground = theme == ToastTheme::warning ? QColor(0x22, 0x2D, 0x61) : Qt::white;

    cardView = new Card(themeColor(theme), this);
    // The shadow uses the same corner radius as the card's painting, so the two outlines match.
    ShadowLayer::of(cardView)->setLook({ QColor(0, 0, 0, 90), 12, { 0, 2 }, cornerRadius });

    iconLabel = new QLabel(iconGlyph(theme), cardView);
    iconLabel->setAlignment(Qt::AlignCenter);
    // The fixed side of 28 is twice the 14px border radius below, which makes the border a circle;
    // change both together.
    iconLabel->setFixedSize(28, 28);
    iconLabel->setFont(AppFont::font(AppFont::Weight::bold, 17));
    iconLabel->setStyleSheet(QStringLiteral("color:%1; border:2px solid %1; border-radius:14px;")
                                 .arg(foreground.name()));

    titleText = new QLabel(title, cardView);
    // The family the banners ask for; the layout's default font when it is missing.
    if (const std::optional<QFont> cairo
        = AppFont::named(QStringLiteral("Cairo-Regular"), titleFontSize))
        titleText->setFont(*cairo);
    bodyText = new QLabel(body, cardView);
    bodyText->setWordWrap(true);
    bodyText->setFont(AppFont::font(AppFont::Weight::regular, 14));
    for (QLabel* label : { titleText, bodyText }) {
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText, foreground);
        label->setPalette(pal);
        // Messages are shown literally. By default a QLabel detects markup and would render it.
        label->setTextFormat(Qt::PlainText);
    }
    // A hidden label takes no room in the layout, so a banner with only a title or only a body
    // leaves no gap.
    titleText->setVisible(!title.isEmpty());
    bodyText->setVisible(!body.isEmpty());

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(titleText);
    texts->addWidget(bodyText);
    auto* row = new QHBoxLayout(cardView);
    row->setContentsMargins(14, 12, 14, 12);
    row->setSpacing(12);
    row->addWidget(iconLabel, 0, Qt::AlignTop);
    row->addLayout(texts, 1);

    if (parent) {
        // While the banner is still hidden, Qt holds back the resize event until it is shown, so
        // the card is placed then.
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
}

QString MessageBannerView::title() const
{
    return titleText->text();
}

QString MessageBannerView::body() const
{
    return bodyText->text();
}

void MessageBannerView::placeCard()
{
    // A banner 390 wide gives a card of 390 - 2 * 16 = 358; the bound keeps a very narrow one from
    // going negative.
    const int width = qMax(0, this->width() - 2 * sideMargin);
    // The wrapping body makes the height depend on the width. With the body hidden nothing wraps,
    // heightForWidth returns -1 and the size hint is used.
    const int height = cardView->heightForWidth(width) > 0 ? cardView->heightForWidth(width)
                                                           : cardView->sizeHint().height();
    const QMargins insets = Window::safeAreaInsets();
    int y = 0;
    switch (place) {
    case ToastPosition::top:
        y = insets.top() + edgeGap;
        break;
    case ToastPosition::bottom:
        // With a height of 800, a bottom inset of 34 and a card 70 high, y is 800 - 34 - 8 - 70 =
        // 688.
        y = this->height() - insets.bottom() - edgeGap - height;
        break;
    case ToastPosition::center:
        y = (this->height() - height) / 2;
        break;
    }
    cardView->setGeometry(sideMargin, y, width, height);
}

void MessageBannerView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 128, 128, 110));
}

void MessageBannerView::mousePressEvent(QMouseEvent* event)
{
    // Presses on the card arrive here too, because the card does not handle them and Qt passes
    // them to the parent; hence the position test.
    if (!cardView->geometry().contains(event->position().toPoint()))
        Q_EMIT dimmedAreaTapped();
    // Accepting the press keeps it from travelling on to the parent below.
    event->accept();
}

void MessageBannerView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeCard();
}

bool MessageBannerView::eventFilter(QObject* watched, QEvent* event)
{
    // The new geometry triggers resizeEvent, which places the card again.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}
