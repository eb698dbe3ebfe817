// verifica_mundo: a clean small world passes before and after a match day; each row of the table breaks
// one invariant of that world and must get a message naming the record, the field and the value.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../setup/ajuda_novo_jogo.h"
#include "database/varre_clubes.h"
#include "season/partidas.h"
#include "season/tipos_competicao.h"
#include "sim/simulacao.h"
#include "world/mundo.h"
#include "world/verifica_mundo.h"

namespace {

// Builds the worlds once for the whole suite; every test reads them or copies them, so no test
// changes what the next one sees.
class VerificaMundo : public ::testing::Test {
  protected:
    // 42 clubs of Brazil in divisions of 10, two human coaches; one match day played (its line-ups, match
    // records and archive are there).
    static void SetUpTestSuite() {
        // The temporary folder comes first: grava_brasil and grava_nomes_teste write the database
        // into it, and varre_clubes reads it back when the game is built.
        pasta_ = std::make_unique<pasta_temporaria>();
        grava_brasil(pasta_->caminho(), 42);
        grava_nomes_teste(pasta_->caminho());
        config_novo_jogo_ cfg = config_brasil(pasta_->caminho(), {});
        cfg.modo_divisoes = 4;
        cfg.num_humanos = 2;
        // The world is allocated before the game exists, because novo_jogo_simulado fills a Mundo
        // passed by reference, here with seed 7.
        construido_ = std::make_unique<Mundo>();
        std::string erro;
        ASSERT_TRUE(novo_jogo_simulado(cfg, varre_clubes(cfg.pasta), 7, *construido_, erro)) << erro;
        // A copy, so construido_ stays the world before any match while depois_do_dia_ moves on by
        // one day.
        depois_do_dia_ = std::make_unique<Mundo>(*construido_);
        andamento_simulacao_ a;
        // A positive return means the day played something, which the table rows that touch jogos,
        // escalacoes and arquivo need to find records to break.
        ASSERT_GT(joga_dia_simulado(*depois_do_dia_, a), 0);
    }
    // Runs after the last test of the suite: it drops both worlds, then removes the folder.
    static void TearDownTestSuite() {
        construido_.reset();
        depois_do_dia_.reset();
        pasta_.reset();
    }

