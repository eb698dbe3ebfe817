/*
 * Turns the database scan and the restoration into notices for the player. Both entry points build
 * their boxes through caixa, which opens them window-modal without blocking and deletes them on
 * close, so a returned pointer is only valid until the player dismisses the box. The session flag
 * aviso_base_mostrado links the two: restaura_base clears it after a successful restoration so the
 * next avisa_base repeats the once-per-run warnings.
 */
#include "setup/restaura_base.h"

#include "database/varre_clubes.h"
#include "setup/aviso_base.h"
#include "setup/pasta_jogo.h"
#include "setup/sessao.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <string>

namespace {

QString qt(const std::string& utf8) {
    return QString::fromStdString(utf8);
}

// Paths go through UTF-16 so non-ASCII folder names come out intact whatever the native path
// encoding.
QString qt(const std::filesystem::path& p) {
    return QString::fromStdU16String(p.u16string());
}

QMessageBox* caixa(QMessageBox::Icon icone, const QString& titulo, const QString& texto, const char* nome,
                   QWidget* pai) {
    auto* c = new QMessageBox(icone, titulo, texto, QMessageBox::Ok, pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    // With WA_DeleteOnClose the box frees itself, so callers must not delete it or keep the
    // pointer past its closing.
    c->setAttribute(Qt::WA_DeleteOnClose);
    c->open();
    return c;
}

} // namespace

QMessageBox* avisa_base(sessao& s, const lista_clubes_& lista, QWidget* pai) {
    std::string texto = aviso_sem_paises(lista);
    // The flag is set only when there was something once-per-run to show, so a clean scan keeps
    // those warnings available for later games in the run.
    if (!s.aviso_base_mostrado) {
        // The damaged files and a national-team folder without files: once per run.
        std::string uma_vez = aviso_arquivos_deixados(lista);
        if (const std::string selecoes = aviso_selecoes(lista); !selecoes.empty())
            uma_vez = uma_vez.empty() ? selecoes : uma_vez + "\n\n" + selecoes;
        if (!uma_vez.empty()) {
            s.aviso_base_mostrado = true;
            // Example: one damaged file and no country gives the damaged-file text, a blank line,
            // then the no-country text.
            texto = texto.empty() ? uma_vez : uma_vez + "\n\n" + texto;
        }
    }
    if (texto.empty()) return nullptr;
    return caixa(QMessageBox::Warning, QStringLiteral("Base de times"), qt(texto), "aviso_base", pai);
}

QMessageBox* restaura_base(sessao& s, QWidget* pai) {
    // The wait cursor stays up while the copy runs on the calling thread and is restored before
    // any box opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const restauracao_base r = restaura_base_padrao(s.pasta, s.base_padrao);
    if (r.feita) {
        // Reloads happen only on success, since only then did the folder's contents change.
        carrega_ladrilho(s.recursos, s.pasta);
        carrega_bandeiras(s.recursos, s.pasta);
        s.sons.abre_sons(s.pasta);
        s.aviso_base_mostrado = false;
    }
    QApplication::restoreOverrideCursor();
    if (!r.feita)
        return caixa(
            QMessageBox::Warning, QStringLiteral("Restaurar base padrão"),
            QStringLiteral("Não foi possível restaurar a base padrão. %1\n\nA pasta do jogo ficou como "
                           "estava.")
                .arg(qt(r.erro)),
            "aviso_restauracao", pai);
    QString texto = QStringLiteral("A base padrão foi restaurada na pasta do jogo (%1). Os jogos salvos e as "
                                   "opções foram mantidos.")
                        .arg(qt(s.pasta));
    if (!r.anterior.empty())
        texto += QStringLiteral("\n\nA base que estava lá foi guardada em %1.").arg(qt(r.anterior));
    return caixa(QMessageBox::Information, QStringLiteral("Restaurar base padrão"), texto,
                 "aviso_restauracao", pai);
}
