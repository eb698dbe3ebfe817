/*
 * Plays one group of a match day live, one clock step per timer tick. `mostra_grupo` resets the
 * clock, calls `inicia_grupo`, rebuilds one grid row per match in `m_.jogos` through
 * `monta_linhas`, and starts a single-shot timer. Each timeout runs `passo`, which advances
 * `relogio_` with `passo_relogio`, shows that step's events in their rows, and updates the labels
 * for half-time, stoppage time and the end. It then restarts the timer through `retoma`, except at
 * full time, when it emits `grupo_terminado`. `abre_intervalo` pauses the clock while a human
 * side's modal line-up screen is open, and `pausado_` and `terminado_` decide whether `retoma` may
 * restart the timer. `linhas_` is indexed by match number, and index 0 is never filled because
 * matches start at 1.
 */
#include "rodada/tela_rodada.h"

#include "match/em_campo.h"
#include "match/jogo.h"
#include "match/tema_partida.h"
#include "rodada/linha_evento.h"
#include "rodada/tela_intervalo.h"
#include "season/tipos_competicao.h"
#include "widgets/cor_texto.h"
#include "widgets/rotulo_html.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "widgets/tamanho_tela.h"

#include <QCloseEvent>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

namespace {

// A club's name on a band of its first colour, written in its second (or white/black when the two are
// too close to read).
QLabel* rotulo_nome(const Mundo& m, std::int32_t clube, Qt::Alignment alinhamento, QWidget* pai) {
    // Without a valid club, the band uses the default green with white text.
    auto* r = new QLabel(nome_clube_qt(m, clube), pai);
    r->setAlignment(alinhamento | Qt::AlignVCenter);
    r->setMinimumWidth(170);
    QColor fundo(0x24, 0x5B, 0x2D), texto(Qt::white);
    if (indice_valido(m.times, clube)) {
        const time_& t = m.times[static_cast<std::size_t>(clube)];
        fundo = cor_de_registro(t.cor1);
        texto = cor_de_registro(t.cor2);
        // `lightness()` runs from 0 to 255. For a background of lightness 200 and text of 150, the
        // difference is 50, which is under 90, so the text becomes black because 200 is above 128.
        if (std::abs(fundo.lightness() - texto.lightness()) < 90)
            texto = fundo.lightness() > 128 ? QColor(Qt::black) : QColor(Qt::white);
    }
    r->setStyleSheet(
        QStringLiteral("QLabel { background: %1; color: %2; font-weight: bold; padding: 1px 6px; "
                       "border: 1px solid #0E1F0C; border-radius: 3px; }")
            .arg(fundo.name(), texto.name()));
    return r;
}

// Timer intervals in milliseconds for F1 to F6, picked by `k - Qt::Key_F1`: F1 is the slowest at
// 3000 and F6 the fastest at 50.
const std::array<std::int32_t, 6> velocidades_teclas{3000, 2000, 600, 300, 100, 50};

// The count of a match's events before its latest one on the row.
QString contagem_lances(std::int32_t n) {
    // For n = 1 this gives "1 lance · ", and for n = 3 it gives "3 lances · ".
    return QStringLiteral("<font color=\"#8FB880\" size=\"11\" face=\"Arial\">%1 %2 · </font>")
        .arg(n)
        .arg(n == 1 ? QStringLiteral("lance") : QStringLiteral("lances"));
}

// The columns of a match row.
enum coluna_linha {
    // The grid columns of a match row, left to right. `num_colunas_linha` is also the span of a
    // division heading.
    col_escalar_casa,
    col_escudo_casa,
    col_nome_casa,
    col_placar_casa,
    col_placar_fora,
    col_nome_fora,
    col_escudo_fora,
    col_escalar_fora,
    col_publico,
    col_icone,
    col_evento,
    num_colunas_linha,
};

} // namespace

