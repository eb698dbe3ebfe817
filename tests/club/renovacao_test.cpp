/*
 * Tests contract date arithmetic, renewal demands, replies to salary offers, contract signing and
 * expiry warnings, each against a small world built by mundo_contratos. The fixture has two clubs
 * and a placeholder player 0 with no club, and its today sits in calendar slot 1. Its jogador
 * helper adds a club-0 player whose salary is scaled by escala_dinheiro and whose contract ends a
 * given number of days after today. Most table loops build a fresh world per case, so state
 * changed by one case does not reach the next. The expected amounts are in unscaled units.
 */
#include "club/renovacao.h"

#include "careers/emails.h"
#include "club/financas.h"
#include "club/painel_clube.h"
#include "season/tipos_competicao.h"
#include "world/data.h"
#include "world/mundo.h"

#include <gtest/gtest.h>

namespace {

// Club 0 of Brazil in division 1 (fair salary of a midfielder: 600 × forca), today 31/01/2027.
struct mundo_contratos {
    Mundo m;
    // 31 January is used so that adding one month has to clamp to the end of February, as the
    // first test checks.
    double hoje = data_de(2027, 1, 31);
    mundo_contratos() {
        m.times.resize(2);
        // With the rest of the setup this gives a midfielder of forca 50 a fair salary of 600 × 50
        // = 30 000, the base of every demand in the renewal table.
        m.times[0].pais = 29;
        m.times[0].divisao = 1;
        m.times[0].nivel = 15;
        // Index 0 is a placeholder with no club, so real players start at 1 and index 0 never
        // belongs to club 0.
        m.jogadores.resize(1);
        m.jogadores[0].time = -1;
        // Today is put in slot 1 and dia_atual points at it, so the code under test measures
        // contracts from hoje: contrato_semanas(…, 12) ends at hoje + 84.
        m.calendario.dias[1].data = hoje;
        m.estado.dia_atual = 1;
        m.estado.tipo_dia = tipo_liga;
        // A fixed seed keeps any random draw the same on every run.
        m.rng.semeia(3);
    }
    // Returns the new player's index. dias_de_contrato is relative to hoje, so a negative value
    // gives a contract that has already ended.
    std::int32_t jogador(std::int32_t forca, std::int32_t salario, double dias_de_contrato,
                         std::int32_t posicao = meio_campo) {
        jogador_ j;
        j.time = 0;
        j.posicao = posicao;
        j.forca = forca;
        j.idade = 25;
        j.moral = 2;
        // Widening to 64 bits before multiplying by escala_dinheiro keeps large salaries from
        // overflowing 32-bit arithmetic.
        j.salario = std::int64_t{salario} * escala_dinheiro;
        j.contrato_ate = hoje + dias_de_contrato;
        m.jogadores.push_back(j);
        return static_cast<std::int32_t>(m.jogadores.size()) - 1;
    }
    jogador_& j(std::int32_t p) { return m.jogadores[static_cast<std::size_t>(p)]; }
    // Gives the subjects of the messages in the order they were sent, so a test can compare the
    // whole sequence with one expected list.
    std::vector<std::int32_t> assuntos() const {
        std::vector<std::int32_t> r;
        for (const email_& e : m.emails)
            r.push_back(e.assunto);
        return r;
    }
};

} // namespace

