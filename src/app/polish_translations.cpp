#include "app/polish_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool UsePolishTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    // "qt" takes in the translations of every Qt module the program uses.
    if (!translator->load(QStringLiteral("qt_pl"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}
