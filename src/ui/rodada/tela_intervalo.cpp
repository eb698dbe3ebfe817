/*
 * Runs the paused-match line-up dialog for one side of one match, and computes the statistics
 * shown for a match. The constructor validates the match and side, then builds the pitch over
 * vista_, which holds the line-up in the pitch's place numbering. It then builds the right-hand
 * column with the header, crowd, events, tactics and buttons. Tactics combos write straight into
 * the club record of the shared Mundo. Drops on the pitch reach camisa_solta, which maps places
 * back to line-up entries and calls troca_titulares or substitui. Those change the line-up record,
 * recompute strength, then refresh the labels, pitch and events.
 */
#include "rodada/tela_intervalo.h"

#include "database/imagens_clube.h"
#include "escalacao/campo_escalacao.h"
#include "match/calcula_forca.h"
#include "match/em_campo.h"
#include "match/encerra_grupo.h"
#include "match/partida.h"
#include "match/rodada.h"
#include "match/substituicoes.h"
#include "rodada/linha_evento.h"
#include "widgets/cor_texto.h"
#include "widgets/rotulo_html.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "widgets/tamanho_tela.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Rounds to the nearest integer under the current rounding mode, which by default sends ties to
// even, so 62.5 becomes 62.
std::int32_t arredonda(double v) {
    return static_cast<std::int32_t>(std::nearbyint(v));
}

// A stored value outside the list falls back to the first item, so 5 on a three-item list shows
// item 0. The index is set before any slot is connected, so building the box writes nothing back.
QComboBox* caixa(QWidget* pai, const char* nome, const QStringList& itens, std::int32_t valor) {
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setCurrentIndex(valor >= 0 && valor < itens.size() ? valor : 0);
    return c;
}

} // namespace

// Index 0 of every array is unused; 1 is home and 2 is away. Match 0 or an index past the end
// returns all zeros. Possession becomes a percentage of the two displayed values: 30 and 20 give
// 60 and 40, and two zeros give 50 each. Away is 100 minus home, so the pair always sums to 100.
estatisticas_exibidas estatisticas_do_jogo(const Mundo& m, std::int32_t jogo) {
    estatisticas_exibidas s;
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= m.jogos.size()) return s;
    const jogo_& j = m.jogos[static_cast<std::size_t>(jogo)];
    const std::array<std::int32_t, 3> exibida = posse_exibida(m, j);
    const double posse[3] = {0, static_cast<double>(exibida[1]), static_cast<double>(exibida[2])};
    const double total = posse[1] + posse[2];
    s.posse[1] = total > 0 ? arredonda(posse[1] * 100 / total) : 50;
    s.posse[2] = 100 - s.posse[1];
    for (std::int32_t t : {time_casa, time_fora}) {
        s.finalizacoes[t] = j.finalizacoes[t];
        s.roubadas[t] = j.roubadas[t];
        s.passes_errados[t] = j.passes_errados[t];
        s.faltas[t] = j.faltas[t];
    }
    return s;
}

