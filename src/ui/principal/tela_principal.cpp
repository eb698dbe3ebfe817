/*
 * Main career screen: a toolbar, the club panel on the left, the squad grid in the middle and a
 * scrolling right column. The right column holds the player's details, the next match and the
 * head-to-head record. The constructor builds every widget first, then fills them: aplica_cores
 * styles everything and ends with atualiza_painel_clube, then the grid and next-match texts
 * follow. selecionado_ ties the grid to the action buttons. contrato_renovado_ and venda_feita_
 * keep buttons locked for one player until another is selected. After the window is shown, a
 * delayed one-time step handles the entry events and the computer clubs' proposals. The window
 * only closes once pode_fechar_ is set.
 */
#include "principal/tela_principal.h"

#include "careers/emails.h"
#include "careers/tela_emails.h"
#include "careers/tela_tecnicos.h"
#include "club/painel_clube.h"
#include "club/regras_elenco.h"
#include "club/tela_emprestimo.h"
#include "club/tela_extrato.h"
#include "database/imagens_clube.h"
#include "match/decisoes_qt.h"
#include "match/tema_partida.h"
#include "opcoes/dialogo_cores_time.h"
#include "opcoes/tela_opcoes.h"
#include "principal/dialogo_contrato.h"
#include "principal/dialogo_numero.h"
#include "principal/grade_elenco.h"
#include "principal/icones_principal.h"
#include "principal/painel_jogador.h"
#include "rodada/tela_classificacao.h"
#include "rodada/tela_tabela_copa.h"
#include "season/tela_jogos_clube.h"
#include "season/temporada_nova.h"
#include "setup/sessao.h"
#include "transfers/propostas.h"
#include "transfers/tela_busca.h"
#include "transfers/transferencia.h"
#include "widgets/cor_texto.h"
#include "widgets/rotulo_html.h"
#include "widgets/tamanho_tela.h"
#include "world/arredonda.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/paises.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Uses the same shad wrapping as the player panel, so every text on this screen has one look.
QString shad(const QString& texto) {
    return QStringLiteral("<shad>") + texto + QStringLiteral("</shad>");
}

// Escapes the converted text, so a club or coach name containing < or & stays literal text and
// does not become markup.
QString html(std::string_view utf8) {
    return texto_qt(utf8).toHtmlEscaped();
}

// Gives an empty string for an invalid index, so a missing club leaves a blank name instead of
// reading out of range.
QString nome_clube_html(const Mundo& m, std::int32_t c) {
    return indice_valido(m.times, c) ? html(m.times[static_cast<std::size_t>(c)].nome.utf8()) : QString();
}

// The new label is owned by pai through Qt parenting. Its object name lets tests and lookups find
// it.
rotulo_html* rotulo(const char* nome, QWidget* pai) {
    auto* r = new rotulo_html(pai);
    r->setObjectName(QString::fromLatin1(nome));
    return r;
}

// Text colour of a widget and its children.
void pinta_texto(QWidget* w, const QColor& cor) {
    // Sets both WindowText and Text, so plain labels and text-role widgets take the colour.
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, cor);
    p.setColor(QPalette::Text, cor);
    w->setPalette(p);
}

QString nome_estilo(const QColor& c) {
    // The colour is written as #rrggbb with no alpha, which is the form the style sheets below
    // expect.
    return c.name(QColor::HexRgb);
}

} // namespace

tela_principal::tela_principal(sessao& s, bool primeira_tela, QWidget* pai, bool retomada)
    : tela_fundo(s.recursos, pai), sessao_(s), clube_(s.mundo.estado.clube_atual), primeira_(primeira_tela) {
    setObjectName(QStringLiteral("tela_principal"));
    setWindowTitle(QStringLiteral("Quintavo 2015"));
    entrada_ = entra_tela_principal(sessao_.mundo, primeira_, retomada);

    auto* corpo = new QHBoxLayout;
    corpo->setSpacing(8);
    // The three columns must be built before aplica_cores and atualiza_grade run, because those
    // touch painel_jogo_, detalhes_, proximo_, confrontos_ and total_, which are created only
    // inside the builders.
    corpo->addWidget(monta_painel_clube());
    corpo->addWidget(monta_elenco(), 1);
    // The right-hand column grows with the player's details and the meetings: it scrolls rather than
    // make the screen taller from one coach or one day to the next.
    auto* direita = new QScrollArea(this);
    direita->setObjectName(QStringLiteral("rolagem_direita"));
    direita->setWidget(monta_direita());
    direita->setWidgetResizable(true);
    direita->setFrameShape(QFrame::NoFrame);
    direita->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // This width matches monta_direita, which sizes its content to 300 minus the scroll bar.
    direita->setFixedWidth(300);
    // Both the area and its inner viewport widget are made transparent, so the screen's background
    // picture shows through the column.
    direita->setStyleSheet(QStringLiteral("QScrollArea, QScrollArea > QWidget > QWidget { background: "
                                          "transparent; }"));
    direita->viewport()->setAutoFillBackground(false);
    corpo->addWidget(direita);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(8, 6, 8, 8);
    l->addWidget(monta_barra());
    l->addLayout(corpo, 1);

    aplica_cores();
    atualiza_grade();
    atualiza_proximo_jogo();
    aplica_paleta(*this);
    poe_na_tela(*this, tamanho_tela_principal);
}

