#pragma once
// The world's records. Each one is also a file format (saved games keep the arrays raw), so every
// layout is fixed to the byte and proven below.
#include <cstdint>

#include "world/layout.h"
#include "world/texto_curto.h"

// ---- enumerations stored in records and files; the numbers must never change ----

// Positions (`posicao`).
inline constexpr std::int32_t goleiro = 0;
inline constexpr std::int32_t lateral = 1;
inline constexpr std::int32_t zagueiro = 2;
inline constexpr std::int32_t meio_campo = 3;
inline constexpr std::int32_t atacante = 4;
inline constexpr std::int32_t num_posicoes = 5;

// Sides (`lado`).
inline constexpr std::int32_t lado_direito = 0;
inline constexpr std::int32_t lado_esquerdo = 1;

// Characteristics (`habilidade1`, `habilidade2`): 0..3 goalkeeper, 4..13 outfield.
inline constexpr std::int32_t hab_colocacao = 0;
inline constexpr std::int32_t hab_def_penalti = 1;
inline constexpr std::int32_t hab_reflexo = 2;
inline constexpr std::int32_t hab_saida_gol = 3;
inline constexpr std::int32_t hab_armacao = 4;
inline constexpr std::int32_t hab_cabeceio = 5;
inline constexpr std::int32_t hab_cruzamento = 6;
inline constexpr std::int32_t hab_desarme = 7;
inline constexpr std::int32_t hab_drible = 8;
inline constexpr std::int32_t hab_finalizacao = 9;
inline constexpr std::int32_t hab_marcacao = 10;
inline constexpr std::int32_t hab_passe = 11;
inline constexpr std::int32_t hab_resistencia = 12;
inline constexpr std::int32_t hab_velocidade = 13;
inline constexpr std::int32_t num_habilidades = 14;

inline constexpr std::int32_t num_funcoes = 4;
inline constexpr std::int32_t num_reputacoes = 6;

// Country ids: 0..201 real countries, 202 marks a user-built world.
inline constexpr std::int32_t num_paises = 203;
inline constexpr std::int32_t pais_brasil = 29;
inline constexpr std::int32_t pais_personalizado = 202;
inline constexpr std::int32_t num_estados = 27;

inline constexpr std::int32_t num_formacoes = 10;
inline constexpr std::int32_t num_estilos = 3;
inline constexpr std::int32_t num_sistemas_estaduais = 9;

// Competition kinds 0..10 index the per-kind counters of players; clubs keep tables for 0..9.
inline constexpr std::int32_t num_tipos_jogador = 11;
inline constexpr std::int32_t num_tipos_time = 10;

// Limits shared by several rules.
inline constexpr std::int32_t max_profissionais = 30;
inline constexpr std::int32_t max_juniores = 18;
inline constexpr std::int32_t max_emprestados = 3;
inline constexpr std::int32_t max_cedidos = 2;
inline constexpr std::int32_t max_humanos = 10;
inline constexpr std::int32_t max_divisoes = 4;
inline constexpr std::int32_t max_clubes_divisao = 20;
inline constexpr std::int32_t passos_partida = 190;

// Money inside player and club records: the amount times 10 000.
inline constexpr std::int64_t escala_dinheiro = 10000;

#pragma pack(push, 1)

