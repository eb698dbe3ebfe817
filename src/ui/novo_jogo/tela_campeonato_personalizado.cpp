/*
 * Lists every country that has clubs in the given scan, with its playable-club count, and recounts
 * on every tick change through atualiza_somas. That recount sets the summary labels, enables
 * "Continuar >>" and shows or hides the 1000-club warning. continuar builds a config from cfg_
 * plus the ticks and runs prepara_ligas on the session's world. On success it emits ligas_prontas;
 * on failure it shows the error and stays. saindo_ makes voltar come at most once from a close
 * after a button has already left the screen.
 */
#include "novo_jogo/tela_campeonato_personalizado.h"

#include "novo_jogo/lista_paises.h"
#include "setup/opcoes_novo_jogo.h"
#include "setup/sessao.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

tela_campeonato_personalizado::tela_campeonato_personalizado(sessao& s, const lista_clubes_& varredura,
                                                             config_novo_jogo_ cfg, QWidget* pai)
    : tela_fundo(s.recursos, pai), sessao_(s), varredura_(varredura), cfg_(std::move(cfg)) {
    setObjectName(QStringLiteral("tela_campeonato_personalizado"));
    setWindowTitle(QStringLiteral("Campeonato personalizado"));

    auto* titulo = new QLabel(QStringLiteral("Campeonato personalizado"), this);
    titulo->setObjectName(QStringLiteral("titulo"));
    auto* instrucao =
        new QLabel(QStringLiteral("Selecione os países que vão participar do campeonato:"), this);
    instrucao->setObjectName(QStringLiteral("subtitulo"));

    lista_ = new lista_paises(sessao_.recursos, this);
    lista_->setObjectName(QStringLiteral("lista_paises"));
    std::vector<std::pair<std::int32_t, int>> linhas;
    // Rows follow the order from paises_com_clubes, each paired with its jogaveis_pais count for
    // the "Times" column.
    for (std::int32_t p : paises_com_clubes(varredura_))
        linhas.emplace_back(p, jogaveis_pais(varredura_, p));
    // define_paises emits marcacao_mudou here, before the connect below exists, so atualiza_somas
    // does not run yet. That matters because the labels it writes are created further down, and
    // the constructor calls it explicitly at the end.
    lista_->define_paises(linhas);

    auto* resumo = new QGroupBox(QStringLiteral("Campeonato"), this);
    auto* lr = new QVBoxLayout(resumo);
    paises_com_times_ = new QLabel(resumo);
    paises_com_times_->setObjectName(QStringLiteral("paises_com_times"));
    // Counts the listed rows once; ticking does not change it.
    paises_com_times_->setText(QStringLiteral("Países com times: %1").arg(linhas.size()));
    paises_selecionados_ = new QLabel(resumo);
    paises_selecionados_->setObjectName(QStringLiteral("paises_selecionados"));
    times_selecionados_ = new QLabel(resumo);
    times_selecionados_->setObjectName(QStringLiteral("times_selecionados"));
    aviso_limite_ =
        new QLabel(QStringLiteral("(o limite para este campeonato é de 1000 clubes, alguns clubes "
                                  "selecionados não serão incluídos)"),
                   resumo);
    aviso_limite_->setObjectName(QStringLiteral("aviso_limite"));
    aviso_limite_->setWordWrap(true);
    aviso_limite_->setStyleSheet(QStringLiteral("color: #FFB347;"));
    auto* so_liga =
        new QLabel(QStringLiteral("(neste tipo de camp. só é disputado a liga e a copa nacional)"), resumo);
    so_liga->setProperty("nota", true);
    so_liga->setWordWrap(true);

    jogar_copa_ = new QCheckBox(QStringLiteral("Jogar Copa de clubes"), resumo);
    jogar_copa_->setObjectName(QStringLiteral("jogar_copa"));
    // The national cup comes with a later version: shown, greyed out, unticked.
    jogar_copa_->setEnabled(competicao_disponivel(caixa_competicao::copa));
    jogar_copa_->setChecked(false);
    // The tooltip is set only when competicao_disponivel leaves the box disabled.
    if (!jogar_copa_->isEnabled()) jogar_copa_->setToolTip(QStringLiteral("Disponível em breve"));

    sistema_ = new QComboBox(resumo);
    sistema_->setObjectName(QStringLiteral("sistema_disputa"));
    sistema_->addItem(QStringLiteral("4 divisões com 10 times cada"), 4);
    sistema_->addItem(QStringLiteral("2 divisões com 20 times cada"), 2);
    // A custom world always plays four divisions of ten.
    sistema_->setEnabled(false);
    auto* linha_sistema = new QHBoxLayout;
    linha_sistema->addWidget(new QLabel(QStringLiteral("Sistema de disputa:"), resumo));
    linha_sistema->addWidget(sistema_, 1);

    lr->addWidget(paises_com_times_);
    lr->addWidget(paises_selecionados_);
    lr->addWidget(times_selecionados_);
    lr->addWidget(aviso_limite_);
    lr->addSpacing(10);
    lr->addWidget(so_liga);
    lr->addWidget(jogar_copa_);
    lr->addLayout(linha_sistema);
    lr->addStretch();

    voltar_ = new QPushButton(QStringLiteral("<< Voltar"), this);
    voltar_->setObjectName(QStringLiteral("voltar"));
    continuar_ = new QPushButton(QStringLiteral("Continuar >>"), this);
    continuar_->setObjectName(QStringLiteral("continuar"));
    connect(voltar_, &QPushButton::clicked, this, [this] {
        // Set before emitting, so a close event that follows does not emit voltar a second time.
        saindo_ = true;
        emit voltar();
    });
    connect(continuar_, &QPushButton::clicked, this, &tela_campeonato_personalizado::continuar);
    connect(lista_, &lista_paises::marcacao_mudou, this, &tela_campeonato_personalizado::atualiza_somas);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(lista_, 3);
    corpo->addWidget(resumo, 2);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(voltar_);
    botoes->addStretch();
    botoes->addWidget(continuar_);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(18, 12, 18, 14);
    l->addWidget(titulo);
    l->addWidget(instrucao);
    l->addLayout(corpo, 1);
    l->addLayout(botoes);
    aplica_paleta(*this);
    // First count, run once every label exists. No country is ticked yet.
    atualiza_somas();
    resize(820, 600);
}

