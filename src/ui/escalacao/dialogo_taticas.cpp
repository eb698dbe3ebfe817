/*
 * Keeps a dialog's list in step with the saved tactics of the line-up's club and coach, and lets
 * the user save, load or delete them. Each grid row carries the tactic's index into
 * `m_.taticas_salvas` in its third cell, and `indice_selecionado` reads that cell back rather than
 * trusting the row number. `preenche` rebuilds every row after a save or a delete. A successful
 * load sets `carregou_` and closes the dialog with accept. "<< Voltar" rejects, and the caller
 * reads `carregou()`.
 */
#include "escalacao/dialogo_taticas.h"

#include "escalacao/icones_escalacao.h"

#include "match/tema_partida.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "widgets/grade_ordenavel.h"
#include "world/mundo.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Column positions in the grid; `col_tid` holds the tactic's index as text.
enum coluna { col_nome, col_formacao, col_tid };
}

dialogo_taticas::dialogo_taticas(Mundo& m, escalacao_humana_& e, const recursos_jogo& recursos, QWidget* pai)
    : QDialog(pai), m_(m), e_(e), recursos_(recursos) {
    setObjectName(QStringLiteral("dialogo_taticas"));
    setWindowTitle(QStringLiteral("Táticas salvas"));
    setStyleSheet(folha_estilo_partida());
    setModal(true);

    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(rotulo_titulo(QStringLiteral("Táticas salvas"), this));

    lista_ = new grade_ordenavel(
        {{QStringLiteral("nome"), QStringLiteral("Nome"), false, true, QString(),
          Qt::AlignLeft | Qt::AlignVCenter, 200},
         {QStringLiteral("formacao"), QStringLiteral("Formação"), false, true, QString(), Qt::AlignCenter,
          90},
         {QStringLiteral("tid"), QStringLiteral("tid"), true, true, QString(), Qt::AlignLeft, 0}},
        this);
    lista_->setObjectName(QStringLiteral("lista_taticas"));
    lista_->setMinimumSize(330, 220);
    raiz->addWidget(lista_);

    auto* linha_nome = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("Nome:"), this);
    nome_ = new QLineEdit(this);
    nome_->setObjectName(QStringLiteral("nome_tatica"));
    // Caps the typed name at `max_nome_tatica` characters, before `salva_tatica` sees it.
    nome_->setMaxLength(max_nome_tatica);
    auto* salva = new QPushButton(QStringLiteral("Salvar tática atual"), this);
    salva->setObjectName(QStringLiteral("salvar_tatica"));
    linha_nome->addWidget(rotulo);
    linha_nome->addWidget(nome_, 1);
    linha_nome->addWidget(salva);
    raiz->addLayout(linha_nome);

    aviso_ = new QLabel(this);
    aviso_->setObjectName(QStringLiteral("aviso_taticas"));
    aviso_->setStyleSheet(QStringLiteral("color: #FFE36B; font-weight: bold;"));
    raiz->addWidget(aviso_);

    auto* botoes = new QHBoxLayout;
    auto* voltar = new QPushButton(QStringLiteral("<< Voltar"), this);
    voltar->setObjectName(QStringLiteral("voltar_taticas"));
    auto* exclui = new QPushButton(QStringLiteral("Excluir"), this);
    exclui->setObjectName(QStringLiteral("excluir_tatica"));
    auto* carrega = new QPushButton(QStringLiteral("Carregar"), this);
    carrega->setObjectName(QStringLiteral("carregar_tatica"));
    botoes->addWidget(voltar);
    botoes->addStretch();
    botoes->addWidget(exclui);
    botoes->addWidget(carrega);
    raiz->addLayout(botoes);

    connect(salva, &QPushButton::clicked, this, &dialogo_taticas::salvar);
    connect(carrega, &QPushButton::clicked, this, &dialogo_taticas::carregar);
    connect(exclui, &QPushButton::clicked, this, &dialogo_taticas::excluir);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    // Double-clicking a row loads it, just like "Carregar".
    connect(lista_, &QAbstractItemView::doubleClicked, this, &dialogo_taticas::carregar);
    preenche();
    aplica_paleta(*this);
}

void dialogo_taticas::paintEvent(QPaintEvent*) {
    // Only the game background is painted; the child widgets draw themselves over it.
    pinta_fundo(*this, recursos_);
}

// Rebuilds every row from `taticas_visiveis`, which lists only this club's and coach's tactics, so
// other tactics never appear.
void dialogo_taticas::preenche() {
    std::vector<std::vector<celula_grade>> linhas;
    for (const std::int32_t i : taticas_visiveis(m_, e_.clube, e_.tecnico)) {
        const tatica_salva_& t = m_.taticas_salvas[static_cast<std::size_t>(i)];
        linhas.push_back({celula(texto_qt(t.nome.utf8())), celula(texto_qt(t.formacao.utf8())),
                          celula(QString::number(i), i)});
    }
    lista_->modelo()->define_linhas(std::move(linhas));
}

// Returns -1 when no row is current or the row has no index cell. `carregar` and `excluir` then do
// nothing.
std::int32_t dialogo_taticas::indice_selecionado() const {
    const int linha = lista_->linha_atual();
    const celula_grade* c = linha >= 0 ? lista_->modelo()->celula(linha, col_tid) : nullptr;
    return c ? c->texto.toInt() : -1;
}

void dialogo_taticas::salvar() {
    // The name is trimmed first, so a blank name reaches `salva_tatica` as empty. That case
    // returns with no warning.
    switch (salva_tatica(m_, e_, nome_->text().trimmed().toStdString())) {
    case resultado_tatica::sem_nome:
        return;
    case resultado_tatica::faltam_titulares:
        aviso_->setText(texto_qt(msg_selecione_titulares));
        return;
    case resultado_tatica::salva:
        aviso_->clear();
        nome_->clear();
        preenche();
        // After the list is refilled, the last row is selected and the typed name is cleared.
        lista_->selectRow(lista_->modelo()->rowCount() - 1);
        return;
    }
}

void dialogo_taticas::carregar() {
    const std::int32_t i = indice_selecionado();
    // A failed load leaves the dialog open and `carregou_` false.
    if (i < 0 || !carrega_tatica(m_, e_, i)) return;
    carregou_ = true;
    accept();
}

void dialogo_taticas::excluir() {
    const std::int32_t i = indice_selecionado();
    // The list is refilled only after a successful delete.
    if (i < 0 || !exclui_tatica(m_, i)) return;
    preenche();
}
