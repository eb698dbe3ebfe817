// The headless driver: the human clubs' draw, a whole season of a small world with the invariants checked
// after every day, and the regression digest of the default database.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "../gerabase/base_gerada.h"
#include "../setup/ajuda_novo_jogo.h"
#include "database/varre_clubes.h"
#include "match/em_campo.h"
#include "season/tabelas_liga.h"
#include "sim/resumo_mundo.h"
#include "sim/simulacao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

namespace {

TEST(SorteioHumanos, ClubesDiferentesDaListaSempreOsMesmosPelaSemente) {
    const std::vector<std::int32_t> clubes = {3, 8, 9, 14, 20, 21, 30};
    const std::vector<std::int32_t> a = sorteia_clubes_humanos(clubes, 5, 99);
    EXPECT_EQ(a, sorteia_clubes_humanos(clubes, 5, 99));
    ASSERT_EQ(a.size(), 5u);
    EXPECT_EQ(std::set<std::int32_t>(a.begin(), a.end()).size(), 5u);
    for (std::int32_t c : a)
        EXPECT_NE(std::find(clubes.begin(), clubes.end(), c), clubes.end());
    // More coaches than clubs: every club once; none asked, none given.
    std::vector<std::int32_t> todos = sorteia_clubes_humanos(clubes, 10, 1);
    std::sort(todos.begin(), todos.end());
    EXPECT_EQ(todos, clubes);
    EXPECT_TRUE(sorteia_clubes_humanos(clubes, 0, 1).empty());
    EXPECT_TRUE(sorteia_clubes_humanos({}, 3, 1).empty());
}

class SimulacaoPequena : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
    }
    static void TearDownTestSuite() { pasta_.reset(); }

    static config_novo_jogo_ config(std::int32_t humanos) {
        config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), {});
        cfg.modo_divisoes = 4;
        cfg.num_humanos = humanos;
        return cfg;
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
};

std::unique_ptr<pasta_temporaria> SimulacaoPequena::pasta_;

TEST_F(SimulacaoPequena, OsHumanosFicamNosTimesSorteadosComOsNomesDoSimulador) {
    const lista_clubes_ lista = varre_clubes(pasta_->caminho());
    Mundo m;
    std::string erro;
    ASSERT_TRUE(novo_jogo_simulado(config(3), lista, 21, m, erro)) << erro;
    std::vector<std::int32_t> esperados = sorteia_clubes_humanos(clubes_escolhiveis(m), 3, 21);
    ASSERT_EQ(m.estado.num_humanos, 3);
    for (std::int32_t h = 0; h < 3; ++h) {
        const std::int32_t c = m.estado.clubes_humanos[h];
        EXPECT_EQ(c, esperados[static_cast<std::size_t>(h)]);
        EXPECT_TRUE(clube_humano(m, c));
        EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(m.times[c].tecnico)].nome.utf8(),
                  "Técnico " + std::to_string(h + 1));
    }
    // The clubs' draw takes nothing from the world's generator: one human gives the same leagues.
    Mundo outro;
    ASSERT_TRUE(novo_jogo_simulado(config(1), lista, 21, outro, erro)) << erro;
    for (std::size_t p = 0; p < m.paises.size(); ++p)
        EXPECT_EQ(std::memcmp(m.paises[p].divisoes, outro.paises[p].divisoes, sizeof m.paises[p].divisoes),
                  0);
}

