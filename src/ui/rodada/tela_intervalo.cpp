#include "rodada/tela_intervalo.h"

#include "match/calcula_forca.h"
#include "match/em_campo.h"
#include "match/partida.h"
#include "match/rodada.h"
#include "match/substituicoes.h"
#include "rodada/linha_evento.h"
#include "rodada/lista_troca.h"
#include "widgets/rotulo_html.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/nomes.h"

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

std::int32_t arredonda(double v) {
    return static_cast<std::int32_t>(std::nearbyint(v));
}

QString nome_tecnico(const Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return {};
    const std::int32_t t = m.times[static_cast<std::size_t>(clube)].tecnico;
    if (!indice_valido(m.tecnicos, t)) return {};
    return texto_qt(m.tecnicos[static_cast<std::size_t>(t)].nome.utf8());
}

QString texto_jogador(const Mundo& m, std::int32_t p, const QString& lugar) {
    const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    QString t = lugar + QStringLiteral("  ");
    if (j.numero > 0) t += QStringLiteral("%1 - ").arg(j.numero);
    t += texto_qt(j.nome.utf8());
    t += QStringLiteral("  (%1%)").arg(j.energia);
    return t;
}

QString dica_jogador(const Mundo& m, std::int32_t p) {
    const jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
    QString dica = QStringLiteral("Energia:%1% Força:%2 ").arg(j.energia).arg(j.forca);
    dica += texto_qt(texto_habilidades(j.habilidade1, j.habilidade2).texto);
    dica += j.lado == lado_esquerdo ? QStringLiteral(" Lado:E") : QStringLiteral(" Lado:D");
    return dica;
}

QComboBox* caixa(QWidget* pai, const char* nome, const QStringList& itens, std::int32_t valor) {
    auto* c = new QComboBox(pai);
    c->setObjectName(QString::fromLatin1(nome));
    c->addItems(itens);
    c->setCurrentIndex(valor >= 0 && valor < itens.size() ? valor : 0);
    return c;
}

} // namespace

