/*
 * These tests cover building a new game from a folder of club files. They run `novo_jogo` end to
 * end, and also its two stages, `prepara_ligas` (choosing countries and divisions) and
 * `constroi_mundo` (clubs, players, coaches, finances and fixtures). A suite fixture writes one
 * shared folder of Brazilian, Argentine and country-195 clubs plus a name pool, and `constroi`
 * builds a seeded world from it. Other tests write their own folders to damage one file or leave
 * out the names. The failure tests check both the error text and that a refused stage leaves the
 * world as it was.
 */
#include "setup/novo_jogo.h"

#include "ajuda_novo_jogo.h"
#include "club/contratos.h"
#include "database/remedio_base.h"
#include "database/varre_clubes.h"
#include "season/calendario.h"
#include "season/competicoes.h"
#include "setup/valores_iniciais.h"
#include "world/data.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

// The shared game folder: 62 clubs of Brazil (b000..b061), 14 of Argentina with rankings 0..13
// (a000..a013) and, for country 195, five valid clubs (u000..u004), one of version 14 (u005) and one
// without a complete squad (u006).
class ConstroiMundo : public ::testing::Test {
  protected:
    // Runs once for the whole suite, so every `TEST_F` reads the same files. The folder lives
    // until `TearDownTestSuite`.
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        const auto& p = pasta_->caminho();
        grava_brasil(p, 62);
        for (int i = 0; i < 14; ++i)
            grava_clube_teste(p, {"a0" + std::string(i < 10 ? "0" : "") + std::to_string(i), 11, 20, i});
        for (int i = 0; i < 7; ++i) {
            clube_teste_ c{"u00" + std::to_string(i), 195, 15};
            // u005 is written with file version 14 and u006 with an incomplete squad. The scan is
            // expected to leave both out.
            c.versao = i == 5 ? 14 : versao_arquivo_clube;
            c.completo = i != 6;
            grava_clube_teste(p, c);
        }
        grava_nomes_teste(p);
    }
    static void TearDownTestSuite() { pasta_.reset(); }

    static const std::filesystem::path& pasta() { return pasta_->caminho(); }

    // It uses `EXPECT_TRUE` rather than `ASSERT_TRUE` because gtest assertions that abort need a
    // `void` function. A failed build still returns the partial world, and the test is still
    // marked failed.
    static Mundo constroi(const config_novo_jogo_& cfg, std::uint64_t semente = 42) {
        Mundo m;
        m.rng.semeia(semente);
        std::string erro;
        EXPECT_TRUE(novo_jogo(cfg, m, erro)) << erro;
        return m;
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
};

std::unique_ptr<pasta_temporaria> ConstroiMundo::pasta_;

// There are 62 Brazilian clubs, including the two level-1 pool clubs. The foreign clubs are 12
// Argentine and 5 valid country-195 clubs.
constexpr std::int32_t nacionais = 62;
constexpr std::int32_t estrangeiros = 12 + 5;

} // namespace