// An invalid match or side sets numero_jogo_ to -1 and leaves the line-up index at -1. The widgets
// are then built from an empty match record. Later methods check numero_jogo_ before indexing
// m_.jogos.
tela_intervalo::tela_intervalo(Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta,
                               std::int32_t jogo, std::int32_t equipe, const QString& relogio, QWidget* pai)
    : janela_partida(recursos, pai), m_(m), recursos_tela_(recursos), pasta_(std::move(pasta)),
      numero_jogo_(jogo), equipe_(equipe), indice_escalacao_(-1) {
    setObjectName(QStringLiteral("tela_intervalo"));
    const bool valido = jogo >= 1 && static_cast<std::size_t>(jogo) < m.jogos.size() &&
                        (equipe == time_casa || equipe == time_fora);
    if (!valido) numero_jogo_ = -1;
    const jogo_ vazio;
    const jogo_& j = valido ? m.jogos[static_cast<std::size_t>(jogo)] : vazio;
    if (valido) indice_escalacao_ = j.escalacao[equipe];
    const std::int32_t clube = valido ? j.clube[equipe] : -1;
    // At this point vista_ only carries the club. Its places are filled by atualiza_campo at the
    // end of the constructor.
    vista_.clube = clube;
    setWindowTitle(QStringLiteral("Escalação - ") + nome_clube_qt(m, clube));

    // Left: the human side on the line-up screen's pitch, under its name and formation.
    campo_ = new campo_escalacao(m, vista_, this);
    campo_->setObjectName(QStringLiteral("campo"));
    campo_->define_so_ocupados(true);
    // Tooltip for a pitch place. An empty place gets no text. Otherwise it shows the player's
    // figures, plus the improvisation text on a new line when there is one.
    campo_->define_dica([this](std::int32_t lugar) {
        const std::int32_t p = vista_.lugares[static_cast<std::size_t>(lugar)].jogador;
        if (!jogador_existe(m_, p)) return QString();
        QString dica = dica_jogador(m_, p);
        const std::string improviso = dica_improvisado(m_, vista_, lugar);
        if (!improviso.empty()) dica += QLatin1Char('\n') + texto_qt(improviso);
        return dica;
    });
    connect(campo_, &campo_escalacao::camisa_solta, this, &tela_intervalo::camisa_solta);
    // A drop back onto the pitch instead of onto a shirt only shows the notice asking for a drop
    // on another shirt.
    connect(campo_, &campo_escalacao::camisa_no_campo, this,
            [this] { aviso_->setText(QString::fromUtf8(aviso_solte_sobre_camisa)); });
    mostra_camisa(clube);
    auto* nome_lado = new QLabel(nome_clube_qt(m, clube), this);
    nome_lado->setObjectName(QStringLiteral("clube_escalado"));
    nome_lado->setStyleSheet(QStringLiteral("color: #F2F2E6; font-size: 13pt; font-weight: bold;"));
    formacao_ = new QLabel(this);
    formacao_->setObjectName(QStringLiteral("formacao"));
    formacao_->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 13pt; font-weight: bold;"));
    auto* topo_campo = new QHBoxLayout;
    topo_campo->addWidget(nome_lado);
    topo_campo->addStretch(1);
    topo_campo->addWidget(formacao_);
    auto* coluna_campo = new QVBoxLayout;
    coluna_campo->setSpacing(2);
    coluna_campo->addLayout(topo_campo);
    coluna_campo->addWidget(campo_);

    // Right, the header: crests, names, score, clock, coaches.
    auto* cabecalho = new QGridLayout;
    cabecalho->setVerticalSpacing(2);
    for (std::int32_t t : {time_casa, time_fora}) {
        auto* escudo = new QLabel(this);
        escudo->setPixmap(escudo_partida(m, j.clube[t], pasta_, 48));
        auto* nome = new QLabel(nome_clube_qt(m, j.clube[t]), this);
        nome->setObjectName(QStringLiteral("nome_clube"));
        nome->setAlignment(Qt::AlignCenter);
        nome->setWordWrap(true);
        auto* tec = new QLabel(QStringLiteral("Tec: ") + nome_tecnico_do_clube(m, j.clube[t]), this);
        tec->setObjectName(t == time_casa ? QStringLiteral("tecnico_casa") : QStringLiteral("tecnico_fora"));
        tec->setAlignment(Qt::AlignCenter);
        // Home goes to grid column 0 and away to column 2. Column 1 holds the score and clock and
        // has a minimum width.
        const int col = t == time_casa ? 0 : 2;
        cabecalho->addWidget(escudo, 0, col, Qt::AlignCenter);
        cabecalho->addWidget(nome, 1, col);
        cabecalho->addWidget(tec, 2, col);
    }
    placar_ = new QLabel(this);
    placar_->setObjectName(QStringLiteral("placar"));
    placar_->setAlignment(Qt::AlignCenter);
    placar_->setStyleSheet(QStringLiteral("color: white; font-size: 20pt; font-weight: bold;"));
    auto* relogio_r = new QLabel(relogio, this);
    relogio_r->setObjectName(QStringLiteral("relogio"));
    relogio_r->setAlignment(Qt::AlignCenter);
    relogio_r->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 13pt; font-weight: bold;"));
    cabecalho->addWidget(placar_, 0, 1);
    cabecalho->addWidget(relogio_r, 1, 1);
    cabecalho->setColumnStretch(0, 1);
    cabecalho->setColumnStretch(2, 1);
    cabecalho->setColumnMinimumWidth(1, 110);

    // Venue, crowd and income.
    auto* local = new QLabel(QStringLiteral("Estádio: ") + texto_qt(j.local), this);
    local->setObjectName(QStringLiteral("estadio"));
    auto* publico = new QLabel(
        QStringLiteral("Público: %1").arg(QString::fromStdString(agrupa_digitos(j.publico))), this);
    publico->setObjectName(QStringLiteral("pagantes"));
    const std::int32_t tipo = m.estado.tipo_dia;
    // The breakdown of the four crowd sectors is added as a tooltip only for these day types.
    if (tipo < 7 && tipo != 5) {
        const auto setor = [&j](std::size_t s) {
            return QString::fromStdString(agrupa_digitos(j.publico_setor[s]));
        };
        publico->setToolTip(
            QStringLiteral("(G:%1 A:%2 Cd:%3 Cm:%4)").arg(setor(0), setor(1), setor(2), setor(3)));
    }
    auto* renda =
        new QLabel(QStringLiteral("Renda: $%1").arg(QString::fromStdString(agrupa_digitos(j.renda))), this);
    renda->setObjectName(QStringLiteral("renda"));
    auto* info = new QHBoxLayout;
    info->addWidget(publico);
    info->addStretch(1);
    info->addWidget(renda);

    // Events of the match.
    eventos_ = new rotulo_html(this);
    eventos_->setObjectName(QStringLiteral("eventos"));
    // Event HTML names its images, and they are loaded from the game folder.
    eventos_->define_fonte_imagens([this](const QString& src) { return icone_jogo(pasta_, src); });
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidget(eventos_);
    rolagem->setWidgetResizable(true);
    rolagem->setMinimumHeight(120);
    rolagem->setStyleSheet(
        QStringLiteral("QScrollArea { background: rgba(19, 47, 24, 215); border: 1px solid "
                       "#6FA860; } QScrollArea > QWidget > QWidget { background: transparent; }"));

    // The tactics boxes start from the club's stored values. Without a valid club, a
    // default-constructed record supplies those values.
    const time_ sem_time;
    const time_& t = indice_valido(m.times, clube) ? m.times[static_cast<std::size_t>(clube)] : sem_time;
    estilo_ = caixa(this, "estilo_jogo",
                    {QStringLiteral("Jogo equilibrado"), QStringLiteral("Ataque total"),
                     QStringLiteral("Contra-ataque (retranca)")},
                    t.estilo_jogo);
    marcacao_ =
        caixa(this, "marcacao",
              {QStringLiteral("Leve"), QStringLiteral("Pesada"), QStringLiteral("Muito pesada")}, t.marcacao);
    foco_ = caixa(this, "foco_ataque", {QStringLiteral("Pelo meio"), QStringLiteral("Pelas laterais")},
                  t.foco_ataque);
    // grava builds one slot per field through a pointer to member, so the three boxes share the
    // write logic. A negative index, which Qt sends when a box has no current item, is ignored.
    // Writes go directly into the club record, with no confirmation step.
    const auto grava = [this, clube](std::int32_t time_::*campo) {
        return [this, clube, campo](int i) {
            if (indice_valido(m_.times, clube) && i >= 0)
                m_.times[static_cast<std::size_t>(clube)].*campo = i;
        };
    };
    connect(estilo_, &QComboBox::currentIndexChanged, this, grava(&time_::estilo_jogo));
    connect(marcacao_, &QComboBox::currentIndexChanged, this, grava(&time_::marcacao));
    connect(foco_, &QComboBox::currentIndexChanged, this, grava(&time_::foco_ataque));

    auto* taticas = new QGridLayout;
    taticas->addWidget(new QLabel(QStringLiteral("Estilo de Jogo"), this), 0, 0);
    taticas->addWidget(estilo_, 0, 1);
    taticas->addWidget(new QLabel(QStringLiteral("Marcação"), this), 1, 0);
    taticas->addWidget(marcacao_, 1, 1);
    taticas->addWidget(new QLabel(QStringLiteral("Concentrar Ataques"), this), 2, 0);
    taticas->addWidget(foco_, 2, 1);
    taticas->setColumnStretch(1, 1);

    restantes_ = new QLabel(this);
    restantes_->setObjectName(QStringLiteral("substituicoes_restantes"));
    restantes_->setStyleSheet(QStringLiteral("color: #F2F2E6; font-weight: bold;"));
    auto* ajuda = new QLabel(QString::fromUtf8(ajuda_campo), this);
    ajuda->setProperty("nota", true);
    ajuda->setWordWrap(true);
    aviso_ = new QLabel(this);
    aviso_->setObjectName(QStringLiteral("aviso"));
    aviso_->setStyleSheet(QStringLiteral("color: #FFB0A0; font-weight: bold;"));
    aviso_->setWordWrap(true);

    auto* estat = new QPushButton(QStringLiteral("Estatísticas"), this);
    estat->setObjectName(QStringLiteral("estatisticas"));
    connect(estat, &QPushButton::clicked, this, &tela_intervalo::mostra_estatisticas);
    auto* voltar = new QPushButton(QStringLiteral("Voltar ao jogo >>"), this);
    voltar->setObjectName(QStringLiteral("voltar"));
    voltar->setMinimumSize(150, 30);
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(estat);
    botoes->addStretch(1);
    botoes->addWidget(voltar);

    auto* rot_ev = new QLabel(QStringLiteral("Lances da partida"), this);
    rot_ev->setObjectName(QStringLiteral("rotulo_lista"));
    auto* coluna_jogo = new QVBoxLayout;
    coluna_jogo->addLayout(cabecalho);
    coluna_jogo->addWidget(local);
    coluna_jogo->addLayout(info);
    coluna_jogo->addSpacing(4);
    coluna_jogo->addWidget(rot_ev);
    coluna_jogo->addWidget(rolagem, 1);
    coluna_jogo->addLayout(taticas);
    coluna_jogo->addSpacing(4);
    coluna_jogo->addWidget(restantes_);
    coluna_jogo->addWidget(ajuda);
    coluna_jogo->addWidget(aviso_);
    coluna_jogo->addLayout(botoes);

    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(12, 8, 12, 10);
    l->setSpacing(16);
    l->addLayout(coluna_campo);
    l->addLayout(coluna_jogo, 1);
    poe_na_tela(*this, {1090, 700});
    // As the default button, "Voltar ao jogo >>" is also triggered by Enter.
    voltar->setDefault(true);

    // These refreshes run last because each one writes into labels and views created above.
    atualiza_placar();
    atualiza_campo();
    preenche_eventos();
}

