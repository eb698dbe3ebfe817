// The match-day screens on a small league: the event lines, a live group played to "Fim de Jogo" tick
// by tick with the interval screen, the in-match line-up screen's changes, the results screen with its
// tables and "Continuar >>", and the whole day through the flow driven by the timer.
#include "match/em_campo.h"
#include "match/jogo.h"
#include "mundo_rodada.h"
#include "rodada/linha_evento.h"
#include "rodada/lista_troca.h"
#include "rodada/painel_partida.h"
#include "rodada/tela_classificacao.h"
#include "rodada/tela_intervalo.h"
#include "rodada/tela_resultados.h"
#include "rodada/tela_rodada.h"
#include "season/tipos_competicao.h"
#include "widgets/grade_ordenavel.h"
#include "widgets/rotulo_html.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>

using namespace rodada_teste;

namespace {

struct rodada : ::testing::Test {
    sessao s;
    void SetUp() override { prepara_sessao(s); }
    Mundo& m() { return s.mundo; }

    // The day's first group with a human club, set up with the day's line-ups.
    grupo_do_dia_ grupo_humano() {
        prepara_dia_com_humanos(m());
        inicia_dia(m());
        for (const grupo_do_dia_& g : grupos_do_dia(m()))
            if (g.humano) return g;
        ADD_FAILURE() << "nenhum grupo com clube humano";
        return {};
    }
};

// Closes each in-match line-up screen as soon as its loop turns.
void fecha_ao_abrir(tela_rodada& t, std::vector<QString>* relogios = nullptr) {
    t.define_ao_abrir_intervalo([relogios](tela_intervalo& ti) {
        if (relogios) relogios->push_back(ti.findChild<QLabel*>(QStringLiteral("relogio"))->text());
        QTimer::singleShot(0, &ti, [&ti] { ti.findChild<QPushButton*>(QStringLiteral("voltar"))->click(); });
    });
}

} // namespace

TEST(linha_evento, cores_icones_e_textos_por_tipo) {
    Mundo m;
    m.jogadores.resize(3);
    m.jogadores[1].nome.define("Ana Souza");
    m.jogadores[2].nome.define("Bia Lima");
    const struct {
        std::int32_t tipo, extra;
        const char *cor, *icone, *texto;
    } casos[] = {
        {evento_gol, 0, "clwhite", "i_gol", "Ana Souza"},
        {evento_gol_contra, 0, "#DFDF00", "i_golv", "Ana Souza (contra)"},
        {evento_gol_falta, 0, "clwhite", "i_gol", "Ana Souza (de falta)"},
        {evento_gol_penalti, 0, "clwhite", "i_gol", "Ana Souza (de penalti)"},
        {evento_penalti_perdido, 2, "#DFDF00", "i_golv", "Ana Souza (perdeu penalti)"},
        {evento_cartao, cartao_amarelo, "clyellow", "i_ca", "Ana Souza"},
        {evento_cartao, cartao_vermelho, "clred", "i_cv", "Ana Souza"},
        {evento_cartao, cartao_segundo_amarelo, "clred", "i_cacv", "Ana Souza"},
        {evento_lesao, 0, "clred", "i_ct", "Ana Souza"},
        {evento_substituicao, 2, "clwhite", "i_sub", "(Ana Souza) Bia Lima"},
        {evento_substituicao_lesao, 2, "clred", "i_sub", "(Ana Souza) Bia Lima"},
    };
    for (const auto& c : casos) {
        evento_ e;
        e.tipo = c.tipo;
        e.extra = c.extra;
        e.jogador = 1;
        e.passo = 101; // second half: rnd(9 / 2) = 4
        EXPECT_EQ(cor_evento(e), QString::fromLatin1(c.cor)) << c.tipo;
        EXPECT_EQ(icone_evento(e), QString::fromLatin1(c.icone)) << c.tipo;
        EXPECT_EQ(texto_evento(m, e), QString::fromUtf8(c.texto)) << c.tipo;
    }
    evento_ g;
    g.tipo = evento_gol;
    g.jogador = 1;
    g.passo = 90;
    EXPECT_EQ(
        linha_evento(m, g, true),
        QStringLiteral(
            "<font color=\"clwhite\"  size=\"11\" face=\"Arial\"><shad><b>Ana Souza 45'</shad></font>"));
    EXPECT_EQ(linha_evento(m, g, false),
              QStringLiteral(
                  "<font color=\"clwhite\"  size=\"11\" face=\"Arial\"><shad>Ana Souza 45'</shad></font>"));
}

