/*
 * Handles friendly bookings: fees by division or level, the slots offered, the checks and
 * confirmation before a booking, and its cancellation, completion and disposal. Bookings live in
 * m.amistosos, each paired with a fixture in m.partidas of the same date and home and away clubs.
 * A booking is open while it is not done and both clubs are set, and bookings are found by
 * calendar date rather than slot number. marca_amistoso reruns avalia_amistoso before asking
 * decisoes to confirm, and only then moves money and appends.
 */
#include "season/amistosos.h"

#include <array>
#include <set>

#include "careers/emails.h"
#include "club/financas.h"
#include "match/decisoes.h"
#include "match/em_campo.h"
#include "season/calendario.h"
#include "season/tipos_competicao.h"
#include "world/data.h"
#include "world/formatacao.h"
#include "world/indice.h"
#include "world/mundo.h"
#include "world/paises.h"

namespace {

// The fee table: away, at home.
struct cota_ {
    std::int32_t fora;
    std::int32_t casa;
};
// By the opponent's division 0 (regional pool) .. 4, when it is of the club's country.
constexpr std::array<cota_, 5> cotas_divisao{
    {{10'000, 20'000}, {50'000, 150'000}, {40'000, 100'000}, {20'000, 40'000}, {10'000, 15'000}}};

// Level 18 falls in 16..20 and asks 80'000 away or 200'000 at home; level 0 or 26 asks nothing
// either way.
cota_ cota_nivel(std::int32_t nivel) {
    if (nivel >= 1 && nivel <= 10) return {20'000, 60'000};
    if (nivel >= 11 && nivel <= 15) return {20'000, 80'000};
    if (nivel >= 16 && nivel <= 20) return {80'000, 200'000};
    if (nivel >= 21 && nivel <= 25) return {100'000, 300'000};
    return {0, 0};
}

std::string nome(const Mundo& m, std::int32_t c) {
    return indice_valido(m.times, c) ? m.times[static_cast<std::size_t>(c)].nome.utf8() : std::string();
}

// No bounds check here: each caller checks the index with indice_valido before it reaches this.
const time_& clube_de(const Mundo& m, std::int32_t c) {
    return m.times[static_cast<std::size_t>(c)];
}

// Cancelling sets feito and both clubs to -1, so a cancelled booking is never open; a played one
// has only feito set.
bool aberto(const amistoso_& a) {
    return !a.feito && a.mandante >= 0 && a.visitante >= 0;
}

// Matches by exact date equality. Bookings store the calendar's own date value, so a slot and its
// booking compare equal. The club may be on either side.
bool tem_amistoso_na_data(const Mundo& m, std::int32_t clube, double data) {
    for (const amistoso_& a : m.amistosos)
        if (aberto(a) && a.data == data && (a.mandante == clube || a.visitante == clube)) return true;
    return false;
}

// First slot of a league or state-championship round, or 0.
std::int32_t primeiro_dia_campeonato(const Mundo& m) {
    // Scanning from slot 1 makes the earliest league or state day win, whichever of the two kinds
    // it is.
    for (std::int32_t i = 1; i <= dias_calendario; ++i) {
        const std::int32_t t = m.calendario.tipo(i);
        if (t == tipo_liga || t == tipo_estadual) return i;
    }
    return 0;
}

} // namespace

// Example: a same-country opponent of division 2 asks cotas_divisao[2], which is 40'000 away; a
// foreign one of level 22 asks 300'000 at home. Either club outside m.times gives 0.
std::int32_t cota_amistoso(const Mundo& m, std::int32_t clube, std::int32_t adversario, bool em_casa) {
    if (!indice_valido(m.times, clube) || !indice_valido(m.times, adversario)) return 0;
    const time_& t = clube_de(m, clube);
    const time_& a = clube_de(m, adversario);
    cota_ c{0, 0};
    if (a.pais == t.pais) {
        if (a.divisao >= 0 && a.divisao < static_cast<std::int32_t>(cotas_divisao.size()))
            c = cotas_divisao[static_cast<std::size_t>(a.divisao)];
    } else {
        c = cota_nivel(a.nivel);
    }
    return em_casa ? c.casa : c.fora;
}