// The human clubs stay in the order chosen (40, 3), but human coaches are listed by club (3, 40).
// The current club and coach are the lowest-indexed human. Nationalities come from
// `config_brasil`: 11, then 12.
TEST_F(ConstroiMundo, DoisHumanosNaOrdemDaEscolhaENaOrdemDosClubes) {
    const Mundo m = constroi(config_brasil(pasta(), {40, 3}));
    const estado_jogo_& e = m.estado;
    EXPECT_EQ(e.clubes_humanos[0], 40);
    EXPECT_EQ(e.clubes_humanos[1], 3);
    EXPECT_EQ(e.tecnicos_humanos[0], 3);
    EXPECT_EQ(e.tecnicos_humanos[1], 40);
    for (int k = 2; k < max_humanos; ++k) {
        EXPECT_EQ(e.clubes_humanos[k], -1);
        EXPECT_EQ(e.tecnicos_humanos[k], -1);
    }
    EXPECT_EQ(e.clube_atual, 3);
    EXPECT_EQ(e.tecnico_atual, 3);
    EXPECT_EQ(e.num_humanos, 2);
    EXPECT_EQ(m.paises[0].tem_humano, 1);

    const auto clubes = static_cast<std::int32_t>(m.times.size());
    ASSERT_EQ(clubes, nacionais + estrangeiros);
    // Besides one coach per club, `max_humanos` spare records hold the coaches displaced by
    // humans.
    ASSERT_EQ(m.tecnicos.size(), static_cast<std::size_t>(clubes + max_humanos));
    const tecnico_& h1 = m.tecnicos[40];
    const tecnico_& h2 = m.tecnicos[3];
    EXPECT_EQ(h1.nome.utf8(), "Humano 1");
    EXPECT_EQ(h1.nacionalidade, 11);
    EXPECT_EQ(h2.nome.utf8(), "Humano 2");
    EXPECT_EQ(h2.nacionalidade, 12);
    EXPECT_EQ(h1.humano, 1);
    EXPECT_EQ(m.times[40].humano, 1);
    // The coaches of the club files wait for a job in the spare records, in club order.
    const tecnico_& r0 = m.tecnicos[static_cast<std::size_t>(clubes)];
    const tecnico_& r1 = m.tecnicos[static_cast<std::size_t>(clubes + 1)];
    EXPECT_EQ(r0.nome.utf8(), "Treinador b003");
    EXPECT_EQ(r1.nome.utf8(), "Treinador b040");
    EXPECT_EQ(r0.time, -1);
    EXPECT_EQ(r0.divisao, m.times[3].divisao);
    EXPECT_EQ(r0.pais_trabalho, pais_brasil);
    EXPECT_EQ(r0.ativo, 0);
    EXPECT_TRUE(m.tecnicos[static_cast<std::size_t>(clubes + 2)].nome.vazio());
    // Coach i works for club i. A computer club's coach is named after the first four characters
    // of the file name (b005.t15 gives Treinador b005) and has the club's country as nationality.
    for (std::int32_t i = 0; i < clubes; ++i) {
        const tecnico_& c = m.tecnicos[static_cast<std::size_t>(i)];
        const time_& t = m.times[static_cast<std::size_t>(i)];
        EXPECT_EQ(t.tecnico, i);
        EXPECT_EQ(c.time, i);
        EXPECT_EQ(c.ativo, 1);
        EXPECT_EQ(c.divisao, t.divisao);
        EXPECT_EQ(c.pais_trabalho, t.pais);
        EXPECT_EQ(c.humano, t.humano);
        if (!t.humano) {
            EXPECT_EQ(c.nome.utf8(),
                      "Treinador " + m.arquivos_clubes[static_cast<std::size_t>(i)].substr(0, 4));
            EXPECT_EQ(c.nacionalidade, t.pais);
        }
    }
}

