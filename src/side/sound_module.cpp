/*
 * Exported C entry point: each call makes a new QtSoundPlayer.
 */
#include "side/sound_module.h"

#include "side/qt_sound_player.h"

extern "C" __attribute__((visibility("default"))) SoundPlayer*
aurivelCreateSoundPlayer(MessageSink& messages) {
    return new QtSoundPlayer(messages);
}
