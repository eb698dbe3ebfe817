/*
 * Lays out one season on slots 1..dias_calendario, one per day from 1 January. Two step sequences,
 * for divisions of 20 and of 10 clubs, are parsed from text at compile time into weekday and
 * symbol pairs. constroi_calendario resolves each symbol by the season's switches and the cup
 * size. marca_dia then puts it on the first free slot of its weekday at or after the last slot
 * taken, so steps fill the year in order. proximo_dia_jogo moves the current day forward over the
 * built calendar.
 */
#include "season/calendario.h"

#include "world/data.h"
#include "world/estado_jogo.h"
#include "world/mundo.h"
#include "world/tipos.h"

#include <algorithm>
#include <string_view>

namespace {

// Symbols of the season sequences. The conditional ones decide between a competition and a plain
// slot by the facts of the season.
enum class simbolo : uint8_t {
    amistoso,             // 0
    liga,                 // L
    copa,                 // C
    estadual,             // E
    continental1,         // T1
    continental2,         // T2
    recopa,               // R
    mundial,              // M
    selecoes,             // N: the national-team tournament of the year
    descanso,             // X: only in a year with a tournament
    copa_ou_amistoso,     // C/0: cup leg when the cup is big, else a friendly day
    copa_se_grande,       // C?: cup leg only when the cup is big, else no slot at all
    selecoes_ou_amistoso, // N/0: the seventh Copa do Mundo day, a friendly day for the other tournaments
};

// One step: weekday 1 (dom) to 7 (sab), numbered by le_dia_semana, and the symbol to place on it.
struct passo_ {
    int8_t dia_semana;
    simbolo s;
};

constexpr int8_t le_dia_semana(std::string_view t) {
    constexpr std::string_view nomes[] = {"dom", "seg", "ter", "qua", "qui", "sex", "sab"};
    for (int8_t i = 0; i < 7; ++i)
        if (t == nomes[i]) return static_cast<int8_t>(i + 1);
    throw "dia da semana desconhecido na sequência";
}

// "C/0", "C?" and "N/0" are whole tokens of their own, not "C" or "N" with a suffix, so an item
// must be trimmed and then matched entire.
constexpr simbolo le_simbolo(std::string_view t) {
    struct nome_ {
        std::string_view texto;
        simbolo s;
    };
    constexpr nome_ nomes[] = {
        {"0", simbolo::amistoso},
        {"L", simbolo::liga},
        {"C", simbolo::copa},
        {"E", simbolo::estadual},
        {"T1", simbolo::continental1},
        {"T2", simbolo::continental2},
        {"R", simbolo::recopa},
        {"M", simbolo::mundial},
        {"N", simbolo::selecoes},
        {"X", simbolo::descanso},
        {"C/0", simbolo::copa_ou_amistoso},
        {"C?", simbolo::copa_se_grande},
        {"N/0", simbolo::selecoes_ou_amistoso},
    };
    for (const nome_& n : nomes)
        if (t == n.texto) return n.s;
    throw "símbolo desconhecido na sequência";
}

// Steps are commas plus one, so the text may carry no trailing comma: the empty last item would
// have no space and throw "passo sem dia da semana".
constexpr std::size_t conta_passos(std::string_view texto) {
    return static_cast<std::size_t>(std::count(texto.begin(), texto.end(), ',')) + 1;
}

// Only spaces and newlines at the two ends go; the space between weekday and symbol stays for
// le_sequencia to split on.
constexpr std::string_view apara(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\n'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\n'))
        t.remove_suffix(1);
    return t;
}

// Reads "ter 0, qui 0, dom E, ..." at compile time; a bad token stops the build.
template <std::size_t N> constexpr std::array<passo_, N> le_sequencia(std::string_view texto) {
    std::array<passo_, N> passos{};
    for (std::size_t i = 0; i < N; ++i) {
        const std::size_t virgula = texto.find(',');
        const std::string_view item = apara(texto.substr(0, virgula));
        // After the last item no comma is found and the rest becomes empty, so the text ends
        // exactly at step N.
        texto = virgula == std::string_view::npos ? std::string_view{} : texto.substr(virgula + 1);
        const std::size_t espaco = item.find(' ');
        if (espaco == std::string_view::npos) throw "passo sem dia da semana";
        passos[i] = passo_{le_dia_semana(item.substr(0, espaco)), le_simbolo(apara(item.substr(espaco + 1)))};
    }
    return passos;
}

