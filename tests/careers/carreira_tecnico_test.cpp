// The coach's career: the board's and fans' confidence after a match, hiring and releasing, the day's
// firings (an unemployed replacement, a poached one, a human coach's notice), the resignation, the job
// offers (bounded when no club qualifies), the human coaches' list and the saved career records.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "../setup/ajuda_novo_jogo.h"
#include "careers/carreira_tecnico.h"
#include "careers/convites.h"
#include "careers/demissoes.h"
#include "careers/tecnicos_humanos.h"
#include "database/varre_clubes.h"
#include "match/decisoes_roteiro.h"
#include "persistence/jogo_salvo.h"
#include "season/tipos_competicao.h"
#include "sim/simulacao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

namespace {

// Two clubs of Brazil (in play) and one of Argentina (not in play); club ids 54 and 49 make a classic.
Mundo mundo_confianca(std::int32_t modo) {
    Mundo m;
    m.estado.modo_divisoes = modo;
    pais_ p;
    p.pais = pais_brasil;
    p.num_divisoes = 1;
    m.paises.push_back(p);
    for (std::int32_t i = 0; i < 3; ++i) {
        time_ t;
        t.pais = i < 2 ? pais_brasil : 11;
        t.divisao = 1;
        t.nivel = 10;
        t.cd = 50;
        t.ct = 50;
        t.caixa = 1'000'000 * escala_dinheiro;
        t.id = i == 0 ? 54 : i == 1 ? 49 : 7;
        t.tecnico = -1;
        m.times.push_back(t);
    }
    m.times[1].id = 60; // no classic unless a case asks for one
    return m;
}

struct caso_confianca_ {
    const char* nome;
    std::int32_t modo;
    bool humano;
    bool sem_dinheiro;
    std::int32_t colocacao;
    std::int32_t nivel_adversario;
    std::int32_t gols_pro, gols_contra;
    bool em_casa;
    bool classico;
    std::int32_t cd, ct;         // before
    std::int32_t cd_fim, ct_fim; // after
};

} // namespace

TEST(ConfiancaPosJogo, TabelaDeCasos) {
    const caso_confianca_ casos[] = {
        // Human, negative cash, first of divisions of 10, beats a weaker side: -9 + 7 on the board,
        // +5 +5 from the fans.
        {"vitoria_humano_sem_dinheiro", 4, true, true, 1, 5, 2, 0, true, false, 50, 50, 48, 60},
        // Fans falling below 35 take 5 more from the board: an away defeat at 12th of 20.
        {"torcida_abaixo_de_35", 2, false, false, 12, 10, 0, 1, false, false, 50, 39, 40, 34},
        // A home draw at the top of divisions of 20: +2 and +3.
        {"empate_em_casa_lider", 2, false, false, 1, 10, 1, 1, true, false, 50, 50, 52, 53},
        // A draw against a weaker side costs the board 1 more.
        {"empate_contra_mais_fraco", 2, false, false, 1, 5, 1, 1, true, false, 50, 50, 51, 53},
        // A win against a stronger side brings 2 more.
        {"vitoria_contra_mais_forte", 2, false, false, 8, 15, 1, 0, false, false, 50, 50, 53, 55},
        // A classic won at the top goes past 100 after the bounds: +2 and +5 on top of 100.
        {"classico_no_topo", 2, false, false, 1, 10, 2, 1, true, true, 100, 100, 102, 105},
        // A home defeat at 18th of 20 with negative cash: -12 and -7 on the board, -5 and -7 from the fans.
        {"derrota_sem_dinheiro", 2, false, true, 18, 10, 0, 3, true, false, 60, 60, 41, 48},
    };
    for (const caso_confianca_& c : casos) {
        SCOPED_TRACE(c.nome);
        Mundo m = mundo_confianca(c.modo);
        time_& t = m.times[0];
        t.humano = c.humano;
        if (c.sem_dinheiro) t.caixa = -1;
        t.colocacao[tipo_liga] = c.colocacao;
        t.cd = c.cd;
        t.ct = c.ct;
        m.times[1].nivel = c.nivel_adversario;
        if (c.classico) m.times[1].id = 49;
        if (c.em_casa)
            confianca_pos_jogo(m, tipo_liga, 0, 1, c.gols_pro, c.gols_contra);
        else
            confianca_pos_jogo(m, tipo_liga, 1, 0, c.gols_contra, c.gols_pro);
        EXPECT_EQ(t.cd, c.cd_fim);
        EXPECT_EQ(t.ct, c.ct_fim);
    }
}