estatisticas_exibidas estatisticas_do_jogo(const Mundo& m, std::int32_t jogo) {
    estatisticas_exibidas s;
    if (jogo < 1 || static_cast<std::size_t>(jogo) >= m.jogos.size()) return s;
    const jogo_& j = m.jogos[static_cast<std::size_t>(jogo)];
    double posse[3] = {0, static_cast<double>(j.posse[1]), static_cast<double>(j.posse[2])};
    if (j.gols[1] > j.gols[2]) posse[2] = arredonda(posse[2] * 0.9);
    if (j.gols[2] > j.gols[1]) posse[1] = arredonda(posse[1] * 0.9);
    for (std::int32_t t : {time_casa, time_fora}) {
        if (indice_valido(m.times, j.clube[t]) &&
            m.times[static_cast<std::size_t>(j.clube[t])].estilo_jogo == 2)
            posse[t] = arredonda(posse[t] * 0.7);
    }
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

tela_intervalo::tela_intervalo(Mundo& m, const recursos_jogo& recursos, std::filesystem::path pasta,
                               std::int32_t jogo, std::int32_t equipe, const QString& relogio, QWidget* pai)
    : janela_partida(recursos, pai), m_(m), recursos_tela_(recursos), pasta_(std::move(pasta)),
      numero_jogo_(jogo), equipe_(equipe), indice_escalacao_(-1) {
    setObjectName(QStringLiteral("tela_intervalo"));
    setWindowTitle(QStringLiteral("Escalação"));
    const bool valido = jogo >= 1 && static_cast<std::size_t>(jogo) < m.jogos.size() &&
                        (equipe == time_casa || equipe == time_fora);
    if (!valido) numero_jogo_ = -1;
    const jogo_ vazio;
    const jogo_& j = valido ? m.jogos[static_cast<std::size_t>(jogo)] : vazio;
    if (valido) indice_escalacao_ = j.escalacao[equipe];

    // Header: crests, names, score, clock.
    auto* cabecalho = new QGridLayout;
    for (std::int32_t t : {time_casa, time_fora}) {
        auto* escudo = new QLabel(this);
        escudo->setPixmap(escudo_partida(m, j.clube[t], pasta_, 56));
        auto* nome = new QLabel(nome_clube_qt(m, j.clube[t]), this);
        nome->setObjectName(QStringLiteral("nome_clube"));
        nome->setAlignment(Qt::AlignCenter);
        auto* tec = new QLabel(QStringLiteral("Tec: ") + nome_tecnico(m, j.clube[t]), this);
        tec->setObjectName(t == time_casa ? QStringLiteral("tecnico_casa") : QStringLiteral("tecnico_fora"));
        tec->setAlignment(Qt::AlignCenter);
        const int col = t == time_casa ? 0 : 2;
        cabecalho->addWidget(escudo, 0, col, Qt::AlignCenter);
        cabecalho->addWidget(nome, 1, col);
        cabecalho->addWidget(tec, 2, col);
    }
    placar_ = new QLabel(this);
    placar_->setObjectName(QStringLiteral("placar"));
    placar_->setAlignment(Qt::AlignCenter);
    auto* relogio_r = new QLabel(relogio, this);
    relogio_r->setObjectName(QStringLiteral("relogio"));
    relogio_r->setAlignment(Qt::AlignCenter);
    relogio_r->setStyleSheet(QStringLiteral("color: #FFE36B; font-size: 13pt; font-weight: bold;"));
    cabecalho->addWidget(placar_, 0, 1);
    cabecalho->addWidget(relogio_r, 1, 1);
    cabecalho->setColumnStretch(0, 1);
    cabecalho->setColumnStretch(2, 1);

    // Venue, crowd and income.
    auto* local = new QLabel(QStringLiteral("Estádio: ") + texto_qt(j.local), this);
    local->setObjectName(QStringLiteral("estadio"));
    auto* publico = new QLabel(
        QStringLiteral("Público: %1").arg(QString::fromStdString(agrupa_digitos(j.publico))), this);
    publico->setObjectName(QStringLiteral("pagantes"));
    const std::int32_t tipo = m.estado.tipo_dia;
    if (tipo < 7 && tipo != 5)
        publico->setToolTip(QStringLiteral("(G:%L1 A:%L2 Cd:%L3 Cm:%L4)")
                                .arg(j.publico_setor[0])
                                .arg(j.publico_setor[1])
                                .arg(j.publico_setor[2])
                                .arg(j.publico_setor[3]));
    auto* renda =
        new QLabel(QStringLiteral("Renda: $%1").arg(QString::fromStdString(agrupa_digitos(j.renda))), this);
    renda->setObjectName(QStringLiteral("renda"));
    auto* info = new QHBoxLayout;
    info->addWidget(local);
    info->addStretch(1);
    info->addWidget(publico);
    info->addSpacing(18);
    info->addWidget(renda);

    // Events of the match.
    eventos_ = new rotulo_html(this);
    eventos_->setObjectName(QStringLiteral("eventos"));
    eventos_->define_fonte_imagens([this](const QString& src) { return icone_jogo(pasta_, src); });
    auto* rolagem = new QScrollArea(this);
    rolagem->setWidget(eventos_);
    rolagem->setWidgetResizable(true);
    rolagem->setMinimumWidth(300);
    rolagem->setStyleSheet(
        QStringLiteral("QScrollArea { background: rgba(19, 47, 24, 215); border: 1px solid "
                       "#6FA860; } QScrollArea > QWidget > QWidget { background: transparent; }"));

    // The human side's players.
    titulares_ = new lista_troca(this);
    titulares_->setObjectName(QStringLiteral("titulares"));
    reservas_ = new lista_troca(this);
    reservas_->setObjectName(QStringLiteral("reservas"));
    for (lista_troca* l : {titulares_, reservas_}) {
        connect(l, &lista_troca::soltou, this,
                [this, l](lista_troca* origem, int lo, int ld) { soltou(origem, lo, l, ld); });
        l->setStyleSheet(
            QStringLiteral("QListWidget { background: #F4F7EE; color: #10240E; border: 1px solid "
                           "#6FA860; } QListWidget::item:selected { background: #2D5B24; color: "
                           "white; }"));
    }
    titulares_->setMinimumHeight(11 * 22);
    restantes_ = new QLabel(this);
    restantes_->setObjectName(QStringLiteral("substituicoes_restantes"));

    const std::int32_t clube = valido ? j.clube[equipe] : -1;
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

    auto* estat = new QPushButton(QStringLiteral("Estatísticas"), this);
    estat->setObjectName(QStringLiteral("estatisticas"));
    connect(estat, &QPushButton::clicked, this, &tela_intervalo::mostra_estatisticas);
    auto* voltar = new QPushButton(QStringLiteral("Voltar ao jogo >>"), this);
    voltar->setObjectName(QStringLiteral("voltar"));
    connect(voltar, &QPushButton::clicked, this, &QDialog::accept);

    auto* rot_tit = new QLabel(QStringLiteral("Titulares (arraste para trocar ou substituir)"), this);
    rot_tit->setObjectName(QStringLiteral("rotulo_lista"));
    auto* rot_res = new QLabel(QStringLiteral("Reservas"), this);
    rot_res->setObjectName(QStringLiteral("rotulo_lista"));
    auto* rot_ev = new QLabel(QStringLiteral("Lances da partida"), this);
    rot_ev->setObjectName(QStringLiteral("rotulo_lista"));

    auto* coluna_time = new QVBoxLayout;
    coluna_time->addWidget(rot_tit);
    coluna_time->addWidget(titulares_, 3);
    coluna_time->addWidget(rot_res);
    coluna_time->addWidget(reservas_, 2);
    coluna_time->addWidget(restantes_);
    auto* coluna_jogo = new QVBoxLayout;
    coluna_jogo->addWidget(rot_ev);
    coluna_jogo->addWidget(rolagem, 1);
    coluna_jogo->addLayout(taticas);
    auto* meio = new QHBoxLayout;
    meio->addLayout(coluna_time, 1);
    meio->addSpacing(12);
    meio->addLayout(coluna_jogo, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(estat);
    botoes->addStretch(1);
    botoes->addWidget(voltar);

    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 12, 16, 12);
    l->addLayout(cabecalho);
    l->addLayout(info);
    l->addLayout(meio, 1);
    l->addLayout(botoes);
    resize(820, 640);
    voltar->setDefault(true);

    atualiza_placar();
    preenche_listas();
    preenche_eventos();
}

void tela_intervalo::keyPressEvent(QKeyEvent* e) {
    // Escape would close the screen without the button; the clock resumes only through "Voltar ao jogo >>".
    if (e->key() == Qt::Key_Escape) return;
    janela_partida::keyPressEvent(e);
}

void tela_intervalo::atualiza_placar() {
    if (numero_jogo_ < 1) return;
    const jogo_& j = m_.jogos[static_cast<std::size_t>(numero_jogo_)];
    placar_->setText(QStringLiteral("%1 x %2").arg(j.gols[1]).arg(j.gols[2]));
    restantes_->setText(
        QStringLiteral("Substituições restantes: %1").arg(std::max(0, j.substituicoes_restantes[equipe_])));
}

void tela_intervalo::preenche_listas() {
    titulares_->clear();
    reservas_->clear();
    const escalacao_* e = escalacao_em(m_, indice_escalacao_);
    if (!e) return;
    for (std::int32_t i = 1; i <= num_titulares; ++i) {
        const std::int32_t p = e->titulares[i];
        auto* item = new QListWidgetItem(titulares_);
        item->setData(Qt::UserRole, i);
        if (!jogador_existe(m_, p)) {
            item->setText(QStringLiteral("—"));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsDropEnabled);
            continue;
        }
        const jogador_& j = m_.jogadores[static_cast<std::size_t>(p)];
        item->setText(texto_jogador(m_, p, texto_qt(letra_posicao(j.posicao))));
        item->setToolTip(dica_jogador(m_, p));
        if (!j.escalado) {
            // Sent off or injured without a replacement: he no longer plays and cannot be moved.
            item->setForeground(QColor(0xA0, 0x20, 0x20));
            item->setFlags(Qt::ItemIsEnabled);
        }
    }
    for (std::int32_t i = 1; i <= num_reservas; ++i) {
        const std::int32_t p = e->reservas[i];
        if (!jogador_existe(m_, p)) continue;
        const jogador_& j = m_.jogadores[static_cast<std::size_t>(p)];
        auto* item = new QListWidgetItem(texto_jogador(m_, p, texto_qt(letra_posicao(j.posicao))), reservas_);
        item->setData(Qt::UserRole, i);
        item->setToolTip(dica_jogador(m_, p));
    }
}

