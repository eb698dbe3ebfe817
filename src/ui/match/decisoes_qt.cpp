/*
 * Answers the game's decisions with Qt screens. Each method builds the matching screen or dialog
 * on pai_, hands it to the ao_abrir_ hook through avisa, runs it and returns what was chosen. Two
 * screens outlive a single call. The penalty screen is kept from the choice of a taker to the
 * showing of his kick. The auction screen is kept across the bids for one player. Most other
 * decisions close a leftover penalty screen first, and the destructor closes both.
 */
#include "match/decisoes_qt.h"

#include "careers/dialogos_carreira.h"
#include "match/dialogo_lesao.h"
#include "match/observador.h"
#include "match/tela_disputa_penaltis.h"
#include "match/tela_ordem_penaltis.h"
#include "match/tela_penalti.h"
#include "season/tela_amistosos.h"
#include "transfers/dialogos_compra.h"
#include "transfers/tela_leilao.h"
#include "world/mundo.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

decisoes_qt::decisoes_qt(const recursos_jogo& recursos, std::filesystem::path pasta, QWidget* pai)
    : recursos_(recursos), pasta_(std::move(pasta)), pai_(pai) {}

decisoes_qt::~decisoes_qt() {
    fecha_penalti();
    fecha_leilao();
}

tela_penalti* decisoes_qt::penalti_aberto() const {
    return penalti_.data();
}

void decisoes_qt::fecha_penalti() {
    // delete of a null pointer does nothing, so this can be called when no screen is open.
    delete penalti_.data();
}

void decisoes_qt::avisa(QWidget& tela) {
    // Every screen passes through here once built and before it runs, so a hook set by the owner
    // can act on it.
    if (ao_abrir_) ao_abrir_(tela);
}

std::int32_t decisoes_qt::substituto_lesao(const Mundo& m, const pedido_lesao_& p) {
    fecha_penalti();
    dialogo_lesao dialogo(m, p, recursos_, pasta_, pai_);
    avisa(dialogo);
    dialogo.exec();
    return dialogo.escolhido();
}

std::int32_t decisoes_qt::batedor_penalti(const Mundo& m, const pedido_batedor_& p) {
    fecha_penalti();
    // Nobody on the pitch to choose: the screen could never be completed.
    if (p.candidatos.empty()) return decisoes_computador::batedor_penalti(m, p);
    // The screen stays in penalti_ after escolhe returns, so mostra_penalti can show this taker's
    // kick on it.
    penalti_ = new tela_penalti(m, p, recursos_, pasta_, pai_);
    avisa(*penalti_);
    return penalti_->escolhe();
}

void decisoes_qt::mostra_penalti(const Mundo& m, const lance_penalti_& l) {
    // The kick of the taker just chosen is shown on the screen he was chosen on.
    const bool mesmo_lance = penalti_ && !penalti_->em_escolha() && !l.contra_humano &&
                             penalti_->jogo() == l.jogo && penalti_->equipe() == l.equipe;
    // Otherwise any open screen is replaced by one built for this kick, for example a kick against
    // the human's team or a screen still choosing.
    if (!mesmo_lance) {
        fecha_penalti();
        penalti_ = new tela_penalti(m, l, recursos_, pasta_, pai_);
        avisa(*penalti_);
    }
    // Each sound alias goes to the world's observer when there is one; the screen is closed as
    // soon as the kick has been shown.
    penalti_->mostra(m, l, ritmo_, [&m](std::string_view alias) {
        if (m.observador) m.observador->som(alias);
    });
    fecha_penalti();
}

std::vector<std::int32_t> decisoes_qt::ordem_penaltis(const Mundo& m, const pedido_ordem_penaltis_& p) {
    // The shoot-out hook runs before the penalty screen is closed and the order screen is built.
    if (ao_desempate_) ao_desempate_();
    fecha_penalti();
    tela_ordem_penaltis tela(m, p, recursos_, pasta_, pai_);
    avisa(tela);
    tela.exec();
    return tela.ordem();
}

void decisoes_qt::mostra_disputa(const Mundo& m, const disputa_penaltis_& d) {
    if (ao_desempate_) ao_desempate_();
    fecha_penalti();
    tela_disputa_penaltis tela(m, d, recursos_, pasta_, pai_);
    avisa(tela);
    // Runs the shoot-out display at the pace in ritmo_.
    tela.mostra(ritmo_);
}

// ---- auctions ----

tela_leilao* decisoes_qt::leilao_aberto() const {
    return leilao_.data();
}

void decisoes_qt::fecha_leilao() {
    delete leilao_.data();
}

tela_leilao& decisoes_qt::tela_do_leilao(const Mundo& m, std::int32_t jogador, std::int32_t vendedor,
                                         std::int64_t preco_inicial) {
    // A screen for another player is closed and a new one is built; the same player keeps his
    // screen between bids.
    if (leilao_ && leilao_->jogador() != jogador) fecha_leilao();
    if (!leilao_) leilao_ = new tela_leilao(m, jogador, vendedor, preco_inicial, recursos_, pasta_, pai_);
    return *leilao_;
}