std::vector<std::int32_t> datas_amistoso(const Mundo& m, std::int32_t clube, bool pre_temporada) {
    std::vector<std::int32_t> dias;
    if (!indice_valido(m.times, clube)) return dias;
    std::int32_t depois = m.estado.dia_atual; // offered days come after this slot
    std::int32_t limite = dias_calendario;    // and not after this one
    if (pre_temporada) {
        const std::int32_t campeonato = primeiro_dia_campeonato(m);
        limite = campeonato > 0 ? campeonato : dias_calendario;
        // A new game has already moved to its first playing day, past the cup days on which no cup had a
        // match: its pre-season lies between the last of those and that day, so that no day it passed over
        // (and counted) is walked again.
        if (depois > 1) {
            // The current day itself is never offered: with depois 10 and the league at 30, limite
            // becomes 9.
            limite = std::min(limite, depois - 1);
            std::int32_t passado = 1;
            // passado ends as the last slot before depois with a kind above zero, or 1 if there is
            // none. Cup days at 4 and 7 with depois 10 leave slots 8 and 9 to scan.
            for (std::int32_t i = 1; i < depois; ++i)
                if (m.calendario.tipo(i) > 0) passado = i;
            depois = passado;
        }
    }
    for (std::int32_t i = std::max(depois, 0) + 1; i <= limite; ++i)
        if (m.calendario.tipo(i) == tipo_amistoso && !tem_amistoso_na_data(m, clube, m.calendario.data(i)))
            dias.push_back(i);
    return dias;
}

bool tem_amistoso(const Mundo& m, std::int32_t clube, std::int32_t dia) {
    if (dia < 1 || dia > dias_calendario) return false;
    return tem_amistoso_na_data(m, clube, m.calendario.data(dia));
}

bool ha_amistoso(const Mundo& m, std::int32_t dia) {
    if (dia < 1 || dia > dias_calendario) return false;
    const double data = m.calendario.data(dia);
    for (const amistoso_& a : m.amistosos)
        if (aberto(a) && a.data == data) return true;
    return false;
}

resultado_amistoso_ avalia_amistoso(const Mundo& m, std::int32_t clube, std::int32_t dia,
                                    std::int32_t adversario, bool em_casa) {
    resultado_amistoso_ r;
    // invalido also covers a slot that is not a friendly day and a club already booked on its
    // date; both are checked before the opponent.
    if (!indice_valido(m.times, clube) || !indice_valido(m.times, adversario) || clube == adversario ||
        m.calendario.tipo(dia) != tipo_amistoso || tem_amistoso(m, clube, dia)) {
        r.recusa = recusa_amistoso::invalido;
        r.mensagem = "Escolha uma data disponível e um adversário.";
        return r;
    }
    if (tem_amistoso(m, adversario, dia)) {
        r.recusa = recusa_amistoso::adversario_ocupado;
        r.mensagem = nome(m, adversario) + " já tem amistoso nesta data";
        return r;
    }
    // A human opponent returns here with fee 0 and no refusal, so neither prestige nor cash is
    // checked.
    r.dois_humanos = clube_humano(m, adversario);
    if (r.dois_humanos) return r;
    r.cota = cota_amistoso(m, clube, adversario, em_casa);
    const std::int32_t rep_clube = clube_de(m, clube).reputacao;
    const std::int32_t rep_adversario = clube_de(m, adversario).reputacao;
    // Example: an opponent of reputation 5 refuses a club of 2 but accepts one of 3; reputation 4
    // refuses only clubs below 2; lower reputations never refuse.
    if ((rep_adversario == 5 && rep_clube < 3) || (rep_adversario == 4 && rep_clube < 2)) {
        r.recusa = recusa_amistoso::rejeitado;
        r.mensagem = nome(m, adversario) + " rejeitou o amistoso.";
        return r;
    }
    // Cash is kept in units of escala_dinheiro per fee unit, and the fee is widened to 64 bits
    // before scaling. A short cash still returns the fee, so the message can name it.
    if (clube_de(m, clube).caixa < std::int64_t{r.cota} * escala_dinheiro) {
        r.recusa = recusa_amistoso::sem_dinheiro;
        r.mensagem = "dinheiro insuficiente para a cota de " + dinheiro_extenso(r.cota);
    }
    return r;
}