tela_principal::~tela_principal() = default;

// ---- toolbar and keys ----

QToolButton* tela_principal::botao(const QString& icone, const QString& dica, const char* nome) {
    // Buttons are appended to barra_ in creation order, which is the index botao_barra uses. Index
    // 0 is options, 1 is calendar, and so on up to 10 for emails.
    auto* b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(nome));
    b->setIcon(QIcon(icone_barra(icone)));
    b->setIconSize(QSize(28, 28));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    barra_.push_back(b);
    return b;
}

QAction* tela_principal::nova_acao(QMenu* menu, const QString& texto, const char* nome, bool ativa) {
    // Each action is also added to the screen itself, so its shortcut fires without the menu open
    // and acao() can find it by object name.
    auto* a = new QAction(texto, this);
    a->setObjectName(QString::fromLatin1(nome));
    a->setEnabled(ativa);
    if (menu) menu->addAction(a);
    addAction(a); // keys work without opening the menu
    return a;
}

QWidget* tela_principal::monta_barra() {
    auto* barra = new QWidget(this);
    barra->setObjectName(QStringLiteral("barra_comandos"));
    auto* l = new QHBoxLayout(barra);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    const Mundo& m = sessao_.mundo;
    const estado_jogo_& e = m.estado;

    // A button with a menu is enabled while one of its entries is.
    auto com_menu = [this, l](QToolButton* b, QMenu* menu) {
        b->setMenu(menu);
        b->setPopupMode(QToolButton::InstantPopup);
        bool alguma = false;
        for (QAction* a : menu->actions())
            alguma = alguma || (a->isEnabled() && a->isVisible());
        b->setEnabled(alguma);
        l->addWidget(b);
    };
    // The icon and tooltip are copied onto the action before setDefaultAction, because the button
    // then takes both from the action. Without the copy, it would lose its picture.
    auto com_acao = [l](QToolButton* b, QAction* a) {
        a->setIcon(b->icon());
        a->setToolTip(b->toolTip());
        b->setDefaultAction(a);
        l->addWidget(b);
    };

    QToolButton* b = botao(QStringLiteral("opcoes"), QStringLiteral("Opções"), "botao_opcoes");
    auto* menu = new QMenu(b);
    menu->setObjectName(QStringLiteral("menu_opcoes"));
    QAction* salvar = nova_acao(menu, QStringLiteral("Salvar jogo"), "acao_salvar", true);
    salvar->setShortcut(Qt::Key_F2);
    connect(salvar, &QAction::triggered, this, &tela_principal::salva_jogo);
    QAction* opcoes = nova_acao(menu, QStringLiteral("Opções"), "acao_opcoes", true);
    opcoes->setShortcut(Qt::Key_F3);
    connect(opcoes, &QAction::triggered, this, &tela_principal::abre_opcoes);
    connect(nova_acao(menu, QStringLiteral("Pedir demissão"), "acao_demissao", true), &QAction::triggered,
            this, &tela_principal::confirma_demissao);
    connect(nova_acao(menu, QStringLiteral("Sair do jogo"), "acao_sair", true), &QAction::triggered, this,
            &tela_principal::sair_do_jogo);
    connect(nova_acao(menu, QStringLiteral("Sobre o jogo"), "acao_sobre", true), &QAction::triggered, this,
            &tela_principal::mostra_sobre);
    com_menu(b, menu);

    b = botao(QStringLiteral("calendario"), QStringLiteral("Calendário de partidas"), "botao_calendario");
    menu = new QMenu(b);
    menu->setObjectName(QStringLiteral("menu_calendario"));
    QAction* jogos = nova_acao(menu, QStringLiteral("Jogos do seu time"), "acao_jogos_time", true);
    jogos->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_J)});
    // The dialog is modal and lives on the stack. The hook runs through a zero-delay timer
    // parented to the dialog, so it runs inside exec's event loop with the dialog up, and it is
    // dropped if the dialog is gone.
    connect(jogos, &QAction::triggered, this, [this] {
        tela_jogos_clube t(sessao_.mundo, clube_, sessao_.recursos, sessao_.pasta, this);
        if (ao_abrir_jogos_) QTimer::singleShot(0, &t, [this, &t] { ao_abrir_jogos_(t); });
        t.exec();
    });
    nova_acao(menu, QStringLiteral("Tabela de jogos"), "acao_tabela_jogos")
        ->setShortcut(Qt::CTRL | Qt::Key_T);
    nova_acao(menu, QStringLiteral("Tabela Sul-Americana"), "acao_tabela_sulamericana");
    QAction* copa = nova_acao(menu, QStringLiteral("Tabela Copa"), "acao_tabela_copa", true);
    copa->setVisible(e.jogar_copa != 0);
    connect(copa, &QAction::triggered, this, [this] {
        tela_tabela_copa t(sessao_.mundo, sessao_.recursos, sessao_.pasta, this);
        // Opens the cup table on the club's own country. The index is skipped when clube_ is not a
        // valid club.
        if (indice_valido(sessao_.mundo.times, clube_))
            t.paises()->setCurrentIndex(
                indice_pais(sessao_.mundo, sessao_.mundo.times[static_cast<std::size_t>(clube_)].pais));
        t.exec();
    });
    nova_acao(menu, QStringLiteral("2ª fase - Competições internacionais"), "acao_segunda_fase")
        ->setVisible(e.jogar_continental1 != 0);
    QAction* amistosos = nova_acao(menu, QStringLiteral("Jogos Amistosos"), "acao_amistosos", true);
    amistosos->setShortcut(Qt::Key_F9);
    connect(amistosos, &QAction::triggered, this, &tela_principal::abre_amistosos);
    com_menu(b, menu);

    b = botao(QStringLiteral("financas"), QStringLiteral("Finanças"), "botao_financas");
    menu = new QMenu(b);
    menu->setObjectName(QStringLiteral("menu_financas"));
    QAction* financas = nova_acao(menu, QStringLiteral("Finanças do Time"), "acao_financas", true);
    financas->setShortcut(Qt::CTRL | Qt::Key_F);
    connect(financas, &QAction::triggered, this, &tela_principal::abre_extrato);
    connect(nova_acao(menu, QStringLiteral("Empréstimo bancário"), "acao_emprestimo_bancario", true),
            &QAction::triggered, this, &tela_principal::abre_emprestimo);
    com_menu(b, menu);

    // Unlike menu buttons, the single-action buttons name their function key in the tooltip.
    b = botao(QStringLiteral("classificacao"), QStringLiteral("Tabela de classificação - F5"),
              "botao_classificacao");
    QAction* tabela =
        nova_acao(nullptr, QStringLiteral("Tabela de classificação"), "acao_classificacao", true);
    tabela->setShortcut(Qt::Key_F5);
    connect(tabela, &QAction::triggered, this, &tela_principal::abre_classificacao);
    com_acao(b, tabela);

    b = botao(QStringLiteral("juniores"), QStringLiteral("Academia de Juniores - F6"), "botao_juniores");
    QAction* a = nova_acao(nullptr, QStringLiteral("Academia de Juniores"), "acao_juniores");
    a->setShortcut(Qt::Key_F6);
    com_acao(b, a);
    b = botao(QStringLiteral("estadio"), QStringLiteral("Estádio"), "botao_estadio");
    com_acao(b, nova_acao(nullptr, QStringLiteral("Estádio"), "acao_estadio"));
    b = botao(QStringLiteral("times"), QStringLiteral("Ver todos os times - F8"), "botao_times");
    a = nova_acao(nullptr, QStringLiteral("Ver todos os times"), "acao_times", true);
    a->setShortcut(Qt::Key_F8);
    // A lambda is used so abre_clubes is called with no club here, while the next-match link
    // passes the opponent.
    connect(a, &QAction::triggered, this, [this] { abre_clubes(); });
    com_acao(b, a);
    b = botao(QStringLiteral("procurar"), QStringLiteral("Procurar jogador - F7"), "botao_procurar");
    a = nova_acao(nullptr, QStringLiteral("Procurar jogador"), "acao_procurar", true);
    a->setShortcut(Qt::Key_F7);
    connect(a, &QAction::triggered, this, &tela_principal::abre_busca);
    com_acao(b, a);

    b = botao(QStringLiteral("tecnicos"), QStringLiteral("Informações do técnicos"), "botao_tecnicos");
    menu = new QMenu(b);
    menu->setObjectName(QStringLiteral("menu_tecnicos"));
    connect(nova_acao(menu, QStringLiteral("Ranking de Técnicos"), "acao_ranking_tecnicos", true),
            &QAction::triggered, this, [this] {
                tela_ranking_tecnicos t(sessao_.mundo, sessao_.recursos, sessao_.pasta, this);
                t.exec();
            });
    connect(nova_acao(menu, QStringLiteral("Adicionar/Remover ténicos"), "acao_adicionar_tecnicos", true),
            &QAction::triggered, this, [this] {
                tela_tecnicos t(sessao_.mundo, sessao_.recursos, this);
                // Unlike the games hook, this one runs before exec, on the dialog before it is
                // shown.
                if (ao_abrir_tecnicos_) ao_abrir_tecnicos_(t);
                t.exec();
            });
    nova_acao(menu, QStringLiteral("Últimas contratações de técnicos"), "acao_contratacoes_tecnicos");
    com_menu(b, menu);

    b = botao(QStringLiteral("campeoes"), QStringLiteral("Campeões e estatísticas"), "botao_campeoes");
    menu = new QMenu(b);
    menu->setObjectName(QStringLiteral("menu_campeoes"));
    nova_acao(menu, QStringLiteral("Campeões"), "acao_campeoes")->setShortcut(Qt::Key_F10);
    nova_acao(menu, QStringLiteral("Artilheiros"), "acao_artilheiros")->setShortcut(Qt::Key_F11);
    nova_acao(menu, QStringLiteral("Ranking de clubes"), "acao_ranking_clubes");
    nova_acao(menu, QStringLiteral("Transferências de Jogadores"), "acao_transferencias");
    nova_acao(menu, QStringLiteral("Histórico completo de confrontos"), "acao_historico_confrontos");
    nova_acao(menu, QStringLiteral("Time da Rodada"), "acao_time_rodada");
    nova_acao(menu, QStringLiteral("Bola de Ouro"), "acao_bola_ouro");
    nova_acao(menu, QStringLiteral("Time do Ano"), "acao_time_ano");
    com_menu(b, menu);

    b = botao(QStringLiteral("emails"), QStringLiteral("Caixa de emails"), "botao_emails");
    QAction* emails = nova_acao(nullptr, QStringLiteral("Caixa de emails"), "acao_emails", true);
    connect(emails, &QAction::triggered, this, &tela_principal::abre_emails);
    com_acao(b, emails);

    // The stretch keeps every button packed to the left.
    l->addStretch(1);
    return barra;
}