// Season of divisions of 20 clubs.
constexpr std::string_view texto_20 =
    // pre-season friendly days
    "ter 0, qui 0, dom 0,"
    // state championships
    "dom E, qua E, dom E, qua E, dom E, ter E, qui E, dom E, qua E, dom E, ter E, qui E, dom E, qua E, dom E,"
    "ter E,"
    "qui T1, dom E, qua T1, dom E, qua T1, dom E, qua T1, dom E,"
    // league starts; the big cup takes two extra legs
    "qua L, dom L, qua T1, dom L, qua C/0,"
    "dom L, qua T1, qui C?,"
    "dom L, qua C, dom L, qua T1, dom L, qua C, qui 0, dom L, qua T1, dom L, qua C, dom L, qua T1, qui T2,"
    "dom L, qua T1, qui T2, dom L, qua C, dom L, qua T1, qui T2, dom L, qua C, dom L, qua T1, qui T2, dom L,"
    "qua C,"
    // national-team break
    "qui X, dom N, qua N, dom N, qua N, dom N, qua N, dom N/0,"
    // second half of the year, Recopa and Mundial at the end
    "dom L, qua T1, qui T2, dom L, qua C, dom L, qua T1, qui T2, dom L, qua C, dom L, qua T2, qui 0, dom L,"
    "qua C, dom L, qua T2, qui 0, dom L, qua C, dom L, qua T2, qui 0, dom L, qua T2, qui 0, dom L, ter R,"
    "qui L, dom L, qua T2, qui 0, dom L, qua T2, dom L, qua L, qui T2, dom L, ter R, qui L, dom L, qua L,"
    "qui T2, dom L, dom L, ter 0, qua M, qui M, dom M";

// Season of divisions of 10 clubs.
constexpr std::string_view texto_10 =
    "qua 0, dom 0, qua 0,"
    "dom E, qua E, dom E, qua E, dom E, qua E, dom E, qua T1, dom E, qua T1, dom E, qua T1, dom E, qua T1,"
    "dom E, qua E, dom E, qua E, dom E, qua T1, dom E, qua E, dom E, qua E, dom E,"
    "qua 0, dom 0, qua T1, dom 0, qua C, dom L, qua T1, dom L, qua C, dom 0, qua T1, dom L, qua C, dom 0,"
    "qua T1, qui T2, dom 0, qua T1, qui T2, dom L, qua C, dom 0, qua T1, qui T2, dom 0, qua C, dom L, qua T1,"
    "qui T2, dom 0, qua C,"
    "qui X, dom N, qua N, dom N, qua N, dom N, qua N, dom N/0,"
    "dom 0, qua T1, qui T2, dom L, qua C, dom 0, qua T1, qui T2, dom 0, qua C, dom L, qua T2, qui 0, dom L,"
    "qua C, dom 0, qua T2, qui 0, dom L, qua C, dom 0, qua T2, qui 0, dom L, qua T2, qui 0, dom L, qua L,"
    "dom L, qua T2, qui 0, dom L, qua T2, dom L, qui T2, dom 0, qua R, dom L, qui T2, dom L, qua R, dom L,"
    "qua M, qui M, dom M";

// The array length comes from conta_passos of the same text, so count and parse agree; both run at
// compile time.
constexpr auto sequencia_20 = le_sequencia<conta_passos(texto_20)>(texto_20);
constexpr auto sequencia_10 = le_sequencia<conta_passos(texto_10)>(texto_10);

// Steps of each sequence, the either-or ones counted once.
static_assert(sequencia_20.size() == 121);
static_assert(sequencia_10.size() == 112);

// The kind each symbol stands for this season; a competition switched off gives tipo_desligado.
struct tipos_temporada_ {
    // Each holds either its tipo_* kind or tipo_desligado; selecoes also names which tournament,
    // if any, the year has.
    int32_t copa, estadual, continental1, mundial, continental2, recopa, selecoes;
};