TEST_F(ConstroiMundo, ProgressoEPrimeiroDia) {
    Mundo m;
    m.rng.semeia(1);
    std::vector<std::int32_t> passos;
    std::string erro;
    ASSERT_TRUE(novo_jogo(config_brasil(pasta(), {5}), m, erro, [&](std::int32_t p) { passos.push_back(p); }))
        << erro;
    // The progress callback reports each stage once, in rising steps, ending at 100.
    EXPECT_EQ(passos, (std::vector<std::int32_t>{10, 20, 30, 40, 60, 70, 80, 100}));

    const estado_jogo_& e = m.estado;
    EXPECT_EQ(e.dia_atual, primeiro_dia_liga(m.calendario));
    EXPECT_EQ(e.tipo_dia, tipo_liga);
    EXPECT_EQ(data_do_dia(m), m.calendario.data(e.dia_atual));
    EXPECT_GT(data_do_dia(m), data_de(2015, 1, 5));
    EXPECT_EQ(e.temporada, 1);
    EXPECT_EQ(e.marca_validade, marca_validade_jogo);
    EXPECT_EQ(e.rodada_liga, 1);
    EXPECT_EQ(e.turno_liga, 1);
    EXPECT_EQ(e.fase_copa, 1);
    EXPECT_EQ(e.jogar_liga_africana, 1);
    // Of 62 Brazilian clubs, 60 fill three divisions of 20, giving 3 × 380 matches. The two
    // level-1 clubs form the regional pool.
    EXPECT_EQ(e.num_clubes, nacionais);
    EXPECT_EQ(e.num_estrangeiros, estrangeiros);
    EXPECT_EQ(e.opvelocidade, opcoes_{}.opvelocidade);
    EXPECT_EQ(m.convites, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
    EXPECT_GT(e.arbitros_dia[0], 0);
    EXPECT_EQ(m.nomes_jogadores.size(), 5u);
    // Three divisions of 20, both turns, every round dated.
    EXPECT_EQ(m.paises[0].num_divisoes, 3);
    EXPECT_EQ(m.partidas.size(), 3u * 380u);
    // There are four competitions, with number 3 named as the third division.
    ASSERT_EQ(m.competicoes.size(), 4u);
    EXPECT_EQ(nome_competicao(m, 3), "Camp. Brasil - 3ª divisão");
    EXPECT_EQ(m.precos_sugeridos[1], (std::array<std::int32_t, 4>{10, 15, 25, 80}));
}

TEST_F(ConstroiMundo, ClubesEstrangeirosPorCotaEOrdem) {
    const Mundo m = constroi(config_brasil(pasta(), {0}));
    // Brazil is in play, so position 1 of the list sends nobody; Argentina sends 12 of its 14 by
    // ranking; country 195 its 5 valid clubs, the version-14 and incomplete files are skipped.
    for (int k = 0; k < 12; ++k) {
        const auto i = static_cast<std::size_t>(nacionais + k);
        const int numero = 13 - k;
        EXPECT_EQ(m.arquivos_clubes[i],
                  "a0" + std::string(numero < 10 ? "0" : "") + std::to_string(numero) + ".t15");
        EXPECT_EQ(m.times[i].pais, 11);
        EXPECT_EQ(m.times[i].divisao, 1); // level 20
    }
    for (int k = 0; k < 5; ++k) {
        const auto i = static_cast<std::size_t>(nacionais + 12 + k);
        EXPECT_EQ(m.arquivos_clubes[i], "u00" + std::to_string(k) + ".t15");
        EXPECT_EQ(m.times[i].pais, 195);
        EXPECT_EQ(m.times[i].divisao, 3); // level 15
        EXPECT_EQ(m.times[i].nome.utf8(), "u00" + std::to_string(k));
    }
    // The cup size counts only the 62 national clubs.
    EXPECT_EQ(m.paises[0].tamanho_copa, nacionais);
}

TEST_F(ConstroiMundo, EstadioCaixaEPrecos) {
    const Mundo m = constroi(config_brasil(pasta(), {10}));
    using quatro = std::array<std::int32_t, 4>;
    auto lugares = [&](std::size_t i) {
        const time_& t = m.times[i];
        return quatro{t.lugares[0], t.lugares[1], t.lugares[2], t.lugares[3]};
    };
    // Club 0 (capacity 100) splits its seats 15/75/9/1. Club 2 (capacity 120000) gets
    // 18000/90000/10800/1200, the same shares. Club 1 (capacity 0) and club 3 (capacity 120001)
    // take their division's default seating instead.
    EXPECT_EQ(lugares(0), (quatro{15, 75, 9, 1}));
    EXPECT_EQ(lugares(1), lugares_divisao(m.times[1].divisao));
    EXPECT_EQ(lugares(2), (quatro{18000, 90000, 10800, 1200}));
    EXPECT_EQ(lugares(3), lugares_divisao(m.times[3].divisao));
    for (std::size_t i = 0; i < m.times.size(); ++i) {
        const time_& t = m.times[i];
        const quatro precos{t.precos[0], t.precos[1], t.precos[2], t.precos[3]};
        EXPECT_EQ(precos, precos_divisao(t.divisao));
        // Starting cash is the division's amount times `escala_dinheiro`, plus an extra between
        // 100 and 9900 in whole hundreds.
        const std::int64_t centavos = t.caixa - caixa_divisao(t.divisao, false) * escala_dinheiro;
        EXPECT_GE(centavos, 100);
        EXPECT_LE(centavos, 9900);
        EXPECT_EQ(centavos % 100, 0);
        EXPECT_EQ(t.cd, 100);
        EXPECT_EQ(t.ct, 100);
        EXPECT_EQ(t.camisa, 1);
        EXPECT_FALSE(t.estadio.vazio());
    }
}

TEST_F(ConstroiMundo, ForcaValorSalarioCapitaoEBatedor) {
    const Mundo m = constroi(config_brasil(pasta(), {10}));
    ASSERT_FALSE(m.jogadores.empty());
    // Slot 0 of the player array is an empty record. Club i's 27 players then follow from 1 + i ×
    // 27.
    EXPECT_EQ(m.jogadores[0].time, -1);
    EXPECT_TRUE(m.jogadores[0].nome.vazio());
    // 22 professionals and 5 juniors per club.
    ASSERT_EQ(m.jogadores.size(), 1 + m.times.size() * 27);
    for (std::size_t i = 0; i < m.times.size(); ++i) {
        const time_& t = m.times[i];
        const std::int32_t base = base_forca(t.nivel, i < static_cast<std::size_t>(nacionais), t.divisao, 2);
        const std::size_t primeiro = 1 + i * 27;
        EXPECT_EQ(t.nelenco, 22);
        EXPECT_EQ(t.njuniores, 5);
        EXPECT_EQ(t.disponiveis, 22);
        EXPECT_EQ(t.nposicao[goleiro], 2);
        EXPECT_EQ(t.nposicao[meio_campo], 5);
        EXPECT_EQ(t.capitao, static_cast<std::int32_t>(primeiro));     // slot 1, a starting goalkeeper
        EXPECT_EQ(t.batedor, static_cast<std::int32_t>(primeiro + 2)); // first starter with "Finalização"
        for (std::size_t k = primeiro; k < primeiro + 27; ++k) {
            const jogador_& j = m.jogadores[k];
            ASSERT_EQ(j.time, static_cast<std::int32_t>(i));
            // The expected range starts at `base_forca` .. +2. Starters add 8..9 and stars 9..11,
            // with a cap of 100. Juniors lose 23 with a floor of 5. If that cut would fall below
            // 5, a junior may also be exactly 10. For example, base 10 as a plain junior gives
            // -13..-11, so the expected strength is 10.
            std::int32_t minimo = base, maximo = base + 2;
            if (j.titular == 1) minimo += 8, maximo += 9;
            if (j.estrela) minimo += 9, maximo += 11;
            minimo = std::min(minimo, 100), maximo = std::min(maximo, 100);
            if (j.junior) {
                // A junior below 5 after the cut gets 10.
                minimo -= 23, maximo -= 23;
                if (j.forca == 10 && minimo < 5) minimo = maximo = 10;
                minimo = std::max(minimo, 5);
            }
            EXPECT_GE(j.forca, minimo) << k;
            EXPECT_LE(j.forca, maximo) << k;
            EXPECT_EQ(j.passe,
                      std::int64_t{valor_mercado(m, static_cast<std::int32_t>(k))} * escala_dinheiro);
            EXPECT_EQ(j.salario,
                      std::int64_t{salario_justo(m, static_cast<std::int32_t>(k))} * escala_dinheiro);
        }
    }
}

TEST_F(ConstroiMundo, ContratosEMercadoInicial) {
    const Mundo m = constroi(config_brasil(pasta(), {10}));
    const double hoje = data_do_dia(m);
    for (std::size_t k = 1; k < m.jogadores.size(); ++k) {
        // Contracts end a whole number of weeks after the first day, 10 to 39 weeks ahead.
        const double semanas = (m.jogadores[k].contrato_ate - hoje) / 7;
        EXPECT_EQ(semanas, static_cast<int>(semanas));
        EXPECT_GE(semanas, 10);
        EXPECT_LE(semanas, 39);
        EXPECT_EQ(m.jogadores[k].aviso_contrato, 0);
    }
    // Five laterals, zagueiros and atacantes (more than 3 each), five meio-campistas (not more than 5)
    // and two goalkeepers: three players for sale at every national club but the human one.
    std::vector<int> a_venda(m.times.size());
    for (std::size_t k = 1; k < m.jogadores.size(); ++k) {
        const jogador_& j = m.jogadores[k];
        if (!j.avenda) {
            EXPECT_EQ(j.emprestimo, 0);
            continue;
        }
        ++a_venda[static_cast<std::size_t>(j.time)];
        EXPECT_EQ(j.preco_venda, j.passe);
        EXPECT_FALSE(j.estrela);
        EXPECT_NE(j.titular, 1);
        EXPECT_TRUE(j.posicao == lateral || j.posicao == zagueiro || j.posicao == atacante);
    }
    for (std::size_t i = 0; i < m.times.size(); ++i)
        EXPECT_EQ(a_venda[i], i == 10 || i >= static_cast<std::size_t>(nacionais) ? 0 : 3) << i;
}

// The same seed must give byte-identical players, clubs, matches and state, while another seed
// must change the players.
TEST_F(ConstroiMundo, MesmaSementeMesmoMundo) {
    const Mundo a = constroi(config_brasil(pasta(), {7}), 99);
    const Mundo b = constroi(config_brasil(pasta(), {7}), 99);
    const Mundo c = constroi(config_brasil(pasta(), {7}), 100);
    auto iguais = [](const auto& x, const auto& y) {
        return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size() * sizeof(x[0])) == 0;
    };
    EXPECT_TRUE(iguais(a.jogadores, b.jogadores));
    EXPECT_TRUE(iguais(a.times, b.times));
    EXPECT_TRUE(iguais(a.partidas, b.partidas));
    EXPECT_EQ(0, std::memcmp(&a.estado, &b.estado, sizeof(estado_jogo_)));
    EXPECT_FALSE(iguais(a.jogadores, c.jogadores));
}

