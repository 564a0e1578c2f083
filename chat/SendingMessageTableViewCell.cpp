/*
 * Builds and fills one chat row: a date badge, a bubble holding text, voice and image views, and a
 * footer with time and status. The constructor lays the widgets out for the user's or the
 * partner's side, and awakeFromNib then sets fonts, colours, the voice delegate and the event
 * filters. After that configure fills the row from a message, and prepareForReuse empties it
 * between messages. The name and photo exist only on partner rows, so code that touches them
 * checks for null. Context menus are caught by the event filter and built on demand from the text
 * under the pointer or from the current message.
 */
#include "chat/SendingMessageTableViewCell.h"

#include "app/ThemeManager.h"
#include "app/core/UrlOpener.h"
#include "chat/PlayVoiceView.h"
#include "chat/core/ChatPresenterProtocol.h"
#include "chat/core/SendingMessageTableViewCellDelegate.h"
#include "platform/StringExtensions.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/Pasteboard.h"
#include "platform/uikit/ViewTag.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/CustomImageView.h"
#include "ui/ImageView.h"
#include "ui/Localization.h"

#include <QAbstractTextDocumentLayout>
#include <QContextMenuEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Also sets the footer's indent on partner rows, so the two change together.
constexpr int photoSide = 32;

QString statusMark(MessageSendingStatus status)
{
    switch (status) {
    case MessageSendingStatus::inProgress:
        return QString::fromUtf8("\U0001F552");
    case MessageSendingStatus::sended:
        return QString::fromUtf8("\u2713");
    case MessageSendingStatus::failed:
        return QString::fromUtf8("\u274C");
    }
    return {};
}

QColor statusColour(MessageSendingStatus status)
{
    switch (status) {
    case MessageSendingStatus::inProgress:
        return AppColors::main();
    case MessageSendingStatus::sended:
        return AppColors::fromHex(QStringLiteral("#2DAE72"));
    case MessageSendingStatus::failed:
        return AppColors::asset(QStringLiteral("negativeColor")).value_or(Qt::white);
    }
    return {};
}

// Sets both roles because labels draw with WindowText while the text browser draws with Text.
void setTextColour(QWidget* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    label->setPalette(p);
}

} // namespace

SendingMessageTableViewCell::SendingMessageTableViewCell(QWidget* parent)
    : SendingMessageTableViewCell(parent, false)
{
}