QToolButton* tela_principal::botao_barra(int i) const {
    // Negative or too-large indexes give nullptr instead of reading outside barra_.
    return i >= 0 && static_cast<std::size_t>(i) < barra_.size() ? barra_[static_cast<std::size_t>(i)]
                                                                 : nullptr;
}

QAction* tela_principal::acao(const QString& nome) const {
    // The screen's own actions are searched first, then those of the player context menu if it has
    // been built.
    for (QAction* a : actions())
        if (a->objectName() == nome) return a;
    if (menu_jogador_)
        for (QAction* a : menu_jogador_->actions())
            if (a->objectName() == nome) return a;
    return nullptr;
}

// ---- club panel ----

QWidget* tela_principal::monta_painel_clube() {
    painel_clube_ = new QWidget(this);
    painel_clube_->setObjectName(QStringLiteral("painel_clube"));
    painel_clube_->setAttribute(Qt::WA_StyledBackground);
    painel_clube_->setFixedWidth(230);
    auto* l = new QVBoxLayout(painel_clube_);
    l->setContentsMargins(8, 8, 8, 8);
    l->setSpacing(5);

    nome_ = new QLabel(painel_clube_);
    nome_->setObjectName(QStringLiteral("nome_clube"));
    nome_->setAlignment(Qt::AlignCenter);
    nome_->setWordWrap(true);
    nome_->setMinimumHeight(40);
    l->addWidget(nome_);

    auto* escudo = new QLabel(painel_clube_);
    escudo->setObjectName(QStringLiteral("escudo_clube"));
    escudo->setAlignment(Qt::AlignCenter);
    // The crest is drawn once at 72 px. atualiza_painel_clube does not redraw it.
    escudo->setPixmap(escudo_partida(sessao_.mundo, clube_, sessao_.pasta, 72));
    l->addWidget(escudo);

    tecnico_ = rotulo("tecnico", painel_clube_);
    l->addWidget(tecnico_);

    auto* barras = new QGridLayout;
    barras->setSpacing(4);
    // Each bar spans 0..100 and prints its raw value. Its label goes in column 0 and the bar in
    // column 1 of the given row.
    auto barra = [this, barras](int linha, const QString& texto, const char* nome) {
        auto* r = new QLabel(texto, painel_clube_);
        r->setStyleSheet(QStringLiteral("font-weight: bold; background: transparent;"));
        auto* b = new QProgressBar(painel_clube_);
        b->setObjectName(QString::fromLatin1(nome));
        b->setRange(0, 100);
        b->setFormat(QStringLiteral("%v"));
        b->setFixedHeight(16);
        barras->addWidget(r, linha, 0);
        barras->addWidget(b, linha, 1);
        return b;
    };
    cd_ = barra(0, QStringLiteral("CD:"), "barra_cd");
    ct_ = barra(1, QStringLiteral("CT:"), "barra_ct");
    cd_->setToolTip(QStringLiteral("Confiança da diretoria"));
    ct_->setToolTip(QStringLiteral("Confiança da torcida"));
    l->addLayout(barras);

    auto* linha = new QHBoxLayout;
    moral_ = new QLabel(painel_clube_);
    moral_->setObjectName(QStringLiteral("moral_time"));
    arbitro_ = new QLabel(painel_clube_);
    arbitro_->setObjectName(QStringLiteral("arbitro"));
    // The whistle picture is set once here. atualiza_painel_clube only shows or hides it and sets
    // its tooltip.
    arbitro_->setPixmap(icone_arbitro());
    linha->addWidget(moral_);
    linha->addStretch(1);
    linha->addWidget(arbitro_);
    l->addLayout(linha);

    divisao_ = rotulo("divisao", painel_clube_);
    divisao_->define_quebra_automatica(true);
    data_ = rotulo("data", painel_clube_);
    caixa_ = rotulo("caixa", painel_clube_);
    caixa_->setToolTip(QStringLiteral("Dinheiro em caixa"));
    caixa_->setCursor(Qt::PointingHandCursor);
    // The cash line opens the financial statement, and the news line opens the email box.
    connect(caixa_, &rotulo_html::clicado, this, &tela_principal::abre_extrato);
    l->addWidget(divisao_);
    l->addWidget(data_);
    l->addWidget(caixa_);
    noticias_ = rotulo("noticias", painel_clube_);
    noticias_->setToolTip(QStringLiteral("Caixa de emails"));
    noticias_->setCursor(Qt::PointingHandCursor);
    connect(noticias_, &rotulo_html::clicado, this, &tela_principal::abre_emails);
    l->addWidget(noticias_);

    cores_ = new QToolButton(painel_clube_);
    cores_->setObjectName(QStringLiteral("cores_time"));
    cores_->setText(QStringLiteral("Cores do time"));
    cores_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cores_->setAutoRaise(true);
    cores_->setCursor(Qt::PointingHandCursor);
    connect(cores_, &QToolButton::clicked, this, &tela_principal::abre_cores);
    l->addWidget(cores_);
    l->addStretch(1);
    return painel_clube_;
}

