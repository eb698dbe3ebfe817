/*
 * Builds the market question dialogs. dialogo_mercado holds the shared look, the modal title-only
 * window and the two answer buttons. Each derived constructor creates its labels, sets texto_,
 * then calls monta once to lay everything out; the button accessors return null until monta has
 * run. The first button accepts and the second rejects. The dialogs change nothing in the world,
 * so the caller acts on the result. Money passes through limita before it is written in words or
 * in grouped digits.
 */
#include "transfers/dialogos_compra.h"

#include "match/tema_partida.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// dinheiro_extenso and agrupa_digitos take 32 bits, so wider amounts are clamped to its ends
// rather than wrapping.
std::int32_t limita(std::int64_t n) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

// The object name lets the style sheet pick out the line: tecnico and valor come out yellow and
// larger, pergunta bold, and any other name gets the base look.
QLabel* linha(const QString& texto, const char* nome, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setWordWrap(true);
    return r;
}

} // namespace

// CustomizeWindowHint with only the title hint leaves a title bar with no close button, so the
// answer comes from the two buttons or Esc.
dialogo_mercado::dialogo_mercado(const recursos_jogo& recursos, const QString& titulo, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), recursos_(recursos) {
    setWindowTitle(titulo);
    setModal(true);
    setStyleSheet(folha_estilo_partida() + QStringLiteral(R"(
QLabel#tecnico { color: #FFE36B; font-size: 11pt; font-weight: bold; }
QLabel#valor { color: #FFE36B; font-size: 11pt; font-weight: bold; }
QLabel#pergunta { font-weight: bold; }
)"));
}

void dialogo_mercado::monta(QWidget* figura, const QList<QWidget*>& linhas, const QString& sim,
                            const QString& nao) {
    sim_ = new QPushButton(sim, this);
    sim_->setObjectName(QStringLiteral("sim"));
    nao_ = new QPushButton(nao, this);
    nao_->setObjectName(QStringLiteral("nao"));
    // With neither button auto-default, Enter picks no answer; the player has to click one.
    sim_->setAutoDefault(false);
    nao_->setAutoDefault(false);
    connect(sim_, &QPushButton::clicked, this, &QDialog::accept);
    connect(nao_, &QPushButton::clicked, this, &QDialog::reject);

    auto* textos = new QVBoxLayout;
    textos->setSpacing(6);
    for (QWidget* w : linhas)
        textos->addWidget(w);
    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(14);
    // Without a figure the text column takes the whole width; with one, the figure stays
    // top-aligned on the left.
    if (figura) corpo->addWidget(figura, 0, Qt::AlignTop);
    corpo->addLayout(textos, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(sim_);
    botoes->addWidget(nao_);
    botoes->addStretch(1);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 14, 16, 14);
    l->setSpacing(12);
    l->addLayout(corpo);
    l->addLayout(botoes);
    // Derived dialogs may raise this minimum after monta, as the purchase offer does.
    setMinimumWidth(440);
}

void dialogo_mercado::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, recursos_);
}

dialogo_consentimento::dialogo_consentimento(const Mundo& m, const pedido_venda_& p,
                                             const recursos_jogo& recursos,
                                             const std::filesystem::path& pasta, QWidget* pai)
    : dialogo_mercado(recursos, QStringLiteral("Proposta de compra"), pai) {
    setObjectName(QStringLiteral("dialogo_consentimento"));
    auto* escudo = new QLabel(this);
    escudo->setObjectName(QStringLiteral("escudo"));
    // The crest shown is the seller's club, not the buyer's.
    escudo->setPixmap(escudo_partida(m, p.vendedor, pasta, 64));
    texto_ = linha(nome_clube_qt(m, p.comprador) + QStringLiteral(" está querendo comprar o jogador: ") +
                       nome_jogador_qt(m, p.jogador),
                   "texto", this);
    // The lines run in this order: the seller's coach name, who wants the player, the amount in
    // words, then the question.
    monta(escudo,
          {linha(nome_tecnico_do_clube(m, p.vendedor), "tecnico", this), texto_,
           linha(QStringLiteral("$") + texto_qt(dinheiro_extenso(limita(p.valor))), "valor", this),
           linha(QStringLiteral("Deseja vende-lo por este preço?"), "pergunta", this)},
          QStringLiteral("Sim"), QStringLiteral("Não"));
}

// p.aumento is written as a plain integer percent, and the new salary is clamped to 32 bits and
// shown in grouped digits.
QString texto_aumento(const Mundo& m, const pedido_salario_& p) {
    return QStringLiteral("Para jogar no seu clube ") + nome_jogador_qt(m, p.jogador) +
           QStringLiteral(" quer um aumento de salário de ") + QString::number(p.aumento) +
           QStringLiteral("%, passando seu salário para $") +
           texto_qt(agrupa_digitos(limita(p.novo_salario))) + QStringLiteral(". Deseja aceitar?");
}

dialogo_aumento::dialogo_aumento(const Mundo& m, const pedido_salario_& p, const recursos_jogo& recursos,
                                 QWidget* pai)
    : dialogo_mercado(recursos, QStringLiteral("Pedido de aumento"), pai) {
    setObjectName(QStringLiteral("dialogo_aumento"));
    texto_ = linha(texto_aumento(m, p), "texto", this);
    // No crest here: the question is the only line.
    monta(nullptr, {texto_}, QStringLiteral("Aceitar"), QStringLiteral("Recusar"));
}