// The side comes in as an argument because a virtual isOwnCell called during construction would
// not reach a subclass's answer.
SendingMessageTableViewCell::SendingMessageTableViewCell(QWidget* parent, bool own)
    : BaseTableViewCell(parent)
{
    // Chat rows keep their own left-to-right arrangement in both languages.
    setLayoutDirection(Qt::LeftToRight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 4, 12, 4);
    column->setSpacing(4);

    date = new QLabel(this);
    date->setAlignment(Qt::AlignCenter);
    date->setContentsMargins(10, 2, 10, 2);
    date->setAttribute(Qt::WA_StyledBackground);
    date->setStyleSheet(QStringLiteral("background: #EEF2F6; border-radius: 10px;"));
    column->addWidget(date, 0, Qt::AlignHCenter);

    bubbleView = new QWidget(this);
    // The style sheet in applyAppearance selects by this name, which keeps the fill and rounding
    // off the views inside the bubble.
    bubbleView->setObjectName(QStringLiteral("bubble"));
    bubbleView->setAttribute(Qt::WA_StyledBackground);
    auto* inside = new QVBoxLayout(bubbleView);
    inside->setContentsMargins(6, 4, 6, 4);
    inside->setSpacing(0);
    textView = new QTextBrowser(bubbleView);
    textView->setFrameShape(QFrame::NoFrame);
    textView->setFocusPolicy(Qt::NoFocus);
    textView->setReadOnly(true);
    // Keeps the browser from navigating to a clicked link itself; anchorClicked is still emitted.
    textView->setOpenLinks(false);
    textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    textView->viewport()->setAutoFillBackground(false);
    textView->setStyleSheet(QStringLiteral("background: transparent;"));
    textView->document()->setDocumentMargin(5);
    connect(textView, &QTextBrowser::anchorClicked, this, [](const QUrl& url) {
        // Links open through the opener only, which takes web and mail addresses alone.
        UrlOpener::open(url);
    });
    voice = new PlayVoiceView(bubbleView);
    voice->setFixedWidth(220);
    imageView = new QLabel(bubbleView);
    imageView->setFixedSize(200, 150);
    inside->addWidget(textView);
    inside->addWidget(voice);
    inside->addWidget(imageView);

    time = new QLabel(this);
    status = new QLabel(this);
    auto* footer = new QHBoxLayout;
    footer->setSpacing(4);
    auto* body = new QHBoxLayout;
    body->setSpacing(8);
    // The leading stretch pushes an own row to the right. A partner row has its stretch at the end
    // and puts the photo and name beside the bubble.
    if (own) {
        body->addStretch(1);
        body->addWidget(bubbleView);
        footer->addStretch(1);
        footer->addWidget(time);
        footer->addWidget(status);
    } else {
        photo = new ImageView(this);
        photo->setFixedSize(photoSide, photoSide);
        photo->setContentMode(ImageView::ContentMode::ScaleAspectFill);
        // Round, as the phone's clipped photo view.
        new CustomImageView(photo, 0, false);
        name = new QLabel(this);
        name->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute | Qt::AlignVCenter);
        setViewTag(name, 1); // the app's reading-side alignment leaves it alone
        auto* side = new QVBoxLayout;
        side->setSpacing(2);
        side->addWidget(name);
        side->addWidget(bubbleView, 0, Qt::AlignLeft);
        body->addWidget(photo, 0, Qt::AlignBottom);
        body->addLayout(side);
        body->addStretch(1);
        // Photo width plus the body's spacing, 32 + 8 = 40, so the time starts under the bubble
        // and not under the photo.
        footer->addSpacing(photoSide + 8);
        footer->addWidget(time);
        footer->addWidget(status);
        footer->addStretch(1);
    }
    column->addLayout(body);
    column->addLayout(footer);
    // Needs all the widgets above to exist. Called from a constructor, it runs this class's
    // version even when a subclass is being built.
    awakeFromNib();
}

void SendingMessageTableViewCell::awakeFromNib()
{
    BaseTableViewCell::awakeFromNib();
    setSelectionStyle(SelectionStyle::none);
    voice->setDelegate(this);
    textView->setFont(AppFont::font(AppFont::Weight::medium, 25));
    date->setFont(AppFont::font(AppFont::Weight::regular, 15));
    time->setFont(AppFont::font(AppFont::Weight::regular, 12));
    if (name)
        name->setFont(AppFont::font(AppFont::Weight::regular, 18));
    const QColor header = AppColors::asset(QStringLiteral("Header Color")).value_or(Qt::white);
    setTextColour(voice->timerLabel(), header);
    const QColor grey = AppColors::fromHex(QStringLiteral("#94A3B8"));
    setTextColour(date, grey);
    setTextColour(time, grey);
    setTextColour(textView, header);
    voice->update(voice->timerLabel()->text(), 0);
    // A scroll area receives its mouse and menu events on the viewport, so the filter goes there
    // and not on the text view.
    textView->viewport()->installEventFilter(this);
    bubbleView->installEventFilter(this);
    layoutBubble();
    built = true;
}

void SendingMessageTableViewCell::setDelegate(
    QObject* owner, SendingMessageTableViewCellDelegate* d)
{
    delegateOwner = owner;
    cellDelegate = d;
}

SendingMessageTableViewCellDelegate* SendingMessageTableViewCell::delegate() const
{
    // Null once the owner is destroyed, so the plain delegate pointer is not followed after that.
    return delegateOwner ? cellDelegate : nullptr;
}