void tela_principal::atualiza_painel_clube() {
    Mundo& m = sessao_.mundo;
    // Returns with no change for an invalid club.
    if (!indice_valido(m.times, clube_)) return;
    const time_& t = m.times[static_cast<std::size_t>(clube_)];
    nome_->setText(texto_qt(t.nome.utf8()));
    QString tecnico;
    if (indice_valido(m.tecnicos, t.tecnico))
        tecnico = html(m.tecnicos[static_cast<std::size_t>(t.tecnico)].nome.utf8());
    // The "Téc:" label stays even when the club has no valid coach; the name is then empty.
    tecnico_->define_texto(QStringLiteral("<shad><b>Téc:</b><u>") + tecnico + QStringLiteral("</u></shad>"));
    // The confidence values are clamped to the bars' range, so a stored 130 shows as 100 and -5 as
    // 0.
    cd_->setValue(std::clamp(t.cd, 0, 100));
    ct_->setValue(std::clamp(t.ct, 0, 100));
    moral_->setPixmap(
        icone_moral(t.moral_time).scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    moral_->setToolTip(QString::fromUtf8(texto_moral_time(t.moral_time)));
    divisao_->define_texto(shad(html(linha_divisao(m, clube_))));
    const double hoje = data_do_dia(m);
    data_->define_texto(
        shad(html(nome_dia_semana(dia_semana(hoje))) + QStringLiteral(", ") + html(data_curta(hoje))));
    // The cash goes through rnd_fracao with escala_dinheiro, not the plain division of the player
    // panel. It is then clamped to int32 for dinheiro_extenso.
    const auto caixa = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(rnd_fracao(t.caixa, escala_dinheiro), INT32_MIN, INT32_MAX));
    caixa_->define_texto(shad(QStringLiteral("$") + html(dinheiro_extenso(caixa))));
    noticias_->define_texto(texto_qt(texto_noticias(conta_nao_lidos(m, clube_))));
    const std::int32_t arbitro = arbitro_do_jogo(m, clube_);
    // arbitro_do_jogo above 0 means a referee is known. Any other value hides the whistle and
    // clears its tooltip.
    arbitro_->setVisible(arbitro > 0);
    arbitro_->setToolTip(arbitro > 0 ? QStringLiteral("Árbitro: ") + texto_qt(nome_arbitro(arbitro))
                                     : QString());
}