TEST(ConfiancaPosJogo, ClubeDePaisForaDoJogoNaoMuda) {
    Mundo m = mundo_confianca(2);
    m.times[0].colocacao[tipo_liga] = 20;
    confianca_pos_jogo(m, tipo_liga, 0, 2, 0, 5);
    EXPECT_EQ(m.times[2].cd, 50);
    EXPECT_EQ(m.times[2].ct, 50);
    EXPECT_LT(m.times[0].cd, 50);
    // The classic's bonus is brought back by the next match's bounds.
    m.times[0].cd = 102;
    m.times[0].ct = 105;
    m.times[0].colocacao[tipo_liga] = 1;
    confianca_pos_jogo(m, tipo_liga, 0, 1, 1, 0);
    EXPECT_EQ(m.times[0].cd, 100);
    EXPECT_EQ(m.times[0].ct, 100);
}

TEST(RegistraTecnico, PontosDoEstadualNaoContamNoRankingMundial) {
    Mundo m = mundo_confianca(2);
    m.tecnicos.resize(2);
    m.estado.temporada = 3;
    registra_tecnico(m, -1, 0, 5, "pr"); // ignored
    registra_tecnico(m, 0, 0, 0, "j");   // a new record counts the match
    m.estado.tipo_dia = tipo_estadual;
    registra_tecnico(m, 0, 0, 3, "pr");
    m.estado.tipo_dia = tipo_liga;
    registra_tecnico(m, 0, 0, 5, "pr");
    registra_tecnico(m, 0, 0, 0, "v");
    registra_tecnico(m, 0, 0, 0, "j");
    ASSERT_EQ(m.historico_tecnicos.size(), 1u);
    const historico_tecnico_& h = m.historico_tecnicos[0];
    EXPECT_EQ(h.jogos, 2);
    EXPECT_EQ(h.vitorias, 1);
    EXPECT_EQ(h.pontos, 8);
    EXPECT_EQ(h.temporada, 3);
    EXPECT_EQ(m.tecnicos[0].pontos_pais, 8);
    EXPECT_EQ(m.tecnicos[0].pontos_mundo, 5);
    // Another club or season opens another record.
    registra_tecnico(m, 0, 1, 0, "j");
    m.estado.temporada = 4;
    registra_tecnico(m, 0, 0, 0, "j");
    EXPECT_EQ(m.historico_tecnicos.size(), 3u);
}

class CarreiraTecnico : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
    }
    static void TearDownTestSuite() { pasta_.reset(); }

    // Divisions of 10, `humanos` coaches; the tables ranked in the order of the divisions' lists.
    static Mundo mundo(std::int32_t humanos) {
        config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), {});
        cfg.modo_divisoes = 4;
        cfg.num_humanos = humanos;
        Mundo m;
        std::string erro;
        EXPECT_TRUE(novo_jogo_simulado(cfg, varre_clubes(pasta_->caminho()), 11, m, erro)) << erro;
        for (const pais_& p : m.paises)
            for (std::int32_t d = 0; d < p.num_divisoes; ++d)
                for (std::int32_t i = 0; i < 10; ++i)
                    if (p.classificacao[d][i] >= 0)
                        m.times[static_cast<std::size_t>(p.classificacao[d][i])].colocacao[tipo_liga] = i + 1;
        return m;
    }
    static void confere(const Mundo& m) {
        const verificacao_ v = verifica_mundo(m);
        EXPECT_TRUE(v.ok) << v.mensagem;
    }
    // A computer club of the first division at the given league position.
    static std::int32_t clube_na_posicao(const Mundo& m, std::int32_t divisao, std::int32_t pos) {
        return m.paises[0].classificacao[divisao - 1][pos - 1];
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
};

