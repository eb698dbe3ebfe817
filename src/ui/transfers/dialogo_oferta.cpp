/*
 * Builds the offer dialog. The constructor reads the buyer's cash and the player's value from the
 * world, converts both from record amounts to whole units, and lays out the name, the value, the
 * typed offer and the button. Every change to the field runs atualiza, which re-reads the text
 * through oferta(), writes it in words and enables "Propor compra" only while coberta() holds. The
 * click checks coberta() once more before accept, so an accepted dialog always holds an offer the
 * cash covers.
 */
#include "transfers/dialogo_oferta.h"

#include "match/tema_partida.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Record amounts carry escala_dinheiro units per whole unit; the integer division drops any
// fraction.
std::int64_t inteiro(std::int64_t dinheiro) {
    return dinheiro / escala_dinheiro;
}

// dinheiro_extenso takes 32 bits, so amounts outside that range are clamped to its ends instead of
// wrapping.
QString dinheiro(std::int64_t n) {
    const auto n32 = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, INT32_MIN, INT32_MAX));
    return QStringLiteral("$") + texto_qt(dinheiro_extenso(n32));
}

} // namespace

dialogo_oferta::dialogo_oferta(const Mundo& m, std::int32_t comprador, std::int32_t jogador,
                               const recursos_jogo& recursos, QWidget* pai)
    : QDialog(pai), recursos_(recursos) {
    setObjectName(QStringLiteral("dialogo_oferta"));
    setWindowTitle(QStringLiteral("Fazer uma oferta"));
    setModal(true);
    setStyleSheet(folha_estilo_partida() + QStringLiteral(R"(
QLabel#nome_jogador { color: #F2F2E6; font-size: 12pt; font-weight: bold; }
QLabel#valor_jogador { color: #FFE36B; font-weight: bold; }
QLabel#oferta_extenso { font-weight: bold; }
QPushButton#fechar { padding: 2px 8px; min-width: 14px; }
)"));
    // An invalid buyer index leaves caixa_ at 0, so coberta() never holds and the button stays
    // disabled.
    if (indice_valido(m.times, comprador))
        caixa_ = inteiro(m.times[static_cast<std::size_t>(comprador)].caixa);
    std::int64_t passe = 0;
    // Index 0 counts as no player here: the value stays 0 and the field starts at 0.
    if (jogador > 0 && indice_valido(m.jogadores, jogador))
        passe = inteiro(m.jogadores[static_cast<std::size_t>(jogador)].passe);

    QPushButton* fechar = nullptr;
    QHBoxLayout* topo = topo_com_fechar(QStringLiteral("Fazer uma oferta"), this, fechar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);

    auto* nome = new QLabel(nome_jogador_qt(m, jogador), this);
    nome->setObjectName(QStringLiteral("nome_jogador"));
    auto* valor = new QLabel(QStringLiteral("Valor: ") + dinheiro(passe), this);
    valor->setObjectName(QStringLiteral("valor_jogador"));

    valor_ = new QLineEdit(this);
    valor_->setObjectName(QStringLiteral("valor_oferta"));
    valor_->setMaxLength(6);
    // Zero to six digits pass, so an empty field is allowed and reads as an offer of 0.
    valor_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), valor_));
    // The preset is in thousands: a value of 2 500 000 shows as 2500, and the clamp keeps it
    // within six digits.
    valor_->setText(QString::number(std::clamp<std::int64_t>(passe / 1000, 0, 999999)));
    valor_->setFixedWidth(90);
    extenso_ = new QLabel(this);
    extenso_->setObjectName(QStringLiteral("oferta_extenso"));
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Sua oferta:"), this));
    linha->addWidget(valor_);
    linha->addWidget(new QLabel(QStringLiteral("(em milhares de $)"), this));
    linha->addStretch(1);
    auto* caixa = new QLabel(QStringLiteral("Dinheiro em caixa do seu time: ") + dinheiro(caixa_), this);
    caixa->setObjectName(QStringLiteral("caixa"));

    propor_ = new QPushButton(QStringLiteral("Propor compra"), this);
    propor_->setObjectName(QStringLiteral("propor_compra"));
    propor_->setDefault(true);
    connect(propor_, &QPushButton::clicked, this, [this] {
        if (coberta()) accept();
    });
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    botoes->addWidget(propor_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(14, 10, 14, 12);
    l->setSpacing(8);
    l->addLayout(topo);
    l->addWidget(nome);
    l->addWidget(valor);
    l->addLayout(linha);
    l->addWidget(extenso_);
    l->addWidget(caixa);
    l->addLayout(botoes);
    // The preset text was set before this connection, so atualiza is called once here to fill in
    // the words and the button state.
    connect(valor_, &QLineEdit::textChanged, this, &dialogo_oferta::atualiza);
    atualiza();
    resize(420, sizeHint().height());
}

// Empty text fails toLongLong and gives 0; "2500" gives 2 500 000. Six digits cap the result at
// 999 999 000.
std::int64_t dialogo_oferta::oferta() const {
    bool ok = false;
    const qlonglong milhares = valor_->text().toLongLong(&ok);
    return ok && milhares > 0 ? milhares * 1000 : 0;
}

// Both sides are in whole units, and an offer equal to the cash still counts as covered.
bool dialogo_oferta::coberta() const {
    const std::int64_t o = oferta();
    return o > 0 && o <= caixa_;
}

void dialogo_oferta::atualiza() {
    const bool ok = coberta();
    extenso_->setText(dinheiro(oferta()));
    // The colour follows coberta(), so a zero offer also shows red.
    extenso_->setStyleSheet(ok ? QStringLiteral("color: #F2F2E6;") : QStringLiteral("color: #FF4040;"));
    propor_->setEnabled(ok);
}

void dialogo_oferta::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, recursos_);
}