tela_rodada::tela_rodada(Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta, QWidget* pai)
    : tela_fundo(recursos, pai), m_(m), pasta_(std::move(pasta)), recursos_r_(recursos) {
    setObjectName(QStringLiteral("tela_rodada"));
    setWindowTitle(QStringLiteral("Rodada"));
    setStyleSheet(folha_estilo_partida());

    // The timer is single-shot, and `passo` runs again only after `retoma` restarts it. The
    // interval is therefore the pause between the end of one step and the start of the next, and
    // no tick can fire while a modal screen is open.
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("ralt1"));
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, &tela_rodada::passo);

    titulo_ = new QLabel(this);
    titulo_->setObjectName(QStringLiteral("titulo"));
    titulo_->setAlignment(Qt::AlignCenter);
    tempo_ = new QLabel(QStringLiteral("1º tempo"), this);
    tempo_->setObjectName(QStringLiteral("tempo"));
    tempo_->setMinimumWidth(130);
    tempo_->setStyleSheet(QStringLiteral("color: #F2F2E6; font-size: 13pt; font-weight: bold;"));
    relogio_rotulo_ = new QLabel(QStringLiteral("0'"), this);
    relogio_rotulo_->setObjectName(QStringLiteral("relogio"));
    relogio_rotulo_->setMinimumWidth(190);
    relogio_rotulo_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    relogio_rotulo_->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 16pt; font-weight: bold;"));
    medidor_ = new QProgressBar(this);
    medidor_->setObjectName(QStringLiteral("medidor"));
    // The bar counts the minutes of one half, and it is reset to 0 at half-time.
    medidor_->setRange(0, 45);
    medidor_->setValue(0);
    medidor_->setTextVisible(false);
    medidor_->setFixedHeight(12);
    medidor_->setStyleSheet(QStringLiteral("QProgressBar { background: #132F18; border: 1px solid #6FA860; "
                                           "border-radius: 4px; } QProgressBar::chunk { background: #B6D94C; "
                                           "border-radius: 3px; }"));

    auto* topo = new QHBoxLayout;
    topo->addWidget(tempo_);
    topo->addSpacing(12);
    topo->addWidget(medidor_, 1);
    topo->addSpacing(12);
    topo->addWidget(relogio_rotulo_);

    area_linhas_ = new QWidget(this);
    area_linhas_->setObjectName(QStringLiteral("linhas"));
    area_linhas_->setAttribute(Qt::WA_TranslucentBackground);
    grade_ = new QGridLayout(area_linhas_);
    grade_->setContentsMargins(8, 6, 8, 6);
    grade_->setHorizontalSpacing(6);
    grade_->setVerticalSpacing(3);
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidget(area_linhas_);
    rolagem->setWidgetResizable(true);
    rolagem->setStyleSheet(
        QStringLiteral("QScrollArea { background: rgba(19, 47, 24, 200); border: 1px solid "
                       "#6FA860; border-radius: 6px; } QScrollArea > QWidget > QWidget { "
                       "background: transparent; }"));

    auto* ajuda = new QLabel(QStringLiteral("F1..F6: velocidade   •   Enter ou Espaço: escalação e táticas   "
                                            "•   \"Escalar\": a escalação e as táticas de cada técnico   "
                                            "•   Clique no lance: todos os lances do jogo"),
                             this);
    ajuda->setProperty("nota", true);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 10, 16, 10);
    l->addWidget(titulo_);
    l->addLayout(topo);
    l->addWidget(rolagem, 1);
    l->addWidget(ajuda);
    // Tall enough for a division of ten matches and the next division's first rows.
    poe_na_tela(*this, {1240, 720});
}

tela_rodada::~tela_rodada() {
    // Stops a pending tick, so `passo` does not run during destruction.
    timer_->stop();
}

QLabel* tela_rodada::placar(std::int32_t jogo, std::int32_t equipe) const {
    // Returns null for match 0, for numbers past the built rows, and for any `equipe` other than 1
    // or 2. The same holds for the other row accessors below.
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= linhas_.size() || (equipe != 1 && equipe != 2))
        return nullptr;
    return linhas_[static_cast<std::size_t>(jogo)].placar[equipe];
}

rotulo_html* tela_rodada::linha(std::int32_t jogo) const {
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= linhas_.size()) return nullptr;
    return linhas_[static_cast<std::size_t>(jogo)].evento;
}

QLabel* tela_rodada::icone(std::int32_t jogo) const {
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= linhas_.size()) return nullptr;
    return linhas_[static_cast<std::size_t>(jogo)].icone;
}

QLabel* tela_rodada::publico(std::int32_t jogo) const {
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= linhas_.size()) return nullptr;
    return linhas_[static_cast<std::size_t>(jogo)].publico;
}

QPushButton* tela_rodada::botao_escalar(std::int32_t jogo, std::int32_t equipe) const {
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= linhas_.size() || (equipe != 1 && equipe != 2))
        return nullptr;
    return linhas_[static_cast<std::size_t>(jogo)].escalar[equipe];
}

