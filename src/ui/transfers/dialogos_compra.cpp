#include "transfers/dialogos_compra.h"

#include "match/tema_partida.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

std::int32_t limita(std::int64_t n) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
}

QString nome_tecnico(const Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return {};
    const std::int32_t t = m.times[static_cast<std::size_t>(clube)].tecnico;
    if (!indice_valido(m.tecnicos, t)) return {};
    return texto_qt(m.tecnicos[static_cast<std::size_t>(t)].nome.utf8());
}

QLabel* linha(const QString& texto, const char* nome, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setWordWrap(true);
    return r;
}

} // namespace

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
    escudo->setPixmap(escudo_partida(m, p.vendedor, pasta, 64));
    texto_ = linha(nome_clube_qt(m, p.comprador) + QStringLiteral(" está querendo comprar o jogador: ") +
                       nome_jogador_qt(m, p.jogador),
                   "texto", this);
    monta(escudo,
          {linha(nome_tecnico(m, p.vendedor), "tecnico", this), texto_,
           linha(QStringLiteral("$") + texto_qt(dinheiro_extenso(limita(p.valor))), "valor", this),
           linha(QStringLiteral("Deseja vende-lo por este preço?"), "pergunta", this)},
          QStringLiteral("Sim"), QStringLiteral("Não"));
}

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
    monta(nullptr, {texto_}, QStringLiteral("Aceitar"), QStringLiteral("Recusar"));
}
