#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// The first text a window measures makes fontconfig read its configuration, some sixty files
// of XML under /etc/fonts, and Qt list every font of the system, which together take longer
// than anything else before the title screen. Neither needs the display, so they are done on
// another core: the configuration while the program connects to the display (which takes as
// long), from before QApplication is made; Qt's font list, which needs QApplication, while the
// windows are built and the database is read, until the first text is measured, which waits
// for it under Qt's own lock.
class FontConfigurationReading {
public:
    // Starts reading the configuration. Sets the locale from the environment first, as
    // QApplication does, so that the configuration's numbers are read as they would be anyway.
    FontConfigurationReading();
    // Waits for the reading to end.
    ~FontConfigurationReading();
    FontConfigurationReading(const FontConfigurationReading&) = delete;
    FontConfigurationReading& operator=(const FontConfigurationReading&) = delete;

    // QApplication has been made: Qt's font list can be read once the configuration is.
    void applicationMade();
    // Waits for the configuration: before anything may measure a text, which would read it a
    // second time while this reading is still on.
    void waitForConfiguration();
    // Waits for the reading to end, before QApplication goes.
    void finish();

private:
    void read();

    std::mutex mutex_;
    std::condition_variable changed_;
    bool configured_ = false;
    bool applicationMade_ = false;
    bool finishing_ = false;
    std::thread reading_;
};