// soma_meses keeps the day of the month and clamps to the last day of a shorter month. For
// example, 31 Jan 2027 + 1 gives 28 Feb, the same date in 2028 gives 29 Feb, and 29 Feb 2028 + 12
// gives 28 Feb 2029.
TEST(Contratos, MesesCaemNoMesmoDiaOuNoUltimoDiaDeUmMesMaisCurto) {
    const struct {
        data_civil de;
        std::int32_t meses;
        data_civil ate;
    } casos[] = {
        {{2027, 1, 31}, 1, {2027, 2, 28}},  {{2028, 1, 31}, 1, {2028, 2, 29}},
        {{2027, 8, 31}, 6, {2028, 2, 29}},  {{2027, 3, 31}, 1, {2027, 4, 30}},
        {{2027, 11, 15}, 3, {2028, 2, 15}}, {{2027, 12, 31}, 12, {2028, 12, 31}},
        {{2028, 2, 29}, 12, {2029, 2, 28}}, {{2027, 5, 10}, 36, {2030, 5, 10}},
    };
    // Each case goes from civil date to serial number and back, so a failure shows a readable day,
    // month and year.
    for (const auto& c : casos)
        EXPECT_EQ(decompoe_data(soma_meses(data_de(c.de.ano, c.de.mes, c.de.dia), c.meses)), c.ate)
            << c.de.dia << "/" << c.de.mes << "/" << c.de.ano << " + " << c.meses;

    mundo_contratos w;
    // Only 5 days are left, yet one month gives 28 Feb 2027, one month after today. The new term
    // counts from today, not from the old expiry.
    const std::int32_t p = w.jogador(50, 1000, 5);
    w.j(p).aviso_contrato = 2;
    contrato_meses(w.m, p, 1);
    EXPECT_EQ(w.j(p).contrato_ate, data_de(2027, 2, 28));
    // Extending a contract clears aviso_contrato, so the next term can trigger its own warnings.
    EXPECT_EQ(w.j(p).aviso_contrato, 0);
    w.j(p).aviso_contrato = 1;
    contrato_semanas(w.m, p, 12);
    EXPECT_EQ(w.j(p).contrato_ate, w.hoje + 84);
    EXPECT_EQ(w.j(p).aviso_contrato, 0);
    contrato_meses(w.m, 99, 1); // outside the array: nothing
    // A negative index is ignored just like an index past the end; the test only needs these calls
    // to leave the world untouched.
    contrato_semanas(w.m, -1, 1);
}

