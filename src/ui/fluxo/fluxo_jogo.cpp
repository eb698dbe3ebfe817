#include "fluxo/fluxo_jogo.h"

#include "careers/demissoes.h"
#include "club/vez_tecnico.h"
#include "escalacao/tela_escalacao.h"
#include "jogos_salvos/tela_carregar.h"
#include "match/decisoes_qt.h"
#include "match/em_campo.h"
#include "match/observador_som.h"
#include "match/tecnico_computador.h"
#include "novo_jogo/janela_inicializacao.h"
#include "novo_jogo/tela_campeonato_personalizado.h"
#include "novo_jogo/tela_escolha_time.h"
#include "novo_jogo/tela_opcoes_novo_jogo.h"
#include "novo_jogo/tema_novo_jogo.h"
#include "principal/tela_principal.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "season/amistosos.h"
#include "season/fim_temporada.h"
#include "season/tela_fim_temporada.h"
#include "setup/restaura_base.h"
#include "setup/sessao.h"
#include "setup/tela_inicial.h"
#include "persistence/opcoes.h"
#include "widgets/tamanho_tela.h"
#include "world/indice.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

int abre_tela_escalacao(sessao& s, std::int32_t clube, QWidget* pai) {
    tela_escalacao t(s, clube, pai);
    return t.exec();
}

bool tem_escalacao_do_dia(const Mundo& m, std::int32_t clube) {
    if (!clube_humano(m, clube)) return false;
    const escalacao_* e = escalacao_em(m, m.times[static_cast<std::size_t>(clube)].escalacao);
    return e && clube_da_escalacao(m, *e) == clube;
}

void prepara_dia_com_humanos(Mundo& m) {
    const std::vector<std::int32_t> clubes = clubes_do_dia(m);
    for (std::int32_t c : clubes)
        if (clube_humano(m, c) && !tem_escalacao_do_dia(m, c)) monta_escalacao(m, c);
    prepara_dia(m, clubes);
}

fluxo_jogo::fluxo_jogo(sessao& s, QWidget* inicio, QObject* pai)
    : QObject(pai), sessao_(s), inicio_(inicio), abre_escalacao_(&abre_tela_escalacao) {
    if (auto* t = qobject_cast<tela_inicial*>(inicio)) {
        connect(t, &tela_inicial::novo_jogo_pedido, this, &fluxo_jogo::novo_jogo);
        connect(t, &tela_inicial::carregar_jogo_pedido, this, &fluxo_jogo::carrega_jogo);
    }
}

fluxo_jogo::~fluxo_jogo() {
    Mundo& m = sessao_.mundo;
    if (m.decisor == decisoes_.get()) m.decisor = nullptr;
    if (m.observador == observador_.get()) m.observador = nullptr;
    delete pergunta_;
    delete aviso_vez_;
    delete tela_vez_;
    delete temporada_;
    delete carga_;
    delete resultados_;
    delete rodada_;
    delete principal_;
    delete construcao_;
    delete escolha_;
    delete personalizado_;
    delete tela_opcoes_;
}

tela_opcoes_novo_jogo* fluxo_jogo::tela_opcoes() const {
    return tela_opcoes_;
}

tela_campeonato_personalizado* fluxo_jogo::tela_personalizado() const {
    return personalizado_;
}

tela_escolha_time* fluxo_jogo::tela_escolha() const {
    return escolha_;
}

janela_inicializacao* fluxo_jogo::janela_construcao() const {
    return construcao_;
}

tela_principal* fluxo_jogo::tela() const {
    return principal_;
}

tela_rodada* fluxo_jogo::tela_jogo() const {
    return rodada_;
}

tela_resultados* fluxo_jogo::tela_fim() const {
    return resultados_;
}

tela_fim_temporada* fluxo_jogo::tela_temporada() const {
    return temporada_;
}

tela_carregar* fluxo_jogo::tela_carga() const {
    return carga_;
}

// ---- leaving ----

void fluxo_jogo::guarda(QWidget* tela) {
    if (tela) tela->installEventFilter(this);
}

