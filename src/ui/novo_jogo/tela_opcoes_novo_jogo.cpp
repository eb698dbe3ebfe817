/*
 * The main new-game screen. The constructor loads the stored options, scans the club folder,
 * derives the state-championship settings and the initial competition boxes, then builds the
 * widgets and fills them. caixas_ is the model for the competition boxes: clica_caixa changes it
 * through marca_caixa, and mostra_caixas copies it back to the widgets. op_ and estaduais_ belong
 * to this screen and are passed by reference to the side dialogs, so their edits land here.
 * iniciar either hands the config to the custom-world flow or prepares the leagues in the
 * session's world. saindo_ keeps a later close from emitting voltar again.
 */
#include "novo_jogo/tela_opcoes_novo_jogo.h"

#include "novo_jogo/lista_paises.h"
#include "novo_jogo/tela_estaduais.h"
#include "novo_jogo/tela_opcoes_extras.h"
#include "setup/sessao.h"
#include "world/nomes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Links a competition box to the object name of its widget.
struct caixa_info {
    caixa_competicao caixa;
    const char* nome;
};
// Entry i goes to grid row i/2, column i%2, so these eight boxes fill rows 0 to 3 in pairs.
constexpr caixa_info caixas_tela[] = {
    {caixa_competicao::copa, "caixa_jc"},
    {caixa_competicao::estaduais, "caixa_est"},
    {caixa_competicao::continental1, "caixa_inter1"},
    {caixa_competicao::continental2, "caixa_inter2"},
    {caixa_competicao::copa_mundo, "caixa_jcm"},
    {caixa_competicao::grupos_copa_mundo, "caixa_grupos"},
    {caixa_competicao::eurocopa, "caixa_jec"},
    {caixa_competicao::copa_america, "caixa_jca"},
};

} // namespace

// estaduais_ needs both op_ and the scan, and caixas_ needs op_. monta must run before preenche,
// because preenche uses pais_principal_ and lista_.
tela_opcoes_novo_jogo::tela_opcoes_novo_jogo(sessao& s, QWidget* pai)
    : tela_fundo(s.recursos, pai), sessao_(s) {
    setObjectName(QStringLiteral("tela_opcoes_novo_jogo"));
    setWindowTitle(QStringLiteral("Novo Jogo"));
    // 1. The remembered choices; 2. the scan of the club files; 3. the state-championship settings.
    op_ = le_opcoes(sessao_.arquivo_opcoes);
    varredura_ = varre_clubes(sessao_.pasta);
    estaduais_ = le_config_estaduais(op_, varredura_.jogaveis_por_estado);
    caixas_ = caixas_iniciais(op_);
    monta();
    preenche();
    aplica_paleta(*this);
    resize(820, 600);
}

void tela_opcoes_novo_jogo::monta() {
    auto* titulo = new QLabel(QStringLiteral("Novo Jogo"), this);
    titulo->setObjectName(QStringLiteral("titulo"));

    voltar_ = new QPushButton(QStringLiteral("<< Voltar ao início"), this);
    voltar_->setObjectName(QStringLiteral("voltar"));
    iniciar_ = new QPushButton(QStringLiteral("Iniciar Jogo >>"), this);
    iniciar_->setObjectName(QStringLiteral("iniciar"));
    // Makes Enter trigger Iniciar.
    iniciar_->setDefault(true);
    // Setting saindo_ first stops closeEvent from emitting voltar a second time.
    connect(voltar_, &QPushButton::clicked, this, [this] {
        saindo_ = true;
        emit voltar();
    });
    connect(iniciar_, &QPushButton::clicked, this, &tela_opcoes_novo_jogo::iniciar);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(monta_opcoes(), 5);
    corpo->addWidget(monta_paises(), 4);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(voltar_);
    botoes->addStretch();
    botoes->addWidget(iniciar_);

    auto* geral = new QVBoxLayout(this);
    geral->setContentsMargins(18, 12, 18, 14);
    geral->addWidget(titulo);
    geral->addLayout(corpo, 1);
    geral->addLayout(botoes);
}