TEST_F(ConstroiMundo, DivisoesDe10) {
    // In divisions of 10, club 19 at level 24 falls in division 1. Four divisions give 4 × 10 × 9
    // = 360 matches.
    config_novo_jogo_ cfg = config_brasil(pasta(), {19}); // level 24: in division 1
    cfg.modo_divisoes = 4;
    const Mundo m = constroi(cfg);
    EXPECT_EQ(m.estado.modo_divisoes, 4);
    EXPECT_EQ(m.paises[0].num_divisoes, 4);
    EXPECT_EQ(m.partidas.size(), 4u * 90u);
    EXPECT_EQ(m.estado.tipo_dia, tipo_liga);
    EXPECT_EQ(m.estado.dia_atual, primeiro_dia_liga(m.calendario));
}

// A custom world merges the three countries into one country, `pais_personalizado`: 62 + 14 + 5 =
// 81 clubs, no foreign clubs, and a cup of all 81. Divisions of 10 are forced even though
// `config_brasil` asks for 20. The first continental competition is switched off despite the
// request.
TEST_F(ConstroiMundo, MundoPersonalizado) {
    config_novo_jogo_ cfg = config_brasil(pasta(), {70});
    cfg.personalizado = true;
    cfg.paises = {pais_brasil, 11, 195};
    cfg.jogar_copa = true;
    cfg.jogar_continental1 = true; // not played in a custom world
    Mundo m;
    m.rng.semeia(3);
    std::string erro;
    ASSERT_TRUE(novo_jogo(cfg, m, erro)) << erro;
    EXPECT_EQ(m.times.size(), 62u + 14u + 5u);
    EXPECT_EQ(m.estado.num_estrangeiros, 0);
    EXPECT_EQ(m.estado.pais_principal, pais_personalizado);
    EXPECT_EQ(m.estado.modo_divisoes, 4);
    EXPECT_EQ(m.estado.jogar_continental1, 0);
    EXPECT_EQ(m.estado.jogar_copa, 1);
    EXPECT_EQ(m.estado.nome_copa.utf8(), "Copa Internacional");
    ASSERT_EQ(m.paises.size(), 1u);
    EXPECT_EQ(m.paises[0].pais, pais_personalizado);
    EXPECT_EQ(m.paises[0].tem_humano, 1);
    EXPECT_EQ(m.paises[0].tamanho_copa, 81);
    for (const time_& t : m.times)
        EXPECT_EQ(t.pais, pais_personalizado);
    ASSERT_EQ(m.competicoes.size(), 6u); // friendly, four divisions, the cup of clubs
    EXPECT_EQ(m.competicoes[5].tipo, tipo_copa);
}

