/*
 * Walks the human coaches through one turn each, with humano_ as the current turn. Every confirm
 * validates the club with escolhe_clube, appends the coach to cfg_.humanos, marks the club taken
 * in the selector and moves to the next turn. After the turn numbered num_humanos, it emits
 * escolhas_feitas once. The selector form depends on the world: 20-club lists for a two-division,
 * non-custom world, and 10-club panels otherwise. reavalia re-decides the confirm button whenever
 * the name, the nationality or the selection changes.
 */
#include "novo_jogo/tela_escolha_time.h"

#include "novo_jogo/seletor_clubes_10.h"
#include "novo_jogo/seletor_clubes_20.h"
#include "setup/escolha_clubes.h"
#include "setup/sessao.h"
#include "world/nomes.h"
#include "widgets/tamanho_tela.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Enforced twice: by setMaxLength on the edit and by left() when confirming.
constexpr int tamanho_nome_tecnico = 25;
}

tela_escolha_time::tela_escolha_time(sessao& s, config_novo_jogo_ cfg, QWidget* pai)
    : tela_fundo(s.recursos, pai), sessao_(s), cfg_(std::move(cfg)) {
    setObjectName(QStringLiteral("tela_escolha_time"));
    setWindowTitle(QStringLiteral("Escolha do time"));
    const Mundo& m = sessao_.mundo;
    // pais_personalizado as the main country marks a custom world, which always gets the 10-club
    // panels whatever modo_divisoes says.
    const bool personalizado = m.estado.pais_principal == pais_personalizado;
    vinte_ = m.estado.modo_divisoes == 2 && !personalizado;
    // Emptied so that only the choices made on this screen are passed on.
    cfg_.humanos.clear();

    auto* titulo = new QLabel(QStringLiteral("Escolha do time"), this);
    titulo->setObjectName(QStringLiteral("titulo"));
    rotulo_time_ = new QLabel(this);
    rotulo_time_->setObjectName(QStringLiteral("rotulo_time"));
    rotulo_time_->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 13pt; font-weight: bold;"));

    auto* tecnico = new QGroupBox(QStringLiteral("Técnico"), this);
    auto* lt = new QGridLayout(tecnico);
    rotulo_pais_ = new QLabel(QStringLiteral("Treinar time do país:"), tecnico);
    combo_pais_ = new QComboBox(tecnico);
    combo_pais_->setObjectName(QStringLiteral("pais_time"));
    combo_pais_->setIconSize(tamanho_bandeira_lista);
    // Each combo index equals the position in m.paises, and muda_pais passes it to mostra_pais as
    // the country-in-play record index.
    for (const pais_& p : m.paises)
        combo_pais_->addItem(icone_bandeira(sessao_.recursos, p.pais), texto_qt(nome_pais(p.pais)), p.pais);
    nome_ = new QLineEdit(tecnico);
    nome_->setObjectName(QStringLiteral("nome_tecnico"));
    nome_->setMaxLength(tamanho_nome_tecnico);
    nacionalidade_ = new QComboBox(tecnico);
    nacionalidade_->setObjectName(QStringLiteral("nacionalidade"));
    nacionalidade_->setIconSize(tamanho_bandeira_lista);
    nacionalidade_->setMaxVisibleItems(20);
    // Ids 0..num_bandeiras-1 are added in order, so each index equals its id, and
    // setCurrentIndex(pais_brasil) selects that id.
    for (int p = 0; p < num_bandeiras; ++p)
        nacionalidade_->addItem(icone_bandeira(sessao_.recursos, p), texto_qt(nome_pais(p)), p);
    nacionalidade_->setCurrentIndex(pais_brasil);
    lt->addWidget(rotulo_pais_, 0, 0);
    lt->addWidget(combo_pais_, 0, 1);
    lt->addWidget(new QLabel(QStringLiteral("Seu nome:"), tecnico), 1, 0);
    lt->addWidget(nome_, 1, 1);
    lt->addWidget(new QLabel(QStringLiteral("Nacionalidade:"), tecnico), 2, 0);
    lt->addWidget(nacionalidade_, 2, 1);
    lt->setColumnStretch(1, 1);
    // The custom world has its single record: no country to choose.
    rotulo_pais_->setVisible(!personalizado);
    combo_pais_->setVisible(!personalizado);

    if (vinte_)
        seletor_ = new seletor_clubes_20(m, sessao_.pasta, this);
    else
        seletor_ = new seletor_clubes_10(m, sessao_.pasta, this);
    seletor_->setObjectName(QStringLiteral("seletor_clubes"));

    confirmar_ = new QPushButton(this);
    confirmar_->setObjectName(QStringLiteral("confirmar"));
    confirmar_->setDefault(true);

    connect(combo_pais_, &QComboBox::currentIndexChanged, this, &tela_escolha_time::muda_pais);
    connect(nome_, &QLineEdit::textChanged, this, &tela_escolha_time::reavalia);
    connect(nacionalidade_, &QComboBox::currentIndexChanged, this, &tela_escolha_time::reavalia);
    connect(seletor_, &seletor_clubes::selecao_mudou, this, &tela_escolha_time::reavalia);
    connect(confirmar_, &QPushButton::clicked, this, &tela_escolha_time::confirmar);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(tecnico);
    esquerda->addStretch();
    auto* corpo = new QHBoxLayout;
    // In the 20-club form, the coach box and the lists share the row in equal halves. Otherwise
    // the panels take the full width below the coach box.
    if (vinte_) {
        auto* clubes = new QGroupBox(QStringLiteral("Times"), this);
        auto* lc = new QVBoxLayout(clubes);
        lc->addWidget(seletor_);
        corpo->addLayout(esquerda, 1);
        corpo->addWidget(clubes, 1);
    } else {
        tecnico->setMaximumWidth(560);
        corpo->addLayout(esquerda, 0);
        corpo->addStretch(1);
    }
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(confirmar_);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 12, 18, 14);
    l->addWidget(titulo);
    l->addWidget(rotulo_time_);
    l->addLayout(corpo);
    if (!vinte_)
        l->addWidget(seletor_, 1);
    else
        l->addStretch();
    l->addLayout(botoes);

    const int inicial = pais_inicial_escolha(m);
    {
        const QSignalBlocker bloqueio(combo_pais_);
        combo_pais_->setCurrentIndex(inicial);
    }
    muda_pais();
    mostra_vez();
    poe_na_tela(*this, vinte_ ? QSize(760, 360) : QSize(1040, 630));
}

