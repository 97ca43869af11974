#include "app/station_table_view.h"

#include "app/station_table_model.h"
#include "data/table_texts.h"

#include <QCache>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStaticText>
#include <QStyledItemDelegate>

#include <algorithm>
#include <cmath>

namespace {

// Cells are short single lines that never wrap, so they are drawn straight with the painter
// rather than through the style's full text layout: a table refill repaints hundreds of them.
// Their texts repeat (the same temperatures and totals come back in every column and after
// every sort), so a text is shaped once and kept while it may be painted again soon.
class PlainCellDelegate : public QStyledItemDelegate {
public:
    // Cells of the first hiddenColumns columns are left unpainted: the fixed columns' own view
    // lies over them.
    PlainCellDelegate(int hiddenColumns, QObject* parent)
        : QStyledItemDelegate(parent), hiddenColumns_(hiddenColumns) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (index.column() < hiddenColumns_) return;
        bool selected = option.state & QStyle::State_Selected;
        const QPalette& palette = option.palette;
        if (selected) painter->fillRect(option.rect, palette.brush(QPalette::Highlight));
        QVariant alignment = index.data(Qt::TextAlignmentRole);
        int flags = alignment.isValid() ? alignment.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter);
        painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        drawCellText(*painter, option.rect.adjusted(2, 0, -2, 0), flags,
                     index.data(Qt::DisplayRole).toString());
        if (option.state & QStyle::State_HasFocus) {
            painter->setPen(QPen(palette.color(QPalette::Highlight).darker(150), 1, Qt::DotLine));
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
        }
    }

    // Keeps the texts of twice as many cells as the view shows, so that a repaint of the
    // cells in view finds them all; beyond that the texts painted longest ago go. Kept
    // without a bound, every row the tour brings into view (one a tick, the whole database a
    // lap) would stay shaped in memory for good.
    void keepFor(int cellsInView) { shaped_.setMaxCost(std::max(1, 2 * cellsInView)); }
    int kept() const { return static_cast<int>(shaped_.size()); }

private:
    // Until the view has a size.
    static constexpr int FirstKept = 256;

    const QStaticText& shaped(const QString& text, const QFont& font) const {
        if (font != shapedFont_) {
            shaped_.clear();
            shapedFont_ = font;
        }
        if (const QStaticText* found = shaped_.object(text)) return *found;
        auto* made = new QStaticText(text);
        made->setTextFormat(Qt::PlainText);
        made->setPerformanceHint(QStaticText::AggressiveCaching);
        made->prepare(QTransform(), font);
        // At a cost of one, within any limit, the new text is not the one let go.
        shaped_.insert(text, made);
        return *made;
    }

    void drawCellText(QPainter& painter, const QRect& box, int flags, const QString& text) const {
        if (text.isEmpty()) return;
        const QStaticText& line = shaped(text, painter.font());
        const QSizeF size = line.size();
        const qreal x = (flags & Qt::AlignRight) ? box.right() + 1 - size.width() : box.left();
        const qreal y = box.top() + std::floor((box.height() - size.height()) / 2);
        const bool tooWide = size.width() > box.width();
        if (tooWide) {
            painter.save();
            painter.setClipRect(box, Qt::IntersectClip);
        }
        painter.drawStaticText(QPointF(x, y), line);
        if (tooWide) painter.restore();
    }

    int hiddenColumns_;
    mutable QCache<QString, QStaticText> shaped_{FirstKept};
    mutable QFont shapedFont_;
};

PlainCellDelegate& cellDelegate(const QTableView& view) {
    return *static_cast<PlainCellDelegate*>(view.itemDelegate());
}

QFont tableFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    return font;
}

void setUpCommon(QTableView& view, int coveredColumns) {
    view.setFont(tableFont());
    view.verticalHeader()->hide();
    view.verticalHeader()->setMinimumSectionSize(StationTableView::RowHeight);
    view.verticalHeader()->setDefaultSectionSize(StationTableView::RowHeight);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.horizontalHeader()->setFont(tableFont());
    view.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view.horizontalHeader()->setHighlightSections(false);
    // Headings are fixed cells: a click on one chooses nothing and selects nothing.
    view.horizontalHeader()->setSectionsClickable(false);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setSelectionBehavior(QAbstractItemView::SelectItems);
    view.setSelectionMode(QAbstractItemView::ExtendedSelection);
    view.setTabKeyNavigation(true);
    view.setWordWrap(false);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view.setItemDelegate(new PlainCellDelegate(coveredColumns, &view));
}

} // namespace