bool fluxo_jogo::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() != QEvent::Close || !alvo->isWidgetType()) return QObject::eventFilter(alvo, evento);
    auto* tela = static_cast<QWidget*>(alvo);
    if (saindo_) {
        evento->accept();
        return true;
    }
    evento->ignore();
    if (mundo_construido_)
        pede_saida(tela);
    else if (!construcao_)
        // Nothing is lost before the world is built: closing a new-game screen goes back to the start.
        encerra_jogo();
    return true;
}

void fluxo_jogo::pede_saida(QWidget* tela) {
    if (pergunta_) {
        pergunta_->raise();
        pergunta_->activateWindow();
        return;
    }
    // The live clock stands still while the question is open.
    const bool parou = rodada_ && rodada_->timer()->isActive();
    if (parou) rodada_->timer()->stop();
    auto* caixa = new QMessageBox(QMessageBox::Question, QStringLiteral("Sair do jogo"),
                                  QStringLiteral("Deseja sair do jogo?"), QMessageBox::NoButton, tela);
    caixa->setObjectName(QStringLiteral("pergunta_sair"));
    QPushButton* sim = caixa->addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
    sim->setObjectName(QStringLiteral("sim"));
    QPushButton* nao = caixa->addButton(QStringLiteral("Não"), QMessageBox::NoRole);
    nao->setObjectName(QStringLiteral("nao"));
    caixa->setDefaultButton(nao);
    caixa->setEscapeButton(nao);
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    pergunta_ = caixa;
    connect(caixa, &QMessageBox::finished, this, [this, caixa, sim, parou] {
        if (caixa->clickedButton() == sim) {
            sai();
            return;
        }
        if (parou && rodada_ && !rodada_->terminado()) rodada_->timer()->start();
    });
    caixa->open();
}

void fluxo_jogo::sai() {
    saindo_ = true;
    QCoreApplication::quit();
}

// ---- new game ----

void fluxo_jogo::novo_jogo() {
    if (em_jogo_) return;
    em_jogo_ = true;
    mundo_construido_ = false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QLabel* carregando = nullptr;
    if (inicio_) {
        carregando = new QLabel(QStringLiteral("carregando..."), inicio_);
        carregando->setObjectName(QStringLiteral("carregando"));
        carregando->setStyleSheet(
            QStringLiteral("color: white; background: rgba(0, 0, 0, 140); padding: 2px 8px;"
                           "font-weight: bold;"));
        carregando->adjustSize();
        carregando->move(inicio_->width() - carregando->width() - 24,
                         inicio_->height() - carregando->height() - 10);
        carregando->show();
        carregando->repaint();
    }
    tela_opcoes_ = new tela_opcoes_novo_jogo(sessao_);
    connect(tela_opcoes_, &tela_opcoes_novo_jogo::voltar, this, &fluxo_jogo::encerra_jogo);
    connect(tela_opcoes_, &tela_opcoes_novo_jogo::ligas_prontas, this, &fluxo_jogo::abre_escolha);
    connect(tela_opcoes_, &tela_opcoes_novo_jogo::pede_personalizado, this, &fluxo_jogo::abre_personalizado);
    guarda(tela_opcoes_);
    tela_opcoes_->show();
    // Damaged database files left out by the options screen's scan, or no country at all.
    avisa_base(sessao_, tela_opcoes_->varredura(), tela_opcoes_);
    delete carregando;
    QApplication::restoreOverrideCursor();
    if (inicio_) inicio_->hide();
}

void fluxo_jogo::abre_personalizado(const config_novo_jogo_& cfg) {
    if (!tela_opcoes_) return;
    personalizado_ = new tela_campeonato_personalizado(sessao_, tela_opcoes_->varredura(), cfg);
    // "<< Voltar" closes this screen and the options screen.
    connect(personalizado_, &tela_campeonato_personalizado::voltar, this, &fluxo_jogo::encerra_jogo);
    connect(personalizado_, &tela_campeonato_personalizado::ligas_prontas, this, &fluxo_jogo::abre_escolha);
    guarda(personalizado_);
    personalizado_->show();
    tela_opcoes_->hide();
}

