#pragma once

// Texts need fonts, and fonts need an application: one for every test of the program, made
// before the first and gone before the end of main, since Qt cannot take its application down
// among static objects.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include <memory>

namespace maps_test {

class GuiApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (QGuiApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "maps_tests";
        static char* argv[] = {name, nullptr};
        application_ = std::make_unique<QGuiApplication>(argc, argv);
    }
    void TearDown() override { application_.reset(); }

private:
    std::unique_ptr<QGuiApplication> application_;
};

inline const auto* const RegisteredApplication =
    ::testing::AddGlobalTestEnvironment(new GuiApplication);

} // namespace maps_test
