/*
 * Builds the sale dialog for one player index. It has two blocks, auction and fixed price, and
 * each has a radio option, a field in thousands, the amount in words and its own button. Typing
 * runs editado, which checks the text with le_milhares and resets a refused entry to 1000.
 * atualiza then enables only the checked block's field, words and button. A block's button runs
 * confirma, which stores the price in whole units. The fixed-price path lists the player in the
 * world at once through coloca_a_venda, while the auction path only records the choice for the
 * caller.
 */
#include "transfers/dialogo_venda.h"

#include "novo_jogo/tema_novo_jogo.h"
#include "transfers/venda.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Amounts are typed in thousands, at most 6 digits.
constexpr int digitos_milhares = 6;
// Six nines, the largest amount a six-digit field can hold.
constexpr std::int64_t maior_milhares = 999'999;
// What a refused entry leaves in its field.
const QString milhares_recusados = QStringLiteral("1000");

// A record amount (x10000) in thousands for a field: at least 1, at most 6 digits.
std::int64_t em_milhares(std::int64_t valor_registro) {
    // Converts a record amount to whole units and then to thousands. A value under a thousand
    // units would give 0 and is raised to 1; a value past the six-digit cap is lowered to 999 999.
    return std::clamp<std::int64_t>(valor_registro / escala_dinheiro / 1000, 1, maior_milhares);
}

QLabel* rotulo(const QString& texto, const char* nome, QWidget* pai) {
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

} // namespace

dialogo_venda::dialogo_venda(Mundo& m, std::int32_t jogador, QWidget* pai)
    : QDialog(pai), m_(m), indice_(jogador) {
    setObjectName(QStringLiteral("dialogo_venda"));
    setWindowTitle(QStringLiteral("Venda de jogador"));
    setStyleSheet(folha_estilo_novo_jogo());

    // Index 0 and indices outside the table mean no player: the name stays empty, both fields
    // start at 1 and the options are disabled further down.
    const jogador_* j = jogador > 0 && indice_valido(m_.jogadores, jogador)
                            ? &m_.jogadores[static_cast<std::size_t>(jogador)]
                            : nullptr;
    const bool listado = j && j->avenda;

    auto* titulo = rotulo(QStringLiteral("Venda do jogador:"), "titulo_venda", this);
    nome_ = rotulo(j ? texto_qt(j->nome.utf8()) : QString(), "nome_jogador", this);
    nome_->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 13pt; color: #FFE36B;"));
    auto* topo = new QHBoxLayout;
    topo->addWidget(titulo);
    topo->addWidget(nome_, 1);

    opcao_leilao_ = new QRadioButton(QStringLiteral("Vender jogador no leilão"), this);
    opcao_leilao_->setObjectName(QStringLiteral("opcao_leilao"));
    opcao_lista_ = new QRadioButton(QStringLiteral("Colocar à venda à espera de um comprador:"), this);
    opcao_lista_->setObjectName(QStringLiteral("opcao_lista"));
    for (QRadioButton* r : {opcao_leilao_, opcao_lista_})
        r->setStyleSheet(QStringLiteral("font-weight: bold;"));
    auto* grupo = new QButtonGroup(this);
    grupo->addButton(opcao_leilao_);
    grupo->addButton(opcao_lista_);

    const char* nomes_campo[2] = {"preco_inicial", "preco_fixado"};
    const char* nomes_extenso[2] = {"extenso_inicial", "extenso_fixado"};
    // For a player already listed, the fixed-price field starts at his asking price; otherwise
    // both fields start at his value.
    const std::int64_t inicial[2] = {j ? em_milhares(j->passe) : 1,
                                     j ? em_milhares(listado ? j->preco_venda : j->passe) : 1};
    for (int i = 0; i < 2; ++i) {
        campo_[i] = new QLineEdit(QString::number(inicial[i]), this);
        campo_[i]->setObjectName(QString::fromLatin1(nomes_campo[i]));
        campo_[i]->setMaxLength(digitos_milhares);
        campo_[i]->setAlignment(Qt::AlignRight);
        campo_[i]->setFixedWidth(90);
        extenso_[i] = rotulo(QString(), nomes_extenso[i], this);
        extenso_[i]->setStyleSheet(QStringLiteral("font-weight: bold;"));
        extenso_[i]->setMinimumWidth(200);
        // textEdited fires only on typing, so the setText that editado makes on a refused entry
        // does not call editado again.
        connect(campo_[i], &QLineEdit::textEdited, this, [this, i] { editado(i); });
    }
    botao_[0] = new QPushButton(QStringLiteral("Iniciar Leilão"), this);
    botao_[0]->setObjectName(QStringLiteral("iniciar_leilao"));
    botao_[1] = new QPushButton(QStringLiteral("Colocar à venda"), this);
    botao_[1]->setObjectName(QStringLiteral("colocar_a_venda"));
    for (int i = 0; i < 2; ++i) {
        // Without auto-default, Enter in a field presses neither sale button; each sale needs an
        // explicit click.
        botao_[i]->setAutoDefault(false);
        botao_[i]->setMinimumWidth(130);
        connect(botao_[i], &QPushButton::clicked, this, [this, i] { confirma(i); });
    }

    auto bloco = [this](QRadioButton* opcao, const QString& rotulo_preco, int i) {
        auto* g = new QGridLayout;
        g->setHorizontalSpacing(8);
        g->setVerticalSpacing(6);
        g->addWidget(opcao, 0, 0, 1, 4);
        g->addItem(new QSpacerItem(18, 1), 1, 0);
        g->addWidget(new QLabel(rotulo_preco, this), 1, 1);
        auto* linha = new QHBoxLayout;
        linha->setSpacing(10);
        linha->addWidget(campo_[i]);
        linha->addWidget(new QLabel(QStringLiteral("(em milhares de $)"), this));
        linha->addWidget(extenso_[i], 1);
        g->addLayout(linha, 1, 2);
        g->addWidget(botao_[i], 2, 2, Qt::AlignLeft);
        g->setColumnStretch(2, 1);
        return g;
    };

    aviso_multa_ =
        rotulo(QStringLiteral("(jogadores com contrato pagam uma multa de rescisão na venda de acordo com o "
                              "tempo de contrato que falta)"),
               "aviso_multa", this);
    aviso_multa_->setWordWrap(true);
    aviso_multa_->setProperty("nota", true);
    // The estimated fine is a percentage of the total; a value of zero or less hides both fine
    // lines.
    const std::int32_t share = multa_da_venda(m_, indice_);
    multa_ = rotulo(QStringLiteral("Multa estimada para este jogador: <b>%1%</b> do valor total").arg(share),
                    "multa", this);
    aviso_multa_->setVisible(share > 0);
    multa_->setVisible(share > 0);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 14, 18, 14);
    l->setSpacing(12);
    l->addLayout(topo);
    l->addLayout(bloco(opcao_leilao_, QStringLiteral("Preço inicial:"), 0));
    l->addLayout(bloco(opcao_lista_, QStringLiteral("Preço fixado:"), 1));
    l->addWidget(aviso_multa_);
    l->addWidget(multa_);

    (listado ? opcao_lista_ : opcao_leilao_)->setChecked(true);
    // In the exclusive group, every switch between blocks toggles the auction option, so this one
    // connection catches a change in either direction. The initial check above was made before
    // connecting, so atualiza is called by hand below.
    connect(opcao_leilao_, &QRadioButton::toggled, this, &dialogo_venda::atualiza);
    for (QRadioButton* r : {opcao_leilao_, opcao_lista_})
        r->setEnabled(j != nullptr);
    atualiza();
    setMinimumWidth(520);
}

