/*
 * Supplies the program's Qt services: a sound player that plays a file and waits for it to end, an
 * error sink that shows a critical message box, and the primary screen's size. The player is made
 * on first use and kept. Each play runs a local event loop that user input cannot reach. The loop
 * ends at the end of the media, on an error, or after sixty seconds.
 */
#include "app/qt_platform.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>

namespace {

// No sound of the program lasts this long; a player that never reports the end is let go.
constexpr int LongestSoundMs = 60'000;

} // namespace

QtSoundPlayer::QtSoundPlayer(MessageSink& messages) : messages_(messages) {}

QtSoundPlayer::~QtSoundPlayer() {
    delete player_;
    delete output_;
}

void QtSoundPlayer::play(const std::filesystem::path& file) {
    // Without any audio device there is nothing to play on; that is not the file's fault.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    if (!player_) {
        output_ = new QAudioOutput;
        // Made only here, past the device check, so a machine with no audio output never builds a
        // player.
        player_ = new QMediaPlayer;
        player_->setAudioOutput(output_);
    }
    player_->stop();

    QEventLoop wait;
    QString failure;
    auto statusConnection = QObject::connect(
        player_, &QMediaPlayer::mediaStatusChanged, &wait, [&](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) wait.quit();
        });
    auto errorConnection = QObject::connect(player_, &QMediaPlayer::errorOccurred, &wait,
                                            [&](QMediaPlayer::Error, const QString& text) {
                                                failure = text;
                                                wait.quit();
                                            });
    QTimer::singleShot(LongestSoundMs, &wait, &QEventLoop::quit);

    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    player_->play();
    // Keys and clicks do not reach the windows while a sound plays, but timers and painting still
    // run.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    // Disconnected before returning, as both lambdas capture this call's locals by reference.
    QObject::disconnect(statusConnection);
    QObject::disconnect(errorConnection);
    player_->stop();

    if (!failure.isEmpty())
        messages_.showError(QStringLiteral("Nie można odtworzyć pliku „%1”: %2")
                                .arg(QString::fromStdString(file.filename().string()), failure));
}

void MessageBoxSink::showError(const QString& text) {
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Aurivel"), text);
}

ScreenSize PrimaryScreenSize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return {1024, 768};
    QSize size = screen->size();
    return {size.width(), size.height()};
}
