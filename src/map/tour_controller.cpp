/*
 * Maps the tour menu onto the timer and the map view: a tempo item sets the timer's interval from
 * a table, and starting or stopping flips running_ and ticks the menu item.
 */
#include "map/tour_controller.h"

#include "base/map_view.h"
#include "base/platform.h"

namespace {

// Indexed directly by the tempo items 1..3; entry 0 is unused.
constexpr int TempoIntervals[] = {0, 100, 500, 1000};

} // namespace

TourController::TourController(MapView& view, Timer& timer) : view_(view), timer_(timer) {}

void TourController::FormCreate() {
    chooseTempo(Moderate);
}

void TourController::Przegld1Click() {
    if (running_) {
        running_ = false;
    } else {
        view_.showMarker(1, true);
        running_ = true;
    }
    view_.checkTour(running_);
}

void TourController::chooseTempo(int item) {
    if (item < Fast || item > Slow) return;
    timer_.setInterval(TempoIntervals[item]);
    view_.checkTempo(item);
}

void TourController::ZatrzymajPrezentacje() {
    view_.showMarker(1, true);
    running_ = false;
    view_.checkTour(false);
}
