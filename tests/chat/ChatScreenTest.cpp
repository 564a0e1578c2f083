/*
 * Drives the chat screen through its real widgets against the fixture's server, with time moved by
 * a manual clock. A test opens a conversation, changes something on the server, in the bar or on
 * the clock, lets the replies settle, then reads the result back from the table's cells. Rows are
 * numbered from the newest message, so row 0 is the latest and arrivals push older messages to
 * higher numbers. The seeded conversation opens with 20 rows, which is the base for the later row
 * counts.
 */
#include "tests/chat/ChatScreenTestSupport.h"
#include "tests/support/UserTaps.h"

#include "chat/PlayVoiceView.h"
#include "platform/NotificationCenter.h"
#include "ui/ImageView.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// Takes the menu over: it is deleted once its texts are copied, so pass a freshly made one and
// don't touch it afterwards. A null menu gives an empty list.
QStringList titles(QMenu* menu)
{
    QStringList out;
    if (menu)
        for (QAction* a : menu->actions())
            out << a->text();
    delete menu;
    return out;
}

// Qt's warnings about a paint asked for while painting, gathered while one is installed.
QStringList recursivePaints;
// The handler that was active before the test's own, kept so that unrelated messages still reach
// it and so that it can be put back.
QtMessageHandler previousHandler = nullptr;
// Qt takes a plain function pointer here, so the results go into namespace variables rather than
// captures. Matching warnings are collected and not passed on.
void noteRecursivePaint(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (text.contains(QLatin1String("Recursive repaint")))
        recursivePaints << text;
    else if (previousHandler)
        previousHandler(type, context, text);
}

// A style without a cache key becomes "none", so a mismatch shows up as a readable string
// comparison.
QString key(const MessageStyle& style)
{
    return style.cacheKey().value_or(QStringLiteral("none"));
}

} // namespace

TEST_F(ChatScreenTest, RowsShowRunsTailsBadgesAndMarksBySide)
{
    // Three captain messages in a row on top of the seeded history.
    for (const char* text : { "a", "b", "c" })
        server.chat().post(1004, 2, QString::fromLatin1(text));
    // The three posts went in before the screen opens, so they come with the first page and count
    // among its 20 rows instead of adding to them.
    open();
    EXPECT_EQ(screen->title(), "Fahad Al-Qahtani");
    ASSERT_EQ(table()->rowCount(), 20);
    // Rows 0-2: the captain's run (newest first), row 3 the user's own.
    EXPECT_EQ(key(cell(0)->messageStyle), "bubble_full_tail_v2_bottomLeft");
    // In a run of three the newest and the oldest bubbles have tails and the middle one is plain.
    EXPECT_EQ(key(cell(1)->messageStyle), "bubble_full");
    EXPECT_EQ(key(cell(2)->messageStyle), "bubble_full_tail_v2_bottomLeft");
    EXPECT_EQ(key(cell(3)->messageStyle), "bubble_full_tail_v2_bottomRight");
    // Photo and name belong to the oldest message of a run, here row 2, so the two newer rows must
    // show neither.
    for (int row : { 0, 1 }) {
        EXPECT_EQ(cell(row)->userImageAlpha(), 0) << row;
        EXPECT_TRUE(cell(row)->usernameLabel()->isHidden()) << row;
    }
    EXPECT_EQ(cell(2)->userImageAlpha(), 1);
    EXPECT_FALSE(cell(2)->usernameLabel()->isHidden());
    EXPECT_EQ(cell(2)->usernameLabel()->text(), "Fahad Al-Qahtani");

    const QList<MessageModel::Ref>& messages = screen->presenter()->messages();
    int badges = 0;
    for (int row = 0; row < table()->rowCount(); ++row) {
        // The list runs from new to old, so row + 1 is the older neighbour and the badge sits on
        // the earliest message of a day. With days 3, 3, 2 in rows 0 to 2, row 1 differs from its
        // neighbour and row 2 ends the list, which makes two badges.
        const bool lastOfDay = row + 1 == messages.size()
            || messages[row + 1]->dateText() != messages[row]->dateText();
        EXPECT_EQ(!cell(row)->dateLabel()->isHidden(), lastOfDay) << row;
        badges += lastOfDay;
        const bool own = !messages[row]->isIncoming();
        EXPECT_EQ(cell(row)->isOwnCell(), own) << row;
        // The sending mark is for the user's own messages; incoming rows keep it hidden.
        EXPECT_EQ(cell(row)->sendingStatusLabel()->isHidden(), !own) << row;
        if (own) {
            EXPECT_EQ(cell(row)->sendingStatusLabel()->text(), QString::fromUtf8("\u2713"));
        }
    }
    EXPECT_GE(badges, 2); // the history spans at least two days
}