// Maps a starter entry to a pitch place. Entry num_titulares goes to place 1, entries
// 1..num_titulares-1 move up by one, and anything else gives 0. With 11 starters, entry 11 becomes
// place 1, entry 4 becomes place 5, and entry 0 gives 0.
std::int32_t tela_intervalo::lugar_da_entrada(std::int32_t entrada) {
    if (entrada == num_titulares) return 1;
    return entrada >= 1 && entrada < num_titulares ? entrada + 1 : 0;
}

// Inverse mapping: place 1 gives entry num_titulares, and any other pitch place gives place minus
// 1, so place 5 gives entry 4. A result of 0 means the place does not belong to a starter.
std::int32_t tela_intervalo::entrada_do_lugar(std::int32_t lugar) {
    if (lugar == 1) return num_titulares;
    return tipo_lugar(lugar) == 1 ? lugar - 1 : 0;
}

// A bench place gives its bench number and any other place gives 0. With bench places 12..18,
// place 14 gives 3.
std::int32_t tela_intervalo::reserva_do_lugar(std::int32_t lugar) {
    return tipo_lugar(lugar) == 2 ? lugar - num_lugares_campo : 0;
}

// Returns an empty string for a missing player. Otherwise the abilities text is appended right
// after the strength figure, and the side is E for lado_esquerdo and D for anything else.
QString tela_intervalo::dica_jogador(Mundo& m, std::int32_t p) {
    if (!jogador_existe(m, p)) return {};
    jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    QString dica = QStringLiteral("Energia:%1% Força:%2").arg(j.energia).arg(j.forca);
    dica += texto_qt(texto_habilidades(j).texto);
    dica += j.lado == lado_esquerdo ? QStringLiteral(" Lado:E") : QStringLiteral(" Lado:D");
    return dica;
}

