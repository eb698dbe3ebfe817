// The national cup on the screens: a human side's tie level on every key goes to the takers' order and
// the shown shootout from the live match-day screen, which reads "Desempate por Penaltis"; the cup's
// table with every phase, reached from the league tables.
#include "../match/mundo_dialogos.h"
#include "match/decisoes_qt.h"
#include "match/tecnico_computador.h"
#include "match/tela_ordem_penaltis.h"
#include "mundo_rodada.h"
#include "principal/tela_principal.h"
#include "rodada/tela_classificacao.h"
#include "rodada/tela_intervalo.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "rodada/tela_tabela_copa.h"
#include "season/copa.h"
#include "season/mata_mata.h"
#include "widgets/grade_ordenavel.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace rodada_teste;

namespace {

struct copa_na_tela : ::testing::Test {
    sessao s;
    void SetUp() override { prepara_sessao(s, 11, true); }
    Mundo& m() { return s.mundo; }
    std::int32_t humano() { return m().estado.clubes_humanos[0]; }

    // The human club's tie in the phase being played.
    eliminatoria_ tie_humano() {
        for (const eliminatoria_& t : confrontos_da_fase(m().partidas, tipo_copa, 0, m().estado.fase_copa))
            if (t.clube_x == humano() || t.clube_y == humano()) return t;
        ADD_FAILURE() << "o clube humano não está na fase";
        return {};
    }

    // The day in the quick flow, then "Continuar >>" to the next playing day, prepared.
    void joga_e_avanca() {
        prepara_dia_com_humanos(m());
        joga_dia_rapido(m());
        avanca_dia(m());
    }
};

} // namespace