std::int64_t decisoes_qt::lance_leilao(const Mundo& m, const pedido_lance_& p) {
    tela_leilao& tela = tela_do_leilao(m, p.jogador, p.vendedor, p.preco_inicial);
    tela.prepara_lance(m, p);
    avisa(tela);
    // The hook may have closed the screen.
    if (!leilao_) return 0;
    // The bid comes from the screen, paced by ritmo_.
    return tela.espera_lance(ritmo_);
}

void decisoes_qt::mostra_leilao(const Mundo& m, const aviso_leilao_& a) {
    tela_leilao& tela = tela_do_leilao(m, a.jogador, a.vendedor, a.preco_inicial);
    tela.prepara_resultado(a);
    avisa(tela);
    // The result is shown only if the hook left the screen open; either way the auction screen
    // ends here.
    if (leilao_) tela.mostra_resultado(ritmo_);
    fecha_leilao();
}

// ---- market ----

bool decisoes_qt::aceita_venda(const Mundo& m, const pedido_venda_& p) {
    fecha_penalti();
    dialogo_consentimento dialogo(m, p, recursos_, pasta_, pai_);
    avisa(dialogo);
    // Only acceptance counts as yes; closing the dialog any other way is a refusal.
    return dialogo.exec() == QDialog::Accepted;
}

bool decisoes_qt::aceita_proposta_compra(const Mundo& m, const pedido_proposta_compra_& p) {
    fecha_penalti();
    dialogo_proposta_compra dialogo(m, p, recursos_, pasta_, pai_);
    avisa(dialogo);
    return dialogo.exec() == QDialog::Accepted;
}

bool decisoes_qt::aceita_proposta_emprestimo(const Mundo& m, const pedido_proposta_emprestimo_& p) {
    fecha_penalti();
    dialogo_proposta_emprestimo dialogo(m, p, recursos_, pasta_, pai_);
    avisa(dialogo);
    return dialogo.exec() == QDialog::Accepted;
}

bool decisoes_qt::aceita_salario(const Mundo& m, const pedido_salario_& p) {
    fecha_penalti();
    dialogo_aumento dialogo(m, p, recursos_, pai_);
    avisa(dialogo);
    return dialogo.exec() == QDialog::Accepted;
}

std::int32_t decisoes_qt::escolhe_convite(const Mundo& m, const pedido_convites_& p) {
    fecha_penalti();
    dialogo_convites dialogo(m, p, recursos_, pasta_, pai_);
    avisa(dialogo);
    dialogo.exec();
    return dialogo.escolha();
}

void decisoes_qt::mostra_demissao(const Mundo& m, const aviso_demissao_& a) {
    fecha_penalti();
    dialogo_demissao dialogo(m, a, recursos_, pasta_, pai_);
    avisa(dialogo);
    dialogo.exec();
}

void decisoes_qt::mostra_trocas_tecnicos(const Mundo& m, const std::vector<troca_tecnico_>& trocas) {
    fecha_penalti();
    dialogo_trocas_tecnicos dialogo(m, trocas, recursos_, pasta_, pai_);
    avisa(dialogo);
    dialogo.exec();
}

bool decisoes_qt::marca_amistosos_pretemporada(const Mundo&) {
    QMessageBox caixa(QMessageBox::Question, QStringLiteral("Amistosos de Pré-temporada"),
                      QStringLiteral("Deseja marcar amistosos de pré-temporada?"), QMessageBox::NoButton,
                      pai_);
    caixa.setObjectName(QStringLiteral("pergunta_amistosos"));
    QPushButton* sim = caixa.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    sim->setObjectName(QStringLiteral("sim"));
    QPushButton* nao = caixa.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    nao->setObjectName(QStringLiteral("nao"));
    caixa.setDefaultButton(sim);
    caixa.setEscapeButton(nao);
    avisa(caixa);
    caixa.exec();
    // Enter picks "Sim" and Esc picks "Não". Closing the box without a button leaves clickedButton
    // different from sim, which counts as no.
    return caixa.clickedButton() == sim;
}

void decisoes_qt::marca_amistosos(Mundo& m, const pedido_amistosos_& p) {
    fecha_penalti();
    tela_amistosos tela(m, p.clube, p.pre_temporada, recursos_, pasta_, pai_);
    // The screen's own confirmations reach whoever watches this one's screens.
    tela.decisoes().define_ao_abrir(ao_abrir_);
    // The nested screen uses the same pace as this one.
    tela.decisoes().define_ritmo(ritmo_);
    avisa(tela);
    tela.exec();
}

bool decisoes_qt::confirma_amistoso(const Mundo& m, const pedido_confirmacao_amistoso_& p) {
    dialogo_confirmacao_amistoso dialogo(m, p, recursos_, pasta_, pai_);
    avisa(dialogo);
    return dialogo.exec() == QDialog::Accepted;
}