void dialogo_venda::editado(int campo) {
    if (campo < 0 || campo > 1) return;
    // A refused entry is replaced by 1000, but its flag stays set. That keeps the block's button
    // disabled until the next edit that le_milhares accepts.
    recusado_[campo] = !le_milhares(campo_[campo]->text().toStdString());
    if (recusado_[campo]) campo_[campo]->setText(milhares_recusados);
    atualiza();
}

// A block is active only with a valid player and its option checked, and its button also needs a
// readable amount that was not refused. The largest amount, 999 999 thousands, gives 999 999 000,
// which fits the 32 bits dinheiro_extenso takes.
void dialogo_venda::atualiza() {
    const bool valido = indice_ > 0 && indice_valido(m_.jogadores, indice_);
    for (int i = 0; i < 2; ++i) {
        const bool ativo = valido && (i == 0 ? opcao_leilao_ : opcao_lista_)->isChecked();
        const auto v = le_milhares(campo_[i]->text().toStdString());
        extenso_[i]->setText(v ? QStringLiteral("$") +
                                     texto_qt(dinheiro_extenso(static_cast<std::int32_t>(*v * 1000)))
                               : QString());
        campo_[i]->setEnabled(ativo);
        extenso_[i]->setEnabled(ativo);
        botao_[i]->setEnabled(ativo && v && !recusado_[i]);
    }
}

void dialogo_venda::confirma(int campo) {
    // Repeats atualiza's checks, so a disabled block or unreadable text does nothing.
    if (campo < 0 || campo > 1 || !botao_[campo]->isEnabled()) return;
    const auto v = le_milhares(campo_[campo]->text().toStdString());
    if (!v) return;
    preco_ = *v * 1000;
    if (campo == 0) {
        escolha_ = escolha::leilao;
    } else {
        // If listing fails, the dialog stays open with no choice recorded; if it succeeds, the
        // world has already changed before accept.
        if (!coloca_a_venda(m_, indice_, preco_)) return;
        escolha_ = escolha::lista;
    }
    accept();
}

void dialogo_venda::paintEvent(QPaintEvent*) {
    QPainter g(this);
    g.fillRect(rect(), cor_fundo_tela);
}