void fluxo_jogo::abre_escolha(const config_novo_jogo_& cfg) {
    escolha_ = new tela_escolha_time(sessao_, cfg);
    connect(escolha_, &tela_escolha_time::escolhas_feitas, this, &fluxo_jogo::constroi);
    guarda(escolha_);
    escolha_->show();
    if (personalizado_) personalizado_->hide();
    if (tela_opcoes_) tela_opcoes_->hide();
}

void fluxo_jogo::constroi(const config_novo_jogo_& cfg) {
    construcao_ =
        new janela_inicializacao(sessao_, cfg, tela_opcoes_ ? &tela_opcoes_->varredura() : nullptr, escolha_);
    connect(construcao_, &janela_inicializacao::construido, this, &fluxo_jogo::construido);
    connect(construcao_, &janela_inicializacao::falhou, this, &fluxo_jogo::falhou);
    guarda(construcao_);
    construcao_->inicia();
}

// The world is built: the coaches may book pre-season friendlies, then the first coach whose club plays
// sees his main screen (the first screen skips the daily events).
void fluxo_jogo::construido() {
    fecha_telas_novo_jogo();
    {
        decisoes_qt d(sessao_.recursos, sessao_.pasta);
        d.define_ao_abrir(ao_abrir_perguntas_);
        amistosos_novo_jogo(sessao_.mundo, d);
    }
    comeca_dias(true);
}

void fluxo_jogo::falhou(const QString& mensagem) {
    if (construcao_) construcao_->hide();
    // Nothing was built: the message, then back to the start screen.
    QMessageBox* caixa = mostra_mensagem(escolha_, mensagem);
    caixa->setIcon(QMessageBox::Warning);
    connect(caixa, &QMessageBox::finished, this, &fluxo_jogo::encerra_jogo);
}

void fluxo_jogo::fecha(QWidget* tela) {
    if (!tela) return;
    tela->removeEventFilter(this);
    tela->hide();
    tela->deleteLater();
}

void fluxo_jogo::fecha_telas_novo_jogo() {
    fecha(construcao_);
    fecha(escolha_);
    fecha(personalizado_);
    fecha(tela_opcoes_);
    construcao_ = nullptr;
    escolha_ = nullptr;
    personalizado_ = nullptr;
    tela_opcoes_ = nullptr;
}

void fluxo_jogo::encerra_jogo() {
    if (!em_jogo_) return;
    em_jogo_ = false;
    mundo_construido_ = false;
    clube_retomada_ = -1;
    fecha_telas_novo_jogo();
    fecha_dia();
    fecha_principal();
    fecha(temporada_);
    temporada_ = nullptr;
    vez_ = 0;
    if (inicio_) inicio_->show();
    emit jogo_encerrado();
}

// ---- loading ----

void fluxo_jogo::carrega_jogo() {
    if (em_jogo_ || carga_) return;
    carga_ = new tela_carregar(sessao_, inicio_);
    carga_->setWindowModality(Qt::ApplicationModal);
    carga_->setAttribute(Qt::WA_DeleteOnClose);
    connect(carga_, &QDialog::accepted, this, [this] {
        // The world is the saved game's: its days go on from the coaches' turns, as after a new game.
        if (inicio_) inicio_->hide();
        nova_temporada_ = false;
        // The coaches' turns start again from the first; the screens up to the one of the coach who
        // saved had run their entry steps before the save.
        clube_retomada_ = sessao_.mundo.estado.clube_atual;
        comeca_dias(true);
    });
    carga_->open();
}

// ---- the days ----

void fluxo_jogo::comeca_dias(bool primeira_tela) {
    em_jogo_ = true;
    mundo_construido_ = true;
    comeca_dia(primeira_tela);
}

void fluxo_jogo::comeca_dia(bool primeira_tela) {
    primeira_ = primeira_tela;
    vez_ = proxima_vez(sessao_.mundo, 0);
    if (vez_ == 0) {
        // Nobody at the screen today: the day is prepared and played.
        joga_dia(true);
        return;
    }
    mostra_principal();
}

