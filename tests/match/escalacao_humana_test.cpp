// The human coach's line-up: squad rows, the ten formations of the automatic selection, drops,
// improvised players, "Jogar >>", the default line-up and the saved tactics.
#include "careers/emails.h"
#include "match/escalacao_humana.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <set>

#include "mundo_partida.h"
#include "world/nomes.h"

using namespace teste_partida;

namespace {

// Club 0 of mundo_dois_clubes with four more players (two attacking laterals, a meio-campo, an
// atacante: 22 in all, enough for every formation in position), human, contracts running, each player's
// role derived and strengths all different (the later in the list, the stronger).
struct escalacao_humana_teste : ::testing::Test {
    Mundo m = mundo_dois_clubes(5, 60, 60, true, false);
    std::vector<std::int32_t> elenco;

    void SetUp() override {
        const std::vector<molde_> extras{{lateral, 1, hab_cruzamento},
                                         {lateral, 0, hab_velocidade},
                                         {meio_campo, 1, hab_passe},
                                         {atacante, 0, hab_finalizacao}};
        for (const molde_& molde : extras) {
            jogador_ j = m.jogadores[jogador_do(0, 0)];
            j.nome.define("Extra " + std::to_string(m.jogadores.size()));
            j.posicao = molde.posicao;
            j.lado = molde.lado;
            j.habilidade1 = molde.habilidade1;
            j.habilidade2 = hab_passe;
            m.jogadores.push_back(j);
        }
        std::int32_t n = 0;
        for (std::size_t p = 1; p < m.jogadores.size(); ++p) {
            jogador_& j = m.jogadores[p];
            j.funcao = calcula_funcao(j.posicao, j.habilidade1, j.habilidade2);
            j.contrato_ate = hoje() + 300;
            j.moral = 3;
            if (j.time == 0) {
                j.forca = 40 + n++;
                elenco.push_back(static_cast<std::int32_t>(p));
            }
        }
        m.estado.num_clubes = 2; // both are clubs, not national teams
        m.times[0].tecnico = 0;
        m.times[1].tecnico = 1;
        m.tecnicos.resize(2);
        m.tecnicos[0].time = 0;
        m.tecnicos[1].time = 1;
        m.estado.tecnico_atual = 0;
    }

    std::int32_t posicao(std::int32_t p) const { return m.jogadores[p].posicao; }
};

} // namespace

TEST_F(escalacao_humana_teste, ChaveDeOrdem) {
    const std::vector<std::array<std::int32_t, 3>> casos{
        {goleiro, 0, 0},  {lateral, 0, 2},   {lateral, 1, 3},    {lateral, 2, 6},    {zagueiro, 0, 4},
        {zagueiro, 1, 5}, {zagueiro, 2, 4},  {meio_campo, 0, 7}, {meio_campo, 1, 8}, {meio_campo, 2, 6},
        {atacante, 0, 9}, {atacante, 1, 10}, {atacante, 2, 11}};
    for (const auto& [p, f, chave] : casos)
        EXPECT_EQ(chave_ordem(p, f), chave) << p << " " << f;
}