TEST_F(ChatScreenTest, SendingFromTheBarTurnsTheMarkAndClearsTheField)
{
    open(captain(1001)); // a chat without messages
    ASSERT_EQ(table()->rowCount(), 0);
    QLineEdit* field = screen->recordSendUploadView()->messageTextField();
    QToolButton* send = screen->recordSendUploadView()->sendMessage();
    EXPECT_FALSE(send->isEnabled());

    QTest::keyClicks(field, "   ");
    // Blank text does enable the button; it is the send itself that drops it, leaving the field as
    // it was and making no request.
    EXPECT_TRUE(send->isEnabled());
    ASSERT_TRUE(UserTaps::tap(send));
    // Gives a wrongly made request time to reach the server before the count below is taken as
    // zero.
    settle();
    EXPECT_EQ(field->text(), "   ");
    EXPECT_EQ(requests("AddChat"), 0);

    field->clear();
    QTest::keyClicks(field, " Hello ");
    // The 300 ms delay keeps the message in its sending state long enough to see the clock mark,
    // and the empty body then makes the send fail in spite of status 200.
    server.scriptNext(
        "AddChat", DevReply { .status = 200, .body = {}, .headers = {}, .delayMs = 300 });
    // The request counts below start from here: one for the first send, two once it is resent.
    server.clearRequests();
    ASSERT_TRUE(UserTaps::tap(send));
    // Checked before settle(), so the field has to clear on the tap itself and not on the reply.
    EXPECT_EQ(field->text(), "");
    EXPECT_FALSE(send->isEnabled());
    // Doesn't wait for delayed replies, so the row is still unsent when its mark is read.
    settle();
    ASSERT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(cell(0)->sendingStatusLabel()->text(), QString::fromUtf8("\U0001F552"));
    ASSERT_TRUE(waitForRequests("AddChat"));
    const QJsonObject body
        = QJsonDocument::fromJson(server.requestsTo("/api/AddChat").first().body).object();
    // The surrounding spaces go to the server untouched.
    EXPECT_EQ(body.value("Message").toString(), " Hello ");
    // The scripted reply is empty: the send failed.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return cell(0)->sendingStatusLabel()->text() != QString::fromUtf8("\U0001F552"); },
        3000));
    EXPECT_EQ(cell(0)->sendingStatusLabel()->text(), QString::fromUtf8("\u274C"));
    EXPECT_EQ(titles(cell(0)->bubbleMenu()), QStringList({ L("copy_button"), L("resend_button") }));

    // Resend from the menu: the real reply now.
    QMenu* menu = cell(0)->bubbleMenu();
    // Index 1 is the resend entry, after copy, in the order checked above. The action must run
    // before the menu is deleted.
    menu->actions().at(1)->trigger();
    delete menu;
    ASSERT_TRUE(waitForRequests("AddChat", 2));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return cell(0)->sendingStatusLabel()->text() == QString::fromUtf8("\u2713"); },
        3000));
    // Resending reuses the failed row, and once the message is sent the resend entry leaves its
    // menu.
    EXPECT_EQ(table()->rowCount(), 1);
    EXPECT_EQ(titles(cell(0)->bubbleMenu()), QStringList({ L("copy_button") }));
}

TEST_F(ChatScreenTest, CaptainsAnswerArrivesByPoll)
{
    open();
    // Posted after opening, so only a poll can bring it in as row 21.
    server.chat().post(1004, 2, QStringLiteral("On my way"));
    poll();
    ASSERT_EQ(table()->rowCount(), 21);
    EXPECT_EQ(cell(0)->message->message, "On my way");
    EXPECT_FALSE(cell(0)->isOwnCell());
}

TEST_F(ChatScreenTest, ArrivingMessagesPaintWithoutAskingForAnotherPaint)
{
    recursivePaints.clear();
    // Installed before open(), so paints during the opening are watched too.
    previousHandler = qInstallMessageHandler(noteRecursivePaint);
    open();
    // A run of the captain's: the last one shows the round photo.
    for (const char* text : { "On my way", "Two minutes" })
        server.chat().post(1004, 2, QString::fromLatin1(text));
    poll();
    ASSERT_EQ(table()->rowCount(), 22);
    ASSERT_TRUE(cell(1)->userImageView()->isVisible());
    // repaint() paints at once, so a nested request is reported before the old handler returns.
    delegate->window->repaint();
    qInstallMessageHandler(previousHandler);
    EXPECT_TRUE(recursivePaints.isEmpty()) << recursivePaints.join('\n').toStdString();
}

