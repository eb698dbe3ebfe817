/*
 * Saves the session's world and asks for a file name first only while the game has none. The
 * chosen name is written into the world's state, so later calls go straight to writing the file.
 */
#include "jogos_salvos/salvamento.h"

#include "jogos_salvos/dialogo_nome_jogo.h"
#include "persistence/jogo_salvo.h"
#include "setup/sessao.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

bool salva_jogo_qt(sessao& s, QWidget* pai, const ao_abrir_nome_jogo_fn& ao_abrir) {
    Mundo& m = s.mundo;
    if (m.estado.nome_save.utf8().empty()) {
        dialogo_nome_jogo d(s.pasta, pai);
        // A zero-delay single shot fires once exec has started its event loop, so the hook sees
        // the dialog already shown. Tying it to &d keeps it from running after d is gone.
        if (ao_abrir) QTimer::singleShot(0, &d, [&] { ao_abrir(d); });
        if (d.exec() != QDialog::Accepted || d.nome_arquivo().empty()) return false;
        m.estado.nome_save.define(d.nome_arquivo());
    }
    std::string erro;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = salva_jogo(m, s.pasta, erro);
    QApplication::restoreOverrideCursor();
    if (ok) return true;
    auto* caixa = new QMessageBox(QMessageBox::Critical, QStringLiteral("Erro"), QString::fromStdString(erro),
                                  QMessageBox::Ok, pai);
    caixa->setObjectName(QStringLiteral("erro_salvar"));
    caixa->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    // open returns at once, so false is returned while the error box is still on screen; the box
    // deletes itself when closed.
    caixa->open();
    return false;
}
