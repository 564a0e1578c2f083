/*
 * Checks how chat cells present a message: bubble colour, status mark, context menus, links,
 * dialling and the bubble images behind them. Cells are configured with messages built here and
 * then queried directly, without being shown. Menu actions are triggered for real, and their
 * effects are read from the pasteboard or from a URL handler that the test installs. The URL
 * handler and the image cache are static state, so the tests that use them reset or clear them.
 */
#include "tests/chat/ChatTestSupport.h"

#include "app/core/UrlOpener.h"
#include "chat/IncomingMessageTableViewCell.h"
#include "chat/MessageContainerView.h"
#include "chat/MessageStyle.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/Pasteboard.h"
#include "ui/AppColors.h"
#include "ui/Localization.h"

#include <QLabel>

#include <QMenu>
#include <QTextBrowser>
#include <QTextCursor>

namespace {

// Takes ownership of the menu and deletes it, so a test that also wants to trigger an action has
// to ask the cell for a second menu. A null menu gives an empty list, the same as a menu without
// actions.
QStringList titles(QMenu* menu)
{
    QStringList out;
    if (menu)
        for (QAction* a : menu->actions())
            out << a->text();
    delete menu;
    return out;
}

// Leaves the status at its default. The sender id decides whether the message is the user's own or
// the partner's.
MessageModel::Ref text(const QString& t, qint64 sender)
{
    auto m = std::make_shared<MessageModel>();
    m->message = t;
    m->senderId = sender;
    m->creationDate = QStringLiteral("2026-05-03T09:00:00");
    return m;
}

// The point in the cell's text view over the first character of part.
QPoint pointOf(QTextBrowser* view, const QString& part)
{
    QTextCursor c(view->document());
    c.setPosition(int(view->toPlainText().indexOf(part)) + 1);
    return view->cursorRect(c).center();
}

} // namespace

using MessageCellTest = ChatTest;

TEST_F(MessageCellTest, ColoursAndMarksBySide)
{
    setUser(me);
    // The class names run opposite to the sides as used here: this cell shows the partner's
    // message, and IncomingMessageTableViewCell shows the user's own.
    SendingMessageTableViewCell partner;
    partner.configure(text("hi", 2));
    EXPECT_TRUE(partner.sendingStatusLabel()->isHidden());
    EXPECT_TRUE(partner.coloredView()->styleSheet().contains(AppColors::main().name()));

    IncomingMessageTableViewCell own;
    // One message goes through the three statuses in the same cell, so configure() has to replace
    // the mark of the previous round each time.
    const auto mine = text("mine", me);
    const struct {
        MessageSendingStatus status;
        const char* mark;
    } marks[] = { { MessageSendingStatus::inProgress, "\U0001F552" },
        { MessageSendingStatus::sended, "\u2713" }, { MessageSendingStatus::failed, "\u274C" } };
    for (const auto& row : marks) {
        mine->messageStatus = row.status;
        own.configure(mine);
        EXPECT_FALSE(own.sendingStatusLabel()->isHidden());
        EXPECT_EQ(own.sendingStatusLabel()->text(), QString::fromUtf8(row.mark));
    }
    EXPECT_TRUE(own.coloredView()->styleSheet().contains("#ffffff"));
}

TEST_F(MessageCellTest, MenusOfferCopyResendLinksAndNumbers)
{
    setUser(me);
    IncomingMessageTableViewCell own;
    own.resize(390, 200);
    // Text of nothing but white space offers no menu entries.
    own.configure(text("   \n ", me));
    EXPECT_TRUE(titles(own.bubbleMenu()).isEmpty());

    const auto failed = text(" call me ", me);
    // The failed status is what adds the resend entry; the partner's message at the end of this
    // test offers copy alone.
    failed->messageStatus = MessageSendingStatus::failed;
    own.configure(failed);
    EXPECT_EQ(titles(own.bubbleMenu()), QStringList({ L("copy_button"), L("resend_button") }));
    QMenu* menu = own.bubbleMenu();
    menu->actions().first()->trigger();
    delete menu;
    // The copy keeps the spaces at both ends.
    EXPECT_EQ(Pasteboard::general().string(), " call me ");

    SendingMessageTableViewCell partner;
    partner.resize(390, 300);
    // One line for each case: a web address that becomes a link, a script address that must stay
    // text, and a phone number.
    partner.configure(
        text("see https://example.com/a?b=1\nor javascript:alert(1)\nring 0501234567", 2));
    QTextBrowser* view = partner.messageTextView();
    EXPECT_EQ(titles(partner.textMenu(pointOf(view, "example"))),
        QStringList({ "Copy Link", "Open in Browser" }));
    // A fresh menu, as titles() has deleted the one before.
    menu = partner.textMenu(pointOf(view, "example"));
    menu->actions().first()->trigger();
    delete menu;
    EXPECT_EQ(Pasteboard::general().string(), "https://example.com/a?b=1");
    EXPECT_EQ(
        titles(partner.textMenu(pointOf(view, "0501"))), QStringList({ "Copy Number", "Call" }));
    EXPECT_TRUE(titles(partner.textMenu(pointOf(view, "javascript"))).isEmpty());
    // Only web and mail addresses become links; the rest stays text.
    EXPECT_FALSE(view->toHtml().contains("href=\"javascript"));
    EXPECT_EQ(titles(partner.bubbleMenu()), QStringList({ L("copy_button") }));
}

