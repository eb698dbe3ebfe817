#pragma once
// Screen tests save what they drew into $QUINTAVO_FOTOS (when set) so a person can look at it.
#include <QDir>
#include <QWidget>

inline void salva_foto(QWidget& tela, const QString& nome) {
    const QString pasta = qEnvironmentVariable("QUINTAVO_FOTOS");
    if (pasta.isEmpty()) return;
    QDir().mkpath(pasta);
    tela.grab().save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
}