std::unique_ptr<pasta_temporaria> CarreiraTecnico::pasta_;

TEST_F(CarreiraTecnico, ClubeDoComputadorDemitidoSoAbaixoDoQuintoLugar) {
    Mundo m = mundo(1);
    decisoes_roteiro d;
    m.estado.opvertrocatecnicos = 1;
    std::int32_t terceiro = clube_na_posicao(m, 1, 3);
    std::int32_t oitavo = clube_na_posicao(m, 1, 8);
    if (m.times[static_cast<std::size_t>(terceiro)].humano) terceiro = clube_na_posicao(m, 1, 4);
    if (m.times[static_cast<std::size_t>(oitavo)].humano) oitavo = clube_na_posicao(m, 1, 9);
    m.times[static_cast<std::size_t>(terceiro)].cd = 5;
    m.times[static_cast<std::size_t>(oitavo)].cd = 5;
    m.times[static_cast<std::size_t>(terceiro)].colocacao[tipo_liga] = 3;
    m.times[static_cast<std::size_t>(oitavo)].colocacao[tipo_liga] = 8;
    const std::int32_t antigo = m.times[static_cast<std::size_t>(oitavo)].tecnico;
    // The human club's file coach waits for a job in Brazil's first division: he is the replacement.
    std::int32_t livre = -1;
    for (std::int32_t k = 0; k < static_cast<std::int32_t>(m.tecnicos.size()) && livre < 0; ++k)
        if (tecnico_livre(m, k)) livre = k;
    ASSERT_GE(livre, 0);
    m.tecnicos[static_cast<std::size_t>(livre)].divisao = 1;
    EXPECT_EQ(demissoes_do_dia(m, tipo_liga, d), 1);
    EXPECT_EQ(m.times[static_cast<std::size_t>(terceiro)].cd, 5);
    ASSERT_EQ(m.trocas_tecnicos.size(), 1u);
    const troca_tecnico_ t = m.trocas_tecnicos[0];
    EXPECT_EQ(t.clube, oitavo);
    EXPECT_EQ(t.antigo, antigo);
    EXPECT_EQ(t.novo, livre);
    EXPECT_GE(t.motivo, 1);
    EXPECT_LE(t.motivo, 4);
    EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(antigo)].time, -1);
    EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(antigo)].time_anterior, oitavo);
    EXPECT_EQ(m.times[static_cast<std::size_t>(oitavo)].cd, 100);
    EXPECT_EQ(m.times[static_cast<std::size_t>(oitavo)].ct, 80);
    EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(t.novo)].marca_contratacao, 5);
    ASSERT_EQ(d.trocas_mostradas.size(), 1u);
    ASSERT_FALSE(m.contratacoes_tecnicos.empty());
    EXPECT_EQ(m.contratacoes_tecnicos.back().clube, oitavo);
    confere(m);
}

TEST_F(CarreiraTecnico, SemDesempregadosOTecnicoDeOutroClubeETrocado) {
    Mundo m = mundo(1);
    decisoes_roteiro d;
    m.estado.opvertrocatecnicos = 1;
    // The pool of unemployed coaches is empty: the file coach of the human club was removed.
    for (tecnico_& c : m.tecnicos)
        if (c.time < 0 && !c.nome.vazio()) c.nome.define("");
    std::int32_t clube = clube_na_posicao(m, 2, 9);
    if (m.times[static_cast<std::size_t>(clube)].humano) clube = clube_na_posicao(m, 2, 10);
    m.times[static_cast<std::size_t>(clube)].cd = 3;
    const std::int32_t antigo = m.times[static_cast<std::size_t>(clube)].tecnico;
    EXPECT_EQ(demissoes_do_dia(m, tipo_liga, d), 1);
    ASSERT_EQ(m.trocas_tecnicos.size(), 2u);
    const troca_tecnico_ a = m.trocas_tecnicos[0], b = m.trocas_tecnicos[1];
    EXPECT_EQ(a.clube, clube);
    EXPECT_EQ(a.antigo, antigo);
    EXPECT_EQ(b.novo, antigo);
    EXPECT_EQ(b.antigo, a.novo);
    EXPECT_EQ(a.motivo, 0);
    EXPECT_EQ(b.motivo, 0);
    EXPECT_STREQ(texto_motivo_troca(0), "Troca de técnicos");
    // The poached coach's old club has the fired one.
    EXPECT_EQ(m.times[static_cast<std::size_t>(b.clube)].tecnico, antigo);
    EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(antigo)].time, b.clube);
    confere(m);
    // Nobody is poached twice: the hire marker protects both.
    EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(a.novo)].marca_contratacao, 5);
}