void SendingMessageTableViewCell::setUserImageAlpha(qreal alpha)
{
    // Stored before the null check, so own rows report it too. Raising it to 1 does not load the
    // photo; updatePartnerDecoration has to run afterwards.
    photoAlpha = alpha;
    if (!photo)
        return;
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(photo->graphicsEffect());
    if (!effect) {
        effect = new QGraphicsOpacityEffect(photo);
        photo->setGraphicsEffect(effect);
    }
    effect->setOpacity(alpha);
}

// Works on the raw text and escapes each piece as it is added, so message text such as "1 < 2"
// cannot become markup and an ampersand inside an address is still matched as typed.
QString SendingMessageTableViewCell::linkedHtml(const QString& text)
{
    static const QRegularExpression links(QStringLiteral(R"((?:https?://|mailto:)[^\s<>"]+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString html;
    qsizetype at = 0;
    for (auto it = links.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        html += text.mid(at, m.capturedStart() - at).toHtmlEscaped();
        const QUrl url(m.captured(), QUrl::StrictMode);
        const QString shown = m.captured().toHtmlEscaped();
        // Both values go into one arg call, which fills them in a single pass. With chained calls,
        // a "%2F" in the encoded address would be read as the second place marker.
        if (url.isValid())
            html += QStringLiteral("<a href=\"%1\">%2</a>")
                        .arg(QString::fromUtf8(url.toEncoded()).toHtmlEscaped(), shown);
        else
            html += shown;
        at = m.capturedEnd();
    }
    // The rest after the last link, or the whole text when there is none.
    html += text.mid(at).toHtmlEscaped();
    // One paragraph per line, so that a line is the text looked at for a phone number. The
    // view holds only the message, so an override in a line already ends with that line:
    // no isolate is added, and none reaches what is copied or read from the view.
    QString out;
    // A match holds no whitespace, so splitting at line ends cannot cut a link in two. Empty lines
    // survive as empty paragraphs: "a", a blank line and "b" give three.
    for (const QString& line : html.split(QLatin1Char('\n')))
        out += QStringLiteral("<p style=\"white-space: pre-wrap; margin: 0;\">") + line
            + QStringLiteral("</p>");
    return out;
}

void SendingMessageTableViewCell::configure(const MessageModel::Ref& shown)
{
    message = shown;
    textView->show();
    voice->hide();
    imageView->hide();
    // Without a message only the status is cleared; date, time and text keep their earlier
    // content.
    if (!message) {
        updateSendingStatus();
        return;
    }
    date->setText(message->dateText());
    time->setText(message->timeText());
    const MessageTypeEnum type = message->messageType();
    applyAppearance(!message->isIncoming(), type.kind);
    switch (type.kind) {
    case MessageTypeEnum::Kind::text:
        textView->setHtml(linkedHtml(type.textValue));
        fitText();
        break;
    case MessageTypeEnum::Kind::voice:
        if (type.sound) {
            const double length = type.sound->voiceDuration;
            // Progress is the stored stop position as a share of the length: stopped at 5 of 20
            // seconds gives 0.25. No stop position counts as 0, and a zero length skips the
            // division.
            configureVoice(type.sound->soundName, ThemeManager::formatMinutesSeconds(length),
                length > 0 ? type.sound->stopTime.value_or(0) / length : 0);
        }
        break;
    case MessageTypeEnum::Kind::image:
        break;
    }
    updatePartnerDecoration();
    updateSendingStatus();
    layoutBubble();
}

void SendingMessageTableViewCell::updatePartnerDecoration()
{
    if (!name || !photo || !message)
        return;
    name->setText(message->partnerName.value_or(QString()));
    // isHidden tells whether the name itself was hidden. isVisible would also be false while the
    // row is not on screen yet, and the photo would then not be loaded.
    if (!name->isHidden() && photoAlpha == 1)
        loadPhoto();
}

// Uses message and photo unchecked; updatePartnerDecoration has already tested both. A missing or
// empty photo falls back to the default picture.
void SendingMessageTableViewCell::loadPhoto()
{
    if (message->partnerPhoto && !message->partnerPhoto->isEmpty())
        photo->setImage(*message->partnerPhoto, QStringLiteral("img_default_user"));
    else
        photo->setImage(
            ImageAssets::image(QStringLiteral("img_default_user"), { photoSide, photoSide }));
}

void SendingMessageTableViewCell::applyAppearance(bool isOwn, MessageTypeEnum::Kind kind)
{
    const QColor header = AppColors::asset(QStringLiteral("Header Color")).value_or(Qt::white);
    const QColor fill = isOwn ? QColor(Qt::white) : AppColors::main();
    bubbleView->setStyleSheet(
        QStringLiteral("#bubble { background: %1; border-radius: 10px; }").arg(fill.name()));
    setTextColour(textView, isOwn ? header : QColor(Qt::white));
    // A document's default style sheet affects only HTML set after it, so configure calls this
    // before setHtml. Text already shown keeps its old link colour.
    textView->document()->setDefaultStyleSheet(
        QStringLiteral("a { color: %1; }")
            .arg(isOwn ? AppColors::main().name() : QStringLiteral("#FFFFFF")));
    status->setVisible(isOwn);
    textView->setVisible(kind == MessageTypeEnum::Kind::text);
    voice->setVisible(kind == MessageTypeEnum::Kind::voice);
    imageView->setVisible(kind == MessageTypeEnum::Kind::image);
}

void SendingMessageTableViewCell::configureVoice(
    const QString& soundName, const QString& durationText, double progress)
{
    voice->soundName = soundName;
    voice->update(durationText, progress);
}

// Depends only on the message, so it can be called alone to refresh the mark when the sending
// state changes.
void SendingMessageTableViewCell::updateSendingStatus()
{
    if (!message) {
        status->clear();
        // Goes back to the cell's own text colour, since the label's palette still holds that of
        // the last status.
        setTextColour(status, palette().color(QPalette::WindowText));
        return;
    }
    status->setText(statusMark(message->messageStatus));
    setTextColour(status, statusColour(message->messageStatus));
}

// Sizes the view to its text, up to 70 percent of the row but at least 120. A row 390 wide allows
// 273: text with an ideal width of 98 gets 100, while a long line is wrapped at 273. Before the
// row has a width, 390 is assumed.
void SendingMessageTableViewCell::fitText()
{
    const int widest = qMax(120, int((width() > 0 ? width() : 390) * 0.7));
    QTextDocument* doc = textView->document();
    // Removes the wrap width of the previous fit; otherwise idealWidth would measure text that is
    // already wrapped.
    doc->setTextWidth(-1);
    const int ideal = int(std::ceil(doc->idealWidth())) + 2;
    const int w = qMin(ideal, widest);
    // Has to precede the height below, which depends on where the lines wrap. The height is
    // rounded up because the scroll bars are off and a cut last line could not be reached.
    doc->setTextWidth(w);
    textView->setFixedSize(w, int(std::ceil(doc->size().height())));
}

void SendingMessageTableViewCell::layoutBubble()
{
    // The bubble's rounding comes with its style sheet; the badge is a pill.
    date->setStyleSheet(QStringLiteral("background: #EEF2F6; border-radius: %1px;")
                            .arg(qMax(1, date->sizeHint().height() / 2)));
}

void SendingMessageTableViewCell::resizeEvent(QResizeEvent* event)
{
    BaseTableViewCell::resizeEvent(event);
    // The width limit follows the row, so text is fitted again on each resize. A hidden text view
    // or an empty row is left alone.
    if (message && !textView->isHidden())
        fitText();
    layoutBubble();
}

// Drops the cell's hold on the message and hides all three content views; configure brings back
// the one it needs. The name, photo and photo alpha are not touched, so the next use has to set
// them.
void SendingMessageTableViewCell::prepareForReuse()
{
    message.reset();
    imageView->clear();
    voice->update(voice->timerLabel()->text(), 0);
    imageView->hide();
    voice->hide();
    textView->hide();
}

void SendingMessageTableViewCell::playVoice(const QUrl& url)
{
    // Passes the cell along so the delegate can tell which row asked. Without a delegate the
    // request is dropped.
    if (SendingMessageTableViewCellDelegate* d = delegate())
        d->playVoice(this, url);
}

// May return a menu with no entries, for instance without a message; the caller has to check for
// that and owns the menu if it gave no parent.
QMenu* SendingMessageTableViewCell::bubbleMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    if (!message)
        return menu;
    const QString text = message->message.value_or(QString());
    // Text of spaces alone offers no copy.
    if (!text.trimmed().isEmpty()) {
        menu->addAction(L(QStringLiteral("copy_button")), menu,
            [text] { Pasteboard::general().setString(text); });
    }
    if (!message->isIncoming() && message->messageStatus == MessageSendingStatus::failed) {
        // The menu stays open while the row may be destroyed or reused. The guarded pointer covers
        // the first case, and the held message makes sure the one that was clicked is sent again,
        // not the one now shown.
        const QPointer<SendingMessageTableViewCell> self(this);
        const MessageModel::Ref failed = message;
        menu->addAction(L(QStringLiteral("resend_button")), menu, [self, failed] {
            if (!self)
                return;
            if (SendingMessageTableViewCellDelegate* d = self->delegate())
                if (ChatPresenterProtocol* presenter = d->chatPresenter())
                    presenter->resendMessage(failed);
        });
    }
    return menu;
}

