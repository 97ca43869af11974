#pragma once

class MessageSink;
class SoundPlayer;

// The sound system lives in a module of its own, loaded when the first sound is asked for, so
// that Qt Multimedia and the audio server's libraries are not loaded before the program is on
// screen. The module exports one function of this type under SoundModuleEntry; the player it
// returns belongs to the caller.
using CreateSoundPlayerFunction = SoundPlayer* (*)(MessageSink& messages);
inline constexpr const char* SoundModuleEntry = "aurivelCreateSoundPlayer";
inline constexpr const char* SoundModuleFile = "aurivel-sound.so";
