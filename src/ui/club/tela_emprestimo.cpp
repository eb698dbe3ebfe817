/*
 * Shows a club's bank loan and lets the user borrow or repay 500 000 at a time. Each button calls
 * pega_emprestimo or paga_emprestimo, then atualiza, then emits caixa_mudou. atualiza rereads the
 * balance and cash from saldo_emprestimo and extrato_do_clube and sets each button by
 * pode_pegar_emprestimo and pode_pagar_emprestimo.
 */
#include "club/tela_emprestimo.h"

#include "club/emprestimo.h"
#include "club/extrato.h"
#include "club/financas.h"
#include "world/formatacao.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

namespace {

// Clamps to the int32 range before narrowing. For example, a cash of 3 000 000 000 shows as 2 147
// 483 647 instead of wrapping to a negative number.
std::int32_t em_int32(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

tela_emprestimo::tela_emprestimo(Mundo& m, std::int32_t clube, const recursos_jogo& recursos, QWidget* pai)
    : janela_partida(recursos, pai), m_(m), clube_(clube) {
    setObjectName(QStringLiteral("tela_emprestimo"));
    setWindowTitle(QStringLiteral("Empréstimo bancário"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(rotulo_titulo(QStringLiteral("Empréstimo bancário"), this));
    topo->addStretch(1);
    auto* nome = new QLabel(nome_clube_qt(m, clube), this);
    nome->setObjectName(QStringLiteral("nome_clube"));
    topo->addWidget(nome);

    auto* quadro = new QFrame(this);
    quadro->setObjectName(QStringLiteral("painel"));
    auto* g = new QGridLayout(quadro);
    g->setContentsMargins(14, 10, 14, 10);
    g->setHorizontalSpacing(24);
    g->setVerticalSpacing(6);
    g->setColumnStretch(0, 1);
    // Adds a bold caption and a right-aligned value label at the next grid row and returns the
    // value label, which atualiza writes into.
    auto linha = [quadro, g](const QString& texto, const char* nome) {
        const int r = g->rowCount();
        auto* rotulo = new QLabel(texto, quadro);
        rotulo->setStyleSheet(QStringLiteral("font-weight: bold;"));
        auto* v = new QLabel(quadro);
        v->setObjectName(QString::fromLatin1(nome));
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Wide enough for any balance up to the highest ceiling and a cash of millions, so that the
        // window keeps its size as the figures change.
        v->ensurePolished();
        // ensurePolished comes first so the width is measured with the font that the style gives
        // the label.
        v->setMinimumWidth(v->fontMetrics().horizontalAdvance(QStringLiteral("$-99 milhões 999 mil")));
        g->addWidget(rotulo, r, 0);
        g->addWidget(v, r, 1);
        return v;
    };
    emprestado_ = linha(QStringLiteral("Valor já emprestado:"), "valor_emprestado");
    juros_ = linha(QStringLiteral("Juros semanais:"), "juros_semanais");
    caixa_ = linha(QStringLiteral("Dinheiro em caixa:"), "dinheiro_caixa");

    pegar_ = new QPushButton(QStringLiteral("Pegar 500 mil emprestado"), this);
    pegar_->setObjectName(QStringLiteral("pegar_emprestimo"));
    pagar_ = new QPushButton(QStringLiteral("Pagar 500 mil"), this);
    pagar_->setObjectName(QStringLiteral("pagar_emprestimo"));
    auto* voltar = new QPushButton(QStringLiteral("<< Voltar"), this);
    voltar->setObjectName(QStringLiteral("voltar"));
    // Enter must not take or repay a loan by accident.
    for (QPushButton* b : {pegar_, pagar_})
        b->setAutoDefault(false);
    // Voltar is the default button, so Enter closes the window.
    voltar->setDefault(true);
    connect(pegar_, &QPushButton::clicked, this, &tela_emprestimo::pega);
    connect(pagar_, &QPushButton::clicked, this, &tela_emprestimo::paga);
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(pegar_);
    botoes->addWidget(pagar_);
    botoes->addStretch(1);
    botoes->addWidget(voltar);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    l->setSpacing(10);
    l->addLayout(topo);
    l->addWidget(quadro);
    l->addStretch(1);
    l->addLayout(botoes);
    // Fills the figures and button states before the window first shows.
    atualiza();
}

void tela_emprestimo::pega() {
    pega_emprestimo(m_, clube_);
    atualiza();
    // The signal follows atualiza, so a listener reading the world sees the cash after the loan.
    emit caixa_mudou();
}

void tela_emprestimo::paga() {
    paga_emprestimo(m_, clube_);
    atualiza();
    emit caixa_mudou();
}

// Each figure is read again from the world, so this window holds no copy of the balance or cash
// between clicks.
void tela_emprestimo::atualiza() {
    const std::int32_t saldo = saldo_emprestimo(m_, clube_);
    const std::int64_t caixa = extrato_do_clube(m_, clube_).caixa;
    emprestado_->setText(QStringLiteral("$") + QString::fromStdString(dinheiro_extenso(saldo)));
    juros_->setText(QStringLiteral("$") + QString::fromStdString(agrupa_digitos(juros_semanais(saldo))));
    caixa_->setText(QStringLiteral("$") + QString::fromStdString(agrupa_digitos(em_int32(caixa))));
    // Negative cash turns red. Otherwise the style is cleared, so the red does not stay after
    // repaying brings the cash back up.
    caixa_->setStyleSheet(caixa < 0 ? QStringLiteral("color: #FF8A80;") : QString());
    pegar_->setEnabled(pode_pegar_emprestimo(m_, clube_));
    // The buttons are enabled only when the loan rules allow the action, so a click on a disabled
    // action cannot reach pega or paga.
    pagar_->setEnabled(pode_pagar_emprestimo(m_, clube_));
}
