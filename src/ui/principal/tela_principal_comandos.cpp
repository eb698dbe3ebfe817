/*
 * Implements the main screen's commands. The selected player's context menu is rebuilt from
 * `regras_do_jogador` each time it opens. Loan and sale-list actions change the selected player in
 * `sessao_.mundo`. Each dialog runs modally with its optional test hook, and the grid and club
 * panel are refreshed afterwards. The state shared across these methods is `selecionado_`,
 * `clube_`, the two block markers `contrato_renovado_` and `venda_feita_`, and the single
 * `decisoes_qt` used by both the clubs screen and auctions.
 */
#include "principal/tela_principal.h"

#include "careers/emails.h"
#include "careers/tela_emails.h"
#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "club/tela_emprestimo.h"
#include "club/tela_extrato.h"
#include "database/imagens_clube.h"
#include "match/decisoes_qt.h"
#include "match/tema_partida.h"
#include "opcoes/dialogo_cores_time.h"
#include "opcoes/tela_opcoes.h"
#include "principal/dialogo_aposentadoria.h"
#include "principal/dialogo_contrato.h"
#include "principal/dialogo_numero.h"
#include "principal/grade_elenco.h"
#include "principal/icones_principal.h"
#include "principal/painel_jogador.h"
#include "rodada/tela_classificacao.h"
#include "season/tela_amistosos.h"
#include "season/temporada_nova.h"
#include "setup/sessao.h"
#include "transfers/dialogo_venda.h"
#include "transfers/leilao.h"
#include "transfers/tela_busca.h"
#include "transfers/tela_clubes.h"
#include "transfers/transferencia.h"
#include "widgets/cor_texto.h"
#include "widgets/rotulo_html.h"
#include "world/arredonda.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/paises.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The main screen's commands: the player's context menu and the screens opened from the toolbar,
// the menus and the keys.

decisoes_qt& tela_principal::decisoes_mercado() {
    // Created lazily on first use and owned through `decisoes_`. Every later call returns the same
    // object, so the clubs screen and a sale's auction put their questions through one instance
    // parented to this screen.
    if (!decisoes_) decisoes_ = std::make_unique<decisoes_qt>(sessao_.recursos, sessao_.pasta, this);
    return *decisoes_;
}

// ---- player menu ----

QMenu* tela_principal::menu_jogador() {
    const regras_jogador_ r = regras_do_jogador(sessao_.mundo, selecionado_);
    // The previous menu is deleted before a new one is built, so menus do not pile up as children
    // of the screen. A pointer returned by an earlier call is no longer valid after this.
    delete menu_jogador_;
    menu_jogador_ = new QMenu(this);
    menu_jogador_->setObjectName(QStringLiteral("menu_jogador"));
    auto entrada = [this](const QString& texto, const char* nome, bool permitido, bool visivel = true) {
        auto* a = menu_jogador_->addAction(texto);
        a->setObjectName(QString::fromLatin1(nome));
        a->setProperty("permitido", permitido);
        // Every entry starts disabled and records in the "permitido" property whether the rules
        // allow it. The entries wired to a command below then enable themselves from the same
        // flag. "Histórico do Jogador" is never re-enabled.
        a->setEnabled(false); // the screens behind these entries come later
        a->setVisible(visivel);
        return a;
    };
    QAction* contrato =
        entrada(QStringLiteral("Propor contrato"), "menu_propor_contrato", r.menu_propor_contrato);
    contrato->setEnabled(r.menu_propor_contrato);
    connect(contrato, &QAction::triggered, this, &tela_principal::abre_contrato);
    QAction* vender = entrada(QStringLiteral("Vender jogador"), "menu_vender", r.menu_vender);
    vender->setEnabled(r.menu_vender);
    connect(vender, &QAction::triggered, this, &tela_principal::abre_venda);
    QAction* aposentar = entrada(QStringLiteral("Aposentar jogador"), "menu_aposentar", r.menu_aposentar);
    aposentar->setEnabled(r.menu_aposentar);
    connect(aposentar, &QAction::triggered, this, &tela_principal::abre_aposentadoria);
    // `selecionado_ > 0` leaves the entry disabled both with no selection (-1) and for player 0.
    QAction* numero = entrada(QStringLiteral("Escolher número"), "menu_numero", selecionado_ > 0);
    numero->setEnabled(selecionado_ > 0);
    connect(numero, &QAction::triggered, this, &tela_principal::abre_numero);
    entrada(QStringLiteral("Histórico do Jogador"), "menu_historico", selecionado_ > 0);
    // For this entry, the enabled state, the "permitido" property and visibility all follow
    // `menu_cancelar_emprestimo_visivel`.
    QAction* cancelar = entrada(QStringLiteral("Cancelar Empréstimo"), "menu_cancelar_emprestimo",
                                r.menu_cancelar_emprestimo_visivel, r.menu_cancelar_emprestimo_visivel);
    cancelar->setEnabled(r.menu_cancelar_emprestimo_visivel);
    connect(cancelar, &QAction::triggered, this, &tela_principal::cancela_emprestimo_selecionado);
    QAction* comprar =
        entrada(QStringLiteral("Comprar jogador"), "menu_comprar", r.menu_comprar, r.menu_comprar_visivel);
    comprar->setEnabled(r.menu_comprar);
    connect(comprar, &QAction::triggered, this, &tela_principal::compra_emprestado_selecionado);
    // One entry toggles the loan offer. Its label comes from `menu_nao_emprestar`, while its
    // enabled state and visibility come from separate flags.
    QAction* emprestar = entrada(r.menu_nao_emprestar ? QStringLiteral("Não pôr para empréstimo")
                                                      : QStringLiteral("Pôr para empréstimo"),
                                 "menu_emprestimo", r.menu_emprestimo, r.menu_emprestimo_visivel);
    emprestar->setEnabled(r.menu_emprestimo);
    connect(emprestar, &QAction::triggered, this, &tela_principal::alterna_emprestimo_selecionado);
    return menu_jogador_;
}

