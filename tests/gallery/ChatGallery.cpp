// The trip chat: the conversation, the recording strip and bin, voice notes, and the
// chat's small views.
#include "tests/gallery/Gallery.h"

#include "app/Screens.h"
#include "app/ThemeManager.h"
#include "chat/AudioManager.h"
#include "chat/BucketImageView.h"
#include "chat/ChatHeaderView.h"
#include "chat/ChatScreens.h"
#include "chat/ChatVC.h"
#include "chat/IncomingMessageTableViewCell.h"
#include "chat/MessageContainerView.h"
#include "chat/MessagePopupView.h"
#include "chat/PlayVoiceView.h"
#include "chat/RecordButton.h"
#include "chat/RecordSendUploadView.h"
#include "chat/RecordView.h"
#include "chat/audio/DesktopAudioSession.h"
#include "chat/audio/FileAudioBackend.h"
#include "devserver/DevServer.h"
#include "platform/uikit/Animations.h"
#include "tests/support/ManualClock.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// WAV files on the clock, with a microphone that is refused or granted.
class GalleryAudio : public FileAudioBackend {
public:
    explicit GalleryAudio(bool granted)
        : microphone(granted)
    {
    }
    // Hands out the session built with the chosen permission in place of the base class's own. The
    // reference is valid only as long as this backend lives.
    AudioSession& session() override { return microphone; }

private:
    DesktopAudioSession microphone;
};

// The ids must match the messages posted in chatWith: trip 1004 and user 2.
ChatPartner captain()
{
    ChatPartner p;
    p.reciverId = 2;
    p.tripId = 1004;
    p.partnerName = QStringLiteral("Fahad Al-Qahtani");
    p.partnerIdentityId = QStringLiteral("ID-2");
    return p;
}

// Opens the chat as passenger 1 with three messages already on the server. The audio backend is
// set and the chat screens are installed first, since the screen is made through the installed
// factory and may ask for the microphone early.
QWidget* chatWith(GalleryContext& gallery, bool microphone = true)
{
    AudioManager::shared().setBackend(std::make_unique<GalleryAudio>(microphone));
    ChatScreens::install();
    gallery.signIn(1, false);
    // Posted under the captain's id, before the screen is made, so its first load finds them.
    for (const char* text : { "I am at the north gate", "Blue Camry", "Plate 4821" })
        gallery.server().chat().post(1004, 2, QString::fromLatin1(text));
    return Screens::chat.chat(captain());
}

void advance(int ms)
{
    // Time stands still in the gallery until it is moved here. With any other clock this does
    // nothing.
    if (auto* manual = dynamic_cast<ManualClock*>(&Clock::shared()))
        manual->advance(ms);
}

MessageModel::Ref voiceMessage()
{
    auto m = std::make_shared<MessageModel>();
    m->senderId = 1;
    m->creationDate = QStringLiteral("2026-05-03T09:00:00");
    m->message = QStringLiteral("voice");
    return m;
}

// Builds a voice message cell without a chat around it. The general set-up comes first, then the
// voice details, and the play state last.
QWidget* voiceCell(GalleryContext& gallery, bool playing)
{
    gallery.signIn(1, false);
    auto* cell = new IncomingMessageTableViewCell;
    // The width a component gets on the gallery's page: 390 less a margin of 16 on each side.
    cell->setFixedWidth(358);
    cell->configure(voiceMessage());
    cell->applyAppearance(true, MessageTypeEnum::Kind::voice);
    // Playing shows 15 seconds at 0.36 of the track, paused 42 seconds at 0.6, so the two pictures
    // differ in more than the button.
    cell->configureVoice(QStringLiteral("note.m4a"),
        ThemeManager::formatMinutesSeconds(playing ? 15 : 42), playing ? 0.36 : 0.6);
    cell->voiceView()->setPlaying(playing);
    return cell;
}

} // namespace

TAVRO_GALLERY({ "ChatVC", [](GalleryContext& gallery) { return chatWith(gallery); },
    [](QWidget* made, GalleryContext& gallery) {
        auto* chat = static_cast<ChatVC*>(made);
        // One own message that failed and one still on its way.
        gallery.server().scriptNext("AddChat", DevServer::errorReply(500, 0));
        // The scripted error is used up by this send, so each reply has to be set up just before
        // its own message.
        chat->presenter()->sendMessage(MessageModel::make(captain(), QStringLiteral("Coming")));
        // A delay of 60 seconds outlasts the gallery's wait, which leaves delayed replies out of
        // account, so the message is still on its way when the picture is taken.
        gallery.server().scriptNext(
            "AddChat", DevReply { .status = 200, .body = {}, .headers = {}, .delayMs = 60000 });
        chat->presenter()->sendMessage(
            MessageModel::make(captain(), QStringLiteral("Two minutes")));
    } });