TEST_F(SimulacaoPequena, UmaTemporadaInteiraConfereODiaADia) {
    const lista_clubes_ lista = varre_clubes(pasta_->caminho());
    Mundo m;
    std::string erro;
    ASSERT_TRUE(novo_jogo_simulado(config(2), lista, 5, m, erro)) << erro;
    andamento_simulacao_ a;
    std::string falha;
    const bool ate_o_fim = joga_dias(m, a, -1, [&](const Mundo& mundo, const andamento_simulacao_&) {
        const verificacao_ v = verifica_mundo(mundo);
        falha = v.mensagem;
        return v.ok;
    });
    EXPECT_TRUE(ate_o_fim) << falha;
    EXPECT_TRUE(a.fim_temporada);
    EXPECT_TRUE(liga_encerrada(m));
    EXPECT_EQ(a.dias, 18);
    EXPECT_EQ(a.partidas, 360);
    // Nothing more is played once the season is over.
    const std::uint64_t antes = resumo_mundo(m);
    EXPECT_EQ(joga_dia_simulado(m, a), 0);
    EXPECT_TRUE(joga_dias(m, a, 5));
    EXPECT_EQ(a.dias, 18);
    EXPECT_EQ(resumo_mundo(m), antes);

    // A stop asked after a day is reported.
    Mundo b;
    ASSERT_TRUE(novo_jogo_simulado(config(2), lista, 5, b, erro)) << erro;
    andamento_simulacao_ c;
    EXPECT_FALSE(joga_dias(b, c, -1, [](const Mundo&, const andamento_simulacao_& x) { return x.dias < 3; }));
    EXPECT_EQ(c.dias, 3);
}

// The market takes a new look at the players once a season: when the league's second turn begins.
TEST_F(SimulacaoPequena, OsTecnicosSubstitutosNegociamEOMundoFechaTodoDia) {
    const lista_clubes_ lista = varre_clubes(pasta_->caminho());
    Mundo m;
    std::string erro;
    ASSERT_TRUE(novo_jogo_simulado(config(8), lista, 11, m, erro)) << erro;
    andamento_simulacao_ a;
    a.mercado = true;
    std::string falha;
    const bool ate_o_fim = joga_dias(m, a, -1, [&](const Mundo& mundo, const andamento_simulacao_&) {
        const verificacao_ v = verifica_mundo(mundo);
        falha = v.mensagem;
        return v.ok;
    });
    EXPECT_TRUE(ate_o_fim) << falha;
    const negocios_substituto_& n = a.negocios;
    EXPECT_GT(n.compras + n.vendidos + n.emprestimos, 3)
        << n.compras << '/' << n.vendidos << '/' << n.emprestimos;
    EXPECT_GT(n.listados + n.leiloes, 0);
    EXPECT_GE(m.transferencias.size(), static_cast<std::size_t>(n.compras + n.vendidos + n.emprestimos));
}

TEST_F(SimulacaoPequena, OsValoresDeMercadoMudamUmaVezNoSegundoTurno) {
    const lista_clubes_ lista = varre_clubes(pasta_->caminho());
    Mundo m;
    std::string erro;
    ASSERT_TRUE(novo_jogo_simulado(config(1), lista, 9, m, erro)) << erro;
    const auto passes = [](const Mundo& w) {
        std::vector<std::int64_t> r;
        for (const jogador_& j : w.jogadores)
            r.push_back(j.passe);
        return r;
    };
    std::vector<std::int64_t> antes = passes(m);
    std::vector<std::int32_t> rodadas_com_mudanca;
    andamento_simulacao_ a;
    std::size_t transferencias = m.transferencias.size();
    joga_dias(m, a, -1, [&](const Mundo& w, const andamento_simulacao_&) {
        // A player sold on an accepted offer takes the offer as his value: not a revaluation.
        std::vector<std::int64_t> agora = passes(w);
        for (std::size_t i = transferencias; i < w.transferencias.size(); ++i) {
            const auto p = static_cast<std::size_t>(w.transferencias[i].jogador);
            if (p < agora.size() && p < antes.size()) agora[p] = antes[p];
        }
        transferencias = w.transferencias.size();
        if (agora != antes) rodadas_com_mudanca.push_back(w.estado.turno_liga * 100 + w.estado.rodada_liga);
        antes = passes(w);
        return true;
    });
    ASSERT_TRUE(a.fim_temporada);
    // Seen after the day is played: the first round of the second turn has just moved to the second.
    EXPECT_EQ(rodadas_com_mudanca, (std::vector<std::int32_t>{202}));
    EXPECT_EQ(m.estado.flag_segundo_turno, 1);
}