TEST_F(copa_na_tela, desempate_do_humano_pelas_telas_de_penaltis) {
    ASSERT_EQ(m().estado.tipo_dia, tipo_copa);
    ASSERT_TRUE(m().times[static_cast<std::size_t>(humano())].na_copa_nacional);
    const eliminatoria_ tie = tie_humano();
    joga_e_avanca(); // leg 1
    for (int guarda = 0; guarda < 10 && m().estado.tipo_dia != tipo_copa; ++guarda)
        joga_e_avanca(); // the league days between the legs
    ASSERT_EQ(m().estado.tipo_dia, tipo_copa);
    ASSERT_EQ(m().estado.jogo_copa, 2);
    const partida_ ida = m().partidas[static_cast<std::size_t>(tie.ida)];
    ASSERT_TRUE(ida.jogada);

    prepara_dia_com_humanos(m());
    inicia_dia(m());
    grupo_do_dia_ g;
    for (const grupo_do_dia_& x : grupos_do_dia(m()))
        if (x.humano) g = x;
    ASSERT_TRUE(g.humano);

    // As the day's flow wires them: the screens answer the person's questions over the match-day screen.
    tela_rodada t(m(), s.recursos, s.pasta);
    decisoes_qt qt(s.recursos, s.pasta, &t);
    qt.define_ritmo(0);
    qt.define_ao_desempate([&t] { t.mostra_desempate(); });
    dialogos_teste::roteiro_telas telas;
    telas.liga(qt);
    m().decisor = &qt;
    t.define_ao_abrir_intervalo([](tela_intervalo& ti) {
        QTimer::singleShot(0, &ti, [&ti] { ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click(); });
    });
    QString rotulo_na_disputa;
    std::vector<std::int32_t> ordem;
    telas.quando(QStringLiteral("tela_ordem_penaltis"), [&](QWidget& w) {
        rotulo_na_disputa = t.rotulo_tempo()->text();
        salva_foto(t, QStringLiteral("copa_desempate_rodada"));
        salva_foto(w, QStringLiteral("copa_ordem_penaltis"));
        auto* automatica = filho<QPushButton>(w, "escolha_automatica");
        auto* iniciar = filho<QPushButton>(w, "iniciar_disputa");
        EXPECT_FALSE(iniciar->isEnabled());
        automatica->click();
        ASSERT_TRUE(iniciar->isEnabled());
        ordem = static_cast<tela_ordem_penaltis&>(w).ordem();
        iniciar->click();
    });

    const std::int32_t n = t.mostra_grupo(g, 600);
    ASSERT_GT(n, 0);
    EXPECT_EQ(t.rotulo_titulo()->text(), QStringLiteral("Copa do Brasil - 1ª fase - 2º jogo"));
    t.timer()->stop();
    t.show();
    std::int32_t jogo = 0;
    for (std::int32_t j = 1; j <= n; ++j)
        if (m().jogos[static_cast<std::size_t>(j)].partida == tie.volta) jogo = j;
    ASSERT_GT(jogo, 0);
    while (!t.terminado()) {
        // From just before the end, leg 2 mirrors leg 1: legs, aggregate and away goals all level (kept so
        // through the last steps, whose scheduled goals are taken away: a late goal would decide the tie).
        if (t.relogio().passo >= 188) {
            std::erase_if(m().gols_agendados, [jogo](const gol_agendado_& g) { return g.jogo == jogo; });
            jogo_& j = m().jogos[static_cast<std::size_t>(jogo)];
            j.gols[time_casa] = ida.gols_mandante;
            j.gols[time_fora] = ida.gols_visitante;
        }
        t.passo();
        t.timer()->stop();
    }
    EXPECT_EQ(telas.vezes(QStringLiteral("tela_ordem_penaltis")), 1);
    EXPECT_EQ(telas.vezes(QStringLiteral("tela_disputa_penaltis")), 1);
    EXPECT_EQ(rotulo_na_disputa, QStringLiteral("Desempate por Penaltis"));
    EXPECT_FALSE(ordem.empty());

    // The shootout is in leg 2 and in its archived match; its winner is in the next phase.
    const partida_& volta = m().partidas[static_cast<std::size_t>(tie.volta)];
    ASSERT_EQ(volta.gols_mandante, ida.gols_mandante);
    ASSERT_NE(volta.penaltis_mandante, volta.penaltis_visitante);
    const std::int32_t vencedor =
        volta.penaltis_mandante > volta.penaltis_visitante ? volta.mandante : volta.visitante;
    const grupo_encerrado_& ge = m().arquivo.grupos_encerrados.back();
    const partida_arquivada_& a =
        m().arquivo.partidas_arquivadas[ge.primeira + static_cast<std::size_t>(jogo - 1)];
    EXPECT_EQ(a.disputa_penaltis, 1);
    EXPECT_EQ(a.penaltis_mandante, volta.penaltis_mandante);
    bool nas_oitavas = false;
    for (const eliminatoria_& o : confrontos_da_fase(m().partidas, tipo_copa, 0, fase_oitavas))
        nas_oitavas = nas_oitavas || o.clube_x == vencedor || o.clube_y == vencedor;
    EXPECT_TRUE(nas_oitavas);
    EXPECT_EQ(m().times[static_cast<std::size_t>(humano())].na_copa_nacional != 0, vencedor == humano());
    m().decisor = nullptr;

    // The results screen: the cup's title over its matches, the shootout beside the score.
    encerra_dia(m());
    tela_resultados r(m(), s.recursos, s.pasta);
    r.show();
    const modelo_grade* linhas = r.resultados()->modelo();
    EXPECT_EQ(linhas->celula(0, u"mandante")->texto, QStringLiteral("Copa do Brasil - 1ª fase - 2º jogo"));
    EXPECT_EQ(linhas->celula(jogo, u"placar")->texto, QStringLiteral("%1 x %2 (%3-%4)")
                                                          .arg(volta.gols_mandante)
                                                          .arg(volta.gols_visitante)
                                                          .arg(volta.penaltis_mandante)
                                                          .arg(volta.penaltis_visitante));
    salva_foto(r, QStringLiteral("copa_resultados"));
}