void tela_escolha_time::muda_pais() {
    // A new country leaves the button off even where a club of it starts selected: the coach picks a
    // club (or edits his name) before confirming.
    seletor_->mostra_pais(combo_pais_->currentIndex());
    // Must follow mostra_pais, whose selecao_mudou has just let reavalia possibly enable the
    // button.
    confirmar_->setEnabled(false);
}

void tela_escolha_time::reavalia() {
    const std::int32_t c = seletor_->clube_selecionado();
    const Mundo& m = sessao_.mundo;
    // The 20-club lists still offer a taken club, refused with the program's message on confirming.
    const bool livre = c >= 0 && (vinte_ || !m.times[static_cast<std::size_t>(c)].humano);
    confirmar_->setEnabled(livre && !nome_->text().trimmed().isEmpty());
}

void tela_escolha_time::mostra_vez() {
    const std::int32_t n = sessao_.mundo.estado.num_humanos;
    rotulo_time_->setText(QStringLiteral("Time %1").arg(humano_));
    // "Time N" appears only when more than one human plays.
    rotulo_time_->setVisible(n > 1);
    confirmar_->setText(texto_qt(texto_confirmar_escolha(humano_, n)));
}

void tela_escolha_time::confirmar() {
    const std::int32_t c = seletor_->clube_selecionado();
    // After the last turn, terminou_ turns further clicks into no-ops.
    if (c < 0 || terminou_) return;
    std::string erro;
    // escolhe_clube both checks and applies the choice to the world. On error the message is shown
    // and the turn does not advance.
    if (!escolhe_clube(sessao_.mundo, humano_, c, erro)) {
        mostra_mensagem(this, texto_qt(erro));
        return;
    }
    const QString nome = nome_->text().trimmed().left(tamanho_nome_tecnico);
    cfg_.humanos.push_back({c, nome.toStdString(), nacionalidade_->currentData().toInt()});
    seletor_->clube_tomado(c, nome);
    // The turn whose number reaches num_humanos is the last one. It ends the screen instead of
    // advancing.
    if (humano_ >= sessao_.mundo.estado.num_humanos) {
        terminou_ = true;
        confirmar_->setEnabled(false);
        emit escolhas_feitas(cfg_);
        return;
    }
    ++humano_;
    mostra_vez();
    {
        // Clearing the name would fire reavalia, so the edit is blocked and the button is turned
        // off explicitly below.
        const QSignalBlocker bloqueio(nome_);
        nome_->clear();
    }
    confirmar_->setEnabled(false);
}

void tela_escolha_time::closeEvent(QCloseEvent* evento) {
    // No way back from here: the choices go on until the world is built.
    if (evento->spontaneous())
        evento->ignore();
    else
        evento->accept();
}
