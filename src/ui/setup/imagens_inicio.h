#pragma once
// The start screen's own pictures, drawn at run time: the splash and the menu buttons.
#include <QPixmap>
#include <QRect>
#include <QString>

inline constexpr QSize tamanho_tela_inicial{514, 288};
inline constexpr QSize tamanho_botao_menu{180, 50};
// Clicking here ends the program (pixels 14..70 across, 260..285 down).
inline constexpr QRect area_saida_inicio{QPoint(14, 260), QPoint(70, 285)};
// Clicking here opens the "about" page (pixels 32..210 across, 70..90 down).
inline constexpr QRect area_link_inicio{QPoint(32, 70), QPoint(210, 90)};

QPixmap desenha_abertura();
// A menu button 180 x 50 with its text; `destaque` gives the picture shown under the mouse.
QPixmap desenha_botao_menu(const QString& texto, bool destaque);