TEST_F(ConstroiMundo, EscolhasRecusadas) {
    const lista_clubes_ lista = varre_clubes(pasta());
    struct caso {
        std::vector<std::int32_t> paises;
        std::int32_t modo;
        const char* erro;
    };
    // `prepara_ligas` refuses these cases: no country at all, only countries below 42 clubs (11
    // has 14, 195 has 5), Brazil together with 195, and a division mode other than 2 or 4.
    // `rfind(prefix, 0) == 0` checks that the message starts with the expected text.
    for (const caso& c : {caso{{}, 2, "Selecione pelo menos uma liga"},
                          {{11, 195}, 2, "Selecione pelo menos uma liga com 42 times"},
                          {{pais_brasil, 195}, 2, "A liga "},
                          {{pais_brasil}, 3, "Escolha divisões de 10 ou de 20 times."}}) {
        config_novo_jogo_ cfg = config_brasil(pasta(), {1});
        cfg.paises = c.paises;
        cfg.modo_divisoes = c.modo;
        Mundo m;
        std::string erro;
        EXPECT_FALSE(prepara_ligas(cfg, lista, m, erro));
        EXPECT_EQ(erro.rfind(c.erro, 0), 0u) << erro;
        EXPECT_TRUE(m.times.empty());
    }

    Mundo m;
    std::string erro;
    // The preparation accepts a duplicate club choice. The clash is caught only when the world is
    // built.
    ASSERT_TRUE(prepara_ligas(config_brasil(pasta(), {40, 40}), lista, m, erro)) << erro;
    const Mundo preparado = m;
    // The second human cannot take the first one's club; a pool club or a foreign index is no choice.
    for (const auto& [clubes, esperado] :
         {std::pair{std::vector<std::int32_t>{40, 40}, "Este time já é de um treinador humano"},
          {std::vector<std::int32_t>{40, 60}, "Escolha um time das ligas do jogo para o técnico 2."},
          {std::vector<std::int32_t>{40, 62}, "Escolha um time das ligas do jogo para o técnico 2."}}) {
        std::string e;
        EXPECT_FALSE(constroi_mundo(m, config_brasil(pasta(), clubes), e));
        EXPECT_EQ(e, esperado);
        EXPECT_EQ(m.times.size(), preparado.times.size());
        EXPECT_TRUE(m.jogadores.empty());
    }
    config_novo_jogo_ sem_nome = config_brasil(pasta(), {40, 41});
    sem_nome.humanos[1].nome.clear();
    EXPECT_FALSE(constroi_mundo(m, sem_nome, erro));
    EXPECT_EQ(erro, "Digite o nome do técnico 2.");
    EXPECT_FALSE(constroi_mundo(m, config_brasil(pasta(), {40}), erro));

    // The selection screen marks the clubs as the humans choose; the construction takes the
    // configuration as it stands.
    ASSERT_TRUE(escolhe_clube(m, 1, 40, erro));
    EXPECT_FALSE(escolhe_clube(m, 2, 40, erro));
    EXPECT_EQ(erro, "Este time já é de um treinador humano");
    ASSERT_TRUE(escolhe_clube(m, 2, 41, erro));
    ASSERT_TRUE(constroi_mundo(m, config_brasil(pasta(), {40, 41}), erro)) << erro;
    EXPECT_EQ(m.estado.clubes_humanos[1], 41);
}