void tela_rodada::limpa_linhas() {
    // `takeAt(0)` keeps removing the first item until the layout is empty. Each child widget and
    // its item are deleted, which covers headings, shields, buttons and labels.
    while (QLayoutItem* it = grade_->takeAt(0)) {
        delete it->widget();
        delete it;
    }
    // Clearing `linhas_` drops the row pointers to the widgets that were just deleted.
    linhas_.clear();
}

void tela_rodada::monta_linhas() {
    limpa_linhas();
    // Rows are sized to `m_.jogos`, so `linhas_[i]` matches `m_.jogos[i]`. The grid row `r` is a
    // different number because heading rows come between matches.
    linhas_.resize(m_.jogos.size());
    humanos_.clear();
    int r = 0;
    std::int32_t divisao = -1;
    for (std::size_t i = 1; i < m_.jogos.size(); ++i) {
        const jogo_& j = m_.jogos[i];
        const auto jogo = static_cast<std::int32_t>(i);
        // Headings appear only on league days, when the division changes and lies in 1..4, as on
        // the results screen.
        if (grupo_.tipo == tipo_liga && j.divisao != divisao && j.divisao >= 1 && j.divisao <= 4) {
            divisao = j.divisao;
            auto* cab = new QLabel(QStringLiteral("%1ª divisão").arg(divisao), area_linhas_);
            cab->setObjectName(QStringLiteral("rotulo_lista"));
            grade_->addWidget(cab, r++, 0, 1, num_colunas_linha);
        }
        linha_jogo& lj = linhas_[i];
        for (std::int32_t t : {time_casa, time_fora}) {
            auto* p = new QLabel(QStringLiteral("0"), area_linhas_);
            p->setObjectName(QStringLiteral("placar_%1_%2").arg(i).arg(t));
            p->setAlignment(Qt::AlignCenter);
            p->setFixedWidth(26);
            p->setStyleSheet(QStringLiteral("QLabel { background: #0E1F0C; color: white; font-weight: bold; "
                                            "font-size: 11pt; border: 1px solid #6FA860; }"));
            lj.placar[t] = p;
            auto* escudo = new QLabel(area_linhas_);
            escudo->setPixmap(escudo_partida(m_, j.clube[t], pasta_, 20));
            const bool casa = t == time_casa;
            grade_->addWidget(escudo, r, casa ? col_escudo_casa : col_escudo_fora);
            grade_->addWidget(
                rotulo_nome(m_, j.clube[t], casa ? Qt::AlignRight : Qt::AlignLeft, area_linhas_), r,
                casa ? col_nome_casa : col_nome_fora);
            grade_->addWidget(p, r, casa ? col_placar_casa : col_placar_fora);
            // At most 10 human sides get an "Escalar" button and an entry in `humanos_`. Further
            // human sides appear without one.
            if (!clube_humano(m_, j.clube[t]) || humanos_.size() >= 10) continue;
            humanos_.push_back({jogo, t});
            // Each human coach opens his own side's screen; the keys open the first side's.
            auto* b = new QPushButton(QStringLiteral("Escalar"), area_linhas_);
            b->setObjectName(QStringLiteral("escalar_%1_%2").arg(i).arg(t));
            // With no focus, Enter and Space reach `keyPressEvent` rather than clicking a button.
            b->setFocusPolicy(Qt::NoFocus);
            b->setToolTip(QStringLiteral("Para o relógio e abre a escalação e as táticas: ") +
                          nome_clube_qt(m_, j.clube[t]));
            b->setStyleSheet(QStringLiteral("QPushButton { padding: 1px 8px; min-height: 18px; }"));
            connect(b, &QPushButton::clicked, this, [this, jogo, t] {
                // `abre_intervalo` does not restart the clock, so `retoma` follows it.
                abre_intervalo(jogo, t);
                retoma();
            });
            lj.escalar[t] = b;
            grade_->addWidget(b, r, casa ? col_escalar_casa : col_escalar_fora);
        }
        lj.publico = new QLabel(QStringLiteral("| ") + QString::fromStdString(agrupa_digitos(j.publico)),
                                area_linhas_);
        lj.publico->setObjectName(QStringLiteral("publico_%1").arg(i));
        lj.publico->setMinimumWidth(74);
        lj.publico->setStyleSheet(QStringLiteral("color: #C8D8C0;"));
        lj.icone = new QLabel(area_linhas_);
        lj.icone->setFixedSize(18, 18);
        lj.evento = new rotulo_html(area_linhas_);
        lj.evento->setObjectName(QStringLiteral("evento_%1").arg(i));
        // One line: the latest event only, cut at the row's end; the rest is in the hint and the list.
        lj.evento->setMinimumWidth(60);
        // The ignored horizontal size policy stops a long event text from widening the grid.
        lj.evento->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        lj.evento->setCursor(Qt::PointingHandCursor);
        connect(lj.evento, &rotulo_html::clicado, this, [this, jogo] { abre_lances(jogo); });
        grade_->addWidget(lj.publico, r, col_publico);
        grade_->addWidget(lj.icone, r, col_icone);
        grade_->addWidget(lj.evento, r, col_evento);
        ++r;
    }
    // The event column takes the spare width, and an empty final row takes the spare height, so
    // the rows stay packed at the top.
    grade_->setColumnStretch(col_evento, 1);
    grade_->setRowStretch(r, 1);
}

