#pragma once

class QCoreApplication;

// Qt's own texts (standard buttons, the context menus of text fields, file dialogs) in Polish,
// from the translations Debian ships for Qt. Returns whether they were found; without them the
// program works all the same, with those few texts in English.
bool UsePolishTranslations(QCoreApplication& application);