TEST_F(CarreiraTecnico, HumanoDemitidoDesempregadoAceitaConviteEPedeDemissao) {
    Mundo m = mundo(2);
    decisoes_roteiro d;
    const std::int32_t clube = m.estado.clubes_humanos[0];
    const std::int32_t outro = m.estado.clubes_humanos[1];
    const std::int32_t humano = m.times[static_cast<std::size_t>(clube)].tecnico;
    time_& t = m.times[static_cast<std::size_t>(clube)];
    t.cd = 9;
    t.ct = 10;
    EXPECT_EQ(demissoes_do_dia(m, tipo_liga, d), 1);
    ASSERT_EQ(d.demissoes_mostradas.size(), 1u);
    const aviso_demissao_& a = d.demissoes_mostradas[0];
    EXPECT_EQ(a.tecnico, humano);
    EXPECT_FALSE(a.pedido);
    EXPECT_EQ(a.frase,
              m.tecnicos[static_cast<std::size_t>(humano)].nome.utf8() + ", " + t.nome.utf8() +
                  " resolveu lhe demitir porque a pressão da torcida foi grande, pois seus resultados "
                  "não estavam sendo bons.");
    EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(humano)].time, -1);
    EXPECT_FALSE(t.humano);
    EXPECT_EQ(t.tecnico, a.substituto);
    EXPECT_EQ(m.estado.num_humanos, 1);
    EXPECT_EQ(m.estado.clubes_humanos[0], outro);
    EXPECT_EQ(m.estado.clubes_humanos[1], -1);
    // He stays in the coaches' list, unemployed.
    EXPECT_NE(std::find(std::begin(m.estado.tecnicos_humanos), std::end(m.estado.tecnicos_humanos), humano),
              std::end(m.estado.tecnicos_humanos));
    confere(m);

    // Offers from his country; the first is taken.
    convites_desempregado(m, pais_brasil, humano);
    ASSERT_GE(m.convites[0], 0);
    const std::int32_t oferta = m.convites[0];
    EXPECT_NE(oferta, clube); // not his previous club
    d.convites.push_back(0);
    EXPECT_EQ(mostra_convites(m, humano, d), oferta);
    EXPECT_EQ(m.convites[0], -1);
    EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(humano)].time, oferta);
    EXPECT_TRUE(m.times[static_cast<std::size_t>(oferta)].humano);
    EXPECT_EQ(m.estado.num_humanos, 2);
    EXPECT_EQ(m.estado.clubes_humanos[1], oferta);
    confere(m);

    // He resigns: the notice reads as asked, and a later firing of the other coach has its own reason.
    EXPECT_TRUE(pede_demissao(m, humano, d));
    ASSERT_EQ(d.demissoes_mostradas.size(), 2u);
    EXPECT_TRUE(d.demissoes_mostradas[1].pedido);
    const std::string frase = d.demissoes_mostradas[1].frase;
    EXPECT_NE(frase.find("resolveu lhe demitir conforme solicitado, boa sorte no próximo clube."),
              std::string::npos);
    EXPECT_EQ(std::count(frase.begin(), frase.end(), '.'), 1);
    EXPECT_FALSE(pede_demissao(m, humano, d)); // unemployed: nothing to resign from
    m.times[static_cast<std::size_t>(outro)].cd = 1;
    m.times[static_cast<std::size_t>(outro)].ct = 60;
    m.times[static_cast<std::size_t>(outro)].caixa = -5;
    demissoes_do_dia(m, tipo_liga, d);
    ASSERT_EQ(d.demissoes_mostradas.size(), 3u);
    EXPECT_FALSE(d.demissoes_mostradas[2].pedido);
    EXPECT_NE(d.demissoes_mostradas[2].frase.find("pântano de dívidas sem fim."), std::string::npos);
    EXPECT_EQ(m.estado.num_humanos, 0);
    confere(m);
}