void tela_intervalo::preenche_eventos() {
    if (numero_jogo_ < 1) return;
    QString html;
    for (const evento_& ev : m_.eventos_do_dia) {
        if (ev.jogo != numero_jogo_) continue;
        const QString icone = icone_evento(ev);
        if (!html.isEmpty()) html += QStringLiteral("<br>");
        if (!icone.isEmpty()) html += QStringLiteral("<img src=\"%1\"> ").arg(icone);
        const jogo_& j = m_.jogos[static_cast<std::size_t>(numero_jogo_)];
        const bool casa = ev.clube == j.clube[time_casa];
        html += linha_evento(m_, ev, m_.estado.opnegrito && casa);
    }
    if (html.isEmpty()) html = QStringLiteral("<font color=\"#C8D8C0\">Nenhum lance registrado.</font>");
    eventos_->define_texto(html);
}

void tela_intervalo::soltou(lista_troca* origem, int linha_origem, lista_troca* destino, int linha_destino) {
    const auto lugar = [](lista_troca* l, int linha) {
        QListWidgetItem* it = l->item(linha);
        return it ? it->data(Qt::UserRole).toInt() : 0;
    };
    const int a = lugar(origem, linha_origem), b = lugar(destino, linha_destino);
    if (a <= 0 || b <= 0) return;
    if (origem == titulares_ && destino == titulares_)
        troca_titulares(a, b);
    else if (origem == titulares_ && destino == reservas_)
        substitui(a, b);
    else if (origem == reservas_ && destino == titulares_)
        substitui(b, a);
}

