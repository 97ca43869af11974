/*
 * Builds the program's windows in a fixed order, gives each the shared state and, where it asks,
 * this object, and carries out the requests one window makes of others. The main window is made
 * first and the mode switch, which also receives this object, last. A station choice fans out
 * through ShowStationEverywhere. The extra chart windows take turns through NastepneOkno in
 * ProgramState.
 */
#include "app/program_windows.h"

#include "app/about_window.h"
#include "app/main_window.h"
#include "app/mode_switch.h"
#include "app/program_state.h"
#include "app/stretched_picture.h"
#include "app/text.h"
#include "charts/chart_window.h"
#include "charts/extra_chart_window.h"
#include "charts/station_text.h"
#include "map/map_window.h"
#include "side/photo_window.h"
#include "side/statistics_window.h"

#include <QLabel>

ProgramWindows::ProgramWindows(ProgramState& state, UiPlatform& platform)
    : state_(state), platform_(platform) {
    baza_ = std::make_unique<TBaza>(state, platform, *this);
    statystyka_ = std::make_unique<TStatystyka>(state);
    fotografia_ = std::make_unique<TFotografia>(state, platform);
    wykres_ = std::make_unique<TWykres>(state, platform, *this);
    mapa_ = std::make_unique<TMapa>(state, platform, *this);
    for (int k = 1; k <= 4; ++k)
        wykresy_[static_cast<std::size_t>(k - 1)] =
            std::make_unique<TWykresDodatkowy>(state, *this, k);
    autor_ = std::make_unique<TAutor>();
    modes_ = std::make_unique<ModeSwitch>(state, platform, *this);
}

// Later windows may refer to earlier ones while they go, so they go in reverse order.
ProgramWindows::~ProgramWindows() {
    modes_.reset();
    autor_.reset();
    for (auto it = wykresy_.rbegin(); it != wykresy_.rend(); ++it)
        it->reset();
    mapa_.reset();
    wykres_.reset();
    fotografia_.reset();
    statystyka_.reset();
    baza_.reset();
}

void ProgramWindows::ShowStationEverywhere(const TStacja& S) {
    mapa_->OznaczNaMapie(S);
    wykres_->PokazWykres(S);
    mapa_->SetCaptionTo(S);
    fotografia_->PokazFotografie(S);
}

void ProgramWindows::MarkOnMap(const TStacja& S) {
    mapa_->OznaczNaMapie(S);
}

void ProgramWindows::OtworzWykresDodatkowy() {
    // On the title screen or during a test nothing is stored and no window opens.
    if (state_.Tryb != 2) return;
    // A value outside 1..4 counts as 1, so k always names one of the four windows.
    int k = state_.NastepneOkno >= 1 && state_.NastepneOkno <= 4 ? state_.NastepneOkno : 1;
    state_.WykresyDodatkowe[k] = state_.Wybrane[0];
    TWykresDodatkowy& window = WykresDodatkowy(k);
    window.show();
    window.raise();
    window.FormPaint();
    // The windows take turns: after window 4 comes window 1, so a fifth station replaces the first
    // one's.
    state_.NastepneOkno = static_cast<std::uint8_t>(k < 4 ? k + 1 : 1);
}

QString ProgramWindows::SetFiguresHint(const TStacja& S) {
    // The text is converted from the code page once, and the same string serves both tooltips and
    // the caller.
    QString hint = FromCodePage(FiguresText(S, true));
    wykres_->setToolTip(hint);
    mapa_->picture().setToolTip(hint);
    return hint;
}

void ProgramWindows::RedrawExtraCharts() {
    // Hidden windows are left alone; OtworzWykresDodatkowy draws a window whenever it shows one.
    for (auto& window : wykresy_)
        if (window->isVisible()) window->FormPaint();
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
