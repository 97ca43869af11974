#include "side/qt_sound_player.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace {

// No sound of the program lasts this long; a player that never reports the end is let go.
constexpr qint64 LongestSoundMs = 60'000;
// Once a sound's length is known, how long past it a player that never reports the end is
// waited for: room for a slow start, such as a synthesizer loading its instruments.
constexpr qint64 StartAllowanceMs = 2'000;

// One sound on a player of its own, followed until it has been heard to the end.
//
// The player's "end of media" alone does not tell that: the FFmpeg backend reports it as soon
// as the last samples have been handed to the audio output, which may then still hold up to a
// tenth of a second of them, cut off when the player goes. So the wait also lasts until the
// sound's length has passed since its first sample was heard, which the player's position
// (what the output has played) tells: a position p reported at time t means heard from t - p at
// the latest. A player that played a sound before may still deliver reports about that one,
// which would end the wait at once; a fresh player has none.
class Playback {
public:
    explicit Playback(const QString& path);
    // Plays the sound to its end; returns the player's error, NoError when there was none.
    QMediaPlayer::Error run();

private:
    void onStatus(QMediaPlayer::MediaStatus status);
    void onPosition(qint64 position);
    void onDuration(qint64 duration);
    void finish();

    QString path_;
    QElapsedTimer clock_;
    QEventLoop loop_;
    QTimer limit_;
    QTimer tail_;
    qint64 heardFrom_ = 0; // on clock_, the latest time the first sample can have been heard
    bool reportedEnd_ = false;
    bool finished_ = false;
    QMediaPlayer::Error failure_ = QMediaPlayer::NoError; // the last error the player reported
    QAudioOutput output_;
    QMediaPlayer player_; // last, so that it goes first while everything it reports to stands
};

Playback::Playback(const QString& path) : path_(path) {
    player_.setAudioOutput(&output_);
    for (QTimer* timer : {&limit_, &tail_}) {
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, &loop_, [this] { finish(); });
    }
    QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &loop_,
                     [this](QMediaPlayer::MediaStatus status) { onStatus(status); });
    QObject::connect(&player_, &QMediaPlayer::positionChanged, &loop_,
                     [this](qint64 position) { onPosition(position); });
    QObject::connect(&player_, &QMediaPlayer::durationChanged, &loop_,
                     [this](qint64 duration) { onDuration(duration); });
    QObject::connect(&player_, &QMediaPlayer::errorOccurred, &loop_,
                     [this](QMediaPlayer::Error error, const QString&) {
                         failure_ = error;
                         finish();
                     });
}

QMediaPlayer::Error Playback::run() {
    clock_.start();
    limit_.start(static_cast<int>(LongestSoundMs));
    // Some backends report a file they cannot open before setSource() returns; playing it then
    // would clear the error, and there would be no loop to quit yet.
    player_.setSource(QUrl::fromLocalFile(path_));
    if (!finished_) player_.play();
    if (!finished_) loop_.exec(QEventLoop::ExcludeUserInputEvents);
    QObject::disconnect(&player_, nullptr, &loop_, nullptr);
    return failure_;
}

void Playback::onStatus(QMediaPlayer::MediaStatus status) {
    if (status == QMediaPlayer::InvalidMedia) {
        finish();
    } else if (status == QMediaPlayer::EndOfMedia && !reportedEnd_) {
        reportedEnd_ = true;
        const qint64 heardEnd = heardFrom_ + std::max<qint64>(player_.duration(), 0);
        const qint64 left = heardEnd - clock_.elapsed();
        if (left > 0)
            tail_.start(static_cast<int>(left));
        else
            finish();
    }
}

void Playback::onPosition(qint64 position) {
    // Reports that come late only move the estimate later, which errs on the side of waiting.
    if (reportedEnd_ || position <= 0) return;
    heardFrom_ = std::max(heardFrom_, clock_.elapsed() - position);
    // The end is due when the whole length has been heard. On a busy machine the player's own
    // end report may come late or not at all, and the program would wait for it (or for the
    // limit, seconds later) while the sound is over; so the wait ends at the end heard,
    // whichever comes first.
    const qint64 duration = player_.duration();
    if (duration > 0)
        tail_.start(
            static_cast<int>(std::max<qint64>(heardFrom_ + duration - clock_.elapsed(), 0)));
}

void Playback::onDuration(qint64 duration) {
    if (duration > 0)
        limit_.start(static_cast<int>(std::min(duration + StartAllowanceMs, LongestSoundMs)));
}

void Playback::finish() {
    finished_ = true;
    loop_.quit();
}

// Why a sound could not be played, in the program's words: the backend's own text is English
// and says more about its decoder than about the file.
QString PolishReason(QMediaPlayer::Error error) {
    switch (error) {
    case QMediaPlayer::FormatError:
        return QStringLiteral("to nie jest dźwięk w obsługiwanym formacie albo plik jest "
                              "uszkodzony");
    case QMediaPlayer::ResourceError:
        return QStringLiteral("nie można go odczytać jako dźwięku: plik jest niedostępny, "
                              "uszkodzony albo w nieobsługiwanym formacie");
    case QMediaPlayer::AccessDeniedError:
        return QStringLiteral("brak uprawnień do odczytu");
    default:
        return QStringLiteral("odtwarzacz dźwięku zgłosił błąd");
    }
}

} // namespace

void QtSoundPlayer::play(const std::filesystem::path& file) {
    // Two sounds never overlap: a request made while this player's sound lasts is dropped.
    if (busy_) return;
    // Without any audio device there is nothing to play on; that is not the file's fault.
    if (QMediaDevices::audioOutputs().isEmpty()) return;

    busy_ = true;
    const QMediaPlayer::Error failure = Playback(QString::fromStdString(file.string())).run();
    busy_ = false;

    if (failure != QMediaPlayer::NoError)
        messages_.showError(
            QStringLiteral("Nie można odtworzyć pliku „%1”: %2.")
                .arg(QString::fromStdString(file.filename().string()), PolishReason(failure))
                .toStdString());
}