    // Static members, shared by every test of the suite; they are defined below, outside the
    // class.
    static std::unique_ptr<pasta_temporaria> pasta_;
    static std::unique_ptr<Mundo> construido_;
    static std::unique_ptr<Mundo> depois_do_dia_;
};

std::unique_ptr<pasta_temporaria> VerificaMundo::pasta_;
std::unique_ptr<Mundo> VerificaMundo::construido_;
std::unique_ptr<Mundo> VerificaMundo::depois_do_dia_;

// The first player of club c (professional or junior as asked).
std::int32_t jogador_do_time(const Mundo& m, std::int32_t c, bool junior = false) {
    // The search starts at 1 because record 0 is the empty record, which the first table row
    // expects to have no club.
    for (std::size_t i = 1; i < m.jogadores.size(); ++i)
        if (m.jogadores[i].time == c && (m.jogadores[i].junior != 0) == junior)
            return static_cast<std::int32_t>(i);
    // Returns -1 when club c has no player of the asked kind.
    return -1;
}

// A club of today's matches that is not human, with its line-up.
std::int32_t clube_do_dia(const Mundo& m) {
    // Takes the home club of entry 1 rather than entry 0; at() throws if the day has fewer than
    // two entries, a size that the first test asserts.
    return m.jogos.at(1).clube[time_casa];
}

// One row of the table: a label for the failure trace, a change that breaks one rule, and a piece
// of text the checker's message must contain.
struct quebra_ {
    const char* nome;
    std::function<void(Mundo&)> quebra;
    const char* mensagem; // a part of the expected message
};

// Each row is applied to its own copy of the world, so the breaks never add up. A row matches only
// part of the message, often from ": " or ")" onward, so it does not depend on how the checker
// names the record.
const quebra_ quebras[] = {
    {"registro zero com time", [](Mundo& m) { m.jogadores[0].time = 3; },
     "jogador 0 (registro vazio): time = 3, deveria ser -1"},
    {"time do jogador fora da lista", [](Mundo& m) { m.jogadores[5].time = 9999; },
     ": time = 9999 fora de 0.."},
    {"posição", [](Mundo& m) { m.jogadores[5].posicao = 7; }, ": posicao = 7 fora de 0..4"},
    {"lado", [](Mundo& m) { m.jogadores[5].lado = -1; }, ": lado = -1 fora de 0..1"},
    {"energia", [](Mundo& m) { m.jogadores[6].energia = 101; }, ": energia = 101 fora de 0..100"},
    {"força", [](Mundo& m) { m.jogadores[6].forca = -3; }, ": forca = -3 fora de 0..100"},
    {"técnico fora da lista", [](Mundo& m) { m.times[4].tecnico = 100000; },
     "): tecnico = 100000 fora de 0.."},
    {"técnico de outro time", [](Mundo& m) { m.times[4].tecnico = 5; },
     "time 4 (b004): tecnico = 5, mas o técnico 5 ("},
    {"time do técnico", [](Mundo& m) { m.tecnicos[m.times.size()].time = 4; },
     "): time = 4, mas o time 4 (b004) tem tecnico = 4"},
    {"capitão de outro time", [](Mundo& m) { m.times[4].capitao = jogador_do_time(m, 5); }, ": capitao = "},
    {"nelenco", [](Mundo& m) { m.times[4].nelenco += 1; }, "time 4 (b004): nelenco = "},
    {"njuniores", [](Mundo& m) { m.times[4].njuniores = 0; }, "time 4 (b004): njuniores = 0, mas a lista"},
    {"nposicao", [](Mundo& m) { m.times[4].nposicao[zagueiro] += 1; }, "time 4 (b004): nposicao[2] = "},
    {"divisão fora da faixa", [](Mundo& m) { m.times[40].divisao = 9; }, ": divisao = 9 fora de 0..4"},
    {"humano sem técnico humano",
     [](Mundo& m) {
         // Flags only the first club that is not human, so a single club claims a human coach that
         // it does not have.
         for (time_& t : m.times)
             if (!t.humano) {
                 t.humano = 1;
                 break;
             }
     },
     ": humano = 1, mas nenhum técnico humano"},
    {"técnico fora do time", [](Mundo& m) { m.tecnicos[m.times.size() + 1].time_anterior = -7; },
     ": time_anterior = -7 fora de"},
    {"time em duas divisões", [](Mundo& m) { m.paises[0].divisoes[1][0] = m.paises[0].divisoes[0][0]; },
     ", que já está em país em jogo 0"},
    {"divisão do time",
     [](Mundo& m) { m.times[static_cast<std::size_t>(m.paises[0].divisoes[2][3])].divisao = 1; },
     "divisoes[2][3] = time"},
    {"tabela repetida", [](Mundo& m) { m.paises[0].classificacao[0][1] = m.paises[0].classificacao[0][0]; },
     "mais de uma vez"},
    {"tabela com time de fora",
     [](Mundo& m) { m.paises[0].classificacao[0][1] = m.paises[0].divisoes[1][0]; },
     ", que não é da divisão"},
    {"lugar da divisão fora da lista", [](Mundo& m) { m.paises[0].divisoes[3][2] = -2; },
     "país em jogo 0 (id 29): divisoes[3][2] = -2 fora de"},
    {"seleção",
     [](Mundo& m) {
         // The value 5000 is the club index that the row expects the checker to reject as past the
         // club list.
         m.selecoes.push_back(selecao_{11, 1, {}, {}, 10, 5000});
     },
     "seleção 0 (país 11): time = 5000 fora de"},
    {"dia atual", [](Mundo& m) { m.estado.dia_atual = 0; }, "estado do jogo: dia_atual = 0 fora de 1..366"},
    {"clube humano além dos técnicos", [](Mundo& m) { m.estado.clubes_humanos[5] = 3; },
     "estado do jogo: clubes_humanos[5] = 3 com num_humanos = 2, deveria ser -1"},
    {"técnico humano que não é humano", [](Mundo& m) { m.estado.tecnicos_humanos[2] = 3; },
     "estado do jogo: tecnicos_humanos[2] = 3, mas o técnico 3"},
    {"árbitro do dia", [](Mundo& m) { m.estado.arbitros_dia[4] = 43; }, "arbitros_dia[4] = 43 fora de 1..42"},
    {"mandante fora da lista", [](Mundo& m) { m.partidas[7].mandante = 42; },
     "partida 7: mandante = 42 fora de 0..41"},
    {"jogada sem time", [](Mundo& m) { m.partidas[0].visitante = -1; },
     "partida 0: jogada = 1 sem os dois times"},
    {"copa: 2º jogo sem inverter os times",
     [](Mundo& m) {
         // The two calls differ only in their fifth argument, 1 then 2; the first two numbers stay
         // 3 then 4, so the second leg keeps the first leg's order.
         nova_partida(m.partidas, 3, 4, 31, 1, 0, tipo_copa, 1);
         nova_partida(m.partidas, 3, 4, 31, 2, 0, tipo_copa, 1);
     },
     ": o 2º jogo não inverte os times da partida"},
    {"copa: time em dois confrontos da fase",
     [](Mundo& m) {
         // Club 3 appears in both pairings, first at home and then away, so it is found twice in
         // the same phase.
         nova_partida(m.partidas, 3, 4, 31, 1, 0, tipo_copa, 1);
         nova_partida(m.partidas, 5, 3, 30, 1, 0, tipo_copa, 1);
     },
     "em dois confrontos da fase 1"},
    {"na copa sem confronto", [](Mundo& m) { m.times[7].na_copa_nacional = 1; },
     "time 7 (b007): na_copa_nacional = 1 sem confronto na copa"},
    {"gols negativos", [](Mundo& m) { m.partidas[0].gols_mandante = -1; }, "partida 0: gols_mandante = -1"},
    {"livros de finanças", [](Mundo& m) { m.financas.pop_back(); }, "livros de finanças para 42 times"},
    {"artilheiro",
     [](Mundo& m) {
         // 1 << 20 is 1048576, the player index the message quotes, far past the small world's
         // player list.
         m.artilheiros.push_back(artilheiro_{1, 1, 0, 1 << 20, 0, 3, 0});
     },
     "artilheiro 0: jogador = 1048576 fora de"},
    {"evento arquivado", [](Mundo& m) { m.arquivo.eventos_arquivados.at(0).jogo = 1000; },
     "evento arquivado 0: jogo = 1000 fora de"},
    {"atuação", [](Mundo& m) { m.arquivo.atuacoes.at(3).jogador = -1; }, "atuação 3: jogador = -1 fora de"},
    {"jogo do dia com escalação de fora", [](Mundo& m) { m.jogos.at(1).escalacao[time_fora] = 500; },
     "jogo do dia 1: escalacao[2] = 500 fora de"},
    {"total de ataque", [](Mundo& m) { m.escalacoes.at(2).total_ataque += 1; },
     "escalação 2: total_ataque = "},
    {"zona negativa", [](Mundo& m) { m.escalacoes.at(2).defesa[5] = -4; },
     "escalação 2: defesa[5] = -4 fora de"},
    {"jogador de outro time na escalação",
     [](Mundo& m) {
         // A playing club's line-up gets, in reserve slot 7, the first professional of club 41.
         const std::int32_t c = clube_do_dia(m);
         m.escalacoes[static_cast<std::size_t>(m.times[c].escalacao)].reservas[7] = jogador_do_time(m, 41);
     },
     ": reservas[7] = jogador "},
    {"jogador duas vezes na escalação",
     [](Mundo& m) {
         // A starter is copied into a reserve slot of the same line-up, so one player is listed
         // twice.
         const std::int32_t c = clube_do_dia(m);
         escalacao_& e = m.escalacoes[static_cast<std::size_t>(m.times[c].escalacao)];
         e.reservas[1] = e.titulares[3];
     },
     ", que já está em escalação "},
    {"time do dia sem escalação", [](Mundo& m) { m.times[clube_do_dia(m)].escalacao = -1; },
     "): escalacao = -1 fora de"},
};

} // namespace

