#include "app/main_window.h"

#include "app/main_window_layout.h"
#include "app/station_table_model.h"
#include "app/station_table_view.h"
#include "draw/system_colours.h"
#include "quiz/grades.h"
#include "widgets/marker_drag.h"
#include "widgets/radio_items.h"
#include "widgets/raster_surface.h"
#include "widgets/stretched_picture.h"
#include "widgets/virtual_keys.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

namespace {

QFont arial(int pixels) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

TBaza::TBaza(const ProgramState& state, WindowPlacer& placer)
    : WindowAdapter<MainView>(*this, placer),
      client_(new RasterSurface(system_colours::ButtonFace, this)),
      Image1(new StretchedPicture(client_)), Label1(new QLabel(client_)),
      model_(new StationTableModel(state, this)) {
    setWindowTitle(QStringLiteral("Inicjacja..."));
    // The title picture is shown at the window's size until a mode is chosen, then never again.
    Image1->keepOnlyStretchedCopy();
    // Hints (the station's figures, the test slots') show while another of the program's
    // windows is active, which in browse mode is most of the time.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setFont(arial(13));
    setCentralWidget(client_);
    setMinimumSize(MainWindowMinWidth, MainWindowMinHeight);

    QFont labelFont = arial(13);
    labelFont.setBold(true);
    Label1->setFont(labelFont);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->hide();

    buildTestControls();
    menu_ = BuildMainMenu(*this);
    popup_ = BuildTablePopupMenu(*this);
    connect(client_, &RasterSurface::resized, this, &TBaza::FormResize);
}

// A table view and its fixed columns measure their headings in the font as they are made, the
// first text measured on the way to the title screen, which shows no table: it is made at the
// first mode, or whatever asks for it first.
StationTableView& TBaza::table() {
    if (StringGrid1) return *StringGrid1;
    // Made in the window's font, which it inherits.
    StringGrid1 = new StationTableView(*model_, client_);
    StringGrid1->hide();
    // Beneath the test's controls, which are made after the bottom label.
    StringGrid1->stackUnder(slots_[0]);
    placeTable();
    StringGrid1->placeInitialCell();
    connect(StringGrid1, &StationTableView::stationChosen, this, &TBaza::rowChosen);
    connect(StringGrid1, &StationTableView::popupRequested, this,
            [this](const QPoint& at) { popup_.menu->popup(at); });
    return *StringGrid1;
}

void TBaza::placeTable() {
    const MainWindowLayout layout = LayoutMainWindow(client_->width(), client_->height());
    StringGrid1->setGeometry(layout.table.left, layout.table.top, layout.table.width,
                             layout.table.height);
}

void TBaza::buildTestControls() {
    QFont font = arial(13);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        auto* slot = new QLabel(client_);
        slot->setFont(font);
        slot->setAlignment(Qt::AlignCenter);
        slot->setAttribute(Qt::WA_TranslucentBackground);
        slot->setMouseTracking(true);
        slot->installEventFilter(this);
        slot->hide();
        slots_[i] = slot;
    }
    Obliczenia = new QLabel(QStringLiteral("Obliczenia..."), client_);
    Obliczenia->setFont(font);
    Obliczenia->setAutoFillBackground(true);
    Obliczenia->hide();
    Button1 = new QPushButton(client_);
    QFont bold = arial(13);
    bold.setBold(true);
    Button1->setFont(bold);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->hide();
    client_->setMouseTracking(true);
    client_->setAcceptDrops(true);
    client_->setFocusPolicy(Qt::StrongFocus);
    client_->installEventFilter(this);
}

// A slot is one line of its font high, measured when first asked for: measured as the window
// is made, it would be the first text measured, well before the title screen shows any.
void TBaza::fitSlotHeights() const {
    if (slotHeightsFitted_) return;
    slotHeightsFitted_ = true;
    for (QLabel* slot : slots_)
        slot->setFixedHeight(slot->fontMetrics().height());
}

