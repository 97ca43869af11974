#pragma once

#include "app/platform.h"

class QString;

// Errors the user must see; a message box in the program, a record in tests.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void showError(const QString& text) = 0;
};

// What the windows take from the platform. The program fills it with the real screen, media
// players, generator and message boxes; tests with their own.
struct UiPlatform {
    ScreenSize screen;
    SoundPlayer* mainPlayer = nullptr; // the main window's media player
    SoundPlayer* mapPlayer = nullptr;  // the map window's media player
    RandomSource* random = nullptr;
    MessageSink* messages = nullptr;

    // A sound is playing on either player: the program's logic is waiting for it.
    bool soundPlaying() const {
        return (mainPlayer && mainPlayer->busy()) || (mapPlayer && mapPlayer->busy());
    }
};