void tela_principal::aplica_cores() {
    const Mundo& m = sessao_.mundo;
    if (!indice_valido(m.times, clube_)) return;
    const time_& t = m.times[static_cast<std::size_t>(clube_)];
    // cor1 is the background and cor2 the text and border colour.
    const QColor fundo = cor_de_registro(t.cor1), texto = cor_de_registro(t.cor2);
    const QString estilo =
        QStringLiteral("background-color: %1; color: %2; border: 2px solid %2; border-radius: 6px;")
            .arg(nome_estilo(fundo), nome_estilo(texto));
    // The style is scoped by object-name selector, so child widgets do not inherit the border and
    // rounded corners.
    painel_clube_->setStyleSheet(QStringLiteral("#painel_clube { %1 }").arg(estilo));
    painel_jogo_->setStyleSheet(QStringLiteral("#painel_jogo { %1 }").arg(estilo));
    nome_->setStyleSheet(
        QStringLiteral("background-color: %1; color: %2; font-size: 15pt; font-weight: bold;")
            .arg(nome_estilo(fundo), nome_estilo(texto)));
    for (QWidget* w :
         {static_cast<QWidget*>(tecnico_), static_cast<QWidget*>(divisao_), static_cast<QWidget*>(data_),
          static_cast<QWidget*>(caixa_), static_cast<QWidget*>(noticias_), static_cast<QWidget*>(proximo_)})
        pinta_texto(w, texto);
    // The texts straight on the screen's dark ground.
    for (QWidget* w : {static_cast<QWidget*>(detalhes_), static_cast<QWidget*>(confrontos_),
                       static_cast<QWidget*>(total_)})
        pinta_texto(w, QColor(Qt::white));
    // The swatch shows cor1 on the left half and cor2 on the right half.
    QPixmap amostra(16, 16);
    amostra.fill(fundo);
    {
        // The painter lives in its own block, so it finishes with the pixmap before the pixmap
        // becomes an icon.
        QPainter g(&amostra);
        g.fillRect(QRect(8, 0, 8, 16), texto);
        g.setPen(Qt::black);
        // With a one-pixel pen, a 15×15 rectangle from the origin outlines exactly the 16×16 edge.
        g.drawRect(QRect(0, 0, 15, 15));
    }
    cores_->setIcon(QIcon(amostra));
    cores_->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(nome_estilo(texto)));
    // Refreshes the panel texts once their new colours are set.
    atualiza_painel_clube();
}