QString tela_intervalo::aviso() const {
    return aviso_->text();
}

// Without a valid club, the pitch keeps whatever shirt it had. With no shirt image file, the pitch
// gets a null pixmap together with the two club colours.
void tela_intervalo::mostra_camisa(std::int32_t clube) {
    if (!indice_valido(m_.times, clube)) return;
    const time_& t = m_.times[static_cast<std::size_t>(clube)];
    QPixmap img;
    if (tem_camisa_clube(m_, clube, t.camisa, pasta_))
        img = QPixmap(QString::fromStdString(camisa_clube(m_, clube, t.camisa, pasta_).string()));
    campo_->define_camisa(img, cor_de_registro(t.cor1), cor_de_registro(t.cor2));
}

void tela_intervalo::keyPressEvent(QKeyEvent* e) {
    // Escape would close the screen without the button; the clock resumes only through "Voltar ao jogo >>".
    if (e->key() == Qt::Key_Escape) return;
    janela_partida::keyPressEvent(e);
}

// Does nothing without a valid match. A negative remaining count is displayed as 0.
void tela_intervalo::atualiza_placar() {
    if (numero_jogo_ < 1) return;
    const jogo_& j = m_.jogos[static_cast<std::size_t>(numero_jogo_)];
    placar_->setText(QStringLiteral("%1 x %2").arg(j.gols[1]).arg(j.gols[2]));
    restantes_->setText(
        QStringLiteral("Substituições restantes: %1").arg(std::max(0, j.substituicoes_restantes[equipe_])));
}