std::string texto_confirmacao_amistoso(const Mundo& m, std::int32_t clube, std::int32_t dia,
                                       std::int32_t adversario, std::int32_t cota, bool dois_humanos) {
    const bool salarios = amistoso_paga_salarios(dia);
    const std::string semana =
        salarios ? "\nNa pré-temporada o amistoso também custa uma semana de salários do elenco: $" +
                       dinheiro_extenso(folha_salarial(m, clube)) + ", pagos no dia do jogo."
                 : std::string();
    if (dois_humanos)
        return "Este será um amistoso entre dois times humanos, clique em sim para que seja marcado." +
               semana;
    if (salarios)
        return "O clube " + nome(m, adversario) + " quer uma cota de " + dinheiro_extenso(cota) + semana +
               "\nA cota será descontada imediatamente. Confirmar o amistoso?";
    return "O clube " + nome(m, adversario) + " quer uma cota de " + dinheiro_extenso(cota) +
           "\nO dinheiro será descontado imediatamente. Confirmar o amistoso?";
}

resultado_amistoso_ marca_amistoso(Mundo& m, decisoes& d, std::int32_t clube, std::int32_t dia,
                                   std::int32_t adversario, bool em_casa) {
    // The same checks as the screen run again here. Nothing in the world changes until
    // confirma_amistoso answers yes, so a refusal or a "Não" leaves cash and bookings as they
    // were.
    resultado_amistoso_ r = avalia_amistoso(m, clube, dia, adversario, em_casa);
    if (r.recusa != recusa_amistoso::nenhuma) return r;
    pedido_confirmacao_amistoso_ p;
    p.clube = clube;
    p.adversario = adversario;
    p.dia = dia;
    p.em_casa = em_casa;
    p.cota = r.cota;
    p.dois_humanos = r.dois_humanos;
    p.texto = texto_confirmacao_amistoso(m, clube, dia, adversario, r.cota, r.dois_humanos);
    if (!d.confirma_amistoso(m, p)) {
        r.recusa = recusa_amistoso::nao_confirmado;
        r.mensagem = "amistoso rejeitado";
        return r;
    }
    // The fee changes hands with its ledger lines on both sides, so both ledgers keep explaining the cash.
    if (!r.dois_humanos && r.cota > 0) {
        lanca(m, clube, &financas_::diversos, -std::int64_t{r.cota});
        lanca(m, adversario, &financas_::ingressos, r.cota);
    }
    amistoso_ a;
    // Home is the club when em_casa, else the opponent. cancela_amistosos later finds the fixture
    // by this same date and home and away pair.
    a.mandante = em_casa ? clube : adversario;
    a.visitante = em_casa ? adversario : clube;
    a.data = m.calendario.data(dia);
    m.amistosos.push_back(a);
    acrescenta_partida(m.partidas, a.mandante, a.visitante, -1, -1, -1, tipo_amistoso, -1, a.data);
    r.mensagem = "amistoso marcado";
    return r;
}

void cancela_amistosos(Mundo& m, std::int32_t clube) {
    if (!indice_valido(m.times, clube)) return;
    for (amistoso_& a : m.amistosos) {
        // Only open bookings with the club on either side are cancelled. The first unplayed
        // friendly fixture with the same date and pair loses its clubs, and break stops at that
        // one.
        if (!aberto(a) || (a.mandante != clube && a.visitante != clube)) continue;
        for (partida_& p : m.partidas)
            if (p.tipo == tipo_amistoso && !p.jogada && p.data == a.data && p.mandante == a.mandante &&
                p.visitante == a.visitante) {
                p.mandante = -1;
                p.visitante = -1;
                break;
            }
        // The booking stays in the list but is no longer open, so day advance and date lookups
        // skip it.
        a.feito = 1;
        a.mandante = -1;
        a.visitante = -1;
    }
}

void marca_amistosos_do_dia(Mundo& m) {
    // Every open booking on today's date becomes done, whichever clubs it pairs, so later checks
    // of that date find no open booking.
    const double hoje = m.calendario.data(m.estado.dia_atual);
    for (amistoso_& a : m.amistosos)
        if (aberto(a) && a.data == hoje) a.feito = 1;
}

void descarta_amistosos(Mundo& m) {
    m.amistosos.clear();
}

