#pragma once

#include "base/calibration.h"

namespace maps {

// A rectangle of a picture's pixels.
struct PixelWindow {
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
};

// Where the samples of a window of a picture lie on the Earth: Factor x Factor samples a pixel,
// each the centre of an equal part of its pixel, laid out by the program's calibration for the
// picture's size, so that the program marks every place on the pixel whose samples surround it.
// Pixel x of a picture covers the places the calibration rounds to x, from x - 0.5 to x + 0.5
// in pixel units; its samples split that span evenly.
//
// Columns run west to east, rows north to south. The calibration puts the top of a picture a
// little beyond the North Pole: the rows whose samples reach beyond a pole form the polar rows
// at the top (and, for odd sizes, at the bottom), which no map of the Earth covers.
class SampleGrid {
public:
    SampleGrid(int pictureWidth, int pictureHeight, PixelWindow window, int factor);
    static SampleGrid WholePicture(int width, int height, int factor) {
        return SampleGrid(width, height, {0, 0, width, height}, factor);
    }

    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    int Factor() const { return factor_; }
    const PixelWindow& Window() const { return window_; }
    const MapCalibration& Calibration() const { return calibration_; }
    bool WholeGlobe() const { return columns_ == PeriodColumns(); }
    // How many columns of samples go once round the globe.
    int PeriodColumns() const { return pictureWidth_ * factor_; }

    // Degrees per sample, and the edges of the window.
    double DLon() const { return dLon_; }
    double DLat() const { return dLat_; }
    double West() const { return west_; }
    double East() const { return west_ + columns_ * dLon_; }
    double TopEdge() const { return top_; }
    double BottomEdge() const { return top_ - rows_ * dLat_; }

    // The centre of a sample.
    double Longitude(int column) const { return west_ + (column + 0.5) * dLon_; }
    double Latitude(int row) const { return top_ - (row + 0.5) * dLat_; }

    // The rows between the poles, [FirstInnerRow, EndInnerRow): the others reach beyond a pole.
    int FirstInnerRow() const { return firstInner_; }
    int EndInnerRow() const { return endInner_; }
    double InnerNorth() const { return top_ - firstInner_ * dLat_; }
    double InnerSouth() const { return top_ - endInner_ * dLat_; }

    // The sample a place falls in, or false when it lies outside the window. Longitudes go
    // round the globe.
    bool Find(double lat, double lon, int& column, int& row) const;

    // The pixel of the picture a sample belongs to.
    int PixelX(int column) const { return window_.Left + column / factor_; }
    int PixelY(int row) const { return window_.Top + row / factor_; }

private:
    int pictureWidth_;
    int factor_;
    PixelWindow window_;
    MapCalibration calibration_;
    int columns_, rows_;
    double dLon_, dLat_;
    double west_, top_;
    int firstInner_ = 0, endInner_ = 0;
};

} // namespace maps