// Every place is cleared before refilling, so a player who left shows as an empty place rather
// than a stale one. An unknown line-up index leaves every place empty. Bench players are placed
// only when they exist, and they get no pitch position.
void tela_intervalo::atualiza_campo() {
    for (lugar_& l : vista_.lugares)
        l = {};
    if (const escalacao_* e = escalacao_em(m_, indice_escalacao_)) {
        for (std::int32_t i = 1; i <= num_titulares; ++i) {
            // A player sent off, or injured with nobody to come on, has left the pitch: his place stays
            // empty and out of the formation.
            if (!em_campo(m_, e->titulares[i])) continue;
            vista_.lugares[static_cast<std::size_t>(lugar_da_entrada(i))] = {e->posicao_campo[i],
                                                                             e->titulares[i]};
        }
        for (std::int32_t i = 1; i <= num_reservas; ++i)
            if (jogador_existe(m_, e->reservas[i]))
                vista_.lugares[static_cast<std::size_t>(num_lugares_campo + i)].jogador = e->reservas[i];
    }
    formacao_->setText(texto_qt(texto_formacao(vista_)));
    campo_->update();
}

// The whole list is rebuilt on each call. An empty list gets a placeholder line.
void tela_intervalo::preenche_eventos() {
    if (numero_jogo_ < 1) return;
    // The halves marked, each event with its side: the second half's early minutes come after the first's.
    QString html = lista_eventos_html(m_, numero_jogo_);
    if (html.isEmpty()) html = QStringLiteral("<font color=\"#C8D8C0\">Nenhum lance registrado.</font>");
    eventos_->define_texto(html);
}

