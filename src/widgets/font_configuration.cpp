/*
 * Runs fontconfig's initialisation and then Qt's font family list on a worker thread started by
 * the constructor. The worker and its callers share one mutex and condition variable. configured_
 * releases waitForConfiguration, and applicationMade_ lets the thread go on to Qt. finishing_ lets
 * it stop early so it can be joined.
 */
#include "widgets/font_configuration.h"

#include <QFontDatabase>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <clocale>

FontConfigurationReading::FontConfigurationReading() {
    std::setlocale(LC_ALL, "");
    reading_ = std::thread([this] { read(); });
}

FontConfigurationReading::~FontConfigurationReading() {
    finish();
}

void FontConfigurationReading::read() {
    FcInit();
    std::unique_lock lock(mutex_);
    configured_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return applicationMade_ || finishing_; });
    // If woken by finish before QApplication was made, the thread stops without touching Qt.
    if (!applicationMade_) return;
    lock.unlock();
    QFontDatabase::families();
}

void FontConfigurationReading::applicationMade() {
    const std::lock_guard lock(mutex_);
    applicationMade_ = true;
    changed_.notify_all();
}

void FontConfigurationReading::waitForConfiguration() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return configured_; });
}

void FontConfigurationReading::finish() {
    {
        const std::lock_guard lock(mutex_);
        finishing_ = true;
        changed_.notify_all();
    }
    if (reading_.joinable()) reading_.join();
}
