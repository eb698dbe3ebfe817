#pragma once
// The generated world before it is written: clubs with their squads and national teams. Texts are
// UTF-8; colours are 0xRRGGBB.
#include <cstdint>
#include <string>
#include <vector>

struct jogador_gerado {
    std::string nome;
    int pais = 0;
    int idade = 20;
    int posicao = 0;
    int lado = 0;
    int habilidade1 = 0;
    int habilidade2 = 0;
    int talento = 5;
    bool estrela = false;
    bool titular = false;
};

// How a club's pictures look; drawn from the club's own stream so that the pictures can be made apart
// from the rest of the data.
struct aparencia {
    std::uint32_t cor1 = 0xFFFFFF; // main colour
    std::uint32_t cor2 = 0x000000; // second colour
    std::uint32_t cor3 = 0x808080; // colour of the third shirt
    std::string siglas;            // up to three letters for the crest
};

struct clube_gerado {
    int pais = 0;
    int estado = 0; // 0..26 for Brazilian clubs, 0 elsewhere
    int id = 0;
    int nivel = 1;
    int reputacao = 0;
    int grupo_cor = 0;
    int ranking = 0;
    int capacidade = 1000;
    std::string nome;          // short name
    std::string nome_completo; // full name
    std::string cidade;
    std::string estadio;
    std::string arquivo; // file name without extension; also the picture name
    std::string tecnico;
    aparencia visual;
    std::uint32_t cor_texto = 0;               // text colour of the club's name on screens
    std::vector<jogador_gerado> profissionais; // slots 1..25
    std::vector<jogador_gerado> juniores;      // slots 26..40
};

struct selecao_gerada {
    int pais = 0;
    int nivel = 15;
    int reputacao = 0;
    std::string imagem;
    std::string tecnico;
    aparencia visual;
    std::uint32_t cor_texto = 0;
    std::vector<jogador_gerado> jogadores; // up to 28
};
