#pragma once
// How the live match screens write a match event: the event's text and its
// line in the program's HTML dialect, and the name of its icon in the game folder's img/.
#include <QString>
#include <cstdint>

struct Mundo;
struct evento_;

// "(player off) player on" for substitutions; the player's name otherwise, with " (contra)",
// " (de falta)", " (de penalti)" or " (perdeu penalti)" for own goals, free-kick goals and penalties.
QString texto_evento(const Mundo& m, const evento_& e);

// Colour of the event's line: "clwhite", "clyellow", "clred" or "#DFDF00".
QString cor_evento(const evento_& e);

// The event's line: FONT with its colour, size 11 and Arial around SHAD, bold when `negrito`, the text,
// a space and the minute with an apostrophe.
QString linha_evento(const Mundo& m, const evento_& e, bool negrito);

// The side an event belongs to, as the live rows and lists mark it: the club's name.
QString lado_evento(const Mundo& m, const evento_& e);

// The side's mark before an event on a row: the club's name and a colon, in a quieter colour.
QString marca_lado(const Mundo& m, const evento_& e);

// Every event of the day's match `jogo` so far, in log order, under the headings "1º tempo" and
// "2º tempo", each line with its icon (IMG src = the icon's name), its side's mark and its line.
QString lista_eventos_html(const Mundo& m, std::int32_t jogo);

// "i_gol", "i_golv", "i_ca", "i_cv", "i_cacv", "i_ct", "i_sub"; empty for an event without an icon.
QString icone_evento(const evento_& e);
