#include "app/program_windows.h"

#include "app/about_window.h"
#include "app/main_window.h"
#include "app/program_state.h"
#include "app/stretched_picture.h"
#include "charts/chart_window.h"
#include "charts/extra_chart_window.h"
#include "map/map_window.h"
#include "side/photo_window.h"
#include "side/statistics_window.h"

ProgramWindows::ProgramWindows(ProgramState& state, UiPlatform& platform) : state_(state) {
    baza_ = std::make_unique<TBaza>(state, platform, *this);
    statystyka_ = std::make_unique<TStatystyka>(state);
    fotografia_ = std::make_unique<TFotografia>(state);
    wykres_ = std::make_unique<TWykres>(state);
    mapa_ = std::make_unique<TMapa>(state, *this);
    for (int k = 1; k <= 4; ++k)
        wykresy_[static_cast<std::size_t>(k - 1)] = std::make_unique<TWykresDodatkowy>(state, k);
    autor_ = std::make_unique<TAutor>();
}

// Later windows may refer to earlier ones while they go, so they go in reverse order.
ProgramWindows::~ProgramWindows() {
    autor_.reset();
    for (auto it = wykresy_.rbegin(); it != wykresy_.rend(); ++it)
        it->reset();
    mapa_.reset();
    wykres_.reset();
    fotografia_.reset();
    statystyka_.reset();
    baza_.reset();
}

void ProgramWindows::SetStationHint(const QString& hint) {
    wykres_->setToolTip(hint);
    mapa_->picture().setToolTip(hint);
}

void ProgramWindows::LoadMapPicture() {
    mapa_->LoadPicture();
}

void ProgramWindows::ShowStatistics() {
    statystyka_->CountAndShow();
}

void ProgramWindows::ShowAbout() {
    autor_->show();
    autor_->raise();
}

void ProgramWindows::CloseAll() {
    fotografia_->close();
    wykres_->close();
    baza_->close();
    mapa_->close();
}

void ProgramWindows::CloseOthers() {
    fotografia_->close();
    wykres_->close();
    mapa_->close();
    statystyka_->close();
    for (auto& window : wykresy_)
        window->close();
    autor_->close();
}
