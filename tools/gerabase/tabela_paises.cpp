/*
 * Holds the fixed country table the generator reads, grouped by continent, and answers lookups on
 * it. The rows whose club type is nenhum are exactly those with club strength 0. A second-language
 * share is nonzero only where the second language differs from the first, and every row has a
 * national-team level between 4 and 25. The table is a constexpr array in an unnamed namespace, so
 * the span and pointers handed out stay valid for the whole program and cannot change. Club counts
 * come from a row's fields alone, so they are known before any draw.
 */
#include "tabela_paises.h"

#include <algorithm>
#include <array>

#include "brasil.h"

namespace {

using enum idioma;
// One-letter aliases keep each row short: the clubs column reads L for a full league, C for the
// quota of clubs and N for none, and clubes_do_pais turns each of them into a count.
constexpr auto L = tipo_clubes::liga;
constexpr auto C = tipo_clubes::cota;
constexpr auto N = tipo_clubes::nenhum;

// id, language, second language, share, club strength, clubs, national level, colours.
constexpr std::array tabela{
    // South America
    pais_base{29, brasileiro, brasileiro, 0, 9, L, 25, 0xFFDC00, 0x009B3A},
    pais_base{11, espanhol, italiano, 5, 8, L, 24, 0x75AADB, 0xFFFFFF},
    pais_base{195, espanhol, espanhol, 0, 6, L, 21, 0x5CBFEB, 0x101010},
    pais_base{150, espanhol, espanhol, 0, 5, L, 17, 0xD52B1E, 0xFFFFFF},
    pais_base{46, espanhol, espanhol, 0, 6, L, 20, 0xFCD116, 0x003893},
    pais_base{42, espanhol, espanhol, 0, 6, L, 19, 0xD52B1E, 0xFFFFFF},
    pais_base{60, espanhol, espanhol, 0, 5, L, 18, 0xFFDD00, 0x034EA2},
    pais_base{26, espanhol, espanhol, 0, 4, L, 13, 0x007934, 0xFFFFFF},
    pais_base{151, espanhol, espanhol, 0, 5, L, 17, 0xFFFFFF, 0xD91023},
    pais_base{198, espanhol, espanhol, 0, 4, L, 14, 0x7B1E2E, 0xFFFFFF},
    // North and Central America
    pais_base{131, espanhol, espanhol, 0, 6, L, 20, 0x006847, 0xFFFFFF},
    pais_base{51, espanhol, espanhol, 0, 4, C, 16, 0xCE1126, 0xFFFFFF},
    pais_base{38, ingles, frances, 25, 3, C, 13, 0xE31B23, 0xFFFFFF},
    pais_base{68, ingles, espanhol, 15, 4, C, 17, 0xFFFFFF, 0x0A3161},
    pais_base{86, espanhol, espanhol, 0, 0, N, 13, 0xFFFFFF, 0x0073CF},
    pais_base{147, espanhol, espanhol, 0, 0, N, 12, 0xDA121A, 0xFFFFFF},
    pais_base{106, ingles, ingles, 0, 0, N, 12, 0xFED100, 0x009B3A},
    pais_base{79, espanhol, espanhol, 0, 0, N, 9, 0xFFFFFF, 0x4997D0},
    pais_base{58, espanhol, espanhol, 0, 0, N, 9, 0x0F47AF, 0xFFFFFF},
    pais_base{189, ingles, ingles, 0, 0, N, 10, 0xCE1126, 0x101010},
    // Europe
    pais_base{104, italiano, italiano, 0, 9, L, 23, 0x0066CC, 0xFFFFFF},
    pais_base{65, espanhol, espanhol, 0, 10, L, 24, 0xC60B1E, 0xFFC400},
    pais_base{3, alemao, alemao, 0, 10, L, 24, 0xFFFFFF, 0x101010},
    pais_base{72, frances, frances, 0, 8, L, 23, 0x002395, 0xFFFFFF},
    pais_base{97, ingles, ingles, 0, 10, L, 23, 0xFFFFFF, 0x1D2C5E},
    pais_base{154, portugues, portugues, 0, 7, L, 22, 0xC8102E, 0x046A38},
    pais_base{162, russo, russo, 0, 6, L, 18, 0xD52B1E, 0xFFFFFF},
    pais_base{192, turco, turco, 0, 6, L, 18, 0xE30A17, 0xFFFFFF},
    pais_base{78, grego, grego, 0, 5, L, 17, 0x0D5EAF, 0xFFFFFF},
    pais_base{62, ingles, ingles, 0, 5, L, 17, 0x1C2A5A, 0xFFFFFF},
    pais_base{193, russo, russo, 0, 5, L, 18, 0xFFD700, 0x0057B7},
    pais_base{85, holandes, holandes, 0, 8, L, 22, 0xFF6600, 0x101010},
    pais_base{179, nordico, nordico, 0, 5, L, 17, 0xFECC02, 0x006AA7},
    pais_base{180, alemao, frances, 30, 6, L, 19, 0xD52B1E, 0xFFFFFF},
    pais_base{159, eslavo_oeste, eslavo_oeste, 0, 5, C, 18, 0xD7141A, 0xFFFFFF},
    pais_base{21, holandes, frances, 45, 6, C, 20, 0xE30613, 0xFDDA24},
    pais_base{160, romeno, romeno, 0, 4, C, 16, 0xFCD116, 0x002B7F},
    pais_base{171, eslavo_sul, eslavo_sul, 0, 5, C, 18, 0xC6363C, 0xFFFFFF},
    pais_base{15, alemao, alemao, 0, 4, C, 16, 0xED2939, 0xFFFFFF},
    pais_base{52, eslavo_sul, eslavo_sul, 0, 6, C, 20, 0xFFFFFF, 0xE2231A},
    pais_base{31, eslavo_sul, eslavo_sul, 0, 3, C, 13, 0xFFFFFF, 0x00966E},
    pais_base{88, hungaro, hungaro, 0, 3, C, 14, 0xCE2939, 0xFFFFFF},
    pais_base{76, georgiano, georgiano, 0, 3, C, 12, 0xFFFFFF, 0xE8112D},
    pais_base{142, nordico, nordico, 0, 4, C, 15, 0xBA0C2F, 0xFFFFFF},
    pais_base{27, eslavo_sul, eslavo_sul, 0, 4, C, 15, 0x002395, 0xFECB00},
    pais_base{152, eslavo_oeste, eslavo_oeste, 0, 5, C, 18, 0xFFFFFF, 0xDC143C},
    pais_base{54, nordico, nordico, 0, 5, C, 18, 0xC60C30, 0xFFFFFF},
    pais_base{44, grego, grego, 0, 2, C, 10, 0x0047AB, 0xFFFFFF},
    pais_base{25, russo, russo, 0, 3, C, 12, 0xC8313E, 0xFFFFFF},
    pais_base{64, eslavo_sul, eslavo_sul, 0, 3, C, 15, 0xFFFFFF, 0x005DA4},
    pais_base{63, eslavo_oeste, eslavo_oeste, 0, 0, N, 16, 0xFFFFFF, 0x0B4EA2},
    pais_base{100, ingles, ingles, 0, 0, N, 16, 0x169B62, 0xFFFFFF},
    pais_base{145, ingles, ingles, 0, 0, N, 16, 0xC8102E, 0xFFFFFF},
    pais_base{101, ingles, ingles, 0, 0, N, 13, 0x00843D, 0xFFFFFF},
    pais_base{102, nordico, nordico, 0, 0, N, 15, 0x02529C, 0xFFFFFF},
    pais_base{70, nordico, nordico, 0, 0, N, 13, 0xFFFFFF, 0x002F6C},
    pais_base{105, eslavo_sul, eslavo_sul, 0, 0, N, 13, 0xC40308, 0xD4AF37},
    pais_base{122, eslavo_sul, eslavo_sul, 0, 0, N, 12, 0xD20000, 0xFFE600},
    // Africa
    pais_base{57, arabe, arabe, 0, 4, C, 15, 0xCE1126, 0xFFFFFF},
    pais_base{129, arabe, frances, 10, 4, C, 17, 0xC1272D, 0x006233},
    pais_base{1, africano, ingles, 15, 3, C, 13, 0xFFB612, 0x007A4D},
    pais_base{190, arabe, frances, 10, 3, C, 14, 0xE70013, 0xFFFFFF},
    pais_base{141, africano, africano, 0, 5, C, 17, 0x008751, 0xFFFFFF},
    pais_base{157, africano_frances, africano_frances, 0, 3, C, 13, 0x007FFF, 0xF7D618},
    pais_base{47, africano_frances, africano_frances, 0, 2, C, 11, 0x009543, 0xFBDE4A},
    pais_base{50, africano_frances, africano_frances, 0, 5, C, 18, 0xF77F00, 0xFFFFFF},
    pais_base{75, africano, africano, 0, 4, C, 17, 0xFFFFFF, 0x101010},
    pais_base{10, arabe, frances, 10, 4, C, 17, 0xFFFFFF, 0x006233},
    pais_base{127, africano_frances, africano_frances, 0, 3, C, 14, 0x14B53A, 0xFCD116},
    pais_base{36, africano_frances, africano, 20, 4, C, 16, 0x007A5E, 0xFCD116},
    pais_base{5, portugues, africano, 30, 3, C, 12, 0xCC092F, 0x101010},
    pais_base{178, arabe, arabe, 0, 2, C, 10, 0xFFFFFF, 0xD21034},
    pais_base{67, africano, africano, 0, 2, C, 10, 0x078930, 0xFCDD09},
    pais_base{201, africano, africano, 0, 2, C, 11, 0xFFD200, 0x006400},
    pais_base{200, africano, africano, 0, 3, C, 12, 0x198A00, 0xFFFFFF},
    pais_base{81, africano_frances, africano_frances, 0, 2, C, 12, 0xCE1126, 0xFCD116},
    pais_base{169, africano_frances, africano_frances, 0, 0, N, 17, 0xFFFFFF, 0x00853F},
    pais_base{35, portugues, portugues, 0, 0, N, 12, 0x003893, 0xFFFFFF},
    pais_base{32, africano_frances, africano_frances, 0, 0, N, 13, 0xEF2B2D, 0x009E49},
    pais_base{73, africano_frances, africano_frances, 0, 0, N, 12, 0xFCD116, 0x3A75C4},
    pais_base{109, africano, africano, 0, 0, N, 10, 0xBB0000, 0xFFFFFF},
    pais_base{194, africano, africano, 0, 0, N, 10, 0xFCDC04, 0x101010},
    pais_base{133, portugues, africano, 40, 0, N, 9, 0xD21034, 0x101010},
    // Asia
    pais_base{107, japones, japones, 0, 5, L, 17, 0x1C2C8C, 0xFFFFFF},
    pais_base{43, chines, chines, 0, 3, L, 12, 0xDE2910, 0xFFDE00},
    pais_base{9, arabe, arabe, 0, 4, C, 15, 0xFFFFFF, 0x006C35},
    pais_base{49, coreano, coreano, 0, 5, C, 17, 0xCD2E3A, 0xFFFFFF},
    pais_base{59, arabe, arabe, 0, 3, C, 12, 0xFFFFFF, 0x00732F},
    pais_base{39, arabe, arabe, 0, 3, C, 14, 0x8D1B3D, 0xFFFFFF},
    pais_base{98, persa, persa, 0, 4, C, 17, 0xFFFFFF, 0xDA0000},
    pais_base{196, asia_central, russo, 10, 3, C, 13, 0xFFFFFF, 0x1EB53A},
    pais_base{14, ingles, ingles, 0, 4, C, 16, 0xFFCD00, 0x00843D},
    pais_base{183, sudeste_asiatico, sudeste_asiatico, 0, 2, C, 11, 0x2D2A4A, 0xFFFFFF},
    pais_base{95, indiano, indiano, 0, 2, C, 8, 0x1F4E9E, 0xFFFFFF},
    pais_base{99, arabe, arabe, 0, 0, N, 11, 0x007A3D, 0xFFFFFF},
    pais_base{108, arabe, arabe, 0, 0, N, 10, 0xFFFFFF, 0xCE1126},
    pais_base{144, arabe, arabe, 0, 0, N, 9, 0xDB161B, 0xFFFFFF},
    // Oceania
    pais_base{143, ingles, oceania, 10, 2, C, 10, 0xFFFFFF, 0x101010},
    pais_base{148, oceania, ingles, 20, 1, C, 5, 0xCE1126, 0xFCD116},
    pais_base{69, oceania, ingles, 20, 0, N, 5, 0xFFFFFF, 0x68BFE5},
    pais_base{184, frances, oceania, 40, 0, N, 4, 0xFFFFFF, 0xCE1126},
};

} // namespace