tipos_temporada_ tipos_da_temporada(const estado_jogo_& e) {
    const int32_t t = e.temporada;
    tipos_temporada_ k{};
    k.copa = e.jogar_copa ? tipo_copa : tipo_desligado;
    k.estadual = e.jogar_estaduais ? tipo_estadual : tipo_desligado;
    // Continental 1 plays from season 2, and in season 1 too when continental_1a_temporada is set;
    // the Mundial follows it.
    const bool t1 = e.jogar_continental1 && (t >= 2 || (t == 1 && e.continental_1a_temporada));
    k.continental1 = t1 ? tipo_continental1 : tipo_desligado;
    k.mundial = t1 ? tipo_mundial : tipo_desligado;
    // Continental 2 waits for season 2, and the Recopa for season 3 with both continental
    // competitions playing.
    const bool t2 = e.jogar_continental2 && t >= 2;
    k.continental2 = t2 ? tipo_continental2 : tipo_desligado;
    k.recopa =
        t >= 3 && e.jogar_continental1 && e.jogar_continental2 && t1 && t2 ? tipo_recopa : tipo_desligado;
    // Each year test uses its own remainder, so at most one tournament can match; the else chain
    // only adds the switches.
    if (e.jogar_copa_mundo && ano_copa_mundo(t))
        k.selecoes = tipo_copa_mundo;
    else if (e.jogar_copa_america && ano_copa_america(t))
        k.selecoes = tipo_copa_america;
    else if (e.jogar_eurocopa && ano_eurocopa(t))
        k.selecoes = tipo_eurocopa;
    else
        k.selecoes = tipo_desligado;
    return k;
}

// (2014 + temporada) mod 4, kept in 0..3 for any season number.
int32_t resto_ano(int32_t temporada) {
    // The sum is taken in 64 bits so an extreme temporada cannot overflow.
    const int64_t ano = int64_t{ano_base_temporada} + temporada;
    // The double remainder keeps negative years in range: a year of -3 gives -3 % 4 = -3, plus 4
    // is 1, so 1.
    return static_cast<int32_t>(((ano % 4) + 4) % 4);
}

} // namespace

// Remainder 2 marks a Copa do Mundo year, 3 a Copa América year and 0 a Eurocopa year; remainder 1
// has none.
bool ano_copa_mundo(int32_t temporada) {
    return resto_ano(temporada) == 2;
}
bool ano_copa_america(int32_t temporada) {
    return resto_ano(temporada) == 3;
}
bool ano_eurocopa(int32_t temporada) {
    return resto_ano(temporada) == 0;
}

bool copa_grande(int32_t modo_divisoes, const std::vector<pais_>& paises) {
    // Only mode 2, divisions of 20, can have the big cup, and only with a Brazilian entry whose
    // tamanho_copa is above 80.
    if (modo_divisoes != 2) return false;
    return std::any_of(paises.begin(), paises.end(),
                       [](const pais_& p) { return p.pais == pais_brasil && p.tamanho_copa > 80; });
}

int32_t marca_dia(calendario_& cal, int32_t dia_semana_pedido, int32_t tipo) {
    if (dia_semana_pedido < domingo || dia_semana_pedido > sabado) return -1;
    // Start on the last slot taken (switched-off slots count), never before 5 January.
    int32_t inicio = 5;
    // Because the scan starts from the latest taken slot, steps land in sequence order and never
    // fill a gap left earlier. A switched-off step keeps its slot, so later dates do not shift.
    for (int32_t i = dias_calendario; i >= 5; --i)
        if (cal.dias[i].tipo >= 0 || cal.dias[i].tipo == tipo_desligado) {
            inicio = i;
            break;
        }
    // Example: slot 40 is taken on a qua and the next step is qua. Slot 40 is not free, so the
    // step lands on 47. If no free slot of that weekday is left before the end, the result is -1.
    for (int32_t i = inicio; i <= dias_calendario; ++i)
        if (cal.dias[i].tipo == tipo_livre && dia_semana(cal.dias[i].data) == dia_semana_pedido) {
            cal.dias[i].tipo = tipo;
            return i;
        }
    return -1;
}