// The list's rows: state, condition picture and hint, in the order of the rules.
TEST_F(escalacao_humana_teste, LinhasDoElenco) {
    const std::int32_t amarelos = jogador_do(0, 2), suspenso = jogador_do(0, 3), lesionado = jogador_do(0, 4),
                       vencido = jogador_do(0, 5), recem = jogador_do(0, 6), estrela = jogador_do(0, 7),
                       junior = jogador_do(0, 8);
    m.jogadores[amarelos].amarelos[tipo_liga] = 3;
    m.jogadores[suspenso].suspensao[tipo_liga] = 2;
    m.jogadores[lesionado].lesionado_ate = hoje() + 5;
    m.jogadores[vencido].contrato_ate = hoje() - 1;
    m.jogadores[recem].recem_transferido = 1;
    m.jogadores[estrela].estrela = 1;
    m.jogadores[junior].junior = 1;
    const escalacao_humana_ e = abre_escalacao_humana(m, 0);
    EXPECT_EQ(e.linhas.size(), elenco.size() - 1); // the junior is listed for friendlies only
    EXPECT_EQ(linha_de(e, junior), nullptr);

    struct caso_ {
        std::int32_t p;
        std::int32_t nx;
        condicao_jogador c;
        const char* dica;
    };
    for (const caso_& c : {caso_{amarelos, 3, condicao_jogador::tres_amarelos, "Suspenso para este jogo"},
                           caso_{suspenso, 3, condicao_jogador::suspenso, "Suspenso para este jogo"},
                           caso_{lesionado, 3, condicao_jogador::contundido, "Jogador contundido"},
                           caso_{vencido, 4, condicao_jogador::nenhuma, "Contrato expirado"},
                           caso_{recem, 4, condicao_jogador::nenhuma, "Disponível só no próximo jogo"},
                           caso_{estrela, 0, condicao_jogador::estrela, ""}}) {
        ASSERT_NE(linha_de(e, c.p), nullptr);
        EXPECT_EQ(linha_de(e, c.p)->nxstatus, c.nx) << c.p;
        EXPECT_EQ(condicao_de(m, c.p), c.c) << c.p;
        EXPECT_EQ(dica_jogador(m, c.p, false), c.dica) << c.p;
    }
    EXPECT_EQ(dica_jogador(m, vencido, true), ""); // national teams have no contracts

    // Order: key, then strength, then energy, ascending.
    for (std::size_t i = 1; i < e.linhas.size(); ++i) {
        const linha_elenco_& a = e.linhas[i - 1];
        const linha_elenco_& b = e.linhas[i];
        EXPECT_TRUE(a.ordem < b.ordem ||
                    (a.ordem == b.ordem && m.jogadores[a.jogador].forca <= m.jogadores[b.jogador].forca));
    }
    // Formation 4's slots, every place empty.
    for (std::int32_t l = 1; l <= num_lugares_campo; ++l)
        EXPECT_EQ(e.lugares[l].slot, formacoes_humanas[formacao_inicial][l - 1]);
    for (std::int32_t l = 1; l <= num_lugares; ++l)
        EXPECT_EQ(e.lugares[l].jogador, 0);

    m.estado.tipo_dia = tipo_amistoso;
    EXPECT_NE(linha_de(abre_escalacao_humana(m, 0), junior), nullptr);
}

// Every formation fills its eleven slots with players of the slot's position (a squad deep enough for all
// of them) and the bench with its pattern; the formation text follows the slots.
TEST_F(escalacao_humana_teste, SelecaoAutomaticaDasDezFormacoes) {
    const std::vector<std::pair<std::int32_t, std::string>> casos{
        {1, "5-4-1"}, {2, "5-3-2"}, {3, "4-5-1"}, {4, "4-4-2"}, {5, "4-4-2"},
        {6, "4-4-2"}, {7, "4-3-3"}, {8, "4-3-3"}, {9, "3-5-2"}, {10, "3-4-3"}};
    for (const auto& [f, texto] : casos) {
        escalacao_humana_ e = abre_escalacao_humana(m, 0);
        ASSERT_TRUE(selecao_automatica(m, e, f));
        EXPECT_EQ(texto_formacao(e), texto) << f;
        std::set<std::int32_t> usados;
        for (std::int32_t l = 1; l <= num_lugares; ++l) {
            const lugar_& lugar = e.lugares[l];
            ASSERT_GT(lugar.jogador, 0) << f << " lugar " << l;
            EXPECT_TRUE(usados.insert(lugar.jogador).second) << f << " lugar " << l;
            if (l <= num_lugares_campo) {
                EXPECT_EQ(lugar.slot, formacoes_humanas[f][l - 1]);
                EXPECT_FALSE(improvisado(m, e, l)) << f << " lugar " << l;
                EXPECT_EQ(linha_de(e, lugar.jogador)->nxstatus, nx_campo);
            } else {
                EXPECT_EQ(posicao(lugar.jogador), banco_humano[l - num_lugares_campo - 1]) << f << " " << l;
                EXPECT_EQ(linha_de(e, lugar.jogador)->nxstatus, nx_banco);
            }
        }
        // The default line-up is stored after the selection.
        ASSERT_EQ(m.escalacoes_padrao.size(), 1u);
        EXPECT_EQ(m.escalacoes_padrao[0].jogadores[0], e.lugares[1].jogador);
    }
    // The strongest fit player comes first: the stronger goalkeeper starts, the other sits on the bench.
    escalacao_humana_ e = abre_escalacao_humana(m, 0);
    selecao_automatica(m, e, 4);
    EXPECT_EQ(e.lugares[1].jogador, jogador_do(0, 1));
    EXPECT_EQ(e.lugares[12].jogador, jogador_do(0, 0));
    EXPECT_FALSE(selecao_automatica(m, e, 11));
    EXPECT_FALSE(selecao_automatica(m, e, 0));
}

