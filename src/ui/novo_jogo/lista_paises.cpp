/*
 * Keeps a table of countries in which each row's tick lives in the check-state role of its
 * col_marca item. paises_ mirrors the row order, so country id and row are matched by a linear
 * scan. define_paises rebuilds every row, while marca, marca_todos and alterna_linha change ticks
 * through define_marca and then emit marcacao_mudou once. marcado and marcados read the ticks back
 * from the items. Cells carry only ItemIsEnabled, so a tick changes only through code or the
 * tick-column click handler.
 */
#include "novo_jogo/lista_paises.h"

#include "novo_jogo/tema_novo_jogo.h"
#include "setup/recursos_jogo.h"
#include "world/nomes.h"

#include <QHeaderView>

lista_paises::lista_paises(const recursos_jogo& recursos, QWidget* pai)
    : QTableWidget(0, num_colunas, pai), recursos_(recursos) {
    setHorizontalHeaderLabels(
        {QString(), QString(), QStringLiteral("País"), QStringLiteral("Times"), QStringLiteral("Id")});
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(22);
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setFocusPolicy(Qt::NoFocus);
    setAlternatingRowColors(true);
    setIconSize(tamanho_bandeira_lista);
    setShowGrid(false);
    QHeaderView* h = horizontalHeader();
    h->setSectionResizeMode(QHeaderView::Fixed);
    h->setSectionResizeMode(col_nome, QHeaderView::Stretch);
    setColumnWidth(col_marca, 26);
    setColumnWidth(col_bandeira, 28);
    setColumnWidth(col_clubes, 52);
    setColumnWidth(col_id, 40);
    // Cells are not user-checkable, so this handler is the only mouse route to a tick, and it
    // reacts only to the tick column.
    connect(this, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == col_marca) alterna_linha(linha);
    });
}

void lista_paises::define_paises(const std::vector<std::pair<std::int32_t, int>>& paises) {
    // clearContents drops the old items and setRowCount resizes the table. paises_ is rebuilt in
    // the same loop, so index i of paises_ is always row i.
    clearContents();
    setRowCount(static_cast<int>(paises.size()));
    paises_.clear();
    int linha = 0;
    for (const auto& [pais, clubes] : paises) {
        paises_.push_back(pais);
        auto* marca = new QTableWidgetItem();
        // Only ItemIsEnabled is set, so the cell is neither selectable, editable nor
        // user-checkable, and its check box changes only through define_marca.
        marca->setFlags(Qt::ItemIsEnabled);
        marca->setData(Qt::CheckStateRole, Qt::Unchecked);
        setItem(linha, col_marca, marca);
        auto* bandeira = new QTableWidgetItem(icone_bandeira(recursos_, pais), QString());
        bandeira->setFlags(Qt::ItemIsEnabled);
        setItem(linha, col_bandeira, bandeira);
        auto* nome = new QTableWidgetItem(texto_qt(nome_pais(pais)));
        nome->setFlags(Qt::ItemIsEnabled);
        setItem(linha, col_nome, nome);
        auto* n = new QTableWidgetItem(QString::number(clubes));
        n->setFlags(Qt::ItemIsEnabled);
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(linha, col_clubes, n);
        auto* id = new QTableWidgetItem(QString::number(pais));
        id->setFlags(Qt::ItemIsEnabled);
        id->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setItem(linha, col_id, id);
        ++linha;
    }
    // Emitted once after the rebuild, even for an empty input, so listeners recount with every row
    // unticked.
    emit marcacao_mudou();
}

// With duplicate ids, the first matching row wins.
int lista_paises::linha_de(std::int32_t pais) const {
    for (std::size_t i = 0; i < paises_.size(); ++i)
        if (paises_[i] == pais) return static_cast<int>(i);
    return -1;
}

// Uses the same -1 sentinel as linha_de for any row outside 0..paises_.size()-1.
std::int32_t lista_paises::pais_da_linha(int linha) const {
    return linha >= 0 && static_cast<std::size_t>(linha) < paises_.size()
               ? paises_[static_cast<std::size_t>(linha)]
               : -1;
}

// A row with no item is silently skipped.
void lista_paises::define_marca(int linha, bool marcado) {
    if (QTableWidgetItem* i = item(linha, col_marca))
        i->setData(Qt::CheckStateRole, marcado ? Qt::Checked : Qt::Unchecked);
}

void lista_paises::marca(std::int32_t pais, bool marcado) {
    const int linha = linha_de(pais);
    // An unlisted country changes nothing and emits nothing.
    if (linha < 0) return;
    define_marca(linha, marcado);
    emit marcacao_mudou();
}

void lista_paises::marca_todos() {
    for (int linha = 0; linha < rowCount(); ++linha)
        define_marca(linha, true);
    emit marcacao_mudou();
}

void lista_paises::alterna_linha(int linha) {
    // Out-of-range rows and a disabled table are ignored. The current state is read back through
    // the country id.
    if (linha < 0 || linha >= rowCount() || !isEnabled()) return;
    define_marca(linha, !marcado(pais_da_linha(linha)));
    emit marcacao_mudou();
}

bool lista_paises::marcado(std::int32_t pais) const {
    const int linha = linha_de(pais);
    const QTableWidgetItem* i = linha >= 0 ? item(linha, col_marca) : nullptr;
    // Returns false for an unlisted country or a missing item. Only an exact Qt::Checked counts as
    // ticked.
    return i && i->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

std::vector<std::int32_t> lista_paises::marcados() const {
    std::vector<std::int32_t> r;
    // Follows paises_, so the result is in row order. Each marcado call scans the list again.
    for (std::int32_t p : paises_)
        if (marcado(p)) r.push_back(p);
    return r;
}
