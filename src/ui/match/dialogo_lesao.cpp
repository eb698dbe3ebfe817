/*
 * Builds the modal injury dialog: a title with the hurt player and his club, a prompt, the list of
 * offered replacements and one button. Selecting a row enables the button; the button or a double
 * click runs confirma, which stores the player at the selected row in escolhido_ and accepts. With
 * no candidates the button reads "Fechar", the list is disabled and confirma accepts with -1.
 * reject closes only in that empty case, and keyPressEvent swallows every key.
 */
#include "match/dialogo_lesao.h"

#include "match/decisoes.h"
#include "match/lista_jogadores.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Name, position letter, strength and energy, with no star mark and no line-up (-1), since no
// slot-letter column is asked for.
const opcoes_lista colunas_lesao{
    {coluna_jogador::jogador, coluna_jogador::letra_posicao, coluna_jogador::forca, coluna_jogador::energia},
    false,
    -1};

} // namespace

// letra is the first character of the position's name; it stays empty for an index of 0 or below
// or outside m.jogadores, giving "Nome -  - Clube".
QString dialogo_lesao::linha_titulo(const Mundo& m, std::int32_t jogador, std::int32_t clube) {
    QString letra;
    if (jogador > 0 && indice_valido(m.jogadores, jogador)) {
        const QString posicao =
            texto_qt(nome_posicao(m.jogadores[static_cast<std::size_t>(jogador)].posicao));
        letra = posicao.left(1);
    }
    return nome_jogador_qt(m, jogador) + QStringLiteral(" - ") + letra + QStringLiteral(" - ") +
           nome_clube_qt(m, clube);
}

dialogo_lesao::dialogo_lesao(const Mundo& m, const pedido_lesao_& p, const recursos_jogo& recursos,
                             const std::filesystem::path& pasta, QWidget* pai)
    : janela_partida(recursos, pai), candidatos_(p.candidatos) {
    setObjectName(QStringLiteral("dialogo_lesao"));
    setWindowTitle(QStringLiteral("Contusão"));

    auto* icone = new QLabel(this);
    icone->setObjectName(QStringLiteral("icone_contusao"));
    const QPixmap ct = icone_jogo(pasta, QStringLiteral("i_ct"));
    // When the icon fails to load, the label is hidden and the header shows only the title.
    if (!ct.isNull()) icone->setPixmap(ct.scaled(28, 28, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    icone->setVisible(!ct.isNull());
    auto* titulo = rotulo_subtitulo(linha_titulo(m, p.lesionado, p.clube), this);
    titulo->setObjectName(QStringLiteral("titulo_lesao"));
    titulo->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 12pt; font-weight: bold;"));
    auto* cabeca = new QHBoxLayout;
    cabeca->addWidget(icone);
    cabeca->addWidget(titulo, 1);

    pedido_ = new QLabel(p.improvisar_goleiro ? QStringLiteral("Improvisar como goleiro:")
                                              : QStringLiteral("Selecione o jogador para substituí-lo:"),
                         this);
    pedido_->setObjectName(QStringLiteral("rotulo_pedido"));

    lista_ = cria_lista_jogadores(colunas_lesao, this);
    lista_->setObjectName(QStringLiteral("lista_reservas"));
    // Row r holds candidatos_[r], because the list is never re-sorted; confirma maps the selected
    // row back by that index.
    preenche_lista_jogadores(*lista_, colunas_lesao, m, candidatos_);
    // The keys stay with the dialog, which ignores them all.
    lista_->setFocusPolicy(Qt::NoFocus);

    botao_ = new QPushButton(this);
    botao_->setObjectName(QStringLiteral("substituir"));
    botao_->setFocusPolicy(Qt::NoFocus);
    botao_->setAutoDefault(false);
    // With no candidates the button starts enabled as "Fechar"; otherwise it stays disabled until
    // a row is selected.
    if (candidatos_.empty()) {
        botao_->setText(QStringLiteral("Fechar"));
        lista_->setEnabled(false);
    } else {
        botao_->setText(QStringLiteral("Substituir"));
        botao_->setEnabled(false);
    }
    // The empty case is kept enabled here too, so a selection change can never disable "Fechar".
    connect(lista_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { botao_->setEnabled(candidatos_.empty() || lista_->selectionModel()->hasSelection()); });
    connect(botao_, &QPushButton::clicked, this, &dialogo_lesao::confirma);
    // A double click goes through the same checks as the button, acting on the row it selected.
    connect(lista_, &QAbstractItemView::doubleClicked, this, &dialogo_lesao::confirma);

    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(botao_);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 14);
    l->addLayout(cabeca);
    l->addWidget(pedido_);
    l->addWidget(lista_, 1);
    l->addLayout(rodape);
    resize(440, 330);
}

void dialogo_lesao::confirma() {
    if (candidatos_.empty()) {
        escolhido_ = -1;
        accept();
        return;
    }
    const QModelIndexList linhas = lista_->selectionModel()->selectedRows();
    // Without a selected row nothing happens and the dialog stays open.
    if (linhas.isEmpty()) return;
    const int r = linhas.front().row();
    // A row outside candidatos_ is ignored rather than read past the vector's end.
    if (r < 0 || static_cast<std::size_t>(r) >= candidatos_.size()) return;
    escolhido_ = candidatos_[static_cast<std::size_t>(r)];
    accept();
}

// While candidates exist, Escape and the close button do nothing, so a replacement must be picked.
void dialogo_lesao::reject() {
    if (candidatos_.empty()) {
        escolhido_ = -1;
        janela_partida::reject();
    }
}

// Accepting the event without calling the base handler keeps Enter and Escape from reaching the
// dialog's default key handling.
void dialogo_lesao::keyPressEvent(QKeyEvent* evento) {
    evento->accept();
}
