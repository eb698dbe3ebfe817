#pragma once
// Crests and shirts drawn from a club's colours with QPainter. Each picture's look (shield shape,
// field pattern, shirt pattern) is drawn from the stream the caller passes, so it is the same for the
// same seed.
#include <QImage>

#include "modelo.h"
#include "sorteio.h"

inline constexpr int tamanho_escudo = 96;
inline constexpr int tamanho_camisa = 64;

// A club crest: shield, patterned field, initials, sometimes stars or a ball.
QImage desenha_escudo(const aparencia& a, int estrelas, sorteio& s);
// A national team's emblem: a shield in the team's colours with a star and its three letters.
QImage desenha_emblema(const aparencia& a, sorteio& s);

// Shirt patterns.
enum class padrao_camisa { lisa, listras, aros, faixa, metades, mangas, frisos, centro, num_padroes };
padrao_camisa sorteia_padrao(sorteio& s);
// A shirt of body colour `corpo` with details in `detalhe`.
QImage desenha_camisa(std::uint32_t corpo, std::uint32_t detalhe, padrao_camisa padrao);