// One footballer: professional, academy player or national-team player. Record 0 of the player array
// is a placeholder (all zero, `time` = -1).
struct jogador_ {
    texto_curto<20> nome;
    std::uint8_t estrela = 0;
    std::uint8_t reservado_22[2] = {};
    std::int32_t idade = 0;
    std::int32_t pais = 0;
    std::int32_t time = 0; // club index, -1 = none
    std::int32_t posicao = 0;
    std::int32_t forca = 0;
    std::int32_t lado = 0;
    std::int32_t talento = 0;
    std::uint8_t reservado_52[4] = {};
    std::int64_t salario = 0; // weekly, x10000
    std::int64_t passe = 0;   // market value, x10000
    std::int64_t preco_venda = 0;
    std::int32_t titular = 0; // 1 starter, 0 reserve, 2 bench on the match screen
    std::int32_t numero = 0;
    std::int32_t funcao = 0;
    std::int32_t habilidade1 = 0;
    std::int32_t habilidade2 = 0;
    std::uint8_t reservado_100[4] = {};
    double lesionado_ate = 0;
    double contrato_ate = 0;
    std::int32_t energia = 0;
    std::uint8_t jogou = 0;
    std::uint8_t avenda = 0;
    std::uint8_t reservado_126[2] = {};
    float evolucao = 0;
    std::uint8_t reservado_132[1] = {};
    std::uint8_t recem_transferido = 0;
    std::uint8_t escalado = 0;
    std::uint8_t reservado_135[1] = {};
    std::int32_t valor_partida = 0;
    std::int32_t amarelos[num_tipos_jogador] = {};
    std::int32_t suspensao[num_tipos_jogador] = {};
    std::int32_t moral = 0;
    std::int32_t jogos_sem_jogar = 0;
    std::uint8_t marca_elenco = 0; // flag of the squad screens
    std::uint8_t reservado_237[3] = {};
    std::int32_t contador_elenco = 0; // counter of the squad screens
    std::uint8_t marca_moral = 0;     // raises `moral` by one at the next contract renewal
    std::uint8_t marca_partida = 0;   // set by the match screen
    std::uint8_t reservado_246[2] = {};
    std::int32_t contagem_moral = 0; // when it reaches 1 `moral` rises by one
    std::int32_t aviso_contrato = 0;
    std::int32_t emprestimo = 0; // 0 none, 1 offered for loan, 2 on loan here
    std::int32_t gols_total = 0;
    std::int32_t cartoes_total = 0;
    std::int32_t jogos_total = 0;
    std::uint8_t marca_transferencia = 0; // mark of the computer transfer engine
    std::uint8_t reservado_273[3] = {};
    std::int32_t valor_transferencia = 0; // working value of the computer transfer engine
    std::int32_t gols_partida = 0;
    std::int32_t temporada_promovido = 0;
    std::uint8_t junior = 0;
    std::uint8_t reservado_289[3] = {};
    std::int32_t cpe = 0;
    std::int32_t desenvolvimento = 0;
    float ind = 0;
};