void TBaza::FormResize() {
    int w = client_->width();
    int h = client_->height();
    MainWindowLayout layout = LayoutMainWindow(w, h);
    if (StringGrid1) placeTable();
    Image1->setGeometry(0, 0, w, h);
    Label1->setGeometry(layout.label.left, layout.label.top, w - 2 * layout.label.left,
                        layout.label.height);
    QFont font = Label1->font();
    font.setPointSize(std::max(1, layout.labelFontPoints));
    Label1->setFont(font);
    emit resized();
}

void TBaza::showProgramTitle() {
    setWindowTitle(QString::fromLatin1(ProgramTitle));
}

void TBaza::setBusy(bool busy) {
    setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void TBaza::setTableBusy(bool busy) {
    table().setCursor(busy ? Qt::WaitCursor : Qt::ArrowCursor);
}

void TBaza::loadTitlePicture(const std::filesystem::path& file) {
    // Read while the options and the database are read and the window comes up.
    Image1->loadInBackground(file);
}

void TBaza::showTitlePicture(bool shown) {
    Image1->setVisible(shown);
}

void TBaza::rebuildTable() {
    model_->rebuild();
    // A table made later starts there too.
    if (StringGrid1) StringGrid1->placeInitialCell();
}

void TBaza::refillTable() {
    model_->refill();
}

int TBaza::currentRow() const {
    // Before the table is made its current cell is where it will start.
    if (!StringGrid1) return model_->rowCount() > 0 ? 1 : 0;
    return StringGrid1->currentRow();
}

void TBaza::setCurrentRow(int row) {
    table().setCurrentRowQuietly(row);
}

void TBaza::showTable(bool shown) {
    if (shown || StringGrid1) table().setVisible(shown);
    Label1->setVisible(shown);
    // The table takes the keyboard from the client area it covers, so the arrow keys move
    // in it at once; in a window that is not active it gets it when the window is.
    if (shown) StringGrid1->setFocus(Qt::OtherFocusReason);
}

void TBaza::setStationLabel(const std::string& text) {
    Label1->setText(QString::fromStdString(text));
}

void TBaza::setStationHint(const std::string& text) {
    Label1->setToolTip(QString::fromStdString(text));
}

void TBaza::lowerStationLabel() {
    client_->syncSize();
    Label1->move(Label1->x(), client_->height() - Label1->height() - 4);
}

void TBaza::showTestControls(bool shown) {
    fitSlotHeights();
    for (QLabel* slot : slots_)
        slot->setVisible(shown);
    menu_.grade->setVisible(shown);
    keyPreview_ = shown;
}

Canvas& TBaza::client() {
    client_->syncSize();
    return client_->drawing();
}

void TBaza::updateClient() {
    client_->update();
}

void TBaza::setSoundMark(bool checked) {
    menu_.sound->setChecked(checked);
}

void TBaza::setAutoPhotoMark(bool checked) {
    menu_.autoPhoto->setChecked(checked);
}

void TBaza::setSeaLevelMark(bool checked) {
    menu_.seaLevel->setChecked(checked);
}

void TBaza::checkDifficulty(int n) {
    CheckRadioItem({menu_.difficulty[1], menu_.difficulty[2], menu_.difficulty[3]}, n);
}

void TBaza::checkMap(int n) {
    CheckRadioItem({menu_.maps[1], menu_.maps[2], menu_.maps[3]}, n);
}

void TBaza::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit activated();
}

void TBaza::closeEvent(QCloseEvent* event) {
    QMainWindow::closeEvent(event);
    emit closed();
}

PixelRect TBaza::slot(int k) const {
    if (k < 1 || k > 4) return {};
    fitSlotHeights();
    const QLabel* s = slots_[static_cast<std::size_t>(k - 1)];
    return {s->x(), s->y(), s->width(), s->height()};
}

void TBaza::placeSlot(int k, int left, int top, int width) {
    if (k < 1 || k > 4) return;
    fitSlotHeights();
    QLabel* s = slots_[static_cast<std::size_t>(k - 1)];
    s->setGeometry(left, top, std::max(1, width), s->height());
}

