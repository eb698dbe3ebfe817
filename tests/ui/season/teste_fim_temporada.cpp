// The season's turn through the screens: a human coach plays the last round, the end-of-season screen
// shows the season just ended (summary with crests, the team of the year), and "Continuar >>" leads into
// the new season's first day. The retirement of a player through the main screen's dialog.
#include "../foto.h"
#include "../principal/mundo_principal.h"
#include "careers/desenvolvimento.h"
#include "match/decisoes.h"
#include "principal/dialogo_aposentadoria.h"
#include "principal/grade_elenco.h"
#include "rodada/tela_intervalo.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "season/dialogo_time_do_ano.h"
#include "season/tabelas_liga.h"
#include "season/tela_fim_temporada.h"
#include "season/tipos_competicao.h"
#include "sim/simulacao.h"
#include "widgets/grade_ordenavel.h"
#include "widgets/rotulo_html.h"
#include "world/indice.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using namespace principal_teste;

namespace {

struct fim_temporada_ui : ::testing::Test {
    sessao_principal sp;
    Mundo& m() { return sp.m(); }
    std::int32_t humano() { return m().estado.clubes_humanos[0]; }

    std::int32_t jogos_de_liga_por_jogar(std::int32_t clube) {
        std::int32_t n = 0;
        for (const partida_& p : m().partidas)
            if (p.tipo == tipo_liga && !p.jogada && (p.mandante == clube || p.visitante == clube)) ++n;
        return n;
    }
};

// Plays the live group at once and answers the match's questions with the computer's choices.
void acelera(fluxo_jogo& f, Mundo& m) {
    tela_rodada* t = f.tela_jogo();
    if (!t || t->property("acelerada").toBool()) return;
    t->setProperty("acelerada", true);
    m.decisor = nullptr;
    t->define_ao_abrir_intervalo([](tela_intervalo& ti) {
        QTimer::singleShot(0, &ti, [&ti] { ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click(); });
    });
    t->define_intervalo(0);
}

// Drives the flow (main screens, live groups, results) until `pronto` holds or time runs out.
template <class F> bool conduz(fluxo_jogo& f, Mundo& m, F pronto) {
    QElapsedTimer relogio;
    relogio.start();
    while (!pronto() && relogio.elapsed() < 120000) {
        // The coaches keep their jobs: these tests follow the season, not the board's patience.
        for (std::int32_t h = 0; h < m.estado.num_humanos; ++h)
            m.times[static_cast<std::size_t>(m.estado.clubes_humanos[h])].cd = 100;
        if (tela_principal* t = f.tela(); t && t->isVisible()) {
            t->botao_escalar()->click();
            continue;
        }
        acelera(f, m);
        if (tela_resultados* r = f.tela_fim(); r && r->isVisible() && r->botao_continuar()->isEnabled()) {
            r->botao_continuar()->click();
            continue;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return pronto();
}

QString texto(const grade_ordenavel* g, int linha, int coluna = 0) {
    const celula_grade* c = g->modelo()->celula(linha, coluna);
    return c ? c->texto : QString();
}

} // namespace

TEST_F(fim_temporada_ui, ultima_rodada_tela_de_fim_e_segunda_temporada) {
    sp.prepara({7});
    const std::int32_t clube = humano();
    // The season up to the human club's last match, without screens; the coach keeps his club all along
    // (the board stays content and he turns every job offer down).
    struct fica_no_clube : decisoes_computador {
        std::int32_t escolhe_convite(const Mundo&, const pedido_convites_&) override { return -1; }
    } fica;
    m().decisor = &fica;
    andamento_simulacao_ a;
    joga_dias(m(), a, -1, [&](const Mundo&, const andamento_simulacao_&) {
        m().times[static_cast<std::size_t>(clube)].cd = 100;
        return jogos_de_liga_por_jogar(clube) > 1;
    });
    ASSERT_FALSE(a.fim_temporada);
    avanca_dia_simulado(m(), a);
    m().decisor = nullptr;
    ASSERT_EQ(jogos_de_liga_por_jogar(clube), 1);
    ASSERT_FALSE(a.dia_preparado);
    const std::int32_t temporada = m().estado.temporada;

    fluxo_jogo f(sp.s, nullptr);
    escalacao_do_computador esc;
    f.define_abre_escalacao(std::ref(esc));
    f.comeca_dias(false);
    ASSERT_NE(f.tela(), nullptr);
    ASSERT_TRUE(conduz(f, m(), [&] { return f.tela_temporada() != nullptr; }));

    // The world already holds the next season; the screen shows the one just ended.
    tela_fim_temporada* t = f.tela_temporada();
    EXPECT_TRUE(t->isVisible());
    EXPECT_EQ(m().estado.temporada, temporada + 1);
    EXPECT_EQ(f.tela(), nullptr);
    EXPECT_EQ(f.tela_fim(), nullptr);
    EXPECT_EQ(t->pais(), m().times[static_cast<std::size_t>(clube)].pais);
    EXPECT_TRUE(t->seletor_pais()->isHidden()); // one country in play
    // Every division: its heading, champion and runner-up with crests, and the top scorer.
    const grade_ordenavel* g = t->resumo();
    const int linhas = g->modelo()->rowCount();
    ASSERT_GE(linhas, 4);
    EXPECT_EQ(texto(g, 0), QStringLiteral("1ª Divisão"));
    EXPECT_TRUE(texto(g, 1).startsWith(QStringLiteral("Campeão: ")));
    EXPECT_TRUE(texto(g, 2).startsWith(QStringLiteral("Vice: ")));
    int cabecalhos = 0;
    for (int l = 0; l < linhas; ++l) {
        const celula_grade* c = g->modelo()->celula(l, 0);
        if (c->texto.endsWith(QStringLiteral("ª Divisão")))
            ++cabecalhos;
        else
            EXPECT_FALSE(c->icone.isNull()) << l << " " << c->texto.toStdString();
    }
    EXPECT_EQ(cabecalhos, m().paises[0].num_divisoes);
    salva_foto(*t, QStringLiteral("fim_temporada"));

    // "Time do ano": each division's eleven with their clubs and the player of the season.
    ASSERT_TRUE(t->botao_time_do_ano()->isEnabled());
    int linhas_time = -1;
    t->define_ao_abrir_time_do_ano([&](dialogo_time_do_ano& d) {
        const grade_ordenavel* lista = d.lista();
        linhas_time = lista->modelo()->rowCount();
        EXPECT_EQ(texto(lista, 0), QStringLiteral("1ª Divisão"));
        EXPECT_FALSE(texto(lista, 1, 1).isEmpty());
        EXPECT_FALSE(texto(lista, 1, 2).isEmpty());
        salva_foto(d, QStringLiteral("time_do_ano"));
        d.botao_fechar()->click();
    });
    t->botao_time_do_ano()->click();
    std::int32_t esperadas = 0;
    for (const timeano_& ta : m().times_do_ano)
        if (ta.temporada == temporada) {
            esperadas += 2; // heading and player of the season
            for (std::int32_t p : ta.jogadores)
                esperadas += p > 0;
        }
    EXPECT_GT(esperadas, 0);
    EXPECT_EQ(linhas_time, esperadas);

    // "Continuar >>": the offer of pre-season friendlies (declined), then the new season's first day, with
    // the coach's main screen.
    QStringList perguntas;
    f.define_ao_abrir_perguntas([&perguntas](QWidget& w) {
        auto* caixa = qobject_cast<QMessageBox*>(&w);
        if (!caixa) return;
        perguntas << caixa->text();
        QTimer::singleShot(0, caixa,
                           [caixa] { caixa->findChild<QPushButton*>(QStringLiteral("nao"))->click(); });
    });
    t->botao_continuar()->click();
    EXPECT_EQ(perguntas, QStringList{QStringLiteral("Deseja marcar amistosos de pré-temporada?")});
    EXPECT_TRUE(m().amistosos.empty());
    QCoreApplication::processEvents();
    EXPECT_EQ(f.tela_temporada(), nullptr);
    ASSERT_NE(f.tela(), nullptr);
    EXPECT_TRUE(f.tela()->isVisible());
    EXPECT_EQ(f.tela()->clube(), clube);
    EXPECT_FALSE(liga_encerrada(m()));
    EXPECT_EQ(m().times[static_cast<std::size_t>(clube)].disputados[tipo_liga], 0);
    EXPECT_GT(jogos_de_liga_por_jogar(clube), 1);

    // The first round of the new season is played through the screens.
    const std::size_t antes = esc.clubes.size();
    ASSERT_TRUE(conduz(f, m(), [&] {
        return m().times[static_cast<std::size_t>(clube)].disputados[tipo_liga] == 1 && f.tela_fim() &&
               f.tela_fim()->isVisible();
    }));
    EXPECT_EQ(esc.clubes.size(), antes + 1);
    EXPECT_EQ(m().estado.temporada, temporada + 1);
}

// "aposentar" from 32 years: the dialog names the academy newcomer and his position; the player leaves,
// the newcomer arrives, and the grid and its count are shown again. "Cancelar" changes nothing.
TEST_F(fim_temporada_ui, aposentadoria_pelo_dialogo) {
    sp.prepara({7});
    const std::int32_t clube = humano();
    std::vector<std::int32_t> elenco;
    for (std::size_t p = 1; p < m().jogadores.size(); ++p)
        if (m().jogadores[p].time == clube && !m().jogadores[p].junior)
            elenco.push_back(static_cast<std::int32_t>(p));
    ASSERT_GE(elenco.size(), 3u);
    const std::int32_t velho = elenco[0], novo31 = elenco[1];
    m().jogadores[static_cast<std::size_t>(velho)].idade = 32;
    m().jogadores[static_cast<std::size_t>(novo31)].idade = 31;
    const std::int32_t posicao_velho = m().jogadores[static_cast<std::size_t>(velho)].posicao;
    tela_principal t(sp.s, true);

    t.seleciona(novo31);
    EXPECT_FALSE(t.botao_aposentar()->isEnabled());
    t.menu_jogador();
    EXPECT_FALSE(t.acao(QStringLiteral("menu_aposentar"))->isEnabled());

    t.seleciona(velho);
    ASSERT_TRUE(t.botao_aposentar()->isEnabled());
    const int linhas = t.grade()->modelo()->rowCount();
    const std::size_t registros = m().jogadores.size();

    // The menu entry opens the same dialog; "Cancelar" leaves the squad as it was.
    bool abriu = false;
    t.define_ao_abrir_aposentadoria([&](dialogo_aposentadoria& d) {
        abriu = true;
        EXPECT_EQ(d.caixa_posicao()->currentIndex(), posicao_velho);
        EXPECT_EQ(d.caixa_nome()->maxLength(), 30);
        d.botao_cancelar()->click();
    });
    t.menu_jogador();
    QAction* menu = t.acao(QStringLiteral("menu_aposentar"));
    ASSERT_TRUE(menu->isEnabled());
    menu->trigger();
    EXPECT_TRUE(abriu);
    EXPECT_EQ(m().jogadores[static_cast<std::size_t>(velho)].time, clube);
    EXPECT_EQ(m().jogadores.size(), registros);

    std::int32_t novato = -1;
    t.define_ao_abrir_aposentadoria([&](dialogo_aposentadoria& d) {
        d.caixa_nome()->setText(QStringLiteral("Zé da Base"));
        d.caixa_posicao()->setCurrentIndex(4);
        salva_foto(d, QStringLiteral("aposentadoria"));
        d.botao_aposentar()->click();
        novato = d.novato();
    });
    t.botao_aposentar()->click();
    EXPECT_EQ(m().jogadores[static_cast<std::size_t>(velho)].time, -1);
    ASSERT_TRUE(indice_valido(m().jogadores, novato));
    const jogador_& n = m().jogadores[static_cast<std::size_t>(novato)];
    EXPECT_EQ(n.time, clube);
    EXPECT_EQ(n.nome.utf8(), "Zé da Base");
    EXPECT_EQ(t.grade()->linha_do_jogador(velho), -1);
    if (n.junior) {
        // The academy had room: the newcomer is an attacker there, the squad one player shorter.
        EXPECT_EQ(n.posicao, 4);
        EXPECT_EQ(t.grade()->modelo()->rowCount(), linhas - 1);
    } else {
        EXPECT_EQ(t.grade()->modelo()->rowCount(), linhas);
    }
    EXPECT_TRUE(t.rotulo_total()->texto().contains(QString::number(t.grade()->modelo()->rowCount())));
}