std::int32_t tela_rodada::mostra_grupo(const grupo_do_dia_& g, std::int32_t intervalo_ms) {
    // Stops any pending tick from the previous group before its state is replaced.
    timer_->stop();
    // The list of another group's match goes.
    if (lances_) lances_->close();
    grupo_ = g;
    relogio_ = {};
    m_.fluxo_rapido = false;
    // `monta_linhas` runs after this, so the rows are built from `m_.jogos` as it stands once the
    // group has started. The returned count is passed back to the caller unchanged.
    const std::int32_t n = inicia_grupo(m_, g);
    titulo_->setText(texto_qt(titulo_grupo(m_, g)));
    tempo_->setText(QStringLiteral("1º tempo"));
    relogio_rotulo_->setText(QStringLiteral("0'"));
    medidor_->setValue(0);
    monta_linhas();
    // Both flags are cleared before the timer starts, because `retoma` and `abre_intervalo` check
    // them.
    terminado_ = false;
    pausado_ = false;
    define_intervalo(intervalo_ms);
    timer_->start();
    return n;
}

void tela_rodada::define_intervalo(std::int32_t ms) {
    // Negative values are clamped to 0. An interval of 0 makes the timer fire as soon as the event
    // loop is idle.
    timer_->setInterval(std::max(0, ms));
}

std::int32_t tela_rodada::intervalo() const {
    return timer_->interval();
}

void tela_rodada::atualiza_placar(std::int32_t jogo) {
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= linhas_.size() ||
        static_cast<std::size_t>(jogo) >= m_.jogos.size())
        return;
    const jogo_& j = m_.jogos[static_cast<std::size_t>(jogo)];
    for (std::int32_t t : {time_casa, time_fora}) {
        QLabel* p = linhas_[static_cast<std::size_t>(jogo)].placar[t];
        const QString v = QString::number(j.gols[t]);
        // A label is rewritten only when its number has changed.
        if (p && p->text() != v) p->setText(v);
    }
}