// "tel://" + digits would make the digits a host, which QUrl rewrites as an IPv4
// address ("tel://5.5.57.119").
TEST_F(MessageCellTest, CallDialsTheNumberAsWritten)
{
    // Collects what would be opened. The handler refers to this local list, so it has to be taken
    // out again before the test ends.
    QList<QUrl> opened;
    UrlOpener::setHandler([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    SendingMessageTableViewCell partner;
    QMenu* menu = partner.phoneMenu(QStringLiteral("050 123 4567"));
    menu->actions().last()->trigger(); // "Call"
    delete menu;
    SendingMessageTableViewCell::callNumber(QStringLiteral("+966 50-123-4567"));
    SendingMessageTableViewCell::callNumber(QStringLiteral("050;rm")); // no number
    UrlOpener::setHandler({});
    QStringList got;
    for (const QUrl& url : opened)
        got.append(url.toString());
    // Two entries from three attempts: "050;rm" opened nothing. Spaces and dashes are dropped,
    // while a leading plus stays.
    EXPECT_EQ(got, QStringList({ "tel:0501234567", "tel:+966501234567" }));
}

TEST_F(MessageCellTest, LinkTextIsEscapedPlainText)
{
    // Markup in a message must come out as entities, or a partner's text could format the cell. Of
    // the two addresses, mailto becomes a link and ftp doesn't.
    const QString html = SendingMessageTableViewCell::linkedHtml("<b>x</b> mailto:a@b.c ftp://f");
    EXPECT_TRUE(html.contains("&lt;b&gt;x&lt;/b&gt;"));
    EXPECT_TRUE(html.contains("<a href=\"mailto:a@b.c\">"));
    EXPECT_FALSE(html.contains("href=\"ftp"));
}

TEST_F(MessageCellTest, BubbleStylesTurnCacheAndMask)
{
    // The cache is shared by all styles. Emptying it first means that the entry found below was
    // put there by the image() call of this test.
    MessageStyle::bubbleImageCache().clear();
    const MessageStyle left = MessageStyle::bubbleTail(
        MessageStyle::TailCorner::bottomLeft, MessageStyle::TailStyle::curved);
    EXPECT_EQ(left.cacheKey(), "bubble_full_tail_v2_bottomLeft");
    const QImage asset = ImageAssets::image("bubble_full_tail_v2");
    ASSERT_FALSE(asset.isNull());
    // For bottomLeft the asset is flipped horizontally. It is converted to the same format first
    // because QImage's comparison takes the format into account.
    EXPECT_EQ(left.image(), asset.mirrored(true, false).convertToFormat(left.image().format()));
    EXPECT_TRUE(MessageStyle::bubbleImageCache().contains("bubble_full_tail_v2_bottomLeft"));
    // The key joins the asset's name and the corner: the curved tail uses the v2 asset, the
    // pointed one v1.
    EXPECT_EQ(MessageStyle::bubbleTail(
                  MessageStyle::TailCorner::topRight, MessageStyle::TailStyle::pointedEdge)
                  .cacheKey(),
        "bubble_full_tail_v1_topRight");

    EXPECT_TRUE(MessageStyle::none().image().isNull());
    EXPECT_FALSE(MessageStyle::none().cacheKey());
    // Custom images have to stay out of the cache. image() is asked twice below, and the count
    // must not move either time.
    const int before = MessageStyle::bubbleImageCache().count();
    const MessageStyle custom
        = MessageStyle::customImageTail(asset, MessageStyle::TailCorner::topLeft);
    EXPECT_FALSE(custom.image().isNull());
    EXPECT_FALSE(custom.image().isNull());
    EXPECT_EQ(MessageStyle::bubbleImageCache().count(), before);

    MessageContainerView container;
    // The size comes before the style, and the mask is expected to match it. Going back to the
    // none style must remove the mask.
    container.resize(120, 60);
    container.setStyle(MessageStyle::bubbleOutline(Qt::red));
    EXPECT_EQ(container.tintColor(), QColor(Qt::red));
    EXPECT_FALSE(container.ownImage().isNull());
    EXPECT_EQ(container.imageMask().size(), QSize(120, 60));
    container.setStyle(MessageStyle::none());
    EXPECT_TRUE(container.imageMask().isNull());
}