TEST_F(copa_na_tela, tabela_da_copa_pela_classificacao) {
    // The whole first phase and the first leg of the Oitavas (league days between them).
    for (int guarda = 0; guarda < 30 && !(m().estado.fase_copa == fase_oitavas && m().estado.jogo_copa == 2);
         ++guarda)
        joga_e_avanca();
    ASSERT_EQ(m().estado.fase_copa, fase_oitavas);
    tela_classificacao c(m(), s.recursos, s.pasta);
    auto* botao = filho<QPushButton>(c, "tabela_copa");
    ASSERT_NE(botao, nullptr);
    bool abriu = false;
    c.define_ao_abrir_copa([&](tela_tabela_copa& t) {
        abriu = true;
        EXPECT_EQ(t.titulo()->text(), QStringLiteral("Tabela da Copa Brasil"));
        ASSERT_EQ(t.fases()->count(), 5);
        EXPECT_EQ(t.fases()->tabText(0), QStringLiteral("1ª fase"));
        EXPECT_EQ(t.fases()->tabText(4), QStringLiteral("Final"));
        EXPECT_EQ(t.fases()->currentIndex(), 1); // the phase being played
        const modelo_grade* primeira = t.grade(0)->modelo();
        ASSERT_EQ(primeira->rowCount(), 16);
        const auto ties = confrontos_da_fase(m().partidas, tipo_copa, 0, fase_primeira);
        const auto oitavas = confrontos_da_fase(m().partidas, tipo_copa, 0, fase_oitavas);
        for (int r = 0; r < 16; ++r) {
            const partida_& ida =
                m().partidas[static_cast<std::size_t>(ties[static_cast<std::size_t>(r)].ida)];
            EXPECT_EQ(primeira->celula(r, u"jogo1")->texto,
                      QStringLiteral("%1 x %2").arg(ida.gols_mandante).arg(ida.gols_visitante));
            // The winner of ties 2j and 2j + 1 meet in tie j of the Oitavas.
            const eliminatoria_& o = oitavas[static_cast<std::size_t>(r / 2)];
            const std::int32_t w = r % 2 == 0 ? o.clube_x : o.clube_y;
            EXPECT_EQ(primeira->celula(r, u"classificado")->texto,
                      texto_qt(m().times[static_cast<std::size_t>(w)].nome.utf8()));
        }
        const modelo_grade* oit = t.grade(1)->modelo();
        ASSERT_EQ(oit->rowCount(), 8);
        EXPECT_FALSE(oit->celula(0, u"jogo1")->texto.isEmpty());
        EXPECT_TRUE(oit->celula(0, u"jogo2")->texto.isEmpty());
        EXPECT_TRUE(oit->celula(0, u"classificado")->texto.isEmpty());
        EXPECT_TRUE(t.campeao()->text().isEmpty());
        salva_foto(t, QStringLiteral("copa_tabela"));
        t.findChild<QPushButton*>(QStringLiteral("voltar"))->click();
    });
    botao->click();
    EXPECT_TRUE(abriu);
}

TEST_F(copa_na_tela, menu_tabela_copa_da_tela_principal) {
    tela_principal t(s, true);
    QAction* acao = t.acao(QStringLiteral("acao_tabela_copa"));
    ASSERT_NE(acao, nullptr);
    EXPECT_TRUE(acao->isVisible());
    ASSERT_TRUE(acao->isEnabled());
    QString titulo;
    QTimer::singleShot(0, &t, [&titulo] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* c = qobject_cast<tela_tabela_copa*>(w); c && c->isVisible()) {
                titulo = c->titulo()->text();
                c->findChild<QPushButton*>(QStringLiteral("voltar"))->click();
            }
    });
    acao->trigger();
    EXPECT_EQ(titulo, QStringLiteral("Tabela da Copa Brasil"));
}

TEST(copa_na_tela_sem_copa, botao_so_com_a_copa) {
    sessao s;
    prepara_sessao(s);
    tela_classificacao c(s.mundo, s.recursos, s.pasta);
    c.show();
    EXPECT_FALSE(filho<QPushButton>(c, "tabela_copa")->isVisible());
}
