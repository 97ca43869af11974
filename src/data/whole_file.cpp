#include "data/whole_file.h"

#include "data/error_reason.h"
#include "data/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string reason(int error, const char* tooLarge) {
    return error == EFBIG ? tooLarge : PolishErrorReason(error, FileUse::Reading);
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string& bytes,
                                         off_t largest, const char* tooLarge) {
    RegularFile in(file, O_RDONLY);
    switch (in.problem()) {
    case OpenProblem::None:
        break;
    case OpenProblem::Error:
        return reason(in.error(), tooLarge);
    case OpenProblem::Folder:
        return reason(EISDIR, tooLarge);
    case OpenProblem::NotRegular:
        return "to nie jest zwykły plik";
    }
    if (in.info().st_size > largest) return reason(EFBIG, tooLarge);
    // Read straight into room for the whole file and one byte more, which shows that the end
    // was reached; only a file that grows while it is read needs more.
    bytes.resize(static_cast<std::size_t>(in.info().st_size) + 1);
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(in.fd(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return reason(errno, tooLarge);
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
        if (static_cast<off_t>(done) > largest) return reason(EFBIG, tooLarge);
    }
    bytes.resize(done);
    return std::nullopt;
}
