#pragma once
// Pictures loaded once per run and shared by every screen: the background tile, the country flags (full
// size and as an 18 x 18 list in country order) and the state flags.
#include <QCursor>
#include <QPixmap>
#include <filesystem>
#include <vector>

class QPainter;

// Flags of countries 0..201 (202 is the custom-world marker and has none).
inline constexpr int num_bandeiras = 202;
inline constexpr QSize tamanho_bandeira_lista{18, 18};
inline constexpr QSize tamanho_bandeira_estado{20, 14};

struct recursos_jogo {
    QPixmap ladrilho;                        // img/f01.jpg; null when missing (screens then paint nothing)
    std::vector<QPixmap> bandeiras;          // num_bandeiras; the default picture where a file is missing
    std::vector<bool> bandeira_padrao_usada; // true where the default picture stands in
    std::vector<QPixmap> bandeiras_lista;    // the same flags stretched to 18 x 18
    std::vector<QPixmap> bandeiras_estados;  // 27 state flags, 20 x 14
    QCursor cursor_jogo;                     // the game's own pointer (a small ball)
};

// Loads img/f01.jpg from the game folder when it exists.
void carrega_ladrilho(recursos_jogo& r, const std::filesystem::path& pasta_jogo);
// Loads img/flags/<i>.png for every country, builds the 18 x 18 list, the state flags and the cursor.
void carrega_bandeiras(recursos_jogo& r, const std::filesystem::path& pasta_jogo);

// The picture shown for a country whose flag file is missing.
QPixmap bandeira_padrao();
// The program's own flag of state 0..26 (a plain grey one outside).
QPixmap bandeira_estado(int estado);

// Fills `area` with the tile, repeated; does nothing without a tile.
void pinta_ladrilho(QPainter& pintor, const QRect& area, const QPixmap& ladrilho);
