/*
 * Converts UTF-8 to GMT's text encoding with one iconv call, throwing instead of dropping any
 * character it cannot convert.
 */
#include "latin2.h"

#include <iconv.h>
#include <stdexcept>

namespace maps {

std::string ToLatin2(std::string_view utf8) {
    iconv_t converter = iconv_open(GmtTextEncoding, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no conversion from UTF-8 to ") + GmtTextEncoding);
    std::string in(utf8), out(in.size(), '\0'); // never more bytes than UTF-8 has
    char* from = in.data();
    char* to = out.data();
    std::size_t left = in.size(), room = out.size();
    const bool converted =
        iconv(converter, &from, &left, &to, &room) != static_cast<std::size_t>(-1);
    iconv_close(converter);
    if (!converted)
        throw std::runtime_error("\"" + in + "\" cannot be written in " + GmtTextEncoding);
    // room is the unused space left at the end, so trimming it leaves exactly the bytes written.
    out.resize(out.size() - room);
    return out;
}

} // namespace maps
