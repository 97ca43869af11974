#pragma once

#include "data/cp1250.h"

#include <QString>
#include <string>

// Code page 1250 bytes of a record as screen text.
inline QString FromCodePage(const std::string& bytes) {
    std::u16string wide = cp1250::ToUtf16(bytes);
    return QString::fromUtf16(wide.data(), static_cast<qsizetype>(wide.size()));
}
