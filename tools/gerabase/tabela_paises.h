#pragma once
// What the generator knows about each country it writes something for: the language of its names, how
// strong its football is, whether it gets a league of clubs or only the clubs the continental cups need,
// and its national team's level and colours.
#include <cstdint>
#include <span>

#include "idiomas.h"

enum class tipo_clubes {
    nenhum, // no clubs
    liga,   // four divisions of 20 and a regional pool
    cota,   // the clubs of the foreign-club list only
};

struct pais_base {
    int id;
    idioma lingua;
    idioma lingua2;  // a second language of the country's names
    int pct_lingua2; // share of names in the second language
    int forca;       // 1..10, strength of its club football
    tipo_clubes clubes;
    int nivel_selecao;  // 1..25; 0 = no national team
    std::uint32_t cor1; // national team's main colour, 0xRRGGBB
    std::uint32_t cor2; // its second colour
};

std::span<const pais_base> paises_base();
// The entry of a country id, or nullptr.
const pais_base* pais_base_de(int id);

// Clubs written for a country (fixed, so that ids can be handed out before anything is drawn).
inline constexpr int clubes_por_liga = 88;
inline constexpr int clubes_por_cota = 12;
int clubes_do_pais(const pais_base& p);