TEST_F(SimulacaoPequena, OResumoMudaComQualquerRegistro) {
    const lista_clubes_ lista = varre_clubes(pasta_->caminho());
    Mundo m;
    std::string erro;
    ASSERT_TRUE(novo_jogo_simulado(config(1), lista, 3, m, erro)) << erro;
    const std::uint64_t r = resumo_mundo(m);
    EXPECT_EQ(resumo_hex(r).size(), 16u);
    EXPECT_EQ(resumo_hex(0x1fULL), "000000000000001f");
    Mundo a = m;
    a.jogadores[10].energia ^= 1;
    Mundo b = m;
    b.partidas[0].renda += 1;
    Mundo c = m;
    c.rng.proximo();
    Mundo d = m;
    d.estado.rodada_liga += 1;
    for (const Mundo* x : {&a, &b, &c, &d})
        EXPECT_NE(resumo_mundo(*x), r);
    EXPECT_EQ(resumo_mundo(Mundo(m)), r);
}

// Regression: a fixed seed and a fixed number of days on the default database must give this digest.
// When a rule changes on purpose, run the test, check that the change explains the new value, and
// update it here with a line in the history below.
//   - first value: league days with the computer coach for the human clubs.
//   - the crowd's percentages, the interest and the shown possession rounded exactly (halves to even).
//   - the inbox: the coaches' turns run the squad's morale events, the messages draw their bodies, and
//     matches without playing are counted.
//   - the start sponsorship written in the ledgers, the season's interest summed.
//   - the lists of transfers and loans in the digest (empty here).
//   - the contract notices of the human clubs on entering the main screen (no draws).
//   - the players' strength grows and declines after every league day.
//   - the teams of the year in the digest (empty here).
//   - the national cups played, as the new game and the simulator now do by default: the first days of
//     divisions of 10 are cup legs (draws, matches, gate money shared, shootouts), and a human coach
//     whose club is still in the cup takes his turn on a cup day (taken again with the players'
//     development of the league days).
//   - the friendly bookings in the digest (empty here: the run books no friendlies).
//   - the computer clubs' market: trades after every league day, offers and loan requests at the coaches'
//     turns, auctions before league days.
//   - the coaches' careers: the board's and fans' confidence after every match, the coaches' season
//     history and ranking points, and the records of hires in the digest (taken with the simulator's
//     run of the same days, --paises 11,29 --divisoes 10 --humanos 2 --semente 7 --dias 12).
//   - the three together: the market, the careers and the friendlies.
//   - the corrections of the second wave together: the players who played a league day grow as such
//     (their `jogou` kept until the day's development), growth up to the division's cap, gains in whole
//     hundredths, the day's steps in their written order (the computer trades after the calendar moves
//     and after the job offers and firings, the auctions drawn last), the humans' juniors out of the
//     market, loan requests from the division below, purchase offers from any country in play.
constexpr const char* resumo_regressao = "ebe3877e37e1284e";

TEST(RegressaoBasePadrao, DozeDiasDeBrasilEArgentinaComSemente7DaoOResumoGuardado) {
    EXIGE_BASE();
    const lista_clubes_ lista = varre_clubes(teste_gerabase::pasta_base());
    config_novo_jogo_ cfg;
    cfg.pasta = teste_gerabase::pasta_base();
    cfg.paises = {11, pais_brasil};
    cfg.pais_principal = pais_brasil;
    cfg.modo_divisoes = 4;
    cfg.num_humanos = 2;
    cfg.jogar_copa = true;
    Mundo m;
    std::string erro;
    ASSERT_TRUE(novo_jogo_simulado(cfg, lista, 7, m, erro)) << erro;
    andamento_simulacao_ a;
    std::string falha;
    ASSERT_TRUE(joga_dias(m, a, 12, [&](const Mundo& mundo, const andamento_simulacao_&) {
        const verificacao_ v = verifica_mundo(mundo);
        falha = v.mensagem;
        return v.ok;
    })) << falha;
    EXPECT_EQ(a.dias, 12);
    EXPECT_EQ(resumo_hex(resumo_mundo(m)), resumo_regressao);
}

} // namespace