// One club in play; national teams in a tournament are further entries of the club array.
struct time_ {
    texto_curto<25> nome;
    texto_curto<30> imagem;
    std::uint8_t humano = 0;
    std::uint8_t reservado_58[2] = {};
    std::int32_t pais = 0;
    std::int32_t estado = 0; // state 0..26; for a national-team entry the index of its `selecao_`
    std::int32_t tecnico = 0;
    std::int64_t caixa = 0; // x10000
    std::int32_t cd = 0;
    std::int32_t ct = 0;
    std::int32_t reputacao = 0;
    std::int32_t lugar_grupo_selecao = 0; // place 1..4 within its national-team tournament group
    std::int32_t escalacao = 0;
    std::int32_t nelenco = 0;
    std::int32_t nposicao[num_posicoes] = {};
    std::int32_t divisao = 0;
    std::int32_t divisao_estadual = 0;
    std::int32_t grupo_continental1 = 0; // Libertadores / Liga dos Campeões, 0 = not taking part
    std::int32_t grupo_continental2 = 0;
    std::int32_t grupo_asiatica = 0;
    std::int32_t grupo_africana = 0;
    std::int32_t grupo_selecao = 0; // national-team tournament group 1..8
    std::int32_t nivel = 0;
    std::uint8_t reservado_156[4] = {};
    std::int32_t disponiveis = 0;
    std::int32_t capitao = 0;
    std::int32_t batedor = 0;
    std::int32_t cor1 = 0; // 0x00BBGGRR
    std::int32_t cor2 = 0;
    std::int32_t pontos[num_tipos_time] = {};
    std::int32_t disputados[num_tipos_time] = {};
    std::int32_t vitorias[num_tipos_time] = {};
    std::int32_t derrotas[num_tipos_time] = {};
    std::int32_t gols_pro[num_tipos_time] = {};
    std::int32_t gols_contra[num_tipos_time] = {};
    std::int32_t colocacao[num_tipos_time] = {};
    std::int32_t ultimo_resultado = 0; // 1 won, 2 lost, 0 drawn
    texto_curto<30> estadio;
    std::uint8_t reservado_495[5] = {};
    std::int32_t precos[4] = {};
    std::int32_t lugares[4] = {};
    std::uint8_t na_copa_nacional = 0;
    std::uint8_t na_copa = 0;
    std::uint8_t no_estadual = 0;
    std::uint8_t no_continental1 = 0;
    std::uint8_t no_continental2 = 0;
    std::uint8_t reservado_537[2] = {};
    std::uint8_t no_mundial = 0;
    std::uint8_t reservado_540[4] = {};
    std::int32_t estilo_jogo = 0; // 0 balanced, 1 all-out attack, 2 counter-attack
    std::int32_t marcacao = 0;    // 0 light, 1 heavy, 2 very heavy
    std::int32_t foco_ataque = 0; // 0 through the middle, 1 down the flanks
    std::int32_t moral_time = 0;
    std::int32_t contagem_moral = 0;
    std::uint8_t reservado_564[4] = {};
    std::int32_t goleada = 0;
    std::int32_t titulos_estaduais = 0;
    // All-time points, goals for and goals against of competition kinds 1..10 (entry kind - 1).
    std::int32_t acumulado_geral[10][3] = {};
    // All-time placement points of kinds 1..6 (entry kind - 1).
    std::int32_t pontos_colocacao[6] = {};
    std::uint8_t reservado_720[12] = {};
    std::int32_t contador_partida = 0; // kept by the match screen
    std::int32_t pontos_reputacao = 0;
    std::int32_t grupo_cor = 0;
    std::int32_t camisa = 0;
    std::int32_t njuniores = 0;
    std::int32_t id = 0;
    std::uint8_t reservado_756[4] = {};
};

// One coach. Coach i belongs to club i at a new game; ten more records hold the human coaches.
struct tecnico_ {
    texto_curto<25> nome;
    std::uint8_t reservado_26[2] = {};
    std::int32_t time = 0;
    std::int32_t time_anterior = 0; // club of a pending offer or club left, -1 none
    std::int32_t divisao = 0;
    std::int32_t pontos_pais = 0;
    std::int32_t pontos_mundo = 0;
    std::uint8_t marca_oferta = 0; // 1 until the job-offer screen of the season was shown
    std::uint8_t humano = 0;
    // 1 once a human coach was removed from the game's list: his record (and the career it names) stays
    // his, and no new coach ever takes it over.
    std::uint8_t saiu = 0;
    std::uint8_t reservado_51[1] = {};
    std::int32_t marca_contratacao = 0; // 5 after any hire; only a coach at 0 may be poached
    std::uint8_t treina_selecao = 0;
    std::uint8_t recusou_selecao = 0;
    std::uint8_t reservado_58[2] = {};
    std::int32_t pais_trabalho = 0;
    std::uint8_t ativo = 0;
    std::uint8_t reservado_65[3] = {};
    std::int32_t titulos_tecnico[7] = {};
    std::uint8_t reservado_96[12] = {};
    std::int32_t carreira[4] = {};
    std::int32_t nacionalidade = 0;
};

// A country whose leagues are played. Club lists hold -1 for an empty place.
struct pais_ {
    std::int32_t divisoes[max_divisoes][max_clubes_divisao] = {};
    std::int32_t pais = 0;
    std::int32_t num_divisoes = 0;
    std::int32_t tamanho_copa = 0;
    std::uint8_t tem_humano = 0;
    std::uint8_t reservado_333[3] = {};
    std::int32_t classificacao[max_divisoes][max_clubes_divisao] = {};
    std::uint8_t ver_jogos = 0;
    std::uint8_t reservado_657[3] = {};
};