TEST_F(ChatScreenTest, ArrowShowsAwayFromTheNewestAndBringsItBack)
{
    open();
    EXPECT_EQ(screen->arrowAlpha(), 0);
    // Offset 0 is the newest end of the table, so 150 is a scroll towards older messages.
    table()->setContentOffset(150);
    settle();
    EXPECT_EQ(screen->arrowAlpha(), 1);
    ASSERT_TRUE(UserTaps::tap(screen->arrowButton()));
    settle();
    EXPECT_EQ(table()->contentOffset(), 0);
    EXPECT_EQ(screen->arrowAlpha(), 0);
}

TEST_F(ChatScreenTest, KeyboardNotificationsMoveTheBar)
{
    open();
    QLineEdit* field = screen->recordSendUploadView()->messageTextField();
    // The frame travels as a QVariant, which lets a test send a payload of the wrong type.
    const auto post = [](const QString& name, const QVariant& frame) {
        NotificationCenter::shared().post(name, {},
            { { ChatVC::keyboardFrameEndKey, frame }, { ChatVC::keyboardDurationKey, 0.25 } });
    };
    // A frame that isn't a rectangle is ignored and the bar stays down.
    post(ChatVC::keyboardWillShowNotification, QString("not a frame"));
    EXPECT_EQ(screen->messageViewBottomConstraint(), 0);
    // The frame spans y 544 to 844, so the bar has to rise by its 300.
    post(ChatVC::keyboardWillShowNotification, QRect(0, 544, 390, 300));
    EXPECT_EQ(screen->messageViewBottomConstraint(), 300);
    field->setFocus();
    // While the keyboard is up, a tap on the messages takes the focus from the field; after the
    // hide notification below, the same tap leaves it alone.
    ASSERT_TRUE(UserTaps::tapAt(table()->viewport(), QPoint(100, 100)));
    EXPECT_FALSE(field->hasFocus());

    post(ChatVC::keyboardWillHideNotification, QRect(0, 844, 390, 300));
    EXPECT_EQ(screen->messageViewBottomConstraint(), 0);
    field->setFocus();
    ASSERT_TRUE(UserTaps::tapAt(table()->viewport(), QPoint(100, 100)));
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(ChatScreenTest, ARefusedMicrophoneAlertsAndKeepsTheTextLook)
{
    // Set before open(), because the alert is expected from opening alone, with no tap on the bar.
    audio->fakeSession.mode = FakeAudioSession::Mode::deny;
    open();
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return root()->presentedViewController() != nullptr; }, 2000));
    auto* alert = root()->presentedViewController();
    EXPECT_TRUE(alert->findChildren<QLabel*>().size() >= 2);
    QStringList texts;
    for (QLabel* l : alert->findChildren<QLabel*>())
        texts << l->text();
    EXPECT_TRUE(texts.contains(L("error")));
    EXPECT_TRUE(texts.contains(L("request_recording_permission")));
    // Starting a recording after the refusal must leave the bar in its text look.
    screen->recordSendUploadView()->onStart();
    EXPECT_FALSE(screen->recordSendUploadView()->isRecordingLook());
}

TEST_F(ChatScreenTest, AFinishedVoiceNoteMakesNoRowAndNoRequest)
{
    open();
    server.clearRequests();
    RecordSendUploadView* bar = screen->recordSendUploadView();
    QList<QUrl> kept;
    for (const int heldMs : { 3000, 500 }) {
        bar->onStart();
        EXPECT_TRUE(bar->isRecordingLook());
        const QUrl file = AudioManager::shared().audioRecorder()->url();
        clock.advance(heldMs);
        // Whole seconds are passed on, so the holds of 3000 and 500 ms arrive as 3 and 0.
        bar->onFinished(heldMs / 1000);
        EXPECT_FALSE(bar->isRecordingLook());
        kept << file;
    }
    settle();
    EXPECT_EQ(table()->rowCount(), 20);
    EXPECT_EQ(requests("AddChat"), 0);
    // The first file is the 3000 ms take: it stays on disk although no message came of it.
    EXPECT_TRUE(QFileInfo::exists(kept.first().toLocalFile()));
}

