/*
 * Shows one voice note's playback and turns clicks on its button into play and pause requests. The
 * button's view tag is the playing state: setPlaying writes it, isPlaying reads it and the turn
 * animation picks its image by it. togglePlayback finds the file by soundName and hands its URL to
 * voiceDelegate, while a pause goes straight to AudioManager. Time and progress come in from
 * outside through update.
 */
#include "chat/PlayVoiceView.h"

#include "app/core/NumberText.h"
#include "chat/AudioManager.h"
#include "net/SingletonFileManager.h"
#include "platform/uikit/Animations.h"
#include "platform/uikit/ImageAssets.h"
#include "platform/uikit/ViewTag.h"
#include "ui/AppColors.h"
#include "ui/AppFont.h"
#include "ui/Localization.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QThread>
#include <QToolButton>
#include <QTransform>
#include <QVariantAnimation>

namespace {

// A 22-pixel square at 45 degrees needs about 31 pixels, which the button's icon size brings down
// to 22, so the image looks smaller halfway. At 0 degrees, or without a pixmap, the icon comes
// back as it was.
QIcon turned(const QIcon& icon, qreal degrees)
{
    const QPixmap source = icon.pixmap(22, 22);
    if (qFuzzyIsNull(degrees) || source.isNull())
        return icon;
    return QIcon(source.transformed(QTransform().rotate(degrees), Qt::SmoothTransformation));
}

} // namespace

PlayVoiceView::PlayVoiceView(QWidget* parent)
    : QWidget(parent)
    , button(new QToolButton(this))
    , progressBar(new QProgressBar(this))
    , timer(new QLabel(this))
{
    button->setAccessibleName(L(QStringLiteral("play_voice_message")));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 2, 8, 2);
    row->setSpacing(8);
    const QColor main = AppColors::main();
    playImage
        = QIcon(ImageAssets::tinted(ImageAssets::pixmap(QStringLiteral("play"), { 22, 22 }), main));
    pauseImage = QIcon(
        ImageAssets::tinted(ImageAssets::pixmap(QStringLiteral("pause"), { 22, 22 }), main));
    button->setIcon(playImage);
    button->setIconSize({ 22, 22 });
    button->setAutoRaise(true);
    button->setFixedSize(32, 32);
    setViewTag(button, 0);
    connect(button, &QToolButton::clicked, this, &PlayVoiceView::togglePlayback);
    // A thin track (1.5 times the default bar's height) with round ends.
    progressBar->setRange(0, 1000);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    progressBar->setFixedHeight(4);
    progressBar->setStyleSheet(QStringLiteral("QProgressBar { background: #CECECE; border: none; "
                                              "border-radius: 1px; } QProgressBar::chunk { "
                                              "background: %1; border-radius: 1px; }")
                                   .arg(main.name()));
    timer->setText(NumberText::localized(QStringLiteral("00:00")));
    timer->setFont(AppFont::font(AppFont::Weight::regular, 12));
    row->addWidget(button);
    row->addWidget(progressBar, 1);
    row->addWidget(timer);
}

void PlayVoiceView::paintEvent(QPaintEvent*)
{
    // Transparent: the bubble behind it shows.
}

bool PlayVoiceView::isPlaying() const
{
    return viewTag(button) != 0;
}

// Hides QWidget::update(), so a plain repaint has to name the base class. A call from another
// thread is queued with copies of its values, and self covers a view deleted before they arrive.
void PlayVoiceView::update(const QString& timeText, double progress)
{
    const QPointer<PlayVoiceView> self(this);
    const auto apply = [self, timeText, progress] {
        if (!self)
            return;
        // The bar runs from 0 to 1000: 0.25 gives 250, and 1.2 is held to 1000.
        self->progressBar->setValue(int(qBound(0.0, progress, 1.0) * 1000));
        self->timer->setText(timeText);
    };
    if (thread() == QThread::currentThread())
        apply();
    else
        QMetaObject::invokeMethod(this, apply, Qt::QueuedConnection);
}

void PlayVoiceView::applyButtonImage(bool playing)
{
    // Turned from the stored upright image each time, so smoothing losses do not add up over the
    // steps.
    button->setIcon(turned(playing ? pauseImage : playImage, rotation));
}

void PlayVoiceView::setPlaying(bool playing)
{
    // The tag is set before the animation, whose steps read it through isPlaying().
    setViewTag(button, playing ? 1 : 0);
    applyButtonImage(playing);
    // Two running animations would both write rotation. The new one starts where the old one
    // stopped, for example from 120 back to 0.
    if (turn)
        turn->stop();
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(200);
    animation->setStartValue(rotation);
    animation->setEndValue(playing ? 180.0 : 0.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        rotation = v.toReal();
        applyButtonImage(isPlaying());
    });
    turn = animation;
    Animations::run(animation, [this] { button->setEnabled(true); });
}

void PlayVoiceView::togglePlayback()
{
    button->setEnabled(false);
    if (isPlaying()) {
        setPlaying(false);
        button->setEnabled(true);
        AudioManager::shared().pausePlayback();
        return;
    }
    // Shown as playing before the file is looked up; the path for a missing file, or for no
    // soundName, takes it back below. Otherwise the button stays disabled until the callback in
    // setPlaying enables it.
    setPlaying(true);
    SingletonFileManager& files = SingletonFileManager::shared();
    std::optional<QUrl> found;
    if (soundName) {
        found = files.fileURL(*soundName, DirectoryType::permanentDirectory);
        if (!found)
            found = files.fileURL(*soundName, DirectoryType::tempDirectory);
    }
    if (found) {
        if (voiceDelegate)
            voiceDelegate->playVoice(*found);
        return;
    }
    if (AudioManagerDelegate* d = AudioManager::shared().delegate())
        d->showMessage(L(QStringLiteral("file_is_not_found")));
    setPlaying(false);
    button->setEnabled(true);
}

void PlayVoiceView::deleteRecord()
{
    if (voiceDelegate)
        voiceDelegate->deleteVoice();
}