// A national team taking part in national-team tournaments; its club entry is `time`.
struct selecao_ {
    std::int32_t pais = 0;
    std::int32_t continente = 0;
    texto_curto<30> tecnico;
    std::uint8_t reservado_39[1] = {};
    std::int32_t nivel = 0;
    std::int32_t time = 0;
};

// A referee. The names live in a table of their own (the record is never saved); `nome` is the
// index into that table.
struct arbitro_ {
    std::int32_t nome = 0;
    std::int32_t tecnica = 0;
    std::int32_t rigor = 0;
    std::int32_t pais = 0; // 29 national pool, 1 international pool
};

#pragma pack(pop)

// A country record as created: every list place empty.
inline pais_ novo_pais(std::int32_t id) {
    pais_ p;
    for (auto& d : p.divisoes)
        for (auto& c : d)
            c = -1;
    for (auto& d : p.classificacao)
        for (auto& c : d)
            c = -1;
    p.pais = id;
    return p;
}

// ---- layouts ----
QV_REGISTRO(jogador_, 304);
QV_CAMPO_EM(jogador_, nome, 0);
QV_CAMPO_EM(jogador_, estrela, 21);
QV_CAMPO_EM(jogador_, reservado_22, 22);
QV_CAMPO_EM(jogador_, idade, 24);
QV_CAMPO_EM(jogador_, pais, 28);
QV_CAMPO_EM(jogador_, time, 32);
QV_CAMPO_EM(jogador_, posicao, 36);
QV_CAMPO_EM(jogador_, forca, 40);
QV_CAMPO_EM(jogador_, lado, 44);
QV_CAMPO_EM(jogador_, talento, 48);
QV_CAMPO_EM(jogador_, reservado_52, 52);
QV_CAMPO_EM(jogador_, salario, 56);
QV_CAMPO_EM(jogador_, passe, 64);
QV_CAMPO_EM(jogador_, preco_venda, 72);
QV_CAMPO_EM(jogador_, titular, 80);
QV_CAMPO_EM(jogador_, numero, 84);
QV_CAMPO_EM(jogador_, funcao, 88);
QV_CAMPO_EM(jogador_, habilidade1, 92);
QV_CAMPO_EM(jogador_, habilidade2, 96);
QV_CAMPO_EM(jogador_, reservado_100, 100);
QV_CAMPO_EM(jogador_, lesionado_ate, 104);
QV_CAMPO_EM(jogador_, contrato_ate, 112);
QV_CAMPO_EM(jogador_, energia, 120);
QV_CAMPO_EM(jogador_, jogou, 124);
QV_CAMPO_EM(jogador_, avenda, 125);
QV_CAMPO_EM(jogador_, reservado_126, 126);
QV_CAMPO_EM(jogador_, evolucao, 128);
QV_CAMPO_EM(jogador_, reservado_132, 132);
QV_CAMPO_EM(jogador_, recem_transferido, 133);
QV_CAMPO_EM(jogador_, escalado, 134);
QV_CAMPO_EM(jogador_, reservado_135, 135);
QV_CAMPO_EM(jogador_, valor_partida, 136);
QV_CAMPO_EM(jogador_, amarelos, 140);
QV_CAMPO_EM(jogador_, suspensao, 184);
QV_CAMPO_EM(jogador_, moral, 228);
QV_CAMPO_EM(jogador_, jogos_sem_jogar, 232);
QV_CAMPO_EM(jogador_, marca_elenco, 236);
QV_CAMPO_EM(jogador_, reservado_237, 237);
QV_CAMPO_EM(jogador_, contador_elenco, 240);
QV_CAMPO_EM(jogador_, marca_moral, 244);
QV_CAMPO_EM(jogador_, marca_partida, 245);
QV_CAMPO_EM(jogador_, reservado_246, 246);
QV_CAMPO_EM(jogador_, contagem_moral, 248);
QV_CAMPO_EM(jogador_, aviso_contrato, 252);
QV_CAMPO_EM(jogador_, emprestimo, 256);
QV_CAMPO_EM(jogador_, gols_total, 260);
QV_CAMPO_EM(jogador_, cartoes_total, 264);
QV_CAMPO_EM(jogador_, jogos_total, 268);
QV_CAMPO_EM(jogador_, marca_transferencia, 272);
QV_CAMPO_EM(jogador_, reservado_273, 273);
QV_CAMPO_EM(jogador_, valor_transferencia, 276);
QV_CAMPO_EM(jogador_, gols_partida, 280);
QV_CAMPO_EM(jogador_, temporada_promovido, 284);
QV_CAMPO_EM(jogador_, junior, 288);
QV_CAMPO_EM(jogador_, reservado_289, 289);
QV_CAMPO_EM(jogador_, cpe, 292);
QV_CAMPO_EM(jogador_, desenvolvimento, 296);
QV_CAMPO_EM(jogador_, ind, 300);