void tela_principal::cancela_emprestimo_selecionado() {
    // A failed cancel changes nothing on screen. A successful one clears the selection before the
    // grid and the cash are redrawn.
    if (!cancela_emprestimo(sessao_.mundo, selecionado_)) return;
    selecionado_ = -1;
    atualiza_grade();
    atualiza_painel_clube();
}

void tela_principal::compra_emprestado_selecionado() {
    // The rules are checked again because this method can be called without going through the
    // menu. A refused or failed purchase leaves the screen as it was.
    if (!regras_do_jogador(sessao_.mundo, selecionado_).menu_comprar) return;
    if (!compra_emprestado(sessao_.mundo, selecionado_)) return;
    atualiza_grade();
    atualiza_painel_clube();
}

void tela_principal::alterna_emprestimo_selecionado() {
    Mundo& m = sessao_.mundo;
    if (!regras_do_jogador(m, selecionado_).menu_emprestimo) return;
    jogador_& j = m.jogadores[static_cast<std::size_t>(selecionado_)];
    // Only a player whose `time` is the coach's club is toggled. `emprestimo_oferecido` becomes 0,
    // and any other value, 0 included, becomes `emprestimo_oferecido`.
    if (j.time != clube_) return;
    j.emprestimo = j.emprestimo == emprestimo_oferecido ? 0 : emprestimo_oferecido;
    atualiza_grade();
}

void tela_principal::retira_da_lista() {
    Mundo& m = sessao_.mundo;
    // No rules check guards this command, so the selection is checked directly: it must be above 0
    // and a valid index into `jogadores`.
    if (selecionado_ <= 0 || !indice_valido(m.jogadores, selecionado_)) return;
    jogador_& j = m.jogadores[static_cast<std::size_t>(selecionado_)];
    if (j.time != clube_) return;
    // Setting `avenda` to 0 takes the player off the sale list. Only the grid is redrawn, because
    // the cash does not change.
    j.avenda = 0;
    atualiza_grade();
}

// ---- commands ----

void tela_principal::abre_opcoes() {
    tela_opcoes t(sessao_, this);
    connect(&t, &tela_opcoes::lista_mudou, this, &tela_principal::atualiza_grade);
    // `singleShot(0)` fires once `exec()` has started the dialog's event loop, so the hook sees
    // the dialog open. Because the timer's context is the dialog, it is dropped if the dialog no
    // longer exists.
    if (ao_abrir_opcoes_) QTimer::singleShot(0, &t, [this, &t] { ao_abrir_opcoes_(t); });
    t.exec();
    // An automatic save chosen for a game with no file yet asks for its name now.
    salva_automatico(ocasiao_salvamento::fecha_opcoes);
}