// The next coach's turn. When coaches share the computer, his hand-over notice comes first, alone on an
// empty screen; his main screen, with its entry steps, events and offers, opens only after his OK.
void fluxo_jogo::mostra_principal() {
    fecha_principal();
    if (sessao_.mundo.estado.num_humanos >= 2) {
        avisa_vez();
        if (aviso_vez_ || principal_) return;
    }
    abre_principal();
}

void fluxo_jogo::abre_principal() {
    if (principal_) return;
    if (tela_vez_) {
        fecha(tela_vez_);
        tela_vez_ = nullptr;
    }
    // Resuming a loaded game: the screens up to the saving coach's draw nothing and skip the daily
    // events; the coaches after him have their turns as in the game that never stopped.
    const bool retomada = clube_retomada_ >= 0;
    principal_ = new tela_principal(sessao_, primeira_ || retomada, nullptr, retomada);
    if (retomada && principal_->clube() == clube_retomada_) {
        clube_retomada_ = -1;
        primeira_ = false;
    }
    ++telas_;
    connect(principal_, &tela_principal::escalar_time, this, &fluxo_jogo::escalar);
    connect(principal_, &tela_principal::sair_do_jogo, this, [this] { pede_saida(principal_); });
    connect(principal_, &tela_principal::pedir_demissao, this, &fluxo_jogo::demissao);
    guarda(principal_);
    // Every coach finds the main screen where the last one left it, and of the same size.
    if (!geometria_principal_.isEmpty()) principal_->setGeometry(geometria_principal_);
    principal_->show();
    emit vez_mudou(vez_, principal_->clube());
    if (!retomada) salva_automatico(); // a resumed screen holds what the file holds
}

// The options' automatic save as the main screen opens: not on the first screens after a new game, a
// new season or a load, but "Início do ano" saves on the first one of a new season.
void fluxo_jogo::salva_automatico() {
    if (!principal_) return;
    if (!primeira_) {
        principal_->salva_automatico(ocasiao_salvamento::tela_principal);
    } else if (nova_temporada_) {
        nova_temporada_ = false;
        principal_->salva_automatico(ocasiao_salvamento::inicio_temporada);
    }
}

void fluxo_jogo::fecha_principal() {
    if (aviso_vez_) {
        aviso_vez_->disconnect(this);
        aviso_vez_->deleteLater();
        aviso_vez_ = nullptr;
    }
    if (tela_vez_) {
        fecha(tela_vez_);
        tela_vez_ = nullptr;
    }
    if (!principal_) return;
    geometria_principal_ = principal_->geometry();
    principal_->permite_fechar();
    fecha(principal_);
    principal_ = nullptr;
}

// When coaches share the computer, each turn starts with a notice naming the coach and his club, on an
// empty screen: the player who takes the seat sees nobody's squad, cash or offers until he says OK.
void fluxo_jogo::avisa_vez() {
    const Mundo& m = sessao_.mundo;
    const std::int32_t clube = m.estado.clube_atual;
    const std::int32_t tecnico = m.estado.tecnico_atual;
    if (!indice_valido(m.times, clube) || !indice_valido(m.tecnicos, tecnico)) return;
    const QString nome_tecnico = texto_qt(m.tecnicos[static_cast<std::size_t>(tecnico)].nome.utf8());
    const QString nome_clube = texto_qt(m.times[static_cast<std::size_t>(clube)].nome.utf8());
    auto* vazia = new tela_fundo(sessao_.recursos);
    vazia->setObjectName(QStringLiteral("tela_vez"));
    vazia->setWindowTitle(QStringLiteral("Quintavo 2015"));
    guarda(vazia);
    if (!geometria_principal_.isEmpty())
        vazia->setGeometry(geometria_principal_);
    else
        poe_na_tela(*vazia, tamanho_tela_principal);
    tela_vez_ = vazia;
    vazia->show();
    auto* caixa = new QMessageBox(QMessageBox::Information, QStringLiteral("Vez do próximo técnico"),
                                  QStringLiteral("Agora é a vez de <b>%1</b> (%2).")
                                      .arg(nome_tecnico.toHtmlEscaped(), nome_clube.toHtmlEscaped()),
                                  QMessageBox::Ok, vazia);
    caixa->setObjectName(QStringLiteral("aviso_vez"));
    caixa->setTextFormat(Qt::RichText);
    caixa->setInformativeText(QStringLiteral("Passe o computador ao técnico e clique em OK."));
    caixa->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    aviso_vez_ = caixa;
    connect(caixa, &QMessageBox::finished, this, [this, caixa] {
        if (aviso_vez_ != caixa) return;
        aviso_vez_ = nullptr;
        abre_principal();
    });
    caixa->open();
    if (ao_avisar_vez_ && aviso_vez_ == caixa) ao_avisar_vez_(*caixa);
}