QWidget* tela_opcoes_novo_jogo::monta_opcoes() {
    auto* painel = new QWidget(this);
    auto* col = new QVBoxLayout(painel);
    col->setContentsMargins(0, 0, 0, 0);

    auto* modo = new QGroupBox(QStringLiteral("Modo de jogo"), painel);
    auto* lm = new QVBoxLayout(modo);
    modo_real_ = new QRadioButton(QStringLiteral("Jogar campeonatos por países (modo real)"), modo);
    modo_real_->setObjectName(QStringLiteral("modo_real"));
    modo_fantasia_ = new QRadioButton(QStringLiteral("Jogar campeonato personalizado (modo fantasia)"), modo);
    modo_fantasia_->setObjectName(QStringLiteral("modo_fantasia"));
    // Checked before the connect, so muda_modo does not run here; preenche calls it explicitly.
    modo_real_->setChecked(true);
    lm->addWidget(modo_real_);
    lm->addWidget(modo_fantasia_);
    // Both radios share a parent and are auto-exclusive, so toggled on modo_real_ fires whichever
    // of the two is clicked.
    connect(modo_real_, &QRadioButton::toggled, this, &tela_opcoes_novo_jogo::muda_modo);
    col->addWidget(modo);

    auto* ajustes = new QGroupBox(QStringLiteral("Campeonato"), painel);
    auto* la = new QGridLayout(ajustes);
    pais_principal_ = new QComboBox(ajustes);
    pais_principal_->setObjectName(QStringLiteral("pais_principal"));
    pais_principal_->setIconSize(tamanho_bandeira_lista);
    pais_principal_->setMaxVisibleItems(16);
    // Connected before preenche adds items; preenche blocks these signals while filling and then
    // calls muda_pais_principal itself.
    connect(pais_principal_, &QComboBox::currentIndexChanged, this,
            &tela_opcoes_novo_jogo::muda_pais_principal);
    la->addWidget(new QLabel(QStringLiteral("País principal:"), ajustes), 0, 0);
    la->addWidget(pais_principal_, 0, 1, 1, 2);

    divisoes_10_ = new QRadioButton(QStringLiteral("Divisões de 10 times"), ajustes);
    divisoes_10_->setObjectName(QStringLiteral("divisoes_10"));
    divisoes_20_ = new QRadioButton(QStringLiteral("Divisões de 20 times"), ajustes);
    divisoes_20_->setObjectName(QStringLiteral("divisoes_20"));
    (op_.sd ? divisoes_20_ : divisoes_10_)->setChecked(true);
    // Connected after the initial check, so startup writes nothing. Only divisoes_20_ is
    // connected, but its toggled fires on both changes, so sd always follows the pair.
    connect(divisoes_20_, &QRadioButton::toggled, this, [this](bool vinte) {
        op_.sd = vinte;
        grava_opcao_ligada(sessao_.arquivo_opcoes, "sd", vinte);
    });
    la->addWidget(divisoes_20_, 1, 1);
    la->addWidget(divisoes_10_, 1, 2);

    num_humanos_ = new QComboBox(ajustes);
    num_humanos_->setObjectName(QStringLiteral("num_humanos"));
    // Item data is the count from 1 to max_humanos; index 0 is the default, so one human coach
    // unless changed.
    for (int h = 1; h <= max_humanos; ++h)
        num_humanos_->addItem(QString::number(h), h);
    la->addWidget(new QLabel(QStringLiteral("Técnicos humanos:"), ajustes), 2, 0);
    la->addWidget(num_humanos_, 2, 1);
    la->setColumnStretch(2, 1);
    col->addWidget(ajustes);

    auto* comp = new QGroupBox(QStringLiteral("Competições"), painel);
    auto* lc = new QGridLayout(comp);
    lc->setVerticalSpacing(4);
    int i = 0;
    for (const caixa_info& info : caixas_tela) {
        auto* cx = new QCheckBox(comp);
        cx->setObjectName(QString::fromLatin1(info.nome));
        const caixa_competicao c = info.caixa;
        connect(cx, &QCheckBox::clicked, this, [this, c](bool marcada) { clica_caixa(c, marcada); });
        // Indexed by enum value. Enum values not listed in caixas_tela keep a nullptr widget.
        caixas_widgets_[static_cast<std::size_t>(c)] = cx;
        lc->addWidget(cx, i / 2, i % 2);
        ++i;
    }
    botao_estaduais_ = new QPushButton(QStringLiteral("Sistemas dos estaduais..."), comp);
    botao_estaduais_->setObjectName(QStringLiteral("botao_estaduais"));
    botao_extras_ = new QPushButton(QStringLiteral("Opções extras..."), comp);
    botao_extras_->setObjectName(QStringLiteral("botao_extras"));
    connect(botao_estaduais_, &QPushButton::clicked, this, &tela_opcoes_novo_jogo::abre_estaduais);
    connect(botao_extras_, &QPushButton::clicked, this, &tela_opcoes_novo_jogo::abre_extras);
    // The side screens set up competitions still to come: the state championships' systems, and the
    // first-season and shown-matches choices of the continental cups. Each opens once its competition
    // exists.
    mostra_disponibilidade(*botao_estaduais_, competicao_disponivel(caixa_competicao::estaduais));
    mostra_disponibilidade(*botao_extras_, competicao_disponivel(caixa_competicao::continental1));
    // Placed at row 5 (i is 8 here), below the box rows.
    lc->addWidget(botao_estaduais_, i / 2 + 1, 0);
    lc->addWidget(botao_extras_, i / 2 + 1, 1);
    col->addWidget(comp);
    col->addStretch();
    return painel;
}