// Exposes the whole table in its written order, continent by continent, as a read-only view over
// static storage, so callers may keep the span for the program's lifetime.
std::span<const pais_base> paises_base() {
    // The std::array converts implicitly to a span of const elements, so no row is copied here.
    return tabela;
}

// A linear scan over the 101 rows. Should an id appear twice, the first row wins, and an id absent
// from the table gives nullptr, which callers must check before dereferencing.
const pais_base* pais_base_de(int id) {
    // Only ids are compared; the continent a row sits under plays no part in the lookup.
    for (const auto& p : tabela)
        if (p.id == id) return &p;
    // Returning nullptr rather than a default row lets a caller tell an unknown id from a known
    // country that simply has no clubs.
    return nullptr;
}

int clubes_do_pais(const pais_base& p) {
    // The count depends only on fields fixed at compile time, never on the seed, so the same
    // country always gets the same number of clubs and their ids can be laid out in advance.
    switch (p.clubes) {
    case tipo_clubes::liga:
        // Only the row with id 29, the one whose names use the brasileiro language, takes its
        // count from total_clubes_brasil(); every other league row gets clubes_por_liga, which is
        // 88.
        return p.id == 29 ? total_clubes_brasil() : clubes_por_liga;
    case tipo_clubes::cota:
        // Quota rows get clubes_por_cota, which is 12, whatever their club strength: a strength of
        // 1 or of 10 changes nothing here.
        return clubes_por_cota;
    case tipo_clubes::nenhum:
        // nenhum breaks to the final return, as would any value outside the three enumerators,
        // since the switch has no default.
        break;
    }
    // Zero means the country gets no club ids; it keeps its national team, since every row carries
    // a national level.
    return 0;
}