TEST_F(CarreiraTecnico, ConvitesSemClubeQueSirvaTerminam) {
    Mundo m = mundo(1);
    const std::int32_t humano = m.estado.tecnicos_humanos[0];
    // Every club of the country is human-run as far as the offers can tell: no slot can be filled.
    for (time_& t : m.times)
        t.humano = 1;
    convites_desempregado(m, pais_brasil, humano);
    EXPECT_EQ(m.convites, (std::array<std::int32_t, 4>{-1, -1, -1, -1}));
    // A job market outside the countries in play looks in the first of them.
    for (time_& t : m.times)
        t.humano = 0;
    m.tecnicos[static_cast<std::size_t>(humano)].nacionalidade = 11;
    convites_desempregado(m, 11, humano);
    EXPECT_GE(m.convites[0], 0);
}

TEST_F(CarreiraTecnico, ListaDeTecnicosRemoveENovoNaoHerdaACarreira) {
    Mundo m = mundo(1);
    decisoes_roteiro d;
    const std::int32_t humano = m.estado.tecnicos_humanos[0];
    EXPECT_EQ(remove_tecnico_humano(m, 0), "Para remover um técnico é necessário antes demiti-lo do time.");
    ASSERT_TRUE(pede_demissao(m, humano, d));
    registra_tecnico(m, humano, 0, 7, "pr");
    EXPECT_EQ(remove_tecnico_humano(m, 0), "");
    EXPECT_EQ(m.estado.tecnicos_humanos[0], -1);
    EXPECT_TRUE(m.tecnicos[static_cast<std::size_t>(humano)].saiu);
    const std::string nome = m.tecnicos[static_cast<std::size_t>(humano)].nome.utf8();
    EXPECT_FALSE(nome.empty());
    const std::size_t antes = m.tecnicos.size();
    EXPECT_EQ(adiciona_tecnico_humano(m, "   ", pais_brasil), "Digite o nome do novo técnico.");
    EXPECT_EQ(adiciona_tecnico_humano(m, "  Novato  ", 11), "");
    ASSERT_EQ(m.tecnicos.size(), antes + 1);
    const tecnico_& novo = m.tecnicos.back();
    EXPECT_EQ(novo.nome.utf8(), "Novato");
    EXPECT_EQ(novo.pontos_pais, 0);
    EXPECT_EQ(novo.divisao, 4);
    EXPECT_EQ(novo.time, -1);
    EXPECT_TRUE(novo.humano);
    EXPECT_EQ(novo.nacionalidade, 11);
    EXPECT_EQ(m.estado.tecnicos_humanos[0], static_cast<std::int32_t>(antes));
    // The removed coach keeps his record and points, out of the list and the ranking.
    EXPECT_EQ(m.tecnicos[static_cast<std::size_t>(humano)].nome.utf8(), nome);
    for (const linha_ranking_& l : ranking_tecnicos(m, -1))
        EXPECT_NE(l.tecnico, humano);
    confere(m);
    // Ten coaches listed: no eleventh.
    for (std::int32_t i = 0; i < 9; ++i)
        EXPECT_EQ(adiciona_tecnico_humano(m, "T" + std::to_string(i), pais_brasil), "");
    EXPECT_EQ(adiciona_tecnico_humano(m, "Mais um", pais_brasil), "Limite de 10 técnicos alcançado");
}

