// A whole league season of a small world played day by day through the quick flow and avanca_dia, checked
// against a digest kept here; the live clock against the quick flow; the group set-up.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "../setup/ajuda_novo_jogo.h"
#include "match/encerra_grupo.h"
#include "match/grupo.h"
#include "match/rodada.h"
#include "match/tecnico_computador.h"
#include "season/tabelas.h"
#include "season/tabelas_liga.h"
#include "season/tipos_competicao.h"
#include "world/mundo.h"

namespace {

// 42 clubs of Brazil in four divisions of 10; the human's club is run by the computer coach, as the simulator
// does.
class RodadaTemporada : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
    }
    static void TearDownTestSuite() { pasta_.reset(); }

    static Mundo constroi(std::uint64_t semente = 7) {
        config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), {0});
        cfg.modo_divisoes = 4;
        Mundo m;
        m.rng.semeia(semente);
        std::string erro;
        EXPECT_TRUE(novo_jogo(cfg, m, erro)) << erro;
        for (time_& t : m.times)
            t.humano = 0;
        return m;
    }

    // To the first league day with its preparation done.
    static void primeiro_dia(Mundo& m) {
        if (grupos_do_dia(m).empty()) avanca_dia(m);
        prepara_dia(m);
    }

    // Plays days until the season's last playing day is past. Returns the number of days played.
    static int joga_temporada(Mundo& m) {
        primeiro_dia(m);
        int dias = 0;
        for (int guarda = 0; guarda < 400; ++guarda) {
            joga_dia_rapido(m);
            ++dias;
            const avanco_dia_ a = avanca_dia(m);
            if (a.tela == proxima_tela::fim_temporada) break;
            if (a.tela == proxima_tela::principal) prepara_dia(m);
        }
        return dias;
    }

    static std::unique_ptr<pasta_temporaria> pasta_;
};

std::unique_ptr<pasta_temporaria> RodadaTemporada::pasta_;

std::uint64_t fnv(const std::string& s) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const unsigned char c : s)
        h = (h ^ c) * 1099511628211ULL;
    return h;
}

// Final tables, top scorers and gate money, as text.
std::string resumo(const Mundo& m) {
    std::ostringstream o;
    for (const pais_& p : m.paises)
        for (std::int32_t d = 0; d < p.num_divisoes; ++d) {
            o << "div" << d + 1 << ':';
            for (std::int32_t k = 0; k < max_clubes_divisao; ++k) {
                const std::int32_t c = p.classificacao[d][k];
                if (c < 0) continue;
                const time_& t = m.times[static_cast<std::size_t>(c)];
                o << ' ' << c << '/' << t.pontos[tipo_liga] << '/' << t.gols_pro[tipo_liga] << '-'
                  << t.gols_contra[tipo_liga];
            }
            o << '\n';
        }
    for (const artilheiro_& a : m.artilheiros)
        o << "art " << a.competicao << ' ' << a.jogador << ' ' << a.clube << ' ' << a.gols << '\n';
    std::int64_t renda = 0;
    for (const financas_& f : m.financas)
        renda += f.ingressos;
    o << "renda " << renda << '\n';
    return o.str();
}

} // namespace