std::vector<sugestao_amistoso_> sugestao_amistosos(const Mundo& m, std::int32_t clube, bool pre_temporada) {
    std::vector<sugestao_amistoso_> r;
    if (!indice_valido(m.times, clube)) return r;
    const time_& t = clube_de(m, clube);
    const std::int32_t p = indice_pais(m, t.pais);
    const std::int32_t divisoes =
        indice_valido(m.paises, p) ? m.paises[static_cast<std::size_t>(p)].num_divisoes : 0;
    // Example: division 2 of a country of 4 targets 3. Division 4 (the last) or 0 (the pool)
    // targets 0, the regional pool. A country not found gives 0 divisions and so target 0.
    const std::int32_t alvo = t.divisao >= 1 && t.divisao < divisoes ? t.divisao + 1 : 0;
    std::set<std::int32_t> usados;
    for (const std::int32_t dia : datas_amistoso(m, clube, pre_temporada)) {
        for (std::size_t c = 0; c < m.times.size(); ++c) {
            const auto a = static_cast<std::int32_t>(c);
            const time_& o = m.times[c];
            if (a == clube || o.pais != t.pais || o.divisao != alvo || o.humano || usados.count(a)) continue;
            const resultado_amistoso_ v = avalia_amistoso(m, clube, dia, a, true);
            // The fee times 20 must not exceed cash: a fee of 40'000 needs cash of at least
            // 800'000 times escala_dinheiro.
            if (v.recusa != recusa_amistoso::nenhuma || std::int64_t{v.cota} * 20 * escala_dinheiro > t.caixa)
                continue;
            usados.insert(a);
            r.push_back({dia, a, true});
            // One suggestion per day; usados keeps each opponent to one day, and a day without an
            // eligible club gets none.
            break;
        }
    }
    return r;
}

pedido_amistosos_ pedido_amistosos(const Mundo& m, std::int32_t clube, bool pre_temporada) {
    pedido_amistosos_ p;
    p.clube = clube;
    p.pre_temporada = pre_temporada;
    p.sugestao = sugestao_amistosos(m, clube, pre_temporada);
    return p;
}

bool amistosos_pre_temporada(Mundo& m, decisoes& d) {
    bool algum_humano = false;
    // The question in d is asked only when some human slot holds a club inside m.times.
    for (std::int32_t h = 0; h < m.estado.num_humanos && h < max_humanos; ++h)
        algum_humano = algum_humano || indice_valido(m.times, m.estado.clubes_humanos[h]);
    if (!algum_humano || !d.marca_amistosos_pretemporada(m)) return false;
    const std::size_t antes = m.amistosos.size();
    // The current club and coach are switched to each human's in turn so the screens act as that
    // coach, then restored.
    const std::int32_t clube_atual = m.estado.clube_atual, tecnico_atual = m.estado.tecnico_atual;
    for (std::int32_t h = 0; h < m.estado.num_humanos && h < max_humanos; ++h) {
        const std::int32_t c = m.estado.clubes_humanos[h];
        if (!indice_valido(m.times, c)) continue;
        m.estado.clube_atual = c;
        m.estado.tecnico_atual = m.estado.tecnicos_humanos[h];
        d.marca_amistosos(m, pedido_amistosos(m, c, true));
    }
    m.estado.clube_atual = clube_atual;
    m.estado.tecnico_atual = tecnico_atual;
    return m.amistosos.size() > antes;
}

void volta_ao_primeiro_amistoso(Mundo& m) {
    // Walks the slots before the current day. The first friendly slot with an open booking becomes
    // current; without one, the day stays.
    for (std::int32_t i = 1; i < m.estado.dia_atual && i <= dias_calendario; ++i)
        if (m.calendario.tipo(i) == tipo_amistoso && ha_amistoso(m, i)) {
            m.estado.dia_atual = i;
            m.estado.tipo_dia = tipo_amistoso;
            // The welcome messages were written on the old first day: they arrive today.
            data_emails_ate(m, m.calendario.data(i));
            return;
        }
}

bool amistosos_novo_jogo(Mundo& m, decisoes& d) {
    // The order matters: the day can only move back once bookings exist, and the pre-season slots
    // are computed from the forward day.
    if (!amistosos_pre_temporada(m, d)) return false;
    volta_ao_primeiro_amistoso(m);
    return true;
}

std::string inicio_campeonato(const Mundo& m) {
    const std::int32_t dia = primeiro_dia_campeonato(m);
    if (dia <= 0) return {};
    // The label follows the kind of that first slot, so a state championship that starts first
    // names the estadual.
    return std::string(m.calendario.tipo(dia) == tipo_liga ? "Camp. nacional se inicia em "
                                                           : "Camp. estadual se inicia em ") +
           data_curta(m.calendario.data(dia));
}
