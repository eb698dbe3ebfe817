/*
 * Builds the screen where the person orders the shootout takers. Two lists share the same columns
 * (slot letter from the side's line-up, name, strength, energy): disponiveis_ holds the players
 * still to place and ordem_ those placed, and each move goes through atualiza, which refills both
 * lists and resets the buttons. Players move one by one with "Adicionar >>" or a double click, or
 * all at once with "Escolha automática"; "Iniciar disputa >>" accepts only when disponiveis_ is
 * empty, so ordem_ then holds every offered player.
 */
#include "match/tela_ordem_penaltis.h"

#include "match/decisoes.h"
#include "match/lista_jogadores.h"
#include "world/mundo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The slot-letter column reads escalacao, so players show the letter of the slot they stand on in
// this match.
opcoes_lista colunas_ordem(std::int32_t escalacao) {
    return {
        {coluna_jogador::letra_slot, coluna_jogador::jogador, coluna_jogador::forca, coluna_jogador::energia},
        false,
        escalacao};
}

QLabel* rotulo_lista(const QString& texto, QWidget* pai) {
    auto* r = new QLabel(texto, pai);
    r->setObjectName(QStringLiteral("rotulo_lista"));
    return r;
}

} // namespace

tela_ordem_penaltis::tela_ordem_penaltis(const Mundo& m, const pedido_ordem_penaltis_& p,
                                         const recursos_jogo& recursos, const std::filesystem::path& pasta,
                                         QWidget* pai)
    : janela_partida(recursos, pai), mundo_(m),
      escalacao_(indice_escalacao_clube(m, p.jogo, p.equipe, p.clube)), disponiveis_(p.disponiveis) {
    setObjectName(QStringLiteral("tela_ordem_penaltis"));
    const QString titulo_tela = QStringLiteral("Desempate por penaltis - Escolha dos batedores");
    setWindowTitle(titulo_tela);

    auto* titulo = rotulo_titulo(titulo_tela, this);
    titulo->setStyleSheet(QStringLiteral("font-size: 14pt;"));
    auto* escudo = new QLabel(this);
    escudo->setPixmap(escudo_partida(m, p.clube, pasta, 32));
    auto* clube = new QLabel(nome_clube_qt(m, p.clube), this);
    clube->setObjectName(QStringLiteral("nome_clube"));
    auto* cabeca = new QHBoxLayout;
    cabeca->addWidget(escudo);
    cabeca->addWidget(clube, 1);

    const opcoes_lista colunas = colunas_ordem(escalacao_);
    lista_disponiveis_ = cria_lista_jogadores(colunas, this);
    lista_disponiveis_->setObjectName(QStringLiteral("lista_disponiveis"));
    lista_ordem_ = cria_lista_jogadores(colunas, this);
    lista_ordem_->setObjectName(QStringLiteral("lista_ordem"));
    // No selection in the order list, so a placed taker cannot be picked there to move or remove.
    lista_ordem_->setSelectionMode(QAbstractItemView::NoSelection);

    adicionar_ = new QPushButton(QStringLiteral("Adicionar >>"), this);
    adicionar_->setObjectName(QStringLiteral("adicionar"));
    automatica_ = new QPushButton(QStringLiteral("Escolha automática"), this);
    automatica_->setObjectName(QStringLiteral("escolha_automatica"));
    iniciar_ = new QPushButton(QStringLiteral("Iniciar disputa >>"), this);
    iniciar_->setObjectName(QStringLiteral("iniciar_disputa"));
    for (QPushButton* b : {adicionar_, automatica_, iniciar_})
        b->setAutoDefault(false);

    connect(adicionar_, &QPushButton::clicked, this, &tela_ordem_penaltis::adiciona_selecionado);
    connect(lista_disponiveis_, &QAbstractItemView::doubleClicked, this,
            &tela_ordem_penaltis::adiciona_selecionado);
    connect(automatica_, &QPushButton::clicked, this, &tela_ordem_penaltis::escolha_automatica);
    // Checks emptiness again besides the button being disabled by atualiza, so only a full order
    // is accepted.
    connect(iniciar_, &QPushButton::clicked, this, [this] {
        if (disponiveis_.empty()) accept();
    });

    auto* meio = new QVBoxLayout;
    meio->addStretch(1);
    meio->addWidget(adicionar_);
    meio->addWidget(automatica_);
    meio->addStretch(1);

    auto* grade = new QGridLayout;
    grade->addWidget(rotulo_lista(QStringLiteral("Jogadores disponíveis:"), this), 0, 0);
    grade->addWidget(rotulo_lista(QStringLiteral("Batedores na ordem:"), this), 0, 2);
    grade->addWidget(lista_disponiveis_, 1, 0);
    grade->addLayout(meio, 1, 1);
    grade->addWidget(lista_ordem_, 1, 2);
    grade->setColumnStretch(0, 1);
    grade->setColumnStretch(2, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(iniciar_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 14);
    l->addWidget(titulo);
    l->addLayout(cabeca);
    l->addLayout(grade, 1);
    l->addLayout(rodape);
    resize(760, 470);
    atualiza();
    // Connected after the first atualiza, which leaves "Adicionar >>" disabled; a selection in the
    // available list turns it back on.
    connect(lista_disponiveis_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { adicionar_->setEnabled(lista_disponiveis_->selectionModel()->hasSelection()); });
}

void tela_ordem_penaltis::adiciona_selecionado() {
    const QModelIndexList linhas = lista_disponiveis_->selectionModel()->selectedRows();
    if (linhas.isEmpty()) return;
    const int r = linhas.front().row();
    // A row outside disponiveis_ is ignored rather than read past the vector's end.
    if (r < 0 || static_cast<std::size_t>(r) >= disponiveis_.size()) return;
    ordem_.push_back(disponiveis_[static_cast<std::size_t>(r)]);
    // Erasing by the row index works because row r shows disponiveis_[r]; the list is never
    // re-sorted.
    disponiveis_.erase(disponiveis_.begin() + r);
    // atualiza clears the selection and disables "Adicionar >>", so the reselection below must
    // come after it; taking row 4 of five leaves rows 0 to 3 and min(4, 3) selects row 3.
    atualiza();
    // The next player of the list stays selected, so "Adicionar >>" can be pressed again.
    if (!disponiveis_.empty())
        lista_disponiveis_->selectRow(std::min<int>(r, static_cast<int>(disponiveis_.size()) - 1));
}

// Takes players from the back: offered [a, b, c] with nobody placed gives the order [c, b, a]; any
// players placed by hand stay first.
void tela_ordem_penaltis::escolha_automatica() {
    while (!disponiveis_.empty()) {
        ordem_.push_back(disponiveis_.back());
        disponiveis_.pop_back();
    }
    atualiza();
}

void tela_ordem_penaltis::atualiza() {
    const opcoes_lista colunas = colunas_ordem(escalacao_);
    // The selection is cleared before refilling, so no row stays selected over a different player.
    lista_disponiveis_->clearSelection();
    preenche_lista_jogadores(*lista_disponiveis_, colunas, mundo_, disponiveis_);
    preenche_lista_jogadores(*lista_ordem_, colunas, mundo_, ordem_);
    lista_ordem_->scrollToBottom();
    adicionar_->setEnabled(false);
    // Automatic choice and the available list turn off once nobody is left to place.
    automatica_->setEnabled(!disponiveis_.empty());
    lista_disponiveis_->setEnabled(!disponiveis_.empty());
    // Starting is possible only after every offered player has been placed.
    iniciar_->setEnabled(disponiveis_.empty());
}

// Swallowed keys never reach the base handler, so Enter cannot accept and Escape cannot close
// through the keyboard.
void tela_ordem_penaltis::keyPressEvent(QKeyEvent* evento) {
    evento->accept();
}