bool tela_principal::salva_jogo() {
    // The turn's events run before writing. `eventos_depois_de_mostrar` runs only once, so this
    // does nothing after they have already happened.
    eventos_depois_de_mostrar();
    if (!salva_jogo_qt(sessao_, this, ao_abrir_nome_jogo_)) return false;
    // The "Jogo salvo" label is created on the first successful save and reused after that.
    if (!salvo_) {
        salvo_ = new QLabel(this);
        salvo_->setObjectName(QStringLiteral("jogo_salvo"));
        salvo_->setStyleSheet(
            QStringLiteral("color: white; background: rgba(0, 0, 0, 160); padding: 3px 10px;"
                           "font-weight: bold;"));
    }
    salvo_->setText(QStringLiteral("Jogo salvo: %1").arg(texto_qt(sessao_.mundo.estado.nome_save.utf8())));
    salvo_->adjustSize();
    // The label goes to the bottom-right corner with a 12-pixel margin. `adjustSize()` is called
    // first so the position uses the width of the new text.
    salvo_->move(width() - salvo_->width() - 12, height() - salvo_->height() - 12);
    salvo_->show();
    salvo_->raise();
    // Hidden after 2.5 seconds. A timer scheduled by an earlier save stays pending and can hide
    // the label sooner.
    QTimer::singleShot(2500, salvo_, &QWidget::hide);
    return true;
}

void tela_principal::salva_automatico(ocasiao_salvamento ocasiao) {
    const estado_jogo_& e = sessao_.mundo.estado;
    // The third argument tells `salvar_agora` whether the game already has a save name. When a
    // save is due, `salva_jogo` may then open the name dialog.
    if (salvar_agora(e.opsalvar, ocasiao, !e.nome_save.utf8().empty(), sessao_.salvamento)) salva_jogo();
}

void tela_principal::abre_classificacao() {
    tela_classificacao t(sessao_.mundo, sessao_.recursos, sessao_.pasta, this);
    // The standings open on the coach's own club.
    t.mostra_clube(clube_);
    if (ao_abrir_classificacao_) QTimer::singleShot(0, &t, [this, &t] { ao_abrir_classificacao_(t); });
    t.exec();
}

void tela_principal::abre_cores() {
    dialogo_cores_time d(sessao_.mundo, clube_, this);
    if (ao_abrir_cores_) QTimer::singleShot(0, &d, [this, &d] { ao_abrir_cores_(d); });
    // Colours are reapplied to the screen only when the dialog is accepted. A cancel leaves them
    // unchanged.
    if (d.exec() == QDialog::Accepted) aplica_cores();
}

void tela_principal::abre_numero() {
    dialogo_numero d(sessao_.mundo, clube_, selecionado_, this);
    if (ao_abrir_numero_) QTimer::singleShot(0, &d, [this, &d] { ao_abrir_numero_(d); });
    if (d.exec() == QDialog::Accepted) atualiza_grade();
}

void tela_principal::abre_emails() {
    tela_emails t(sessao_.mundo, sessao_.recursos, this);
    if (ao_abrir_emails_) QTimer::singleShot(0, &t, [this, &t] { ao_abrir_emails_(t); });
    t.exec();
    // The panel is refreshed however the inbox closes, since reading mails changes the unread
    // count and can charge a fine.
    atualiza_painel_clube();
}

void tela_principal::abre_extrato() {
    tela_extrato t(sessao_.mundo, clube_, sessao_.recursos, this);
    if (ao_abrir_extrato_) QTimer::singleShot(0, &t, [this, &t] { ao_abrir_extrato_(t); });
    t.exec();
}

void tela_principal::abre_emprestimo() {
    tela_emprestimo t(sessao_.mundo, clube_, sessao_.recursos, this);
    // `caixa_mudou` keeps the cash shown here current while the loan screen is still open. The
    // panel is refreshed once more when it closes.
    connect(&t, &tela_emprestimo::caixa_mudou, this, &tela_principal::atualiza_painel_clube);
    if (ao_abrir_emprestimo_) QTimer::singleShot(0, &t, [this, &t] { ao_abrir_emprestimo_(t); });
    t.exec();
    atualiza_painel_clube();
}