void constroi_calendario(calendario_& cal, const estado_jogo_& estado, bool grande) {
    const int64_t ano = int64_t{ano_base_temporada} + estado.temporada;
    // A year outside 1900..9999 dates every slot from 0 instead of calling data_de.
    const double primeiro = ano >= 1900 && ano <= 9999 ? data_de(static_cast<int32_t>(ano), 1, 1) : 0.0;
    cal.dias[0] = dia_{};
    for (int32_t i = 1; i <= dias_calendario; ++i)
        cal.dias[i] = dia_{i, primeiro + (i - 1), tipo_livre};

    const passo_* sequencia = nullptr;
    std::size_t passos = 0;
    if (estado.modo_divisoes == 2) {
        sequencia = sequencia_20.data();
        passos = sequencia_20.size();
    } else if (estado.modo_divisoes == 4) {
        sequencia = sequencia_10.data();
        passos = sequencia_10.size();
    } else {
        // Any other mode keeps an all-free calendar, so proximo_dia_jogo finds nothing and jumps
        // to the last slot.
        return;
    }

    const tipos_temporada_ k = tipos_da_temporada(estado);
    for (std::size_t i = 0; i < passos; ++i) {
        const passo_ p = sequencia[i];
        // The switch names every symbol, so tipo is always replaced or the step skipped; a
        // switched-off competition yields tipo_desligado and still takes its slot.
        int32_t tipo = tipo_livre;
        switch (p.s) {
        case simbolo::amistoso:
            tipo = tipo_amistoso;
            break;
        case simbolo::liga:
            tipo = tipo_liga;
            break;
        case simbolo::copa:
            tipo = k.copa;
            break;
        case simbolo::estadual:
            tipo = k.estadual;
            break;
        case simbolo::continental1:
            tipo = k.continental1;
            break;
        case simbolo::continental2:
            tipo = k.continental2;
            break;
        case simbolo::recopa:
            tipo = k.recopa;
            break;
        case simbolo::mundial:
            tipo = k.mundial;
            break;
        case simbolo::selecoes:
            tipo = k.selecoes;
            break;
        case simbolo::descanso:
            // continue skips marca_dia, so X takes no slot in a year without a tournament and C?
            // takes none when the cup is small, which moves the later steps earlier.
            if (k.selecoes <= 0) continue;
            tipo = tipo_descanso;
            break;
        case simbolo::copa_ou_amistoso:
            tipo = grande ? k.copa : tipo_amistoso;
            break;
        case simbolo::copa_se_grande:
            if (!grande) continue;
            tipo = k.copa;
            break;
        case simbolo::selecoes_ou_amistoso:
            tipo = k.selecoes == tipo_copa_mundo ? k.selecoes : tipo_amistoso;
            break;
        }
        // The slot returned is not used; a step without a free slot of its weekday is dropped.
        marca_dia(cal, p.dia_semana, tipo);
    }
}

int32_t proximo_dia_jogo(const calendario_& cal, estado_jogo_& estado,
                         const amistoso_marcado_fn& amistoso_marcado) {
    const int32_t atual = estado.dia_atual;
    for (int32_t i = std::max(atual, 0) + 1; i <= dias_calendario; ++i) {
        const dia_& d = cal.dias[i];
        // Any kind above zero stops. A friendly slot stops only when the callback reports an open
        // booking on its date, and an empty callback stops on none.
        if (d.tipo > 0 || (d.tipo == tipo_amistoso && amistoso_marcado && amistoso_marcado(d.data))) {
            estado.dia_atual = i;
            return i;
        }
    }
    // Nothing left to play: the season ends on the last slot.
    if (atual < dias_calendario) estado.dia_atual = dias_calendario;
    return estado.dia_atual;
}

int32_t primeiro_dia_liga(const calendario_& cal) {
    // Returns -1 when no slot holds the league, as in a calendar left all free.
    for (int32_t i = 1; i <= dias_calendario; ++i)
        if (cal.dias[i].tipo == tipo_liga) return i;
    return -1;
}

std::vector<double> datas_do_tipo(const calendario_& cal, int32_t tipo) {
    std::vector<double> datas;
    // Dates come in slot order. A switched-off competition has tipo_desligado, so a search by its
    // own kind finds none of its slots.
    for (int32_t i = 1; i <= dias_calendario; ++i)
        if (cal.dias[i].tipo == tipo) datas.push_back(cal.dias[i].data);
    return datas;
}

bool copa_grande(const Mundo& m) {
    return copa_grande(m.estado.modo_divisoes, m.paises);
}

void constroi_calendario(Mundo& m) {
    constroi_calendario(m.calendario, m.estado, copa_grande(m));
}

int32_t proximo_dia_jogo(Mundo& m) {
    // The callback applies the same open-booking test as the friendlies: not done and both clubs
    // set, on that exact date.
    return proximo_dia_jogo(m.calendario, m.estado, [&m](double data) {
        for (const amistoso_& a : m.amistosos)
            if (!a.feito && a.mandante >= 0 && a.visitante >= 0 && a.data == data) return true;
        return false;
    });
}

int32_t primeiro_dia_liga(const Mundo& m) {
    return primeiro_dia_liga(m.calendario);
}

std::vector<double> datas_do_tipo(const Mundo& m, int32_t tipo) {
    return datas_do_tipo(m.calendario, tipo);
}