TAVRO_GALLERY({ "ChatVC_recording", [](GalleryContext& gallery) { return chatWith(gallery); },
    [](QWidget* made, GalleryContext&) {
        RecordSendUploadView* bar = static_cast<ChatVC*>(made)->recordSendUploadView();
        bar->recordView()->isSoundEnabled = false;
        // Starts a recording as a press on the button would. No release follows, so the bar is
        // still recording in the picture.
        bar->recordView()->onTouchDown(bar->recordButton());
        // Takes the recording 7 seconds in without waiting in real time.
        advance(7000);
    } });

// The same chat with the microphone refused. It has no second step, so an alert has to come from
// the opening itself.
TAVRO_GALLERY(
    { "ChatVC_permissionAlert", [](GalleryContext& gallery) { return chatWith(gallery, false); } });

TAVRO_GALLERY({ "RecordView_binHalfway",
    [](GalleryContext&) {
        AudioManager::shared().setBackend(std::make_unique<GalleryAudio>(true));
        auto* bar = new QWidget;
        bar->setFixedHeight(300);
        auto* strip = new RecordView(bar);
        // The strip ends at x 300 and the button starts at 310 on the same line. The 240 pixels
        // above are left free for the bin to rise into.
        strip->setGeometry(0, 240, 300, 40);
        auto* button = new RecordButton(bar);
        button->setGeometry(310, 240, 40, 40);
        button->setRecordView(strip);
        strip->isSoundEnabled = false;
        return bar;
    },
    [](QWidget* made, GalleryContext&) {
        auto* strip = made->findChild<RecordView*>();
        auto* button = made->findChild<RecordButton*>();
        strip->onTouchDown(button);
        advance(3000);
        // The gallery runs animations instantly, which would carry the bin straight to its end.
        // They have to be real for one to be stopped half-way.
        Animations::setInstant(false);
        // A drag of 400 to the left, further than the strip's whole width of 300.
        strip->touchMoved(button, RecordView::Pan { RecordView::Pan::State::changed, -400 });
        // The flight done; the bin half-way up with its lid opening; then held still.
        BucketImageView* bin = strip->bucketImageView();
        // Finishing these lets the next stage start, which is why the running animations are asked
        // for again below.
        for (QAbstractAnimation* a : bin->runningAnimations())
            Animations::finish(a);
        for (QAbstractAnimation* a : bin->runningAnimations()) {
            // Moves each animation 300 ms in and pauses it, so the events that run before the
            // picture cannot carry it further.
            a->setCurrentTime(300);
            a->pause();
        }
        // Restored only once the bin's animations are paused, so that whatever follows is instant
        // again.
        Animations::setInstant(true);
    } });

TAVRO_GALLERY({ "MessageCell_voicePlaying",
    [](GalleryContext& gallery) { return voiceCell(gallery, true); } });
TAVRO_GALLERY({ "MessageCell_voicePaused",
    [](GalleryContext& gallery) { return voiceCell(gallery, false); } });

TAVRO_GALLERY({ "ChatHeaderView", [](GalleryContext&) {
                   auto* header = new ChatHeaderView;
                   header->chatNameLabel()->setText(QStringLiteral("Fahad Al-Qahtani"));
                   // The typing label is written directly, as no chat is connected to send a
                   // typing event.
                   header->isTypingLabel()->setText(QStringLiteral("..."));
                   return header;
               } });

TAVRO_GALLERY({ "MessagePopupView", [](GalleryContext&) {
                   auto* banner = new MessagePopupView;
                   auto m = std::make_shared<MessageModel>();
                   m->partnerName = QStringLiteral("Fahad Al-Qahtani");
                   m->message = QStringLiteral("I am at the north gate");
                   banner->setMessage(m);
                   return banner;
               } });

TAVRO_GALLERY({ "MessageContainerView", [](GalleryContext&) {
                   auto* page = new QWidget;
                   auto* column = new QVBoxLayout(page);
                   // Covers the plain bubble, both tail styles, and an outline with and without a
                   // tail, on three different corners.
                   const MessageStyle styles[] = { MessageStyle::bubble(),
                       MessageStyle::bubbleTail(
                           MessageStyle::TailCorner::bottomRight, MessageStyle::TailStyle::curved),
                       MessageStyle::bubbleTail(MessageStyle::TailCorner::bottomLeft,
                           MessageStyle::TailStyle::pointedEdge),
                       MessageStyle::bubbleTailOutline(QColor(0x3D, 0xA0, 0xD8),
                           MessageStyle::TailCorner::topRight, MessageStyle::TailStyle::curved),
                       MessageStyle::bubbleOutline(QColor(0x2D, 0xAE, 0x72)) };
                   for (const MessageStyle& style : styles) {
                       auto* view = new MessageContainerView;
                       // The containers hold no content that could give them a size, so it is
                       // fixed here.
                       view->setFixedSize(220, 64);
                       view->setFillColor(QColor(0xDD, 0xE6, 0xEE));
                       view->setStyle(style);
                       column->addWidget(view);
                   }
                   return page;
               } });