// ta and tb are starter entries, and ra and rb are bench numbers, each 0 when the place is not of
// that kind. Starter on starter swaps, while starter on bench or bench on starter substitutes,
// with the starter always passed first. Dropping place 5 on place 14, for example, calls
// substitui(4, 3). Bench on bench shows the notice. A refused swap or substitution keeps the
// previous notice, because the notice is only cleared when something changed.
void tela_intervalo::camisa_solta(std::int32_t origem, std::int32_t destino) {
    const std::int32_t ta = entrada_do_lugar(origem), tb = entrada_do_lugar(destino);
    const std::int32_t ra = reserva_do_lugar(origem), rb = reserva_do_lugar(destino);
    bool feito = false;
    if (ta && tb)
        feito = troca_titulares(ta, tb);
    else if (ta && rb)
        feito = substitui(ta, rb);
    else if (ra && tb)
        feito = substitui(tb, ra);
    else
        aviso_->setText(QString::fromUtf8(aviso_reserva_sobre_titular));
    if (feito) aviso_->setText({});
}

// Refuses a missing line-up, entries outside 1..num_titulares, the same entry twice, or a player
// no longer on the pitch. Only titulares is swapped while posicao_campo stays put, so each player
// takes the other's slot. Strength is recomputed before the pitch is redrawn.
bool tela_intervalo::troca_titulares(std::int32_t a, std::int32_t b) {
    escalacao_* e = escalacao_em(m_, indice_escalacao_);
    if (!e || a < 1 || b < 1 || a > num_titulares || b > num_titulares || a == b) return false;
    // Only players still on the pitch change places.
    if (!em_campo(m_, e->titulares[a]) || !em_campo(m_, e->titulares[b])) return false;
    std::swap(e->titulares[a], e->titulares[b]);
    calcula_forca(m_, indice_escalacao_);
    atualiza_campo();
    return true;
}

// Checks run in this order: line-up and match exist, entries in range, the outgoing player still
// on the pitch and the incoming one existing, then the remaining count. At the limit, a
// window-modal box opens without blocking and deletes itself on close. It is held in a QPointer,
// so mensagem() becomes null after it closes.
bool tela_intervalo::substitui(std::int32_t entrada, std::int32_t lugar) {
    escalacao_* e = escalacao_em(m_, indice_escalacao_);
    if (!e || numero_jogo_ < 1 || entrada < 1 || entrada > num_titulares || lugar < 1 || lugar > num_reservas)
        return false;
    const std::int32_t sai = e->titulares[entrada];
    const std::int32_t entra = e->reservas[lugar];
    if (!em_campo(m_, sai) || !jogador_existe(m_, entra)) return false;
    jogo_& j = m_.jogos[static_cast<std::size_t>(numero_jogo_)];
    if (j.substituicoes_restantes[equipe_] <= 0) {
        auto* caixa_msg = new QMessageBox(QMessageBox::Information, windowTitle(), msg_limite_substituicoes,
                                          QMessageBox::Ok, this);
        caixa_msg->setObjectName(QStringLiteral("mensagem_limite"));
        caixa_msg->setAttribute(Qt::WA_DeleteOnClose);
        caixa_msg->setWindowModality(Qt::WindowModal);
        caixa_msg->show();
        mensagem_ = caixa_msg;
        return false;
    }
    // The outgoing player's escalado flag is cleared, and the incoming player's match rating and
    // goals are reset, before entra_em_campo puts him into the entry.
    jogador_& ps = m_.jogadores[static_cast<std::size_t>(sai)];
    ps.escalado = 0;
    jogador_& pe = m_.jogadores[static_cast<std::size_t>(entra)];
    pe.valor_partida = 0;
    pe.gols_partida = 0;
    entra_em_campo(m_, indice_escalacao_, entrada, entra, numero_jogo_, equipe_);
    // Minute of the change: the second half counts on from 45.
    const std::int32_t passo = j.passo;
    // For example, a step past passo_intervalo whose displayed minute is 10 is recorded as minute
    // 55.
    const std::int32_t minuto = minuto_exibido(passo) + (passo > passo_intervalo ? 45 : 0);
    // Slots 1..substituicoes_por_jogo of trocas_humanas are filled in turn. A substitution beyond
    // that still happens but is not recorded there.
    std::int32_t& feitas = j.trocas_feitas[equipe_];
    if (feitas < substituicoes_por_jogo) {
        ++feitas;
        j.trocas_humanas[static_cast<std::size_t>(equipe_)][static_cast<std::size_t>(feitas)] = {sai, minuto};
    }
    // A negative event index means no event was logged, so the signal is only emitted for a real
    // index. Strength is recomputed first, then the remaining count, pitch and event list are
    // refreshed.
    const std::int32_t ev = registra_evento(m_, equipe_, sai, numero_jogo_, entra, evento_substituicao);
    calcula_forca(m_, indice_escalacao_);
    atualiza_placar();
    atualiza_campo();
    preenche_eventos();
    if (ev >= 0) emit evento_registrado(ev);
    return true;
}

