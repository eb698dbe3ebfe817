#pragma once
// The options file "quintavo.ini": the user's preferences, all in the section [opcoes]. It gives the
// defaults of every new game and remembers the choices of the new-game screens; the game in progress
// carries its own copy in the game-state block. Unreadable or missing values fall back to the defaults,
// and a failed write is ignored: the options never stop the game.
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

struct estado_jogo_;

inline constexpr std::string_view nome_arquivo_opcoes = "quintavo.ini";
inline constexpr std::string_view secao_opcoes = "opcoes";
// Text given back for a key that is not in the file.
inline constexpr std::string_view opcao_ausente = "nofound";

// Per-user place of the options file: $XDG_CONFIG_HOME/quintavo/quintavo.ini, else
// ~/.config/quintavo/quintavo.ini; the working folder when neither variable is usable.
std::filesystem::path caminho_opcoes();
// The same rule with the two environment values given (null or empty = not set).
std::filesystem::path caminho_opcoes(const char* xdg_config_home, const char* home);

// Reads one key of section "opcoes"; `padrao` when the key or the file is missing.
std::string le_opcao(const std::filesystem::path& caminho, std::string_view chave,
                     std::string_view padrao = opcao_ausente);

// Writes one key of section "opcoes" at once, creating the folder, the file and the section when missing
// and keeping every other line. The file is replaced whole through a temporary file, so a failure leaves the
// old file as it was. Failures are silent; the result only tells tests whether the write happened.
bool grava_opcao(const std::filesystem::path& caminho, std::string_view chave, std::string_view valor);
// A flag key, written "1" or "0".
bool grava_opcao_ligada(const std::filesystem::path& caminho, std::string_view chave, bool ligado);

// Colours are 0x00BBGGRR values.
inline constexpr int32_t cor_vermelha = 0x0000FF;
// "Cores Padrão" of the player lists, positions G, L, Z, M, A.
inline constexpr std::array<int32_t, 5> cores_padrao{0x499494, 0x64B3B3, 0x81C0C0, 0xA3D1D1, 0xBCDEDE};
// Scoreboard highlight colours chosen by `opdesc` 1..3: black, navy, maroon.
inline constexpr std::array<int32_t, 3> cores_placar{0x000000, 0x800000, 0x000080};

// Colour as text: the name of a standard colour ("clRed", "clNavy"...) or "$" + 8 hex digits ("$00499494").
std::string cor_para_texto(int32_t cor);
// Reads both forms (names compare without regard to case; "$" + 1..8 hex digits; a decimal number).
// nullopt for anything else or a value outside 0x000000..0xFFFFFF.
std::optional<int32_t> texto_para_cor(std::string_view texto);

// Match speed lists: entry position 0..6 -> delay per match step in ms.
inline constexpr std::array<int32_t, 7> atrasos_velocidade{3000, 2000, 1500, 600, 300, 100, 50};
inline constexpr std::array<int32_t, 7> atrasos_velocidade_sem_humanos{3000, 2000, 1500, 600, 300, 50, 5};
// "Resultado instantâneo", the choice after the seven paces of `opvelocidade` (written as 7): the day's
// matches are played at once in the quick flow and the results screen follows. The game state holds it
// as this delay; a program that knows only the seven paces reads the 7 as 600 ms.
inline constexpr int32_t escolha_instantanea = 7;
inline constexpr int32_t velocidade_instantanea = -1;
// Position of a delay in a speed list, -1 when it matches no entry.
int32_t posicao_velocidade(const std::array<int32_t, 7>& lista, int32_t atraso);

inline constexpr std::size_t num_estados_opcoes = 27;
using lista_estados = std::array<int32_t, num_estados_opcoes>;
// `p_e` / `p_d`: exactly 27 comma-separated numbers, else nullopt. An entry that is not a number reads as -1,
// a value no state accepts, so that state keeps its default.
std::optional<lista_estados> le_lista_estados(std::string_view texto);
// The 27 numbers joined by "," without blanks.
std::string texto_lista_estados(const lista_estados& lista);

// Every key of the options file, as read. Each member carries the key's name and the key's default.
struct opcoes_ {
    int32_t opvelocidade = 800;   // delay per match step in ms with a human club playing, or
                                  // velocidade_instantanea
    int32_t opnhvelocidade = 600; // delay per match step in ms without human clubs
    int32_t opsalvar = 0;         // automatic saving 0..3
    bool opintervalo = true;      // substitution screen at half-time
    bool op_verpenalty = false;   // show shoot-outs without human clubs
    bool opvertrocatecnicos = false;
    bool opsom = true;
    bool opcontrato = false;   // renew ended contracts automatically
    bool opcornalista = false; // colour player lists by position
    bool opnegrito = false;    // home club's events in bold
    bool opescalacao = false;  // default line-up
    int32_t opemails = 0;      // contract-end notices 0..3
    std::array<int32_t, 5> cor{cor_vermelha, cor_vermelha, cor_vermelha, cor_vermelha,
                               cor_vermelha}; // cor0..cor4
    bool opdes = false;                       // scoreboard highlight for matches with a human club
    int32_t opdesc = 1;                       // which highlight colour, 1..3
    std::array<bool, 4> ver4{};               // ver41..ver44: show continental matches without human clubs
    bool sd = true;                           // true: divisions of 20 clubs; false: of 10
    bool jc = true;
    bool est = true;
    bool inter1 = true;
    bool inter2 = true;
    bool jcm = true;
    bool jec = true;
    bool jca = true;
    bool gr = false;
    bool dt1 = false;
    bool grl = false;
    bool gre = false;
    std::optional<lista_estados> p_e; // state-championship systems, checked by the new-game screen
    std::optional<lista_estados> p_d; // state-championship tie-breaks
};

// Reads every key of the file at once; a missing file or value gives the defaults.
opcoes_ le_opcoes(const std::filesystem::path& caminho);

// Copies the options of a game (`opvelocidade` .. `cor4`) into the game-state block.
void aplica_opcoes(const opcoes_& o, estado_jogo_& estado);
// Copies the scoreboard highlight (`opdes`, `opdesc`), read when the program starts.
void aplica_opcoes_placar(const opcoes_& o, estado_jogo_& estado);
