/*
 * Loads sound lazily. On its first play, a LoadedSoundPlayer asks SoundModule for a real player.
 * SoundModule resolves the module's creation function and tells the user of a failure once. After
 * that, every play goes to that player, or nowhere.
 */
#include "side/loaded_sound_player.h"

#include "side/sound_module.h"

#include <QString>

#include <utility>

SoundModule::SoundModule(QStringList folders, MessageSink& messages)
    : module_(std::move(folders), SoundModuleFile, SoundModuleEntry), messages_(messages) {}

std::unique_ptr<SoundPlayer> SoundModule::createPlayer() {
    auto create = reinterpret_cast<CreateSoundPlayerFunction>(module_.entry());
    if (create) return std::unique_ptr<SoundPlayer>(create(messages_));
    // told_ is set after any failed attempt, so only the first one shows a message.
    if (!told_)
        messages_.showError(QStringLiteral("Nie można wczytać obsługi dźwięku (%1): %2. Program "
                                           "działa dalej bez dźwięku.")
                                .arg(QString::fromLatin1(SoundModuleFile), module_.failure())
                                .toStdString());
    told_ = true;
    return nullptr;
}

void LoadedSoundPlayer::play(const std::filesystem::path& file) {
    // asked_ makes the request happen once; after a failed load player_ stays null and later
    // sounds are dropped without asking the module again.
    if (!asked_) {
        asked_ = true;
        player_ = module_.createPlayer();
    }
    if (player_) player_->play(file);
}
