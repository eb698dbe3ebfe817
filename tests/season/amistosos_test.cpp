// Friendlies: the fee table, the refusals in their order, the booking with its fixture and both ledger
// lines, the days offered (pre-season and later), the day advance stopping only on a booked friendly day,
// cancellation, and the computer rule's bookings.
#include "careers/emails.h"
#include "club/financas.h"
#include "match/decisoes_roteiro.h"
#include "season/amistosos.h"
#include "season/calendario.h"
#include "season/gera_partidas.h"
#include "season/jogos_do_clube.h"
#include "season/tipos_competicao.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/mundo.h"
#include "world/nomes.h"
#include "world/verifica_mundo.h"

#include "mundo_ligas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using teste_ligas::acrescenta_clube;

// Brazil in divisions of 10: divisions 1..4 (clubs 0..39), a regional pool (40..44), and two foreign
// clubs of levels 12 and 30 (45, 46). Club 15 (division 2) is human with 1 000 000 in cash.
struct mundo_amistosos {
    Mundo m = teste_ligas::mundo_ligas(4, 4, 5);
    static constexpr std::int32_t humano = 15;
    std::int32_t estrangeiro = -1, estrangeiro_fraco = -1;

    mundo_amistosos() {
        estrangeiro = acrescenta_clube(m, 11, 0, 12);
        estrangeiro_fraco = acrescenta_clube(m, 11, 0, 30);
        m.financas.resize(m.times.size());
        for (time_& t : m.times)
            t.caixa = 50'000'000 * escala_dinheiro;
        torna_humano(humano, 0);
        m.times[humano].caixa = 1'000'000 * escala_dinheiro;
        constroi_calendario(m);
        m.estado.dia_atual = 1;
        marca_caixa_inicial(m);
    }

    void torna_humano(std::int32_t clube, std::int32_t vez) {
        m.times[static_cast<std::size_t>(clube)].humano = 1;
        m.estado.clubes_humanos[vez] = clube;
        m.estado.tecnicos_humanos[vez] = m.times[static_cast<std::size_t>(clube)].tecnico;
        m.estado.num_humanos = std::max(m.estado.num_humanos, vez + 1);
    }

    // The friendly days of the calendar, in slot order.
    std::vector<std::int32_t> dias_de_amistoso() const {
        std::vector<std::int32_t> r;
        for (std::int32_t i = 1; i <= dias_calendario; ++i)
            if (m.calendario.tipo(i) == tipo_amistoso) r.push_back(i);
        return r;
    }

    std::int64_t caixa(std::int32_t c) const {
        return m.times[static_cast<std::size_t>(c)].caixa / escala_dinheiro;
    }
};

TEST(Amistosos, RegistroDe24Bytes) {
    static_assert(sizeof(amistoso_) == 24);
    const amistoso_ a;
    EXPECT_EQ(a.mandante, -1);
    EXPECT_EQ(a.visitante, -1);
    EXPECT_EQ(a.feito, 0);
}

TEST(Amistosos, CotaPelaDivisaoNoPaisEPeloNivelFora) {
    mundo_amistosos w;
    const std::int32_t h = mundo_amistosos::humano;
    const struct {
        std::int32_t adversario;
        std::int32_t fora, casa;
    } casos[] = {
        {40, 10'000, 20'000}, {0, 50'000, 150'000}, {10, 40'000, 100'000},
        {20, 20'000, 40'000}, {30, 10'000, 15'000},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(cota_amistoso(w.m, h, c.adversario, false), c.fora) << c.adversario;
        EXPECT_EQ(cota_amistoso(w.m, h, c.adversario, true), c.casa) << c.adversario;
    }
    const struct {
        std::int32_t nivel;
        std::int32_t fora, casa;
    } niveis[] = {{1, 20'000, 60'000},
                  {10, 20'000, 60'000},
                  {11, 20'000, 80'000},
                  {15, 20'000, 80'000},
                  {16, 80'000, 200'000},
                  {20, 80'000, 200'000},
                  {21, 100'000, 300'000},
                  {25, 100'000, 300'000},
                  {26, 0, 0},
                  {0, 0, 0}};
    for (const auto& n : niveis) {
        w.m.times[static_cast<std::size_t>(w.estrangeiro)].nivel = n.nivel;
        EXPECT_EQ(cota_amistoso(w.m, h, w.estrangeiro, false), n.fora) << n.nivel;
        EXPECT_EQ(cota_amistoso(w.m, h, w.estrangeiro, true), n.casa) << n.nivel;
    }
}