TEST_F(CarreiraTecnico, ContratacoesEHistoricoVoltamDoJogoSalvo) {
    Mundo m = mundo(1);
    decisoes_roteiro d;
    andamento_simulacao_ a;
    ASSERT_TRUE(joga_dias(m, a, 3));
    ASSERT_FALSE(m.historico_tecnicos.empty());
    ASSERT_TRUE(pede_demissao(m, m.estado.tecnicos_humanos[0], d));
    ASSERT_FALSE(m.contratacoes_tecnicos.empty());
    const std::filesystem::path arquivo = pasta_->caminho() / "carreira.s15";
    std::string erro;
    ASSERT_TRUE(grava_arquivo_jogo(m, arquivo, erro)) << erro;
    Mundo lido;
    ASSERT_TRUE(le_arquivo_jogo(arquivo, pasta_->caminho(), lido, erro)) << erro;
    ASSERT_EQ(lido.contratacoes_tecnicos.size(), m.contratacoes_tecnicos.size());
    ASSERT_EQ(lido.historico_tecnicos.size(), m.historico_tecnicos.size());
    for (std::size_t i = 0; i < m.historico_tecnicos.size(); ++i) {
        EXPECT_EQ(lido.historico_tecnicos[i].jogos, m.historico_tecnicos[i].jogos);
        EXPECT_EQ(lido.historico_tecnicos[i].pontos, m.historico_tecnicos[i].pontos);
        EXPECT_EQ(lido.historico_tecnicos[i].clube, m.historico_tecnicos[i].clube);
    }
    EXPECT_EQ(lido.contratacoes_tecnicos.back().clube, m.contratacoes_tecnicos.back().clube);
    // With no human club left the game still loads and checks.
    EXPECT_EQ(lido.estado.num_humanos, 0);
    confere(lido);
}

// A coach's career pages: newest season first, 15 rows a page, a year written once per run of rows, the
// totals over every record, and where "<<" and ">>" lead.
TEST(PaginasCarreiraTecnico, QuinzeDoMaisNovoAoMaisVelho) {
    Mundo m;
    // Coach 3: 40 records, two clubs a season from season 1 (the first 0 and 1, the newest 38 and 39);
    // coach 4 has one record among them.
    for (std::int32_t i = 0; i < 40; ++i) {
        if (i == 7) m.historico_tecnicos.push_back({4, 9, 9, 0, 90, 0, 1, 1});
        m.historico_tecnicos.push_back({3, 10, 5, 2, i, 0, i % 2, 1 + i / 2});
    }
    struct caso {
        std::int32_t inicio;
        std::size_t linhas;
        std::int32_t primeiro_pontos, proximo, anterior;
    };
    for (const caso c : {caso{0, 15, 39, 15, -1}, caso{15, 15, 24, 30, 0}, caso{30, 10, 9, -1, 15},
                         caso{-5, 15, 39, 15, -1}, caso{99, 0, 0, -1, 25}}) {
        const pagina_carreira_ p = carreira_tecnico(m, 3, c.inicio);
        ASSERT_EQ(p.linhas.size(), c.linhas) << c.inicio;
        if (c.linhas > 0) {
            EXPECT_EQ(p.linhas[0].pontos, c.primeiro_pontos) << c.inicio;
        }
        EXPECT_EQ(p.proximo, c.proximo) << c.inicio;
        EXPECT_EQ(p.anterior, c.anterior) << c.inicio;
        EXPECT_EQ(p.jogos, 400);
        EXPECT_EQ(p.vitorias, 200);
        EXPECT_EQ(p.derrotas, 80);
        EXPECT_EQ(p.pontos, 39 * 40 / 2);
    }
    // Two records a season: the year on the first of each pair only, and on a page's first row.
    const pagina_carreira_ p = carreira_tecnico(m, 3, 15);
    EXPECT_EQ(p.linhas[0].ano, std::to_string(ano_base_temporada + 1 + 24 / 2));
    EXPECT_EQ(p.linhas[1].ano, std::to_string(ano_base_temporada + 1 + 23 / 2));
    EXPECT_EQ(p.linhas[2].ano, "");
    EXPECT_EQ(p.linhas[0].clube, 0);
    EXPECT_EQ(carreira_tecnico(m, 4, 0).linhas.size(), 1u);
    EXPECT_TRUE(carreira_tecnico(m, 5, 0).linhas.empty());
}