QV_REGISTRO(time_, 760);
QV_CAMPO_EM(time_, nome, 0);
QV_CAMPO_EM(time_, imagem, 26);
QV_CAMPO_EM(time_, humano, 57);
QV_CAMPO_EM(time_, reservado_58, 58);
QV_CAMPO_EM(time_, pais, 60);
QV_CAMPO_EM(time_, estado, 64);
QV_CAMPO_EM(time_, tecnico, 68);
QV_CAMPO_EM(time_, caixa, 72);
QV_CAMPO_EM(time_, cd, 80);
QV_CAMPO_EM(time_, ct, 84);
QV_CAMPO_EM(time_, reputacao, 88);
QV_CAMPO_EM(time_, lugar_grupo_selecao, 92);
QV_CAMPO_EM(time_, escalacao, 96);
QV_CAMPO_EM(time_, nelenco, 100);
QV_CAMPO_EM(time_, nposicao, 104);
QV_CAMPO_EM(time_, divisao, 124);
QV_CAMPO_EM(time_, divisao_estadual, 128);
QV_CAMPO_EM(time_, grupo_continental1, 132);
QV_CAMPO_EM(time_, grupo_continental2, 136);
QV_CAMPO_EM(time_, grupo_asiatica, 140);
QV_CAMPO_EM(time_, grupo_africana, 144);
QV_CAMPO_EM(time_, grupo_selecao, 148);
QV_CAMPO_EM(time_, nivel, 152);
QV_CAMPO_EM(time_, reservado_156, 156);
QV_CAMPO_EM(time_, disponiveis, 160);
QV_CAMPO_EM(time_, capitao, 164);
QV_CAMPO_EM(time_, batedor, 168);
QV_CAMPO_EM(time_, cor1, 172);
QV_CAMPO_EM(time_, cor2, 176);
QV_CAMPO_EM(time_, pontos, 180);
QV_CAMPO_EM(time_, disputados, 220);
QV_CAMPO_EM(time_, vitorias, 260);
QV_CAMPO_EM(time_, derrotas, 300);
QV_CAMPO_EM(time_, gols_pro, 340);
QV_CAMPO_EM(time_, gols_contra, 380);
QV_CAMPO_EM(time_, colocacao, 420);
QV_CAMPO_EM(time_, ultimo_resultado, 460);
QV_CAMPO_EM(time_, estadio, 464);
QV_CAMPO_EM(time_, reservado_495, 495);
QV_CAMPO_EM(time_, precos, 500);
QV_CAMPO_EM(time_, lugares, 516);
QV_CAMPO_EM(time_, na_copa_nacional, 532);
QV_CAMPO_EM(time_, na_copa, 533);
QV_CAMPO_EM(time_, no_estadual, 534);
QV_CAMPO_EM(time_, no_continental1, 535);
QV_CAMPO_EM(time_, no_continental2, 536);
QV_CAMPO_EM(time_, reservado_537, 537);
QV_CAMPO_EM(time_, no_mundial, 539);
QV_CAMPO_EM(time_, reservado_540, 540);
QV_CAMPO_EM(time_, estilo_jogo, 544);
QV_CAMPO_EM(time_, marcacao, 548);
QV_CAMPO_EM(time_, foco_ataque, 552);
QV_CAMPO_EM(time_, moral_time, 556);
QV_CAMPO_EM(time_, contagem_moral, 560);
QV_CAMPO_EM(time_, reservado_564, 564);
QV_CAMPO_EM(time_, goleada, 568);
QV_CAMPO_EM(time_, titulos_estaduais, 572);
QV_CAMPO_EM(time_, acumulado_geral, 576);
QV_CAMPO_EM(time_, pontos_colocacao, 696);
QV_CAMPO_EM(time_, reservado_720, 720);
QV_CAMPO_EM(time_, contador_partida, 732);
QV_CAMPO_EM(time_, pontos_reputacao, 736);
QV_CAMPO_EM(time_, grupo_cor, 740);
QV_CAMPO_EM(time_, camisa, 744);
QV_CAMPO_EM(time_, njuniores, 748);
QV_CAMPO_EM(time_, id, 752);
QV_CAMPO_EM(time_, reservado_756, 756);