// A friendly on one of the season's first days costs each club a week of salaries on top of the fee:
// the confirmation names both; later in the season it names the fee alone.
TEST(Amistosos, ConfirmacaoNomeiaCotaESalariosDaPreTemporada) {
    mundo_amistosos w;
    Mundo& m = w.m;
    const std::int32_t h = mundo_amistosos::humano;
    // The season's tenth calendar day is the last of the pre-season weeks.
    const std::int32_t pre = 10, depois = 11;
    // The club's weekly bill, as the match day will charge it.
    const std::int32_t folha = folha_salarial(m, h);
    const std::string semana =
        "\nNa pré-temporada o amistoso também custa uma semana de salários do elenco: $" +
        dinheiro_extenso(folha) + ", pagos no dia do jogo.";
    const std::string cota = "O clube Clube 0 quer uma cota de " + dinheiro_extenso(50'000);
    const struct {
        std::int32_t dia;
        bool dois_humanos;
        std::string texto;
    } casos[] = {
        {pre, false, cota + semana + "\nA cota será descontada imediatamente. Confirmar o amistoso?"},
        {depois, false, cota + "\nO dinheiro será descontado imediatamente. Confirmar o amistoso?"},
        {pre, true,
         "Este será um amistoso entre dois times humanos, clique em sim para que seja marcado." + semana},
        {depois, true,
         "Este será um amistoso entre dois times humanos, clique em sim para que seja marcado."},
    };
    for (const auto& c : casos)
        EXPECT_EQ(texto_confirmacao_amistoso(m, h, c.dia, 0, c.dois_humanos ? 0 : 50'000, c.dois_humanos),
                  c.texto)
            << c.dia << " " << c.dois_humanos;
}

TEST(Amistosos, MarcarLancaACotaNosDoisLivrosEAcrescentaAPartida) {
    mundo_amistosos w;
    Mundo& m = w.m;
    const std::int32_t h = mundo_amistosos::humano;
    const std::int32_t dia = datas_amistoso(m, h, true).at(0);
    decisoes_roteiro d;
    const resultado_amistoso_ r = marca_amistoso(m, d, h, dia, 0, false);
    ASSERT_EQ(r.recusa, recusa_amistoso::nenhuma) << r.mensagem;
    EXPECT_EQ(r.mensagem, "amistoso marcado");
    EXPECT_EQ(r.cota, 50'000);
    ASSERT_EQ(d.pedidos_confirmacao_amistoso.size(), 1u);
    EXPECT_EQ(d.pedidos_confirmacao_amistoso[0].texto,
              "O clube Clube 0 quer uma cota de " + dinheiro_extenso(50'000) +
                  "\nO dinheiro será descontado imediatamente. Confirmar o amistoso?");
    // The fee out of the club's cash on "Diversos", into the opponent's on "Ingressos".
    EXPECT_EQ(w.caixa(h), 950'000);
    EXPECT_EQ(m.financas[h].diversos, 50'000);
    EXPECT_EQ(w.caixa(0), 50'050'000);
    EXPECT_EQ(m.financas[0].ingressos, 50'000);
    // Both ledgers still explain their cash.
    for (const std::int32_t c : {h, 0})
        EXPECT_EQ(m.times[static_cast<std::size_t>(c)].caixa,
                  m.caixa_inicio_temporada[static_cast<std::size_t>(c)] +
                      saldo_temporada(m.financas[static_cast<std::size_t>(c)]) * escala_dinheiro)
            << c;
    // Away: the opponent is at home.
    ASSERT_EQ(m.amistosos.size(), 1u);
    EXPECT_EQ(m.amistosos[0].mandante, 0);
    EXPECT_EQ(m.amistosos[0].visitante, h);
    EXPECT_EQ(m.amistosos[0].feito, 0);
    EXPECT_EQ(m.amistosos[0].data, m.calendario.data(dia));
    ASSERT_EQ(m.partidas.size(), 1u);
    const partida_& p = m.partidas[0];
    EXPECT_EQ(p.tipo, tipo_amistoso);
    EXPECT_EQ(p.mandante, 0);
    EXPECT_EQ(p.visitante, h);
    EXPECT_EQ(p.data, m.calendario.data(dia));
    EXPECT_EQ(p.rodada, -1);
    EXPECT_EQ(p.turno, -1);
    EXPECT_EQ(p.auxiliar, -1);
    EXPECT_EQ(p.competicao, -1);
    EXPECT_TRUE(tem_amistoso(m, h, dia));
    EXPECT_TRUE(tem_amistoso(m, 0, dia));
    EXPECT_TRUE(ha_amistoso(m, dia));
    EXPECT_FALSE(tem_amistoso(m, 1, dia));
    const verificacao_ v = verifica_amistosos(m);
    EXPECT_TRUE(v.ok) << v.mensagem;
    // The day is no longer offered to the club.
    for (std::int32_t x : datas_amistoso(m, h, true))
        EXPECT_NE(x, dia);
}

// Each refusal leaves nothing booked and no money moved; the checks come in their order.
TEST(Amistosos, RecusasNaoMarcamNemMovemDinheiro) {
    mundo_amistosos w;
    Mundo& m = w.m;
    const std::int32_t h = mundo_amistosos::humano;
    const std::int32_t dia = datas_amistoso(m, h, true).at(0);
    // Another club's friendly with club 1 that day.
    decisoes_roteiro d;
    w.torna_humano(25, 1);
    ASSERT_EQ(marca_amistoso(m, d, 25, dia, 1, true).recusa, recusa_amistoso::nenhuma);
    const std::int64_t caixa = w.caixa(h);
    const std::size_t partidas = m.partidas.size();

    const auto tenta = [&](std::int32_t adversario, bool casa) {
        return marca_amistoso(m, d, h, dia, adversario, casa);
    };
    resultado_amistoso_ r = tenta(1, false);
    EXPECT_EQ(r.recusa, recusa_amistoso::adversario_ocupado);
    EXPECT_EQ(r.mensagem, "Clube 1 já tem amistoso nesta data");

    // Prestige: a club of reputation 2 is refused by reputation 5, not by reputation 4.
    m.times[h].reputacao = 2;
    m.times[2].reputacao = 5;
    r = tenta(2, false);
    EXPECT_EQ(r.recusa, recusa_amistoso::rejeitado);
    EXPECT_EQ(r.mensagem, "Clube 2 rejeitou o amistoso.");
    m.times[h].reputacao = 1;
    m.times[3].reputacao = 4;
    EXPECT_EQ(tenta(3, false).recusa, recusa_amistoso::rejeitado);

    // Cash below the fee.
    m.times[h].caixa = 149'999 * escala_dinheiro;
    r = tenta(4, true);
    EXPECT_EQ(r.recusa, recusa_amistoso::sem_dinheiro);
    EXPECT_EQ(r.mensagem, "dinheiro insuficiente para a cota de " + dinheiro_extenso(150'000));
    m.times[h].caixa = caixa * escala_dinheiro;

    // "Não" on the confirmation.
    d.confirmacoes_amistoso.push_back(false);
    r = tenta(4, true);
    EXPECT_EQ(r.recusa, recusa_amistoso::nao_confirmado);
    EXPECT_EQ(r.mensagem, "amistoso rejeitado");

    // Not a friendly day, the club itself, a club outside the array.
    EXPECT_EQ(marca_amistoso(m, d, h, primeiro_dia_liga(m), 4, true).recusa, recusa_amistoso::invalido);
    EXPECT_EQ(tenta(h, true).recusa, recusa_amistoso::invalido);
    EXPECT_EQ(tenta(9999, true).recusa, recusa_amistoso::invalido);
    EXPECT_EQ(tenta(-1, true).recusa, recusa_amistoso::invalido);

    EXPECT_EQ(w.caixa(h), caixa);
    EXPECT_EQ(m.financas[h].diversos, 0);
    EXPECT_EQ(m.partidas.size(), partidas);
    EXPECT_EQ(m.amistosos.size(), 1u);

    // Reputation 2 against reputation 4: booked.
    m.times[h].reputacao = 2;
    EXPECT_EQ(tenta(3, false).recusa, recusa_amistoso::nenhuma);
}

TEST(Amistosos, EntreDoisHumanosSemCotaSoOAcordo) {
    mundo_amistosos w;
    Mundo& m = w.m;
    const std::int32_t h = mundo_amistosos::humano;
    w.torna_humano(0, 1);
    m.times[0].reputacao = 5; // a human club never refuses
    m.times[h].caixa = 0;     // nor asks money
    const std::int32_t dia = datas_amistoso(m, h, false).at(0);
    decisoes_roteiro d;
    const resultado_amistoso_ r = marca_amistoso(m, d, h, dia, 0, true);
    ASSERT_EQ(r.recusa, recusa_amistoso::nenhuma) << r.mensagem;
    EXPECT_TRUE(r.dois_humanos);
    EXPECT_EQ(r.cota, 0);
    ASSERT_EQ(d.pedidos_confirmacao_amistoso.size(), 1u);
    EXPECT_TRUE(d.pedidos_confirmacao_amistoso[0].dois_humanos);
    EXPECT_EQ(d.pedidos_confirmacao_amistoso[0].texto,
              "Este será um amistoso entre dois times humanos, clique em sim para que seja marcado.");
    EXPECT_EQ(m.times[h].caixa, 0);
    EXPECT_EQ(m.financas[0].ingressos, 0);
    EXPECT_EQ(m.amistosos.at(0).mandante, h);
    EXPECT_EQ(m.amistosos.at(0).visitante, 0);
    // A foreign club of level 26 or more asks nothing either.
    const std::int32_t outro = datas_amistoso(m, h, false).at(0);
    EXPECT_EQ(marca_amistoso(m, d, h, outro, w.estrangeiro_fraco, true).cota, 0);
    const verificacao_ v = verifica_amistosos(m);
    EXPECT_TRUE(v.ok) << v.mensagem;
}

TEST(Amistosos, DatasOferecidas) {
    mundo_amistosos w;
    Mundo& m = w.m;
    const std::int32_t h = mundo_amistosos::humano;
    const std::vector<std::int32_t> todos = w.dias_de_amistoso();
    const std::int32_t liga = primeiro_dia_liga(m);
    ASSERT_GT(liga, 0);
    // Pre-season: only the friendly days before the first league day.
    const std::vector<std::int32_t> pre = datas_amistoso(m, h, true);
    ASSERT_FALSE(pre.empty());
    for (std::int32_t d : pre) {
        EXPECT_LT(d, liga);
        EXPECT_EQ(m.calendario.tipo(d), tipo_amistoso);
    }
    std::vector<std::int32_t> antes_da_liga;
    for (std::int32_t d : todos)
        if (d < liga) antes_da_liga.push_back(d);
    EXPECT_EQ(pre, antes_da_liga);
    // The screen's label names that day.
    EXPECT_EQ(inicio_campeonato(m), "Camp. nacional se inicia em " + data_curta(m.calendario.data(liga)));
    // Later in the season: every friendly day after today.
    m.estado.dia_atual = liga;
    std::vector<std::int32_t> depois;
    for (std::int32_t d : todos)
        if (d > liga) depois.push_back(d);
    EXPECT_EQ(datas_amistoso(m, h, false), depois);
    // A new game already standing on its first playing day: the pre-season is what lies before it.
    EXPECT_EQ(datas_amistoso(m, h, true), antes_da_liga);
    // ... after a cup day it passed over (and counted) without a match.
    ASSERT_GE(antes_da_liga.size(), 3u);
    m.calendario.dias[static_cast<std::size_t>(antes_da_liga[1])].tipo = tipo_copa;
    EXPECT_EQ(datas_amistoso(m, h, true),
              std::vector<std::int32_t>(antes_da_liga.begin() + 2, antes_da_liga.end()));
    EXPECT_TRUE(datas_amistoso(m, 9999, false).empty());
}

TEST(Amistosos, AvancoParaSoNoDiaComAmistosoMarcadoECancelamento) {
    mundo_amistosos w;
    Mundo& m = w.m;
    const std::int32_t h = mundo_amistosos::humano;
    const std::int32_t liga = primeiro_dia_liga(m);
    m.estado.dia_atual = 1;
    EXPECT_EQ(proximo_dia_jogo(m), liga);
    const std::vector<std::int32_t> pre = datas_amistoso(m, h, true);
    ASSERT_GE(pre.size(), 2u);
    decisoes_roteiro d;
    ASSERT_EQ(marca_amistoso(m, d, h, pre[1], 0, true).recusa, recusa_amistoso::nenhuma);
    m.estado.dia_atual = 1;
    EXPECT_EQ(proximo_dia_jogo(m), pre[1]);

    // Leaving the club cancels it: booking done and without clubs, the fixture without clubs.
    cancela_amistosos(m, h);
    EXPECT_EQ(m.amistosos[0].feito, 1);
    EXPECT_EQ(m.amistosos[0].mandante, -1);
    EXPECT_EQ(m.amistosos[0].visitante, -1);
    EXPECT_EQ(m.partidas[0].mandante, -1);
    EXPECT_EQ(m.partidas[0].visitante, -1);
    EXPECT_FALSE(ha_amistoso(m, pre[1]));
    m.estado.dia_atual = 1;
    EXPECT_EQ(proximo_dia_jogo(m), liga);
    const verificacao_ v = verifica_amistosos(m);
    EXPECT_TRUE(v.ok) << v.mensagem;

    // The new game's first day moves back to the first booked friendly.
    ASSERT_EQ(marca_amistoso(m, d, h, pre[0], 1, true).recusa, recusa_amistoso::nenhuma);
    m.estado.dia_atual = liga;
    m.estado.tipo_dia = tipo_liga;
    const std::int32_t boas_vindas = envia_email(m, h, email_boas_vindas, 0);
    ASSERT_GE(boas_vindas, 0);
    volta_ao_primeiro_amistoso(m);
    EXPECT_EQ(m.estado.dia_atual, pre[0]);
    EXPECT_EQ(m.estado.tipo_dia, tipo_amistoso);
    // The welcome written on the old first day arrives on the new one, not in the future.
    EXPECT_EQ(m.emails[static_cast<std::size_t>(boas_vindas)].data, m.calendario.data(pre[0]));
}

TEST(Amistosos, VerificaMundoApontaReservasQuebradas) {
    mundo_amistosos w;
    Mundo& m = w.m;
    const std::int32_t h = mundo_amistosos::humano;
    decisoes_roteiro d;
    const std::int32_t dia = datas_amistoso(m, h, true).at(0);
    ASSERT_EQ(marca_amistoso(m, d, h, dia, 0, true).recusa, recusa_amistoso::nenhuma);
    ASSERT_TRUE(verifica_amistosos(m).ok);
    const struct {
        const char* caso;
        void (*estraga)(Mundo&);
    } casos[] = {
        {"partida sem reserva", [](Mundo& x) { x.amistosos.clear(); }},
        {"reserva sem partida", [](Mundo& x) { x.partidas.clear(); }},
        {"cancelado pela metade", [](Mundo& x) { x.amistosos[0].mandante = -1; }},
        {"fora do calendário", [](Mundo& x) { x.amistosos[0].data += 1; }},
        {"preenchimento", [](Mundo& x) { x.amistosos[0].zero[3] = 1; }},
        {"time fora", [](Mundo& x) { x.amistosos[0].visitante = 5000; }},
        {"dois no dia",
         [](Mundo& x) {
             x.amistosos.push_back(x.amistosos[0]);
             x.partidas.push_back(x.partidas[0]);
         }},
    };
    for (const auto& c : casos) {
        Mundo x = m;
        c.estraga(x);
        EXPECT_FALSE(verifica_amistosos(x).ok) << c.caso;
    }
}

// The stand-in coach books one friendly on each pre-season day, at home, one division below, with a fee
// within a twentieth of the cash; a human club is never asked.
TEST(Amistosos, RegraDoComputador) {
    mundo_amistosos w;
    Mundo& m = w.m;
    const std::int32_t h = mundo_amistosos::humano;
    w.torna_humano(20, 1); // division 3: the first club of division 3 is human, another is chosen
    const std::vector<std::int32_t> pre = datas_amistoso(m, h, true);
    const std::vector<sugestao_amistoso_> s = sugestao_amistosos(m, h, true);
    ASSERT_EQ(s.size(), pre.size());
    std::set<std::int32_t> adversarios;
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].dia, pre[i]);
        EXPECT_TRUE(s[i].em_casa);
        EXPECT_EQ(m.times[s[i].adversario].divisao, 3);
        EXPECT_NE(s[i].adversario, 20);
        adversarios.insert(s[i].adversario);
    }
    EXPECT_EQ(adversarios.size(), s.size());
    // A fee above a twentieth of the cash: nothing.
    m.times[h].caixa = 40'000 * 20 * escala_dinheiro - 1;
    EXPECT_TRUE(sugestao_amistosos(m, h, true).empty());
    m.times[h].caixa = 1'000'000 * escala_dinheiro;

    // The season start: asked once, each human club's screen in turn, the bookings made.
    decisoes_roteiro d;
    m.estado.clube_atual = 7;
    EXPECT_TRUE(amistosos_pre_temporada(m, d));
    EXPECT_EQ(d.chamadas.front(), "marca_amistosos_pretemporada");
    ASSERT_EQ(d.pedidos_amistosos.size(), 2u);
    EXPECT_EQ(d.pedidos_amistosos[0].clube, h);
    EXPECT_EQ(d.pedidos_amistosos[1].clube, 20);
    EXPECT_TRUE(d.pedidos_amistosos[0].pre_temporada);
    EXPECT_EQ(m.estado.clube_atual, 7);
    EXPECT_EQ(m.amistosos.size(), 2 * pre.size());
    EXPECT_EQ(w.caixa(h), 1'000'000 - 40'000 * static_cast<std::int64_t>(pre.size()));
    const verificacao_ v = verifica_amistosos(m);
    EXPECT_TRUE(v.ok) << v.mensagem;
    // "Não": nothing.
    decisoes_roteiro nao;
    nao.amistosos.push_back(false);
    descarta_amistosos(m);
    m.partidas.clear();
    EXPECT_FALSE(amistosos_pre_temporada(m, nao));
    EXPECT_TRUE(nao.pedidos_amistosos.empty());
}

} // namespace

// The fixture list of a club: its fixtures by date with the booked friendly among them, the labels of each
// kind by the club's continent, and the filters.
TEST(Amistosos, JogosDoClubeComOAmistosoEOsRotulos) {
    mundo_amistosos w;
    const std::int32_t h = mundo_amistosos::humano;
    const std::int32_t dia = datas_amistoso(w.m, h, true).at(0);
    decisoes_roteiro d;
    ASSERT_EQ(marca_amistoso(w.m, d, h, dia, 3, true).recusa, recusa_amistoso::nenhuma);
    gera_partidas(w.m, tipo_liga, 0);
    const std::vector<linha_jogo_> todos = jogos_do_clube(w.m, h);
    ASSERT_GT(todos.size(), 1u);
    for (std::size_t i = 1; i < todos.size(); ++i)
        EXPECT_LE(w.m.partidas[static_cast<std::size_t>(todos[i - 1].partida)].data,
                  w.m.partidas[static_cast<std::size_t>(todos[i].partida)].data);
    const std::vector<linha_jogo_> amistosos = jogos_do_clube(w.m, h, tipo_amistoso);
    ASSERT_EQ(amistosos.size(), 1u);
    EXPECT_EQ(amistosos[0].campeonato, "Amistoso");
    EXPECT_TRUE(amistosos[0].em_casa);
    EXPECT_EQ(amistosos[0].placar, "x");
    EXPECT_TRUE(amistosos[0].publico.empty() && amistosos[0].renda.empty());
    EXPECT_EQ(amistosos[0].data,
              data_curta(w.m.partidas[static_cast<std::size_t>(amistosos[0].partida)].data) + " - " +
                  std::string(nome_dia_semana_curto(
                      dia_semana(w.m.partidas[static_cast<std::size_t>(amistosos[0].partida)].data))));
    // Played: the score, the attendance and the income in words.
    partida_& p = w.m.partidas[static_cast<std::size_t>(amistosos[0].partida)];
    p.jogada = 1;
    p.gols_mandante = 2;
    p.gols_visitante = 1;
    p.publico = 12345;
    p.renda = 2'500'000;
    const linha_jogo_ jogado = jogos_do_clube(w.m, h, tipo_amistoso).at(0);
    EXPECT_EQ(jogado.placar, "2x1");
    EXPECT_EQ(jogado.publico, "12 345");
    EXPECT_EQ(jogado.renda, "$ 2 milhões 500 mil");
    EXPECT_EQ(partida_arquivada_do_jogo(w.m, jogado.partida), -1); // nothing archived for it

    std::vector<std::string> filtros;
    for (const filtro_jogos_& f : filtros_jogos_do_clube(w.m, h))
        filtros.push_back(f.texto);
    EXPECT_EQ(filtros, (std::vector<std::string>{"Todos os jogos", "Nacional", "Amistosos"}));

    struct caso {
        const char* pais;
        std::int32_t tipo;
        const char* rotulo;
    };
    const caso casos[] = {
        {"Brasil", tipo_liga, "Campeonato Brasileiro"},
        {"Brasil", tipo_copa, "Copa do Brasil"},
        {"Brasil", tipo_continental1, "Libertadores"},
        {"Brasil", tipo_continental2, "Sul-Americana"},
        {"Brasil", tipo_recopa, "Recopa Sul-Americana"},
        {"Itália", tipo_continental1, "Liga Campeões"},
        {"Itália", tipo_continental2, "Liga Europa"},
        {"Itália", tipo_recopa, "Recopa Europeia"},
        {"Japão", tipo_continental1, "Liga Asiática"},
        {"Brasil", tipo_mundial, "Mundial Interclubes"},
        {"Brasil", 7, ""},
    };
    for (const caso& c : casos) {
        std::int32_t pais = -1;
        for (std::int32_t k = 0; k < 400 && pais < 0; ++k)
            if (nome_pais(k) == c.pais) pais = k;
        ASSERT_GE(pais, 0) << c.pais;
        w.m.times[h].pais = pais;
        EXPECT_EQ(rotulo_competicao(w.m, h, c.tipo), c.rotulo) << c.pais << " " << c.tipo;
    }
}