// Statistics are computed once, when the dialog opens. With no valid match, the names come from an
// empty record and every value is zero. Each row reads index 1 (home) and index 2 (away) of one
// array, and only possession gets the % suffix.
void tela_intervalo::mostra_estatisticas() {
    const estatisticas_exibidas s = estatisticas_do_jogo(m_, numero_jogo_);
    janela_partida d(recursos_tela_, this);
    d.setObjectName(QStringLiteral("dialogo_estatisticas"));
    d.setWindowTitle(QStringLiteral("Estatísticas"));
    auto* g = new QGridLayout(&d);
    const jogo_ vazio;
    const jogo_& j = numero_jogo_ >= 1 ? m_.jogos[static_cast<std::size_t>(numero_jogo_)] : vazio;
    auto* casa = new QLabel(nome_clube_qt(m_, j.clube[1]), &d);
    auto* fora = new QLabel(nome_clube_qt(m_, j.clube[2]), &d);
    casa->setObjectName(QStringLiteral("nome_clube"));
    fora->setObjectName(QStringLiteral("nome_clube"));
    g->addWidget(casa, 0, 0, Qt::AlignCenter);
    g->addWidget(fora, 0, 2, Qt::AlignCenter);
    const struct {
        const char* nome;
        const char* titulo;
        const std::int32_t* v;
        bool porcento;
    } linhas[] = {{"posse", "Posse de Bola", s.posse, true},
                  {"finalizacoes", "Finalizações", s.finalizacoes, false},
                  {"roubadas", "Roubadas bola", s.roubadas, false},
                  {"passes_errados", "Passes errados", s.passes_errados, false},
                  {"faltas", "Faltas cometidas", s.faltas, false}};
    int r = 1;
    for (const auto& l : linhas) {
        const QString suf = l.porcento ? QStringLiteral("%") : QString();
        auto* a = new QLabel(QString::number(l.v[1]) + suf, &d);
        auto* b = new QLabel(QString::number(l.v[2]) + suf, &d);
        // Object names such as posse_casa and faltas_fora let each value label be found by name.
        a->setObjectName(QStringLiteral("%1_casa").arg(QLatin1String(l.nome)));
        b->setObjectName(QStringLiteral("%1_fora").arg(QLatin1String(l.nome)));
        auto* t = new QLabel(QString::fromUtf8(l.titulo), &d);
        t->setObjectName(QStringLiteral("rotulo_lista"));
        for (QLabel* x : {a, b, t})
            x->setAlignment(Qt::AlignCenter);
        a->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
        b->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
        g->addWidget(a, r, 0);
        g->addWidget(t, r, 1);
        g->addWidget(b, r, 2);
        ++r;
    }
    auto* ok = new QPushButton(QStringLiteral("Fechar"), &d);
    ok->setObjectName(QStringLiteral("fechar"));
    QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
    g->addWidget(ok, r, 1);
    g->setContentsMargins(20, 16, 20, 16);
    g->setHorizontalSpacing(24);
    d.resize(460, 280);
    // The callback runs before exec, while the dialog is fully built but not yet shown. exec then
    // blocks until the dialog closes.
    if (ao_abrir_estatisticas_) ao_abrir_estatisticas_(d);
    d.exec();
}