// "3-4-3" with every atacante injured: slot 18 takes a meio-campo.
TEST_F(escalacao_humana_teste, TresQuatroTresSemAtacante) {
    for (std::int32_t p : elenco)
        if (posicao(p) == atacante) m.jogadores[p].lesionado_ate = hoje() + 10;
    escalacao_humana_ e = abre_escalacao_humana(m, 0);
    selecao_automatica(m, e, 10);
    ASSERT_EQ(e.lugares[2].slot, 18);
    ASSERT_GT(e.lugares[2].jogador, 0);
    EXPECT_EQ(posicao(e.lugares[2].jogador), meio_campo);
    EXPECT_TRUE(improvisado(m, e, 2));
}

// One goalkeeper, injured: place 1 stays empty (no alternative for slot 1) and "Jogar >>" refuses until a
// player is put there by hand.
TEST_F(escalacao_humana_teste, GoleiroUnicoContundido) {
    m.jogadores[jogador_do(0, 0)].time = 1;
    m.jogadores[jogador_do(0, 1)].lesionado_ate = hoje() + 10;
    escalacao_humana_ e = abre_escalacao_humana(m, 0);
    selecao_automatica(m, e, 4);
    EXPECT_EQ(e.lugares[1].jogador, 0);
    EXPECT_EQ(e.lugares[12].jogador, 0);
    EXPECT_FALSE(titulares_completos(e));
    const std::size_t antes = m.escalacoes.size();
    EXPECT_EQ(confirma_escalacao(m, e, false), -1);
    EXPECT_EQ(m.escalacoes.size(), antes);
    EXPECT_EQ(m.times[0].escalacao, -1);
    EXPECT_EQ(m.jogadores[e.lugares[2].jogador].escalado, 0);

    // The injured goalkeeper cannot be dropped; a zagueiro from the bench can.
    EXPECT_FALSE(coloca_jogador(e, jogador_do(0, 1), 1));
    const std::int32_t zagueiro_banco = e.lugares[14].jogador;
    ASSERT_TRUE(coloca_jogador(e, zagueiro_banco, 1));
    EXPECT_EQ(e.lugares[14].jogador, 0);
    EXPECT_TRUE(improvisado(m, e, 1));
    EXPECT_GE(confirma_escalacao(m, e, false), 0);
}

// Drops: a row on a place, the same row again, a shirt on a shirt, a pitch shirt moved to a slot.
TEST_F(escalacao_humana_teste, Soltar) {
    escalacao_humana_ e = abre_escalacao_humana(m, 0);
    const std::int32_t a = jogador_do(0, 9), b = jogador_do(0, 10);
    ASSERT_TRUE(coloca_jogador(e, a, 4));
    EXPECT_EQ(linha_de(e, a)->nxstatus, nx_campo);
    ASSERT_TRUE(coloca_jogador(e, a, 15)); // moves: the old place is emptied
    EXPECT_EQ(e.lugares[4].jogador, 0);
    EXPECT_EQ(linha_de(e, a)->nxstatus, nx_banco);
    ASSERT_TRUE(coloca_jogador(e, a, 15)); // dropped twice on the same place: nothing changes
    EXPECT_EQ(e.lugares[15].jogador, a);
    ASSERT_TRUE(coloca_jogador(e, b, 15)); // the previous player goes back to the list
    EXPECT_EQ(linha_de(e, a)->nxstatus, nx_livre);
    EXPECT_EQ(lugar_de(e, a), 0);
    EXPECT_FALSE(coloca_jogador(e, b, 0));
    EXPECT_FALSE(coloca_jogador(e, b, 19));
    EXPECT_FALSE(coloca_jogador(e, jogador_do(1, 3), 2)); // another club's player

    ASSERT_TRUE(coloca_jogador(e, a, 2));
    ASSERT_TRUE(troca_camisas(e, 2, 15));
    EXPECT_EQ(e.lugares[2].jogador, b);
    EXPECT_EQ(e.lugares[15].jogador, a);
    EXPECT_EQ(linha_de(e, a)->nxstatus, nx_banco);
    EXPECT_EQ(linha_de(e, b)->nxstatus, nx_campo);
    EXPECT_EQ(e.lugares[2].slot, formacoes_humanas[4][1]);

    EXPECT_TRUE(move_camisa(e, 2, 20));
    EXPECT_EQ(e.lugares[2].slot, 20);
    EXPECT_FALSE(move_camisa(e, 1, 5));                 // the goalkeeper's shirt
    EXPECT_FALSE(move_camisa(e, 12, 5));                // a bench shirt
    EXPECT_FALSE(move_camisa(e, 2, e.lugares[3].slot)); // a slot already taken
    EXPECT_FALSE(move_camisa(e, 2, 26));
}