// ---- squad ----

QWidget* tela_principal::monta_elenco() {
    auto* w = new QWidget(this);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    grade_ = new grade_elenco(w);
    grade_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grade_, &grade_ordenavel::linha_escolhida, this, [this](int linha) {
        // atualiza_jogador recomputes selecionado_ from the current row anyway. This assignment
        // only makes the choice visible at once.
        selecionado_ = grade_->jogador_da_linha(linha);
        atualiza_jogador();
    });
    connect(grade_, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        // A right click below the last row (rowAt gives -1) opens nothing. The row is selected
        // first, so the menu acts on the clicked player.
        const int linha = grade_->rowAt(p.y());
        if (linha < 0) return;
        grade_->selectRow(linha);
        menu_jogador()->popup(grade_->viewport()->mapToGlobal(p));
    });
    l->addWidget(grade_, 1);
    total_ = rotulo("total_jogadores", w);
    l->addWidget(total_);

    auto* botoes = new QHBoxLayout;
    auto novo = [w, botoes](const QString& texto, const char* nome) {
        auto* b = new QPushButton(texto, w);
        b->setObjectName(QString::fromLatin1(nome));
        botoes->addWidget(b);
        return b;
    };
    vender_ = novo(QStringLiteral("vender"), "vender");
    connect(vender_, &QPushButton::clicked, this, &tela_principal::abre_venda);
    contrato_ = novo(QStringLiteral("contrato"), "contrato");
    connect(contrato_, &QPushButton::clicked, this, &tela_principal::abre_contrato);
    aposentar_ = novo(QStringLiteral("aposentar"), "aposentar");
    connect(aposentar_, &QPushButton::clicked, this, &tela_principal::abre_aposentadoria);
    retirar_ = novo(QStringLiteral("Retirar da lista de venda"), "retirar_lista");
    connect(retirar_, &QPushButton::clicked, this, &tela_principal::retira_da_lista);
    // The stretch pushes Escalar Time to the right end, apart from the player actions.
    botoes->addStretch(1);
    escalar_ = novo(QStringLiteral("Escalar Time"), "escalar_time");
    escalar_->setDefault(true);
    escalar_->setMinimumWidth(140);
    escalar_->setStyleSheet(QStringLiteral("font-weight: bold;"));
    connect(escalar_, &QPushButton::clicked, this, &tela_principal::escalar_time);
    l->addLayout(botoes);
    return w;
}

void tela_principal::atualiza_grade() {
    Mundo& m = sessao_.mundo;
    // Keeps the chosen player across the refill. If he is still in the squad he is selected again;
    // otherwise the first row is, and an empty squad selects nothing.
    const std::int32_t antes = selecionado_;
    grade_->preenche(m, clube_);
    total_->define_texto(shad(QStringLiteral("%1 jogadores").arg(grade_->modelo()->rowCount())));
    selecionado_ = -1;
    if (grade_->linha_do_jogador(antes) >= 0)
        grade_->seleciona_jogador(antes);
    else if (grade_->modelo()->rowCount() > 0)
        grade_->selectRow(0);
    atualiza_jogador();
}

void tela_principal::seleciona(std::int32_t jogador) {
    grade_->seleciona_jogador(jogador);
}

void tela_principal::atualiza_jogador() {
    const Mundo& m = sessao_.mundo;
    const std::int32_t linha = grade_->linha_atual();
    // With no current row, selecionado_ becomes -1, and the player panel text comes back empty.
    selecionado_ = linha >= 0 ? grade_->jogador_da_linha(linha) : -1;
    detalhes_->define_texto(texto_painel_jogador(m, selecionado_));
    const regras_jogador_ r = regras_do_jogador(m, selecionado_);
    // The permitido property keeps the bare rule, even when a lock below disables the button.
    vender_->setProperty("permitido", r.vender);
    contrato_->setProperty("permitido", r.contrato);
    aposentar_->setProperty("permitido", r.aposentar);
    aposentar_->setEnabled(r.aposentar);
    // The renewal lock lasts only while the same player stays selected. For example, after
    // renewing player 12, contrato_renovado_ is 12, and both contract and sell are disabled.
    // Selecting 15 resets it to -1, so returning to 12 enables them again.
    if (selecionado_ != contrato_renovado_) contrato_renovado_ = -1;
    contrato_->setEnabled(r.contrato && contrato_renovado_ < 0);
    contrato_->setToolTip(QString());
    // The sale lock follows the same rule, and a renewal also blocks selling.
    if (selecionado_ != venda_feita_) venda_feita_ = -1;
    vender_->setEnabled(r.vender && contrato_renovado_ < 0 && venda_feita_ < 0);
    vender_->setToolTip(QString());
    retirar_->setVisible(r.retirar_lista);
    retirar_->setEnabled(r.retirar_lista);
}

