/*
 * Reads a map picture with Qt after one earlier check: access() runs first, so a missing or
 * unreadable file is reported with errno's reason. The file is then read with QImageReader under a
 * raised allocation limit. When reading fails, WhyNot turns the reader's error into the reason
 * given in problem.
 */
#include "cli/picture_reading.h"

#include "cli/messages.h"
#include "data/error_reason.h"

#include <QImageReader>
#include <QString>

#include <cerrno>
#include <unistd.h>

namespace {

// What a picture of the program may take in memory: the largest map a school would draw,
// 20000 x 10000 pixels of 32 bits, and no more.
constexpr int PictureMegabytes = 800;

std::string WhyNot(const QImageReader& reader) {
    switch (reader.error()) {
    case QImageReader::UnsupportedFormatError:
        return "to nie jest obraz BMP, PNG ani JPEG";
    case QImageReader::DeviceError:
        return "błąd odczytu pliku";
    case QImageReader::InvalidDataError:
    default:
        break;
    }
    const QSize size = reader.size();
    // This is reached for invalid data and any other error, where the header's size tells a
    // picture too large from a damaged one. The product is taken in long long: 30000 x 20000 x 4
    // is 2.4e9, past int and above the limit of 838860800 bytes.
    if (size.isValid() &&
        static_cast<long long>(size.width()) * size.height() * 4 > PictureMegabytes * 1048576LL)
        return "obraz ma " + std::to_string(size.width()) + " x " + std::to_string(size.height()) +
               " pikseli, za dużo, by go odczytać";
    return "obraz jest uszkodzony";
}

} // namespace

QImage ReadMapPicture(const std::filesystem::path& path, std::string& problem) {
    const std::string named =
        "nie można odczytać obrazu mapy " + cli::Quoted(path.filename().string());
    if (::access(path.c_str(), R_OK) != 0) {
        problem = named + ": " + PolishErrorReason(errno, FileUse::Reading) + ".";
        return {};
    }
    QImageReader::setAllocationLimit(PictureMegabytes);
    QImageReader reader(QString::fromStdString(path.string()));
    QImage picture = reader.read();
    // A picture with no pixels counts as a failure too, so callers never get an empty image with
    // an empty problem.
    if (picture.isNull() || picture.width() < 1 || picture.height() < 1) {
        problem = named + ": " + WhyNot(reader) + ".";
        return {};
    }
    return picture;
}
