#pragma once

#include <thread>

// The first text a window measures makes fontconfig read its configuration, some sixty files
// of XML under /etc/fonts, which takes longer than anything else before the title screen. It
// does not need the display, so it is read on another core while the program connects to the
// display (which takes as long), from before QApplication is made until the windows are built.
class FontConfigurationReading {
public:
    // Starts reading. Sets the locale from the environment first, as QApplication does, so
    // that the configuration's numbers are read under the locale they are read under anyway.
    FontConfigurationReading();
    // Waits for the reading to end.
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

    // Waits for the reading to end: before anything measures a text, which would read the
    // configuration a second time while this reading is still on.
    void wait();

private:
    std::thread reading_;
};
