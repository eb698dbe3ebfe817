#pragma once
// The pictures every screen shares: the background tile, the pitch pictures of the match and award
// screens, the event icons of the match screens, the default shirt and the crest of a national team
// without one.
#include <QImage>
#include <filesystem>
#include <string>
#include <vector>

// The tile drawn repeatedly behind most screens ("img/f01.jpg").
QImage desenha_fundo();
// A pitch seen from above, goals at the top and bottom.
QImage desenha_campo(int largura, int altura);

struct icone {
    std::string nome; // file name without ".png"
    QImage imagem;
};
// i_gol, i_golv, i_ca, i_cv, i_cacv, i_ct, i_sub.
std::vector<icone> desenha_icones();
// An empty grey shield, for a national team without its own emblem.
QImage desenha_escudo_vazio();

// Writes every shared picture under `saida` (img/ and teams/escudos/); false on a write failure.
bool grava_imagens_gerais(const std::filesystem::path& saida);