// "Pedir demissão" confirmed: the firing notice with the resignation wording, then the next coach whose
// club plays today (the list of human clubs has closed up over the coach who left), or the day.
void fluxo_jogo::demissao() {
    if (!principal_ || rodada_) return;
    principal_->eventos_depois_de_mostrar();
    if (!principal_) return;
    Mundo& m = sessao_.mundo;
    decisoes_qt d(sessao_.recursos, sessao_.pasta, principal_);
    if (ao_abrir_dialogo_) d.define_ao_abrir(ao_abrir_dialogo_);
    if (!pede_demissao(m, m.estado.tecnico_atual, d)) return;
    vez_ = proxima_vez(m, std::max(vez_ - 1, 0));
    if (vez_ != 0) {
        mostra_principal();
        return;
    }
    joga_dia(true);
}

void fluxo_jogo::escalar() {
    if (!principal_ || rodada_) return;
    const std::int32_t clube = principal_->clube();
    principal_->eventos_depois_de_mostrar();
    if (!principal_) return;
    principal_->salva_automatico(ocasiao_salvamento::escalar_time);
    if (!principal_ || abre_escalacao_(sessao_, clube, principal_) != QDialog::Accepted) return;
    vez_ = proxima_vez(sessao_.mundo, vez_);
    if (vez_ != 0) {
        mostra_principal();
        return;
    }
    joga_dia(true);
}

// The last coach has confirmed: the daily update and the computer clubs' preparation (both in
// `prepara_dia`), then the day on screen. A day that `avanca_dia` already prepared is not prepared again.
void fluxo_jogo::joga_dia(bool preparar) {
    em_jogo_ = true;
    mundo_construido_ = true;
    vez_ = 0;
    clube_retomada_ = -1;
    fecha_principal();
    Mundo& m = sessao_.mundo;
    decisoes_ = std::make_unique<decisoes_qt>(sessao_.recursos, sessao_.pasta);
    if (ao_abrir_dialogo_) decisoes_->define_ao_abrir(ao_abrir_dialogo_);
    observador_ = std::make_unique<observador_som>(sessao_.sons, m.estado);
    m.decisor = decisoes_.get();
    m.observador = observador_.get();
    if (preparar) prepara_dia_com_humanos(m);
    if (m.estado.opvelocidade == velocidade_instantanea) {
        // "Resultado instantâneo": nobody watches; the day is played as the simulator plays it, the
        // computer answering the match's questions, and the results screen follows. The questions of
        // "Continuar >>" go to the coaches again.
        m.decisor = nullptr;
        joga_dia_rapido(m);
        m.decisor = decisoes_.get();
        mostra_resultados(false);
        return;
    }
    inicia_dia(m);
    grupos_ = grupos_do_dia(m);
    grupo_atual_ = 0;
    proximo_grupo();
}

