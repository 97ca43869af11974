#include "widgets/font_configuration.h"

#include <fontconfig/fontconfig.h>

#include <clocale>

FontConfigurationReading::FontConfigurationReading() {
    std::setlocale(LC_ALL, "");
    reading_ = std::thread([] { FcInit(); });
}

FontConfigurationReading::~FontConfigurationReading() {
    wait();
}

void FontConfigurationReading::wait() {
    if (reading_.joinable()) reading_.join();
}
