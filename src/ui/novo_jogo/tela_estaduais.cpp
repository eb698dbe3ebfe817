/*
 * A dialog that shows one table row for each state that estados_listados picks from the
 * playable-club counts it is given. Each row has the flag, name and club count, plus two
 * drop-downs: the championship system, limited to sistemas_permitidos for that count, and the
 * finals tie-break. Edits stay in the drop-downs until salvar copies them into the caller's
 * config_estaduais_, writes it and accepts. The "grupos reais" box instead updates op_.gr and
 * writes "gr" on every click. Both settings objects are references to the caller's state, so
 * changes land there directly.
 */
#include "novo_jogo/tela_estaduais.h"

#include "novo_jogo/tema_novo_jogo.h"
#include "setup/sessao.h"
#include "world/nomes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Column indices of the table; num_colunas comes last, so it is the column count used to size the
// table.
enum coluna { col_bandeira, col_estado, col_times, col_sistema, col_desempate, num_colunas };
}

// listados_ is computed once from the constructor argument, so the set of rows stays fixed for the
// dialog's life, including after restaurar_padroes.
tela_estaduais::tela_estaduais(sessao& s, const std::array<int, num_estados>& jogaveis,
                               config_estaduais_& estaduais, opcoes_& opcoes, QWidget* pai)
    : QDialog(pai), sessao_(s), jogaveis_(jogaveis), estaduais_(estaduais), op_(opcoes),
      listados_(estados_listados(jogaveis)) {
    setObjectName(QStringLiteral("tela_estaduais"));
    setWindowTitle(QStringLiteral("Estaduais"));
    // Qt deletes the dialog when it closes, so a pointer kept by the opener must not be used after
    // Salvar, Cancelar or closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setStyleSheet(folha_estilo_novo_jogo());

    auto* titulo = new QLabel(QStringLiteral("Sistemas dos campeonatos estaduais"), this);
    titulo->setObjectName(QStringLiteral("subtitulo"));

    // Starts with no rows; preenche sets the row count from listados_.
    tabela_ = new QTableWidget(0, num_colunas, this);
    tabela_->setObjectName(QStringLiteral("tabela_estaduais"));
    tabela_->setHorizontalHeaderLabels({QString(), QStringLiteral("Estado"), QStringLiteral("Nº Times"),
                                        QStringLiteral("Sistema"), QStringLiteral("Desempate nas finais")});
    tabela_->verticalHeader()->hide();
    tabela_->verticalHeader()->setDefaultSectionSize(26);
    // Cells can't be selected or edited, so only the drop-downs placed as cell widgets take input.
    tabela_->setSelectionMode(QAbstractItemView::NoSelection);
    tabela_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabela_->setIconSize(QSize(20, 14));
    tabela_->setAlternatingRowColors(true);
    tabela_->setColumnWidth(col_bandeira, 30);
    tabela_->setColumnWidth(col_estado, 150);
    tabela_->setColumnWidth(col_times, 70);
    tabela_->setColumnWidth(col_sistema, 200);
    tabela_->horizontalHeader()->setSectionResizeMode(col_desempate, QHeaderView::Stretch);

    grupos_reais_ = new QCheckBox(QStringLiteral("Quando possível usar grupos/divisões reais"), this);
    grupos_reais_->setObjectName(QStringLiteral("grupos_reais"));
    grupos_reais_->setChecked(op_.gr);
    // Written at once, unlike the table, so Cancelar does not undo this option.
    connect(grupos_reais_, &QCheckBox::clicked, this, [this](bool marcada) {
        op_.gr = marcada;
        grava_opcao_ligada(sessao_.arquivo_opcoes, "gr", marcada);
    });

    auto* salvar = new QPushButton(QStringLiteral("Salvar"), this);
    salvar->setObjectName(QStringLiteral("salvar"));
    auto* restaurar = new QPushButton(QStringLiteral("Restaurar padrões"), this);
    restaurar->setObjectName(QStringLiteral("restaurar_padroes"));
    auto* cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setObjectName(QStringLiteral("cancelar"));
    connect(salvar, &QPushButton::clicked, this, &tela_estaduais::salvar);
    connect(restaurar, &QPushButton::clicked, this, &tela_estaduais::restaurar_padroes);
    // Nothing from the drop-downs has been copied yet, so rejecting leaves the caller's config as
    // it was.
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(restaurar);
    botoes->addStretch();
    botoes->addWidget(cancelar);
    botoes->addWidget(salvar);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 14);
    l->addWidget(titulo);
    l->addWidget(tabela_, 1);
    l->addWidget(grupos_reais_);
    l->addLayout(botoes);
    aplica_paleta(*this);
    preenche();
    resize(720, 560);
}