// A zagueiro on a meio-campo slot is improvised; a meio-campo on wing-back slot 10 is not.
TEST_F(escalacao_humana_teste, Improvisados) {
    escalacao_humana_ e = abre_escalacao_humana(m, 0);
    ASSERT_EQ(e.lugares[4].slot, 11);
    coloca_jogador(e, jogador_do(0, 5), 4);
    EXPECT_TRUE(improvisado(m, e, 4));
    EXPECT_EQ(dica_improvisado(m, e, 4), "Z improvisado como M");
    move_camisa(e, 5, 10);
    coloca_jogador(e, jogador_do(0, 9), 5);
    EXPECT_FALSE(improvisado(m, e, 5));
    EXPECT_EQ(dica_improvisado(m, e, 5), "");
    move_camisa(e, 5, 20);
    EXPECT_EQ(dica_improvisado(m, e, 5), "M improvisado como A");
    coloca_jogador(e, jogador_do(0, 5), 13);
    EXPECT_FALSE(improvisado(m, e, 13)); // bench shirts are never marked
}

// "Jogar >>" writes the record: the goalkeeper in entry 11, places 2..11 in entries 1..10, the bench in
// order, the players' flags, the recount of available players and the strength.
TEST_F(escalacao_humana_teste, ConfirmaGravaARegistro) {
    m.jogadores[jogador_do(0, 6)].lesionado_ate = hoje() + 3;
    for (std::int32_t p : elenco)
        m.jogadores[p].recem_transferido = 0;
    escalacao_humana_ e = abre_escalacao_humana(m, 0);
    selecao_automatica(m, e, 4);
    coloca_jogador(e, 0, 18); // nothing
    const std::int32_t ultimo_banco = e.lugares[18].jogador;
    e.lugares[18].jogador = 0;
    linha_de(e, ultimo_banco)->nxstatus = nx_livre;
    m.jogadores[ultimo_banco].escalado = 1; // left from a former day: cleared
    const std::int32_t i = confirma_escalacao(m, e, false);
    ASSERT_GE(i, 0);
    EXPECT_EQ(m.times[0].escalacao, i);
    const escalacao_& r = m.escalacoes[i];
    EXPECT_EQ(r.titulares[entrada_goleiro], e.lugares[1].jogador);
    EXPECT_EQ(r.posicao_campo[entrada_goleiro], 1);
    for (std::int32_t l = 2; l <= num_lugares_campo; ++l) {
        EXPECT_EQ(r.titulares[l - 1], e.lugares[l].jogador);
        EXPECT_EQ(r.posicao_campo[l - 1], e.lugares[l].slot);
    }
    for (std::int32_t b = 1; b <= 6; ++b)
        EXPECT_EQ(r.reservas[b], e.lugares[num_lugares_campo + b].jogador);
    EXPECT_EQ(r.reservas[7], 0);
    for (std::int32_t p : elenco) {
        const jogador_& j = m.jogadores[p];
        const std::int32_t l = lugar_de(e, p);
        EXPECT_EQ(j.titular, l == 0 ? 0 : l <= num_lugares_campo ? 1 : 2) << p;
        EXPECT_EQ(j.escalado, l >= 1 && l <= num_lugares_campo ? 1 : 0) << p;
        if (l >= 1 && l <= num_lugares_campo) {
            EXPECT_EQ(j.jogou, 1);
        }
    }
    EXPECT_EQ(m.times[0].disponiveis, static_cast<std::int32_t>(elenco.size()) - 1);
    EXPECT_EQ(rotulo_formacao(r), "4-4-2");
    EXPECT_GT(r.total_ataque, 0);
    EXPECT_GT(r.forca_goleiro, 0);
    EXPECT_TRUE(m.escalacoes_padrao.size() == 1); // stored by the selection, not by this confirmation
}

