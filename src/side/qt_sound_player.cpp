#include "side/qt_sound_player.h"

#include <QApplication>
#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <algorithm>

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
        player_ = new QMediaPlayer;
        player_->setAudioOutput(output_);
    }
    // A fresh source each time: a player keeps a source it was given before, even one that
    // failed, and would then neither play nor report anything.
    player_->stop();
    player_->setSource(QUrl());

    QEventLoop wait;
    QString failure;
    auto finished = [&] {
        if (player_->error() != QMediaPlayer::NoError) failure = player_->errorString();
        wait.quit();
    };
    auto statusConnection = QObject::connect(
        player_, &QMediaPlayer::mediaStatusChanged, &wait, [&](QMediaPlayer::MediaStatus s) {
            if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) finished();
        });
    auto errorConnection =
        QObject::connect(player_, &QMediaPlayer::errorOccurred, &wait,
                         [&](QMediaPlayer::Error, const QString&) { finished(); });
    // Once the length is known, a sound that never reports its end is let go soon after it.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &wait, &QEventLoop::quit);
    auto durationConnection =
        QObject::connect(player_, &QMediaPlayer::durationChanged, &wait, [&](qint64 ms) {
            if (ms > 0) limit.start(static_cast<int>(std::min<qint64>(ms + 2000, LongestSoundMs)));
        });
    limit.start(LongestSoundMs);

    player_->setSource(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    player_->play();
    QMediaPlayer::MediaStatus status = player_->mediaStatus();
    bool alreadyOver = player_->error() != QMediaPlayer::NoError ||
                       status == QMediaPlayer::InvalidMedia || status == QMediaPlayer::NoMedia;
    if (alreadyOver)
        finished();
    else
        wait.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(statusConnection);
    QObject::disconnect(errorConnection);
    QObject::disconnect(durationConnection);
    player_->stop();

    if (!failure.isEmpty())
        messages_.showError(QStringLiteral("Nie można odtworzyć pliku „%1”: %2")
                                .arg(QString::fromStdString(file.filename().string()), failure)
                                .toStdString());
}