dialogo_proposta_compra::dialogo_proposta_compra(const Mundo& m, const pedido_proposta_compra_& p,
                                                 const recursos_jogo& recursos,
                                                 const std::filesystem::path& pasta, QWidget* pai)
    : dialogo_mercado(recursos, QStringLiteral("Proposta de compra"), pai) {
    setObjectName(QStringLiteral("dialogo_proposta_compra"));
    auto* escudo = new QLabel(this);
    escudo->setObjectName(QStringLiteral("escudo"));
    // Here the crest is the buyer's club, unlike the consent dialog, which shows the seller's.
    escudo->setPixmap(escudo_partida(m, p.comprador, pasta, 64));
    texto_ = linha(QStringLiteral("Está querendo comprar o jogador:"), "texto", this);

    // The player beside the offer.
    auto* ficha = new QWidget(this);
    ficha->setObjectName(QStringLiteral("ficha"));
    auto* lf = new QVBoxLayout(ficha);
    lf->setContentsMargins(12, 0, 0, 0);
    lf->setSpacing(2);
    // An invalid player index leaves the sheet empty apart from its stretch.
    if (indice_valido(m.jogadores, p.jogador)) {
        const jogador_& j = m.jogadores[static_cast<std::size_t>(p.jogador)];
        lf->addWidget(linha(QStringLiteral("<b>") + nome_jogador_qt(m, p.jogador) + QStringLiteral("</b>"),
                            "ficha_nome", ficha));
        lf->addWidget(linha(QStringLiteral("Força: ") + QString::number(j.forca), "ficha_forca", ficha));
        lf->addWidget(linha(QStringLiteral("Idade: ") + QString::number(j.idade), "ficha_idade", ficha));
        lf->addWidget(linha(texto_qt(std::string(nome_habilidade(j.habilidade1))) + QStringLiteral(", ") +
                                texto_qt(std::string(nome_habilidade(j.habilidade2))),
                            "ficha_caracteristicas", ficha));
        // The clamp keeps the nomes_posicoes index in range: a stored position of -1 shows the
        // first name, and one past the end shows the last.
        const std::int32_t pos = std::clamp(j.posicao, 0, num_posicoes - 1);
        lf->addWidget(linha(texto_qt(std::string(nomes_posicoes[static_cast<std::size_t>(pos)])),
                            "ficha_posicao", ficha));
        // The player's value is a record amount, so it is divided by escala_dinheiro before it is
        // clamped and written.
        lf->addWidget(
            linha(QStringLiteral("Passe: $") + texto_qt(dinheiro_extenso(limita(j.passe / escala_dinheiro))),
                  "ficha_passe", ficha));
    }
    lf->addStretch(1);

    auto* oferta = new QWidget(this);
    auto* lo = new QVBoxLayout(oferta);
    lo->setContentsMargins(0, 0, 0, 0);
    lo->setSpacing(6);
    lo->addWidget(linha(nome_clube_qt(m, p.comprador), "tecnico", oferta));
    lo->addWidget(texto_);
    lo->addWidget(linha(nome_jogador_qt(m, p.jogador), "jogador", oferta));
    lo->addWidget(linha(QStringLiteral("Valor da proposta:"), "rotulo_valor", oferta));
    lo->addWidget(linha(QStringLiteral("$") + texto_qt(dinheiro_extenso(limita(p.valor))), "valor", oferta));
    lo->addStretch(1);
    // The offer column stretches and the sheet keeps its natural width on the right; both go to
    // monta as a single line.
    auto* lado = new QWidget(this);
    auto* ll = new QHBoxLayout(lado);
    ll->setContentsMargins(0, 0, 0, 0);
    ll->addWidget(oferta, 1);
    ll->addWidget(ficha, 0);

    monta(escudo,
          {lado, linha(QStringLiteral("Deseja aceitar a proposta e vender o jogador?"), "pergunta", this)},
          QStringLiteral("Sim"), QStringLiteral("Não"));
    // This is called after monta, so 560 replaces the minimum width of 440 set there.
    setMinimumWidth(560);
}

dialogo_proposta_emprestimo::dialogo_proposta_emprestimo(const Mundo& m, const pedido_proposta_emprestimo_& p,
                                                         const recursos_jogo& recursos,
                                                         const std::filesystem::path& pasta, QWidget* pai)
    : dialogo_mercado(recursos, QStringLiteral("Proposta de empréstimo"), pai) {
    setObjectName(QStringLiteral("dialogo_proposta_emprestimo"));
    auto* escudo = new QLabel(this);
    escudo->setObjectName(QStringLiteral("escudo"));
    escudo->setPixmap(escudo_partida(m, p.clube, pasta, 64));
    texto_ = linha(QStringLiteral("Está querendo por empréstimo o jogador:"), "texto", this);
    // The club line carries its division as an ordinal, such as "2ª divisão", and the player's
    // name uses the valor style for its yellow bold look.
    monta(escudo,
          {linha(nome_clube_qt(m, p.clube) + QStringLiteral(" (") + QString::number(p.divisao) +
                     QStringLiteral("ª divisão)"),
                 "tecnico", this),
           texto_, linha(nome_jogador_qt(m, p.jogador), "valor", this),
           linha(QStringLiteral("Deseja emprestar o jogador?"), "pergunta", this)},
          QStringLiteral("Sim"), QStringLiteral("Não"));
}
