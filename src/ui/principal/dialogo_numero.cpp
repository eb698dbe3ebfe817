/*
 * Shows a club's squad in a three-column table with a spin box for the shirt number. Picking a row
 * loads that player's current number into the box, and OK passes the box value to da_numero for
 * the selected player. Each cell keeps the player's index under Qt::UserRole, so the selection
 * alone identifies the player. The table is filled once in the constructor, before the selection
 * signal is connected.
 */
#include "principal/dialogo_numero.h"

#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

enum coluna { col_numero, col_posicao, col_nome, num_colunas };

// Every cell of a row carries the same player index, so whichever selected cell is read yields the
// player. The flags leave out editing, so the table is read-only.
QTableWidgetItem* celula(const QString& texto, std::int32_t jogador, Qt::Alignment alinhamento) {
    auto* i = new QTableWidgetItem(texto);
    i->setData(Qt::UserRole, jogador);
    i->setTextAlignment(alinhamento);
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return i;
}

} // namespace

dialogo_numero::dialogo_numero(Mundo& m, std::int32_t clube, std::int32_t jogador, QWidget* pai)
    : QDialog(pai), m_(m), clube_(clube) {
    setObjectName(QStringLiteral("dialogo_numero"));
    setWindowTitle(QStringLiteral("Escolher número"));
    setStyleSheet(folha_estilo_novo_jogo());

    lista_ = new QTableWidget(0, num_colunas, this);
    lista_->setObjectName(QStringLiteral("lista_numeros"));
    lista_->setHorizontalHeaderLabels({QStringLiteral("Nº"), QStringLiteral("P"), QStringLiteral("Nome")});
    lista_->verticalHeader()->hide();
    lista_->verticalHeader()->setDefaultSectionSize(20);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    lista_->horizontalHeader()->setSectionResizeMode(col_nome, QHeaderView::Stretch);
    lista_->setAlternatingRowColors(true);

    numero_ = new QSpinBox(this);
    numero_->setObjectName(QStringLiteral("numero"));
    // setRange also clamps the box's initial value into range, so before any row sets it the box
    // shows numero_minimo.
    numero_->setRange(numero_minimo, numero_maximo);

    auto* botoes = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    botoes->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("ok"));
    botoes->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("cancelar"));
    botoes->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Cancelar"));
    connect(botoes, &QDialogButtonBox::accepted, this, &dialogo_numero::accept);
    connect(botoes, &QDialogButtonBox::rejected, this, &dialogo_numero::reject);

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Número:"), this));
    linha->addWidget(numero_);
    linha->addStretch(1);
    linha->addWidget(botoes);
    auto* l = new QVBoxLayout(this);
    l->addWidget(lista_, 1);
    l->addLayout(linha);

    preenche();
    // Connected only after the fill, so building the rows fires nothing here; the initial
    // selection made below does reach linha_mudou.
    connect(lista_, &QTableWidget::itemSelectionChanged, this, &dialogo_numero::linha_mudou);
    // Selects the row of the requested player. With no match the first row is taken instead, and
    // an empty squad leaves nothing selected.
    for (int r = 0; r < lista_->rowCount(); ++r)
        if (lista_->item(r, col_numero)->data(Qt::UserRole).toInt() == jogador) lista_->selectRow(r);
    if (lista_->selectedItems().isEmpty() && lista_->rowCount() > 0) lista_->selectRow(0);
    // Called directly as well, so the box is synchronised even when no selection signal fired; on
    // an empty table it changes nothing.
    linha_mudou();
    resize(360, 520);
}

void dialogo_numero::preenche() {
    lista_->setRowCount(0);
    for (const std::int32_t p : elenco_ordenado(m_, clube_)) {
        const jogador_& j = m_.jogadores[static_cast<std::size_t>(p)];
        const int r = lista_->rowCount();
        lista_->insertRow(r);
        lista_->setItem(r, col_numero,
                        celula(j.numero > 0 ? QString::number(j.numero) : QString(), p, Qt::AlignCenter));
        lista_->setItem(r, col_posicao, celula(texto_qt(letra_posicao(j.posicao)), p, Qt::AlignCenter));
        lista_->setItem(r, col_nome, celula(texto_qt(j.nome.utf8()), p, Qt::AlignLeft | Qt::AlignVCenter));
    }
}

std::int32_t dialogo_numero::jogador() const {
    const QList<QTableWidgetItem*> itens = lista_->selectedItems();
    // With single row selection all selected items belong to one row, so the front item is enough.
    return itens.isEmpty() ? -1 : itens.front()->data(Qt::UserRole).toInt();
}

void dialogo_numero::linha_mudou() {
    const std::int32_t p = jogador();
    // The box is only updated for a player with a positive number; otherwise it keeps its previous
    // value, so the last number shown carries over to the new row.
    if (p > 0 && indice_valido(m_.jogadores, p) && m_.jogadores[static_cast<std::size_t>(p)].numero > 0)
        numero_->setValue(m_.jogadores[static_cast<std::size_t>(p)].numero);
}

void dialogo_numero::accept() {
    // When da_numero returns false the dialog stays open, with the selection and the number
    // unchanged.
    if (!da_numero(m_, jogador(), numero_->value())) return;
    QDialog::accept();
}

void dialogo_numero::paintEvent(QPaintEvent*) {
    QPainter g(this);
    // Paints the whole dialog with the screen background; the base paintEvent is not called.
    g.fillRect(rect(), cor_fundo_tela);
}