// Starters at 10 % energy lose heart unless their first characteristic is "Resistência"; an ended
// contract costs 10 energy (5 when that would go below zero).
TEST_F(escalacao_humana_teste, EnergiaBaixaEMoral) {
    escalacao_humana_ e = abre_escalacao_humana(m, 0);
    selecao_automatica(m, e, 4);
    const std::int32_t cansado = e.lugares[2].jogador;
    std::int32_t resistente = 0;
    for (std::int32_t l = 2; l <= num_lugares_campo; ++l)
        if (m.jogadores[e.lugares[l].jogador].posicao == meio_campo && resistente == 0 && l != 2)
            resistente = e.lugares[l].jogador;
    ASSERT_GT(resistente, 0);
    m.jogadores[resistente].habilidade1 = hab_resistencia;
    for (std::int32_t p : {cansado, resistente})
        m.jogadores[p].energia = 10;
    const std::int32_t vencido = e.lugares[3].jogador;
    m.jogadores[vencido].contrato_ate = hoje() - 1;
    m.jogadores[vencido].energia = 8;
    ASSERT_GE(confirma_escalacao(m, e, false), 0);
    EXPECT_EQ(m.jogadores[cansado].moral, 1);
    EXPECT_EQ(m.jogadores[cansado].marca_moral, 1);
    EXPECT_EQ(m.jogadores[resistente].moral, 3);
    EXPECT_EQ(m.jogadores[resistente].marca_moral, 0);
    EXPECT_EQ(m.jogadores[vencido].energia, 5);
    EXPECT_EQ(m.jogadores[vencido].moral, 1);
    // The two tired starters write to the coach; the one with stamina does not.
    std::vector<std::int32_t> autores;
    for (const email_& x : m.emails) {
        EXPECT_EQ(x.clube, 0);
        EXPECT_EQ(assunto_email(m, x), "Reclamação");
        EXPECT_TRUE(x.corpo == 62 || x.corpo == 63);
        autores.push_back(x.jogador);
    }
    std::sort(autores.begin(), autores.end());
    EXPECT_EQ(autores, (std::vector<std::int32_t>{std::min(cansado, vencido), std::max(cansado, vencido)}));
}

// The default line-up comes back at the next opening; a player who left the club, or who is unavailable,
// is removed from the stored entry for good.
TEST_F(escalacao_humana_teste, EscalacaoPadrao) {
    escalacao_humana_ e = abre_escalacao_humana(m, 0);
    EXPECT_FALSE(carrega_escalacao_padrao(m, e));
    selecao_automatica(m, e, 9);
    const std::int32_t vendido = e.lugares[2].jogador;
    const std::int32_t lesionado = e.lugares[5].jogador;
    m.jogadores[vendido].time = 1;
    m.jogadores[lesionado].lesionado_ate = hoje() + 3;

    escalacao_humana_ d = abre_escalacao_humana(m, 0);
    ASSERT_TRUE(carrega_escalacao_padrao(m, d));
    EXPECT_EQ(texto_formacao(d), "3-5-2");
    EXPECT_EQ(d.lugares[2].jogador, 0);
    EXPECT_EQ(d.lugares[5].jogador, 0);
    EXPECT_EQ(d.lugares[3].jogador, e.lugares[3].jogador);
    EXPECT_EQ(linha_de(d, e.lugares[3].jogador)->nxstatus, nx_campo);
    EXPECT_EQ(m.escalacoes_padrao[0].jogadores[1], 0);
    EXPECT_EQ(m.escalacoes_padrao[0].jogadores[4], 0);

    m.jogadores[vendido].time = 0;
    m.jogadores[lesionado].lesionado_ate = 0;
    escalacao_humana_ f = abre_escalacao_humana(m, 0);
    carrega_escalacao_padrao(m, f);
    EXPECT_EQ(f.lugares[2].jogador, 0);
    EXPECT_EQ(f.lugares[5].jogador, 0);

    // "Jogar >>" with the option on stores the places first, even when it refuses.
    EXPECT_EQ(confirma_escalacao(m, f, true), -1);
    coloca_jogador(f, lesionado, 5);
    confirma_escalacao(m, f, true);
    EXPECT_EQ(m.escalacoes_padrao[0].jogadores[4], lesionado);
    EXPECT_EQ(m.escalacoes_padrao.size(), 1u);
}

