/*
 * Handles the contract side of a club's squad: contract ends by weeks or calendar months, the
 * renewal demand, the answer to an offer, and the signing. exigencia_renovacao feeds
 * responde_oferta. assina_contrato then writes the date, morale and salary and recounts the salary
 * bill. avisos_de_contrato walks a club's squad, renewing ended contracts when that option is on.
 * It then sends notices, tracked per player in aviso_contrato (1 after the three-week notice, 2
 * after the end notice).
 */
#include "club/renovacao.h"

#include <algorithm>
#include <limits>

#include "careers/emails.h"
#include "club/contratos.h"
#include "club/financas.h"
#include "club/painel_clube.h"
#include "season/temporada_nova.h"
#include "season/tipos_competicao.h"
#include "world/arredonda.h"
#include "world/contrato.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"

namespace {

inline constexpr std::int32_t moral_maxima = 3;
// A contract with more than this many days left keeps a well-paid player's salary as his floor.
inline constexpr double dias_contrato_em_curso = 30.0;

// The stored salary is scaled by escala_dinheiro; this gives whole currency units, held to
// 0..INT32_MAX.
std::int32_t salario_inteiro(const jogador_& j) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(rnd_fracao(j.salario, escala_dinheiro), 0,
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

double soma_meses(double data, std::int32_t meses) {
    const data_civil d = decompoe_data(data);
    // Months are counted from year 0, so they carry into the year. Example: 31 Jan 2024 plus 1
    // gives total 2024×12+1, which is year 2024, month 2. The day then drops to 29 because
    // February 2024 has 29 days.
    const std::int32_t total = d.ano * 12 + (d.mes - 1) + meses;
    const std::int32_t ano = total / 12;
    const std::int32_t mes = total % 12 + 1;
    return data_de(ano, mes, std::min(d.dia, dias_no_mes(ano, mes)));
}

void contrato_semanas(Mundo& m, std::int32_t jogador, std::int32_t semanas) {
    if (!indice_valido(m.jogadores, jogador)) return;
    define_contrato(m.jogadores[static_cast<std::size_t>(jogador)], data_do_dia(m), semanas);
}

void contrato_meses(Mundo& m, std::int32_t jogador, std::int32_t meses) {
    if (!indice_valido(m.jogadores, jogador)) return;
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    j.contrato_ate = soma_meses(data_do_dia(m), meses);
    j.aviso_contrato = 0;
}

std::int32_t meses_do_prazo(std::int32_t prazo) {
    switch (prazo) {
    case prazo_6_meses:
        return 6;
    case prazo_1_ano:
        return 12;
    case prazo_2_anos:
        return 24;
    case prazo_3_anos:
        return 36;
    default:
        return 0;
    }
}

const char* texto_prazo(std::int32_t prazo) {
    switch (prazo) {
    case prazo_6_meses:
        return "6 meses";
    case prazo_1_ano:
        return "1 ano";
    case prazo_2_anos:
        return "2 anos";
    case prazo_3_anos:
        return "3 anos";
    default:
        return "";
    }
}

std::int32_t exigencia_renovacao(const Mundo& m, std::int32_t jogador, std::int32_t prazo) {
    if (!indice_valido(m.jogadores, jogador) || meses_do_prazo(prazo) == 0) return 0;
    const jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    if (!indice_valido(m.times, j.time)) return 0;
    const std::int64_t d = salario_justo(m, jogador);
    // Percent of the fair salary a term adds, at a club in the top six (or not ranked) and below it.
    struct ajuste {
        std::int64_t alto, baixo;
    };
    static constexpr ajuste ajustes[num_prazos] = {{10, -10}, {20, -5}, {30, 10}, {40, 20}};
    const std::int32_t colocacao = m.times[static_cast<std::size_t>(j.time)].colocacao[tipo_liga];
    const ajuste& a = ajustes[prazo];
    // Example with a fair salary of 1000 and term 1 ano: at 3rd place the demand is 1000 + 200 =
    // 1200, and at 8th place it is 1000 − 50 = 950.
    const std::int64_t percentual = colocacao >= 7 ? a.baixo : a.alto;
    // round(0.05 D) and the like, from whole numbers so that a half rounds as written.
    std::int64_t exigencia =
        d + (percentual < 0 ? -rnd_fracao(-percentual * d, 100) : rnd_fracao(percentual * d, 100));
    const std::int64_t atual = salario_inteiro(j);
    // This applies to a player already paid at least the demand whose contract has more than 30
    // days to run. He asks his salary plus a tenth of the demand: paid 1500 against 1200, he asks
    // 1500 + 120 = 1620.
    if (atual >= exigencia && j.contrato_ate - data_do_dia(m) > dias_contrato_em_curso)
        exigencia = atual + rnd_fracao(exigencia, 10);
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(exigencia, std::numeric_limits<std::int32_t>::max()));
}

resposta_oferta_ responde_oferta(const Mundo& m, std::int32_t jogador, std::int32_t prazo,
                                 std::int64_t oferta) {
    resposta_oferta_ r;
    const std::int32_t d = exigencia_renovacao(m, jogador, prazo);
    // A demand of 0 marks a bad player, club or term. The answer then stays oferta_invalida, with
    // demand and limit both 0.
    if (d <= 0 || oferta <= 0) return r;
    r.exigencia = d;
    r.limite = static_cast<std::int32_t>(
        std::min<std::int64_t>(std::int64_t{multiplo_limite} * d, std::numeric_limits<std::int32_t>::max()));
    // Offers up to oferta_sem_limite skip the limit. With a demand of 5000, an offer of 50 000 is
    // accepted. With a demand of 30 000, an offer of 160 000 exceeds 5 × 30 000 and counts as
    // above the limit.
    if (oferta > oferta_sem_limite && oferta > std::int64_t{multiplo_limite} * d)
        r.resultado = oferta_acima_limite;
    else
        r.resultado = oferta >= d ? oferta_aceita : oferta_recusada;
    return r;
}

std::string texto_limite(std::int32_t limite) {
    return "Salário maior que o limite para este jogador que é $" + agrupa_digitos(limite);
}

std::string texto_exigencia(std::int32_t exigencia) {
    return "$" + agrupa_digitos(exigencia);
}

assinatura_ assina_contrato(Mundo& m, std::int32_t jogador, std::int32_t prazo, std::int32_t salario) {
    assinatura_ r;
    const std::int32_t meses = meses_do_prazo(prazo);
    if (!indice_valido(m.jogadores, jogador) || meses == 0 || salario <= 0) return r;
    jogador_& j = m.jogadores[static_cast<std::size_t>(jogador)];
    const std::int32_t clube = j.time;
    if (!indice_valido(m.times, clube)) return r;
    r.assinou = true;
    if (j.avenda != 0) {
        j.avenda = 0;
        j.preco_venda = j.passe;
        r.saiu_da_lista = true;
    }
    contrato_meses(m, jogador, meses);
    if (j.marca_moral != 0) ++j.moral;
    j.moral = std::min(j.moral, moral_maxima);
    j.contador_elenco = 0;
    j.marca_moral = 0;
    // The old salary is read before j.salario is overwritten below. Over an old 1000, a new 1400
    // beats 300 and brings the thanks; 1300 does not.
    const std::int64_t antigo = salario_inteiro(j);
    if (salario - antigo > rnd_fracao(3 * antigo, 10)) {
        j.moral = std::min(j.moral + 1, moral_maxima);
        envia_email(m, clube, email_jogador, email_agradecimento, 0, 0, jogador);
        r.agradeceu = true;
    }
    j.salario = std::int64_t{salario} * escala_dinheiro;
    recalcula_folha(m, clube);
    return r;
}

std::int32_t avisos_de_contrato(Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return 0;
    const std::int32_t opcao = m.estado.opemails;
    const double hoje = data_do_dia(m);
    std::int32_t enviados = 0;
    for (const std::int32_t p : elenco_ordenado(m, clube)) {
        jogador_& j = m.jogadores[static_cast<std::size_t>(p)];
        // A borrowed player's contract date is his loan's end: no renewal rewrites it while he is here.
        if (m.estado.opcontrato != 0 && j.contrato_ate < hoje && j.emprestimo != 2)
            contrato_semanas(m, p, semanas_renovacao_automatica);
        if (opcao == avisos_nao || j.aviso_contrato >= 2) continue;
        const bool encerrado = j.contrato_ate < hoje;
        // Under avisos_so_tres_semanas, an ended contract never warned also lands here. Its
        // negative days are under 21, so it gets the three-week notice. Under avisos_so_termino, a
        // running contract enters this branch and gets nothing.
        if (!encerrado || opcao == avisos_so_tres_semanas) {
            if (j.contrato_ate - hoje < dias_aviso_contrato && j.aviso_contrato == 0 &&
                (opcao == avisos_sim || opcao == avisos_so_tres_semanas)) {
                envia_email(m, clube, email_contrato, 0, 0, 0, p);
                j.aviso_contrato = 1;
                ++enviados;
            }
        } else if (opcao == avisos_sim || opcao == avisos_so_termino) {
            envia_email(m, clube, email_contrato, 1, 0, 0, p);
            j.aviso_contrato = 2;
            ++enviados;
        }
    }
    return enviados;
}