StationTableView::StationTableView(StationTableModel& model, QWidget* parent)
    : QTableView(parent), model_(model), frozen_(new QTableView(this)) {
    // Set up before the model comes: given a model, a view measures its headers at once, the
    // row headers too while they still show.
    setUpCommon(*this, FrozenColumns);
    setModel(&model_);

    // The fixed columns are a second view over the same model and selection, laid over the
    // left edge of this one and scrolled with it vertically.
    setUpCommon(*frozen_, 0);
    frozen_->setModel(&model_);
    frozen_->setSelectionModel(selectionModel());
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setFrameShape(QFrame::NoFrame);
    viewport()->stackUnder(frozen_);

    connect(verticalScrollBar(), &QScrollBar::valueChanged, frozen_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(frozen_->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
            &QScrollBar::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column < FrozenColumns) {
                    frozen_->setColumnWidth(column, size);
                    placeFrozenView();
                }
            });
    connect(frozen_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int size) {
                if (column < FrozenColumns && columnWidth(column) != size)
                    setColumnWidth(column, size);
            });
    connect(&model_, &QAbstractItemModel::rowsInserted, this, [this] { applyColumnWidths(); });
    // A click on a fixed cell chooses its row just as a click on any other cell does.
    frozen_->viewport()->installEventFilter(this);
    connect(frozen_, &QTableView::pressed, this, [this](const QModelIndex& index) {
        if (index.isValid() && index == currentBeforePress_) emit stationChosen(index.row() + 1);
    });

    applyColumnWidths();
}

void StationTableView::applyColumnWidths() {
    for (int column = 0; column < TableColumns; ++column) {
        setColumnWidth(column, TableColumnWidth(column));
        frozen_->setColumnHidden(column, column >= FrozenColumns);
        if (column < FrozenColumns) frozen_->setColumnWidth(column, TableColumnWidth(column));
    }
    placeFrozenView();
}

int StationTableView::frozenWidth() const {
    int width = 0;
    for (int column = 0; column < FrozenColumns; ++column)
        width += columnWidth(column);
    return width;
}

void StationTableView::placeFrozenView() {
    frozen_->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), frozenWidth(),
                         viewport()->height() + horizontalHeader()->height());
}

bool StationTableView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == frozen_->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Only the left button moves the current cell; the right one opens the pop-up.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return true;
            currentBeforePress_ = currentIndex();
            break;
        case QEvent::ContextMenu:
            emit popupRequested(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        default:
            break;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void StationTableView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mouseDoubleClickEvent(event);
}

void StationTableView::contextMenuEvent(QContextMenuEvent* event) {
    emit popupRequested(event->globalPos());
}

void StationTableView::showEvent(QShowEvent* event) {
    // Borderless by a style sheet, the fixed columns' view covers the cells beneath it, which
    // are then left out of a repaint. Given on first show: a style sheet is parsed and a
    // style made for it, which the program's start, with the table hidden, need not wait for.
    if (frozen_->styleSheet().isEmpty())
        frozen_->setStyleSheet(QStringLiteral("QTableView { border: none; }"));
    QTableView::showEvent(event);
}

void StationTableView::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    placeFrozenView();
    // Every row that fits, the two cut at the edges, and each view's columns.
    const int rows = viewport()->height() / RowHeight + 2;
    cellDelegate(*this).keepFor(rows * (TableColumns - FrozenColumns));
    cellDelegate(*frozen_).keepFor(rows * FrozenColumns);
}

int StationTableView::keptCellTexts() const {
    return cellDelegate(*this).kept() + cellDelegate(*frozen_).kept();
}

int StationTableView::currentRow() const {
    QModelIndex current = currentIndex();
    return current.isValid() ? model_.stationOfRow(current.row()) : 0;
}

void StationTableView::selectStationRow(int row) {
    int column = currentIndex().isValid() ? currentIndex().column() : FrozenColumns;
    QModelIndex target = model_.index(row - 1, column);
    if (!target.isValid()) return;
    // A click on the current cell chooses its row again; so does this.
    if (target == currentIndex())
        emit stationChosen(row);
    else
        setCurrentIndex(target);
}

void StationTableView::setCurrentRowQuietly(int row) {
    int column = currentIndex().isValid() ? currentIndex().column() : FrozenColumns;
    QModelIndex target = model_.index(row - 1, column);
    if (!target.isValid()) return;
    quiet_ = true;
    setCurrentIndex(target);
    quiet_ = false;
}

void StationTableView::placeInitialCell() {
    if (currentIndex().isValid() || model_.rowCount() == 0) return;
    quiet_ = true;
    setCurrentIndex(model_.index(0, FrozenColumns));
    quiet_ = false;
}

void StationTableView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid() && !quiet_) emit stationChosen(current.row() + 1);
}

void StationTableView::mousePressEvent(QMouseEvent* event) {
    // Only the left button moves the current cell; the right one opens the pop-up.
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    QModelIndex before = currentIndex();
    QTableView::mousePressEvent(event);
    // A click on the current cell changes nothing, yet it still chooses the row.
    QModelIndex after = currentIndex();
    if (after.isValid() && after == before && indexAt(event->position().toPoint()) == after)
        emit stationChosen(after.row() + 1);
}

QModelIndex StationTableView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    QModelIndex next = QTableView::moveCursor(action, modifiers);
    // Keep the cell in view beside the fixed columns rather than underneath them.
    if (action == MoveLeft && next.column() >= FrozenColumns &&
        visualRect(next).left() < frozenWidth()) {
        int shift = visualRect(next).left() - frozenWidth();
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + shift);
    }
    return next;
}

void StationTableView::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (index.column() >= FrozenColumns)
        QTableView::scrollTo(index, hint);
    else if (index.isValid())
        QTableView::scrollTo(model_.index(index.row(), FrozenColumns), hint);
}
