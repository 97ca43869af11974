#pragma once

#include "map/calibration.h"

#include <QMainWindow>

#include <array>
#include <functional>

struct ProgramState;
struct TStacja;
struct UiPlatform;
class PointsOverlay;
class ProgramWindows;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTimer;
class StretchedPicture;

// The world map: the picture chosen in the options, stretched over the client area, with the
// marker of the station in view (browse) or the test's five markers, and the station points.
// Moving over the map while browsing shows the nearest station everywhere.
class TMapa : public QMainWindow {
    Q_OBJECT

public:
    TMapa(ProgramState& state, const UiPlatform& platform, ProgramWindows& windows);

    // Loads the picture named by PlikMapy when that file exists; otherwise the picture stays.
    void LoadPicture();
    // Puts marker 1 on S and writes S's name and location at the foot of the main window.
    void OznaczNaMapie(const TStacja& S);
    // Puts markers 1..5 on the test's stations Wybrane[1..5].
    void RozmiescZnaczniki();
    // Gives every point its place and size.
    void RozmiescPunkty();
    void UstawOknoMapy();
    // Every marker that size and colour.
    void UstawZnaczniki(int size, const QColor& colour);
    // The station caption of S in the title bar.
    void SetCaptionTo(const TStacja& S);
    // Makes the table row of S current, which chooses it everywhere.
    void pokaz_dane(const TStacja& S);
    // Blocks or unblocks pointing, with the cursors and the check mark to match.
    void PrzelaczWskazywanie();

    // What the modes switch.
    void SetPictureHints(bool on);
    void SetBrowseCommandsVisible(bool visible);
    void SetDistributionMenuVisible(bool visible);
    // The map item n (1..3) of the pop-up menu checked, the others not.
    void CheckMapItem(int n);

    // Event handlers, reachable without the window system.
    void Image1MouseMove(int X, int Y);
    void Image1MouseDown(Qt::MouseButton button);
    void Image1Click();
    void LabelMouseMove(int k);
    void LabelMouseDown(int k, Qt::MouseButton button);
    void Label1Click();
    void Timer1Timer();
    void Timer3Timer();

    // How a marker's drag begins; tests replace the window system's drag.
    void setDragStarter(std::function<void(int marker)> starter) {
        dragStarter_ = std::move(starter);
    }

    const mapa::Kalibracja& calibration() const { return kalibracja_; }
    StretchedPicture& picture() { return *Image1; }
    QWidget& client() { return *client_; }
    QLabel& marker(int k) { return *markers_.at(static_cast<std::size_t>(k - 1)); }
    PointsOverlay& points() { return *overlay_; }
    QMenu& popupMenu() { return *PopupMenu1; }
    QAction& blockPointing() { return *blokujwskazywanie; }
    QAction& chartInNewWindow() { return *Narysujwykreswnowymoknie1; }
    QAction& mapItem(int n) { return *mapItems_.at(static_cast<std::size_t>(n)); }
    QAction& sizeItem(int n) { return *sizeItems_.at(static_cast<std::size_t>(n)); }
    QMenu& distributionMenu() { return *distribution_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void FormPaint();
    void FormResize();
    void buildMenus();
    void setPointSize(int item, float factor);
    // PokazFotografie with the automatic update forced on for this one call.
    void showPhotographOnce(const TStacja& S);
    int markerOf(QObject* object) const;
    // The station of the current marker: Wybrane[BiezacaStacja].
    const TStacja& currentStation() const;
    void startDrag(int marker);

    ProgramState& state_;
    const UiPlatform& platform_;
    ProgramWindows& windows_;
    QWidget* client_;
    StretchedPicture* Image1;
    std::array<QLabel*, 5> markers_{};
    PointsOverlay* overlay_;
    QMenu* PopupMenu1 = nullptr;
    QAction* blokujwskazywanie = nullptr;
    QAction* Narysujwykreswnowymoknie1 = nullptr;
    QActionGroup* mapGroup_ = nullptr;
    std::array<QAction*, 4> mapItems_{};
    QMenu* distribution_ = nullptr;
    QActionGroup* sizeGroup_ = nullptr;
    std::array<QAction*, 4> sizeItems_{};
    QTimer* Timer1;
    QTimer* Timer3;
    mapa::Kalibracja kalibracja_;
    bool pictureHints_ = false;
    QObject* pressedOn_ = nullptr;
    std::function<void(int)> dragStarter_;
};