// A saved tactic loses a sold player for good at the next load; coaches see only their own tactics of
// the club they run; deleting keeps the entry with club and coach -1.
TEST_F(escalacao_humana_teste, TaticasSalvas) {
    escalacao_humana_ e = abre_escalacao_humana(m, 0);
    EXPECT_EQ(salva_tatica(m, e, "Retranca"), resultado_tatica::faltam_titulares);
    selecao_automatica(m, e, 1);
    EXPECT_EQ(salva_tatica(m, e, ""), resultado_tatica::sem_nome);
    EXPECT_EQ(salva_tatica(m, e, "Retranca de domingo à noite"), resultado_tatica::salva);
    ASSERT_EQ(m.taticas_salvas.size(), 1u);
    const tatica_salva_& t = m.taticas_salvas[0];
    EXPECT_EQ(t.clube, 0);
    EXPECT_EQ(t.tecnico, 0);
    EXPECT_EQ(t.nome.utf8(), "Retranca de domingo");
    EXPECT_EQ(t.formacao.utf8(), "5-4-1");
    EXPECT_EQ(t.slots_campo[1], 20);

    // The other club's coach sees none of it, and cannot load it.
    escalacao_humana_ outro = abre_escalacao_humana(m, 1);
    EXPECT_EQ(outro.tecnico, 1);
    selecao_automatica(m, outro, 4);
    salva_tatica(m, outro, "Deles");
    EXPECT_EQ(taticas_visiveis(m, 0, 0), std::vector<std::int32_t>{0});
    EXPECT_EQ(taticas_visiveis(m, 1, 1), std::vector<std::int32_t>{1});
    EXPECT_FALSE(carrega_tatica(m, outro, 0));
    // A coach who moves to the other club does not see his old club's tactics.
    EXPECT_TRUE(taticas_visiveis(m, 1, 0).empty());

    const std::int32_t vendido = e.lugares[3].jogador;
    m.jogadores[vendido].time = 1;
    escalacao_humana_ d = abre_escalacao_humana(m, 0);
    ASSERT_TRUE(carrega_tatica(m, d, 0));
    EXPECT_EQ(d.lugares[3].jogador, 0);
    EXPECT_EQ(d.lugares[2].slot, 20);
    EXPECT_EQ(d.lugares[4].jogador, e.lugares[4].jogador);
    m.jogadores[vendido].time = 0; // bought back: the tactic does not remember him
    escalacao_humana_ f = abre_escalacao_humana(m, 0);
    carrega_tatica(m, f, 0);
    EXPECT_EQ(f.lugares[3].jogador, 0);

    EXPECT_TRUE(exclui_tatica(m, 0));
    EXPECT_EQ(m.taticas_salvas.size(), 2u);
    EXPECT_EQ(m.taticas_salvas[0].clube, -1);
    EXPECT_EQ(m.taticas_salvas[0].tecnico, -1);
    EXPECT_TRUE(taticas_visiveis(m, 0, 0).empty());
    EXPECT_FALSE(carrega_tatica(m, f, 0));
    EXPECT_FALSE(exclui_tatica(m, 7));
}