TEST(ConstroiMundoFalhas, ArquivoSumidoOuIncompletoNaoEntraNaLiga) {
    // After preparation, b017 is either deleted or rewritten with an incomplete squad. Building
    // must then fail with its path, the reason and `remedio_base`, and must leave the prepared
    // world as it was.
    for (bool sumido : {true, false}) {
        pasta_temporaria pasta;
        grava_brasil(pasta.caminho(), 42);
        grava_nomes_teste(pasta.caminho());
        Mundo m;
        m.rng.semeia(8);
        std::string erro;
        const config_novo_jogo_ cfg = config_brasil(pasta.caminho(), {1});
        ASSERT_TRUE(prepara_ligas(cfg, varre_clubes(pasta.caminho()), m, erro)) << erro;
        if (sumido)
            std::filesystem::remove(pasta / "teams/b017.t15");
        else
            grava_clube_teste(pasta.caminho(), {.arquivo = "b017", .completo = false});
        const Mundo antes = m;
        EXPECT_FALSE(constroi_mundo(m, cfg, erro));
        EXPECT_NE(erro.find("teams/b017.t15"), std::string::npos) << erro;
        EXPECT_NE(erro.find(sumido ? "não foi encontrado" : "está danificado"), std::string::npos) << erro;
        EXPECT_NE(erro.find(remedio_base), std::string::npos) << erro;
        // Nothing half-built: the prepared world is as it was.
        EXPECT_EQ(m.times.size(), antes.times.size());
        EXPECT_TRUE(m.jogadores.empty());
        EXPECT_TRUE(m.tecnicos.empty());
        EXPECT_TRUE(m.partidas.empty());
        EXPECT_EQ(m.times[1].humano, 0);
    }
}