// ---- next match and head-to-head ----

QWidget* tela_principal::monta_direita() {
    auto* w = new QWidget(this);
    // Room is kept for the column's scroll bar.
    w->setFixedWidth(300 - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    // The player's details and the meetings sit on darker boxes over the ground.
    auto caixa = [w](const char* nome, rotulo_html* r) {
        auto* f = new QWidget(w);
        f->setObjectName(QString::fromLatin1(nome));
        f->setAttribute(Qt::WA_StyledBackground);
        f->setStyleSheet(QStringLiteral("#%1 { background-color: rgba(0, 0, 0, 110); border: 1px solid "
                                        "rgba(255, 255, 255, 60); border-radius: 6px; }")
                             .arg(QString::fromLatin1(nome)));
        auto* fl = new QVBoxLayout(f);
        fl->setContentsMargins(8, 6, 8, 6);
        r->setParent(f);
        fl->addWidget(r);
        return f;
    };
    detalhes_ = rotulo("painel_jogador", w);
    detalhes_->define_quebra_automatica(true);
    detalhes_->setMinimumHeight(150);
    l->addWidget(caixa("caixa_jogador", detalhes_));

    painel_jogo_ = new QWidget(w);
    painel_jogo_->setObjectName(QStringLiteral("painel_jogo"));
    painel_jogo_->setAttribute(Qt::WA_StyledBackground);
    auto* pj = new QHBoxLayout(painel_jogo_);
    pj->setContentsMargins(6, 6, 6, 6);
    auto* icones = new QVBoxLayout;
    escudo_ = new QLabel(painel_jogo_);
    escudo_->setObjectName(QStringLiteral("escudo_adversario"));
    local_ = new QLabel(painel_jogo_);
    local_->setObjectName(QStringLiteral("icone_local"));
    icones->addWidget(escudo_);
    icones->addWidget(local_, 0, Qt::AlignHCenter);
    pj->addLayout(icones);
    proximo_ = rotulo("proximo_jogo", painel_jogo_);
    proximo_->define_quebra_automatica(true);
    pj->addWidget(proximo_, 1);
    // The next match leads to the opponent's page in the club browser.
    proximo_->setCursor(Qt::PointingHandCursor);
    connect(proximo_, &rotulo_html::clicado, this, [this] {
        // The next match is looked up again at click time, and nothing opens when there is no
        // opponent (adversario below 0).
        const std::int32_t adversario = proximo_jogo(sessao_.mundo, clube_).adversario;
        if (adversario >= 0) abre_clubes(adversario);
    });
    l->addWidget(painel_jogo_);

    confrontos_ = rotulo("confrontos", w);
    confrontos_->define_quebra_automatica(true);
    l->addWidget(caixa("caixa_confrontos", confrontos_));
    l->addStretch(1);
    return w;
}

void tela_principal::atualiza_proximo_jogo() {
    const Mundo& m = sessao_.mundo;
    const proximo_jogo_ p = proximo_jogo(m, clube_);
    // A negative partida means no match is scheduled. Every text and picture of the column is
    // cleared, so nothing stale from the last match stays.
    if (p.partida < 0) {
        proximo_->define_texto(shad(QStringLiteral("Nenhum jogo marcado")));
        confrontos_->define_texto({});
        escudo_->clear();
        local_->clear();
        return;
    }
    QString adversario = nome_clube_html(m, p.adversario);
    // The table position is added only when it is above zero.
    if (p.colocacao_adversario > 0)
        adversario += QStringLiteral(" - %1º colocado").arg(p.colocacao_adversario);
    proximo_->define_texto(shad(adversario) + QStringLiteral("<br>") + shad(html(p.competicao)) +
                           QStringLiteral("<br>") + shad(html(p.local_fase)));
    escudo_->setPixmap(escudo_partida(m, p.adversario, sessao_.pasta, 48));
    local_->setPixmap(icone_local(p.em_casa));
    local_->setToolTip(p.em_casa ? QStringLiteral("Casa") : QStringLiteral("Fora"));

    const historico_confrontos_ h = historico_confrontos(m, clube_, p.adversario);
    QString t = shad(html(titulo_confrontos(h)));
    // Index 0 of each head-to-head array is the user's club and index 1 the opponent, in that row
    // order.
    const std::int32_t clubes[2] = {clube_, p.adversario};
    for (int i = 0; i < 2; ++i)
        t += QStringLiteral("<br>") + shad(QStringLiteral("<b>%1</b>  V: %2  D: %3  GP: %4  GC: %5")
                                               .arg(nome_clube_html(m, clubes[i]))
                                               .arg(h.vitorias[i])
                                               .arg(h.derrotas[i])
                                               .arg(h.gols_pro[i])
                                               .arg(h.gols_contra[i]));
    t += QStringLiteral("<br>");
    if (h.tem_ultimo) {
        const confronto_& u = h.ultimo;
        // The year shown is ano_base_temporada plus the stored season number.
        t += shad(QStringLiteral("<b>Último jogo</b>")) + QStringLiteral("<br>") +
             shad(QStringLiteral("%1 - %2 %3 x %4 %5")
                      .arg(ano_base_temporada + u.temporada)
                      .arg(nome_clube_html(m, u.mandante))
                      .arg(u.gols_mandante)
                      .arg(u.gols_visitante)
                      .arg(nome_clube_html(m, u.visitante))) +
             QStringLiteral("<br>") +
             // The full history of meetings comes with the statistics screens: the link is shown greyed.
             shad(QStringLiteral("<font color=\"#A0A0A0\"><u>(ver todos os confrontos)</u></font>"));
    } else {
        t += shad(QStringLiteral("Este é o primeiro jogo entre estes times"));
    }
    t += QStringLiteral("<br>") + shad(QStringLiteral("<b>Últimas temporadas</b>"));
    for (const auto& [temporada, jogos] : h.temporadas) {
        QStringList placares;
        for (const confronto_& c : jogos)
            placares << (c.mandante == clube_ ? QStringLiteral("%1 x %2 (casa)")
                                              : QStringLiteral("%2 x %1 (fora)"))
                            .arg(c.gols_mandante)
                            .arg(c.gols_visitante);
        t += QStringLiteral("<br>") + shad(QStringLiteral("%1: ").arg(ano_base_temporada + temporada) +
                                           placares.join(QStringLiteral(", ")));
    }
    confrontos_->define_texto(t);
}

void tela_principal::eventos_depois_de_mostrar() {
    // Runs once per screen. Extra timers queued by repeated shows return here.
    if (eventos_feitos_) return;
    eventos_feitos_ = true;
    const std::int32_t morto = eventos_apos_entrada(sessao_.mundo, primeira_);
    // The computer clubs' offer for a player and request to borrow the one offered for loan.
    const propostas_do_dia_ p = propostas_do_dia(sessao_.mundo, decisoes_mercado(), primeira_);
    // A sale or a loan changes the squad and the cash, so the grid and the club panel are
    // refilled.
    if (p.vendido || p.emprestado) {
        atualiza_grade();
        atualiza_painel_clube();
    }
    // A negative result means no death to report.
    if (morto < 0) return;
    atualiza_grade();
    atualiza_painel_clube();
    auto* caixa = new QMessageBox(QMessageBox::Information, QString::fromUtf8(titulo_falecimento),
                                  QString::fromUtf8(texto_falecimento), QMessageBox::Ok, this);
    caixa->setObjectName(QStringLiteral("falecimento"));
    caixa->setInformativeText(QString::fromUtf8(texto_falecimento_pontos));
    // The box is opened without blocking and deletes itself when closed.
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    falecimento_ = caixa;
    caixa->open();
}

void tela_principal::showEvent(QShowEvent* e) {
    tela_fundo::showEvent(e);
    // The delay lets the screen paint before the events and their dialogs run. The flag is set
    // only inside the handler.
    if (!eventos_feitos_) QTimer::singleShot(500, this, &tela_principal::eventos_depois_de_mostrar);
}

void tela_principal::closeEvent(QCloseEvent* e) {
    // Window close requests are ignored until pode_fechar_ is set.
    if (pode_fechar_)
        e->accept();
    else
        e->ignore();
}

void tela_principal::keyPressEvent(QKeyEvent* e) {
    // Alt+F4 is swallowed here. Every other key goes on to the base screen.
    if (e->key() == Qt::Key_F4 && (e->modifiers() & Qt::AltModifier)) {
        e->accept();
        return;
    }
    tela_fundo::keyPressEvent(e);
}

// "Pedir demissão": asked once more before the coach leaves his club.
void tela_principal::confirma_demissao() {
    // The box starts with no standard buttons so that Sim and Não can be added with names. Não is
    // the default, so Enter declines.
    auto* caixa = new QMessageBox(QMessageBox::Question, QStringLiteral("Confirmação"),
                                  QStringLiteral("Deseja mesmo se demitir do time atual?"),
                                  QMessageBox::NoButton, this);
    caixa->setObjectName(QStringLiteral("confirma_demissao"));
    QPushButton* sim = caixa->addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    sim->setObjectName(QStringLiteral("sim"));
    QPushButton* nao = caixa->addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    nao->setObjectName(QStringLiteral("nao"));
    caixa->setDefaultButton(nao);
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    connect(caixa, &QMessageBox::buttonClicked, this, [this, sim](QAbstractButton* b) {
        // The resignation is deferred to a zero-delay timer, so it runs after the box has finished
        // handling the click and closed itself.
        if (b == sim) QTimer::singleShot(0, this, &tela_principal::pedir_demissao);
    });
    caixa->open();
}