// A link under the point wins over a phone number. An address that does not parse falls through to
// the number search.
QMenu* SendingMessageTableViewCell::textMenu(const QPoint& at, QWidget* parent)
{
    const QTextCursor cursor = textView->cursorForPosition(at);
    if (cursor.isNull())
        return nullptr;
    const QString href = textView->anchorAt(at);
    if (!href.isEmpty()) {
        const QUrl url(href);
        if (url.isValid())
            return linkMenu(url, parent);
    }
    // linkedHtml makes each line its own block, so only the clicked line is searched. With several
    // numbers in it, the first is offered wherever the click fell.
    const QStringList numbers = StringExtensions::phoneNumbers(cursor.block().text());
    if (!numbers.isEmpty())
        return phoneMenu(numbers.first(), parent);
    return nullptr;
}

QMenu* SendingMessageTableViewCell::linkMenu(const QUrl& url, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    // Copies the percent-encoded form, so spaces or non-Latin letters do not break the address
    // when it is pasted.
    menu->addAction(QStringLiteral("Copy Link"), menu,
        [url] { Pasteboard::general().setString(url.toString(QUrl::FullyEncoded)); });
    menu->addAction(QStringLiteral("Open in Browser"), menu, [url] { UrlOpener::open(url); });
    return menu;
}