// One Brazilian club file cut short by a failed copy: the scan leaves it out and says why, and the rest of
// the country plays without it; a country it leaves below 42 playable clubs can no longer be played alone.
TEST(ConstroiMundoFalhas, ArquivoCortadoFicaDeForaSemDerrubarOPais) {
    // The copy of b017 is cut to 1000 bytes. The scan leaves it out and names the defect, so
    // Brazil has one playable club fewer. From 43 the country still reaches 42 and the game builds
    // with b018 but without b017. From 42 it falls to 41 and is refused.
    for (int clubes : {43, 42}) {
        SCOPED_TRACE(clubes);
        pasta_temporaria pasta;
        grava_brasil(pasta.caminho(), clubes);
        grava_nomes_teste(pasta.caminho());
        std::vector<std::byte> bytes = le_bruto(pasta / "teams/b017.t15");
        bytes.resize(1000);
        grava_bruto(pasta / "teams/b017.t15", bytes);
        const lista_clubes_ lista = varre_clubes(pasta.caminho());
        ASSERT_EQ(lista.deixados.size(), 1u);
        EXPECT_EQ(lista.deixados[0].arquivo, "teams/b017.t15");
        EXPECT_EQ(lista.deixados[0].defeito, "cortado: tem 1000 de 2008 bytes");
        EXPECT_EQ(lista.jogaveis_por_pais[pais_brasil], clubes - 1);

        Mundo m;
        m.rng.semeia(9);
        std::string erro;
        const bool construido = novo_jogo(config_brasil(pasta.caminho(), {0}), m, erro);
        if (clubes == 42) {
            EXPECT_FALSE(construido);
            EXPECT_EQ(erro, "Selecione pelo menos uma liga com 42 times");
            continue;
        }
        ASSERT_TRUE(construido) << erro;
        EXPECT_EQ(std::count(m.arquivos_clubes.begin(), m.arquivos_clubes.end(), "b017.t15"), 0);
        EXPECT_EQ(std::count(m.arquivos_clubes.begin(), m.arquivos_clubes.end(), "b018.t15"), 1);
        for (std::int32_t i = 0; i < m.estado.num_clubes; ++i)
            EXPECT_GE(m.times[static_cast<std::size_t>(i)].nelenco, 12) << m.arquivos_clubes[i];
    }
}

// With no names file, `novo_jogo` fails with the same message `carrega_nomes` gives and builds no
// clubs.
TEST(ConstroiMundoFalhas, SemBancoDeNomes) {
    pasta_temporaria pasta;
    grava_brasil(pasta.caminho(), 42);
    Mundo m;
    std::string erro, esperado;
    std::vector<std::string> nomes;
    ASSERT_FALSE(carrega_nomes(pasta.caminho(), nomes, esperado));
    EXPECT_FALSE(novo_jogo(config_brasil(pasta.caminho(), {1}), m, erro));
    EXPECT_EQ(erro, esperado);
    EXPECT_TRUE(m.times.empty());
}

TEST(ConstroiMundoBasePadrao, BrasilSozinho) {
    const std::filesystem::path base = std::filesystem::path(QUINTAVO_BUILD_DIR) / "base";
    // This test runs only when the default base exists in the build folder.
    if (!std::filesystem::exists(base / "teams")) GTEST_SKIP() << "sem a base padrão em " << base;
    const lista_clubes_ lista = varre_clubes(base);
    Mundo m;
    m.rng.semeia(2015);
    std::string erro;
    config_novo_jogo_ cfg = config_brasil(base, {0});
    ASSERT_TRUE(prepara_ligas(cfg, lista, m, erro)) << erro;
    // The human's club is known only after preparation, so it is taken from the first club of
    // division 1.
    cfg.humanos[0].clube = m.paises[0].divisoes[0][0];
    ASSERT_TRUE(constroi_mundo(m, cfg, erro)) << erro;
    EXPECT_EQ(m.paises[0].num_divisoes, 4);
    EXPECT_GT(m.estado.num_estrangeiros, 0);
    EXPECT_EQ(m.estado.tipo_dia, tipo_liga);
    EXPECT_EQ(m.partidas.size(), 4u * 380u);
    // Every club must have at least 12 in its squad and a level from 1 to 25.
    for (std::size_t i = 0; i < m.times.size(); ++i) {
        EXPECT_GE(m.times[i].nelenco, 12) << m.arquivos_clubes[i];
        EXPECT_GE(m.times[i].nivel, 1);
        EXPECT_LE(m.times[i].nivel, 25);
    }
}