void TBaza::setSlotCaption(int k, const std::string& text) {
    if (k >= 1 && k <= 4)
        slots_[static_cast<std::size_t>(k - 1)]->setText(QString::fromStdString(text));
}

void TBaza::setSlotHint(int k, const std::string& text) {
    if (k >= 1 && k <= 4)
        slots_[static_cast<std::size_t>(k - 1)]->setToolTip(QString::fromStdString(text));
}

void TBaza::setGradeCaption(const std::string& text) {
    menu_.grade->setText(QString::fromStdString(text));
}

void TBaza::setFiguresText(const std::string& text) {
    Obliczenia->setText(QString::fromStdString(text));
    Obliczenia->adjustSize();
}

PixelRect TBaza::figures() const {
    return {Obliczenia->x(), Obliczenia->y(), Obliczenia->width(), Obliczenia->height()};
}

void TBaza::moveFigures(int left, int top) {
    Obliczenia->move(left, top);
}

void TBaza::showFigures(bool shown) {
    Obliczenia->setVisible(shown);
    if (shown) Obliczenia->raise();
}

void TBaza::setResultText(const std::string& text) {
    Button1->setText(QString::fromStdString(text));
}

void TBaza::setResultColour(Colour colour) {
    QPalette palette = Button1->palette();
    palette.setColor(QPalette::ButtonText, QColor(colour.r, colour.g, colour.b));
    Button1->setPalette(palette);
}

void TBaza::showResultButton(const ButtonGeometry& geometry) {
    QFont font = Button1->font();
    font.setPixelSize(std::max(1, geometry.fontHeight));
    Button1->setFont(font);
    Button1->setGeometry(geometry.left, geometry.top, std::max(1, geometry.width),
                         std::max(1, geometry.height));
    Button1->show();
    Button1->raise();
}

void TBaza::hideResultButton() {
    Button1->hide();
}

void TBaza::takeFocus() {
    activateWindow();
    client_->setFocus();
}

void TBaza::keyPressEvent(QKeyEvent* event) {
    if (keyPreview_) {
        emit keyDown(VirtualKey(*event));
        if (int character = KeyCharacter(*event)) emit keyPressed(character);
    }
    QMainWindow::keyPressEvent(event);
}

int TBaza::markerOf(const QMimeData* data) {
    if (!data || !data->hasFormat(QString::fromLatin1(MarkerMimeType))) return 0;
    bool ok = false;
    int marker = data->data(QString::fromLatin1(MarkerMimeType)).toInt(&ok);
    return ok && marker >= 1 && marker <= 5 ? marker : 0;
}

void TBaza::dropMarker(int marker, const QPoint& at) {
    if (marker < 1 || marker > 5) return;
    if (int k = slotAt(at))
        emit droppedOnSlot(k, marker);
    else
        emit droppedOnBoard(at.x(), at.y(), marker);
}

int TBaza::slotAt(const QPoint& at) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i]->isVisible() && slots_[i]->geometry().contains(at))
            return static_cast<int>(i) + 1;
    return 0;
}

bool TBaza::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (watched == slots_[i] && event->type() == QEvent::MouseMove)
            emit slotHovered(static_cast<int>(i) + 1);
    if (watched != client_) return QMainWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint:
        // Told once the first paint is over, not from inside it.
        if (!shownOnce_) QTimer::singleShot(0, this, &TBaza::firstShown);
        shownOnce_ = true;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (markerOf(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        int marker = markerOf(drop->mimeData());
        if (!marker) return true;
        drop->acceptProposedAction();
        dropMarker(marker, drop->position().toPoint());
        return true;
    }
    case QEvent::MouseMove: {
        QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        emit boardMouseMoved(at.x(), at.y());
        break;
    }
    case QEvent::MouseButtonRelease:
        emit boardMouseReleased();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}