void tela_principal::abre_amistosos() {
    tela_amistosos t(sessao_.mundo, clube_, false, sessao_.recursos, sessao_.pasta, this);
    connect(&t, &tela_amistosos::caixa_mudou, this, &tela_principal::atualiza_painel_clube);
    if (ao_abrir_amistosos_) QTimer::singleShot(0, &t, [this, &t] { ao_abrir_amistosos_(t); });
    t.exec();
    atualiza_painel_clube();
}

void tela_principal::abre_busca() {
    tela_busca t(sessao_.mundo, sessao_.recursos, this);
    connect(&t, &tela_busca::ver_clube, this,
            [this, &t](std::int32_t clube, std::int32_t jogador) { abre_clubes(clube, jogador, &t); });
    if (ao_abrir_busca_) QTimer::singleShot(0, &t, [this, &t] { ao_abrir_busca_(t); });
    t.exec();
}

void tela_principal::abre_clubes(std::int32_t clube, std::int32_t jogador, QWidget* pai) {
    // `clube_` is the coach's own club, passed as the acting club. The `clube` parameter is the
    // one shown, with -1 handled by `tela_clubes`.
    tela_clubes t(sessao_.mundo, clube_, decisoes_mercado(), sessao_.recursos, sessao_.pasta,
                  pai ? pai : this);
    t.mostra_clube(clube, jogador);
    connect(&t, &tela_clubes::elenco_mudou, this, [this] {
        atualiza_grade();
        atualiza_painel_clube();
    });
    if (ao_abrir_clubes_) QTimer::singleShot(0, &t, [this, &t] { ao_abrir_clubes_(t); });
    t.exec();
}

void tela_principal::abre_contrato() {
    // `p` is fixed when the command starts. The player marked after signing is always the one the
    // dialog was opened for.
    const std::int32_t p = selecionado_;
    if (!regras_do_jogador(sessao_.mundo, p).contrato) return;
    dialogo_contrato d(sessao_.mundo, p, this);
    if (ao_abrir_contrato_) QTimer::singleShot(0, &d, [this, &d] { ao_abrir_contrato_(d); });
    // Only an accepted dialog with a signature counts. `contrato_renovado_` then keeps "vender"
    // and "contrato" disabled until another player is selected.
    if (d.exec() != QDialog::Accepted || !d.assinatura().assinou) return;
    contrato_renovado_ = p;
    atualiza_grade();
}

void tela_principal::abre_venda() {
    Mundo& m = sessao_.mundo;
    const std::int32_t p = selecionado_;
    if (!regras_do_jogador(m, p).menu_vender) return;
    dialogo_venda d(m, p, this);
    if (ao_abrir_venda_) QTimer::singleShot(0, &d, [this, &d] { ao_abrir_venda_(d); });
    if (d.exec() != QDialog::Accepted) return;
    // An auction is opened and run to its end right here, through the shared `decisoes_qt`, before
    // this method returns. Any accepted sale choice, auction or not, then sets `venda_feita_`.
    if (d.escolhida() == dialogo_venda::escolha::leilao) {
        leilao_ l = abre_leilao(m, p, d.preco(), true, entrada_.humor_mercado);
        conduz_leilao(m, decisoes_mercado(), l);
    }
    venda_feita_ = p;
    atualiza_grade();
    atualiza_painel_clube();
}

void tela_principal::abre_aposentadoria() {
    const std::int32_t p = selecionado_;
    if (!regras_do_jogador(sessao_.mundo, p).aposentar) return;
    dialogo_aposentadoria d(sessao_.mundo, p, this);
    if (ao_abrir_aposentadoria_) QTimer::singleShot(0, &d, [this, &d] { ao_abrir_aposentadoria_(d); });
    if (d.exec() != QDialog::Accepted) return;
    // After a retirement is accepted, the selection is cleared and the grid and counts are redrawn
    // without him selected.
    selecionado_ = -1;
    atualiza_grade();
    atualiza_painel_clube();
}

void tela_principal::mostra_sobre() {
    auto* caixa =
        new QMessageBox(QMessageBox::Information, QStringLiteral("Sobre o jogo"),
                        QStringLiteral("<b>Quintavo 2015</b><br>Um jogo de técnico de futebol.<br><br>"
                                       "Clubes, jogadores, figuras e sons feitos para o próprio jogo."),
                        QMessageBox::Ok, this);
    caixa->setObjectName(QStringLiteral("sobre_jogo"));
    // The box is opened non-modally with `open()` and deletes itself when closed. Each "Sobre"
    // command therefore builds a new box.
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    caixa->open();
}