void tela_estaduais::paintEvent(QPaintEvent*) {
    pinta_fundo(*this, sessao_.recursos);
}

// Rebuilds every row from estaduais_ and listados_; it runs from the constructor and again after
// restaurar_padroes.
void tela_estaduais::preenche() {
    tabela_->clearContents();
    tabela_->setRowCount(static_cast<int>(listados_.size()));
    int linha = 0;
    for (std::int32_t e : listados_) {
        const auto k = static_cast<std::size_t>(e);
        // jogaveis_ is indexed by state number, so each listed state must be below num_estados.
        const int clubes = jogaveis_[k];
        auto* bandeira = new QTableWidgetItem(QIcon(bandeira_estado(e)), QString());
        tabela_->setItem(linha, col_bandeira, bandeira);
        tabela_->setItem(linha, col_estado, new QTableWidgetItem(texto_qt(nome_estado(e))));
        auto* n = new QTableWidgetItem(QString::number(clubes));
        n->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        tabela_->setItem(linha, col_times, n);

        auto* sistema = new QComboBox(tabela_);
        sistema->setObjectName(QStringLiteral("sistema_%1").arg(e));
        // Items carry the 1-based system number as data, and the label uses that number minus one:
        // system 1 is shown with nome_sistema_estadual(0).
        for (std::int32_t s : sistemas_permitidos(clubes))
            sistema->addItem(texto_qt(nome_sistema_estadual(s - 1)), s);
        // If findData finds nothing, the index becomes -1 and currentData is invalid, so salvar
        // keeps the stored system for that state.
        sistema->setCurrentIndex(sistema->findData(sistema_mostrado(estaduais_.sistema[k], clubes)));
        tabela_->setCellWidget(linha, col_sistema, sistema);

        auto* desempate = new QComboBox(tabela_);
        desempate->setObjectName(QStringLiteral("desempate_%1").arg(e));
        for (std::int32_t d = 0; d < 2; ++d)
            desempate->addItem(texto_qt(nome_desempate_estadual(d)), d);
        // Any nonzero stored tie-break is shown as item 1. A stored 2 would therefore be saved
        // back as 1.
        desempate->setCurrentIndex(estaduais_.desempate[k] == 0 ? 0 : 1);
        tabela_->setCellWidget(linha, col_desempate, desempate);
        ++linha;
    }
}

// Linear search over the listed states; returns -1 for a state that has no row.
int tela_estaduais::linha_do_estado(std::int32_t estado) const {
    for (std::size_t i = 0; i < listados_.size(); ++i)
        if (listados_[i] == estado) return static_cast<int>(i);
    return -1;
}

QComboBox* tela_estaduais::sistema_do_estado(std::int32_t estado) const {
    const int linha = linha_do_estado(estado);
    // qobject_cast yields nullptr if the cell holds no QComboBox.
    return linha < 0 ? nullptr : qobject_cast<QComboBox*>(tabela_->cellWidget(linha, col_sistema));
}

QComboBox* tela_estaduais::desempate_do_estado(std::int32_t estado) const {
    const int linha = linha_do_estado(estado);
    return linha < 0 ? nullptr : qobject_cast<QComboBox*>(tabela_->cellWidget(linha, col_desempate));
}

// Only listed states are copied, so unlisted states keep their stored values. Nothing reaches the
// file until every row has been read.
void tela_estaduais::salvar() {
    for (std::int32_t e : listados_) {
        const auto k = static_cast<std::size_t>(e);
        if (QComboBox* s = sistema_do_estado(e); s && s->currentData().isValid())
            estaduais_.sistema[k] = s->currentData().toInt();
        if (QComboBox* d = desempate_do_estado(e); d && d->currentData().isValid())
            estaduais_.desempate[k] = d->currentData().toInt();
    }
    grava_config_estaduais(sessao_.arquivo_opcoes, estaduais_);
    accept();
}

void tela_estaduais::restaurar_padroes() {
    // Replaces the caller's config at once, before any save. If Cancelar follows, the caller still
    // holds the defaults, but the file is not written.
    estaduais_ = estaduais_padrao();
    preenche();
}