QV_REGISTRO(tecnico_, 128);
QV_CAMPO_EM(tecnico_, nome, 0);
QV_CAMPO_EM(tecnico_, reservado_26, 26);
QV_CAMPO_EM(tecnico_, time, 28);
QV_CAMPO_EM(tecnico_, time_anterior, 32);
QV_CAMPO_EM(tecnico_, divisao, 36);
QV_CAMPO_EM(tecnico_, pontos_pais, 40);
QV_CAMPO_EM(tecnico_, pontos_mundo, 44);
QV_CAMPO_EM(tecnico_, marca_oferta, 48);
QV_CAMPO_EM(tecnico_, humano, 49);
QV_CAMPO_EM(tecnico_, saiu, 50);
QV_CAMPO_EM(tecnico_, reservado_51, 51);
QV_CAMPO_EM(tecnico_, marca_contratacao, 52);
QV_CAMPO_EM(tecnico_, treina_selecao, 56);
QV_CAMPO_EM(tecnico_, recusou_selecao, 57);
QV_CAMPO_EM(tecnico_, reservado_58, 58);
QV_CAMPO_EM(tecnico_, pais_trabalho, 60);
QV_CAMPO_EM(tecnico_, ativo, 64);
QV_CAMPO_EM(tecnico_, reservado_65, 65);
QV_CAMPO_EM(tecnico_, titulos_tecnico, 68);
QV_CAMPO_EM(tecnico_, reservado_96, 96);
QV_CAMPO_EM(tecnico_, carreira, 108);
QV_CAMPO_EM(tecnico_, nacionalidade, 124);

QV_REGISTRO(pais_, 660);
QV_CAMPO_EM(pais_, divisoes, 0);
QV_CAMPO_EM(pais_, pais, 320);
QV_CAMPO_EM(pais_, num_divisoes, 324);
QV_CAMPO_EM(pais_, tamanho_copa, 328);
QV_CAMPO_EM(pais_, tem_humano, 332);
QV_CAMPO_EM(pais_, reservado_333, 333);
QV_CAMPO_EM(pais_, classificacao, 336);
QV_CAMPO_EM(pais_, ver_jogos, 656);
QV_CAMPO_EM(pais_, reservado_657, 657);

QV_REGISTRO(selecao_, 48);
QV_CAMPO_EM(selecao_, pais, 0);
QV_CAMPO_EM(selecao_, continente, 4);
QV_CAMPO_EM(selecao_, tecnico, 8);
QV_CAMPO_EM(selecao_, reservado_39, 39);
QV_CAMPO_EM(selecao_, nivel, 40);
QV_CAMPO_EM(selecao_, time, 44);

QV_REGISTRO(arbitro_, 16);
QV_CAMPO_EM(arbitro_, nome, 0);
QV_CAMPO_EM(arbitro_, tecnica, 4);
QV_CAMPO_EM(arbitro_, rigor, 8);
QV_CAMPO_EM(arbitro_, pais, 12);