TEST_F(RodadaTemporada, UmaTemporadaDaLigaConfereComOResumoGuardado) {
    Mundo m = constroi();
    const std::size_t contratacoes_antes = m.contratacoes_tecnicos.size();
    const int dias = joga_temporada(m);
    EXPECT_EQ(dias, 18);
    // A club that hired a coach during the season opened a new account then: its ledger starts at the
    // hire, so the gate money is compared on the other clubs only.
    std::set<std::int32_t> contrataram;
    for (std::size_t i = contratacoes_antes; i < m.contratacoes_tecnicos.size(); ++i)
        contrataram.insert(m.contratacoes_tecnicos[i].clube);
    EXPECT_TRUE(liga_encerrada(m));

    // Every league fixture played, once, and archived with its events.
    std::size_t liga = 0;
    std::int64_t renda_partidas = 0, renda_sem_contratacao = 0;
    std::map<std::int32_t, std::array<std::int32_t, 5>> conta; // points, matches, wins, goals for, against
    for (const partida_& p : m.partidas) {
        if (p.tipo != tipo_liga) continue;
        ++liga;
        EXPECT_EQ(p.jogada, 1);
        renda_partidas += p.renda;
        if (!contrataram.contains(p.mandante)) renda_sem_contratacao += p.renda;
        const std::int32_t gm = p.gols_mandante, gv = p.gols_visitante;
        auto& a = conta[p.mandante];
        auto& b = conta[p.visitante];
        a[0] += gm > gv ? 3 : gm == gv ? 1 : 0;
        b[0] += gv > gm ? 3 : gm == gv ? 1 : 0;
        a[1] += 1;
        b[1] += 1;
        a[2] += gm > gv;
        b[2] += gv > gm;
        a[3] += gm;
        a[4] += gv;
        b[3] += gv;
        b[4] += gm;
    }
    ASSERT_EQ(liga, 360u);
    ASSERT_EQ(m.arquivo.partidas_arquivadas.size(), liga);
    for (const evento_& e : m.arquivo.eventos_arquivados)
        ASSERT_LT(static_cast<std::size_t>(e.jogo), m.arquivo.partidas_arquivadas.size());

    // The tables are the results.
    for (const auto& [clube, c] : conta) {
        const time_& t = m.times[static_cast<std::size_t>(clube)];
        EXPECT_EQ(t.pontos[tipo_liga], c[0]) << clube;
        EXPECT_EQ(t.disputados[tipo_liga], c[1]) << clube;
        EXPECT_EQ(t.vitorias[tipo_liga], c[2]) << clube;
        EXPECT_EQ(t.gols_pro[tipo_liga], c[3]) << clube;
        EXPECT_EQ(t.gols_contra[tipo_liga], c[4]) << clube;
        EXPECT_EQ(t.acumulado_geral[tipo_liga - 1][0], c[0]) << clube;
    }
    // Each division's order is compara_times's.
    for (const pais_& p : m.paises)
        for (std::int32_t d = 0; d < p.num_divisoes; ++d) {
            std::vector<std::int32_t> clubes;
            for (std::int32_t k = 0; k < max_clubes_divisao; ++k)
                if (p.classificacao[d][k] >= 0) clubes.push_back(p.classificacao[d][k]);
            const std::vector<timesort_> t = classifica(m, clubes, tipo_liga);
            for (std::size_t k = 1; k < t.size(); ++k)
                EXPECT_TRUE(compara_times(t[k - 1], t[k]));
            for (std::size_t k = 0; k < t.size(); ++k)
                EXPECT_EQ(t[k].clube, clubes[k]);
        }

    // Gate money: the fixtures, the archive and the ledgers agree.
    std::int64_t renda_arquivo = 0, renda_livros = 0;
    for (const partida_arquivada_& a : m.arquivo.partidas_arquivadas)
        renda_arquivo += a.renda;
    for (std::size_t c = 0; c < m.financas.size(); ++c)
        if (!contrataram.contains(static_cast<std::int32_t>(c))) renda_livros += m.financas[c].ingressos;
    EXPECT_EQ(renda_arquivo, renda_partidas);
    EXPECT_EQ(renda_livros, renda_sem_contratacao);
    EXPECT_GT(renda_partidas, 0);

    // Goals: the scorers' lists and the own goals make up the score.
    std::int64_t gols = 0, marcados = 0, contra = 0;
    for (const partida_arquivada_& a : m.arquivo.partidas_arquivadas)
        gols += a.gols_mandante + a.gols_visitante;
    for (const conta_competicao_& g : m.arquivo.gols_por_competicao)
        marcados += g.quantidade;
    for (const evento_& e : m.arquivo.eventos_arquivados)
        contra += e.tipo == evento_gol_contra;
    EXPECT_EQ(marcados + contra, gols);

    // One best eleven per division and round; one top scorer per division.
    EXPECT_EQ(m.arquivo.times_rodada.size(), 72u);
    EXPECT_EQ(m.artilheiros.size(), 4u);
    EXPECT_EQ(m.arquivo.confrontos.size(), liga);

    const std::string r = resumo(m);
    // Taken again when the players began to develop on league days, when the computer clubs began to
    // trade after every league day, with the coaches' careers (confidence, firings and hires), and when
    // the day's players began to grow as players who played and the trades moved after the calendar.
    EXPECT_EQ(fnv(r), 1533634070940605090ULL) << r;
}

TEST_F(RodadaTemporada, AMesmaSementeDaAMesmaTemporada) {
    Mundo a = constroi(11);
    Mundo b = constroi(11);
    joga_temporada(a);
    joga_temporada(b);
    EXPECT_EQ(resumo(a), resumo(b));
}

