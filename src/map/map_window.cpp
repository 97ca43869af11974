/*
 * Implements the map window in Qt. Its client widget holds the stretched picture, five QLabel
 * markers and, on top, the overlay. An event filter on the client, the picture and the markers
 * turns Qt input into signals, such as resized, pointerMoved, markerHovered, and the press and
 * click signals, and it also opens the context menu. Marker methods take numbers 1..5 and do
 * nothing for any other number. Picture export and SVG output repaint the same layers through
 * paintPicture, so they match what the window shows.
 */
#include "map/map_window.h"

#include "map/map_overlay.h"
#include "map/map_painting.h"
#include "widgets/marker_drag.h"
#include "widgets/picture_export.h"
#include "widgets/radio_items.h"
#include "widgets/stretched_picture.h"
#include "widgets/virtual_keys.h"

#include <QActionGroup>
#include <QContextMenuEvent>
#include <QDrag>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {

QColor toQt(Colour c) {
    return QColor(c.r, c.g, c.b);
}

// Text and background get the same colour, so a marker's caption is invisible and the marker shows
// as a plain square; markerColour reads the Window colour back.
void paintMarker(QLabel& marker, const QColor& colour) {
    QPalette palette = marker.palette();
    palette.setColor(QPalette::Window, colour);
    palette.setColor(QPalette::WindowText, colour);
    marker.setPalette(palette);
}

QLabel* makeMarker(QWidget* parent, int k) {
    // Marker 1 has no caption; markers 2..5 start with "Label" followed by their number.
    auto* marker = new QLabel(k == 1 ? QString() : QStringLiteral("Label%1").arg(k), parent);
    marker->setAutoFillBackground(true);
    QFont bold = marker->font();
    bold.setBold(true);
    marker->setFont(bold);
    paintMarker(*marker, Qt::red);
    marker->setCursor(Qt::CrossCursor);
    marker->setToolTip(QStringLiteral("Stąd możesz zabrać"));
    marker->setMouseTracking(true);
    // Markers start 7 pixels square until sizeMarker is called.
    marker->resize(7, 7);
    return marker;
}

} // namespace

TMapa::TMapa(WindowPlacer& placer)
    : QMainWindow(nullptr), WindowAdapter<MapView>(*this, placer), client_(new QWidget(this)),
      Image1(new StretchedPicture(client_)), overlay_(nullptr) {
    setWindowTitle(QStringLiteral("Mapa"));
    // Hints show while the pupil moves over the map, whichever window is active.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setCentralWidget(client_);
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);
    for (int k = 1; k <= 5; ++k) {
        QLabel* marker = makeMarker(client_, k);
        marker->installEventFilter(this);
        markers_[static_cast<std::size_t>(k - 1)] = marker;
    }
    // The overlay is created after the picture and the markers, so as the later sibling it is
    // stacked above them.
    overlay_ = new MapOverlay(points_, client_);
    // Filtering the client is what produces the resized signal.
    client_->installEventFilter(this);
    buildMenus();
}

void TMapa::buildMenus() {
    PopupMenu1 = new QMenu(this);
    blokujwskazywanie = PopupMenu1->addAction(QStringLiteral("Blokuj wskazywanie stacji"));
    blokujwskazywanie->setCheckable(true);
    Narysujwykreswnowymoknie1 =
        PopupMenu1->addAction(QStringLiteral("Narysuj wykres w nowym oknie"));
    QMenu* maps = PopupMenu1->addMenu(QStringLiteral("Wybierz mapę..."));
    mapGroup_ = new QActionGroup(this);
    // The item arrays are 1-based; index 0 is left empty.
    mapItems_[1] =
        AddRadioItem(*maps, *mapGroup_, QStringLiteral("Mapa temperatur powierzchni oceanów"));
    mapItems_[2] = AddRadioItem(*maps, *mapGroup_, QStringLiteral("Mapa ogólnogeograficzna"));
    mapItems_[3] = AddRadioItem(*maps, *mapGroup_, QStringLiteral("Mapa użytkownika"));
    // Export gets three callbacks: a raster of the client, its SVG and the picture's name.
    pictures_ = new PictureCommands(*this, {[this] { return ClientPicture(*client_); },
                                            [this] { return pictureSvg(); },
                                            [this] { return pictureName(); }});
    pictures_->addTo(*PopupMenu1);

    buildDistributionMenu();
    buildTourMenu();
}