void tela_campeonato_personalizado::atualiza_somas() {
    // soma_personalizado totals the ticked countries. pode_continuar_personalizado and
    // passa_limite_personalizado then decide the button and the warning from those totals.
    const soma_personalizado_ s = soma_personalizado(varredura_, lista_->marcados());
    paises_selecionados_->setText(QStringLiteral("Países selecionados: %1").arg(s.paises));
    times_selecionados_->setText(QStringLiteral("Times selecionados: %1").arg(s.clubes));
    continuar_->setEnabled(pode_continuar_personalizado(s));
    aviso_limite_->setVisible(passa_limite_personalizado(s));
}

config_novo_jogo_ tela_campeonato_personalizado::config() const {
    // Starts from the options-screen config and overrides it: custom flag, ticked countries in
    // list order, the pais_personalizado main country, four divisions and the cup box. State,
    // continental and international competitions are all switched off.
    config_novo_jogo_ cfg = cfg_;
    cfg.personalizado = true;
    cfg.paises = lista_->marcados();
    cfg.pais_principal = pais_personalizado;
    cfg.modo_divisoes = 4;
    cfg.jogar_copa = jogar_copa_->isChecked();
    cfg.jogar_estaduais = cfg.jogar_continental1 = cfg.jogar_continental2 = false;
    cfg.jogar_copa_mundo = cfg.jogar_eurocopa = cfg.jogar_copa_america = false;
    cfg.grupos_copa_mundo = false;
    return cfg;
}

void tela_campeonato_personalizado::continuar() {
    // continuar is public, so a call while the button is disabled does nothing.
    if (!continuar_->isEnabled()) return;
    const config_novo_jogo_ cfg = config();
    std::string erro;
    // On failure the message is shown and saindo_ stays false, so a later close still emits
    // voltar.
    if (!prepara_ligas(cfg, varredura_, sessao_.mundo, erro)) {
        mostra_mensagem(this, texto_qt(erro));
        return;
    }
    saindo_ = true;
    emit ligas_prontas(cfg);
}

void tela_campeonato_personalizado::closeEvent(QCloseEvent* evento) {
    // Closing the window acts like "<< Voltar" unless a button has already left the screen. The
    // event is accepted either way.
    if (!saindo_) {
        saindo_ = true;
        emit voltar();
    }
    evento->accept();
}