void fluxo_jogo::proximo_grupo() {
    Mundo& m = sessao_.mundo;
    while (grupo_atual_ < grupos_.size() && !grupos_[grupo_atual_].humano) {
        fluxo_rapido(m, grupos_[grupo_atual_]);
        ++grupo_atual_;
    }
    if (grupo_atual_ >= grupos_.size()) {
        mostra_resultados();
        return;
    }
    if (!rodada_) {
        rodada_ = new tela_rodada(m, sessao_.recursos, sessao_.pasta);
        decisoes_ = std::make_unique<decisoes_qt>(sessao_.recursos, sessao_.pasta, rodada_);
        if (ao_abrir_dialogo_) decisoes_->define_ao_abrir(ao_abrir_dialogo_);
        decisoes_->define_ao_desempate([this] {
            if (rodada_) rodada_->mostra_desempate();
        });
        m.decisor = decisoes_.get();
        connect(rodada_, &tela_rodada::grupo_terminado, this, [this] {
            ++grupo_atual_;
            // Leave the finished group on screen for a moment before the next one or the results.
            QTimer::singleShot(0, this, &fluxo_jogo::proximo_grupo);
        });
        guarda(rodada_);
        rodada_->show();
    }
    // The options keep the step interval in ms; a stored choice 0..6 is turned into its interval.
    const std::int32_t v = m.estado.opvelocidade;
    rodada_->mostra_grupo(grupos_[grupo_atual_], v >= 0 && v <= 6 ? intervalo_passo_ms(v, true) : v);
}

void fluxo_jogo::mostra_resultados(bool encerrar) {
    Mundo& m = sessao_.mundo;
    if (encerrar) encerra_dia(m);
    m.fluxo_rapido = true;
    resultados_ = new tela_resultados(m, sessao_.recursos, sessao_.pasta);
    resultados_->define_sessao(sessao_);
    connect(resultados_, &tela_resultados::continuar, this, &fluxo_jogo::continuar);
    guarda(resultados_);
    resultados_->show();
    fecha(rodada_);
    rodada_ = nullptr;
    emit resultados_prontos();
}

// Everything of the match day goes: its screens and who answered and watched for the screens.
void fluxo_jogo::fecha_dia() {
    Mundo& m = sessao_.mundo;
    if (m.decisor == decisoes_.get()) m.decisor = nullptr;
    if (m.observador == observador_.get()) m.observador = nullptr;
    fecha(rodada_);
    fecha(resultados_);
    rodada_ = nullptr;
    resultados_ = nullptr;
    decisoes_.reset();
    observador_.reset();
    grupos_.clear();
    grupo_atual_ = 0;
}

void fluxo_jogo::continuar(const avanco_dia_& a) {
    fecha_dia();
    switch (a.tela) {
    case proxima_tela::principal:
        // The computer clubs' auctions come before the coaches' turns. Their screen waits for the bids,
        // so they open once "Continuar >>" has finished: the results screen it came from is closing.
        if (a.leiloes > 0) {
            QTimer::singleShot(0, this, [this, a] {
                {
                    decisoes_qt d(sessao_.recursos, sessao_.pasta);
                    if (ao_abrir_dialogo_) d.define_ao_abrir(ao_abrir_dialogo_);
                    leiloes_do_dia(sessao_.mundo, d, a);
                }
                comeca_dia(false);
            });
            break;
        }
        comeca_dia(false);
        break;
    case proxima_tela::rodada:
        joga_dia(false);
        break;
    case proxima_tela::fim_temporada:
        fim_temporada();
        break;
    }
}

// The last playing day is past: the team of the year and the new-season routine turn the world over,
// then the season just ended is shown.
void fluxo_jogo::fim_temporada() {
    Mundo& m = sessao_.mundo;
    ::fim_temporada(m);
    temporada_ = new tela_fim_temporada(m, sessao_.recursos, sessao_.pasta);
    connect(temporada_, &tela_fim_temporada::continuar, this, &fluxo_jogo::inicia_nova_temporada);
    guarda(temporada_);
    temporada_->show();
    emit temporada_encerrada();
}

// "Continuar >>": the coaches' questions of the new season's start, its first day, and the days go on as
// after any day (the first screens skip the daily events).
void fluxo_jogo::inicia_nova_temporada() {
    if (!temporada_) return;
    Mundo& m = sessao_.mundo;
    {
        decisoes_qt d(sessao_.recursos, sessao_.pasta, temporada_);
        d.define_ao_abrir(ao_abrir_perguntas_);
        inicia_temporada(m, d);
    }
    fecha(temporada_);
    temporada_ = nullptr;
    nova_temporada_ = true;
    comeca_dia(true);
}