void TMapa::buildDistributionMenu() {
    distribution_ = menuBar()->addMenu(QStringLiteral("&Pokaż rozkład"));
    const char* layers[] = {"Bez danych",
                            "Rozmieszczenie stacji",
                            "Roczna suma opadów",
                            "Średnia temperatura roczna",
                            "Roczna amplitudy temperatury",
                            "Najcieplejszy miesiąc",
                            "Najchłodniejszy miesiąc",
                            "Miesiąc największych opadów",
                            "Miesiąc najmniejszych opadów"};
    // Item n takes the name layers[n - 1], so LayerItems must not exceed the nine names.
    for (int n = 1; n <= LayerItems; ++n)
        layerItems_[static_cast<std::size_t>(n)] =
            distribution_->addAction(QString::fromUtf8(layers[n - 1]));
    const char* months[] = {"Styczeń",  "Luty",        "Marzec",   "Kwiecień",
                            "Maj",      "Czerwiec",    "Lipiec",   "Sierpień",
                            "Wrzesień", "Październik", "Listopad", "Grudzień"};
    QMenu* temperature =
        distribution_->addMenu(QStringLiteral("Średnia temperatura miesięczna..."));
    QMenu* precipitation = distribution_->addMenu(QStringLiteral("Miesięczna suma opadów"));
    // The temperature and precipitation submenus get the same month names, both indexed from 1.
    for (int m = 1; m <= 12; ++m) {
        QString name = QString::fromUtf8(months[m - 1]);
        temperatureMonths_[static_cast<std::size_t>(m)] = temperature->addAction(name);
        precipitationMonths_[static_cast<std::size_t>(m)] = precipitation->addAction(name);
    }
    QMenu* sizes = distribution_->addMenu(QStringLiteral("Rozmiar wskaźnika stacji"));
    sizeGroup_ = new QActionGroup(this);
    sizeItems_[1] = AddRadioItem(*sizes, *sizeGroup_, QStringLiteral("Mały"));
    sizeItems_[2] = AddRadioItem(*sizes, *sizeGroup_, QStringLiteral("Średni"));
    sizeItems_[3] = AddRadioItem(*sizes, *sizeGroup_, QStringLiteral("Duży"));
}

void TMapa::buildTourMenu() {
    tour_ = menuBar()->addMenu(QStringLiteral("Prezentacja stacji"));
    Przegld1 = tour_->addAction(QStringLiteral("Start prezentacji"));
    Przegld1->setCheckable(true);
    QMenu* tempo = tour_->addMenu(QStringLiteral("Tempo przentacji"));
    tempoGroup_ = new QActionGroup(this);
    tempoItems_[1] = AddRadioItem(*tempo, *tempoGroup_, QStringLiteral("Szybkie"));
    tempoItems_[2] = AddRadioItem(*tempo, *tempoGroup_, QStringLiteral("Umiarkowane"));
    tempoItems_[3] = AddRadioItem(*tempo, *tempoGroup_, QStringLiteral("Powolne"));
}

QByteArray TMapa::pictureSvg() {
    return SvgOfPainting(
        client_->size(), [this](QPainter& painter) { paintPicture(painter); }, pictureName());
}

void TMapa::paintPicture(QPainter& painter) {
    // The background is filled first because PaintStretchedPicture draws nothing for a null
    // picture.
    painter.fillRect(client_->rect(), client_->palette().color(QPalette::Window));
    // The picture as it was read, so that the drawing keeps its detail when enlarged.
    PaintStretchedPicture(painter, Image1->image(), Image1->geometry());
    // A marker's caption is in its own colour: it shows as a square.
    for (QLabel* m : markers_)
        if (m->isVisibleTo(client_))
            painter.fillRect(m->geometry(), m->palette().color(QPalette::Window));
    // The same layer order as the overlay's paintEvent, but the points are taken over the whole
    // client area.
    if (overlay_->title()) PaintMapTitle(painter, *overlay_->title(), overlay_->titleLayout());
    if (overlay_->legend()) PaintLegend(painter, *overlay_->legend());
    PaintStationPoints(painter, points_, client_->rect());
}