TEST_F(escalacao_humana_teste, ClubeForaDaLista) {
    escalacao_humana_ e = abre_escalacao_humana(m, 9);
    EXPECT_EQ(e.clube, -1);
    EXPECT_TRUE(e.linhas.empty());
    EXPECT_FALSE(selecao_automatica(m, e, 4));
    EXPECT_EQ(confirma_escalacao(m, e, true), -1);
    EXPECT_TRUE(m.escalacoes_padrao.empty());
}

// "4-3-3" by the rule: each midfield slot takes the strongest meio-campo of its role and side first
// (slot 12 a volante in the centre, slots 14 and 16 ofensivos on the left and on the right), and only
// then anyone. With the roles where the slots want them the three strongest start; with the strong ones
// all volantes, an ofensivo of 48 takes a wing slot ahead of two volantes of 58, as the computer coach
// would also choose.
TEST_F(escalacao_humana_teste, QuatroTresTresPelaFuncaoELado) {
    struct meia_ {
        std::int32_t funcao, lado, forca;
    };
    const struct {
        const char* caso;
        std::vector<meia_> meias;
        std::multiset<std::int32_t> titulares, reservas;
    } casos[] = {
        {"os melhores são óbvios",
         {{1, 1, 70}, {1, 0, 65}, {0, 0, 60}, {1, 1, 30}, {0, 0, 25}},
         {70, 65, 60},
         {30, 25}},
        {"volantes fortes, ofensivos fracos",
         {{0, 0, 58}, {0, 1, 58}, {0, 0, 60}, {1, 1, 48}, {1, 0, 50}},
         {60, 48, 50},
         {58, 58}},
    };
    std::vector<std::int32_t> meias;
    for (std::int32_t p : elenco)
        if (posicao(p) == meio_campo) meias.push_back(p);
    ASSERT_GE(meias.size(), 5u);
    for (const auto& c : casos) {
        for (std::size_t i = 0; i < meias.size(); ++i) {
            jogador_& j = m.jogadores[meias[i]];
            const meia_ x = i < c.meias.size() ? c.meias[i] : meia_{0, 0, 1};
            j.funcao = x.funcao;
            j.lado = x.lado;
            j.forca = x.forca;
        }
        escalacao_humana_ e = abre_escalacao_humana(m, 0);
        ASSERT_TRUE(selecao_automatica(m, e, 7));
        std::multiset<std::int32_t> titulares, reservas;
        for (std::int32_t l = 1; l <= num_lugares; ++l) {
            const std::int32_t p = e.lugares[l].jogador;
            if (p <= 0 || posicao(p) != meio_campo) continue;
            (l <= num_lugares_campo ? titulares : reservas).insert(m.jogadores[p].forca);
        }
        EXPECT_EQ(titulares, c.titulares) << c.caso;
        EXPECT_EQ(reservas, c.reservas) << c.caso;
        // The computer coach's search over the same candidates agrees, slot by slot.
        candidatos_ cc;
        for (const linha_elenco_& l : e.linhas)
            if (l.nxstatus <= nx_banco) cc.jogadores.push_back(l.jogador);
        std::stable_sort(cc.jogadores.begin(), cc.jogadores.end(), [this](std::int32_t a, std::int32_t b) {
            return m.jogadores[a].forca != m.jogadores[b].forca
                       ? m.jogadores[a].forca > m.jogadores[b].forca
                       : m.jogadores[a].energia > m.jogadores[b].energia;
        });
        cc.usado.assign(cc.jogadores.size(), false);
        for (std::int32_t l = 1; l <= num_lugares_campo; ++l) {
            const std::int32_t slot = e.lugares[l].slot;
            const slot_campo_& s = slot_posicao[slot];
            EXPECT_EQ(escolhe_para_slot(m, cc, {s.posicao, s.lado, s.funcao}, slot == 1 ? 0 : slot),
                      e.lugares[l].jogador)
                << c.caso << " lugar " << l;
        }
    }
}