QWidget* tela_opcoes_novo_jogo::monta_paises() {
    auto* grupo = new QGroupBox(QStringLiteral("Ligas disputadas"), this);
    auto* l = new QVBoxLayout(grupo);
    lista_ = new lista_paises(sessao_.recursos, grupo);
    lista_->setObjectName(QStringLiteral("lista_paises"));
    sel_todas_ = new QPushButton(QStringLiteral("Sel. todas"), grupo);
    sel_todas_->setObjectName(QStringLiteral("sel_todas"));
    connect(sel_todas_, &QPushButton::clicked, lista_, &lista_paises::marca_todos);
    l->addWidget(lista_, 1);
    auto* baixo = new QHBoxLayout;
    baixo->addStretch();
    baixo->addWidget(sel_todas_);
    l->addLayout(baixo);
    return grupo;
}

void tela_opcoes_novo_jogo::preenche() {
    // Signals are blocked while the items are added, so muda_pais_principal does not fire once per
    // country.
    const std::vector<std::int32_t> oferecidos = paises_oferecidos(varredura_);
    std::vector<std::pair<std::int32_t, int>> linhas;
    {
        const QSignalBlocker bloqueio(pais_principal_);
        for (std::int32_t p : oferecidos) {
            pais_principal_->addItem(icone_bandeira(sessao_.recursos, p), texto_qt(rotulo_pais_principal(p)),
                                     p);
            linhas.emplace_back(p, jogaveis_pais(varredura_, p));
        }
    }
    lista_->define_paises(linhas);
    const std::int32_t padrao = pais_padrao(oferecidos);
    // Only country 29 starts ticked; with another default nothing is ticked.
    lista_->marca(pais_brasil, true);
    const int indice = pais_principal_->findData(padrao);
    // If the default country is not offered, findData gives -1, the combo is left empty and
    // pais_principal() returns -1.
    pais_principal_->setCurrentIndex(indice);
    // Called directly because the fill above blocked signals and the mode radio never toggled.
    muda_pais_principal();
    muda_modo();
}

std::int32_t tela_opcoes_novo_jogo::pais_principal() const {
    const QVariant v = pais_principal_->currentData();
    // -1 when the combo has no current item.
    return v.isValid() ? v.toInt() : -1;
}

void tela_opcoes_novo_jogo::muda_modo() {
    const bool real = modo_real_->isChecked();
    // Fantasy mode disables the country controls, but config() still reads their values.
    pais_principal_->setEnabled(real);
    divisoes_10_->setEnabled(real);
    divisoes_20_->setEnabled(real);
    lista_->setEnabled(real);
    sel_todas_->setEnabled(real);
    mostra_caixas();
}

void tela_opcoes_novo_jogo::muda_pais_principal() {
    const std::int32_t p = pais_principal();
    for (const caixa_info& info : caixas_tela)
        caixa(info.caixa)->setText(texto_qt(rotulo_caixa(info.caixa, p)));
    caixa(caixa_competicao::estaduais)->setVisible(mostra_estaduais(p));
}