// A thematic map is named by its title; the map alone, plainly.
QString TMapa::pictureName() const {
    if (overlay_->title()) return QString::fromStdString(*overlay_->title());
    return QStringLiteral("Mapa");
}

int TMapa::clientWidth() const {
    return client_->width();
}

int TMapa::clientHeight() const {
    return client_->height();
}

PixelRect TMapa::picture() const {
    return {Image1->x(), Image1->y(), Image1->width(), Image1->height()};
}

void TMapa::fitPicture() {
    // The picture and the overlay share the client rectangle, so overlay coordinates are picture
    // coordinates.
    Image1->setGeometry(client_->rect());
    overlay_->setGeometry(client_->rect());
}

bool TMapa::loadPicture(const std::filesystem::path& file) {
    // The map is large and its window hidden until the first F2: it is read when first shown.
    Image1->loadWhenShown(file);
    // Returns true whether or not the file can be read later.
    return true;
}

void TMapa::setPictureHint(const std::string& text) {
    Image1->setToolTip(QString::fromStdString(text));
}

void TMapa::enablePictureHints(bool on) {
    // eventFilter reads this flag when the picture's tooltip is about to show.
    pictureHints_ = on;
}

QLabel* TMapa::markerAt(int k) const {
    // Maps marker number k to slot k - 1; null for other numbers, which every marker method below
    // ignores.
    return k >= 1 && k <= 5 ? markers_[static_cast<std::size_t>(k - 1)] : nullptr;
}

PixelRect TMapa::marker(int k) const {
    QLabel* m = markerAt(k);
    // An unknown marker gives an empty rectangle.
    return m ? PixelRect{m->x(), m->y(), m->width(), m->height()} : PixelRect{};
}

void TMapa::moveMarker(int k, int left, int top) {
    if (QLabel* m = markerAt(k)) m->move(left, top);
}

void TMapa::sizeMarker(int k, int size) {
    if (QLabel* m = markerAt(k)) m->resize(size, size);
}

void TMapa::colourMarker(int k, Colour colour) {
    if (QLabel* m = markerAt(k)) paintMarker(*m, toQt(colour));
}

Colour TMapa::markerColour(int k) const {
    QLabel* m = markerAt(k);
    // An unknown marker gives a default Colour.
    if (!m) return {};
    QColor c = m->palette().color(QPalette::Window);
    return Rgb(static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue()));
}

void TMapa::showMarker(int k, bool shown) {
    if (QLabel* m = markerAt(k)) m->setVisible(shown);
}

void TMapa::setMarkerHint(int k, const std::string& text) {
    if (QLabel* m = markerAt(k)) m->setToolTip(QString::fromStdString(text));
}

void TMapa::setMarkerCaption(int k, const std::string& text) {
    if (QLabel* m = markerAt(k)) m->setText(QString::fromStdString(text));
}

void TMapa::startDrag(int k) {
    QLabel* m = markerAt(k);
    if (!m) return;
    // A set dragStarter_ takes over the drag completely and no QDrag is started.
    if (dragStarter_) {
        dragStarter_(k);
        return;
    }
    auto* drag = new QDrag(m);
    auto* mime = new QMimeData;
    // The drag carries the marker number as decimal text under MarkerMimeType; exec returns only
    // once the drag ends.
    mime->setData(QString::fromLatin1(MarkerMimeType), QByteArray::number(k));
    drag->setMimeData(mime);
    drag->exec(Qt::MoveAction | Qt::CopyAction);
}

void TMapa::showPointingBlocked(bool blocked) {
    // A blocked pointer shows the forbidden cursor on the picture and on every marker; otherwise
    // they show the arrow.
    Qt::CursorShape shape = blocked ? Qt::ForbiddenCursor : Qt::ArrowCursor;
    Image1->setCursor(shape);
    for (QLabel* m : markers_)
        m->setCursor(shape);
    blokujwskazywanie->setChecked(blocked);
}

void TMapa::showCrossCursors() {
    Image1->setCursor(Qt::CrossCursor);
    for (QLabel* m : markers_)
        m->setCursor(Qt::CrossCursor);
}