TEST_F(rodada, grupo_ao_vivo_ate_o_fim_de_jogo) {
    const grupo_do_dia_ g = grupo_humano();
    tela_rodada t(m(), s.recursos, s.pasta);
    std::vector<QString> relogios;
    fecha_ao_abrir(t, &relogios);
    const std::int32_t n = t.mostra_grupo(g, 600);
    ASSERT_GT(n, 0);
    t.timer()->stop();
    EXPECT_EQ(t.intervalo(), 600);
    EXPECT_EQ(t.timer()->objectName(), QStringLiteral("ralt1"));
    EXPECT_TRUE(t.rotulo_titulo()->text().startsWith(QStringLiteral("Campeonato ")))
        << t.rotulo_titulo()->text().toStdString();
    ASSERT_FALSE(t.humanos().empty());
    t.show();

    // Speed keys take effect at once.
    const std::pair<int, int> teclas[] = {{Qt::Key_F1, 3000}, {Qt::Key_F2, 2000}, {Qt::Key_F3, 600},
                                          {Qt::Key_F4, 300},  {Qt::Key_F5, 100},  {Qt::Key_F6, 50}};
    for (auto [tecla, ms] : teclas) {
        QKeyEvent k(QEvent::KeyPress, tecla, Qt::NoModifier);
        QApplication::sendEvent(&t, &k);
        EXPECT_EQ(t.intervalo(), ms);
    }
    t.timer()->stop();

    std::map<std::int32_t, QString> rotulos;
    bool viu_evento = false;
    while (!t.terminado()) {
        t.passo();
        t.timer()->stop();
        const std::int32_t p = t.relogio().passo;
        if (p == 1 || p == 90 || p == 92 || p == 94 || p == 182) {
            rotulos[p] = t.rotulo_relogio()->text();
            if (p == 92) {
                EXPECT_EQ(t.rotulo_tempo()->text(), QStringLiteral("2º tempo"));
            }
        }
        if (p == 60) {
            // Enter opens the line-up screen of the first human match.
            QKeyEvent k(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(&t, &k);
            t.timer()->stop();
        }
        for (std::int32_t j = 1; j <= n; ++j)
            if (t.linha(j) && !t.linha(j)->texto().isEmpty()) viu_evento = true;
        if (p == 150) salva_foto(t, QStringLiteral("rodada_ao_vivo"));
    }
    EXPECT_EQ(rotulos[1], QStringLiteral("1'"));
    EXPECT_EQ(rotulos[90], QStringLiteral("45'"));
    EXPECT_EQ(rotulos[92], QStringLiteral("Intervalo"));
    EXPECT_EQ(rotulos[94], QStringLiteral("1'"));
    EXPECT_EQ(rotulos[182], QStringLiteral("Acréscimos"));
    EXPECT_EQ(t.rotulo_relogio()->text(), QStringLiteral("Fim de Jogo"));
    EXPECT_TRUE(viu_evento);
    // Enter, then the interval (once per human match).
    EXPECT_EQ(t.intervalos_abertos(), 1 + static_cast<std::int32_t>(t.humanos().size()));
    ASSERT_GE(relogios.size(), 2u);
    EXPECT_EQ(relogios[1], QStringLiteral("Intervalo"));
    salva_foto(t, QStringLiteral("rodada_fim_de_jogo"));

    // The scores shown are the archived results.
    const auto& arq = m().arquivo;
    ASSERT_FALSE(arq.grupos_encerrados.empty());
    const grupo_encerrado_& ge = arq.grupos_encerrados.back();
    ASSERT_EQ(ge.fim - ge.primeira, static_cast<std::size_t>(n));
    for (std::int32_t j = 1; j <= n; ++j) {
        const partida_arquivada_& p = arq.partidas_arquivadas[ge.primeira + static_cast<std::size_t>(j - 1)];
        EXPECT_EQ(t.placar(j, 1)->text().toInt(), p.gols_mandante) << j;
        EXPECT_EQ(t.placar(j, 2)->text().toInt(), p.gols_visitante) << j;
    }
    // Enter after the end does nothing.
    QKeyEvent k(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&t, &k);
    EXPECT_EQ(t.intervalos_abertos(), 1 + static_cast<std::int32_t>(t.humanos().size()));
}

TEST_F(rodada, intervalo_troca_substitui_e_limite) {
    const grupo_do_dia_ g = grupo_humano();
    tela_rodada t(m(), s.recursos, s.pasta);
    m().estado.opintervalo = 0;
    t.mostra_grupo(g, 600);
    t.timer()->stop();
    for (int i = 0; i < 40; ++i) {
        t.passo();
        t.timer()->stop();
    }
    ASSERT_FALSE(t.humanos().empty());
    const auto h = t.humanos().front();
    const jogo_& j = m().jogos[static_cast<std::size_t>(h.jogo)];
    const std::int32_t esc = j.escalacao[h.equipe];
    tela_intervalo ti(m(), s.recursos, s.pasta, h.jogo, h.equipe, t.rotulo_relogio()->text(), &t);
    ti.show();
    auto* titulares = filho<lista_troca>(ti, "titulares");
    auto* reservas = filho<lista_troca>(ti, "reservas");
    ASSERT_EQ(titulares->count(), 11);
    EXPECT_GT(reservas->count(), 3);
    EXPECT_TRUE(titulares->item(0)->toolTip().startsWith(QStringLiteral("Energia:")));

    // Two starters swap entries; the slots stay where they were. A drop of row 4 on row 5 of the
    // starters is the same swap of entries 5 and 6.
    const escalacao_ antes = m().escalacoes[static_cast<std::size_t>(esc)];
    ASSERT_TRUE(ti.troca_titulares(2, 3));
    emit titulares->soltou(titulares, 4, 5);
    const escalacao_& depois = m().escalacoes[static_cast<std::size_t>(esc)];
    EXPECT_EQ(depois.titulares[2], antes.titulares[3]);
    EXPECT_EQ(depois.titulares[3], antes.titulares[2]);
    EXPECT_EQ(depois.titulares[5], antes.titulares[6]);
    EXPECT_EQ(depois.titulares[6], antes.titulares[5]);
    EXPECT_EQ(depois.posicao_campo[2], antes.posicao_campo[2]);
    EXPECT_EQ(depois.posicao_campo[5], antes.posicao_campo[5]);

    // Tactics are written to the club at once.
    const std::int32_t clube = j.clube[h.equipe];
    filho<QComboBox>(ti, "estilo_jogo")->setCurrentIndex(2);
    filho<QComboBox>(ti, "marcacao")->setCurrentIndex(1);
    filho<QComboBox>(ti, "foco_ataque")->setCurrentIndex(1);
    EXPECT_EQ(m().times[static_cast<std::size_t>(clube)].estilo_jogo, 2);
    EXPECT_EQ(m().times[static_cast<std::size_t>(clube)].marcacao, 1);
    EXPECT_EQ(m().times[static_cast<std::size_t>(clube)].foco_ataque, 1);

    // Substitutions until none is left, then the limit message.
    std::int32_t feitas = 0;
    const std::int32_t restantes = j.substituicoes_restantes[h.equipe];
    for (std::int32_t entrada = 1; entrada <= 10 && feitas < restantes; ++entrada) {
        const std::int32_t sai = m().escalacoes[static_cast<std::size_t>(esc)].titulares[entrada];
        std::int32_t lugar = 0;
        for (std::int32_t l = 1; l <= num_reservas && !lugar; ++l)
            if (m().escalacoes[static_cast<std::size_t>(esc)].reservas[l] > 0) lugar = l;
        ASSERT_GT(lugar, 0);
        const std::int32_t entra = m().escalacoes[static_cast<std::size_t>(esc)].reservas[lugar];
        const std::size_t eventos = m().eventos_do_dia.size();
        if (!em_campo(m(), sai)) continue;
        ASSERT_TRUE(ti.substitui(entrada, lugar));
        ++feitas;
        EXPECT_EQ(m().escalacoes[static_cast<std::size_t>(esc)].titulares[entrada], entra);
        EXPECT_EQ(m().escalacoes[static_cast<std::size_t>(esc)].reservas[lugar], -1);
        EXPECT_FALSE(m().jogadores[static_cast<std::size_t>(sai)].escalado);
        ASSERT_EQ(m().eventos_do_dia.size(), eventos + 1);
        EXPECT_EQ(m().eventos_do_dia.back().tipo, evento_substituicao);
        EXPECT_EQ(m().eventos_do_dia.back().jogador, sai);
        EXPECT_EQ(m().eventos_do_dia.back().extra, entra);
        EXPECT_EQ(j.trocas_humanas[static_cast<std::size_t>(h.equipe)]
                                  [static_cast<std::size_t>(j.trocas_feitas[h.equipe])]
                                      .jogador,
                  sai);
    }
    EXPECT_EQ(j.substituicoes_restantes[h.equipe], 0);
    salva_foto(ti, QStringLiteral("rodada_intervalo"));
    const std::size_t eventos = m().eventos_do_dia.size();
    std::int32_t lugar = 0;
    for (std::int32_t l = 1; l <= num_reservas && !lugar; ++l)
        if (m().escalacoes[static_cast<std::size_t>(esc)].reservas[l] > 0) lugar = l;
    ASSERT_GT(lugar, 0);
    std::int32_t entrada = 1;
    while (entrada < 10 && !em_campo(m(), m().escalacoes[static_cast<std::size_t>(esc)].titulares[entrada]))
        ++entrada;
    EXPECT_FALSE(ti.substitui(entrada, lugar));
    EXPECT_EQ(m().eventos_do_dia.size(), eventos);
    ASSERT_NE(ti.mensagem(), nullptr);
    EXPECT_EQ(static_cast<QMessageBox*>(ti.mensagem())->text(), msg_limite_substituicoes);
    ti.mensagem()->close();

    // The statistics dialog.
    bool viu = false;
    ti.define_ao_abrir_estatisticas([&](QDialog& d) {
        viu = true;
        auto* casa = d.findChild<QLabel*>(QStringLiteral("posse_casa"));
        auto* fora = d.findChild<QLabel*>(QStringLiteral("posse_fora"));
        ASSERT_NE(casa, nullptr);
        ASSERT_NE(fora, nullptr);
        EXPECT_EQ(casa->text().chopped(1).toInt() + fora->text().chopped(1).toInt(), 100);
        QTimer::singleShot(0, &d, [&d] {
            salva_foto(d, QStringLiteral("rodada_estatisticas"));
            d.accept();
        });
    });
    filho<QPushButton>(ti, "estatisticas")->click();
    EXPECT_TRUE(viu);
}

TEST_F(rodada, resultados_tabelas_e_continuar) {
    prepara_dia_com_humanos(m());
    joga_dia_rapido(m());
    const std::int32_t dia = m().estado.dia_atual;
    tela_resultados r(m(), s.recursos, s.pasta);
    r.show();
    std::size_t partidas = 0;
    for (const grupo_encerrado_& g : m().arquivo.grupos_encerrados)
        partidas += g.fim - g.primeira;
    ASSERT_GT(partidas, 0u);
    EXPECT_EQ(static_cast<std::size_t>(r.resultados()->modelo()->rowCount()),
              partidas + m().arquivo.grupos_encerrados.size());
    EXPECT_FALSE(r.botao_time_rodada()->isEnabled());
    EXPECT_EQ(r.botao_time_rodada()->text(), QStringLiteral("Time da rodada"));
    EXPECT_EQ(r.botao_continuar()->text(), QStringLiteral("Continuar >>"));
    ASSERT_GE(r.painel()->partida(), 0);
    const partida_arquivada_& p0 =
        m().arquivo.partidas_arquivadas[static_cast<std::size_t>(r.painel()->partida())];
    EXPECT_EQ(filho<QLabel>(*r.painel(), "placar")->text(),
              QStringLiteral("%1 x %2").arg(p0.gols_mandante).arg(p0.gols_visitante));
    salva_foto(r, QStringLiteral("rodada_resultados"));

    bool abriu = false;
    r.define_ao_abrir_classificacao([&](tela_classificacao& c) {
        abriu = true;
        const pais_& pais = m().paises[0];
        EXPECT_EQ(c.divisoes()->count(), pais.num_divisoes);
        for (std::int32_t d = 1; d <= pais.num_divisoes; ++d) {
            grade_ordenavel* g = c.grade(d);
            ASSERT_NE(g, nullptr);
            EXPECT_EQ(g->modelo()->rowCount(), 10);
            const QStringList titulos{QStringLiteral("J"), QStringLiteral("V"),  QStringLiteral("E"),
                                      QStringLiteral("D"), QStringLiteral("GP"), QStringLiteral("GC"),
                                      QStringLiteral("SG")};
            for (const QString& t : titulos) {
                bool tem = false;
                for (const coluna_grade& col : g->modelo()->colunas())
                    tem = tem || col.titulo == t;
                EXPECT_TRUE(tem) << t.toStdString();
            }
            // Ordered by points, each row played one match.
            for (int l = 0; l + 1 < g->modelo()->rowCount(); ++l)
                EXPECT_GE(g->modelo()->celula(l, u"pontos")->texto.toInt(),
                          g->modelo()->celula(l + 1, u"pontos")->texto.toInt());
            EXPECT_EQ(g->modelo()->celula(0, u"j")->texto, QStringLiteral("1"));
            EXPECT_EQ(g->modelo()->celula(0, u"pos")->texto, QStringLiteral("1"));
        }
        QTimer::singleShot(0, &c, [&c] {
            salva_foto(c, QStringLiteral("rodada_classificacao"));
            c.accept();
        });
    });
    r.botao_classificacao()->click();
    EXPECT_TRUE(abriu);

    bool avancou = false;
    QObject::connect(&r, &tela_resultados::continuar, [&](const avanco_dia_&) { avancou = true; });
    r.botao_continuar()->click();
    EXPECT_TRUE(avancou);
    EXPECT_GT(m().estado.dia_atual, dia);
    EXPECT_FALSE(r.botao_continuar()->isEnabled());
}

TEST_F(rodada, fluxo_do_dia_pelo_timer) {
    m().estado.opvelocidade = 0;
    m().estado.opintervalo = 0;
    fluxo_rodada f(s);
    f.inicia();
    // The person's questions get the computer's answers here.
    m().decisor = nullptr;
    ASSERT_NE(f.tela_jogo(), nullptr);
    fecha_ao_abrir(*f.tela_jogo());
    f.tela_jogo()->define_intervalo(0);
    const std::int32_t dia = m().estado.dia_atual;
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.tela_fim() != nullptr; }, 20000));
    bool avancou = false;
    QObject::connect(&f, &fluxo_rodada::dia_encerrado, [&](const avanco_dia_&) { avancou = true; });
    f.tela_fim()->botao_continuar()->click();
    EXPECT_TRUE(avancou);
    EXPECT_GT(m().estado.dia_atual, dia);
}