// A default line-up whose starters got hurt or banned: the places come back empty with the reason kept,
// "Completar escalação" fills them (a bench player may go up, his bench place filled in turn) without
// moving anyone else; a starter below 40 % of energy counts as tired.
TEST_F(escalacao_humana_teste, VaziosComMotivoECompletar) {
    escalacao_humana_ e = abre_escalacao_humana(m, 0);
    selecao_automatica(m, e, 4);
    const std::int32_t lesionado = e.lugares[2].jogador; // an atacante
    const std::int32_t suspenso = e.lugares[9].jogador;  // a lateral
    const std::int32_t goleiro_titular = e.lugares[1].jogador;
    const std::int32_t goleiro_reserva = e.lugares[12].jogador;
    const std::int32_t vendido = e.lugares[13].jogador; // the bench lateral
    m.jogadores[lesionado].lesionado_ate = hoje() + 5;
    m.jogadores[suspenso].suspensao[m.estado.tipo_dia] = 1;
    m.jogadores[goleiro_titular].amarelos[m.estado.tipo_dia] = 3;
    m.jogadores[vendido].time = 1;

    escalacao_humana_ d = abre_escalacao_humana(m, 0);
    ASSERT_TRUE(carrega_escalacao_padrao(m, d));
    const std::string nome_lesionado = m.jogadores[lesionado].nome.utf8();
    const struct {
        std::int32_t lugar;
        std::string motivo, curto;
    } vazios[] = {
        {1, "Lugar de " + m.jogadores[goleiro_titular].nome.utf8() + ": Suspenso para este jogo", "suspenso"},
        {2, "Lugar de " + nome_lesionado + ": Jogador contundido", "contundido"},
        {9, "Lugar de " + m.jogadores[suspenso].nome.utf8() + ": Suspenso para este jogo", "suspenso"},
        {13, "Lugar de " + m.jogadores[vendido].nome.utf8() + ": saiu do clube", "saiu do clube"},
        {3, "", ""}, // not empty
    };
    for (const auto& v : vazios) {
        EXPECT_EQ(motivo_vazio(m, d, v.lugar), v.motivo) << v.lugar;
        EXPECT_EQ(motivo_vazio_curto(m, d, v.lugar), v.curto) << v.lugar;
    }
    EXPECT_EQ(lugares_vazios(d), (std::vector<std::int32_t>{1, 2, 9}));
    const auto antes = d.lugares;

    // Goalkeeper, atacante and lateral on the pitch, each the best fit player by the slot's rule among
    // those not on the pitch (the reserve goalkeeper goes up); then the bench places left empty take the
    // best players of their position still free (no goalkeeper is left for the bench).
    EXPECT_GE(completa_escalacao(m, d), 4);
    EXPECT_TRUE(titulares_completos(d));
    EXPECT_EQ(d.lugares[1].jogador, goleiro_reserva);
    EXPECT_EQ(d.lugares[12].jogador, 0);
    for (std::int32_t l = 13; l <= num_lugares; ++l) {
        ASSERT_GT(d.lugares[l].jogador, 0) << l;
        EXPECT_EQ(posicao(d.lugares[l].jogador), banco_humano[l - num_lugares_campo - 1]) << l;
    }
    for (const auto& [l, quer] : {std::pair{2, atacante}, std::pair{9, lateral}}) {
        ASSERT_GT(d.lugares[l].jogador, 0) << l;
        EXPECT_EQ(posicao(d.lugares[l].jogador), quer) << l;
        EXPECT_EQ(motivo_vazio(m, d, l), "") << l;
    }
    for (std::int32_t l = 1; l <= num_lugares_campo; ++l)
        if (antes[l].jogador > 0) {
            EXPECT_EQ(d.lugares[l].jogador, antes[l].jogador) << l;
        }
    for (std::int32_t p : {lesionado, suspenso, goleiro_titular, vendido})
        EXPECT_EQ(lugar_de(d, p), 0);
    EXPECT_EQ(completa_escalacao(m, d), 0); // nothing left to fill with
    EXPECT_GE(confirma_escalacao(m, d, false), 0);

    // Tired: below 40 % on the pitch; the bench is never marked.
    const std::int32_t meia = d.lugares[5].jogador;
    for (const auto& [energia, esperado] : {std::pair{39, true}, std::pair{40, false}, std::pair{0, true}}) {
        m.jogadores[meia].energia = energia;
        EXPECT_EQ(cansado(m, d, 5), esperado) << energia;
    }
    m.jogadores[d.lugares[14].jogador].energia = 10;
    EXPECT_FALSE(cansado(m, d, 14));
}
