#include "setup/traducao.h"

#include <QApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QStyle>
#include <QTranslator>

QString arquivo_traducao_qt() {
    return QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        .filePath(QStringLiteral("qtbase_pt_BR.qm"));
}

bool prepara_idioma_e_cores(QApplication& app) {
    // A desktop with a dark colour scheme would otherwise hand its light-on-dark text to lists whose rows
    // the game paints white and yellow.
    QApplication::setPalette(QApplication::style()->standardPalette());
    auto* tradutor = new QTranslator(&app);
    if (!tradutor->load(arquivo_traducao_qt())) {
        delete tradutor;
        return false;
    }
    QCoreApplication::installTranslator(tradutor);
    return true;
}
