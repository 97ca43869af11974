#include "side/loaded_sound_player.h"

#include "side/sound_module.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

SoundModule::SoundModule(QStringList folders, MessageSink& messages)
    : folders_(std::move(folders)), messages_(messages) {}

bool SoundModule::load() {
    if (tried_) return create_ != nullptr;
    tried_ = true;
    QString failure = QStringLiteral("nie ma go w żadnym z folderów: %1").arg(folders_.join(", "));
    for (const QString& folder : std::as_const(folders_)) {
        const QString path = QDir(folder).filePath(QString::fromLatin1(SoundModuleFile));
        if (!QFileInfo(path).isFile()) continue;
        library_.setFileName(path);
        // Kept loaded to the end: the audio libraries under it keep threads of their own.
        library_.setLoadHints(QLibrary::PreventUnloadHint);
        create_ = reinterpret_cast<CreateSoundPlayerFunction>(library_.resolve(SoundModuleEntry));
        if (create_) return true;
        // A broken copy is reported only if no later folder holds a good one.
        failure = library_.errorString();
        library_.unload();
    }
    messages_.showError(QStringLiteral("Nie można wczytać obsługi dźwięku (%1): %2. Program "
                                       "działa dalej bez dźwięku.")
                            .arg(QString::fromLatin1(SoundModuleFile), failure)
                            .toStdString());
    return false;
}

std::unique_ptr<SoundPlayer> SoundModule::createPlayer() {
    if (!load()) return nullptr;
    return std::unique_ptr<SoundPlayer>(create_(messages_));
}

void LoadedSoundPlayer::play(const std::filesystem::path& file) {
    if (!asked_) {
        asked_ = true;
        player_ = module_.createPlayer();
    }
    if (player_) player_->play(file);
}
