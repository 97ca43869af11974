#pragma once

#include "base/map_view.h"
#include "map/station_points.h"
#include "widgets/window_adapter.h"

#include <QMainWindow>

#include <array>
#include <functional>

class MapOverlay;
class PictureCommands;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QPainter;
class StretchedPicture;

// The world map: the picture chosen in the options, stretched over the client area, with the
// marker of the station in view (browse) or the test's five markers, and the station points.
// It reports the pointer and the clicks; the controllers tell it what to show. Its pop-up menu
// copies or saves the map as a picture, with all that lies on it.
class TMapa : public QMainWindow, public WindowAdapter<MapView> {
    Q_OBJECT

public:
    explicit TMapa(WindowPlacer& placer);

    // MapView
    int clientWidth() const override;
    int clientHeight() const override;
    PixelRect picture() const override;
    void fitPicture() override;
    bool loadPicture(const std::filesystem::path& file) override;
    void setPictureHint(const std::string& text) override;
    void enablePictureHints(bool on) override;
    PixelRect marker(int k) const override;
    void moveMarker(int k, int left, int top) override;
    void sizeMarker(int k, int size) override;
    void colourMarker(int k, Colour colour) override;
    Colour markerColour(int k) const override;
    void showMarker(int k, bool shown) override;
    void setMarkerHint(int k, const std::string& text) override;
    void setMarkerCaption(int k, const std::string& text) override;
    void startDrag(int k) override;
    void showPointingBlocked(bool blocked) override;
    void showCrossCursors() override;
    void showBrowseCommands(bool shown) override;
    void showDistributionMenu(bool shown) override;
    void showTourMenu(bool shown) override;
    void checkTour(bool running) override;
    void checkTempo(int item) override;
    void checkMapItem(int n) override;
    void checkPointSize(int n) override;
    StationPoints& points() override { return points_; }
    void updatePoints() override;
    TextSize measureLegendText(const std::string& text, int pointSize) const override;
    TextSize measureTitle(const std::string& text, int pointSize) const override;
    void showLegend(const LegendLayout& legend) override;
    void hideLegend() override;
    void showTitle(const std::string& text, const TitleLayout& layout) override;
    void hideTitle() override;

    // How a marker's drag begins; tests replace the window system's drag.
    void setDragStarter(std::function<void(int marker)> starter) {
        dragStarter_ = std::move(starter);
    }

    StretchedPicture& pictureWidget() { return *Image1; }
    QWidget& clientArea() { return *client_; }
    QLabel& markerLabel(int k) { return *markers_.at(static_cast<std::size_t>(k - 1)); }
    MapOverlay& overlay() { return *overlay_; }
    QMenu& popupMenu() { return *PopupMenu1; }
    PictureCommands& pictures() { return *pictures_; }
    QAction& blockPointing() { return *blokujwskazywanie; }
    QAction& chartInNewWindow() { return *Narysujwykreswnowymoknie1; }
    QAction& mapItem(int n) { return *mapItems_.at(static_cast<std::size_t>(n)); }
    QAction& sizeItem(int n) { return *sizeItems_.at(static_cast<std::size_t>(n)); }
    QMenu& distributionMenu() { return *distribution_; }
    // The items of "&Pokaż rozkład" before its month submenus, in their order: "Bez danych",
    // "Rozmieszczenie stacji", then the annual layers and the months of the year.
    QAction& layerItem(int n) { return *layerItems_.at(static_cast<std::size_t>(n)); }
    static constexpr int LayerItems = 9;
    // Month m of "Średnia temperatura miesięczna..." and of "Miesięczna suma opadów".
    QAction& monthlyTemperatureItem(int m) {
        return *temperatureMonths_.at(static_cast<std::size_t>(m));
    }
    QAction& monthlyPrecipitationItem(int m) {
        return *precipitationMonths_.at(static_cast<std::size_t>(m));
    }
    QMenu& tourMenu() { return *tour_; }
    QAction& tourItem() { return *Przegld1; }
    // "Szybkie", "Umiarkowane", "Powolne".
    QAction& tempoItem(int n) { return *tempoItems_.at(static_cast<std::size_t>(n)); }

signals:
    // The pointer moved over the picture, at (x, y) of the picture.
    void pointerMoved(int x, int y);
    // The left button went down on the picture; a click followed.
    void picturePressed();
    void pictureClicked();
    // The pointer is over marker k; the left button went down on it; a click followed.
    void markerHovered(int k);
    void markerPressed(int k);
    void markerClicked(int k);
    void resized();
    // A key went down (its virtual key number, 0 for one the program does not know), and the
    // character it gave.
    void keyDown(int virtualKey);
    void keyPressed(int character);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void buildDistributionMenu();
    void buildTourMenu();
    // The client area as a drawing, in the order it is stacked: the picture in SVG.
    QByteArray pictureSvg();
    void paintPicture(QPainter& painter);
    QString pictureName() const;
    int markerOf(QObject* object) const;
    QLabel* markerAt(int k) const;

    QWidget* client_;
    StretchedPicture* Image1;
    std::array<QLabel*, 5> markers_{};
    MapOverlay* overlay_;
    StationPoints points_;
    QMenu* PopupMenu1 = nullptr;
    QAction* blokujwskazywanie = nullptr;
    QAction* Narysujwykreswnowymoknie1 = nullptr;
    QActionGroup* mapGroup_ = nullptr;
    std::array<QAction*, 4> mapItems_{};
    QMenu* distribution_ = nullptr;
    QActionGroup* sizeGroup_ = nullptr;
    std::array<QAction*, 4> sizeItems_{};
    std::array<QAction*, 10> layerItems_{};
    std::array<QAction*, 13> temperatureMonths_{};
    std::array<QAction*, 13> precipitationMonths_{};
    QMenu* tour_ = nullptr;
    QAction* Przegld1 = nullptr;
    QActionGroup* tempoGroup_ = nullptr;
    std::array<QAction*, 4> tempoItems_{};
    bool pictureHints_ = false;
    QObject* pressedOn_ = nullptr;
    std::function<void(int)> dragStarter_;
    PictureCommands* pictures_ = nullptr;
};