// Worked from the fair 30 000: in the top six, the terms 6 months, 1 year, 2 years and 3 years
// give 33 000, 36 000, 39 000 and 42 000. Below sixth they give 27 000, 28 500, 33 000 and 36 000.
// A player already paid at least the demand, with more than 30 days left, asks his salary plus 10
// % of the demand: 40 000 + 3 600 = 43 600. The goalkeeper's 530 × 0.95 = 503.5 rounds to 504.
TEST(Renovacao, ExigenciaPorPrazoColocacaoESalarioAtual) {
    const struct {
        std::int32_t prazo, colocacao, salario;
        double dias;
        std::int32_t posicao, forca, exigencia;
    } casos[] = {
        // Fair salary 30 000; not ranked counts as the top six.
        {prazo_6_meses, 0, 1000, 60, meio_campo, 50, 33'000},
        {prazo_1_ano, 6, 1000, 60, meio_campo, 50, 36'000},
        {prazo_2_anos, 1, 1000, 60, meio_campo, 50, 39'000},
        {prazo_3_anos, 3, 1000, 60, meio_campo, 50, 42'000},
        {prazo_6_meses, 7, 1000, 60, meio_campo, 50, 27'000},
        {prazo_1_ano, 12, 1000, 60, meio_campo, 50, 28'500},
        {prazo_2_anos, 7, 1000, 60, meio_campo, 50, 33'000},
        {prazo_3_anos, 20, 1000, 60, meio_campo, 50, 36'000},
        // Already paid the demand with more than 30 days left: his salary plus 10 % of the demand.
        {prazo_1_ano, 1, 40'000, 60, meio_campo, 50, 43'600},
        {prazo_1_ano, 1, 36'000, 31, meio_campo, 50, 39'600},
        {prazo_1_ano, 1, 40'000, 30, meio_campo, 50, 36'000}, // 30 days left: not more than 30
        {prazo_1_ano, 1, 40'000, -5, meio_campo, 50, 36'000}, // ended
        {prazo_1_ano, 1, 35'999, 60, meio_campo, 50, 36'000}, // below the demand
        // A goalkeeper of forca 1 at 530: 5 % is 26.5, a half that rounds to even.
        {prazo_1_ano, 8, 500, 60, goleiro, 1, 504},
        {prazo_6_meses, 2, 500, 60, goleiro, 1, 583},
    };
    for (const auto& c : casos) {
        mundo_contratos w;
        // The ranking is set before the player is created, and 0 stands for a club not yet ranked.
        w.m.times[0].colocacao[tipo_liga] = c.colocacao;
        const std::int32_t p = w.jogador(c.forca, c.salario, c.dias, c.posicao);
        EXPECT_EQ(exigencia_renovacao(w.m, p, c.prazo), c.exigencia)
            << texto_prazo(c.prazo) << " " << c.colocacao << "º, " << c.salario << ", " << c.dias << " dias";
    }
    mundo_contratos w;
    const std::int32_t p = w.jogador(50, 1000, 60);
    // A term of 4 or -1, an index past the end, and a player who has left the club (time -1) all
    // give a demand of 0.
    EXPECT_EQ(exigencia_renovacao(w.m, p, 4), 0);
    EXPECT_EQ(exigencia_renovacao(w.m, p, -1), 0);
    EXPECT_EQ(exigencia_renovacao(w.m, 99, prazo_1_ano), 0);
    w.j(p).time = -1;
    EXPECT_EQ(exigencia_renovacao(w.m, p, prazo_1_ano), 0);
}

// An offer is accepted from the demand upward. It is over the limit only when it exceeds both five
// times the demand and 100 000. For the midfielder, 180 000 = 5 × 36 000 passes and 180 001 does
// not. For the goalkeeper, 2 916 already exceeds 5 × 583 = 2 915, but it is still accepted, up to
// 100 000.
TEST(Renovacao, RespostaAOferta) {
    mundo_contratos w;
    const std::int32_t medio = w.jogador(50, 1000, 60);                // asks 36 000 for a year
    const std::int32_t goleiro_fraco = w.jogador(1, 500, 60, goleiro); // asks 583 for six months
    const struct {
        std::int32_t jogador, prazo;
        std::int64_t oferta;
        resultado_oferta_ resultado;
    } casos[] = {
        {medio, prazo_1_ano, 36'000, oferta_aceita}, // exactly the demand
        {medio, prazo_1_ano, 35'999, oferta_recusada},
        {medio, prazo_1_ano, 180'000, oferta_aceita}, // five times the demand
        {medio, prazo_1_ano, 180'001, oferta_acima_limite},
        {goleiro_fraco, prazo_6_meses, 100'000, oferta_aceita}, // 100 000 never meets the limit
        {goleiro_fraco, prazo_6_meses, 100'001, oferta_acima_limite},
        {goleiro_fraco, prazo_6_meses, 2'916, oferta_aceita},
        {goleiro_fraco, prazo_6_meses, 582, oferta_recusada},
        {medio, prazo_1_ano, 0, oferta_invalida},
        {medio, prazo_1_ano, -5, oferta_invalida},
        {medio, 7, 40'000, oferta_invalida},
        {99, prazo_1_ano, 40'000, oferta_invalida},
    };
    for (const auto& c : casos) {
        const resposta_oferta_ r = responde_oferta(w.m, c.jogador, c.prazo, c.oferta);
        EXPECT_EQ(r.resultado, c.resultado) << c.jogador << " " << c.oferta;
    }
    const resposta_oferta_ r = responde_oferta(w.m, goleiro_fraco, prazo_6_meses, 100'001);
    // The reply still reports the five-times figure, 2 915, as the limit, even though offers up to
    // 100 000 were accepted.
    EXPECT_EQ(r.exigencia, 583);
    EXPECT_EQ(r.limite, 2915);
    // Amounts are shown with a space as the thousands separator.
    EXPECT_EQ(texto_limite(r.limite), "Salário maior que o limite para este jogador que é $2 915");
    EXPECT_EQ(texto_exigencia(36'000), "$36 000");
}

// Against the old 10 000, only a raise above 30 % (13 001, not 13 000) lifts moral by 1 and sends
// the thanks message. A pending marca_moral adds another 1 whatever the raise, and moral is capped
// at 3. So 1 with the mark and 13 001 gives 3, while a cut to 9 000 changes nothing.
TEST(Renovacao, AssinaturaMoralAgradecimentoEFolha) {
    const struct {
        std::int32_t moral, marca, novo;
        std::int32_t moral_depois;
        bool agradece;
    } casos[] = {
        {1, 0, 13'000, 1, false},                          // a raise of exactly 30 %: no thanks
        {1, 1, 13'000, 2, false},                          // the pending rise
        {1, 0, 13'001, 2, true},                           // above 30 %
        {1, 1, 13'001, 3, true},  {3, 1, 20'000, 3, true}, // at most 3
        {2, 0, 9'000, 2, false},                           // a cut
    };
    for (const auto& c : casos) {
        mundo_contratos w;
        const std::int32_t p = w.jogador(50, 10'000, 10);
        // The second player shows that signing changes only the chosen contract, while the club's
        // weekly payroll adds both salaries.
        const std::int32_t outro = w.jogador(40, 7'000, 100);
        jogador_& j = w.j(p);
        j.moral = c.moral;
        j.marca_moral = static_cast<std::uint8_t>(c.marca);
        j.contador_elenco = 4;
        j.aviso_contrato = 1;
        j.avenda = 1;
        j.passe = 5'000'000 * escala_dinheiro;
        j.preco_venda = 9'000'000 * escala_dinheiro;
        // Signing also clears the sale listing and resets the asking price to the player's value.
        // The table's 9 000 000 asking price against 5 000 000 value makes that reset visible.
        const assinatura_ a = assina_contrato(w.m, p, prazo_1_ano, c.novo);
        EXPECT_TRUE(a.assinou);
        EXPECT_TRUE(a.saiu_da_lista);
        EXPECT_EQ(a.agradeceu, c.agradece) << c.novo;
        EXPECT_EQ(j.moral, c.moral_depois) << c.moral << " " << c.marca << " " << c.novo;
        EXPECT_EQ(j.marca_moral, 0);
        EXPECT_EQ(j.contador_elenco, 0);
        EXPECT_EQ(j.avenda, 0);
        EXPECT_EQ(j.preco_venda, j.passe);
        EXPECT_EQ(j.salario, std::int64_t{c.novo} * escala_dinheiro);
        EXPECT_EQ(j.contrato_ate, data_de(2028, 1, 31));
        EXPECT_EQ(j.aviso_contrato, 0);
        // The payroll compares against unscaled amounts (novo + 7 000), while the player's salario
        // above is stored scaled.
        EXPECT_EQ(financas_do_clube(w.m, 0)->salario_semanal, c.novo + 7'000);
        EXPECT_EQ(w.j(outro).salario, 7'000 * escala_dinheiro);
        if (c.agradece) {
            ASSERT_EQ(w.m.emails.size(), 1u);
            const email_& e = w.m.emails[0];
            EXPECT_EQ(e.jogador, p);
            EXPECT_EQ(e.clube, 0);
            EXPECT_STREQ(texto_corpo(e.corpo),
                         "Fico muito contente com este bom aumento concedido por esta "
                         "competente diretoria. Mostrarei em campo toda minha gratidão!");
        } else {
            EXPECT_TRUE(w.m.emails.empty());
        }
    }
    // The terms in months, and what is refused.
    for (const auto& [prazo, ate] : {std::pair{prazo_6_meses, data_de(2027, 7, 31)},
                                     {prazo_2_anos, data_de(2029, 1, 31)},
                                     {prazo_3_anos, data_de(2030, 1, 31)}}) {
        // Terms counted in months land on the same day as today: 31 July 2027, then 31 January of
        // 2029 and 2030.
        mundo_contratos w;
        const std::int32_t p = w.jogador(50, 10'000, 10);
        assina_contrato(w.m, p, prazo, 10'000);
        EXPECT_EQ(w.j(p).contrato_ate, ate);
    }
    mundo_contratos w;
    const std::int32_t p = w.jogador(50, 10'000, 10);
    // A zero salary, an unknown term and an index past the end are all refused, and the checks
    // after them show the refused calls left salary and expiry unchanged.
    EXPECT_FALSE(assina_contrato(w.m, p, prazo_1_ano, 0).assinou);
    EXPECT_FALSE(assina_contrato(w.m, p, 4, 20'000).assinou);
    EXPECT_FALSE(assina_contrato(w.m, 99, prazo_1_ano, 20'000).assinou);
    EXPECT_EQ(w.j(p).salario, 10'000 * escala_dinheiro);
    EXPECT_EQ(w.j(p).contrato_ate, w.hoje + 10);
}

// aviso_contrato records the progress of warnings: 0 is nothing sent, 1 is the three-week notice
// (subject 17, sent with 20 days or fewer left, not 21) and 2 is the expiry notice (18). The
// opemails option chooses which of the two may be sent. With automatic renewal (opcontrato 1), a
// contract with fewer than 0 days left is extended to hoje + 84 and reset to 0 instead of being
// reported.
TEST(AvisosDeContrato, PorOpcaoERenovacaoAutomatica) {
    // Subjects: 17 "Contrato se encerrando: ", 18 "Contrato encerrado: ".
    const struct {
        std::int32_t opcao;
        bool automatica;
        double dias;
        std::int32_t aviso;
        std::vector<std::int32_t> assuntos;
        std::int32_t aviso_depois;
    } casos[] = {
        {avisos_sim, false, 20, 0, {17}, 1},
        {avisos_sim, false, 21, 0, {}, 0},
        {avisos_sim, false, 10, 1, {}, 1},          // already warned
        {avisos_sim, false, -1, 1, {18}, 2},        // ended after the warning
        {avisos_sim, false, -1, 0, {18}, 2},        // ended without a warning: only the expiry
        {avisos_sim, false, -1, 2, {}, 2},          // both sent
        {avisos_so_termino, false, 5, 0, {}, 0},    // no three-week notice
        {avisos_so_termino, false, -3, 0, {18}, 2}, //
        {avisos_so_tres_semanas, false, 5, 0, {17}, 1},
        {avisos_so_tres_semanas, false, -3, 0, {17}, 1}, // ended, never warned: once
        {avisos_so_tres_semanas, false, -3, 1, {}, 1},
        {avisos_nao, false, -3, 0, {}, 0},
        {avisos_nao, false, 5, 0, {}, 0},
        // An ended contract is renewed for 12 weeks first: no expiry notice.
        {avisos_sim, true, -1, 1, {}, 0},
        {avisos_so_termino, true, -1, 0, {}, 0},
        {avisos_sim, true, 5, 0, {17}, 1}, // not ended: not renewed
        {avisos_sim, true, 0, 0, {17}, 1}, // ends today: not ended yet
    };
    for (const auto& c : casos) {
        mundo_contratos w;
        w.m.estado.opemails = c.opcao;
        w.m.estado.opcontrato = c.automatica ? 1 : 0;
        const std::int32_t p = w.jogador(50, 10'000, c.dias);
        w.j(p).aviso_contrato = c.aviso;
        // The return value is the number of messages sent, checked against the length of the
        // expected subject list.
        const std::int32_t n = avisos_de_contrato(w.m, 0);
        const std::string caso = std::to_string(c.opcao) + (c.automatica ? " auto " : " ") +
                                 std::to_string(c.dias) + " dias, aviso " + std::to_string(c.aviso);
        EXPECT_EQ(w.assuntos(), c.assuntos) << caso;
        EXPECT_EQ(n, static_cast<std::int32_t>(c.assuntos.size())) << caso;
        EXPECT_EQ(w.j(p).aviso_contrato, c.aviso_depois) << caso;
        EXPECT_EQ(w.j(p).salario, 10'000 * escala_dinheiro) << caso;
        // Only the ended contracts under automatic renewal are moved; 0 days left counts as not
        // yet ended.
        if (c.automatica && c.dias < 0) {
            EXPECT_EQ(w.j(p).contrato_ate, w.hoje + 84) << caso;
        }
        for (const email_& e : w.m.emails) {
            EXPECT_EQ(e.jogador, p);
            EXPECT_EQ(e.remetente, remetente_diretoria);
        }
        // A second turn sends nothing more.
        EXPECT_EQ(avisos_de_contrato(w.m, 0), 0) << caso;
    }
}

// Warnings follow squad order rather than the order players were added: the goalkeeper is added
// after the attacker but is warned first. Juniors and players of other clubs get no warning, and
// club ids 5 and -1 send nothing.
TEST(AvisosDeContrato, NaOrdemDoElencoSoDoClubeESemJuniores) {
    mundo_contratos w;
    const std::int32_t atacante_ = w.jogador(60, 1000, 3, atacante);
    const std::int32_t goleiro_ = w.jogador(60, 1000, 3, goleiro);
    const std::int32_t junior = w.jogador(60, 1000, 3);
    w.j(junior).junior = 1;
    const std::int32_t de_fora = w.jogador(60, 1000, 3);
    w.j(de_fora).time = 1;
    EXPECT_EQ(avisos_de_contrato(w.m, 0), 2);
    ASSERT_EQ(w.m.emails.size(), 2u);
    EXPECT_EQ(w.m.emails[0].jogador, goleiro_);
    EXPECT_EQ(w.m.emails[1].jogador, atacante_);
    EXPECT_EQ(w.j(junior).aviso_contrato, 0);
    EXPECT_EQ(w.j(de_fora).aviso_contrato, 0);
    EXPECT_EQ(avisos_de_contrato(w.m, 5), 0);
    EXPECT_EQ(avisos_de_contrato(w.m, -1), 0);
}