// The built world must pass with an empty message. The sizes checked after the day make sure the
// table rows that index escalacoes.at(2), jogos.at(1) and the performances have records to change.
TEST_F(VerificaMundo, MundoConstruidoEDepoisDeUmDiaEstaoCertos) {
    const verificacao_ a = verifica_mundo(*construido_);
    EXPECT_TRUE(a.ok) << a.mensagem;
    EXPECT_TRUE(a.mensagem.empty());
    const verificacao_ b = verifica_mundo(*depois_do_dia_);
    EXPECT_TRUE(b.ok) << b.mensagem;
    ASSERT_GT(depois_do_dia_->escalacoes.size(), 2u);
    ASSERT_GT(depois_do_dia_->jogos.size(), 1u);
    ASSERT_FALSE(depois_do_dia_->arquivo.atuacoes.empty());
}

// SCOPED_TRACE names the row in any failure. A row fails if the checker still says ok, or if its
// message lacks the expected text.
TEST_F(VerificaMundo, CadaRegraQuebradaDaSuaMensagem) {
    for (const quebra_& q : quebras) {
        SCOPED_TRACE(q.nome);
        // A fresh copy for each row, so an earlier break never hides or causes a later message.
        Mundo m = *depois_do_dia_;
        q.quebra(m);
        const verificacao_ v = verifica_mundo(m);
        EXPECT_FALSE(v.ok);
        EXPECT_NE(v.mensagem.find(q.mensagem), std::string::npos) << v.mensagem;
    }
}