// The clock of the displayed flow plays a group as the quick flow does, with its marks at 92, 182, 190.
TEST_F(RodadaTemporada, ORelogioJogaComoOFluxoRapido) {
    Mundo a = constroi(5);
    Mundo b = constroi(5);
    primeiro_dia(a);
    primeiro_dia(b);
    joga_dia_rapido(a);

    inicia_dia(b);
    for (const grupo_do_dia_& g : grupos_do_dia(b)) {
        inicia_grupo(b, g);
        relogio_rodada_ r;
        std::map<marco_relogio, std::vector<std::int32_t>> marcos;
        for (int t = 0; t < 190; ++t) {
            const marco_relogio x = passo_relogio(b, g, r);
            if (x != marco_relogio::jogo) marcos[x].push_back(t + 1);
        }
        EXPECT_EQ(marcos[marco_relogio::intervalo], std::vector<std::int32_t>{92});
        EXPECT_EQ(marcos[marco_relogio::acrescimos], std::vector<std::int32_t>{182});
        EXPECT_EQ(marcos[marco_relogio::fim], std::vector<std::int32_t>{190});
        EXPECT_EQ(r.passo, 0);
    }
    encerra_dia(b);
    ASSERT_EQ(a.partidas.size(), b.partidas.size());
    for (std::size_t i = 0; i < a.partidas.size(); ++i) {
        EXPECT_EQ(a.partidas[i].gols_mandante, b.partidas[i].gols_mandante) << i;
        EXPECT_EQ(a.partidas[i].gols_visitante, b.partidas[i].gols_visitante) << i;
        EXPECT_EQ(a.partidas[i].jogada, b.partidas[i].jogada) << i;
    }
    EXPECT_EQ(resumo(a), resumo(b));
}

// A group of more than twelve matches: the referees go round the day's list; the records follow the group.
TEST_F(RodadaTemporada, GrupoGrandeComArbitrosEmRodizio) {
    Mundo m = constroi(3);
    primeiro_dia(m);
    grupo_do_dia_ g;
    g.tipo = tipo_liga;
    for (std::size_t i = 0; i < m.partidas.size() && g.partidas.size() < 30; ++i)
        if (m.partidas[i].tipo == tipo_liga && m.partidas[i].rodada <= 2)
            g.partidas.push_back(static_cast<std::int32_t>(i));
    g.partidas.push_back(-5); // garbage fixture indices are left out
    g.partidas.push_back(1 << 30);
    ASSERT_EQ(inicia_grupo(m, g), 30);
    ASSERT_EQ(m.jogos.size(), 31u);
    for (std::int32_t i = 1; i <= 30; ++i) {
        const jogo_& j = m.jogos[static_cast<std::size_t>(i)];
        EXPECT_EQ(j.arbitro, m.estado.arbitros_dia[(i - 1) % 12]) << i;
        EXPECT_EQ(j.publico,
                  j.publico_setor[0] + j.publico_setor[1] + j.publico_setor[2] + j.publico_setor[3]);
        EXPECT_FALSE(j.local.empty());
        EXPECT_GE(j.reserva, 0);
        EXPECT_LT(j.reserva, 3);
    }
}

// A record naming a club outside the club array: nothing of the group is stored.
TEST_F(RodadaTemporada, GrupoComRegistroInvalidoNaoGravaNada) {
    Mundo m = constroi(3);
    primeiro_dia(m);
    const std::vector<grupo_do_dia_> grupos = grupos_do_dia(m);
    ASSERT_FALSE(grupos.empty());
    inicia_grupo(m, grupos[0]);
    for (std::size_t i = 1; i < m.jogos.size(); ++i)
        inicia_partida(m, static_cast<std::int32_t>(i));
    m.jogos.back().clube[time_fora] = static_cast<std::int32_t>(m.times.size());
    const auto partidas = m.partidas;
    const auto financas = m.financas;
    EXPECT_FALSE(encerra_grupo(m, {0, "x"}));
    EXPECT_TRUE(m.arquivo.partidas_arquivadas.empty());
    EXPECT_TRUE(m.arquivo.confrontos.empty());
    for (std::size_t i = 0; i < partidas.size(); ++i)
        EXPECT_EQ(m.partidas[i].jogada, partidas[i].jogada);
    for (std::size_t i = 0; i < financas.size(); ++i)
        EXPECT_EQ(m.financas[i].ingressos, financas[i].ingressos);
}