void TMapa::showBrowseCommands(bool shown) {
    blokujwskazywanie->setVisible(shown);
    Narysujwykreswnowymoknie1->setVisible(shown);
}

void TMapa::showDistributionMenu(bool shown) {
    distribution_->menuAction()->setVisible(shown);
}

void TMapa::checkMapItem(int n) {
    CheckRadioItem({mapItems_[1], mapItems_[2], mapItems_[3]}, n);
}

void TMapa::checkPointSize(int n) {
    CheckRadioItem({sizeItems_[1], sizeItems_[2], sizeItems_[3]}, n);
}

void TMapa::showTourMenu(bool shown) {
    tour_->menuAction()->setVisible(shown);
}

void TMapa::checkTour(bool running) {
    Przegld1->setChecked(running);
}

void TMapa::checkTempo(int item) {
    CheckRadioItem({tempoItems_[1], tempoItems_[2], tempoItems_[3]}, item);
}

void TMapa::updatePoints() {
    // The points are painted by the overlay, so refreshing the overlay is enough.
    overlay_->update();
}

TextSize TMapa::measureLegendText(const std::string& text, int pointSize) const {
    return MeasureLegendText(text, pointSize);
}

TextSize TMapa::measureTitle(const std::string& text, int pointSize) const {
    return MeasureMapTitle(text, pointSize);
}

void TMapa::showLegend(const LegendLayout& legend) {
    overlay_->setLegend(legend);
}

void TMapa::hideLegend() {
    overlay_->setLegend(std::nullopt);
}

void TMapa::showTitle(const std::string& text, const TitleLayout& layout) {
    overlay_->setTitle(text, layout);
}

void TMapa::hideTitle() {
    // Hiding the title also resets its layout to the default.
    overlay_->setTitle(std::nullopt, {});
}

void TMapa::keyPressEvent(QKeyEvent* event) {
    // keyDown is emitted for every key, keyPressed only when KeyCharacter gives a nonzero
    // character, and the base class still handles the event.
    emit keyDown(VirtualKey(*event));
    if (int character = KeyCharacter(*event)) emit keyPressed(character);
    QMainWindow::keyPressEvent(event);
}

int TMapa::markerOf(QObject* object) const {
    // Returns 0 for any object that is not a marker.
    for (int k = 1; k <= 5; ++k)
        if (markers_[static_cast<std::size_t>(k - 1)] == object) return k;
    return 0;
}

bool TMapa::eventFilter(QObject* watched, QEvent* event) {
    // Returns false so the client still handles its own resize.
    if (watched == client_ && event->type() == QEvent::Resize) {
        emit resized();
        return false;
    }
    int k = markerOf(watched);
    // Objects other than the picture and the markers get the default handling.
    if (watched != Image1 && k == 0) return QMainWindow::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::MouseMove: {
        // For the picture the position is in picture coordinates; a marker reports only its
        // number.
        QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (k == 0)
            emit pointerMoved(at.x(), at.y());
        else
            emit markerHovered(k);
        break;
    }
    // The second press of a double click comes as a double click; it is a press all the same.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // Presses with other buttons are swallowed without any signal.
        pressedOn_ = watched;
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
        if (k == 0)
            emit picturePressed();
        else
            emit markerPressed(k);
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* release = static_cast<QMouseEvent*>(event);
        // A click needs a left-button release on the same object that took the last press;
        // pressedOn_ is cleared on every release.
        bool click = pressedOn_ == watched && release->button() == Qt::LeftButton;
        pressedOn_ = nullptr;
        if (click && k == 0) emit pictureClicked();
        if (click && k != 0) emit markerClicked(k);
        return true;
    }
    case QEvent::ContextMenu:
        // The same popup serves the picture and every marker, and the event is consumed.
        PopupMenu1->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::ToolTip:
        // Picture hints are suppressed while pictureHints_ is off; marker hints always pass.
        if (k == 0 && !pictureHints_) return true;
        break;
    default:
        break;
    }
    // Mouse events the filter does not consume, and tooltips it lets through, go on to the default
    // handling.
    return QMainWindow::eventFilter(watched, event);
}