bool tela_intervalo::troca_titulares(std::int32_t a, std::int32_t b) {
    escalacao_* e = escalacao_em(m_, indice_escalacao_);
    if (!e || a < 1 || b < 1 || a > num_titulares || b > num_titulares || a == b) return false;
    // Only players still on the pitch change places.
    if (!em_campo(m_, e->titulares[a]) || !em_campo(m_, e->titulares[b])) return false;
    std::swap(e->titulares[a], e->titulares[b]);
    calcula_forca(m_, indice_escalacao_);
    preenche_listas();
    return true;
}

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
    jogador_& ps = m_.jogadores[static_cast<std::size_t>(sai)];
    ps.escalado = 0;
    jogador_& pe = m_.jogadores[static_cast<std::size_t>(entra)];
    pe.valor_partida = 0;
    pe.gols_partida = 0;
    entra_em_campo(m_, indice_escalacao_, entrada, entra, numero_jogo_, equipe_);
    // Minute of the change: the second half counts on from 45.
    const std::int32_t passo = j.passo;
    const std::int32_t minuto = minuto_exibido(passo) + (passo > passo_intervalo ? 45 : 0);
    std::int32_t& feitas = j.trocas_feitas[equipe_];
    if (feitas < substituicoes_por_jogo) {
        ++feitas;
        j.trocas_humanas[static_cast<std::size_t>(equipe_)][static_cast<std::size_t>(feitas)] = {sai, minuto};
    }
    const std::int32_t ev = registra_evento(m_, equipe_, sai, numero_jogo_, entra, evento_substituicao);
    calcula_forca(m_, indice_escalacao_);
    atualiza_placar();
    preenche_listas();
    preenche_eventos();
    if (ev >= 0) emit evento_registrado(ev);
    return true;
}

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
    if (ao_abrir_estatisticas_) ao_abrir_estatisticas_(d);
    d.exec();
}