// A human coach who leaves takes his friendlies with him, except on a friendly day, when they are played.
TEST_F(CarreiraTecnico, AmistososDoHumanoQueSaiSoCaemForaDoDiaDeAmistoso) {
    const struct {
        const char* nome;
        std::int32_t tipo_dia;
        bool mantidos;
    } casos[] = {{"dia_de_amistoso", tipo_amistoso, true},
                 {"dia_de_liga", tipo_liga, false},
                 {"dia_de_estadual", tipo_estadual, false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Mundo m = mundo(1);
        const std::int32_t clube = m.estado.clubes_humanos[0];
        const std::int32_t tecnico = m.times[static_cast<std::size_t>(clube)].tecnico;
        const std::int32_t adversario = clube == 0 ? 1 : 0;
        m.amistosos.push_back({clube, adversario, 0, {}, data_do_dia(m) + 7});
        m.amistosos.push_back({adversario, clube, 0, {}, data_do_dia(m) + 14});
        m.estado.tipo_dia = c.tipo_dia;
        libera_tecnico(m, clube, tecnico);
        EXPECT_FALSE(m.times[static_cast<std::size_t>(clube)].humano);
        for (const amistoso_& a : m.amistosos) {
            EXPECT_EQ(a.feito != 0, !c.mantidos);
            EXPECT_EQ(a.mandante != -1, c.mantidos);
            EXPECT_EQ(a.visitante != -1, c.mantidos);
        }
    }
}

// The squad a human coach finds or leaves: nobody for sale or offered for loan, academy players
// included; a borrowed player keeps the contract date of his loan's end, the others get a new contract.
TEST_F(CarreiraTecnico, ElencoDoHumanoQueChegaOuSaiJuniorEEmprestado) {
    Mundo m = mundo(1);
    const std::int32_t humano = m.estado.clubes_humanos[0];
    const std::int32_t tecnico = m.times[static_cast<std::size_t>(humano)].tecnico;
    std::int32_t clube = 0;
    while (clube == humano)
        ++clube;
    std::int32_t junior = -1, profissional = -1, emprestado = -1;
    for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
        const jogador_& j = m.jogadores[p];
        if (j.time != clube) continue;
        if (j.junior && junior < 0) junior = static_cast<std::int32_t>(p);
        else if (!j.junior && profissional < 0) profissional = static_cast<std::int32_t>(p);
        else if (!j.junior && emprestado < 0) emprestado = static_cast<std::int32_t>(p);
    }
    ASSERT_GT(junior, 0);
    ASSERT_GT(emprestado, 0);
    const auto j = [&](std::int32_t p) -> jogador_& { return m.jogadores[static_cast<std::size_t>(p)]; };
    // The computer club listed a junior and offered him for loan; it holds a borrowed player.
    j(junior).avenda = 1;
    j(junior).emprestimo = 1;
    j(profissional).avenda = 1;
    j(emprestado).emprestimo = 2;
    const double fim_emprestimo = data_do_dia(m) + 3;
    j(emprestado).contrato_ate = fim_emprestimo;
    m.emprestimos.push_back({emprestado, humano, fim_emprestimo, {}});
    j(profissional).contrato_ate = data_do_dia(m) + 1;

    libera_tecnico(m, humano, tecnico);
    libera_tecnico(m, clube, m.times[static_cast<std::size_t>(clube)].tecnico);
    contrata_tecnico(m, clube, tecnico);
    ASSERT_TRUE(m.times[static_cast<std::size_t>(clube)].humano);
    EXPECT_EQ(j(junior).avenda, 0);
    EXPECT_EQ(j(junior).emprestimo, 0);
    EXPECT_EQ(j(profissional).avenda, 0);
    EXPECT_GE(j(profissional).contrato_ate, data_do_dia(m) + 70);
    EXPECT_EQ(j(emprestado).contrato_ate, fim_emprestimo);
    EXPECT_EQ(j(emprestado).emprestimo, 2);
    // And when he leaves again.
    libera_tecnico(m, clube, tecnico);
    EXPECT_EQ(j(emprestado).contrato_ate, fim_emprestimo);
}