// Out-of-range events, and events whose match has no row, are skipped.
void tela_rodada::mostra_evento(std::size_t evento) {
    if (evento >= m_.eventos_do_dia.size()) return;
    const evento_& e = m_.eventos_do_dia[evento];
    if (e.jogo < 1 || static_cast<std::size_t>(e.jogo) >= linhas_.size() ||
        static_cast<std::size_t>(e.jogo) >= m_.jogos.size())
        return;
    const jogo_& j = m_.jogos[static_cast<std::size_t>(e.jogo)];
    atualiza_placar(e.jogo);
    const bool casa = e.clube == j.clube[time_casa];
    linha_jogo& lj = linhas_[static_cast<std::size_t>(e.jogo)];
    // The count includes the event being shown. Only that event's text stays on the row.
    ++lj.lances;
    // Event text is bold only for home-side events and only when the `opnegrito` option is on.
    lj.evento->define_texto(contagem_lances(lj.lances) + marca_lado(m_, e) +
                            linha_evento(m_, e, m_.estado.opnegrito && casa));
    // The hint keeps every event of the match, the first half's too, under the half's name.
    const std::int32_t tempo = e.passo > passo_intervalo ? 2 : 1;
    if (lj.tempo != tempo) {
        lj.tempo = tempo;
        lj.todos << (lj.tempo == 2 ? QStringLiteral("2º tempo") : QStringLiteral("1º tempo"));
    }
    lj.todos << QStringLiteral("  %1' %2 (%3)")
                    .arg(minuto_exibido(e.passo))
                    .arg(texto_evento(m_, e), nome_clube_qt(m_, e.clube));
    lj.evento->setToolTip(lj.todos.join(QLatin1Char('\n')));
    // When the list dialog is open on this match, it is redrawn so it stays current.
    if (lances_ && jogo_lances_ == e.jogo) texto_lances_->define_texto(lista_eventos_html(m_, e.jogo));
    const QString nome = icone_evento(e);
    auto it = icones_.find(nome);
    // `icones_` loads each icon file once per name. An empty name caches a null pixmap, which
    // clears the row's icon.
    if (it == icones_.end()) it = icones_.insert(nome, nome.isEmpty() ? QPixmap() : icone_jogo(pasta_, nome));
    lj.icone->setPixmap(it->isNull() ? QPixmap()
                                     : it->scaled(18, 18, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void tela_rodada::abre_lances(std::int32_t jogo) {
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= linhas_.size() ||
        static_cast<std::size_t>(jogo) >= m_.jogos.size())
        return;
    // One list dialog is built and then reused for each match clicked. `jogo_lances_` records
    // which match it shows, so `mostra_evento` knows when to refresh it.
    if (!lances_) {
        auto* d = new QDialog(this);
        d->setObjectName(QStringLiteral("lista_lances"));
        d->setAttribute(Qt::WA_DeleteOnClose);
        d->setStyleSheet(folha_estilo_partida());
        texto_lances_ = new rotulo_html(d);
        texto_lances_->setObjectName(QStringLiteral("lances"));
        texto_lances_->define_fonte_imagens([this](const QString& src) { return icone_jogo(pasta_, src); });
        auto* rolagem = new QScrollArea(d);
        rolagem->setWidget(texto_lances_);
        rolagem->setWidgetResizable(true);
        rolagem->setStyleSheet(
            QStringLiteral("QScrollArea { background: rgba(19, 47, 24, 230); border: 1px solid #6FA860; } "
                           "QScrollArea > QWidget > QWidget { background: transparent; }"));
        auto* fechar = new QPushButton(QStringLiteral("Fechar"), d);
        fechar->setObjectName(QStringLiteral("fechar"));
        connect(fechar, &QPushButton::clicked, d, &QDialog::close);
        auto* l = new QVBoxLayout(d);
        l->addWidget(rolagem, 1);
        l->addWidget(fechar, 0, Qt::AlignRight);
        d->resize(460, 420);
        lances_ = d;
    }
    jogo_lances_ = jogo;
    const jogo_& j = m_.jogos[static_cast<std::size_t>(jogo)];
    lances_->setWindowTitle(nome_clube_qt(m_, j.clube[time_casa]) + QStringLiteral(" x ") +
                            nome_clube_qt(m_, j.clube[time_fora]));
    const QString html = lista_eventos_html(m_, jogo);
    texto_lances_->define_texto(
        html.isEmpty() ? QStringLiteral("<font color=\"#C8D8C0\">Nenhum lance registrado.</font>") : html);
    lances_->show();
    lances_->raise();
}

void tela_rodada::mostra_desempate() {
    tempo_->setText(QStringLiteral("Desempate por Penaltis"));
    // `repaint` draws the label at once instead of waiting for the event loop.
    tempo_->repaint();
}

void tela_rodada::passo() {
    // After full time, a tick that was already queued does nothing.
    if (terminado_) return;
    timer_->stop();
    // `passo_relogio` advances `relogio_`. The step's events are the indices from
    // `primeiro_evento` up to `fim_evento`, clipped to `eventos_do_dia`.
    const marco_relogio marco = passo_relogio(m_, grupo_, relogio_);
    // Red cards to a human side stop the clock after the tick's events are shown.
    std::vector<lado_humano> expulsoes;
    for (std::size_t e = relogio_.primeiro_evento; e < relogio_.fim_evento && e < m_.eventos_do_dia.size();
         ++e) {
        mostra_evento(e);
        const evento_& ev = m_.eventos_do_dia[e];
        // A red card or second yellow against a human club queues that side's line-up screen. The
        // screens open only after every event of the step is shown.
        if (ev.tipo == evento_cartao && (ev.extra == cartao_vermelho || ev.extra == cartao_segundo_amarelo) &&
            clube_humano(m_, ev.clube) && ev.jogo >= 1 &&
            static_cast<std::size_t>(ev.jogo) < m_.jogos.size()) {
            const jogo_& j = m_.jogos[static_cast<std::size_t>(ev.jogo)];
            expulsoes.push_back({ev.jogo, ev.clube == j.clube[time_casa] ? time_casa : time_fora});
        }
    }
    const std::int32_t s = relogio_.passo;
    // At full time the timer is not restarted, all "Escalar" buttons are disabled, and
    // `grupo_terminado` is emitted.
    if (marco == marco_relogio::fim) {
        relogio_rotulo_->setText(QStringLiteral("Fim de Jogo"));
        tempo_->setText(QStringLiteral("Fim de jogo"));
        medidor_->setValue(45);
        terminado_ = true;
        // The line-up screens open only while the group is played.
        for (const linha_jogo& lj : linhas_)
            for (QPushButton* b : lj.escalar)
                if (b) b->setEnabled(false);
        emit grupo_terminado();
        return;
    }
    if (s == 1) {
        tempo_->setText(QStringLiteral("1º tempo"));
        relogio_rotulo_->setText(QStringLiteral("1'"));
    }
    // The minute label changes only on even steps up to `ultimo_passo_normal`, skipping the
    // half-time step. The bar is capped at 45 even when the shown minute runs past it.
    if (s % 2 == 0 && s <= ultimo_passo_normal && s != passo_intervalo) {
        const std::int32_t min = minuto_exibido(s);
        relogio_rotulo_->setText(QStringLiteral("%1'").arg(min));
        medidor_->setValue(std::min(45, min));
    }
    if (marco == marco_relogio::intervalo) {
        relogio_rotulo_->setText(QStringLiteral("Intervalo"));
        bool tecnico_humano = m_.estado.num_humanos > 0;
        // With `opintervalo` on and at least one human coach, each side in `humanos_` gets its
        // screen in turn. Each one is modal, so the next opens only after the previous closes.
        if (m_.estado.opintervalo && tecnico_humano)
            for (const lado_humano h : humanos_)
                abre_intervalo(h.jogo, h.equipe);
        // Clears each row's latest event and icon for the second half. The hint keeps the whole
        // match.
        for (std::size_t i = 1; i < linhas_.size(); ++i) {
            linhas_[i].evento->define_texto({});
            linhas_[i].icone->setPixmap({});
        }
        tempo_->setText(QStringLiteral("2º tempo"));
        medidor_->setValue(0);
    } else if (marco == marco_relogio::acrescimos) {
        relogio_rotulo_->setText(QStringLiteral("Acréscimos"));
    }
    // Each queued sending-off screen opens after any half-time screens, because `pausado_` is
    // cleared once each screen closes.
    for (const lado_humano h : expulsoes)
        abre_intervalo(h.jogo, h.equipe);
    retoma();
}

void tela_rodada::retoma() {
    // The timer restarts only while the group is being played and no screen is open.
    if (!terminado_ && !pausado_) timer_->start();
}

void tela_rodada::abre_intervalo(std::int32_t jogo, std::int32_t equipe) {
    // Does nothing after full time or while another screen already holds the clock.
    if (terminado_ || pausado_) return;
    pausado_ = true;
    timer_->stop();
    // The screen gets the clock label's current text, and events it records are shown in the rows
    // as they happen.
    tela_intervalo t(m_, recursos_r_, pasta_, jogo, equipe, relogio_rotulo_->text(), this);
    connect(&t, &tela_intervalo::evento_registrado, this,
            [this](std::int32_t e) { mostra_evento(static_cast<std::size_t>(e)); });
    ++intervalos_abertos_;
    if (ao_abrir_) ao_abrir_(t);
    t.exec();
    // The pause flag is cleared, but the timer is left stopped, so every caller follows this with
    // `retoma`, apart from the half-time and sending-off screens in `passo`, which reaches
    // `retoma` at its end.
    pausado_ = false;
}

void tela_rodada::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (k >= Qt::Key_F1 && k <= Qt::Key_F6) {
        define_intervalo(velocidades_teclas[static_cast<std::size_t>(k - Qt::Key_F1)]);
        // Restarting an active timer applies the new speed to the step now waiting. A stopped
        // timer picks it up on its next start.
        if (timer_->isActive()) timer_->start();
        return;
    }
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
        // Enter and Space open the first human side's screen and then resume the clock. After full
        // time, or with no human side, they do nothing.
        if (!humanos_.empty() && !terminado_) {
            abre_intervalo(humanos_.front().jogo, humanos_.front().equipe);
            retoma();
        }
        return;
    }
    tela_fundo::keyPressEvent(e);
}

void tela_rodada::closeEvent(QCloseEvent* e) {
    // The window cannot be closed (Alt+F4) while the group is played.
    if (!terminado_) {
        e->ignore();
        return;
    }
    // Closing is accepted only after full time, and any tick still pending is stopped first.
    timer_->stop();
    e->accept();
}