void tela_opcoes_novo_jogo::clica_caixa(caixa_competicao c, bool marcada) {
    // Writes only when marca_caixa returns true. A box whose chave_caixa is empty has nothing
    // stored. Unticking continental1 also stores continental2 as off.
    if (marca_caixa(caixas_, c, marcada)) {
        const std::string_view chave = chave_caixa(c);
        if (!chave.empty()) grava_opcao_ligada(sessao_.arquivo_opcoes, chave, marcada);
        if (c == caixa_competicao::continental1 && !marcada)
            grava_opcao_ligada(sessao_.arquivo_opcoes, chave_caixa(caixa_competicao::continental2), false);
    }
    // Always called, so a click the model refused is reverted on screen by setChecked from
    // caixas_.
    mostra_caixas();
}

void tela_opcoes_novo_jogo::mostra_caixas() {
    const bool real = modo_real_->isChecked();
    for (const caixa_info& info : caixas_tela) {
        QCheckBox* cx = caixa(info.caixa);
        cx->setChecked(caixas_[info.caixa]);
        mostra_disponibilidade(*cx, competicao_disponivel(info.caixa));
        // Applied after the availability step, so in fantasy mode every box ends disabled.
        if (!real) cx->setEnabled(false);
    }
}

bool tela_opcoes_novo_jogo::pais_principal_marcado(const config_novo_jogo_& cfg) const {
    // Asked once the program's own two refusals would let the list pass (a ticked league of 42 clubs),
    // so that those come first.
    const auto& p = cfg.paises;
    // Example: if no ticked league reaches the minimum, the result is true and prepara_ligas does
    // the refusing. If one does reach it and the main country is not ticked, the result is false.
    const bool liga_de_42 = std::any_of(p.begin(), p.end(), [this](std::int32_t pais) {
        return jogaveis_pais(varredura_, pais) >= minimo_clubes_liga_principal;
    });
    return !liga_de_42 || std::find(p.begin(), p.end(), cfg.pais_principal) != p.end();
}

config_novo_jogo_ tela_opcoes_novo_jogo::config() const {
    config_novo_jogo_ cfg;
    cfg.pasta = sessao_.pasta;
    cfg.personalizado = modo_fantasia_->isChecked();
    cfg.paises = lista_->marcados();
    cfg.pais_principal = pais_principal();
    // 20-team divisions are passed as 2 and 10-team divisions as 4.
    cfg.modo_divisoes = divisoes_20_->isChecked() ? 2 : 4;
    aplica_caixas(caixas_, cfg);
    cfg.continental_1a_temporada = op_.dt1;
    // op_ is copied as it is now, so later edits in a side dialog need a new config().
    cfg.opcoes = op_;
    cfg.num_humanos = num_humanos_->currentData().toInt();
    return cfg;
}

void tela_opcoes_novo_jogo::iniciar() {
    config_novo_jogo_ cfg = config();
    // Custom mode skips the main-country check and the league preparation.
    if (cfg.personalizado) {
        emit pede_personalizado(cfg);
        return;
    }
    if (!pais_principal_marcado(cfg)) {
        mostra_mensagem(this,
                        QStringLiteral("O país principal (%1) não está entre as ligas marcadas. Marque a "
                                       "liga dele na lista ou escolha outro país principal.")
                            .arg(texto_qt(nome_pais(cfg.pais_principal))));
        return;
    }
    std::string erro;
    // Fills sessao_.mundo. On failure its message is shown and the screen stays open.
    if (!prepara_ligas(cfg, varredura_, sessao_.mundo, erro)) {
        mostra_mensagem(this, texto_qt(erro));
        return;
    }
    // Set before the emit, so a close triggered by a handler of ligas_prontas does not also emit
    // voltar.
    saindo_ = true;
    emit ligas_prontas(cfg);
}

tela_estaduais* tela_opcoes_novo_jogo::abre_estaduais() {
    // The dialog edits estaduais_ and op_ through references and is a child of this screen; it
    // deletes itself when closed.
    auto* t = new tela_estaduais(sessao_, varredura_.jogaveis_por_estado, estaduais_, op_, this);
    // open() shows the dialog window-modal and returns at once, so the returned pointer is of a
    // dialog that is still showing.
    t->open();
    return t;
}

tela_opcoes_extras* tela_opcoes_novo_jogo::abre_extras() {
    auto* t = new tela_opcoes_extras(sessao_, op_, this);
    t->open();
    return t;
}

void tela_opcoes_novo_jogo::closeEvent(QCloseEvent* evento) {
    // Closing the window is "<< Voltar ao início".
    if (!saindo_) {
        saindo_ = true;
        emit voltar();
    }
    evento->accept();
}
