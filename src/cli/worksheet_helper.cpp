/*
 * Gives the worksheet helper program an Environment whose drawWorksheet starts the Qt helper
 * application before each drawing. The lambda captures qt by reference, so qt must outlive the
 * returned environment.
 */
#include "cli/environment.h"
#include "cli/qt_helper.h"
#include "cli/worksheet_pdf.h"

// aurivel-cli-karta makes worksheets.
cli::Environment HelperEnvironment(HelperApplication& qt) {
    cli::Environment environment;
    environment.drawWorksheet = [&qt](const cli::WorksheetRequest& request) {
        qt.start();
        return DrawWorksheetFile(request);
    };
    return environment;
}
