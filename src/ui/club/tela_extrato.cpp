/*
 * Shows a club's statement from one extrato_do_clube snapshot taken in the constructor. It has an
 * income panel and an expenses panel side by side, each with a ruled sub-total, and a bottom panel
 * with balance, optional weekly interest, weekly wage and cash. Nothing refreshes the figures
 * after construction. Each amount label is named so that valor can find it.
 */
#include "club/tela_extrato.h"

#include "club/extrato.h"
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

QString dinheiro(std::int64_t valor) {
    // Amounts outside int32 are clamped to its limits before agrupa_digitos formats them, instead
    // of wrapping.
    const auto v = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        valor, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return QStringLiteral("$") + QString::fromStdString(agrupa_digitos(v));
}

// A panel of lines: the caption on the left, the amount on the right.
struct painel_ {
    QFrame* quadro;
    QGridLayout* grade;
};

// One line of a panel; a negative amount in red.
void linha(const painel_& p, const char* texto, const char* nome, std::int64_t valor, bool destaque = false) {
    QGridLayout* g = p.grade;
    QWidget* pai = p.quadro;
    // Each call adds a new row at the grid's current row count, so lines show in call order.
    const int r = g->rowCount();
    auto* rotulo = new QLabel(QString::fromUtf8(texto), pai);
    auto* v = new QLabel(dinheiro(valor), pai);
    v->setObjectName(QString::fromLatin1(nome));
    v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Negative amounts are red, and a highlighted line adds bold. A negative sub-total is
    // therefore red and bold, and its caption yellow and bold.
    QString estilo = valor < 0 ? QStringLiteral("color: #FF8A80;") : QString();
    if (destaque) {
        estilo += QStringLiteral("font-weight: bold;");
        rotulo->setStyleSheet(QStringLiteral("font-weight: bold; color: #FFE36B;"));
    }
    v->setStyleSheet(estilo);
    g->addWidget(rotulo, r, 0);
    g->addWidget(v, r, 1);
}

// A panel with its heading (none when empty).
painel_ painel(QWidget* pai, QBoxLayout* onde, const QString& titulo) {
    // Each panel is a frame with an optional heading over a two-column grid. The stretch below
    // keeps the rows at the top, and stretch 1 lets side-by-side panels share the width equally.
    auto* f = new QFrame(pai);
    f->setObjectName(QStringLiteral("painel"));
    auto* l = new QVBoxLayout(f);
    l->setContentsMargins(12, 8, 12, 10);
    if (!titulo.isEmpty()) l->addWidget(rotulo_subtitulo(titulo, f));
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(24);
    g->setVerticalSpacing(4);
    g->setColumnStretch(0, 1);
    l->addLayout(g);
    l->addStretch(1);
    onde->addWidget(f, 1);
    return {f, g};
}

// A rule above the sub-total.
void traco(const painel_& p) {
    auto* t = new QFrame(p.quadro);
    t->setFrameShape(QFrame::HLine);
    t->setStyleSheet(QStringLiteral("color: #6FA860;"));
    // The rule spans both columns in its own grid row, between the last line and the sub-total.
    p.grade->addWidget(t, p.grade->rowCount(), 0, 1, 2);
}

} // namespace

tela_extrato::tela_extrato(const Mundo& m, std::int32_t clube, const recursos_jogo& recursos, QWidget* pai)
    : janela_partida(recursos, pai) {
    setObjectName(QStringLiteral("tela_extrato"));
    setWindowTitle(QStringLiteral("Finanças do Time"));
    const extrato_ e = extrato_do_clube(m, clube);

    auto* topo = new QHBoxLayout;
    topo->addWidget(rotulo_titulo(QStringLiteral("Finanças do Time"), this));
    topo->addStretch(1);
    auto* nome = new QLabel(nome_clube_qt(m, clube), this);
    nome->setObjectName(QStringLiteral("nome_clube"));
    topo->addWidget(nome);

    auto* colunas = new QHBoxLayout;
    colunas->setSpacing(12);
    // Both panels go into colunas, so income and expenses sit side by side.
    const painel_ pe = painel(this, colunas, QStringLiteral("Entradas:"));
    linha(pe, "Ingressos...........:", "valor_ingressos", e.ingressos);
    linha(pe, "Venda jogadores:", "valor_venda_jogadores", e.venda_jogadores);
    linha(pe, "Prêmios..............:", "valor_premios", e.premios);
    linha(pe, "Empréstimo........:", "valor_emprestimo", e.emprestimo);
    linha(pe, "Patrocínio e Sócio Torcedor..:", "valor_patrocinio", e.patrocinio);
    traco(pe);
    linha(pe, "Sub-total:", "subtotal_entradas", e.subtotal_entradas, true);

    const painel_ ps = painel(this, colunas, QStringLiteral("Saídas:"));
    linha(ps, "Compra jogadores:", "valor_compra_jogadores", e.compra_jogadores);
    linha(ps, "Estádio................:", "valor_estadio", e.estadio);
    linha(ps, "Salários...............:", "valor_salarios", e.salarios);
    linha(ps, "Juros empréstimo:", "valor_juros", e.juros);
    linha(ps, "Multa rescisão....:", "valor_multa_rescisao", e.multa_rescisao);
    linha(ps, "Diversos.............:", "valor_diversos", e.diversos);
    traco(ps);
    linha(ps, "Sub-total:", "subtotal_saidas", e.subtotal_saidas, true);

    auto* baixo = new QHBoxLayout;
    // An empty title gives the bottom panel no heading.
    const painel_ pb = painel(this, baixo, QString());
    linha(pb, "Saldo:", "saldo", e.saldo, true);
    // The weekly interest line exists only when the statement says so. Without it, no label is
    // named "juros_semanais".
    if (e.mostra_juros_semanais) linha(pb, "Juros semanais:", "juros_semanais", e.juros_semanais);
    linha(pb, "Salário semanal:", "salario_semanal", e.salario_semanal);
    linha(pb, "Dinheiro em caixa:", "dinheiro_caixa", e.caixa, true);

    auto* voltar = new QPushButton(QStringLiteral("<< Voltar"), this);
    voltar->setObjectName(QStringLiteral("voltar"));
    voltar->setDefault(true);
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
    auto* lado = new QVBoxLayout;
    lado->addStretch(1);
    lado->addWidget(voltar);
    // The stretch above pushes Voltar to the bottom, beside the balance panel.
    baixo->addLayout(lado);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    l->setSpacing(10);
    l->addLayout(topo);
    l->addLayout(colunas, 1);
    l->addLayout(baixo);
}

// findChild searches all descendants by object name and returns null when there is no such label,
// for example "juros_semanais" when that line was not added.
QLabel* tela_extrato::valor(const QString& nome) const {
    return findChild<QLabel*>(nome);
}