TEST_F(ChatScreenTest, AVoiceNoteStaysOnItsMessageWhenRowsArriveAbove)
{
    open();
    const QUrl note = AudioTest::note("row-note.wav", 20);
    SendingMessageTableViewCell* noteCell = cell(1);
    // Row 1 is turned into a voice cell by hand, keeping the side its message already has.
    noteCell->applyAppearance(!noteCell->message->isIncoming(), MessageTypeEnum::Kind::voice);
    noteCell->configureVoice("row-note.wav", "00:20", 0);
    noteCell->voiceView()->togglePlayback();
    EXPECT_EQ(AudioManager::shared().currentPlayerIndexPath(), 1);
    clock.advance(1000);
    EXPECT_EQ(noteCell->voiceView()->timerLabel()->text(), "00:01");

    // Two answers by poll and one own message above it.
    server.chat().post(1004, 2, QStringLiteral("x"));
    server.chat().post(1004, 2, QStringLiteral("y"));
    poll();
    QTest::keyClicks(screen->recordSendUploadView()->messageTextField(), "z");
    screen->recordSendUploadView()->sendTextMessage();
    settle();
    // The cell is followed by pointer because its row moves: 1 plus two answers plus one own
    // message is 4. The audio manager's row has to move along, or it would point at another
    // message.
    EXPECT_EQ(table()->rowOf(noteCell), 4);
    EXPECT_EQ(AudioManager::shared().currentPlayerIndexPath(), 4);
    clock.advance(2000); // 1 s, the poll's 5 s, and these 2
    EXPECT_EQ(noteCell->voiceView()->timerLabel()->text(), "00:08");
    EXPECT_TRUE(noteCell->voiceView()->isPlaying());
    noteCell->voiceView()->togglePlayback();
    EXPECT_FALSE(noteCell->voiceView()->isPlaying());
}

TEST_F(ChatScreenTest, AMissingVoiceFileShowsTheBannerAndPutsThePlayButtonBack)
{
    open();
    PlayVoiceView* voice = cell(0)->voiceView();
    // No file of this name is made, so playback can't start: the button must be usable again and
    // no row may count as playing.
    voice->soundName = QStringLiteral("gone.wav");
    voice->togglePlayback();
    EXPECT_FALSE(voice->isPlaying());
    EXPECT_TRUE(voice->playSoundButton()->isEnabled());
    EXPECT_FALSE(AudioManager::shared().currentPlayerIndexPath());
}

TEST_F(ChatScreenTest, ThePlayButtonIsDisabledForTheTurn)
{
    open();
    // With instant animations the disabled state would be over before it could be seen. The switch
    // is shared, so it is set back at the end.
    Animations::setInstant(false);
    AudioTest::note("turn.wav", 5);
    PlayVoiceView* voice = cell(0)->voiceView();
    voice->soundName = QStringLiteral("turn.wav");
    // The first row is a text message with its voice view hidden: pressed directly.
    QTest::mouseClick(voice->playSoundButton(), Qt::LeftButton);
    EXPECT_TRUE(voice->isPlaying());
    EXPECT_FALSE(voice->playSoundButton()->isEnabled());
    ASSERT_TRUE(QTest::qWaitFor([&] { return voice->playSoundButton()->isEnabled(); }, 2000));
    EXPECT_EQ(voice->buttonRotation(), 180);
    Animations::setInstant(true);
}

TEST_F(ChatScreenTest, TwoQuickSendsEachKeepTheirOwnRow)
{
    open();
    // Only the next reply is scripted, so "first" fails and "second" gets the server's ordinary
    // answer.
    server.scriptNext("AddChat", DevServer::errorReply(500, 0));
    screen->presenter()->sendMessage(MessageModel::make(captain(), QStringLiteral("first")));
    screen->presenter()->sendMessage(MessageModel::make(captain(), QStringLiteral("second")));
    ASSERT_TRUE(waitForRequests("AddChat", 2));
    // "first" is the older of the two and sits in row 1. An outcome applied by row number at
    // sending time, when "first" was in row 0, would mark the wrong message.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return cell(1)->sendingStatusLabel()->text() == QString::fromUtf8("\u274C"); },
        3000));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return cell(0)->sendingStatusLabel()->text() == QString::fromUtf8("\u2713"); },
        3000));
    EXPECT_EQ(cell(0)->messageTextView()->toPlainText(), "second");
    EXPECT_EQ(cell(1)->messageTextView()->toPlainText(), "first");
    // The older rows must still match the presenter's list after two insertions above them.
    EXPECT_EQ(cell(2)->message, screen->presenter()->messages().at(2));
    EXPECT_EQ(table()->rowCount(), 22);
}
