/*
 * Converts between the double day count and Gregorian year, month and day, and names and formats
 * weekdays and dates. Every conversion passes through an integer count from 01/01/1970, offset by
 * dia_zero: data_de builds it from a normalized month, while decompoe_data, dia_semana and
 * data_curta first floor and clamp the double with dia_inteiro.
 */
#include "world/data.h"

#include <array>
#include <cmath>
#include <cstdio>

namespace {

// Day 0 of the day count, 30/12/1899, counted from 01/01/1970.
constexpr std::int64_t dia_zero = -25569;

// Days from 01/01/1970 of a proleptic Gregorian date (H. Hinnant's algorithm).
constexpr std::int64_t dias_de_civil(std::int64_t a, std::int64_t m, std::int64_t d) {
    // Counting years from March puts the leap day at the end of the year, so January and February
    // of year a belong to year a - 1.
    a -= m <= 2;
    // Floor division into 400-year eras of 146097 days, correct for negative years too.
    const std::int64_t era = (a >= 0 ? a : a - 399) / 400;
    const std::int64_t ano_era = a - era * 400;
    const std::int64_t dia_ano = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t dia_era = ano_era * 365 + ano_era / 4 - ano_era / 100 + dia_ano;
    return era * 146097 + dia_era - 719468;
}

constexpr data_civil civil_de_dias(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dia_era = z - era * 146097;
    const std::int64_t ano_era = (dia_era - dia_era / 1460 + dia_era / 36524 - dia_era / 146096) / 365;
    const std::int64_t dia_ano = dia_era - (365 * ano_era + ano_era / 4 - ano_era / 100);
    const std::int64_t mp = (5 * dia_ano + 2) / 153;
    const std::int64_t d = dia_ano - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t a = ano_era + era * 400 + (m <= 2);
    return {static_cast<std::int32_t>(a), static_cast<std::int32_t>(m), static_cast<std::int32_t>(d)};
}

// Worked: 1899-12-30 gives era 4, ano_era 299, dia_ano 304, dia_era 109511, and 4 × 146097 +
// 109511 − 719468 = −25569.
static_assert(dias_de_civil(1899, 12, 30) == dia_zero);

constexpr std::int64_t primeiro_dia = dias_de_civil(1, 1, 1) - dia_zero;
constexpr std::int64_t ultimo_dia = dias_de_civil(9999, 12, 31) - dia_zero;

constexpr std::array<std::string_view, 7> dias = {"domingo", "segunda", "terça", "quarta",
                                                  "quinta",  "sexta",   "sábado"};
constexpr std::array<std::string_view, 7> dias_curtos = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};

// Floors so that a fraction before day 0 belongs to the previous day (−0.5 gives −1, 29/12/1899),
// then clamps to the years 1..9999.
std::int64_t dia_inteiro(double d) {
    if (std::isnan(d)) return 0;
    const double f = std::floor(d);
    if (f < static_cast<double>(primeiro_dia)) return primeiro_dia;
    if (f > static_cast<double>(ultimo_dia)) return ultimo_dia;
    return static_cast<std::int64_t>(f);
}

} // namespace

bool ano_bissexto(std::int32_t ano) {
    return (ano % 4 == 0 && ano % 100 != 0) || ano % 400 == 0;
}

std::int32_t dias_no_mes(std::int32_t ano, std::int32_t mes) {
    static constexpr std::int32_t dias_mes[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (mes < 1 || mes > 12) return 0;
    return mes == 2 && ano_bissexto(ano) ? 29 : dias_mes[mes - 1];
}

double data_de(std::int32_t ano, std::int32_t mes, std::int32_t dia) {
    std::int64_t a = ano;
    std::int64_t m = static_cast<std::int64_t>(mes) - 1;
    // Folds any month into 0..11 with floor division: mes 0 gives m −1, the year minus 1 and m 11,
    // December; the day is then added as an offset from the 1st.
    a += (m >= 0 ? m : m - 11) / 12;
    m = ((m % 12) + 12) % 12;
    return static_cast<double>(dias_de_civil(a, m + 1, 1) + (static_cast<std::int64_t>(dia) - 1) - dia_zero);
}

data_civil decompoe_data(double d) {
    return civil_de_dias(dia_inteiro(d) + dia_zero);
}

// The double modulo keeps negative counts in 0..6: day −1 gives 6, a Friday.
std::int32_t dia_semana(double d) {
    // Day 0 was a Saturday (7); day 1 a Sunday (1).
    const std::int64_t r = ((dia_inteiro(d) % 7) + 7) % 7;
    return r == 0 ? 7 : static_cast<std::int32_t>(r);
}

std::string_view nome_dia_semana(std::int32_t dia) {
    return dia >= 1 && dia <= 7 ? dias[static_cast<std::size_t>(dia - 1)] : std::string_view{};
}

std::string_view nome_dia_semana_curto(std::int32_t dia) {
    return dia >= 1 && dia <= 7 ? dias_curtos[static_cast<std::size_t>(dia - 1)] : std::string_view{};
}

std::string data_curta(double d) {
    const data_civil c = decompoe_data(d);
    // The year is clamped to 1..9999, so at most ten characters and the terminator are written.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", static_cast<int>(c.dia), static_cast<int>(c.mes),
                  static_cast<int>(c.ano));
    return buf;
}