QMenu* SendingMessageTableViewCell::phoneMenu(const QString& number, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->addAction(
        QStringLiteral("Copy Number"), menu, [number] { Pasteboard::general().setString(number); });
    menu->addAction(QStringLiteral("Call"), menu, [number] { callNumber(number); });
    return menu;
}

// Does nothing when the number gives no phone address or the system cannot open one. Being static,
// it lets the menu action run without holding the cell.
void SendingMessageTableViewCell::callNumber(const QString& number)
{
    if (const std::optional<QUrl> url = UrlOpener::phoneURL(number);
        url && UrlOpener::canOpen(*url))
        UrlOpener::open(*url);
}

bool SendingMessageTableViewCell::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ContextMenu)
        return BaseTableViewCell::eventFilter(watched, event);
    auto* e = static_cast<QContextMenuEvent*>(event);
    QMenu* menu = nullptr;
    // The two cases do not fall through: a click on plain text gets a null menu and opens nothing,
    // not even the bubble's menu.
    if (watched == textView->viewport())
        menu = textMenu(e->pos(), this);
    else if (watched == bubbleView)
        menu = bubbleMenu(this);
    if (menu) {
        // popup returns at once, so a shown menu deletes itself on closing. An empty one is never
        // shown and would never close, so it is deleted here.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (menu->isEmpty())
            delete menu;
        else
            menu->popup(e->globalPos());
    }
    // Consumed even without a menu; otherwise the text browser would go on to open its standard
    // one.
    return true;
}

void SendingMessageTableViewCell::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept(); // outside the bubble: no menu
}
